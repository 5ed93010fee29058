// A surgery center's facility bill for one procedure day, as an ASC billing
// system prints it: the account's totals first, as a row of boxes across the
// top; the procedure billed as one case-rate line under revenue code 0490
// that takes in the room, recovery, routine supplies and drugs; implants
// billed apart under 0278 with the maker, catalog and lot in small type under
// each row; the deposit, the plan's payment and its contractual adjustment
// posted below the charges in a Credits column of their own, in parentheses;
// the case-rate terms told in small print with amounts in sentences.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const day = '2026-02-09';
const charge = (rev, code, modifiers, desc, qty, rate, implant) => ({
  date: day, rev, code, modifiers, desc, qty, rate, charge: cents(qty * rate), implant,
});
const charges = [
  charge('0490', '29888', 'RT', 'ACL reconstruction, arthroscopic - CASE RATE (OR time, recovery, routine supplies and drugs included)', 1, 14850.00),
  charge('0278', 'C1713', undefined, 'Interference screw, bioabsorbable 8 x 25 mm', 2, 612.00, 'Tessaline Medical · Cat. TM-IS825 · Lot 24K0193 · invoice $348.00 each'),
  charge('0278', 'C1762', undefined, 'Allograft tendon, tibialis anterior', 1, 3480.00, 'Northbridge Tissue Bank · Graft ID NTB-26-004417 · invoice $2,140.00'),
  charge('0278', 'C1713', undefined, 'Suspensory fixation button, adjustable loop', 1, 945.00, 'Arcwell Orthopaedics · Cat. AW-SB20 · Lot 25C1188 · invoice $505.00'),
  charge('0274', 'L1832', 'RT', 'Knee orthosis, adjustable hinged, prefabricated', 1, 410.00),
];
const credits = [
  { date: '2026-02-02', desc: 'Pre-surgery deposit - card ending 4471', patientPaid: 750.00 },
  { date: '2026-03-12', desc: 'Payment - Meridian Choice HMO', insPaid: 9842.60 },
  { date: '2026-03-12', desc: 'Contractual adjustment - Meridian Choice HMO', adjustment: 9616.40 },
];
credits[2].adjLabel = credits[2].desc;
const items = [...charges, ...credits];

