// A plan's letter that a member's appeal of a denied claim was overturned
// and the claim paid again: a boxed strip of small labels over values (appeal
// and claim numbers, patient, date of service, decision) under the address,
// the reason under a heading, and a table of each service's amounts before and
// after reprocessing with a total row; the extra payment, the provider's
// refund and the "you do not have to pay" sentence carry amounts in prose.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const services = [
  { code: '47562', desc: 'Laparoscopic gallbladder removal', billed: 6420.00, allowed: 2318.40, paidBefore: 0, paidNow: 1854.72, shareBefore: 6420.00, shareNow: 463.68 },
  { code: '00790', desc: 'Anesthesia for upper abdominal surgery', billed: 1380.00, allowed: 611.25, paidBefore: 0, paidNow: 489.00, shareBefore: 1380.00, shareNow: 122.25 },
  { code: '88304', desc: 'Tissue exam by pathologist', billed: 212.00, allowed: 64.10, paidBefore: 51.28, paidNow: 51.28, shareBefore: 12.82, shareNow: 12.82 },
];

const content = {
  kind: 'letter',
  header: {
    plan: 'Quillfield Health Partners',
    decision: 'Approved',
    letterDate: '2026-08-24',
    service: 'laparoscopic cholecystectomy (gallbladder removal) at an outpatient surgery center',
    requestedBy: 'Marguerite Osei-Lindqvist, MD',
    doctor: 'Marguerite Osei-Lindqvist, MD',
    practice: 'Bellwether Ambulatory Surgery Center',
    npi: '1619034478',
    reason: 'Our first review found that the surgery was done without a prior authorization. Your plan requires one for this '
      + 'surgery, but it also says we will not deny a claim for that reason when the surgery was urgent. The records from your '
      + 'emergency room visit on June 2, 2026, and the ultrasound report show that you had an inflamed gallbladder and the surgery '
      + 'could not safely wait. A surgeon who did not take part in the first decision reviewed your appeal and agreed.',
    noPay: 'You do not have to pay the amounts the surgery center billed you before this decision; you only owe your share shown in the table above.',
    appealBy: '2026-10-23',
  },
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true, dollar: true });
  const col = (key) => sum(services, key);
  const extra = cents(col('paidNow') - col('paidBefore'));
  const rows = services.map((s) => `<tr><td>${esc(s.desc)}<br><span class="cd">Code ${esc(s.code)}</span></td><td class="amt">${m(s.billed)}</td><td class="amt">${m(s.allowed)}</td>
<td class="amt b4">${m(s.paidBefore)}</td><td class="amt">${m(s.paidNow)}</td><td class="amt b4">${m(s.shareBefore)}</td><td class="amt">${m(s.shareNow)}</td></tr>`).join('\n');
  const strip = [
    ['Appeal number', 'APL-26-0318842'], ['Claim number', 'QH2606170055'], ['Patient', 'Harriet J. Moncrieff'],
    ['Date of service', date('2026-06-03', 'mdy')], ['Member ID', 'QHP 5508 1193 01'], ['Decision', 'OVERTURNED'],
  ].map(([k, v]) => `<td><span>${k}</span>${esc(v)}</td>`).join('');
  const body = `<div class="lh"><div class="logo">Quillfield<br><small>HEALTH PARTNERS</small></div>
<div class="ret">Member Appeals · PO Box 7740 · Spokane, WA 99220-7740<br>1-888-555-0177 · TTY 711</div></div>
<div class="dt">${date(h.letterDate, 'month')}</div>
<div class="addr">Harriet J. Moncrieff<br>5102 N Arbor Crest Rd<br>Spokane Valley, WA 99216</div>
<table class="strip"><tr>${strip}</tr></table>
<p>Dear Ms. Moncrieff:</p>
<p>We have finished reviewing the appeal that your surgeon, ${esc(h.requestedBy)}, filed for you on July 14, 2026. The appeal asked us to pay for your
surgery at ${esc(h.practice)} (NPI ${esc(h.npi)}). <b>We have overturned our denial.</b> The service, ${esc(h.service)},
is now covered under your in-network surgery benefit, and we have processed the claim again.</p>
<h3>Why we changed our decision</h3>
<p>${esc(h.reason)}</p>
<h3>How we processed your claim again</h3>
<table class="rp"><thead><tr><th rowspan="2">Service</th><th rowspan="2" class="amt">Billed</th><th rowspan="2" class="amt">Plan<br>allowance</th>
<th colspan="2" class="grp">What we paid</th><th colspan="2" class="grp">Your share</th></tr>
<tr><th class="amt b4">Before</th><th class="amt">Now</th><th class="amt b4">Before</th><th class="amt">Now</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td>Total</td><td class="amt">${m(col('billed'))}</td><td class="amt">${m(col('allowed'))}</td><td class="amt b4">${m(col('paidBefore'))}</td>
<td class="amt">${m(col('paidNow'))}</td><td class="amt b4">${m(col('shareBefore'))}</td><td class="amt">${m(col('shareNow'))}</td></tr></tbody></table>
<p class="small">Your share now is your 20% coinsurance after your deductible, which you met in April. The anesthesia and pathology were billed by other
providers; the pathology claim was already paid and did not change.</p>
<p>We will send an additional payment of ${m(extra)} to the providers within 30 days, with a new Explanation of Benefits.
${esc(h.noPay)} If you already paid more than ${m(col('shareNow'))}, the providers must refund the difference to you.</p>
<h3>If you disagree with the amounts</h3>
<p>This decision ends your appeal. If you think we processed the claim again with the wrong amounts, call us or write to the address above by
${date(h.appealBy, 'month')}. You may also ask for an independent external review.</p>
<div class="sig">Sincerely,<br><br>Desmond Achterberg<br>Appeals Coordinator, ${esc(h.plan)}</div>
<div class="cc">cc: ${esc(h.requestedBy)}; ${esc(h.practice)}; Cascade Anesthesia Associates</div>`;
  return page({
    title: 'Appeal decision', font, size: '9.5pt', margin: '0.75in', body, css: `
  .lh { display: flex; justify-content: space-between; align-items: flex-start; } .logo { font-size: 17pt; font-weight: bold; color: #1f4e5f; line-height: 1; }
  .logo small { font-size: 7pt; letter-spacing: 2pt; } .ret { text-align: right; font-size: 8pt; }
  .dt { margin-top: 12pt; } .addr { margin: 10pt 0; }
  .strip { width: 100%; border: 1px solid #1f4e5f; } .strip td { border-left: 1px solid #1f4e5f; padding: 2pt 5pt; font-weight: bold; }
  .strip span { display: block; font-size: 6.5pt; font-weight: normal; color: #1f4e5f; text-transform: uppercase; }
  h3 { font-size: 10pt; color: #1f4e5f; margin: 10pt 0 2pt; }
  .rp { width: 100%; font-size: 8.5pt; } .rp th { border-bottom: 1px solid #000; padding: 1pt 4pt; vertical-align: bottom; } .rp .grp { text-align: center; border-bottom: 1px solid #888; }
  .rp td { padding: 2pt 4pt; border-bottom: 1px solid #ccc; } .rp .b4 { color: #555; } .rp .tot td { font-weight: bold; border-top: 1px solid #000; }
  .cd { font-size: 7.5pt; color: #555; } .small { font-size: 8pt; }
  .sig { margin-top: 14pt; } .cc { margin-top: 12pt; font-size: 8pt; }`,
  });
}

export default {
  name: 'appeal-overturned-claim-reprocessed-before-after-t5',
  font: 'Nimbus Roman',
  features: 'appeal overturned for a denied claim with a before-and-after reprocessing table',
  content,
  layout,
};
