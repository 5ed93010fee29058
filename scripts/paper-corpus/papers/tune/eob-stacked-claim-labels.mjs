// An EOB whose claim facts are label/value pairs in two columns, the
// practice and its doctor on one "Provider:" line apart by spaces, the NPI
// and tax ID labelled, modifiers and a denied drug line (Not Covered, the
// patient owes it), reason codes explained, and an appeal deadline and
// address.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, pairRows, table, amountCells, amountColumns } from '../../html.mjs';

const DAY = '2025-05-02';
const AMOUNTS = ['billed', 'allowed', 'notCovered', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const serviceLines = printedAmounts([
  eobLine({ date: DAY, code: '99213', modifiers: '25', desc: 'Office visit, established', billed: 185.00, allowed: 104.30, copay: 25.00, reasonCodes: 'PR3' }),
  eobLine({ date: DAY, code: '11102', desc: 'Tangential biopsy of skin, single lesion', billed: 210.00, allowed: 98.45, coinsurance: 19.69, reasonCodes: 'PR2' }),
  eobLine({ date: DAY, code: 'J3301', desc: 'Triamcinolone acetonide injection, 10 mg', billed: 48.00, allowed: 0.00, notCovered: 48.00, reasonCodes: 'PR204' }),
  eobLine({ date: DAY, code: '88305', modifiers: '26', desc: 'Surgical pathology, level IV', billed: 160.00, allowed: 71.12, deductible: 71.12, reasonCodes: 'PR1' }),
], AMOUNTS);

const REMARKS = [
  ['PR1', 'Applied to your deductible.'],
  ['PR2', 'Your coinsurance.'],
  ['PR3', 'Your copay.'],
  ['PR204', 'This drug is not covered under your benefit plan.'],
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Evergreen Mutual Health',
    member: 'Lorenzo D. Quintero',
    memberId: 'EMH-0073392108',
    group: 'EM-44710',
    processedDate: '2025-05-20',
    appealBy: '2025-11-16',
    appealAddress: 'Evergreen Mutual Health Appeals, PO Box 9040, Olympia, WA 98507',
  },
  claims: [{
    header: {
      claim: 'E25-140-77213',
      patient: 'Sofia Quintero',
      practice: 'Brookside Family Medicine',
      doctor: 'Dr. Wendell Ames',
      npi: '1629384756',
      tin: '91-2277384',
      network: 'In network',
      remarks: REMARKS.map(([code, text]) => `${code} ${text}`).join(' '),
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { comma: true });
  const columns = [
    { head: 'Service Date', value: (item) => date(item.date) },
    { head: 'Procedure', value: (item) => item.code },
    { head: 'Modifier', value: (item) => item.modifiers },
    { head: 'Description', value: (item) => item.desc },
    ...amountColumns([['Charged', 'billed'], ['Allowed', 'allowed'], ['Not Covered', 'notCovered'], ['Deductible', 'deductible'], ['Copay', 'copay'],
      ['Coinsurance', 'coinsurance'], ['Paid by Plan', 'paid'], ['Your Cost', 'owe']], m),
    { head: 'Reason', value: (item) => item.reasonCodes },
  ];
  const total = { html: `<tr class="tot"><td colspan="4">Claim Total</td>${amountCells(sums(items, AMOUNTS), AMOUNTS, m)}<td></td></tr>` };
  const body = `<div class="mast">${esc(h.plan)}<span>EXPLANATION OF BENEFITS</span></div>
<div class="cols"><table class="pairs">${pairRows([['Member:', h.member], ['Member ID:', h.memberId], ['Group:', h.group], ['Date processed:', date(h.processedDate)]])}</table>
<table class="pairs">${pairRows([['Claim Number:', claim.claim], ['Patient:', claim.patient], ['Network:', claim.network], ['Date received:', date('2025-05-09')]])}</table></div>
<div class="provider">Provider: ${esc(claim.practice)}&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;${esc(claim.doctor)}</div>
<div class="provider">Provider NPI: ${esc(claim.npi)} &nbsp;&nbsp;&nbsp; Tax ID: ${esc(claim.tin)}</div>
${table(columns, [...items, total], { cls: 'items' })}
<h4>Reason codes</h4>
<table class="rm">${REMARKS.map(([code, text]) => `<tr><td>${esc(code)}</td><td>${esc(text)}</td></tr>`).join('')}</table>
<h4>Your right to appeal</h4>
<p>If you disagree with how we processed this claim, send a written appeal by ${date(h.appealBy, 'month')} to:</p>
<div class="addr">${esc(h.appealAddress)}</div>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', body, css: `
  .mast { display: flex; justify-content: space-between; font-size: 15pt; font-weight: bold; border-bottom: 3px solid #2e7d32; padding-bottom: 4pt; }
  .mast span { font-size: 10pt; align-self: flex-end; }
  .cols { display: flex; gap: 60pt; margin: 10pt 0; } .pairs td { padding: 1.5pt 8pt 1.5pt 0; } .pairs td.label { font-weight: bold; }
  .provider { margin: 2pt 0; font-size: 9pt; }
  .items { width: 100%; margin-top: 8pt; } .items th { border-bottom: 1.5px solid #2e7d32; padding: 2pt; vertical-align: bottom; } .items td { padding: 3pt 2pt; }
  .tot td { font-weight: bold; border-top: 1px solid #000; }
  h4 { margin: 12pt 0 3pt; } .rm td { padding: 1pt 10pt 1pt 0; } .addr { margin-left: 20pt; font-weight: bold; }`,
  });
}

export default {
  name: 'eob-stacked-claim-labels',
  font: 'Liberation Serif',
  features: 'claim facts as label/value pairs in two columns; "Provider:" practice and doctor on one line apart by spaces; NPI and Tax ID labelled; Modifier column; a denied drug line (Not Covered, owed); reason codes explained in a table; appeal deadline as "November 16, 2025" and appeal address',
  content,
  layout,
};
