// A radiology group's bill for reading the studies a hospital took: the
// hospital bills the pictures, the group bills the reading, so every code
// carries modifier 26. Charges are grouped by study (accession number,
// where it was done, the radiologist who read it); the plan's payments and
// adjustments are posted under each study as rows with CR; the list runs to
// a second page under a short continued heading.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const studies = [
  { acc: 'RX2504417', where: 'Tillman General Hospital - ED', doctor: 'Priya Vandermolen, MD', date: '2025-04-03', rows: [
    { code: '74177', desc: 'CT abdomen & pelvis w/ contrast', charge: 412.00 },
    { code: '71046', desc: 'X-ray chest, 2 views', charge: 68.00 },
    { desc: 'Insurance payment - Keystone Choice', insPaid: 231.55 },
    { desc: 'Contractual adjustment', adjustment: 171.45 },
  ], note: 'Keystone Choice applied $77.00 to your coinsurance for this study.' },
  { acc: 'RX2504882', where: 'Tillman General Hospital - Inpatient', doctor: 'Gideon Ashworth-Reyes, MD', date: '2025-04-04', rows: [
    { code: '76705', desc: 'Ultrasound abdomen, limited', charge: 96.00 },
    { code: '74018', desc: 'X-ray abdomen, 1 view', charge: 41.00 },
    { desc: 'Insurance payment - Keystone Choice', insPaid: 70.40 },
    { desc: 'Contractual adjustment', adjustment: 39.20 },
  ] },
  { acc: 'RX2505013', where: 'Tillman General Hospital - Inpatient', doctor: 'Priya Vandermolen, MD', date: '2025-04-05', rows: [
    { code: '70450', desc: 'CT head/brain w/o contrast', charge: 265.00 },
    { code: '71045', desc: 'X-ray chest, 1 view', charge: 52.00 },
  ], note: 'Claim sent to Keystone Choice 04/18/2025 - awaiting payment.' },
  { acc: 'RX2505190', where: 'Tillman General Hospital - Inpatient', doctor: 'Shoshana Ekwueme, MD', date: '2025-04-06', rows: [
    { code: '93971', desc: 'Duplex scan, lower extremity veins, unilateral', charge: 188.00 },
    { desc: 'Insurance payment - Keystone Choice', insPaid: 94.10 },
    { desc: 'Contractual adjustment', adjustment: 70.38 },
  ] },
  { acc: 'RX2505377', where: 'Tillman Outpatient Imaging Pavilion', doctor: 'Gideon Ashworth-Reyes, MD', date: '2025-04-22', rows: [
    { code: '74170', desc: 'CT abdomen w/o & w/ contrast', charge: 388.00 },
  ], note: 'Claim sent to Keystone Choice 04/30/2025 - awaiting payment.' },
];
const posted = { 'Insurance payment - Keystone Choice': '2025-05-02', 'Contractual adjustment': '2025-05-02' };

