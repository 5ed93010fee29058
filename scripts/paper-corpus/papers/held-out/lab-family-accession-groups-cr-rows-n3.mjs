// A reference laboratory's statement to a parent for three family members'
// specimens: each accession is a group row carrying the patient, the
// collection date and the ordering doctor, its tests under it without a
// date, then the plan's payment, the contractual allowance and the family's
// payment as dated rows with " CR" after the amount, and the accession's
// balance. The table runs onto page 2 without its column headings.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const accessions = [
  {
    id: '25-118-04417', patient: 'Kyle Sorensen', collected: '2025-04-28', orderedBy: 'Dr. Felicia Amundsen',
    tests: [
      { code: '87880', desc: 'Strep A antigen, rapid', charge: 48.00 },
      { code: '87081', desc: 'Culture, screen, throat', charge: 62.00 },
    ],
    credits: [
      { date: '2025-05-16', desc: 'Northstar Health payment', insPaid: 31.18 },
      { date: '2025-05-16', desc: 'Northstar contractual allowance', adjustment: 58.82, adjLabel: 'Northstar contractual allowance' },
      { date: '2025-06-05', desc: 'Payment received - thank you', patientPaid: 20.00 },
    ],
  },
  {
    id: '25-126-00982', patient: 'Anita Sorensen', collected: '2025-05-06', orderedBy: 'Dr. Raymond Oyelaran',
    tests: [
      { code: '80061', desc: 'Lipid panel', charge: 118.00 },
      { code: '83036', desc: 'Hemoglobin A1c', charge: 74.00 },
      { code: '82306', desc: 'Vitamin D, 25-hydroxy', charge: 196.00 },
      { code: '36415', desc: 'Routine venipuncture', charge: 18.00 },
    ],
    credits: [
      { date: '2025-05-27', desc: 'Northstar Health payment', insPaid: 87.45 },
      { date: '2025-05-27', desc: 'Northstar contractual allowance', adjustment: 246.55, adjLabel: 'Northstar contractual allowance' },
    ],
    note: 'Northstar Health applied $72.00 of this accession to your deductible.',
  },
  {
    id: '25-153-07730', patient: 'Maya Sorensen', collected: '2025-06-02', orderedBy: 'Dr. Felicia Amundsen',
    tests: [
      { code: '81001', desc: 'Urinalysis, automated, with microscopy', charge: 38.00 },
      { code: '87086', desc: 'Culture, bacterial, urine, quantitative', charge: 71.00 },
    ],
    credits: [],
    note: 'Billed to Northstar Health 06/04/25 - awaiting payment.',
    pending: true,
  },
].map((acc) => ({ ...acc, rows: [...acc.tests.map((test) => ({ date: acc.collected, ...test })), ...acc.credits] }))
  .map((acc) => ({ ...acc, balance: statementTotals(acc.rows).balanceDue }));

const all = accessions.flatMap((acc) => acc.rows);
const totals = statementTotals(all);
const pending = accessions.filter((acc) => acc.pending).reduce((total, acc) => total + acc.balance, 0);
const due = Math.round((totals.balanceDue - pending) * 100) / 100;

const content = {
  kind: 'statement',
  header: {
    practice: 'Meridian Clinical Laboratories',
    practiceAddress: ['PO Box 71188', 'Columbus, OH 43207'],
    practicePhone: '1-800-555-0175',
    npi: '1467093825',
    guarantor: 'Anita Sorensen',
    account: 'MCL 3318 5527',
    statementDate: '2025-06-18',
    dueDate: '2025-07-08',
    insurance: 'Northstar Health',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: due,
  },
  lines: all,
};

const m = (value, credit = false) => money(value, { comma: true, credit: 'cr' }, credit);

function group(acc) {
  const tests = acc.tests.map((test) => `<tr><td></td><td>${esc(test.code)}</td><td>${esc(test.desc)}</td><td class="amt">${m(test.charge)}</td><td></td></tr>`).join('\n');
  const credits = acc.credits.map((cr) => `<tr class="cr"><td>${date(cr.date, 'short')}</td><td></td><td>${esc(cr.desc)}</td><td class="amt">${m(cr.insPaid || cr.adjustment || cr.patientPaid, true)}</td><td></td></tr>`).join('\n');
  return `<tr class="acc"><td colspan="5">Accession ${esc(acc.id)} &nbsp;&middot;&nbsp; ${esc(acc.patient)} &nbsp;&middot;&nbsp; Collected ${date(acc.collected, 'dmonth')} &nbsp;&middot;&nbsp; Ordered by ${esc(acc.orderedBy)}</td></tr>
${tests}
${credits}
${acc.note ? `<tr class="note"><td></td><td colspan="4">${esc(acc.note)}</td></tr>` : ''}
<tr class="bal"><td></td><td></td><td>Accession balance</td><td></td><td class="amt">${m(acc.balance)}</td></tr>`;
}

