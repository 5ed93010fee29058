// A prior-authorization approval on A4 laid out as tables of labels and
// values: the request's facts as a row of labels over a row of values, the
// providers as a two-column label/value table, dates written "5 March 2025",
// and the member's own facts apart in a box that holds no box of the letter.
import { date, esc } from '../../format.mjs';
import { page, pairRows } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Keystone Valley Health Plan',
    decision: 'Approved',
    letterDate: '2025-03-05',
    authNo: 'KV2503-118846',
    service: 'MRI lumbar spine without contrast (72148)',
    units: 1,
    from: '2025-03-05',
    to: '2025-05-03',
    requestedBy: 'Gideon Maresca, MD',
    practice: 'Susquehanna Open MRI Center',
    npi: '1750398246',
    tin: '25-1873304',
  },
};

function layout(c, font) {
  const h = c.header;
  const d = (value) => date(value, 'dmonth');
  const facts = [['Auth Reference #', h.authNo], ['Status', h.decision], ['Service Approved', h.service], ['Units Approved', String(h.units)],
    ['Effective Date', d(h.from)], ['Expiration Date', d(h.to)]];
  const body = `<div class="lh"><div class="plan">${esc(h.plan)}</div><div class="dept">Medical Management · 600 Front Street · Harrisburg, PA 17101 · Fax 717-555-0190</div></div>
<table class="top"><tr><td>${d(h.letterDate)}<br><br>Theodore Ashworth<br>44 Larch Hollow Lane<br>Mechanicsburg, PA 17055</td>
<td class="mbox"><div><b>Member</b> Theodore Ashworth</div><div><b>Member ID</b> KVH 3307 5512 01</div><div><b>Date of Birth</b> 14 August 1961</div></td></tr></table>
<h2>Notice of Prior Authorization Approval</h2>
<p>Dear Theodore Ashworth: we have approved the request described below. Keep this notice with your health records.</p>
<table class="row"><tr>${facts.map(([label]) => `<th>${esc(label)}</th>`).join('')}</tr>
<tr>${facts.map(([, value]) => `<td class="${value === h.service ? '' : 'nowrap'}">${esc(value)}</td>`).join('')}</tr></table>
<table class="pairs">${pairRows([
    ['Requesting Physician', h.requestedBy], ['Servicing Facility', h.practice], ['Facility NPI', h.npi], ['Facility Tax ID', h.tin],
    ['Place of Service', 'Outpatient'],
  ])}</table>
<p>The service must be done between the effective date and the expiration date above. This approval is not a promise of payment: payment
depends on your eligibility and benefits on the day of service, and your usual deductible, copay or coinsurance applies.</p>
<p>Questions? Call Member Services at 1-888-555-0151 (TTY 711).</p>
<p>Sincerely,<br>Medical Management, ${esc(h.plan)}</p>
<p class="cc">cc: ${esc(h.requestedBy)}; ${esc(h.practice)}</p>`;
  return page({
    title: 'Prior Authorization Approval', font, size: '9pt', paper: 'A4', margin: '20mm 18mm', body, css: `
  .lh { border-bottom: 4px solid #2e7d32; padding-bottom: 4pt; } .plan { font-size: 16pt; font-weight: bold; color: #2e7d32; } .dept { font-size: 7.5pt; }
  .top { width: 100%; margin-top: 14pt; } .mbox { border: 1px solid #000; padding: 4pt 8pt; width: 190pt; } .mbox div { padding: 1pt 0; }
  h2 { font-size: 12pt; margin: 16pt 0 6pt; }
  .row { width: 100%; border: 1px solid #000; margin: 8pt 0; } .row th { background: #e8f5e9; border: 1px solid #000; padding: 3pt; font-size: 7.5pt; text-align: center; vertical-align: bottom; }
  .row td { border: 1px solid #000; padding: 4pt 3pt; text-align: center; }
  .pairs { margin: 8pt 0; } .pairs td { padding: 2pt 12pt 2pt 0; } .pairs td.label { font-weight: bold; }
  .cc { font-size: 7.5pt; margin-top: 16pt; }`,
  });
}

export default {
  name: 'prior-auth-approval-label-rows-v',
  font: 'DejaVu Sans',
  features: 'A4 approval: the request as a bordered row of labels over a row of values (auth reference, status, service with its code, units, effective and expiration dates); providers as an unbordered label/value table (requesting physician, servicing facility, NPI, tax ID); member facts in a box of their own; "5 March 2025" dates; a cc line repeating the providers',
  content,
  layout,
};
