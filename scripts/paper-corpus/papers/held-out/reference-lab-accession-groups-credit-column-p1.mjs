// A pathology and reference laboratory's patient statement: tests grouped by
// accession under a ruled band carrying the collection date, the specimen
// and the ordering client; each group's payments and adjustments as rows in
// a Credits column beside the Charges column, and the group's balance.
import { date, money, esc } from '../../format.mjs';
import { cents, sum, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const groups = [
  {
    accession: '25-SP-004417', collected: '2025-03-04', specimen: 'Skin, left forearm (A, B)', client: 'Prairie Dermatology Clinic',
    rows: [
      { code: '88305', desc: 'Surgical pathology, gross & microscopic, Level IV', qty: 2, charge: 424.00 },
      { code: '88342', desc: 'Immunohistochemistry, initial single antibody', qty: 1, charge: 186.00 },
      { code: '88341', desc: 'Immunohistochemistry, each additional antibody', qty: 2, charge: 296.00 },
      { date: '2025-03-28', desc: 'Heartland Health Plan payment', insPaid: 318.72 },
      { date: '2025-03-28', desc: 'Heartland contractual adjustment', adjLabel: 'Heartland contractual adjustment', adjustment: 402.48 },
      { date: '2025-04-02', desc: 'Payment received - thank you', patientPaid: 84.80 },
    ],
  },
  {
    accession: '25-CL-118250', collected: '2025-03-19', specimen: 'Cervical, liquid-based', client: 'Westbrook Women\'s Health',
    rows: [
      { code: '88175', desc: 'Cytopathology, cervical, thin layer, automated screen', qty: 1, charge: 96.00 },
      { code: '87624', desc: 'HPV, high-risk types, amplified probe', qty: 1, charge: 138.00 },
      { date: '2025-04-09', desc: 'Heartland Health Plan payment', insPaid: 71.30 },
      { date: '2025-04-09', desc: 'Heartland contractual adjustment', adjLabel: 'Heartland contractual adjustment', adjustment: 113.70 },
    ],
  },
];
// A test row takes its group's collection date.
const items = groups.flatMap((g) => g.rows.map((r) => ({ ...(r.charge ? { date: g.collected } : {}), ...r })));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Meridian Pathology & Reference Laboratory',
    practiceAddress: ['1150 Corbin Avenue, Suite 300', 'Wichita, KS 67214'],
    practicePhone: '800-555-0172',
    patient: 'Lorraine Castellanos',
    account: 'MPL 7730415',
    statementDate: '2025-04-21',
    dueDate: '2025-05-16',
    insurance: 'Heartland Health Plan',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
  groups,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const d = (iso) => date(iso, 'mdy-dash');
  const credit = (r) => cents((r.insPaid || 0) + (r.adjustment || 0) + (r.patientPaid || 0));
  const groupRows = c.groups.map((g) => {
    const chg = sum(g.rows, 'charge');
    const crd = cents(g.rows.reduce((a, r) => a + credit(r), 0));
    return `<tr class="band"><td colspan="6">Accession <b>${esc(g.accession)}</b> &nbsp; Collected ${d(g.collected)} &nbsp; Specimen: ${esc(g.specimen)} &nbsp; Client: ${esc(g.client)}</td></tr>
${g.rows.map((r) => (r.charge
    ? `<tr><td></td><td>${esc(r.code)}</td><td>${esc(r.desc)}</td><td class="amt">${r.qty}</td><td class="amt">${m(r.charge)}</td><td></td></tr>`
    : `<tr class="cr"><td>${d(r.date)}</td><td></td><td>${esc(r.desc)}</td><td></td><td></td><td class="amt">${m(credit(r))}</td></tr>`)).join('\n')}
<tr class="sub"><td colspan="4">Balance for accession ${esc(g.accession)}</td><td class="amt" colspan="2">${m(cents(chg - crd))}</td></tr>`;
  }).join('\n');
  const crTotal = cents(c.lines.reduce((a, r) => a + credit(r), 0));
  const body = `<table class="top"><tr><td><div class="nm">${esc(h.practice)}</div><div class="sm">Anatomic &amp; Clinical Pathology &middot; CLIA 17D0942281</div>${lines(h.practiceAddress)}<div>Patient Billing ${esc(h.practicePhone)}</div></td>
<td class="facts"><table><tr><td>Statement Date</td><td>${d(h.statementDate)}</td></tr><tr><td>Patient Account</td><td>${esc(h.account)}</td></tr><tr><td>Patient</td><td>${esc(h.patient)}</td></tr><tr><td>Insurance Billed</td><td>${esc(h.insurance)}</td></tr></table></td></tr></table>
<p class="intro">Your doctor's office sent your specimen to our laboratory for testing. We billed your insurance, and the amounts below are what remain after it paid. Each accession is one specimen or set of specimens received from your doctor.</p>
<table class="t"><tr><th>Date</th><th>CPT</th><th>Test / Transaction</th><th class="amt">Units</th><th class="amt">Charges</th><th class="amt">Credits</th></tr>
${groupRows}
<tr class="gt"><td colspan="4">Account Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(crTotal)}</td></tr></table>
<table class="sumbox"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Less Credits</td><td class="amt">${m(crTotal)}</td></tr>
<tr class="ad"><td>Amount Due</td><td class="amt">$${m(h.balanceDue)}</td></tr><tr><td>Due Date</td><td class="amt">${d(h.dueDate)}</td></tr></table>
<p class="fine">Laboratory services are billed by the laboratory that performs them and are separate from your doctor's bill. If your insurance information has changed, call ${esc(h.practicePhone)}. Accounts not paid or arranged within 90 days of the first statement may be referred to an outside agency.</p>`;
  return page({
    title: 'Laboratory Statement', font, size: '8.5pt', body, css: `
  .top { width: 100%; } .nm { font-size: 13pt; font-weight: bold; } .sm { font-size: 7.5pt; font-style: italic; }
  .facts { width: 42%; } .facts table { margin-left: auto; } .facts td { padding: 1pt 6pt; border-bottom: 0.5px solid #999; } .facts td:first-child { font-size: 7.5pt; text-transform: uppercase; }
  .intro { margin: 8pt 0; } .t { width: 100%; } .t th { border-top: 2px solid #000; border-bottom: 1px solid #000; padding: 2pt 4pt; } .t td { padding: 1.5pt 4pt; }
  .band td { border-top: 1px solid #000; border-bottom: 0.5px solid #000; padding-top: 5pt; font-size: 8pt; } .cr td { font-style: italic; }
  .sub td { text-align: right; font-weight: bold; border-top: 0.5px dotted #000; } .gt td { font-weight: bold; border-top: 2px solid #000; }
  .sumbox { margin: 10pt 0 0 auto; border: 1px solid #000; } .sumbox td { padding: 2pt 10pt; } .ad td { font-weight: bold; font-size: 10pt; border-top: 1px solid #000; }
  .fine { font-size: 7pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'reference-lab-accession-groups-credit-column-p1',
  font: 'C059',
  features: 'pathology and reference lab statement: CLIA under the letterhead; labelled facts right; tests grouped under ruled accession bands holding the collection date, specimen and client; Date column only on credit rows; Charges and Credits columns, unsigned credits as italic rows inside each group; a balance per accession; account totals row; summary box with "Less Credits"; MM-DD-YYYY',
  content,
  layout,
};
