// A member's claims statement on A4: the member box at the top right, one
// grid whose rows are whole claims (patient first, then provider, claim ID,
// date of service, date received and date processed), charges, amounts not
// covered, the plan allowance, plan payment and what the member owes, no
// service lines, and a totals row; MM/DD/YY dates, no dollar signs.
import { date, money, esc } from '../../format.mjs';
import { sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const claim = (patient, practice, number, day, received, processed, billed, notCovered, allowed, paid, owe) => ({
  header: { patient, practice, claim: number, processedDate: processed },
  lines: [{ date: day, billed, notCovered, allowed, paid, owe }],
  received,
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Tidewater Cooperative Health',
    member: 'Anjali Desmond',
    memberId: 'TCH0098134502',
    group: '00471-HMO',
  },
  claims: [
    claim('Anjali Desmond', 'Harborview Orthopaedic Group', 'C25-4410928', '2025-05-02', '2025-05-06', '2025-05-19', 1280.00, 0, 702.35, 602.35, 100.00),
    claim('Felix Desmond', 'Pinecrest Pediatric Associates', 'C25-4417261', '2025-05-09', '2025-05-12', '2025-05-21', 245.00, 60.00, 128.60, 103.60, 85.00),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.claims.map(({ header: k, lines: [l], received }) => `<tr><td>${esc(k.patient)}</td><td>${esc(k.practice)}</td><td class="nowrap">${esc(k.claim)}</td>`
    + `<td>${date(l.date, 'mdyy')}</td><td>${date(received, 'mdyy')}</td><td>${date(k.processedDate, 'mdyy')}</td><td class="amt">${m(l.billed)}</td>`
    + `<td class="amt">${m(l.notCovered)}</td><td class="amt">${m(l.allowed)}</td><td class="amt">${m(l.paid)}</td><td class="amt">${m(l.owe)}</td></tr>`).join('\n');
  const all = c.claims.map((k) => k.lines[0]);
  const body = `<div class="top"><div><div class="plan">${esc(h.plan)}</div><div>Member Services 1-866-555-0184 &middot; tidewatercoop.example</div>
<h1>Your Claims Report</h1><div>For claims finished ${date('2025-05-01', 'mdyy')} through ${date('2025-05-31', 'mdyy')}</div></div>
<table class="mb"><tr><td>Member</td><td>${esc(h.member)}</td></tr><tr><td>Member No.</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Group No.</td><td>${esc(h.group)}</td></tr><tr><td>Report Date</td><td>${date('2025-06-03', 'mdyy')}</td></tr></table></div>
<div class="nb">THIS IS NOT A BILL. Your providers will bill you for what you owe.</div>
<table class="g"><tr><th>Patient</th><th>Provider</th><th>Claim ID</th><th>Date of<br>Service</th><th>Date<br>Received</th><th>Date<br>Processed</th>
<th class="amt">Charges</th><th class="amt">Not<br>Covered</th><th class="amt">Plan<br>Allowance</th><th class="amt">Plan<br>Payment</th><th class="amt">Member<br>Owes</th></tr>
${rows}
<tr class="t"><td colspan="6">Report totals</td><td class="amt">${m(sum(all, 'billed'))}</td><td class="amt">${m(sum(all, 'notCovered'))}</td>
<td class="amt">${m(sum(all, 'allowed'))}</td><td class="amt">${m(sum(all, 'paid'))}</td><td class="amt">${m(sum(all, 'owe'))}</td></tr></table>
<h2>Where you stand for 2025</h2>
<p>Individual deductible: you have met $500.00 of your $500.00. Family out-of-pocket: $1,486.20 met of $6,000.00.</p>
<p class="fine">Line-by-line detail of each claim is in your online account. To appeal a decision, write within 180 days of the date processed.</p>`;
  return page({
    title: 'Your Claims Report', font, size: '9pt', paper: 'A4', margin: '14mm 12mm', body, css: `
  .top { display: flex; justify-content: space-between; } .plan { font-size: 16pt; font-variant: small-caps; } h1 { font-size: 14pt; margin: 8pt 0 2pt; }
  .mb { border: 1px solid #000; height: fit-content; } .mb td { padding: 2pt 8pt; } .mb td:first-child { font-weight: bold; }
  .nb { margin: 10pt 0; font-weight: bold; }
  .g { width: 100%; } .g th { border-bottom: 2px solid #000; padding: 3pt; vertical-align: bottom; } .g td { padding: 5pt 3pt; border-bottom: 1px solid #bbb; }
  .t td { font-weight: bold; border-bottom: none; } h2 { font-size: 11pt; margin-top: 14pt; } .fine { font-size: 8pt; }`,
  });
}

export default {
  name: 'eob-member-claims-grid-patient-first-date-processed-a4',
  font: 'Liberation Serif',
  features: 'A4 claims report of two claims as rows of one grid (no service lines): Patient first, Provider, Claim ID, Date of Service, Date Received, Date Processed, Charges, Not Covered, Plan Allowance, Plan Payment, Member Owes; member box at the top right with a report date; report totals row; deductible and out-of-pocket progress in sentences; MM/DD/YY without $',
  content,
  layout,
};
