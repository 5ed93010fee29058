// A regional commercial plan's modern EOB: a shaded member box at the right
// of the mailing address, a "This is not a bill" strip, and each claim under
// a sentence heading ("Care for … from …") with its facts in a thin row of
// labels. Network savings come right after the amount billed; the patient's
// shares each have a column and a "Your total cost" column sums them. Claim
// totals as a bold row, then a totals box for the whole statement.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum, sums } from '../../amounts.mjs';
import { page, table, amountColumns, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'copay', 'deductible', 'coinsurance', 'notCovered', 'paid', 'owe'];

function claim(header, rows) {
  const lines = printedAmounts(rows.map(eobLine), AMOUNTS);
  return {
    header: { ...header, totalBilled: sum(lines, 'billed'), totalAllowed: sum(lines, 'allowed'), totalPaid: sum(lines, 'paid'), totalOwe: sum(lines, 'owe') },
    lines,
  };
}

const claims = [
  claim({
    claim: '2026-0311-448120', patient: 'Noor Halvorsen', practice: 'Lakeshore Pediatric Partners', doctor: 'Imani Okafor, MD',
    network: 'In network', payee: 'Lakeshore Pediatric Partners', checkNo: 'EFT 7730915',
  }, [
    { date: '2026-02-23', code: '99214', desc: 'Office visit, moderate', billed: 238.00, allowed: 141.62, copay: 30.00, reasonCodes: 'C1' },
    { date: '2026-02-23', code: '87880', desc: 'Strep test, rapid', billed: 42.00, allowed: 16.48, deductible: 16.48, reasonCodes: 'D1' },
    { date: '2026-02-23', code: '94640', desc: 'Inhaled breathing treatment', billed: 86.00, allowed: 31.20, deductible: 31.20, reasonCodes: 'D1' },
  ]),
  claim({
    claim: '2026-0311-448157', patient: 'Tobias Halvorsen', practice: 'North Harbor Imaging', doctor: 'Rafael Lindqvist, MD',
    network: 'In network', payee: 'North Harbor Imaging', checkNo: 'EFT 7731022',
  }, [
    { date: '2026-02-26', code: '73721', desc: 'MRI knee without contrast', billed: 1480.00, allowed: 612.40, deductible: 252.32, coinsurance: 72.02, reasonCodes: 'D1, C2' },
    { date: '2026-02-26', code: 'A9579', desc: 'Contrast agent, per ml', billed: 64.00, allowed: 0.00, notCovered: 64.00, reasonCodes: 'N7' },
  ]),
];

