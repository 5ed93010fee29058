// A member-submitted claim paid back to the member: the check itself on top
// of the page (amount in words, a void-after line, a machine line), the
// explanation of payment under it for two out-of-network claims, a partly
// denied session with its code at the line, "Not Allowed" holding what is
// over the allowance and what is denied, codes explained under each claim;
// deductible in fine print; DD-Mon-YY lines and "October 14, 2025".
import { date, money, esc } from '../../format.mjs';
import { cents, claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe'];

const CODES = {
  '42': 'Charge is more than the allowance for an out-of-network provider; you pay the difference.',
  '61': 'Interactive complexity is paid only with a group or family session, not with an individual session.',
  '18': 'Part of your out-of-network deductible.',
};

const oon = (item) => eobLine({ ...item, notCovered: item.notCovered ?? cents(item.billed - item.allowed) });
const firstLines = printedAmounts([
  oon({ date: '2025-09-09', code: '90837', desc: 'Psychotherapy, 60 minutes', billed: 225.00, allowed: 148.20, deductible: 100.00, coinsurance: 19.28, reasonCodes: '42, 18' }),
  oon({ date: '2025-09-09', code: '90785', desc: 'Interactive complexity', billed: 35.00, allowed: 0, notCovered: 35.00, reasonCodes: '61' }),
], AMOUNTS);
const secondLines = printedAmounts([
  oon({ date: '2025-09-23', code: '90837', desc: 'Psychotherapy, 60 minutes', billed: 225.00, allowed: 148.20, coinsurance: 59.28, reasonCodes: '42' }),
], AMOUNTS);

const explain = (items) => [...new Set(items.flatMap((item) => item.reasonCodes.split(', ')))].map((code) => `${code} ${CODES[code]}`).join(' ');
const CHECK = '0031 558 207';
const claimHeader = (claim, items) => ({
  claim, patient: 'Juniper A. Castellanos-Reid', practice: 'Clearwater Counseling Associates', doctor: 'Naomi Reyes-Fitch, LCSW',
  npi: '1114972630', network: 'Out of network', payee: 'Marcus L. Castellanos-Reid', checkNo: CHECK, remarks: explain(items), ...claimTotals(items),
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Lakemont Assurance PPO',
    member: 'Marcus L. Castellanos-Reid',
    memberId: 'LKM 604 118 227',
    group: '88402-C',
    processedDate: '2025-10-14',
  },
  claims: [
    { header: claimHeader('M25287-30114', firstLines), lines: firstLines },
    { header: claimHeader('M25287-30115', secondLines), lines: secondLines },
  ],
};

const ONES = ['', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven', 'twelve', 'thirteen',
  'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
const TENS = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
function words(amount) {
  const dollars = Math.floor(amount);
  const centsPart = Math.round((amount - dollars) * 100);
  const under100 = (v) => (v < 20 ? ONES[v] : `${TENS[Math.floor(v / 10)]}${v % 10 ? `-${ONES[v % 10]}` : ''}`);
  const under1000 = (v) => [v >= 100 ? `${ONES[Math.floor(v / 100)]} hundred` : '', under100(v % 100)].filter(Boolean).join(' ');
  const text = dollars === 0 ? 'zero' : under1000(dollars);
  return `${text[0].toUpperCase()}${text.slice(1)} and ${String(centsPart).padStart(2, '0')}/100 dollars`;
}

function layout(c, font) {
  const { header: h, claims } = c;
  const n = (value) => money(value, { comma: true });
  const d = (iso) => date(iso, 'dmony');
  const amount = sums(claims.map((claim) => claim.header), ['totalPaid']).totalPaid;
  const claimBlock = ({ header: ch, lines: items }) => {
    const rows = items.map((item) => `<tr><td>${d(item.date)}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${amountCells(item, AMOUNTS, n)}<td class="c">${esc(item.reasonCodes)}</td></tr>`).join('\n');
    const codes = [...new Set(items.flatMap((item) => item.reasonCodes.split(', ')))];
    return `<table class="grid">
<tr class="cap"><td colspan="11">Claim ${esc(ch.claim)} &mdash; ${esc(ch.patient)} &mdash; ${esc(ch.practice)}, ${esc(ch.doctor)} (NPI ${esc(ch.npi)}) &mdash; ${esc(ch.network)}</td></tr>
<tr class="hd"><th>Service<br>Date</th><th>Code</th><th>Service</th><th class="amt">Amount<br>Submitted</th><th class="amt">Allowed</th><th class="amt">Not<br>Allowed</th><th class="amt">Deductible</th><th class="amt">Coinsurance</th><th class="amt">Paid<br>to You</th><th class="amt">Your<br>Responsibility</th><th class="c">Code</th></tr>
${rows}
<tr class="tot"><td colspan="3">Claim totals</td>${amountCells(sums(items, AMOUNTS), AMOUNTS, n)}<td></td></tr>
</table>
<div class="ex">${codes.map((code) => `<div><b>${esc(code)}</b>&nbsp; ${esc(CODES[code])}</div>`).join('')}</div>`;
  };
  const body = `<div class="check">
<div class="row"><div><b>LAKEMONT ASSURANCE COMPANY</b><br>Claims Disbursement &middot; PO Box 4100 &middot; Omaha, NE 68103</div><div class="r">No. <b>${esc(CHECK)}</b><br>Date ${date(h.processedDate, 'month')}</div></div>
<div class="row pay"><div>PAY&nbsp; <span class="w">${words(amount)}</span></div><div class="r big">${money(amount, { dollar: true })}</div></div>
<div class="row"><div>TO THE ORDER OF<br><b>${esc(h.member)}</b><br>48 Wickersham Lane<br>Council Bluffs, IA 51503</div><div class="r sig">VOID AFTER 90 DAYS<br><span class="line">Authorized signature</span></div></div>
<div class="micr">&#9285;${esc(CHECK.replace(/ /g, ''))}&#9285; &#9286;104000058&#9286; 2210 7784 1</div></div>
<div class="perf">Detach check along the perforation</div>
<div class="eop"><div class="t">Explanation of Payment &middot; Member Reimbursement</div>
<table class="ids"><tr><td>Plan</td><td><b>${esc(h.plan)}</b></td><td>Member</td><td><b>${esc(h.member)}</b></td></tr>
<tr><td>Member ID</td><td><b>${esc(h.memberId)}</b></td><td>Group</td><td><b>${esc(h.group)}</b></td></tr>
<tr><td>Processed on</td><td><b>${d(h.processedDate)}</b></td><td>Payee</td><td><b>${esc(h.member)}</b></td></tr></table>
<p>You sent us the itemized receipts below. Because the provider is not in our network, we pay you and you settle the bill with the provider. The check above pays both claims.</p>
${claims.map(claimBlock).join('\n')}
<p class="fine">Out-of-network deductible for 2025: ${money(500, { dollar: true })}; met to date ${money(500, { dollar: true })}. Out-of-network coinsurance is 40% of the allowance. Questions or appeals: Lakemont Assurance, Member Appeals, PO Box 4188, Omaha, NE 68103, within 180 days of the date on this check.</p></div>`;
  return page({
    title: 'Member Reimbursement', font, size: '8.5pt', margin: '0.45in', body, css: `
  .check { border: 1px solid #4a6b4a; background: #eef4ea; padding: 8pt 10pt; height: 2.4in; }
  .row { display: flex; justify-content: space-between; margin-bottom: 10pt; } .r { text-align: right; }
  .pay { border-bottom: 1px solid #000; padding-bottom: 2pt; } .w { font-style: italic; font-size: 10pt; } .big { font-size: 14pt; font-weight: bold; }
  .sig .line { display: inline-block; border-top: 1px solid #000; margin-top: 18pt; padding-top: 1pt; width: 150pt; text-align: center; font-size: 7pt; }
  .micr { font-family: "${font}"; font-size: 11pt; letter-spacing: 2pt; text-align: center; }
  .perf { border-top: 1px dashed #777; margin: 8pt 0; font-size: 6.5pt; color: #666; text-align: center; }
  .t { font-size: 11pt; font-weight: bold; margin-bottom: 4pt; }
  .ids td { padding: 1pt 10pt 1pt 0; }
  .grid { width: 100%; margin-top: 8pt; } .grid td, .grid th { padding: 1.5pt 3pt; }
  .cap td { background: #4a6b4a; color: #fff; font-weight: bold; }
  .hd th { border-bottom: 1px solid #000; vertical-align: bottom; font-size: 7.5pt; } .c { text-align: center; }
  .tot td { border-top: 1px solid #000; font-weight: bold; }
  .ex { font-size: 7.5pt; margin: 3pt 0 0 8pt; } .fine { font-size: 7pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'member-reimbursement-check-voucher-top-m3',
  font: 'Nimbus Roman',
  content,
  layout,
};
