// A dense bordered EOB where one claim was reprocessed: a boxed notice names
// the original claim, what was paid before, what is payable now and the
// overpayment taken back from the provider's next check; the corrected
// claim's lines follow, then a second claim paid as usual. Remark codes sit
// in a column and are explained in a box at the foot with the check facts.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums, cents } from '../../amounts.mjs';
import { page, table, amountCells, amountColumns } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'notCovered', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];

const corrected = printedAmounts([
  eobLine({ date: '2026-01-14', code: '97110', modifiers: 'GP', desc: 'THERAPEUTIC EXERCISE', billed: 165.00, allowed: 88.56, coinsurance: 17.71, reasonCodes: 'A2' }),
  eobLine({ date: '2026-01-14', code: '97140', modifiers: 'GP, 59', desc: 'MANUAL THERAPY', billed: 120.00, allowed: 61.20, coinsurance: 12.24, reasonCodes: 'A2' }),
  eobLine({ date: '2026-01-14', code: '97035', modifiers: 'GP', desc: 'ULTRASOUND THERAPY', billed: 55.00, allowed: 0.00, notCovered: 55.00, reasonCodes: 'N14, R7' }),
  eobLine({ date: '2026-01-16', code: '97110', modifiers: 'GP', desc: 'THERAPEUTIC EXERCISE', billed: 165.00, allowed: 88.56, coinsurance: 17.71, reasonCodes: 'A2' }),
], AMOUNTS);

const office = printedAmounts([
  eobLine({ date: '2026-02-02', code: '99214', desc: 'OFFICE VISIT EST PT', billed: 240.00, allowed: 131.47, copay: 30.00, reasonCodes: 'C1' }),
  eobLine({ date: '2026-02-02', code: '20610', modifiers: 'RT', desc: 'ARTHROCENTESIS MAJOR JOINT', billed: 290.00, allowed: 96.88, coinsurance: 19.38, reasonCodes: 'A2' }),
], AMOUNTS);

const REMARKS = [
  ['A2', 'Coinsurance amount. This is your share of the allowed amount.'],
  ['C1', 'Copay amount for an office visit.'],
  ['N14', 'Ultrasound therapy is not a covered benefit under your plan. You may be billed for this service.'],
  ['R7', 'This claim was reprocessed. This service was paid in error on the original claim.'],
];
const remarksFor = (items) => {
  const used = new Set(items.flatMap((item) => (item.reasonCodes || '').split(', ')));
  return REMARKS.filter(([code]) => used.has(code)).map(([code, text]) => `${code} - ${text}`).join(' ');
};

const content = {
  kind: 'eob',
  header: {
    plan: 'Meridian Crest Insurance Company',
    member: 'WHITFIELD, GRANT A',
    memberId: 'MCX449021736',
    group: 'G-305518',
    processedDate: '2026-02-19',
  },
  claims: [
    {
      header: {
        claim: '2026019R0447812',
        patient: 'WHITFIELD, NORA E',
        practice: 'LAKESHORE SPORTS REHAB PC',
        npi: '1457802236',
        network: 'In network',
        payee: 'LAKESHORE SPORTS REHAB PC',
        remarks: remarksFor(corrected),
        ...claimTotals(corrected),
      },
      lines: corrected,
    },
    {
      header: {
        claim: '2026041A0390255',
        patient: 'WHITFIELD, GRANT A',
        practice: 'NORTHSHORE ORTHOPAEDIC ASSOC',
        doctor: 'KAPOOR, VIKRAM MD',
        npi: '1093315570',
        network: 'In network',
        payee: 'NORTHSHORE ORTHOPAEDIC ASSOC',
        checkNo: '00918901',
        remarks: remarksFor(office),
        ...claimTotals(office),
      },
      lines: office,
    },
  ],
  // What the first processing paid, before the ultrasound was found not covered.
  original: { claim: '2026019A0447812', processed: '2026-01-29', paid: 234.66 },
};

