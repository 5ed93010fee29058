// A pharmacy-benefit prior authorization approval for one drug: the letter
// is prose, and a small ruled box beside the greeting holds the drug and
// strength, the quantity limit, the approval period and the prescriber. The
// quantity limit ("2 pens per 28 days") is a dispensing limit, not a count of
// services; the authorization number is printed in the box and again in the
// reference line at the foot; dates as "Mar 4, 2025".
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Bayfront Health Plan',
    decision: 'Approved',
    letterDate: '2026-02-09',
    authNo: 'PA-26-0412977',
    service: 'Dupixent (dupilumab) 300 mg/2 mL prefilled pen',
    from: '2026-02-06',
    to: '2027-02-05',
    requestedBy: 'Dr. Helena Vasquez-Ortiz',
  },
};

function layout(c, font) {
  const h = c.header;
  const facts = [['Drug and strength', h.service], ['Quantity limit', '2 pens per 28 days'], ['Approved from', date(h.from, 'mon')],
    ['Approved to', date(h.to, 'mon')], ['Prescriber', h.requestedBy], ['Authorization number', h.authNo]]
    .map(([label, value]) => `<tr><th>${esc(label)}</th><td>${esc(value)}</td></tr>`).join('\n');
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div class="dept">Pharmacy Services &middot; Prior Authorization Department<br>PO Box 30417 &middot; Tampa, FL 33630 &middot; Fax 1-866-555-0190</div></div>
<p>${date(h.letterDate, 'mon')}</p>
<p class="to">Marisol Etxeberria<br>2217 Bayshore Palms Dr, Apt 6<br>Clearwater, FL 33756</p>
<p>Member ID: BFH 772 310 559 &nbsp;&middot;&nbsp; Rx Group: BFHRX01</p>
<table class="facts"><caption>Your approval at a glance</caption>${facts}</table>
<p>Dear Marisol Etxeberria,</p>
<p>Good news. Your prescriber asked us to cover a medicine that needs our approval before your pharmacy can fill it under your
prescription drug benefit. A pharmacist reviewed the request against the plan's criteria for this medicine, and we have
<b>approved</b> it.</p>
<p>You can fill this prescription at any pharmacy in our network, or through our specialty pharmacy by mail. The approval covers
the strength and amount shown in the box. If your prescriber changes the dose, or you need more than the quantity limit allows,
your prescriber must send us a new request.</p>
<p>What you pay for each fill depends on your plan's specialty drug tier. This letter does not change your copay or coinsurance.</p>
<p>Before the approval ends, your prescriber may ask us to renew it. We suggest asking at least two weeks before the end date so
there is no gap in your medicine.</p>
<p>Questions? Call Pharmacy Member Services at 1-800-555-0133 (TTY 711), 8 a.m. to 8 p.m., seven days a week.</p>
<p>Sincerely,<br>Prior Authorization Department<br>${esc(h.plan)} Pharmacy Services</p>
<p class="cc">cc: ${esc(h.requestedBy)}, Suncoast Dermatology Associates &nbsp;&middot;&nbsp; Ref. ${esc(h.authNo)}</p>`;
  return page({
    title: 'Prior Authorization Approval', font, size: '9.5pt', margin: '0.75in 0.85in', body, css: `
  .top { border-bottom: 2px solid #0b5d6b; padding-bottom: 4pt; margin-bottom: 12pt; } .plan { font-size: 16pt; color: #0b5d6b; font-weight: bold; }
  .dept { font-size: 7.5pt; } .to { margin-bottom: 14pt; }
  .facts { float: right; width: 245pt; margin: 0 0 8pt 14pt; border: 1px solid #0b5d6b; font-size: 8pt; }
  .facts caption { background: #0b5d6b; color: #fff; font-weight: bold; text-align: left; padding: 2pt 4pt; }
  .facts th { width: 88pt; padding: 2pt 4pt; border-top: 1px solid #9bbcc2; color: #0b5d6b; } .facts td { padding: 2pt 4pt; border-top: 1px solid #9bbcc2; }
  .cc { font-size: 7.5pt; color: #444; margin-top: 16pt; clear: both; }`,
  });
}

export default {
  name: 'pharmacy-prior-auth-approval-quantity-limit-box',
  font: 'DejaVu Serif',
  features: 'pharmacy-benefit prior authorization approval as prose, with a small ruled box floated right (drug and strength, quantity limit "2 pens per 28 days", approved from / approved to, prescriber, authorization number); "approved" only inside a sentence; the number again in a cc line; "Feb 6, 2026" dates',
  content,
  layout,
};
