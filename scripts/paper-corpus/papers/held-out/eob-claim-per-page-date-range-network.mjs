// An EOB of two claims, each on a page of its own under the same page
// heading: a claim box gives the patient, provider, the service-date range
// ("from - to"), the network status, the processed date and the claim
// number; under it a line table with wrapped headings and a claim total, and
// the remark codes of that claim explained at the foot of its page. The
// second claim is out of network: nothing is saved by a network discount and
// the amount above the allowed amount is the member's.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const REMARKS = {
  A12: 'A12 This amount was applied to your deductible.',
  C40: 'C40 Coinsurance: your share of the allowed amount after the deductible.',
  N03: 'N03 Network savings: the provider agreed to accept the allowed amount.',
  X55: 'X55 This provider is not in your network. The provider may bill you for the amount above the allowed amount.',
};
const claim = (header, items) => {
  const serviceLines = items.map(eobLine);
  const codes = [...new Set(serviceLines.flatMap((item) => (item.reasonCodes || '').split(', ').filter(Boolean)))];
  return { header: { ...header, remarks: codes.map((code) => REMARKS[code]).join(' '), ...claimTotals(serviceLines) }, lines: serviceLines };
};

const content = {
  kind: 'eob',
  header: {
    plan: 'Evergreen State Health Plan',
    member: 'Tobias Lindqvist',
    memberId: 'ESH884120357',
    group: 'G-0041782',
  },
  claims: [
    claim({ claim: 'E25091-004417-01', patient: 'Tobias Lindqvist', practice: 'Puget Sound Orthopedic & Sports Rehab', npi: '1669480231',
      network: 'In network', processedDate: '2025-04-02', payee: 'Puget Sound Orthopedic & Sports Rehab' }, [
      { date: '2025-03-03', code: '97161', desc: 'PT evaluation, low complexity', billed: 240.00, allowed: 118.62, copay: 35.00, reasonCodes: 'N03' },
      { date: '2025-03-10', code: '97110', desc: 'Therapeutic exercise', billed: 165.00, allowed: 78.14, coinsurance: 15.63, reasonCodes: 'N03, C40' },
      { date: '2025-03-17', code: '97140', desc: 'Manual therapy', billed: 150.00, allowed: 70.40, coinsurance: 14.08, reasonCodes: 'N03, C40' },
      { date: '2025-03-24', code: '97110', desc: 'Therapeutic exercise', billed: 165.00, allowed: 78.14, coinsurance: 15.63, reasonCodes: 'N03, C40' },
    ]),
    claim({ claim: 'E25103-011986-01', patient: 'Annika Lindqvist', practice: 'Cedar Hollow Dermatology', npi: '1932058714',
      network: 'Out of network', processedDate: '2025-04-15', payee: 'Tobias Lindqvist' }, [
      { date: '2025-04-07', code: '99203', desc: 'Office visit, new patient', billed: 310.00, allowed: 142.50, notCovered: 167.50, deductible: 142.50, reasonCodes: 'X55, A12' },
      { date: '2025-04-07', code: '11102', desc: 'Tangential biopsy of skin, single', billed: 285.00, allowed: 128.90, notCovered: 156.10, deductible: 57.50, coinsurance: 28.56, reasonCodes: 'X55, A12, C40' },
    ]),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const heading = (n) => `<div class="ph"><div><div class="plan">${esc(h.plan)}</div><div>PO Box 91044, Olympia, WA 98507 &middot; 1-800-555-0152</div></div>
<div class="r"><div class="t">Explanation of Benefits</div><div>THIS IS NOT A BILL</div><div>Page ${n} of 2</div></div></div>
<table class="mem"><tr><td>Member</td><td>${esc(h.member)}</td><td>Member ID</td><td>${esc(h.memberId)}</td><td>Group No.</td><td>${esc(h.group)}</td><td>Statement Date</td><td>${date('2025-04-18', 'mdy')}</td></tr></table>`;
  const block = ({ header: cl, lines: items }, i) => {
    const first = items[0].date;
    const last = items[items.length - 1].date;
    return `${heading(i + 1)}
<table class="cb"><tr><td><span>Claim Number</span>${esc(cl.claim)}</td><td><span>Patient</span>${esc(cl.patient)}</td><td><span>Provider</span>${esc(cl.practice)}<br>NPI ${esc(cl.npi)}</td></tr>
<tr><td><span>Dates of Service</span>${date(first, 'mdy')} - ${date(last, 'mdy')}</td><td><span>Network Status</span>${cl.network === 'In network' ? 'In-Network' : 'Out-of-Network'}</td>
<td><span>Date Processed</span>${date(cl.processedDate, 'mdy')}</td></tr>
<tr><td colspan="3"><span>Payment</span>${cl.payee === h.member ? `Paid to you (subscriber), ${esc(cl.payee)}` : `Paid to provider, ${esc(cl.payee)}`}</td></tr></table>
<table class="items"><tr><th>Service<br>Date</th><th>Procedure</th><th>Description</th><th class="amt">Amount<br>Billed</th><th class="amt">Network<br>Savings</th>
<th class="amt">Allowed<br>Amount</th><th class="amt">Not<br>Covered</th><th class="amt">Deduct-<br>ible</th><th class="amt">Copay</th><th class="amt">Coin-<br>surance</th>
<th class="amt">Plan<br>Paid</th><th class="amt">Your<br>Responsibility</th><th>Remark</th></tr>
${items.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td>${esc(item.reasonCodes)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="3">Claim Total</td>${AMOUNTS.map((key) => `<td class="amt">${m(sums(items, AMOUNTS)[key])}</td>`).join('')}<td></td></tr></table>
<p>Your responsibility for this claim is ${money(cl.totalOwe, { dollar: true })}. ${cl.network === 'In network' ? 'Please wait for a bill from the provider before you pay.' : 'Because this provider is out of network, we sent our payment to you.'}</p>
<div class="rm"><b>Remark codes</b>${cl.remarks.split(/ (?=[A-Z]\d\d )/).map((text) => `<div>${esc(text)}</div>`).join('')}</div>
${i === 0 ? '<div class="break"></div>' : ''}`;
  };
  const body = `${c.claims.map(block).join('\n')}
<p class="fine">Questions or an appeal: write to Evergreen State Health Plan, Appeals Unit, PO Box 91048, Olympia, WA 98507 within 180 days of the date you received this statement.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '7.5pt', margin: '0.5in', body, css: `
  .ph { display: flex; justify-content: space-between; border-bottom: 2px solid #1d5c3a; padding-bottom: 4pt; } .plan { font-size: 14pt; font-weight: bold; color: #1d5c3a; }
  .r { text-align: right; } .t { font-size: 11pt; font-weight: bold; }
  .mem { margin: 5pt 0; } .mem td { padding-right: 6pt; } .mem td:nth-child(odd) { color: #555; }
  .cb { width: 100%; border: 1px solid #1d5c3a; margin: 8pt 0; } .cb td { padding: 3pt 6pt; width: 33%; } .cb span { display: block; font-size: 6.5pt; color: #555; text-transform: uppercase; }
  .items { width: 100%; } .items th { background: #e3efe7; padding: 3pt 2pt; vertical-align: bottom; } .items td { padding: 3pt 2pt; border-bottom: 0.5px solid #ccc; }
  .tot td { font-weight: bold; border-top: 1px solid #000; }
  .rm { margin-top: 8pt; border-top: 0.5px solid #999; padding-top: 3pt; }
  .break { break-after: page; } .fine { font-size: 7pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'eob-claim-per-page-date-range-network',
  font: 'DejaVu Sans',
  features: 'two claims, each on its own page under a repeated page heading; claim box of small upper-case labels over values with a "from - to" service-date range, In-Network / Out-of-Network status, date processed and payee; Network Savings column printing 0.00 out of network; wrapped and hyphen-broken headings; several remark codes a line joined by ", " and explained per claim; your responsibility in a sentence; MM/DD/YYYY',
  content,
  layout,
};
