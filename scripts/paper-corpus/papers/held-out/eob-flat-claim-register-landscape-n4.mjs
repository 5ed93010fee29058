// An insurer's EOB printed as one wide register on a landscape page: every
// service row repeats its claim number, patient, provider and rendering
// doctor, a claim total row follows each claim's rows with the payee and the
// check, and the remark codes are explained in a key below.
import { date, money, esc } from '../../format.mjs';
import { eobLine, claimTotals, sums } from '../../amounts.mjs';
import { page, table } from '../../html.mjs';

const AMOUNTS = ['billed', 'notCovered', 'discount', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];

const claim = (header, items) => {
  const rows = items.map(eobLine);
  return { header: { ...header, ...claimTotals(rows) }, lines: rows };
};

const claims = [
  claim({
    claim: '0526-41172-03', patient: 'Nkechi Halvorsen', practice: 'Summit Trail Family Health', doctor: 'R. Castellanos MD',
    npi: '1093847162', network: 'In network', payee: 'Summit Trail Family Health', checkNo: '50219348',
  }, [
    { date: '2026-04-06', code: '99214', desc: 'OFFICE/OUTPT VISIT EST', billed: 215.00, allowed: 131.07, copay: 35.00, reasonCodes: 'A1' },
    { date: '2026-04-06', code: '80053', desc: 'COMPREHEN METABOLIC PANEL', billed: 64.00, allowed: 14.39, deductible: 14.39, reasonCodes: 'A2' },
    { date: '2026-04-06', code: '83036', desc: 'HEMOGLOBIN GLYCOSYLATED A1C', billed: 48.00, allowed: 13.32, deductible: 13.32, reasonCodes: 'A2' },
  ]),
  claim({
    claim: '0526-41590-01', patient: 'Anders Halvorsen', practice: 'Cascade Foot & Ankle Clinic', doctor: 'L. Oyelaran DPM',
    npi: '1548203967', network: 'In network', payee: 'Cascade Foot & Ankle Clinic', checkNo: '50219611',
  }, [
    { date: '2026-04-15', code: '11721', desc: 'DEBRIDE NAIL 6 OR MORE', billed: 140.00, allowed: 58.44, coinsurance: 11.69, reasonCodes: 'A3' },
    { date: '2026-04-15', code: 'L3000', modifiers: 'RT', desc: 'FOOT INSERT UCB BERKELEY SHELL', billed: 320.00, allowed: 0.00, notCovered: 320.00, reasonCodes: 'N7' },
  ]),
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Northfork Mutual Insurance Company',
    member: 'Nkechi Halvorsen',
    memberId: 'NMI-552-081-446',
    group: '31877-002',
    processedDate: '2026-04-30',
  },
  claims,
  key: [
    ['A1', 'Office visit copayment applies.'],
    ['A2', 'Amount applied to the calendar-year deductible.'],
    ['A3', 'Coinsurance applies: member pays 20% of the allowed amount.'],
    ['N7', 'Foot orthotics are not a covered benefit under this plan.'],
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.claims.flatMap((cl) => {
    const ch = cl.header;
    const total = sums(cl.lines, AMOUNTS);
    return [
      ...cl.lines.map((item) => ({ ...item, ch })),
      { html: `<tr class="tot"><td colspan="9">CLAIM ${esc(ch.claim)} TOTAL &nbsp; PAID TO ${esc(ch.payee)} &nbsp; CHECK ${esc(ch.checkNo)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(total[key])}</td>`).join('')}<td></td></tr>` },
    ];
  });
  const columns = [
    { head: 'Claim No.', cls: 'nowrap', value: (r) => r.ch.claim },
    { head: 'Patient', cls: 'nowrap', value: (r) => r.ch.patient },
    { head: 'Provider', value: (r) => r.ch.practice },
    { head: 'Rendering', cls: 'nowrap', value: (r) => r.ch.doctor },
    { head: 'Prov NPI', cls: 'nowrap', value: (r) => r.ch.npi },
    { head: 'Net', cls: 'nowrap', value: (r) => (r.ch.network === 'In network' ? 'IN' : 'OUT') },
    { head: 'Svc Date', cls: 'nowrap', value: (r) => date(r.date, 'mdyy') },
    { head: 'Proc/Mod', cls: 'nowrap', value: (r) => (r.modifiers ? `${r.code}-${r.modifiers}` : r.code) },
    { head: 'Description', value: (r) => r.desc },
    ...[['Charge', 'billed'], ['Not<br>Covered', 'notCovered'], ['Network<br>Reduction', 'discount'], ['Allowed', 'allowed'], ['Deduct', 'deductible'],
      ['Copay', 'copay'], ['Coins', 'coinsurance'], ['Plan<br>Paid', 'paid'], ['Member<br>Resp', 'owe']].map(([head, key]) => ({ head, cls: 'amt', value: (r) => m(r[key]) })),
    { head: 'Rmk', value: (r) => r.reasonCodes },
  ];
  const all = sums(c.claims.map((cl) => sums(cl.lines, AMOUNTS)), AMOUNTS);
  const grand = { html: `<tr class="grand"><td colspan="9">STATEMENT TOTAL (${c.claims.length} CLAIMS)</td>${AMOUNTS.map((key) => `<td class="amt">${m(all[key])}</td>`).join('')}<td></td></tr>` };
  const body = `<div class="hd"><div><div class="co">${esc(h.plan)}</div><div>EXPLANATION OF BENEFITS &mdash; THIS IS NOT A BILL</div></div>
<table class="idb"><tr><td>Insured</td><td>${esc(h.member)}</td><td>ID No.</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Group No.</td><td>${esc(h.group)}</td><td>Processed</td><td>${date(h.processedDate, 'mdyy')}</td></tr></table></div>
${table(columns, [...rows, grand], { cls: 'reg' })}
<div class="low"><table class="key"><tr><th colspan="2">REMARK CODE KEY</th></tr>${c.key.map(([code, text]) => `<tr><td>${esc(code)}</td><td>${esc(text)}</td></tr>`).join('')}</table>
<div class="note">Member Resp is the amount the provider may bill you: deductible, copay, coinsurance and charges not covered. Network Reduction is the amount in-network providers agree not to bill you.
To appeal, write within 180 days to Northfork Mutual, Appeals Unit, PO Box 4410, Boise, ID 83711, or call 1-888-555-0127.</div></div>`;
  return page({
    title: 'Explanation of Benefits', font, size: '7.5pt', paper: 'Letter landscape', margin: '0.4in', body, css: `
  .hd { display: flex; justify-content: space-between; align-items: flex-start; margin-bottom: 8pt; } .co { font-size: 13pt; font-weight: bold; }
  .idb td { padding: 1pt 5pt; border: 0.5pt solid #888; } .idb td:nth-child(odd) { background: #eee; font-weight: bold; }
  .reg { width: 100%; } .reg th { background: #2f3d4c; color: #fff; padding: 2pt 3pt; vertical-align: bottom; } .reg td { padding: 2pt 3pt; border-bottom: 0.3pt solid #bbb; }
  .reg th:nth-child(3) { min-width: 80pt; } .reg th:nth-child(9) { min-width: 112pt; }
  .reg tbody tr:nth-child(even) td { background: #f3f5f7; }
  .reg tr.tot td { font-weight: bold; background: #dfe5ea; border-bottom: 1pt solid #2f3d4c; } .reg tr.grand td { font-weight: bold; border-top: 1.5pt solid #000; background: #fff; }
  .low { display: flex; gap: 20pt; margin-top: 10pt; } .key th { text-align: left; border-bottom: 0.5pt solid #000; } .key td { padding: 1pt 6pt 1pt 0; }
  .note { width: 45%; font-size: 7pt; }`,
  });
}

export default {
  name: 'eob-flat-claim-register-landscape-n4',
  font: 'Liberation Sans',
  features: 'landscape register',
  content,
  layout,
};
