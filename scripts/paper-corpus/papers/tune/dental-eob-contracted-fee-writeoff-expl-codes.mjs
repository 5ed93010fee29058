// A dental plan's EOB from a network carrier: the ADA code first, then
// "Th/Area" (a tooth number or an arch), "Surf", the description and the
// date as 05-Aug-25; "Amount Billed", "Contracted Fee", "Provider
// Write-Off", "Non-Covered", "Ded.", "Co-Ins %" (no box), "Plan Payment"
// and "Your Share", then "Expl" codes explained under the table; the
// patient, treating dentist and office at the right, the subscriber
// at the left; a payment line with the check number and payee at the foot.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-08-05';
const LATER = '2025-08-19';
const raw = [
  { tooth: '', surface: '', pct: 100, ...eobLine({ date: DAY, code: 'D0120', desc: 'Periodic oral evaluation', billed: 68.00, allowed: 41.00 }) },
  { tooth: '', surface: '', pct: 100, ...eobLine({ date: DAY, code: 'D0274', desc: 'Bitewings, four radiographic images', billed: 96.00, allowed: 58.00 }) },
  { tooth: 'UA', surface: '', pct: 100, ...eobLine({ date: DAY, code: 'D1110', desc: 'Prophylaxis, adult', billed: 124.00, allowed: 79.00 }) },
  { tooth: '14', surface: 'MOD', pct: 80, ...eobLine({ date: LATER, code: 'D2393', desc: 'Resin-based composite, three surfaces, posterior', billed: 298.00, allowed: 186.00, deductible: 50.00, coinsurance: 27.20, reasonCodes: 'X12' }) },
  { tooth: '14', surface: '', pct: 0, ...eobLine({ date: LATER, code: 'D9910', desc: 'Application of desensitizing medicament', billed: 45.00, allowed: 0, notCovered: 45.00, reasonCodes: 'X40' }) },
];
const items = printedAmounts(raw.map(({ pct, ...item }) => item), ['billed', 'allowed', 'discount', 'notCovered', 'deductible', 'paid', 'owe']);

const content = {
  kind: 'eob',
  header: { plan: 'BrightArc Dental Network', member: 'Wilhelmina Osei', memberId: 'BAD0049217763', group: '662140', processedDate: '2025-09-02' },
  claims: [{
    header: { claim: 'D25231-559814', patient: 'Kwame Osei', practice: 'Lakeshore Family Dentistry', doctor: 'Ingrid Svensson, DDS', checkNo: '7731409', payee: 'Lakeshore Family Dentistry',
      remarks: 'X12 Deductible and coinsurance apply to basic restorative services. X40 This procedure is not a covered benefit under your plan.', ...claimTotals(items) },
    lines: items,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: cl, lines: rows }] } = c;
  const m = (value) => money(value, { comma: true });
  const keys = ['billed', 'allowed', 'discount', 'notCovered', 'deductible'];
  const body = rows.map((item, i) => `<tr><td>${esc(item.code)}</td><td>${esc(raw[i].tooth)}</td><td>${esc(raw[i].surface)}</td><td>${esc(item.desc)}</td><td class="nowrap">${date(item.date, 'dmony')}</td>`
    + `${keys.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td class="amt">${raw[i].pct}</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td><td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n');
  const t = (key) => m(sum(rows, key));
  const [x12, x40] = cl.remarks.split(/ (?=X40)/);
  const html = `<div class="logo">${esc(h.plan)}</div><div class="sub">Dental Benefit Explanation &middot; NOT A BILL</div>
<table class="parties"><tr><td class="l"><div class="cap">Subscriber</div><div>${esc(h.member)}</div><div>318 Juniper Court</div><div>Racine, WI 53402</div>
<div class="cap">Subscriber ID</div><div>${esc(h.memberId)}</div><div class="cap">Group</div><div>${esc(h.group)}</div></td>
<td class="r"><table><tr><td>Patient</td><td>${esc(cl.patient)}</td></tr><tr><td>Treating Dentist</td><td>${esc(cl.doctor)}</td></tr><tr><td>Dental Office</td><td>${esc(cl.practice)}</td></tr>
<tr><td>Claim Ref</td><td>${esc(cl.claim)}</td></tr><tr><td>Processed On</td><td>${date(h.processedDate, 'dmony')}</td></tr></table></td></tr></table>
<table class="items"><tr><th>ADA<br>Code</th><th>Th/<br>Area</th><th>Surf</th><th>Description</th><th>Date</th><th class="amt">Amount<br>Billed</th><th class="amt">Contracted<br>Fee</th><th class="amt">Provider<br>Write-Off</th>
<th class="amt">Non-<br>Covered</th><th class="amt">Ded.</th><th class="amt">Co-Ins<br>%</th><th class="amt">Plan<br>Payment</th><th class="amt">Your<br>Share</th><th>Expl</th></tr>
${body}
<tr class="tot"><td colspan="5">Claim totals</td>${keys.map((key) => `<td class="amt">${t(key)}</td>`).join('')}<td></td><td class="amt">${m(cl.totalPaid)}</td><td class="amt">${m(cl.totalOwe)}</td><td></td></tr></table>
<div class="expl"><div>${esc(x12)}</div><div>${esc(x40)}</div></div>
<div class="pay">Payment of $${m(cl.totalPaid)} sent to ${esc(cl.payee)} by check no. ${esc(cl.checkNo)}.</div>
<p class="fine">Kwame has used $1,086.00 of his $1,250.00 calendar-year maximum. A network dentist agrees not to charge you the Provider Write-Off.</p>`;
  return page({
    title: 'Dental Benefit Explanation', font, size: '7.8pt', margin: '0.5in 0.55in', body: html, css: `
  .logo { font-size: 16pt; font-weight: bold; letter-spacing: 1px; } .sub { border-bottom: 1px solid #000; padding-bottom: 3pt; margin-bottom: 8pt; }
  .parties { width: 100%; } .l { width: 50%; } .cap { font-size: 6.5pt; text-transform: uppercase; margin-top: 4pt; color: #444; } .r table td { padding: 1pt 6pt; } .r table td:first-child { font-weight: bold; }
  .items { width: 100%; margin-top: 10pt; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; } .items td { padding: 2pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; } .expl { margin-top: 6pt; font-size: 7pt; } .pay { margin-top: 8pt; font-weight: bold; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'dental-eob-contracted-fee-writeoff-expl-codes',
  font: 'Liberation Serif',
  features: 'dental EOB: ADA Code first, Th/Area (tooth or arch) and Surf before the description, date as 05-Aug-25 after it; Amount Billed / Contracted Fee / Provider Write-Off / Non-Covered / Ded. / Co-Ins % / Plan Payment / Your Share / Expl; a non-covered line; claim totals row; subscriber at the left, patient and dentist as right-hand pairs; payment sentence with check number; calendar-year maximum in a sentence',
  content,
  layout,
};