function layout(c, font) {
  const h = c.header;
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div><div>${h.practiceAddress.map(esc).join(' &middot; ')}</div>
<div>Billing ${esc(h.practicePhone)} &middot; NPI ${esc(h.npi)}</div></div>
<table class="box"><tr><td>Statement date</td><td>${date(h.statementDate, 'dmonth')}</td></tr><tr><td>Account</td><td>${esc(h.account)}</td></tr>
<tr><td>Due by</td><td>${date(h.dueDate, 'dmonth')}</td></tr><tr class="b"><td>Amount due</td><td>$${m(h.balanceDue)}</td></tr></table></div>
<div class="to">${esc(h.guarantor)}<br>5120 Wexford Pl<br>Dublin, OH 43017</div>
<p>This statement lists laboratory tests for members of your household. Your physician collected the specimens and sent them to us for testing;
this is our bill, not your physician's. Insurance billed: ${esc(h.insurance)}.</p>
<table class="lab"><thead><tr><th>Date</th><th>CPT</th><th>Test / Transaction</th><th class="amt">Amount</th><th class="amt">Balance</th></tr></thead>
<tbody>${group(accessions[0])}${group(accessions[1])}</tbody></table>
<div class="break"></div>
<div class="p2">${esc(h.practice)} &middot; Account ${esc(h.account)} &middot; Page 2 of 2</div>
<table class="lab"><tbody>${group(accessions[2])}</tbody></table>
<table class="sum"><tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${m(h.totalInsPaid, true)}</td></tr>
<tr><td>Contractual adjustments</td><td class="amt">${m(h.totalAdjustments, true)}</td></tr>
<tr><td>Patient payments</td><td class="amt">${m(h.totalPatientPaid, true)}</td></tr>
<tr><td>Awaiting insurance</td><td class="amt">${m(pending, true)}</td></tr>
<tr class="b"><td>Amount due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="fine">Questions about a test result? Contact the physician who ordered it. Questions about this bill? Call us weekdays 8 a.m. to 6 p.m.
If you have other insurance, tell us so we can bill it before ${date(h.dueDate, 'dmonth')}.</p>`;
  return page({
    title: 'Laboratory Statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; color: #233a6b; }
  .box { border: 1px solid #233a6b; } .box td { padding: 2pt 6pt; } .box .b td { font-weight: bold; background: #e3e8f3; }
  .to { margin: 10pt 0 6pt 0.4in; } .lab { width: 100%; } .lab th { border-bottom: 1.5px solid #233a6b; padding: 2pt 4pt; } .lab td { padding: 1.5pt 4pt; }
  .lab td:first-child { width: 0.7in; } .lab td:nth-child(2) { width: 0.6in; } .lab td:nth-child(4), .lab td:nth-child(5) { width: 0.9in; }
  .acc td { background: #e3e8f3; font-weight: bold; padding-top: 3pt; } .cr td { font-style: italic; } .note td { font-size: 7.5pt; color: #444; }
  .bal td { border-top: 1px solid #bbb; font-weight: bold; } .break { break-after: page; } .p2 { font-size: 7.5pt; text-align: right; margin-bottom: 4pt; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1pt 8pt; } .sum .b td { border-top: 1px solid #000; font-weight: bold; } .fine { font-size: 7pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'lab-family-accession-groups-cr-rows-n3',
  font: 'DejaVu Serif',
  features: 'reference lab statement for three family members: shaded accession group rows carry patient, collection date ("28 April 2025") and ordering doctor, tests under them without a date; payments and contractual allowances as dated italic rows with " CR" in the same Amount column; accession balances; page 2 without column headings; awaiting-insurance line in the summary; lab NPI; M/D/YY credit dates',
  content,
  layout,
};