const items = studies.flatMap((study) => study.rows.map((row) => (row.charge
  ? { date: study.date, code: row.code, modifiers: '26', desc: row.desc, charge: row.charge, doctor: study.doctor }
  : { date: posted[row.desc], ...row, ...(row.adjustment ? { adjLabel: row.desc } : {}) })));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Allegheny Valley Radiology Associates',
    practiceAddress: ['PO Box 640117', 'Pittsburgh, PA 15264-0117'],
    practicePhone: '412-555-0172',
    tin: '25-1847730',
    patient: 'Wendell P. Okonkwo-Hart',
    account: 'AVR-772061',
    statementDate: '2025-05-16',
    dueDate: '2025-06-10',
    insurance: 'Keystone Choice PPO',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => money(value, { comma: true, credit: 'cr' }, true);
  let at = 0;
  const block = (study) => {
    const rows = c.lines.slice(at, at + study.rows.length);
    at += study.rows.length;
    return `<tr class="study"><td colspan="6"><b>Study ${esc(study.acc)}</b> &nbsp; ${date(study.date, 'mdyy')} &nbsp; ${esc(study.where)} &nbsp; &mdash; &nbsp; Interpreted by ${esc(study.doctor)}</td></tr>
${rows.map((row) => (row.charge
    ? `<tr><td>${date(row.date, 'mdyy')}</td><td>${row.code}</td><td>${row.modifiers}</td><td>${esc(row.desc)}</td><td class="amt">${m(row.charge)}</td><td></td></tr>`
    : `<tr class="cr"><td>${date(row.date, 'mdyy')}</td><td></td><td></td><td>${esc(row.desc)}</td><td></td><td class="amt">${cr(row.insPaid || row.adjustment)}</td></tr>`)).join('\n')}
${study.note ? `<tr class="note"><td></td><td colspan="5">** ${esc(study.note)}</td></tr>` : ''}`;
  };
  const heading = '<tr><th>Date</th><th>CPT</th><th>Mod</th><th>Description</th><th class="amt">Charges</th><th class="amt">Credits</th></tr>';
  const first = studies.slice(0, 3).map(block).join('\n');
  const second = studies.slice(3).map(block).join('\n');
  const body = `<div class="mast"><div class="org">${esc(h.practice)}</div><div>Professional interpretation services &middot; ${esc(h.practiceAddress.join(', '))} &middot; ${esc(h.practicePhone)} &middot; Tax ID ${esc(h.tin)}</div></div>
<div class="why">Why am I getting this bill? When you had imaging at Tillman General, a radiologist from our group read your images and sent a report to your doctor. Tillman General bills you separately for the equipment and staff.</div>
<table class="acct"><tr><td>Patient</td><td>${esc(h.patient)}</td><td>Statement Date</td><td>${date(h.statementDate, 'mdy')}</td></tr>
<tr><td>Account</td><td>${esc(h.account)}</td><td>Payment Due</td><td>${date(h.dueDate, 'mdy')}</td></tr>
<tr><td>Insurance on file</td><td>${esc(h.insurance)}</td><td>Page</td><td>1 of 2</td></tr></table>
<table class="items">${heading}${first}</table>
<div class="cont">Continued on next page</div>
<div class="p2"><div class="small">${esc(h.practice)} &middot; ${esc(h.patient)} &middot; Account ${esc(h.account)} &middot; Page 2 of 2</div>
<table class="items">${heading}${second}
<tr class="tot"><td colspan="4">Account Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${cr(h.totalInsPaid + h.totalAdjustments)}</td></tr></table>
<table class="summary"><tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${cr(h.totalInsPaid)}</td></tr>
<tr><td>Insurance adjustments</td><td class="amt">${cr(h.totalAdjustments)}</td></tr>
<tr class="due"><td>Balance</td><td class="amt">${m(h.balanceDue)}</td></tr>
<tr class="of"><td>of which awaiting insurance</td><td class="amt">${m(705.00)}</td></tr></table>
<p>Your balance includes charges still with your insurance. Please pay the part your plan has already assigned to you, $${m(cents(h.balanceDue - 705.00))}, by ${date(h.dueDate, 'mdy')}; we will bill you for the rest, if any, after ${esc(h.insurance)} pays.</p></div>`;
  return page({
    title: 'Radiology Statement', font, size: '8.5pt', body, css: `
  .mast { border-bottom: 1px solid #000; padding-bottom: 4pt; } .org { font-size: 14pt; font-variant: small-caps; }
  .why { margin: 8pt 0; padding: 5pt; background: #efefef; font-size: 8pt; }
  .acct td { padding: 1pt 10pt 1pt 0; } .acct td:nth-child(odd) { color: #444; }
  .items { width: 100%; margin-top: 8pt; } .items th { border-bottom: 1px solid #000; border-top: 1px solid #000; padding: 2pt 4pt; } .items td { padding: 1.5pt 4pt; }
  .study td { padding-top: 7pt !important; border-bottom: 0.5px solid #888; } .cr td { color: #333; } .note td { font-size: 7.5pt; font-style: italic; }
  .cont { text-align: center; font-style: italic; margin-top: 10pt; } .p2 { break-before: page; } .small { font-size: 7.5pt; border-bottom: 1px solid #000; padding-bottom: 2pt; }
  .tot td { border-top: 1.5px solid #000; font-weight: bold; } .summary { margin: 12pt 0 0 auto; } .summary td { padding: 1pt 8pt; } .due td { font-weight: bold; border-top: 1px solid #000; } .of td { font-style: italic; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'radiology-reading-studies-accession-pages-m2',
  font: 'C059',
  features: 'radiology group reading fees for hospital studies: a "why am I getting this bill" box; charges grouped under study rows (accession, date, place, interpreting radiologist); Mod column all 26; insurance payments and contractual adjustments posted under each study as rows in a Credits column with CR; notes between groups; page 2 under a one-line continued heading; account totals, summary with awaiting insurance; the amount to pay now in a sentence; MM/DD/YY and MM/DD/YYYY',
  content,
  layout,
};
