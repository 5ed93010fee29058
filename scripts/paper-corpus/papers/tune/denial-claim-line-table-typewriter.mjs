// A claim denial as a small administrator prints it on a typewriter font:
// the claim's one line in a table of its own (claim no., date of service,
// service, billed, amount denied), then "Denial Reason:" with its code and
// text, "Rendering Provider:" and "Billing Provider:" apart, "Last day to
// request a review:" as the appeal deadline, and the no-pay statement.
// MM/DD/YY dates; amounts with "$".
import { date, money, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Meridian Trades Benefit Fund',
    decision: 'Denied',
    letterDate: '2025-09-16',
    authNo: 'MTB-25-3309187',
    service: 'Sleep study, unattended (95806)',
    practice: 'Riverside Sleep Diagnostics',
    doctor: 'Anneliese Ostrowski, MD',
    reason: 'CO-50 These are non-covered services because this is not deemed a medical necessity by the payer. No prior authorization was on file for this study.',
    noPay: 'You do not have to pay the provider the amount denied on this claim.',
    appealBy: '2026-03-15',
  },
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const body = `<div class="fund">${esc(h.plan)}</div>
<div>Claims Administration &middot; 4410 Industrial Pkwy &middot; Toledo, OH 43612</div>
<div class="right">Date: ${date(h.letterDate, 'mdyy')}<br>Participant: Hollis J. Brandvold<br>Participant ID: 300-57-XXXX</div>
<div class="t">CLAIM DENIAL NOTICE</div>
<table class="cl"><tr><th>Claim No.</th><th>Date of Svc</th><th>Service</th><th class="amt">Billed</th><th class="amt">Amount Denied</th></tr>
<tr><td>${esc(h.authNo)}</td><td>${date('2025-08-21', 'mdyy')}</td><td>${esc(h.service)}</td><td class="amt">${m(685)}</td><td class="amt">${m(685)}</td></tr></table>
<table class="kv">
<tr><td>Billing Provider:</td><td>${esc(h.practice)}</td></tr>
<tr><td>Rendering Provider:</td><td>${esc(h.doctor)}</td></tr>
<tr><td>Denial Reason:</td><td>${esc(h.reason)}</td></tr>
<tr><td>Last day to request a review:</td><td>${date(h.appealBy, 'mdyy')}</td></tr>
</table>
<p>${esc(h.noPay)}</p>
<p>To ask for a review, send a signed letter, a copy of this notice and any medical records to the Fund office at the address above. You may ask for
copies of the plan rules used to decide your claim at no cost.</p>`;
  return page({
    title: 'Claim Denial Notice', font, size: '9pt', margin: '0.8in', body, css: `
  .fund { font-size: 13pt; font-weight: bold; } .right { margin: 10pt 0 0 60%; } .t { font-weight: bold; font-size: 11pt; margin: 14pt 0 6pt; text-decoration: underline; }
  .cl { width: 100%; margin-bottom: 10pt; } .cl th { border-bottom: 1px dashed #000; padding: 2pt 4pt; } .cl td { padding: 2pt 4pt; }
  .kv td { padding: 2pt 6pt 2pt 0; } .kv td:first-child { white-space: nowrap; font-weight: bold; }`,
  });
}

export default {
  name: 'denial-claim-line-table-typewriter',
  font: 'Liberation Mono',
  features: 'claim denial in a typewriter font: the claim\'s one line as a table (Claim No., Date of Svc, Service, Billed, Amount Denied) and labels at the left of values (Billing Provider, Rendering Provider, Denial Reason with its code, Last day to request a review); the no-pay sentence; MM/DD/YY; date and participant at the right',
  content,
  layout,
};
