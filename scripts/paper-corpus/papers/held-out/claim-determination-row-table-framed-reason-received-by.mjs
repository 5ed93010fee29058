// A plan's notice of a denied claim: the claim as one row of a table
// (claim number, service date, service, provider, amount billed, status),
// the reason in a frame under its heading with the code, the appeal deadline as a
// "must be received no later than" date in a numbered list of rights, and the
// no-payment statement for an in-network provider. Month D, YYYY dates.
import { date, esc, money } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Tidewater Mutual Health',
    decision: 'Denied',
    letterDate: '2025-05-28',
    service: 'Home sleep apnea test (95806)',
    practice: 'Brightwater Sleep Center',
    reason: 'The records sent with the claim do not show the symptoms our sleep testing policy requires, such as witnessed pauses in breathing or daytime sleepiness scored on a standard scale. Without them the test is not medically necessary under our Sleep Disorder Testing policy (MP-214).',
    noPay: 'Because Brightwater Sleep Center is in our network, you do not have to pay for this service, and the provider may not bill you for it.',
    appealBy: '2025-11-24',
  },
};

function layout(c, font) {
  const h = c.header;
  const d = (iso) => date(iso, 'month');
  const body = `<div class="lh"><b>${esc(h.plan)}</b> · Claims Review Unit · 88 Seawall Plaza, Norfolk, VA 23510</div>
<div class="meta"><div>${d(h.letterDate)}</div><div>Member: Desmond Achebe-Lowry<br>Member ID: TMH-30917726<br>Group: 771204</div></div>
<h2>Notice of Claim Determination</h2>
<p>Dear Desmond Achebe-Lowry,</p>
<p>We reviewed the claim below and decided not to pay it.</p>
<table class="claim"><tr><th>Claim No.</th><th>Service Date</th><th>Service</th><th>Provider</th><th class="amt">Amount Billed</th><th>Status</th></tr>
<tr><td class="nowrap">TM25-0418-66302</td><td>${date('2025-04-15', 'mdyy')}</td><td>${esc(h.service)}</td><td>${esc(h.practice)}</td><td class="amt">${money(386, { dollar: true })}</td><td><b>DENIED</b></td></tr></table>
<div class="frame"><div class="rc">Reason for denial (code MN7)</div><div>${esc(h.reason)}</div></div>
<p>${esc(h.noPay)}</p>
<h3>What you can do</h3>
<ol>
<li>Ask us for a free copy of policy MP-214 and of the records we used.</li>
<li>File an appeal in writing. Your appeal must be received no later than ${d(h.appealBy)}. Send it to Appeals, PO Box 1190, Norfolk, VA 23501.</li>
<li>Ask for an outside review once our appeal process is done.</li>
</ol>
<p>Sincerely,<br>Claims Review Unit</p>`;
  return page({
    title: 'Notice of Claim Determination', font, size: '10pt', margin: '0.75in 0.9in', body, css: `
  .lh { border-bottom: 1px solid #000; padding-bottom: 3pt; font-size: 9pt; }
  .meta { display: flex; justify-content: space-between; margin-top: 12pt; } h2 { font-size: 13pt; margin: 16pt 0 6pt; }
  .claim { width: 100%; margin: 6pt 0 10pt; } .claim th { font-size: 8pt; border-bottom: 1px solid #000; padding: 2pt 4pt; vertical-align: bottom; } .claim td { padding: 3pt 4pt; }
  .frame { border: 1.5px solid #000; padding: 6pt 8pt; } .rc { font-weight: bold; margin-bottom: 3pt; }
  h3 { font-size: 11pt; margin-bottom: 2pt; } ol { margin-top: 2pt; padding-left: 18pt; }`,
  });
}

export default {
  name: 'claim-determination-row-table-framed-reason-received-by',
  font: 'C059',
  features: 'claim denial: the claim as one row of a table (claim no., date, service, provider, billed, status), the reason framed under its heading with the code, appeal deadline as "must be received no later than" in a numbered list, in-network no-payment sentence; Month D, YYYY',
  content,
  layout,
};