const NOTES = [
  ['C1', 'Your plan\'s office visit copay.'],
  ['C2', 'Your share after the deductible is 20% of the plan allowance.'],
  ['D1', 'This amount counts toward your deductible.'],
  ['N7', 'Billed with a study done without contrast; the plan does not pay for contrast not used.'],
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Great Lakes Regional Health Plan',
    member: 'Ingrid Halvorsen',
    memberId: 'GLR884021937',
    group: '0041276-0003',
    processedDate: '2026-03-11',
  },
  claims,
  notes: NOTES,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true, dollar: true });
  const cols = [
    { head: 'Service date', value: (r) => date(r.date, 'mon'), cls: 'nowrap' },
    { head: 'Service', html: true, value: (r) => `${esc(r.desc)}<div class="code">${esc(r.code)}</div>` },
    ...amountColumns([['Amount<br>billed', 'billed'], ['Network<br>savings', 'discount'], ['Plan<br>allowance', 'allowed'], ['Copay', 'copay'],
      ['Deductible', 'deductible'], ['Coinsurance', 'coinsurance'], ['Not<br>covered', 'notCovered'], ['Plan<br>paid', 'paid'], ['Your total<br>cost', 'owe']], m),
    { head: 'Notes', value: (r) => r.reasonCodes },
  ];
  const blocks = c.claims.map(({ header: k, lines }, i) => {
    const tot = sums(lines, AMOUNTS);
    const totRow = { html: `<tr class="tot"><td colspan="2">Claim totals</td>${amountCells(tot, AMOUNTS, m)}<td></td></tr>` };
    return `<section>
<h3>Care for ${esc(k.patient)} from ${esc(k.practice)}</h3>
<div class="facts"><span><i>Claim number</i> ${esc(k.claim)}</span><span><i>Treating provider</i> ${esc(k.doctor)}</span><span><i>Network</i> ${esc(k.network)}</span><span><i>Claim ${i + 1} of ${c.claims.length}</i></span></div>
${table(cols, [...lines, totRow], { cls: 'svc' })}
<div class="paid">We paid ${m(tot.paid)} to ${esc(k.payee)} by electronic funds transfer, reference ${esc(k.checkNo)}.</div>
</section>`;
  }).join('\n');
  const all = (key) => m(c.claims.reduce((t, k) => t + sum(k.lines, key), 0));
  const body = `<div class="top">
<div><div class="logo">GREAT LAKES<br><span>Regional Health Plan</span></div>
<div class="addr">INGRID HALVORSEN<br>2207 W BELDEN AVE<br>MILWAUKEE WI 53208-1144</div></div>
<div class="mbox"><div class="t">Explanation of Benefits</div>
<table>
<tr><td>Member</td><td>${esc(h.member)}</td></tr>
<tr><td>Member ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Group number</td><td>${esc(h.group)}</td></tr>
<tr><td>Plan</td><td>${esc(h.plan)}</td></tr>
<tr><td>Processed on</td><td>${date(h.processedDate, 'month')}</td></tr>
</table></div></div>
<div class="strip">THIS IS NOT A BILL. Your providers may bill you for the amount under “Your total cost.”</div>
<div class="sum"><div><b>Billed by your providers</b>${all('billed')}</div><div><b>Your plan paid</b>${all('paid')}</div><div><b>Your total cost</b>${all('owe')}</div></div>
${blocks}
<h4>What the notes mean</h4>
<table class="notes">${c.notes.map(([k, t]) => `<tr><td>${esc(k)}</td><td>${esc(t)}</td></tr>`).join('')}</table>
<p class="fine">Questions? Call Member Services at 1-800-555-0174 (TTY 711), Monday through Friday, 7 a.m. to 7 p.m. Central. You have the right to ask us to review how we processed a claim within 180 days of the date you receive this statement.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; }
  .logo { font-size: 16pt; font-weight: bold; color: #0b5f73; line-height: 1; } .logo span { font-size: 9pt; font-weight: normal; }
  .addr { margin-top: 28pt; line-height: 1.3; }
  .mbox { background: #e7f1f3; padding: 6pt 10pt; width: 230pt; } .mbox .t { font-weight: bold; font-size: 11pt; margin-bottom: 3pt; }
  .mbox td { padding: 1pt 8pt 1pt 0; } .mbox td:first-child { color: #45626a; }
  .strip { margin: 12pt 0 8pt; background: #0b5f73; color: #fff; padding: 4pt 8pt; font-weight: bold; }
  .sum { display: flex; gap: 8pt; margin-bottom: 6pt; } .sum div { flex: 1; border: 1px solid #9fc3cb; padding: 4pt 8pt; font-size: 11pt; }
  .sum b { display: block; font-size: 8pt; color: #45626a; }
  section { margin-top: 12pt; } h3 { margin: 0; font-size: 10.5pt; color: #0b5f73; }
  .facts { display: flex; gap: 18pt; margin: 2pt 0 4pt; font-size: 8pt; } .facts i { color: #6a7f84; font-style: normal; margin-right: 3pt; }
  .svc { width: 100%; } .svc th { font-size: 7.5pt; vertical-align: bottom; border-bottom: 1.5px solid #0b5f73; padding: 2pt; }
  .svc td { padding: 3pt 2pt; border-bottom: 1px solid #dde7ea; } .code { color: #6a7f84; font-size: 7.5pt; }
  .tot td { font-weight: bold; border-bottom: none; background: #f3f7f8; }
  .paid { margin-top: 3pt; font-size: 8pt; }
  h4 { margin: 14pt 0 3pt; } .notes td { padding: 1pt 10pt 1pt 0; } .fine { font-size: 7.5pt; color: #444; margin-top: 12pt; }`,
  });
}

export default {
  name: 'regional-plan-savings-first-two-claims-n2',
  font: 'Liberation Sans',
  features: 'regional commercial plan: shaded member box at the right of the mailing address; three summary boxes; two claims under "Care for … from …" headings with a thin row of claim facts; Network savings after Amount billed, then Plan allowance, Copay, Deductible, Coinsurance, Not covered, Plan paid, Your total cost; code under the service; claim totals row; EFT payment in a sentence; "Feb 23, 2026" lines and "March 11, 2026" processed',
  content,
  layout,
};
