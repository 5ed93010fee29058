// A plan's authorization of an equipment rental sent to the supplier: the
// request's parties in two boxed columns, the rented item as one ruled row
// (HCPCS, modifier, months, dates, status) and the capped-rental terms below.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Granite Hollow Health Alliance',
    decision: 'Approved',
    letterDate: '2026-09-14',
    authNo: '2609140077315',
    service: 'CPAP device, rental',
    units: 3,
    from: '2026-09-15',
    to: '2026-12-14',
    requestedBy: 'Dr. Solveig Marchetti',
    practice: 'Keystone Respiratory & Home Medical',
    npi: '1265009871',
    tin: '84-3310962',
  },
  member: { name: 'Desmond K. Abernathy', id: 'GHA-00719-334', dob: '1968-02-09' },
  code: 'E0601',
  mod: 'RR',
};

function layout(c, font) {
  const h = c.header;
  const m = c.member;
  const body = `<div class="top"><div class="plan">${esc(h.plan)}<div class="sub">Medical Management · Fax 1-855-555-0170</div></div>
<div class="title">AUTHORIZATION CONFIRMATION<br><span>Durable Medical Equipment</span></div></div>
<table class="info"><tr><td>Date issued</td><td>${date(h.letterDate, 'mdy-dash')}</td><td>Authorization #</td><td>${esc(h.authNo)}</td></tr></table>
<div class="cols">
<div class="box"><div class="bh">Member</div>${esc(m.name)}<br>ID ${esc(m.id)}<br>DOB ${date(m.dob, 'mdy-dash')}</div>
<div class="box"><div class="bh">Supplier</div>${esc(h.practice)}<br>NPI ${esc(h.npi)} &nbsp; TIN ${esc(h.tin)}<br>Ordering physician: ${esc(h.requestedBy)}</div>
</div>
<table class="items">
<thead><tr><th>Line</th><th>HCPCS</th><th>Mod</th><th>Description</th><th class="n">Units<br>(months)</th><th>Start</th><th>End</th><th>Status</th></tr></thead>
<tbody><tr><td>1</td><td>${esc(c.code)}</td><td>${esc(c.mod)}</td><td>${esc(h.service)}</td><td class="n">${h.units}</td>
<td>${date(h.from, 'mdy-dash')}</td><td>${date(h.to, 'mdy-dash')}</td><td><b>${esc(h.decision)}</b></td></tr></tbody>
</table>
<div class="terms"><b>Rental terms.</b> ${esc(c.code)} is a capped rental item. This authorization covers rental months 1 through 3.
Continued rental after the third month requires a compliance download showing use of 4 or more hours a night on at least 70% of
nights during 30 consecutive days; send it with a new request before the end date. Title passes to the member after 13 paid
rental months. Masks, tubing and filters are covered under the supply schedule and need no separate authorization.</div>
<p>Bill each rental month on its own line with the ${esc(c.mod)} modifier and the authorization number. Claims for dates outside the
period above, or from a supplier other than the one named, will be denied. Authorization is not a guarantee of payment; payment
depends on eligibility and benefits on the date of service.</p>
<p class="foot">Questions: Provider Services 1-855-555-0171. Please keep this confirmation with the member's delivery record.</p>`;
  return page({
    title: 'Authorization Confirmation', font, size: '9.5pt', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 2px solid #000; padding-bottom: 4pt; }
  .plan { font-size: 14pt; font-weight: bold; } .sub { font-size: 8pt; font-weight: normal; }
  .title { text-align: right; font-weight: bold; font-size: 11pt; } .title span { font-weight: normal; font-size: 9pt; }
  .info { margin: 8pt 0; } .info td { padding: 2pt 10pt 2pt 0; } .info td:nth-child(odd) { font-style: italic; }
  .cols { display: flex; gap: 12pt; } .box { flex: 1; border: 1px solid #000; padding: 5pt; line-height: 1.4; }
  .bh { font-weight: bold; border-bottom: 1px solid #000; margin-bottom: 3pt; }
  .items { width: 100%; margin: 12pt 0; } .items th { border-top: 2px solid #000; border-bottom: 1px solid #000; padding: 3pt; vertical-align: bottom; }
  .items td { border-bottom: 2px solid #000; padding: 4pt 3pt; } .n { text-align: right; }
  .terms { background: #efefef; padding: 6pt; line-height: 1.35; } .foot { font-size: 8pt; }`,
  });
}

export default {
  name: 'dme-rental-hcpcs-line-table-supplier-m5',
  font: 'Nimbus Roman',
  features: 'equipment rental authorization to the supplier: member and supplier in two boxed columns (supplier NPI and TIN, ordering physician); the item as one ruled row with HCPCS, modifier, units in months, start and end and status; capped-rental terms in a shaded paragraph; MM-DD-YYYY',
  content,
  layout,
};
