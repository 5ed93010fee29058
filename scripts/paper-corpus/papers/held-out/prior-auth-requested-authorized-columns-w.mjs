// A prior-authorization approval on A4 whose facts are a table of three
// columns: the item, what was requested and what was authorized. The plan
// authorized fewer sessions and a shorter period than were asked for, so the
// two columns differ there; the authorized column is the decision. The
// status is its own row, labels are short ("Ref. no.", "Qty",
// "Start", "End"), and the member's facts are a line above the table.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Keystone Valley Health Alliance',
    decision: 'Approved',
    letterDate: '2025-10-03',
    authNo: 'KVA-UM-25-884710',
    service: 'Cardiac rehabilitation with ECG monitoring (93798)',
    units: 24,
    from: '2025-10-06',
    to: '2025-12-31',
    requestedBy: 'Dr. Evander Whitcombe',
    practice: 'Susquehanna Heart & Rehab Center',
    doctor: 'Dr. Philippa Strand',
    npi: '1093847562',
    tin: '23-7745102',
  },
};
const REQUESTED = { units: 36, to: '2026-01-30' };

function layout(c, font) {
  const h = c.header;
  const d = (iso) => date(iso, 'dmonth');
  const rows = [
    ['Status', '', h.decision],
    ['Ref. no.', '', h.authNo],
    ['Service', h.service, h.service],
    ['Qty (sessions)', String(REQUESTED.units), String(h.units)],
    ['Start', d(h.from), d(h.from)],
    ['End', d(REQUESTED.to), d(h.to)],
    ['Ordering clinician', h.requestedBy, h.requestedBy],
    ['Rendering facility', h.practice, h.practice],
    ['Facility NPI / Tax ID', `${h.npi} / ${h.tin}`, `${h.npi} / ${h.tin}`],
    ['Rendering physician', h.doctor, h.doctor],
  ];
  const body = `<div class="lh"><div class="plan">${esc(h.plan)}</div><div class="dept">Care Management · 40 Market Square · Harrisburg, PA 17101 · 1-866-555-0190</div></div>
<div class="meta"><div>${d(h.letterDate)}</div><div>Page 1 of 1</div></div>
<div class="to">Wendeline Hardcastle<br>19 Orchard Run<br>Camp Hill, PA 17011</div>
<p class="memline">Member: Wendeline Hardcastle · ID KVA7730041-02 · Date of birth 11 March 1958</p>
<h2>Notice of Authorization</h2>
<p>Your doctor asked us to cover the service below. We reviewed the request against your plan's medical policy for cardiac
rehabilitation. We authorized it as shown in the right-hand column; where that column differs from the request, the authorized
amount is what your plan will cover.</p>
<table class="auth"><tr><th>Item</th><th>Requested</th><th>Authorized</th></tr>
${rows.map(([label, asked, given]) => `<tr><td class="label">${esc(label)}</td><td>${esc(asked)}</td><td class="given">${esc(given)}</td></tr>`).join('\n')}</table>
<p>Sessions after ${d(h.to)}, or more than ${h.units} sessions, need a new request from your doctor. An authorization is not a promise
of payment: your benefits, deductible and coinsurance apply on the day of each session.</p>
<p>If you disagree with the number of sessions authorized, you may appeal within 180 days of this notice.</p>
<p>Sincerely,<br>Care Management Department</p>`;
  return page({
    title: 'Notice of Authorization', font, size: '10pt', paper: 'A4', margin: '20mm 22mm', body, css: `
  .lh { text-align: center; border-bottom: 1px solid #444; padding-bottom: 4pt; } .plan { font-size: 15pt; font-weight: bold; letter-spacing: 0.5pt; } .dept { font-size: 8pt; }
  .meta { display: flex; justify-content: space-between; margin-top: 12pt; } .to { margin-top: 10pt; } .memline { font-size: 9pt; margin-top: 12pt; }
  h2 { font-size: 12pt; text-transform: uppercase; letter-spacing: 1pt; }
  .auth { width: 100%; border: 1px solid #444; } .auth th { background: #333; color: #fff; padding: 3pt 6pt; } .auth td { border: 1px solid #aaa; padding: 3pt 6pt; }
  .auth .label { width: 130pt; color: #333; } .auth .given { font-weight: bold; }`,
  });
}

export default {
  name: 'prior-auth-requested-authorized-columns-w',
  font: 'Nimbus Sans',
  features: 'A4 prior-authorization approval as a three-column table (Item, Requested, Authorized) where the authorized sessions and end date differ from the requested; short labels (Status, Ref. no., Qty, Start, End, Ordering clinician, Rendering facility, Facility NPI / Tax ID, Rendering physician); NPI and tax ID in one cell; the member on a line above; "D Month YYYY" dates',
  content,
  layout,
};
