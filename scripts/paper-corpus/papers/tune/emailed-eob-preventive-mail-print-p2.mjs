// An EOB sent as an e-mail and printed from the member's mail program: the
// mail program's print header (account, subject, sender, date), then the
// plan's message: a greeting, a "paid in full" banner for a preventive
// visit, claim facts as a short list, a plain table with "Mar 2, 2026"
// dates and no totals row but a sentence of totals, and the mail footer.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, claimTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2026-03-02';
const KEPT = ['billed', 'allowed', 'paid', 'owe'];
// Its totals are only in sentences, so they fill no box.
const { header: { totalBilled, totalAllowed, totalPaid, totalOwe, ...facts }, lines } = eobClaim({
  claim: '7730019842216',
  patient: 'Milo Abernathy-Cruz',
  practice: 'Clearwater Children’s Clinic',
  doctor: 'Dr. Ingrid Solvang',
  network: 'In network',
}, [
  { date: DAY, code: '99392', desc: 'Preventive visit, age 1–4', billed: 285.00, allowed: 171.44 },
  { date: DAY, code: '90460', desc: 'Vaccine administration, first component', billed: 48.00, allowed: 27.90 },
  { date: DAY, code: '90707', desc: 'MMR vaccine', billed: 134.00, allowed: 96.12 },
  { date: DAY, code: '96110', desc: 'Developmental screening', billed: 36.00, allowed: 11.58 },
], KEPT);
const claim = { header: facts, lines };

const content = {
  kind: 'eob',
  header: {
    plan: 'Tidewater Health Plan',
    member: 'Dana Abernathy-Cruz',
    memberId: 'TWH5590184402',
    processedDate: '2026-03-11',
  },
  claims: [claim],
};

function layout(c, font) {
  const { header: h, claims: [{ header: k, lines: items }] } = c;
  const m = (v) => money(v, { dollar: true });
  const t = claimTotals(items);
  const rows = items.map((i) => `<tr><td>${date(i.date, 'mon')}</td><td>${esc(i.desc)}<br><span class="g">CPT ${esc(i.code)}</span></td>
<td class="amt">${m(i.billed)}</td><td class="amt">${m(i.allowed)}</td><td class="amt">${m(i.paid)}</td><td class="amt">${m(i.owe)}</td></tr>`).join('');
  const body = `<div class="mailbar"><span>Mailbox — dana.ac@fastmail.example</span><span>3/12/26, 6:48 AM</span></div>
<div class="subj">Your claim for Milo has been processed</div>
<div class="mh"><b>Tidewater Health Plan</b> &lt;no-reply@notices.tidewaterhealth.example&gt;<span>Wed, Mar 11, 2026 at 9:02 PM</span></div>
<div class="mh">To: dana.ac@fastmail.example</div>
<div class="mail">
<div class="logo">${esc(h.plan)}</div>
<p>Hi Dana,</p>
<p>We finished processing a claim for ${esc(k.patient)}. Here is your Explanation of Benefits. It is not a bill.</p>
<div class="full">Preventive care: paid in full. You owe ${m(t.totalOwe)} for this visit.</div>
<ul class="facts"><li>Member: ${esc(h.member)}</li><li>Member ID: ${esc(h.memberId)}</li><li>Patient: ${esc(k.patient)}</li>
<li>Provider: ${esc(k.practice)} (${esc(k.doctor)}), ${esc(k.network).toLowerCase()}</li><li>Claim number: ${esc(k.claim)}</li><li>Processed on: ${date(h.processedDate, 'mon')}</li></ul>
<table class="t"><tr><th>Date</th><th>Service</th><th class="amt">Provider billed</th><th class="amt">Your plan’s rate</th><th class="amt">Plan paid</th><th class="amt">You owe</th></tr>${rows}</table>
<p>In all, ${esc(k.practice)} billed ${m(t.totalBilled)}. Because they are in your network, the rate for these services is ${m(t.totalAllowed)}, and we paid ${m(t.totalPaid)} directly to the clinic.</p>
<p>Preventive services from in-network providers are covered at no cost to you, so nothing was applied to your deductible.</p>
<p>You can see all your claims and download a PDF of this EOB when you sign in at tidewaterhealth.example.</p>
<p class="small">Please don’t reply to this email; this mailbox isn’t monitored. Questions? Call the number on your member ID card. You are receiving this email because you chose paperless EOBs. Manage email preferences · Privacy notice<br>Tidewater Health Plan, 800 Harbor Blvd, Norfolk, VA 23510</p>
</div>
<div class="foot">https://mail.fastmail.example/mail/Inbox/print?u=7f21c0 <span>1/1</span></div>`;
  return page({
    title: 'Mailbox', font, size: '9pt', margin: '0.4in', body, css: `
  .mailbar { display: flex; justify-content: space-between; font-size: 7.5pt; color: #444; border-bottom: 0.5pt solid #999; padding-bottom: 3pt; }
  .subj { font-size: 13pt; margin: 10pt 0 6pt; } .mh { font-size: 8pt; display: flex; justify-content: space-between; color: #333; }
  .mail { margin: 12pt 30pt; border-top: 0.5pt solid #ccc; padding-top: 10pt; }
  .logo { font-size: 14pt; color: #00677f; font-weight: bold; margin-bottom: 8pt; }
  .full { background: #e4f4ec; border-radius: 4pt; padding: 6pt 8pt; font-weight: bold; color: #1c5e3c; }
  .facts { padding-left: 14pt; } .facts li { margin: 1pt 0; }
  .t { width: 100%; margin: 8pt 0; } .t th { font-size: 8pt; color: #555; border-bottom: 1pt solid #00677f; padding: 3pt; } .t td { padding: 4pt 3pt; border-bottom: 0.5pt solid #ddd; }
  .g { color: #777; font-size: 7.5pt; } .small { font-size: 7pt; color: #666; margin-top: 14pt; }
  .foot { position: fixed; bottom: 0; left: 0; right: 0; display: flex; justify-content: space-between; font-size: 7pt; color: #444; }`,
  });
}

export default {
  name: 'emailed-eob-preventive-mail-print-p2',
  font: 'DejaVu Sans',
  features: 'EOB e-mail printed from a mail program: mailbox bar, subject, sender and date, URL footer; greeting; paid-in-full preventive banner; claim facts as a bullet list; four lines with "Mar 2, 2026" dates and CPT under the description; no totals row, totals in a sentence; no group',
  content,
  layout,
};
