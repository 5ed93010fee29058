// An EOB for out-of-network anesthesia at an in-network hospital, processed
// under the surprise-billing protections: a "Qualifying payment amount"
// column beside the allowed amount, "Amount the provider may bill you" as
// the member's column, and the protections explained in prose with amounts
// of their own. Hard: two reference amounts beside the allowed amount (the
// QPA is no box); the owe column's long heading; anesthesia modifiers; ISO
// dates; an appeal deadline and address in a sentence.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2026-09-03';
const raw = [
  { qpa: 1182.40, line: eobLine({ date: DAY, code: '01961', modifiers: 'AA', desc: 'Anesthesia for cesarean delivery', billed: 3240.00, allowed: 1182.40, deductible: 250.00, coinsurance: 186.48 }) },
  { qpa: 142.10, line: eobLine({ date: DAY, code: '01996', desc: 'Daily management of epidural', billed: 410.00, allowed: 142.10, coinsurance: 28.42 }) },
];
const KEPT = ['billed', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
const lines = printedAmounts(raw.map((item) => item.line), KEPT);
const full = raw.map((item) => ({ ...item.line, qpa: item.qpa }));

const content = {
  kind: 'eob',
  header: {
    plan: 'Sagebrush Valley Health Insurance Co.',
    member: 'Anneliese Marchetti-Dunn',
    memberId: 'SVH-119 448 203',
    group: 'EMP-60442',
    processedDate: '2026-09-29',
    appealBy: '2027-03-28',
    appealAddress: 'Sagebrush Valley Health, Attn: Appeals, PO Box 19088, Boise, ID 83726',
  },
  claims: [{
    header: {
      claim: 'SV-26-0918-77310',
      patient: 'Anneliese Marchetti-Dunn',
      practice: 'Summit Anesthesia Partners',
      doctor: 'Dr. Grigor Avakian',
      tin: '82-3047715',
      network: 'Out of network',
      ...claimTotals(lines),
    },
    lines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim }] } = c;
  const m = (value) => money(value, { dollar: true });
  const cols = [['Billed by<br>provider', 'billed'], ['Qualifying<br>payment amount', 'qpa'], ['Allowed<br>amount', 'allowed'], ['Deductible', 'deductible'], ['Coinsurance', 'coinsurance'], ['Plan<br>paid', 'paid'], ['Amount the<br>provider may<br>bill you', 'owe']];
  const totals = { billed: claim.totalBilled, allowed: claim.totalAllowed, paid: claim.totalPaid, owe: claim.totalOwe };
  const rows = full.map((item) => `<tr><td class="nowrap">${date(item.date, 'iso')}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td>${cols.map(([, key]) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n');
  const body = `<div class="head"><div class="plan">${esc(h.plan)}</div><div class="eob">Explanation of Benefits<br><small>This is not a bill</small></div></div>
<table class="facts">
<tr><td>Member</td><td>${esc(h.member)}</td><td>Claim number</td><td>${esc(claim.claim)}</td></tr>
<tr><td>Member ID</td><td>${esc(h.memberId)}</td><td>Processed</td><td>${date(h.processedDate, 'iso')}</td></tr>
<tr><td>Group</td><td>${esc(h.group)}</td><td>Patient</td><td>${esc(claim.patient)}</td></tr>
<tr><td>Provider</td><td>${esc(claim.practice)} (${esc(claim.network)})</td><td>Tax ID</td><td>${esc(claim.tin)}</td></tr>
<tr><td>Clinician</td><td>${esc(claim.doctor)}</td><td>Place of service</td><td>Riverside Regional Medical Center (in network)</td></tr></table>
<div class="prot">Protected from surprise billing</div>
<table class="lines"><tr><th>Service date</th><th>Service</th><th>Code</th><th>Mod</th>${cols.map(([head]) => `<th class="amt">${head}</th>`).join('')}</tr>
${rows}
<tr class="tot"><td colspan="4">Total</td>${cols.map(([, key]) => `<td class="amt">${key in totals ? m(totals[key]) : ''}</td>`).join('')}</tr></table>
<h3>Your protections</h3>
<p>You got care from an out-of-network anesthesiologist at an in-network hospital. Federal law protects you from surprise bills in this case. We worked out your deductible and coinsurance as if the provider were in our network, using the qualifying payment amount of $1,324.50 for this claim.</p>
<p>The provider billed ${m(claim.totalBilled)}. The provider <b>may not</b> bill you for the difference between that and the allowed amount. The most the provider may bill you is ${m(claim.totalOwe)}, and what you pay counts toward your in-network deductible and out-of-pocket limit.</p>
<p>If the provider sends you a bill for more than ${m(claim.totalOwe)}, call us at 1-877-555-0163 or the No Surprises Help Desk. You have a right to appeal this decision: write to ${esc(h.appealAddress)} by ${date(h.appealBy, 'iso')}.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.5pt', margin: '15mm 14mm', paper: 'A4', body, css: `
  .head { display: flex; justify-content: space-between; align-items: center; border-bottom: 4px double #333; padding-bottom: 5pt; }
  .plan { font-size: 14pt; font-weight: bold; } .eob { text-align: right; font-size: 11pt; }
  .facts { width: 100%; margin: 10pt 0; } .facts td { padding: 1.5pt 4pt; } .facts td:nth-child(odd) { color: #555; width: 15%; }
  .prot { display: inline-block; border: 1px solid #333; padding: 2pt 6pt; font-weight: bold; margin-bottom: 6pt; }
  .lines { width: 100%; } .lines th { background: #eee; border-bottom: 1px solid #333; vertical-align: bottom; padding: 3pt; font-size: 7.5pt; } .lines td { padding: 3pt; }
  .tot td { border-top: 1px solid #333; font-weight: bold; } h3 { font-size: 10pt; margin: 14pt 0 4pt; } p { margin: 0 0 6pt; line-height: 1.35; }`,
  });
}

export default {
  name: 'oon-protected-eob-qualifying-payment-may-bill-you',
  font: 'DejaVu Serif',
  features: 'A4 out-of-network anesthesia claim under surprise-billing protections: Billed by provider | Qualifying payment amount | Allowed amount | Deductible | Coinsurance | Plan paid | Amount the provider may bill you; a Mod column; the totals row blank under the QPA and shares; protections in prose with amounts; appeal deadline and address in a sentence; ISO dates',
  content,
  layout,
};
