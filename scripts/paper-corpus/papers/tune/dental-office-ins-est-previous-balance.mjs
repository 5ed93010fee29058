// A dental office's bill to the patient (not the plan's EOB): a previous
// balance row, then each procedure with its tooth and surfaces, D code, fee,
// the office's estimate of what insurance will pay ("Ins. Est.") and the
// estimated patient portion (estimates, no amounts billed or paid), payments
// as rows in a Credits column; a totals strip with the estimates again.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const previous = 48.00;
const rows = [
  [{ date: '2025-10-14', code: 'D0120', desc: 'Periodic oral evaluation', charge: 62.00 }, 62.00],
  [{ date: '2025-10-14', code: 'D1110', desc: 'Prophylaxis - adult', charge: 118.00 }, 118.00],
  [{ date: '2025-10-14', code: 'D0274', desc: 'Bitewings - four radiographic images', charge: 84.00 }, 84.00],
  [{ date: '2025-10-14', desc: 'Payment - Debit card, thank you', patientPaid: 48.00 }],
  [{ date: '2025-10-28', tooth: '19', surface: 'MOD', code: 'D2393', desc: 'Resin composite - three surfaces, posterior', charge: 296.00 }, 177.60],
  [{ date: '2025-10-28', tooth: '30', code: 'D2740', desc: 'Crown - porcelain/ceramic', charge: 1285.00 }, 642.50],
  [{ date: '2025-10-28', tooth: '30', code: 'D2950', desc: 'Core buildup, including any pins', charge: 255.00 }, 127.50],
  [{ date: '2025-10-28', desc: 'Payment - Check #2291', patientPaid: 400.00 }],
];
const items = rows.map(([item]) => item);
const est = rows.map(([, e]) => e);
const totals = statementTotals(items, previous);
const totalEst = sum(est.map((e) => ({ e })), 'e');
const estPatient = cents(totals.balanceDue - totalEst);

const content = {
  kind: 'statement',
  header: {
    practice: 'Willow Creek Family Dentistry',
    doctor: 'Anjali Deshmukh, DDS',
    practiceAddress: ['1701 Prairie Star Blvd', 'Overland Park, KS 66221'],
    practicePhone: '913-555-0183',
    patient: 'Theodora Quist',
    guarantor: 'Magnus Quist',
    account: '3318',
    statementDate: '2025-11-01',
    insurance: 'Sunflower Dental Benefits',
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value, { comma: true }));
  const body = `<table class="mast"><tr><td><div class="nm">${esc(h.practice)}</div><div>${esc(h.doctor)}</div><div>${esc(h.practiceAddress[0])}</div><div>${esc(h.practiceAddress[1])}</div><div>${esc(h.practicePhone)}</div></td>
<td class="r"><table class="box"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdyy')}</td></tr><tr><td>Account</td><td>${esc(h.account)}</td></tr><tr><td>Responsible Party</td><td>${esc(h.guarantor)}</td></tr></table></td></tr></table>
<p>Patient: ${esc(h.patient)} &nbsp;&nbsp; Dental plan: ${esc(h.insurance)}</p>
<table class="items"><tr><th>Date</th><th>Tooth</th><th>Surf</th><th>Code</th><th>Description</th><th class="amt">Fee</th><th class="amt">Credits</th><th class="amt">Ins. Est.</th><th class="amt">Est. Pt.<br>Portion</th></tr>
<tr><td>${date('2025-10-01', 'mdyy')}</td><td></td><td></td><td></td><td>Previous Balance</td><td class="amt">${m(previous)}</td><td></td><td></td><td></td></tr>
${rows.map(([item, e]) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.tooth || '')}</td><td>${esc(item.surface || '')}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.patientPaid)}</td><td class="amt">${m(e)}</td><td class="amt">${e === undefined ? '' : m(cents(item.charge - e))}</td></tr>`).join('\n')}
</table>
<table class="strip"><tr><th>Balance</th><th>Est. Insurance</th><th>Est. Patient Portion</th></tr>
<tr><td>${m(h.balanceDue)}</td><td>${m(totalEst)}</td><td>${m(estPatient)}</td></tr></table>
<p class="note">Insurance estimates are not a guarantee of payment. A claim has been sent to your dental plan; any amount your plan does not pay is your responsibility.</p>`;
  return page({
    title: 'Dental Statement', font, size: '8.6pt', margin: '0.8in 0.9in', body, css: `
  .mast { width: 100%; } .nm { font-size: 13pt; font-weight: bold; } .r { text-align: right; } .box { margin-left: auto; border: 1px solid #000; } .box td { padding: 2pt 6pt; border-bottom: 1px solid #aaa; }
  .items { width: 100%; margin-top: 6pt; } .items th { background: #e8e8e8; padding: 3pt; vertical-align: bottom; } .items td { padding: 2pt 3pt; }
  .strip { margin: 12pt 0 0 auto; border: 1.5px solid #000; } .strip th, .strip td { padding: 3pt 12pt; text-align: right; } .note { font-size: 7.4pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'dental-office-ins-est-previous-balance',
  font: 'P052',
  features: 'dental office bill: previous balance as the first row; Tooth and Surf columns, D codes; Fee and Credits columns (patient payments as rows); Ins. Est. and a wrapped Est. Pt. Portion column that are estimates and no boxes; the doctor under the practice name; a box of statement date, account and responsible party at the right; a strip of Balance and estimates; MM/DD/YY',
  content,
  layout,
};
