// A radiology group's statement over two pages: each page opens with the same
// header band (group, account, patient, statement date, "Page 1 of 2" /
// "Page 2 of 2 - continued"), page 1 starts from a "Balance Forward" row and
// ends with "Continued on next page" and its balance, page 2 starts from a
// "Balance from page 1" row; the professional component modifier in a Mod
// column; payments and adjustments in parentheses in one column; a running
// balance; "Mar 4, 2025" dates in the rows.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, runningBalances } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const FORWARD = 62.18;
const PLAN = 'Bluewater Community Health Plan';
const CT = { code: '74177', modifiers: '26', desc: 'CT abdomen & pelvis w/ contrast' };
const items = [
  { date: '2025-05-02', desc: 'Patient payment - online', patientPaid: 62.18 },
  { date: '2025-05-06', code: '71046', modifiers: '26', desc: 'X-ray chest, 2 views', charge: 64.00 },
  { date: '2025-05-06', ...CT, charge: 512.00 },
  { date: '2025-05-06', code: '76705', modifiers: '26', desc: 'US abdomen, limited', charge: 148.00 },
  { date: '2025-05-29', desc: `Ins payment - ${PLAN}`, insPaid: 36.71 },
  { date: '2025-05-29', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 17.29 },
  { date: '2025-05-29', desc: `Ins payment - ${PLAN}`, insPaid: 211.36 },
  { date: '2025-05-29', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 247.80 },
  { date: '2025-05-29', desc: `Ins payment - ${PLAN}`, insPaid: 56.02 },
  { date: '2025-05-29', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 70.98 },
  { date: '2025-06-11', code: '77067', desc: 'Screening mammography, bilateral', charge: 238.00 },
  { date: '2025-06-11', code: '77063', desc: 'Screening digital breast tomosynthesis', charge: 96.00 },
  { date: '2025-06-18', code: '76641', modifiers: '26, RT', desc: 'US breast, complete, unilateral', charge: 182.00 },
  { date: '2025-06-18', code: '19083', modifiers: '26, RT', desc: 'Bx breast w/ device, US guidance', charge: 655.00 },
  { date: '2025-07-03', desc: `Ins payment - ${PLAN}`, insPaid: 171.40 },
  { date: '2025-07-03', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 162.60 },
  { date: '2025-07-09', desc: `Ins payment - ${PLAN}`, insPaid: 402.64 },
  { date: '2025-07-09', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 291.16 },
  { date: '2025-07-21', code: '71250', modifiers: '26', desc: 'CT chest w/o contrast', charge: 389.00 },
];
const balances = runningBalances(items, FORWARD);
const SPLIT = 11;
const STATEMENT = '2025-07-28';

const content = {
  kind: 'statement',
  header: {
    practice: 'Harborview Radiology Associates, LLP',
    practiceAddress: ['PO Box 20931', 'Erie, PA 16514'],
    practicePhone: '(814) 555-0192',
    tin: '25-1804476',
    patient: 'Rosalind Achterberg',
    guarantor: 'Rosalind Achterberg',
    account: 'HRA-3317904',
    statementDate: STATEMENT,
    dueDate: '2025-08-22',
    insurance: PLAN,
    ...statementTotals(items, FORWARD),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const band = (n) => `<table class="band"><tr><td class="org"><div class="n">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing ${esc(h.practicePhone)} · Fed Tax ID ${esc(h.tin)}</div></td>
<td class="facts"><div>Account No. <b>${esc(h.account)}</b></div><div>Patient ${esc(h.patient)}</div><div>Statement Date ${date(h.statementDate, 'mon')}</div>
<div class="pg">Page ${n} of 2${n === 2 ? ' - continued' : ''}</div></td></tr></table>`;
  const head = `<tr><th>Date</th><th>CPT</th><th>Mod</th><th>Description</th><th class="amt">Charges</th><th class="amt">Payments &amp;<br>Adjustments</th><th class="amt">Balance</th></tr>`;
  const row = (item, i) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(item.date, 'mon')}</td><td>${esc(item.code || '')}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td>`
      + `<td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit ? money(credit, { comma: true, credit: 'paren' }, true) : ''}</td><td class="amt">${m(balances[i])}</td></tr>`;
  };
  const first = c.lines.slice(0, SPLIT).map((item, i) => row(item, i)).join('\n');
  const second = c.lines.slice(SPLIT).map((item, i) => row(item, i + SPLIT)).join('\n');
  const body = `<div class="sheet">${band(1)}
<div class="to"><div>${esc(h.guarantor)}</div><div>5121 Peach St</div><div>Erie, PA 16509</div></div>
<div class="ins">Insurance on file: ${esc(h.insurance)}</div>
<table class="items">${head}
<tr class="fwd"><td>${date('2025-04-30', 'mon')}</td><td></td><td></td><td>Balance Forward</td><td></td><td></td><td class="amt">${m(FORWARD)}</td></tr>
${first}
<tr class="cont"><td></td><td></td><td></td><td>Continued on next page</td><td></td><td></td><td class="amt">${m(balances[SPLIT - 1])}</td></tr></table></div>
<div class="sheet">${band(2)}
<table class="items">${head}
<tr class="fwd"><td></td><td></td><td></td><td>Balance from page 1</td><td></td><td></td><td class="amt">${m(balances[SPLIT - 1])}</td></tr>
${second}</table>
<table class="sum"><tr><th>Previous Balance</th><th>Total Charges</th><th>Insurance Payments</th><th>Adjustments</th><th>Patient Payments</th><th>Amount Due</th></tr>
<tr><td>${m(FORWARD)}</td><td>${m(h.totalCharges)}</td><td>${money(h.totalInsPaid, { comma: true, credit: 'paren' }, true)}</td><td>${money(h.totalAdjustments, { comma: true, credit: 'paren' }, true)}</td>
<td>${money(h.totalPatientPaid, { comma: true, credit: 'paren' }, true)}</td><td class="due">$${m(h.balanceDue)}</td></tr></table>
<p class="msg">Please pay by ${date(h.dueDate, 'mon')}. Harborview Radiology reads the images taken at the hospital and imaging centers; the hospital bills separately for the use of its equipment. The 07/21/2025 CT has been filed with your plan.</p></div>`;
  return page({
    title: 'Statement', font, size: '9pt', margin: '0.6in', body, css: `
  .sheet + .sheet { break-before: page; }
  .band { width: 100%; border-bottom: 2px solid #233; margin-bottom: 8pt; } .band td { padding-bottom: 6pt; }
  .org .n { font-size: 13pt; font-weight: bold; } .facts { text-align: right; } .pg { margin-top: 4pt; font-style: italic; }
  .to { margin: 10pt 0 10pt 36pt; } .ins { margin-bottom: 6pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 4pt; vertical-align: bottom; } .items td { padding: 3pt 4pt; }
  .fwd td, .cont td { font-style: italic; } .cont td { border-top: 1px solid #999; }
  .sum { width: 100%; margin-top: 14pt; border: 1px solid #000; } .sum th, .sum td { border: 1px solid #000; text-align: center; padding: 3pt; }
  .sum .due { font-weight: bold; }
  .msg { margin-top: 12pt; }`,
  });
}

export default {
  name: 'radiology-two-pages-continued-balance-forward-running',
  font: 'P052',
  features: 'two pages with the header band repeated and "Page 2 of 2 - continued"; a Balance Forward row, a "Continued on next page" carry row and a "Balance from page 1" row; CPT and Mod columns (26, RT, two joined by ", "); one Payments & Adjustments column in parentheses; running balance; totals as a boxed row of headings over amounts; "May 6, 2025" dates',
  content,
  layout,
};
