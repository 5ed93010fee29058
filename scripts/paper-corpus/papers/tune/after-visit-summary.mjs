// No bill, EOB or plan letter: an after-visit summary with the visit's date,
// the doctor, vital signs, medicines, orders with their codes, the next
// appointment and the copay collected at the desk.
import { page } from '../../html.mjs';

const content = { kind: 'none' };

function layout(c, font) {
  const body = `<div class="t">After Visit Summary</div>
<div class="s">Harlow Creek Family Health &middot; 88 Mill Pond Rd, Concord, NH 03301</div>
<table class="k"><tr><td>Patient</td><td>Gloria Espinoza-Hart</td><td>Visit date</td><td>Jun 16, 2025</td></tr>
<tr><td>Seen by</td><td>Tobias Wren, NP</td><td>Reason for visit</td><td>Follow-up: blood pressure</td></tr></table>
<h4>Today's vital signs</h4>
<p>Blood pressure 134/82 &middot; Pulse 72 &middot; Weight 168.40 lb &middot; Temperature 98.20 &deg;F</p>
<h4>Your medicines</h4>
<ul><li>Lisinopril 20 mg tablet: take 1 tablet by mouth daily (changed today from 10 mg)</li>
<li>Atorvastatin 10 mg tablet: take 1 tablet at bedtime</li></ul>
<h4>Orders placed today</h4>
<table class="o"><tr><th>Order</th><th>Code</th><th>Where</th></tr>
<tr><td>Basic metabolic panel</td><td>80048</td><td>Lab, first floor, fasting not needed</td></tr>
<tr><td>Urine microalbumin</td><td>82043</td><td>Lab, first floor</td></tr></table>
<h4>Next appointment</h4>
<p>Tuesday, July 15, 2025 at 9:40 AM with Tobias Wren, NP. Please check your blood pressure at home twice a week and bring the readings.</p>
<p class="pay">Copay collected today: $30.00 (Visa). Thank you.</p>`;
  return page({
    title: 'After Visit Summary', font, size: '10pt', body, css: `
  .t { font-size: 18pt; font-weight: bold; } .s { color: #555; margin-bottom: 10pt; }
  .k td { padding: 2pt 12pt 2pt 0; } .k td:nth-child(odd) { font-weight: bold; }
  .o th { border-bottom: 1px solid #000; padding: 2pt 10pt 2pt 0; } .o td { padding: 2pt 10pt 2pt 0; }
  h4 { margin: 12pt 0 2pt; } .pay { border-top: 1px solid #999; padding-top: 4pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'after-visit-summary',
  font: 'URW Gothic',
  features: 'an after-visit summary (no boxes): visit date and nurse practitioner, vital signs with decimals, medicines, orders with CPT codes in a table, the next appointment, a copay collected',
  content,
  layout,
};
