// An equipment rental approval laid out as a table of bands: each band is a
// row of labels over a row of values, four columns wide (authorization,
// decision, member, rental months; item, supplier, ordering doctor, supplier
// NPI; valid from and through); the member's name and address under a plan
// banner, fine print below; dates as 07-14-2025.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Great Lakes Community Health Plan',
    decision: 'Approved',
    letterDate: '2025-07-10',
    authNo: '25-DME-0449120',
    service: 'CPAP device rental (E0601) with heated humidifier',
    units: 10,
    from: '2025-07-14',
    to: '2026-05-13',
    requestedBy: 'Dr. Yusuf Haddad',
    practice: 'Lakeshore Respiratory Supply',
    npi: '1285536170',
  },
};

function layout(c, font) {
  const h = c.header;
  const band = (cells) => `<tr class="lab">${cells.map(([label]) => `<td>${esc(label)}</td>`).join('')}</tr>
<tr class="val">${cells.map(([, value]) => `<td>${esc(value)}</td>`).join('')}</tr>`;
  const body = `<div class="banner">${esc(h.plan)} <span>Prior Authorization Notice</span></div>
<div class="addr"><div>Gideon Marchetti<br>915 Orchard Hill Dr<br>Ann Arbor, MI 48104</div><div class="dt">Date: ${date(h.letterDate, 'mdy-dash')}</div></div>
<p>We have approved the request below for durable medical equipment.</p>
<table class="bands">
${band([['Authorization #', h.authNo], ['Decision', h.decision], ['Member', 'Gideon Marchetti'], ['Rental months approved', String(h.units)]])}
${band([['Item approved', h.service], ['Supplier', h.practice], ['Ordering provider', h.requestedBy], ['Supplier NPI', h.npi]])}
${band([['Valid from', date(h.from, 'mdy-dash')], ['Valid through', date(h.to, 'mdy-dash')], ['Member ID', 'GLC-0041-7782'], ['Plan', 'Medicaid managed care']])}
</table>
<p>After 10 months of rental the device belongs to you. Supplies such as masks and filters are covered on their own schedule;
your supplier will tell you when they can be replaced.</p>
<p class="fine">This notice is not a guarantee of payment. Coverage depends on your eligibility when the equipment is delivered.
Questions: 1-866-555-0107 (TTY 711).</p>`;
  return page({
    title: 'Prior Authorization Notice', font, size: '9.5pt', margin: '0.6in 0.75in', body, css: `
  .banner { background: #004d40; color: #fff; padding: 8pt 10pt; font-size: 14pt; font-weight: bold; } .banner span { float: right; font-size: 10pt; font-weight: normal; margin-top: 3pt; }
  .addr { display: flex; justify-content: space-between; margin: 14pt 0; line-height: 1.4; }
  .bands { width: 100%; table-layout: fixed; margin: 8pt 0; } .bands td { border: 1px solid #004d40; padding: 3pt 5pt; }
  .lab td { background: #e0f2f1; font-size: 7.5pt; font-weight: bold; border-bottom: none; } .val td { border-top: none; padding-bottom: 6pt; }
  .fine { font-size: 7.5pt; color: #333; }`,
  });
}

export default {
  name: 'approval-heading-band-table-rental',
  font: 'Liberation Sans',
  features: 'equipment rental approval as a four-column table of bands, a row of labels over a row of values (authorization #, decision, member, rental months; item with its HCPCS code, supplier, ordering provider, supplier NPI; valid from and through); dark banner; MM-DD-YYYY dates',
  content,
  layout,
};