function layout(c, font) {
  const { header: h, claims, original } = c;
  const m = (value) => money(value, { comma: true });
  const columns = [
    { head: 'LN', value: (item) => String(item.n) },
    { head: 'SERVICE<br>DATE', value: (item) => date(item.date, 'mdyy') },
    { head: 'PROC', value: (item) => item.code },
    { head: 'MOD', value: (item) => item.modifiers },
    { head: 'DESCRIPTION', value: (item) => item.desc },
    ...amountColumns([['AMOUNT<br>BILLED', 'billed'], ['ALLOWED<br>AMOUNT', 'allowed'], ['NOT<br>COVERED', 'notCovered'], ['DEDUCT-<br>IBLE', 'deductible'],
      ['COPAY', 'copay'], ['COINS', 'coinsurance'], ['PLAN<br>PAYS', 'paid'], ['MEMBER<br>RESP', 'owe']], m),
    { head: 'RMK', value: (item) => item.reasonCodes },
  ];
  const block = (claim, notice) => {
    const k = claim.header;
    const rows = claim.lines.map((item, i) => ({ ...item, n: i + 1 }));
    const total = { html: `<tr class="tot"><td colspan="5">CLAIM TOTALS</td>${amountCells(sums(claim.lines, AMOUNTS), AMOUNTS, m)}<td></td></tr>` };
    return `<table class="id"><tr>
<td><span>PATIENT</span>${esc(k.patient)}</td><td><span>CLAIM NO.</span>${esc(k.claim)}</td>
<td><span>PROVIDER</span>${esc(k.practice)}${k.doctor ? `<br>${esc(k.doctor)}` : ''}</td><td><span>PROVIDER NPI</span>${esc(k.npi)}</td>
<td><span>NETWORK STATUS</span>${k.network === 'In network' ? 'IN-NETWORK' : 'OUT-OF-NETWORK'}</td></tr></table>
${notice || ''}
${table(columns, [...rows, total], { cls: 'grid' })}`;
  };
  const first = claims[0];
  const now = first.header.totalPaid;
  const recovered = cents(original.paid - now);
  const notice = `<div class="adj"><b>ADJUSTED CLAIM</b> &mdash; This claim replaces claim ${esc(original.claim)} processed ${date(original.processed, 'mdyy')}.
<table><tr><td>Previously paid to provider</td><td class="amt">${m(original.paid)}</td></tr>
<tr><td>Payable on this adjusted claim</td><td class="amt">${m(now)}</td></tr>
<tr><td>Overpayment to be recovered from provider</td><td class="amt">${m(recovered)}</td></tr></table>
No new payment is issued on this claim. The overpayment of ${m(recovered)} will be taken from future payments to the provider, and your share has changed as shown below.</div>`;
  const checks = claims.map((claim) => `<tr><td>${esc(claim.header.claim)}</td><td>${esc(claim.header.payee)}</td><td>${esc(claim.header.checkNo || 'OFFSET')}</td><td class="amt">${m(claim.header.checkNo ? claim.header.totalPaid : 0)}</td></tr>`).join('');
  const body = `<div class="top"><div><b class="co">${esc(h.plan)}</b><br>PO BOX 55120 &nbsp; COLUMBUS OH 43255</div>
<div class="ttl">EXPLANATION OF BENEFITS<br><small>THIS IS NOT A BILL</small></div></div>
<table class="id"><tr><td><span>SUBSCRIBER</span>${esc(h.member)}</td><td><span>ID NUMBER</span>${esc(h.memberId)}</td>
<td><span>GROUP NO.</span>${esc(h.group)}</td><td><span>DATE PROCESSED</span>${date(h.processedDate, 'mdyy')}</td><td><span>PAGE</span>1 OF 1</td></tr></table>
${block(first, notice)}
${block(claims[1])}
<div class="foot"><div class="box"><b>REMARK CODES</b>
<table class="rm">${REMARKS.map(([code, text]) => `<tr><td>${esc(code)}</td><td>${esc(text)}</td></tr>`).join('')}</table></div>
<div class="box"><b>PAYMENT INFORMATION</b>
<table class="ck"><tr><th>CLAIM</th><th>PAYEE</th><th>CHECK NO.</th><th class="amt">AMOUNT</th></tr>${checks}</table></div></div>`;
  return page({
    title: 'Explanation of Benefits', font, size: '7.5pt', margin: '0.45in', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 5pt; } .co { font-size: 11pt; } .ttl { text-align: right; font-weight: bold; font-size: 11pt; }
  .id { width: 100%; border: 1px solid #000; margin-top: 5pt; } .id td { border: 1px solid #000; padding: 2pt 3pt; } .id span { display: block; font-size: 6pt; }
  .grid { width: 100%; border: 1px solid #000; } .grid th, .grid td { border: 1px solid #000; padding: 1.5pt 2pt; } .grid th { background: #d9d9d9; font-size: 7pt; vertical-align: bottom; }
  .tot td { font-weight: bold; background: #f0f0f0; }
  .adj { border: 2px solid #000; padding: 3pt 5pt; margin: 3pt 0; } .adj table td { padding: 0 12pt 0 0; }
  .foot { display: flex; gap: 6pt; margin-top: 8pt; } .box { border: 1px solid #000; padding: 3pt 5pt; flex: 1; }
  .rm td, .ck td, .ck th { padding: 1pt 6pt 1pt 0; vertical-align: top; }`,
  });
}

export default {
  name: 'eob-adjusted-claim-recovery-grid-k3',
  font: 'Nimbus Sans',
  features: 'dense all-bordered grid; a reprocessed claim with a boxed notice (original claim, previously paid, now payable, overpayment to be taken from future payments; no check) between its identity row and its lines; LN and RMK columns; two modifiers in one cell; remark codes and a payee/check table in boxes at the foot; MM/DD/YY; LAST, FIRST',
  content,
  layout,
};
