// No bill, EOB or plan letter: a Good Faith Estimate for a self-pay patient
// before a planned procedure. It looks like an itemized bill (a table of
// CPT codes, quantities, amounts, a facility part and a co-provider part,
// subtotals and a total) and prints an estimate number, dates and a
// provider's NPI and TIN, but it charges nothing: "This is not a bill".
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

const PARTS = [
  {
    who: 'Convening provider: Mesa Verde Surgery Center · NPI 1245719083 · TIN 86-2047719',
    rows: [['29881', 'Arthroscopy, knee, with meniscectomy, medial', 'S83.241A', 1, 2850], ['J2250', 'Midazolam injection, per 1 mg', 'S83.241A', 2, 6.4],
      ['A4649', 'Surgical supplies', 'S83.241A', 1, 185], ['99070', 'Supplies and materials, knee brace', 'S83.241A', 1, 96]],
  },
  {
    who: 'Co-provider: Four Corners Orthopaedics · Surgeon Dr. Ramon Echeverria · NPI 1659302847',
    rows: [['29881', 'Arthroscopy, knee, with meniscectomy, medial (surgeon)', 'S83.241A', 1, 1420]],
  },
  {
    who: 'Co-provider: High Desert Anesthesia Group · NPI 1730526498',
    rows: [['01400', 'Anesthesia for open or arthroscopic knee procedure', 'S83.241A', 1, 640]],
  },
];

const usd = (n) => `$${n.toLocaleString('en-US', { minimumFractionDigits: 2, maximumFractionDigits: 2 })}`;

function layout(c, font) {
  let total = 0;
  const groups = PARTS.map((part) => {
    const sub = Math.round(part.rows.reduce((s, [, , , q, each]) => s + q * each, 0) * 100) / 100;
    total += sub;
    const rows = part.rows.map(([code, desc, dx, q, each]) => `<tr><td>${code}</td><td>${esc(desc)}</td><td>${dx}</td><td class="amt">${q}</td><td class="amt">${usd(each)}</td><td class="amt">${usd(q * each)}</td></tr>`).join('\n');
    return `<tr class="grp"><td colspan="6">${esc(part.who)}</td></tr>\n${rows}\n<tr class="sub"><td colspan="5">Estimated subtotal</td><td class="amt">${usd(sub)}</td></tr>`;
  }).join('\n');
  const body = `<h1>Good Faith Estimate for Health Care Items and Services</h1>
<table class="hdr"><tr><td><b>Patient</b><br>Leticia Yazzie-Montoya<br>DOB 02/14/1989<br>44 Piñon Trail, Farmington, NM 87401<br>(505) 555-0182</td>
<td><b>Estimate</b><br>GFE number: MVSC-GFE-26-01183<br>Date issued: 03/02/2026<br>Scheduled service date: 03/19/2026<br>Primary diagnosis: S83.241A</td>
<td><b>Coverage</b><br>Self-pay (uninsured)<br>No health plan will be billed</td></tr></table>
<p>You are getting this Good Faith Estimate because you told us you do not have insurance or will not use it. Below is our best estimate
of what you may be charged for the scheduled service, from every provider we expect to take part.</p>
<table class="items"><thead><tr><th>Service code</th><th>Description</th><th>Dx code</th><th class="amt">Qty</th><th class="amt">Each</th><th class="amt">Estimated cost</th></tr></thead>
<tbody>${groups}
<tr class="tot"><td colspan="5">TOTAL ESTIMATED COST</td><td class="amt">${usd(Math.round(total * 100) / 100)}</td></tr></tbody></table>
<div class="disc"><b>Disclaimer.</b> This Good Faith Estimate shows the costs of items and services that are reasonably expected for your
health care needs for an item or service. The estimate is based on information known at the time it was created. <b>This is not a bill
and you do not need to pay anything now.</b> The Good Faith Estimate does not include any unknown or unexpected costs that may arise during
treatment. You could be charged more if complications or special circumstances occur. If this happens, federal law allows you to dispute
(appeal) the bill.</div>
<p class="small">If you are billed for more than this Good Faith Estimate, you have the right to dispute the bill. You may contact the health care
provider or facility listed to let them know the billed charges are higher, ask them to update the bill to match the estimate, ask to negotiate,
or ask if there is financial assistance available. You may also start a dispute resolution process. You must start the process within 120
calendar days (about 4 months) of the date on the original bill. There is a $25 fee to use the dispute process. Keep a copy of this estimate.
Questions: Patient Financial Services, (505) 555-0171.</p>`;
  return page({
    title: 'Good Faith Estimate', font, size: '8.5pt', margin: '0.55in', body, css: `
  h1 { font-size: 13pt; text-align: center; margin: 0 0 8pt; }
  .hdr { width: 100%; margin-bottom: 6pt; } .hdr td { border: 1px solid #444; padding: 4pt; width: 33%; line-height: 1.35; }
  .items { width: 100%; margin: 6pt 0; } .items th { border-bottom: 1.5px solid #000; padding: 2pt 3pt; } .items td { padding: 1.5pt 3pt; }
  .grp td { background: #e8e8e8; font-weight: bold; padding-top: 4pt; } .sub td { border-top: 1px solid #999; font-style: italic; }
  .tot td { border-top: 2px solid #000; font-weight: bold; } .disc { border: 1.5px solid #000; padding: 5pt; margin: 8pt 0; } .small { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'good-faith-estimate-codes-totals',
  font: 'URW Gothic',
  features: 'a Good Faith Estimate for a self-pay patient (no boxes): a table of service codes, Dx codes, quantities, each and estimated cost grouped by facility and co-providers with subtotals and a total; NPI and TIN; estimate number, issue and service dates; "This is not a bill" in a boxed disclaimer; a $25 dispute fee in fine print',
  content,
  layout,
};
