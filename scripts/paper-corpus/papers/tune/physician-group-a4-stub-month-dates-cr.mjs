// An orthopaedic group's statement on A4: the remit stub on top with the
// amount due large at its right, the patient in a shaded box on the right of
// the practice, rows for two family visits with the provider's name first,
// each row's insurance and patient credits and adjustment in columns marked
// CR, an Owed column, and "March 4, 2025" dates.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const HALE = 'Dr. Simone Hale';
const BRANNIGAN = 'Dr. Felix Brannigan';
const items = [
  { date: '2025-03-04', doctor: HALE, code: '99203', desc: 'Office visit, new patient', charge: 260.00, insPaid: 148.20, adjustment: 71.80, patientPaid: 40.00 },
  { date: '2025-03-04', doctor: HALE, code: '73610', desc: 'X-ray ankle, 3 views', charge: 142.00, insPaid: 71.35, adjustment: 48.65 },
  { date: '2025-03-04', doctor: HALE, code: 'L1906', desc: 'Ankle foot orthosis, prefabricated', charge: 118.00, insPaid: 60.10, adjustment: 35.90 },
  { date: '2025-03-25', doctor: BRANNIGAN, code: '99213', desc: 'Office visit, established patient', charge: 175.00, patientPaid: 40.00 },
  { date: '2025-03-25', doctor: BRANNIGAN, code: '20605', modifiers: 'RT', desc: 'Arthrocentesis, intermediate joint', charge: 228.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Granite State Orthopaedic Associates',
    practiceAddress: ['44 Merrimack Commons', 'Concord, NH 03301'],
    practicePhone: '(603) 555-0161',
    patient: 'Willa Thornbury',
    account: '3300-7718',
    statementDate: '2025-04-15',
    insurance: 'Northeast Granite Health',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => (value ? money(value, { comma: true, credit: 'crtight' }, true) : '');
  const owed = (item) => m(cents(item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0)));
  const row = (item) => `<tr><td>${esc(item.doctor)}</td><td class="nowrap">${date(item.date, 'month')}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${m(item.charge)}</td><td class="amt">${cr(item.insPaid)}</td><td class="amt">${cr(item.patientPaid)}</td><td class="amt">${cr(item.adjustment)}</td><td class="amt">${owed(item)}</td></tr>`;
  const body = `<div class="stub"><div><div class="t">PAYMENT STUB</div><div>${esc(h.practice)}</div><div>Dept 4410, Manchester, NH 03108</div>
<div class="acct">Account ${esc(h.account)} &nbsp;&nbsp; Statement ${date(h.statementDate, 'month')}</div></div>
<div class="big"><div class="cap">Amount Due</div><div class="n">$${m(h.balanceDue)}</div><div>Paid: ______________</div></div></div>
<div class="cut"></div>
<div class="mid"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<div class="pt"><div class="cap">Patient</div><div>${esc(h.patient)}</div><div>8 Kearsarge Way</div><div>Hopkinton, NH 03229</div><div class="cap">Insurance</div><div>${esc(h.insurance)}</div></div></div>
<table class="items"><thead><tr><th>Provider</th><th>Date of Service</th><th>Code</th><th>Mod</th><th>Description</th><th class="amt">Charge</th><th class="amt">Insurance</th><th class="amt">Patient</th><th class="amt">Adjust</th><th class="amt">Owed</th></tr></thead>
<tbody>${c.lines.map(row).join('\n')}
<tr class="tt"><td colspan="5">Account Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${cr(h.totalInsPaid)}</td><td class="amt">${cr(h.totalPatientPaid)}</td><td class="amt">${cr(h.totalAdjustments)}</td><td class="amt">${m(h.balanceDue)}</td></tr></tbody></table>
<p>The March 25 visit is waiting on ${esc(h.insurance)}. CR marks a credit to your account.</p>`;
  return page({
    title: 'Statement', font, size: '8pt', paper: 'A4', margin: '12mm 14mm', body, css: `
  .stub { display: flex; justify-content: space-between; background: #f2f2f2; padding: 8pt; } .t { font-weight: bold; letter-spacing: 2pt; }
  .acct { margin-top: 4pt; } .big { text-align: right; } .big .n { font-size: 16pt; font-weight: bold; } .cap { font-size: 6.5pt; text-transform: uppercase; color: #555; }
  .cut { border-top: 1px dashed #000; margin: 10pt 0; } .mid { display: flex; justify-content: space-between; margin-bottom: 10pt; }
  .name { font-size: 12pt; font-weight: bold; } .pt { background: #e8e8e8; padding: 6pt 10pt; width: 180pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 3pt; font-size: 7.5pt; } .items td { padding: 3pt; border-bottom: 0.4px solid #ccc; }
  .tt td { font-weight: bold; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'physician-group-a4-stub-month-dates-cr',
  font: 'URW Gothic',
  features: 'A4 orthopaedic group statement; shaded remit stub on top with the amount due large at the right; patient and insurance in a shaded box right of the practice; Provider column first, then date, code and a Mod column; per-row Insurance, Patient and Adjust credits with CR joined to the amount; an Owed column; account totals as the last table row; "March 4, 2025" dates',
  content,
  layout,
};
