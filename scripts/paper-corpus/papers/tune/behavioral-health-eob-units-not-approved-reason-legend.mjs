// A behavioral-health plan's EOB: one claim of psychotherapy sessions in a
// grid of Service Code | Mod | Units | Submitted | Approved | Not Approved |
// Reason | Member Copay | Payment, with a legend of the reason codes under
// it and the member's responsibility in a summary line. Hard: no You Owe
// column (the copay is the member's share); a "Not Approved" column that is
// partly a contract reduction and partly a denial; a telehealth modifier;
// DD-MON-YYYY dates; an EFT trace number for the payment.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const raw = [
  { units: 1, line: eobLine({ date: '2026-02-03', code: '90791', billed: 275.00, allowed: 164.80, copay: 30.00, reasonCodes: 'R1' }) },
  { units: 1, line: eobLine({ date: '2026-02-10', code: '90837', billed: 200.00, allowed: 128.44, copay: 30.00, reasonCodes: 'R1' }) },
  { units: 1, line: eobLine({ date: '2026-02-17', code: '90837', modifiers: '95', billed: 200.00, allowed: 128.44, copay: 30.00, reasonCodes: 'R1, T4' }) },
  { units: 1, line: eobLine({ date: '2026-02-17', code: '90785', billed: 40.00, allowed: 0, reasonCodes: 'D7' }) },
  { units: 1, line: eobLine({ date: '2026-02-24', code: '90834', billed: 160.00, allowed: 96.02, copay: 30.00, reasonCodes: 'R1' }) },
];
const KEPT = ['billed', 'allowed', 'copay', 'paid'];
const lines = printedAmounts(raw.map((item) => item.line), KEPT);
const full = raw.map((item) => ({ ...item.line, units: item.units }));

const LEGEND = [
  ['R1', 'Amount above the approved amount is a contract reduction. The provider may not bill you for it.'],
  ['T4', 'Service delivered by telehealth, paid at the office rate.'],
  ['D7', 'Add-on code not approved with this service on the same day. The provider may not bill you for it.'],
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Evergreen Harbor Behavioral Health',
    member: 'Priya Castellanos',
    memberId: 'EHB-208817-02',
    group: '76110',
    processedDate: '2026-03-12',
  },
  claims: [{
    header: {
      claim: '26-071-BH-004418',
      patient: 'Daniel Castellanos',
      practice: 'Stillwater Counseling Associates',
      doctor: 'Imani Brooks, LCSW',
      npi: '1851629047',
      network: 'In network',
      checkNo: '000482117',
      remarks: LEGEND.map(([code, text]) => `${code} ${text}`).join(' '),
      totalBilled: sum(lines, 'billed'),
      totalAllowed: sum(lines, 'allowed'),
      totalPaid: sum(lines, 'paid'),
      totalOwe: sum(lines, 'copay'),
    },
    lines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim }] } = c;
  const m = (value) => money(value);
  const notApproved = (item) => m(item.billed - item.allowed);
  const rows = full.map((item) => `<tr><td>${date(item.date, 'dmon')}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td class="amt">${item.units}</td>
<td class="amt">${m(item.billed)}</td><td class="amt">${m(item.allowed)}</td><td class="amt">${notApproved(item)}</td><td>${esc(item.reasonCodes)}</td><td class="amt">${m(item.copay)}</td><td class="amt">${m(item.paid)}</td></tr>`).join('\n');
  const total = (key) => m(sum(full, key));
  const body = `<div class="top"><div><b>${esc(h.plan)}</b><br>Behavioral Health Claims<br>PO Box 40318<br>Olympia, WA 98504</div>
<div class="r"><b>EXPLANATION OF BENEFITS</b><br>THIS IS NOT A BILL<br>Date processed: ${date(h.processedDate, 'dmon')}</div></div>
<table class="id"><tr><td>MEMBER:</td><td>${esc(h.member)}</td><td>MEMBER ID:</td><td>${esc(h.memberId)}</td></tr>
<tr><td>PATIENT:</td><td>${esc(claim.patient)}</td><td>GROUP:</td><td>${esc(h.group)}</td></tr>
<tr><td>PROVIDER:</td><td>${esc(claim.practice)}</td><td>CLAIM NO:</td><td>${esc(claim.claim)}</td></tr>
<tr><td>CLINICIAN:</td><td>${esc(claim.doctor)}</td><td>PROVIDER NPI:</td><td>${esc(claim.npi)}</td></tr>
<tr><td>NETWORK:</td><td>${esc(claim.network)}</td><td>EFT TRACE NO:</td><td>${esc(claim.checkNo)}</td></tr></table>
<table class="lines"><tr><th>Service<br>Date</th><th>Service<br>Code</th><th>Mod</th><th class="amt">Units</th><th class="amt">Submitted</th><th class="amt">Approved</th>
<th class="amt">Not<br>Approved</th><th>Reason</th><th class="amt">Member<br>Copay</th><th class="amt">Payment</th></tr>
${rows}
<tr class="tot"><td colspan="4">CLAIM TOTAL</td><td class="amt">${total('billed')}</td><td class="amt">${total('allowed')}</td><td class="amt">${m(sum(full, 'billed') - sum(full, 'allowed'))}</td><td></td><td class="amt">${total('copay')}</td><td class="amt">${total('paid')}</td></tr></table>
<p class="resp">Total member responsibility for this claim: <b>$${m(claim.totalOwe)}</b>. Payment of $${m(claim.totalPaid)} was sent to the provider by EFT.</p>
<div class="legend"><b>REASON CODES</b>${LEGEND.map(([code, text]) => `<div><span>${code}</span>${esc(text)}</div>`).join('')}</div>
<p class="fine">Your plan covers outpatient mental health visits with a $30.00 copay per visit. Telehealth visits with an in-network clinician count as office visits.
If you do not agree with this decision, you or your provider may appeal within 180 days of the date processed.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', margin: '0.5in 0.5in', body, css: `
  .top { display: flex; justify-content: space-between; } .r { text-align: right; }
  .id { margin: 12pt 0; border-top: 1px solid #000; border-bottom: 1px solid #000; width: 100%; } .id td { padding: 1pt 6pt 1pt 0; }
  .id td:nth-child(odd) { white-space: nowrap; }
  .lines { width: 100%; } .lines th { border-bottom: 1px solid #000; vertical-align: bottom; padding: 2pt 3pt; } .lines td { padding: 2pt 3pt; }
  .tot td { border-top: 1px solid #000; } .resp { margin: 10pt 0; }
  .legend { border: 1px solid #000; padding: 5pt 7pt; } .legend span { display: inline-block; width: 28pt; } .legend div { margin-top: 2pt; }
  .fine { font-size: 7pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'behavioral-health-eob-units-not-approved-reason-legend',
  font: 'Liberation Mono',
  features: 'behavioral-health EOB: Service Date | Service Code | Mod | Units | Submitted | Approved | Not Approved | Reason | Member Copay | Payment; no You Owe column, the member\'s total in a sentence; a denied add-on line; a telehealth modifier in its own column; two reason codes in one cell; codes without descriptions; reason-code legend in a box; upper-case label grid; EFT trace number; DD-MON-YYYY',
  content,
  layout,
};
