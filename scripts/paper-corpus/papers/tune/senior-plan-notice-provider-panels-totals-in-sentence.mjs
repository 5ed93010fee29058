// A senior health plan's monthly summary notice grouped by provider: each
// provider a shaded panel (name, address, phone) beside its claim facts
// (claim number, received date, referring doctor), then its service rows
// "Date(s)", "HCPCS", "Service", "Provider Billed", "Plan Allowed",
// "Plan Paid", "Deductible", "Copay" and "Most You Can Be Billed" with
// "See Notes" letters; no totals row: each provider's figures are told in a
// sentence under its rows; MM/DD/YY; a notice date that is no processed date.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const svc = (day, code, desc, billed, allowed, deductible, copay, notes) => {
  const owe = cents(deductible + copay);
  return { date: day, code, desc, billed, allowed, paid: cents(allowed - owe), deductible, copay, owe, reasonCodes: notes };
};
const providers = [
  { practice: 'Juniper Hills Primary Care', address: '4120 Mesa Verde Blvd, Suite 2, Tucson, AZ 85711', phone: '520-555-0161', claim: '25-118-40722-0', received: '2025-04-29', referred: '',
    lines: [
      svc('2025-04-22', '99214', 'Office visit, established patient', 186.00, 118.47, 0, 15.00, 'A'),
      svc('2025-04-22', 'G0439', 'Annual wellness visit, subsequent', 210.00, 131.20, 0, 0, 'B'),
    ] },
  { practice: 'Desert Sky Imaging', address: '900 E River Rd, Tucson, AZ 85718', phone: '520-555-0188', claim: '25-121-00391-7', received: '2025-05-02', referred: 'Luisa Carrasco, MD',
    lines: [
      svc('2025-04-30', '73721', 'MRI of knee without contrast', 1450.00, 226.58, 0, 50.00, 'A, C'),
    ] },
];

const content = {
  kind: 'eob',
  header: { plan: 'Saguaro Senior Health Plan', member: 'Ignatius P. Moreau', memberId: 'SSH 400-71-2290' },
  claims: providers.map((p) => ({ header: { practice: p.practice, claim: p.claim }, lines: p.lines })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const keys = ['billed', 'allowed', 'paid', 'deductible', 'copay', 'owe'];
  const groups = c.claims.map(({ lines: items }, i) => {
    const p = providers[i];
    const rows = items.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${keys.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td>${esc(item.reasonCodes)}</td></tr>`).join('\n');
    return `<table class="prov"><tr><td class="panel"><b>${esc(p.practice)}</b><div>${esc(p.address)}</div><div>${esc(p.phone)}</div></td>
<td class="facts">Claim number ${esc(p.claim)}<br>Received ${date(p.received, 'mdyy')}${p.referred ? `<br>Referred by ${esc(p.referred)}` : ''}</td></tr></table>
<table class="svc"><tr><th>Date(s)</th><th>HCPCS</th><th>Service</th><th class="amt">Provider<br>Billed</th><th class="amt">Plan<br>Allowed</th><th class="amt">Plan<br>Paid</th><th class="amt">Deductible</th>
<th class="amt">Copay</th><th class="amt">Most You Can<br>Be Billed</th><th>See<br>Notes</th></tr>
${rows}</table>
<p class="said">${esc(p.practice)} billed ${m(sum(items, 'billed'))} in all. We allowed ${m(sum(items, 'allowed'))} and paid ${m(sum(items, 'paid'))}; the most this provider can bill you is ${m(sum(items, 'owe'))}.</p>`;
  }).join('\n');
  const body = `<table class="head"><tr><td><div class="plan">${esc(h.plan)}</div><div>Monthly Summary of Your Claims</div></td>
<td class="id"><div>${esc(h.member)}</div><div>Member Number: ${esc(h.memberId)}</div><div>Notice Date: ${date('2025-05-16', 'mdyy')}</div><div>Claims received 04/01/25 &ndash; 04/30/25</div></td></tr></table>
<p>This notice lists the services your providers billed to us. It is not a bill. If you owe an amount, your provider will send you a bill.</p>
${groups}
<table class="notes"><tr><td>A</td><td>Your plan copay applies to this service.</td></tr><tr><td>B</td><td>Preventive service: you pay nothing when you see a plan provider.</td></tr>
<tr><td>C</td><td>This service needed a referral. We have one on file from the doctor named above.</td></tr></table>
<p class="ded">Your 2025 medical deductible of $257.00 has been met.</p>`;
  return page({
    title: 'Monthly Summary of Your Claims', font, size: '8.6pt', margin: '0.6in 0.7in', body, css: `
  .head { width: 100%; border-bottom: 2px solid #000; } .plan { font-size: 16pt; font-weight: bold; } .id { text-align: right; }
  .prov { width: 100%; margin-top: 12pt; } .panel { background: #e6e6e6; padding: 4pt 6pt; width: 55%; -webkit-print-color-adjust: exact; print-color-adjust: exact; } .facts { padding: 4pt 10pt; }
  .svc { width: 100%; margin-top: 3pt; } .svc th { border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; } .svc td { padding: 2pt 3pt; }
  .said { margin: 4pt 0 0; font-style: italic; } .notes { margin-top: 14pt; } .notes td { padding: 1pt 8pt 1pt 0; } .ded { margin-top: 6pt; }`,
  });
}

export default {
  name: 'senior-plan-notice-provider-panels-totals-in-sentence',
  font: 'Nimbus Roman',
  features: 'senior health plan monthly summary notice grouped by provider: a shaded provider panel (name, address, phone) beside claim number, received date and referring doctor; Date(s) / HCPCS / Service / Provider Billed / Plan Allowed / Plan Paid / Deductible / Copay / Most You Can Be Billed / See Notes with $; no totals row, each provider\'s figures in a sentence; note letters explained; notice date; MM/DD/YY',
  content,
  layout,
};
