// A dental plan's EOB: subscriber and patient facts in one framed row, the
// dentist and office beside the claim reference, then a grid with the
// description before the CDT code and a tooth number column, Dentist's Fee,
// Max Allowable, Deductible, Coverage %, Benefit Paid and Patient Pays, note
// codes explained under the grid, and a benefit-year sentence.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-06-03';
const raw = [
  eobLine({ pct: 100, date: DAY, desc: 'Comprehensive oral evaluation', code: 'D0150', billed: 112.00, allowed: 71.00 }),
  eobLine({ pct: 100, date: DAY, desc: 'Panoramic radiographic image', code: 'D0330', billed: 145.00, allowed: 88.00 }),
  eobLine({ pct: 50, tooth: '19', date: DAY, desc: 'Crown - porcelain fused to high noble metal', code: 'D2750', billed: 1385.00, allowed: 905.00, deductible: 50.00, coinsurance: 427.50, reasonCodes: 'N12' }),
  eobLine({ pct: 50, tooth: '19', date: DAY, desc: 'Core buildup, including any pins', code: 'D2950', billed: 310.00, allowed: 212.00, coinsurance: 106.00 }),
  eobLine({ pct: 0, tooth: '19', date: DAY, desc: 'Desensitizing medicament', code: 'D9910', billed: 58.00, allowed: 0, notCovered: 58.00, reasonCodes: 'X4' }),
];
const REMARKS = [
  ['N12', 'Crown benefit is paid once per tooth in 5 years. Next eligible 06/03/2030.'],
  ['X4', 'This procedure is not a covered benefit of your dental plan.'],
];
const items = printedAmounts(raw.map(({ pct, ...item }) => item), ['billed', 'allowed', 'deductible', 'paid', 'owe']);

const content = {
  kind: 'eob',
  header: {
    plan: 'Keel & Crown Dental Benefits',
    member: 'Otto Brannigan',
    memberId: 'KCD-602-771-340',
    group: 'GRP 5521',
    processedDate: '2025-06-18',
  },
  claims: [{
    header: {
      claim: '2516900473',
      patient: 'Lena Brannigan',
      practice: 'Maplewood Dental Studio',
      doctor: 'Farid Haddad, DMD',
      network: 'In network',
      checkNo: '0048821173',
      payee: 'Maplewood Dental Studio',
      remarks: REMARKS.map(([code, text]) => `${code}: ${text}`).join(' '),
      ...claimTotals(items),
    },
    lines: items,
  }],
  raw,
};

function layout(c, font) {
  const h = c.header;
  const [k] = c.claims;
  const kh = k.header;
  const m = (value) => (value === undefined ? '' : money(value, { dollar: true, comma: true }));
  const rows = c.raw.map((l, i) => `<tr><td>${date(l.date, 'mdy')}</td><td>${esc(l.tooth || '')}</td><td>${esc(l.desc)}</td><td>${esc(l.code)}</td>`
    + `<td class="amt">${m(l.billed)}</td><td class="amt">${m(l.allowed)}</td><td class="amt">${m(k.lines[i].deductible)}</td><td class="amt">${l.pct}%</td>`
    + `<td class="amt">${m(l.paid)}</td><td class="amt">${m(l.owe)}</td><td>${esc(l.reasonCodes || '')}</td></tr>`).join('\n');
  const body = `<div class="hd"><div class="plan">${esc(h.plan)}</div><div class="t">Dental Explanation of Benefits</div></div>
<table class="fr"><tr><td><small>SUBSCRIBER</small><br>${esc(h.member)}</td><td><small>SUBSCRIBER ID</small><br>${esc(h.memberId)}</td>
<td><small>GROUP</small><br>${esc(h.group)}</td><td><small>PATIENT</small><br>${esc(kh.patient)} (daughter)</td><td><small>PROCESSED ON</small><br>${date(h.processedDate, 'month')}</td></tr></table>
<table class="cl"><tr><td>Claim Reference</td><td>${esc(kh.claim)}</td><td>Treating Dentist</td><td>${esc(kh.doctor)}</td></tr>
<tr><td>Dental Office</td><td>${esc(kh.practice)}</td><td>Network Status</td><td>${esc(kh.network)}</td></tr>
<tr><td>Paid To</td><td>${esc(kh.payee)}</td><td>Check / EFT No.</td><td>${esc(kh.checkNo)}</td></tr></table>
<table class="g"><tr><th>Svc Date</th><th>Th #</th><th>Procedure Description</th><th>CDT</th><th class="amt">Dentist's<br>Fee</th><th class="amt">Max<br>Allowable</th>
<th class="amt">Deductible</th><th class="amt">Coverage<br>%</th><th class="amt">Benefit<br>Paid</th><th class="amt">Patient<br>Pays</th><th>Note</th></tr>
${rows}
<tr class="tt"><td colspan="4">Claim Totals</td><td class="amt">${m(kh.totalBilled)}</td><td class="amt">${m(kh.totalAllowed)}</td><td class="amt">${m(sum(k.lines, 'deductible'))}</td><td></td>
<td class="amt">${m(kh.totalPaid)}</td><td class="amt">${m(kh.totalOwe)}</td><td></td></tr></table>
<div class="notes"><b>Notes</b>${REMARKS.map(([code, text]) => `<div>${esc(code)}: ${esc(text)}</div>`).join('')}</div>
<p>Benefit year 2025: Lena has used $1,262.50 of her $2,000.00 annual maximum. The $50.00 deductible is now met.</p>
<p class="fine">If you disagree with this decision you may ask for a review within 180 days. Send your request to Keel &amp; Crown Appeals, PO Box 7720, Portland, ME 04112.</p>`;
  return page({
    title: 'Dental Explanation of Benefits', font, size: '8.5pt', margin: '0.55in 0.5in', body, css: `
  .hd { display: flex; justify-content: space-between; border-bottom: 4px solid #0b5; padding-bottom: 4pt; } .plan { font-size: 15pt; font-weight: bold; } .t { font-size: 12pt; }
  .fr { width: 100%; border: 1px solid #000; margin: 8pt 0; } .fr td { padding: 3pt 6pt; border-right: 1px solid #000; } small { font-size: 6.5pt; }
  .cl td { padding: 1.5pt 10pt 1.5pt 0; } .cl td:nth-child(odd) { font-style: italic; }
  .g { width: 100%; margin-top: 10pt; } .g th { background: #e5f4ea; padding: 3pt; vertical-align: bottom; } .g td { padding: 4pt 3pt; border-bottom: 1px solid #cfd; }
  .tt td { font-weight: bold; } .notes { margin: 10pt 0; font-size: 8pt; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'dental-eob-cdt-after-description-benefit-paid-notes',
  font: 'Nimbus Roman',
  features: 'dental EOB; subscriber, patient and processed date in one framed strip of small labels over values; claim facts as label/value pairs in two columns (Claim Reference, Treating Dentist, Dental Office, Network Status, Paid To, Check / EFT No.); Svc Date / Th # / Procedure Description / CDT / Dentist\'s Fee / Max Allowable / Deductible / Coverage % / Benefit Paid / Patient Pays / Note; a not-covered line; notes explained; annual maximum in a sentence; "June 18, 2025" and MM/DD/YYYY',
  content,
  layout,
};
