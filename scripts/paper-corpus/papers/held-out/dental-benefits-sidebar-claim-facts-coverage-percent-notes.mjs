// A dental plan's statement of benefits for one claim: the claim's facts down
// a left sidebar (small label over each value), the service table at the right
// with the ADA code first, Tooth/Area, Fee Submitted, Max Plan Allowance,
// Coverage %, Deductible, Benefit Paid, Your Responsibility and Note; note
// codes explained under it; annual maximum and payment in sentences.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const SHOWN = ['billed', 'allowed', 'deductible', 'paid', 'owe'];
const raw = [
  { date: '2025-02-25', code: 'D0120', desc: 'Periodic oral evaluation', tooth: '', pct: 100, billed: 62.00, allowed: 48.00 },
  { date: '2025-02-25', code: 'D0274', desc: 'Bitewings - four radiographic images', tooth: '', pct: 100, billed: 88.00, allowed: 61.00 },
  { date: '2025-02-25', code: 'D1110', desc: 'Prophylaxis - adult', tooth: '', pct: 100, billed: 118.00, allowed: 84.00 },
  { date: '2025-03-11', code: 'D2392', desc: 'Resin composite, two surfaces, posterior', tooth: '19 MO', pct: 80, billed: 245.00, allowed: 158.00, deductible: 50.00, coinsurance: 21.60 },
  { date: '2025-03-11', code: 'D2740', desc: 'Crown - porcelain/ceramic', tooth: '30', pct: 50, billed: 1450.00, allowed: 912.00, coinsurance: 456.00, reasonCodes: 'C4' },
];
const items = printedAmounts(raw.map(({ pct, tooth, ...line }) => eobLine(line)), SHOWN);

const content = {
  kind: 'eob',
  header: {
    plan: 'Meridian Crest Dental',
    member: 'Augustin Pellerin',
    memberId: 'MCD-558120934',
    group: 'G-44071',
    processedDate: '2025-04-08',
  },
  claims: [{
    header: {
      claim: '25-097-0031456', patient: 'Augustin Pellerin', practice: 'Tamarack Family Dental', doctor: 'Soraya Benali, DDS',
      npi: '1659034781', network: 'In network', checkNo: '9904412', payee: 'Tamarack Family Dental',
      remarks: 'C4 - Crowns are covered at 50% after a 12-month waiting period, which you have met.',
      ...claimTotals(items),
    },
    lines: items,
  }],
};

function layout(c, font) {
  const h = { ...c.header, ...c.claims[0].header };
  const m = (value) => money(value, { comma: true });
  const d = (iso) => date(iso, 'mdy');
  const side = [['Subscriber', h.member], ['Subscriber ID', h.memberId], ['Group No.', h.group], ['Patient', h.patient],
    ['Treating Dentist', h.doctor], ['Dental Office', h.practice], ['Dentist NPI', h.npi], ['Network Status', 'Participating (in network)'],
    ['Claim Number', h.claim], ['Claim Processed', d(h.processedDate)], ['Paid To', h.payee], ['EFT Trace No.', h.checkNo]]
    .map(([label, value]) => `<div class="f"><span>${esc(label)}</span>${esc(value)}</div>`).join('');
  const rows = raw.map((line, i) => {
    const l = items[i];
    return `<tr><td>${esc(l.code)}</td><td>${d(l.date)}</td><td>${esc(l.desc)}</td><td>${esc(line.tooth)}</td><td class="amt">${m(l.billed)}</td>`
      + `<td class="amt">${m(l.allowed)}</td><td class="amt">${line.pct}%</td><td class="amt">${m(l.deductible)}</td><td class="amt">${m(l.paid)}</td>`
      + `<td class="amt">${m(l.owe)}</td><td>${esc(l.reasonCodes || '')}</td></tr>`;
  }).join('\n');
  const body = `<div class="head"><div class="plan">${esc(h.plan)}</div><div>Dental Statement of Benefits · Not a Bill</div></div>
<div class="wrap"><div class="side">${side}</div>
<div class="main">
<table class="items"><thead><tr><th>ADA<br>Code</th><th>Service<br>Date</th><th>Procedure</th><th>Tooth/<br>Area</th><th class="amt">Fee<br>Submitted</th><th class="amt">Max Plan<br>Allowance</th>
<th class="amt">Coverage<br>%</th><th class="amt">Deductible</th><th class="amt">Benefit<br>Paid</th><th class="amt">Your<br>Responsibility</th><th>Note</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="4">Claim Totals</td><td class="amt">${m(h.totalBilled)}</td><td class="amt">${m(h.totalAllowed)}</td><td></td><td class="amt">50.00</td><td class="amt">${m(h.totalPaid)}</td><td class="amt">${m(h.totalOwe)}</td><td></td></tr>
</tbody></table>
<div class="notes"><b>Notes</b><div>${esc(h.remarks)}</div></div>
<p>We sent $${m(h.totalPaid)} to ${esc(h.payee)}. Your annual maximum is $1,500.00; $764.60 remains for this benefit year. Your $50.00 deductible is met.</p>
<p class="fine">Participating dentists agree not to charge you more than the Max Plan Allowance. To ask us to review this decision, write to us within 180 days.</p>
</div></div>`;
  return page({
    title: 'Dental Statement of Benefits', font, size: '8.5pt', margin: '0.5in', paper: 'Letter landscape', body, css: `
  .head { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 1px solid #333; margin-bottom: 8pt; }
  .plan { font-size: 16pt; font-weight: bold; }
  .wrap { display: flex; gap: 12pt; } .side { width: 150pt; background: #f1f1f1; padding: 4pt 6pt; }
  .f { margin-bottom: 4pt; } .f span { display: block; font-size: 6.5pt; text-transform: uppercase; color: #555; }
  .main { flex: 1; } .items { width: 100%; } .items th { border-bottom: 1px solid #333; padding: 2pt 3pt; vertical-align: bottom; font-size: 7.5pt; }
  .items td { padding: 3pt; border-bottom: 0.5px solid #ccc; } .tot td { font-weight: bold; border-top: 1px solid #333; }
  .notes { margin-top: 8pt; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'dental-benefits-sidebar-claim-facts-coverage-percent-notes',
  font: 'Nimbus Roman',
  features: 'landscape; claim facts down a left sidebar, small label over each value; ADA code before the date; Tooth/Area with surfaces; Fee Submitted / Max Plan Allowance / Coverage % / Deductible / Benefit Paid / Your Responsibility / Note; totals row; note explained; annual maximum and payment in sentences',
  content,
  layout,
};