const content = {
  kind: 'statement',
  header: {
    practice: 'Bayview Orthopedic Surgery Center',
    practiceAddress: ['2250 Harborview Pkwy, Suite 100', 'Corlane, OR 97405'],
    practicePhone: '(541) 555-0178',
    npi: '1558203946',
    tin: '47-2290381',
    doctor: 'Priya Natarajan-Ellis, MD',
    patient: 'Delphine A. Marchetti',
    account: 'BOSC-0048261',
    statementDate: '2026-03-20',
    dueDate: '2026-04-10',
    insurance: 'Meridian Choice HMO',
    visitFrom: day,
    ...statementTotals(items),
  },
  lines: items.map(({ implant, ...line }) => line),
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const cr = (v) => money(v, { comma: true, credit: 'paren' }, true);
  const rows = charges.map((l) => `<tr><td>${date(l.date, 'mdy')}</td><td>${l.rev}</td><td>${esc(l.code)}</td><td>${esc(l.modifiers || '')}</td>
<td>${esc(l.desc)}${l.implant ? `<div class="imp">${esc(l.implant)}</div>` : ''}</td><td class="amt">${l.qty}</td><td class="amt">${m(l.charge)}</td><td></td></tr>`).join('\n');
  const posted = credits.map((l) => `<tr class="cr"><td>${date(l.date, 'mdy')}</td><td></td><td></td><td></td><td>${esc(l.desc)}</td><td></td><td></td><td class="amt">${cr(l.insPaid || l.adjustment || l.patientPaid)}</td></tr>`).join('\n');
  const box = (label, value, cls = '') => `<td class="${cls}"><div class="bl">${label}</div><div class="bv">${value}</div></td>`;
  const body = `<table class="top"><tr><td class="lh"><div class="name">${esc(h.practice)}</div>
<div>${esc(h.practiceAddress.join(' · '))}</div><div>Business Office ${esc(h.practicePhone)} · NPI ${esc(h.npi)} · Fed Tax ID ${esc(h.tin)}</div></td>
<td class="ttl">FACILITY STATEMENT<div class="sub">Ambulatory surgery facility charges only</div></td></tr></table>
<table class="sum"><tr>${box('Total Charges', m(h.totalCharges))}${box('Insurance Payments', cr(h.totalInsPaid))}${box('Adjustments', cr(h.totalAdjustments))}${box('Your Payments', cr(h.totalPatientPaid))}${box('Please Pay', `$${m(h.balanceDue)}`, 'due')}</tr></table>
<table class="who"><tr>
<td><span class="k">Patient</span> ${esc(h.patient)}<br><span class="k">Account</span> ${esc(h.account)}<br><span class="k">Statement date</span> ${date(h.statementDate, 'mdy')}</td>
<td><span class="k">Surgery date</span> ${date(h.visitFrom, 'mdy')}<br><span class="k">Surgeon</span> ${esc(h.doctor)}<br><span class="k">Procedure</span> Right knee &mdash; ACL reconstruction (RT)</td>
<td><span class="k">Primary insurance</span> ${esc(h.insurance)}<br><span class="k">Authorization</span> MC-PA-2601-88304<br><span class="k">Payment due by</span> ${date(h.dueDate, 'mdy')}</td></tr></table>
<table class="lines"><thead><tr><th>Date</th><th>Rev</th><th>HCPCS</th><th>Mod</th><th>Description</th><th class="amt">Units</th><th class="amt">Charges</th><th class="amt">Credits</th></tr></thead><tbody>
${rows}
<tr class="grp"><td colspan="8">Payments and adjustments posted to this account</td></tr>
${posted}
</tbody></table>
<div class="fine"><p><b>About your bill.</b> Your plan pays this center one case rate for the procedure: the operating room, recovery, routine supplies and the drugs given during surgery are in the case rate of $14,850.00 and are not listed one by one. Implants are billed apart at the center's charge; Meridian Choice HMO allows implants at invoice cost plus 10%, which for this surgery came to $3,675.10. Your plan applied $1,450.00 to your outpatient surgery coinsurance. After your deposit of $750.00, the amount above is what remains.</p>
<p>The surgeon, the anesthesiologist and the pathologist bill you separately. This statement does not include their fees. Questions: call the business office Monday&ndash;Friday, 8:00&ndash;4:30.</p></div>`;
  return page({
    title: 'Facility Statement', font, size: '9pt', margin: '0.55in', body, css: `
  .top { width: 100%; border-bottom: 2pt solid #3d2a5c; } .lh { font-size: 8pt; } .name { font-size: 14pt; font-weight: bold; color: #3d2a5c; }
  .ttl { text-align: right; font-size: 14pt; font-weight: bold; letter-spacing: 1pt; vertical-align: bottom; } .sub { font-size: 7.5pt; font-weight: normal; letter-spacing: 0; }
  .sum { width: 100%; margin: 8pt 0; } .sum td { border: 1px solid #3d2a5c; padding: 3pt 6pt; text-align: right; width: 20%; }
  .bl { font-size: 7pt; text-transform: uppercase; color: #3d2a5c; } .bv { font-size: 11pt; font-weight: bold; } .due { background: #e9e3f2; }
  .who { width: 100%; margin-bottom: 8pt; font-size: 8.5pt; } .who td { padding: 2pt 6pt 2pt 0; line-height: 1.45; } .k { font-size: 7pt; text-transform: uppercase; color: #555; }
  .lines { width: 100%; } .lines th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 4pt; font-size: 8pt; }
  .lines td { padding: 3pt 4pt; border-bottom: 0.5px dotted #999; } .imp { font-size: 7pt; color: #444; font-style: italic; }
  .grp td { font-weight: bold; background: #eee; border-bottom: none; padding-top: 5pt; } .cr td { font-style: italic; }
  .fine { font-size: 7.5pt; margin-top: 12pt; border-top: 0.5px solid #777; } .fine p { margin: 4pt 0; }`,
  });
}

export default {
  name: 'asc-case-rate-implant-sublines-top-totals-x1',
  font: 'Nimbus Roman',
  features: 'surgery center facility statement: account totals first as a row of bordered boxes (total charges, insurance payments and adjustments and your payments in parentheses, please pay); patient, surgery and insurance facts in three columns of small capital labels run in before values; the procedure as one CASE RATE line under revenue code 0490 with HCPCS and RT; implants under 0278 with C codes and maker, catalog, lot and invoice cost in italic small type under each row; deposit, plan payment and contractual adjustment as italic rows under a shaded group heading in a Credits column of their own, in parentheses; case-rate and implant terms with amounts in small print; surgeon named; NPI and tax ID in the letterhead; MM/DD/YYYY',
  content,
  layout,
};
