// A dental plan's EOB for a child's checkup: the claim's facts in a bordered
// grid of small labels over values, the procedure code first in each row,
// the tooth after the description, Dentist's Fee / Maximum Allowed / Not
// Covered / Deductible / Co-Insurance / Benefit Paid / You Owe, a Note
// column of remark codes explained under the table, and the payment and the
// annual maximum in sentences.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-09-03';
const KEPT = ['billed', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe'];
const raw = [
  eobLine({ date: DAY, code: 'D0150', desc: 'Comprehensive oral evaluation', tooth: '', billed: 112.00, allowed: 78.00 }),
  eobLine({ date: DAY, code: 'D0210', desc: 'Intraoral complete series of images', tooth: '', billed: 165.00, allowed: 104.00 }),
  eobLine({ date: DAY, code: 'D1120', desc: 'Prophylaxis - child', tooth: '', billed: 88.00, allowed: 61.00 }),
  eobLine({ date: DAY, code: 'D1208', desc: 'Topical application of fluoride', tooth: '', billed: 42.00, allowed: 0.00, notCovered: 42.00, reasonCodes: 'F7' }),
  eobLine({ date: DAY, code: 'D1351', desc: 'Sealant - per tooth', tooth: '30', billed: 58.00, allowed: 38.00 }),
  eobLine({ date: DAY, code: 'D2140', desc: 'Amalgam - one surface, permanent', tooth: '19', billed: 168.00, allowed: 112.00, deductible: 50.00, coinsurance: 12.40, reasonCodes: 'D1, C2' }),
];
const serviceLines = printedAmounts(raw, KEPT);
const REMARKS = [
  ['F7', 'Fluoride treatment is a benefit for patients under age 14.'],
  ['D1', 'This amount was applied to the annual deductible.'],
  ['C2', 'Basic services are paid at 80% of the maximum allowed after the deductible.'],
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Silverline Dental Plan',
    member: 'Rosa Ruiz-Alvarado',
    memberId: 'SDP-30044917',
    group: 'G-55120',
    processedDate: '2025-09-18',
  },
  claims: [{
    header: {
      claim: '2525610044381',
      patient: 'Mateo Ruiz-Alvarado',
      practice: 'Harbor Smiles Pediatric Dentistry',
      doctor: 'Naomi Feld, DMD',
      network: 'In network',
      checkNo: '00912284',
      payee: 'Harbor Smiles Pediatric Dentistry',
      remarks: REMARKS.map(([code, text]) => `${code} ${text}`).join(' '),
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const h = c.header;
  const claim = c.claims[0].header;
  const m = (value) => money(value, { comma: true });
  const totals = sums(c.claims[0].lines, KEPT);
  const rows = raw.map((item) => `<tr><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="c">${esc(item.tooth)}</td><td>${date(item.date, 'mdy')}</td>`
    + KEPT.map((key) => `<td class="amt">${m(item[key])}</td>`).join('') + `<td class="c">${esc(item.reasonCodes || '')}</td></tr>`);
  const cell = (label, value) => `<td><div class="lb">${esc(label)}</div><div>${esc(value)}</div></td>`;
  const body = `<table class="mast"><tr><td><div class="plan">${esc(h.plan)}</div><div>Claims Department · PO Box 9025 · Tacoma, WA 98411</div></td>
<td class="r"><div class="t">Dental Benefits Statement</div><div>This is not a bill</div></td></tr></table>
<table class="grid"><tr>${cell('Subscriber', h.member)}${cell('Subscriber ID', h.memberId)}${cell('Group Number', h.group)}${cell('Date Processed', date(h.processedDate, 'mdy'))}</tr>
<tr>${cell('Patient', claim.patient)}${cell('Relationship', 'Child')}${cell('Claim Number', claim.claim)}${cell('Date Received', date('2025-09-08', 'mdy'))}</tr>
<tr>${cell('Treating Dentist', claim.doctor)}${cell('Dental Office', claim.practice)}${cell('Network Status', 'In-Network')}${cell('Check Number', claim.checkNo)}</tr></table>
<table class="items"><tr><th>Procedure</th><th>Description</th><th class="c">Tooth</th><th>Service Date</th><th class="amt">Dentist's<br>Fee</th><th class="amt">Maximum<br>Allowed</th>
<th class="amt">Not<br>Covered</th><th class="amt">Deductible</th><th class="amt">Co-<br>Insurance</th><th class="amt">Benefit<br>Paid</th><th class="amt">You<br>Owe</th><th class="c">Note</th></tr>
${rows.join('\n')}
<tr class="tot"><td></td><td>Claim Totals</td><td></td><td></td>${KEPT.map((key) => `<td class="amt">${m(totals[key])}</td>`).join('')}<td></td></tr></table>
<div class="notes"><b>Notes</b>${REMARKS.map(([code, text]) => `<div>${esc(code)} ${esc(text)}</div>`).join('')}</div>
<p>Payee: ${esc(claim.payee)}. A benefit payment of $${m(claim.totalPaid)} was sent with check number ${esc(claim.checkNo)}.</p>
<p>Benefit year 2025: ${esc(claim.patient)} has used $${m(611.40)} of the $${m(1500)} annual maximum. The $${m(50)} deductible has been met.</p>`;
  return page({
    title: 'Dental Benefits Statement', font, size: '8pt', margin: '0.7in 0.55in', body, css: `
  .mast { width: 100%; border-bottom: 3px double #000; margin-bottom: 8pt; } .plan { font-size: 15pt; font-weight: bold; } .r { text-align: right; } .t { font-size: 12pt; font-weight: bold; }
  .grid { width: 100%; border: 1px solid #000; margin-bottom: 10pt; } .grid td { border: 1px solid #000; padding: 2pt 4pt; width: 25%; } .lb { font-size: 6pt; text-transform: uppercase; color: #444; }
  .items { width: 100%; } .items th { background: #222; color: #fff; padding: 3pt 2pt; vertical-align: bottom; font-size: 7pt; } .items td { padding: 3pt 2pt; border-bottom: 0.5px solid #bbb; }
  .c { text-align: center; } .tot td { font-weight: bold; border-top: 1.5px solid #000; }
  .notes { margin-top: 10pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'dental-eob-procedure-first-grid-v',
  font: 'URW Bookman',
  features: 'dental EOB: the claim\'s facts in a bordered grid of small labels over values (processed and received dates, check number, network); procedure code first, tooth after the description, Dentist\'s Fee / Maximum Allowed / Not Covered / Deductible / Co-Insurance / Benefit Paid / You Owe; a not-covered line; Note column of remark codes explained; payee and payment, annual maximum and deductible in sentences; MM/DD/YYYY',
  content,
  layout,
};
