// A government hospital-insurance program's summary notice for facility
// claims, grouped by facility: each group opens with the facility's name,
// address and claim number in a ruled heading, its rows print the service,
// the dates, the benefit days used, total and non-covered charges, what the
// program paid and "Maximum You May Be Billed", and a facility total row;
// the beneficiary and the deductible status sit in two boxes at the top;
// dates as 4/2/25.
import { date, money, esc } from '../../format.mjs';
import { page } from '../../html.mjs';
import { sum } from '../../amounts.mjs';

const line = (day, days, desc, billed, notCovered, paid, owe) => ({ date: day, days, desc, billed, notCovered, paid, owe });
const facilities = [
  { practice: 'St. Brendan Regional Hospital', address: '2200 Granite Ave, Manchester, NH 03104', claim: '11-2513-30087-4',
    lines: [
      line('2025-04-02', 5, 'Inpatient hospital stay', 28640.00, 0.00, 25964.00, 1676.00),
      line('2025-04-02', 0, 'Blood, first three pints', 1020.00, 1020.00, 0.00, 1020.00),
    ] },
  { practice: 'Ashbury Skilled Nursing & Rehabilitation', address: '45 Elm Hill Rd, Concord, NH 03301', claim: '11-2513-41152-9',
    lines: [
      line('2025-04-07', 14, 'Skilled nursing facility care', 9870.00, 0.00, 9870.00, 0.00),
      line('2025-04-07', 0, 'Personal comfort items', 86.50, 86.50, 0.00, 86.50),
    ] },
];
const KEYS = ['billed', 'notCovered', 'paid', 'owe'];

const content = {
  kind: 'eob',
  header: {
    plan: 'National Hospital Insurance Program',
    member: 'Eleanor P. Strand',
    memberId: '5KD9-WR4-TM82',
  },
  claims: facilities.map((facility) => ({
    header: { practice: facility.practice, claim: facility.claim, totalBilled: sum(facility.lines, 'billed'), totalPaid: sum(facility.lines, 'paid'), totalOwe: sum(facility.lines, 'owe') },
    lines: facility.lines.map(({ days, ...item }) => item),
  })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const groups = facilities.map((facility) => `<tr class="fac"><td colspan="7"><b>${esc(facility.practice)}</b>, ${esc(facility.address)}<span class="cn">Claim number ${esc(facility.claim)}</span></td></tr>
${facility.lines.map((item) => `<tr><td>${esc(item.desc)}</td><td class="nowrap">${date(item.date, 'short')}</td><td class="c">${item.days}</td>`
    + KEYS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('') + '</tr>').join('\n')}
<tr class="tot"><td colspan="3">Total for this facility</td>${KEYS.map((key) => `<td class="amt">${m(sum(facility.lines, key))}</td>`).join('')}</tr>`).join('\n');
  const body = `<div class="title">${esc(h.plan)}<br><span>Summary Notice · Hospital Insurance (facility claims)</span></div>
<div class="boxes"><div class="box"><b>${esc(h.member)}</b><br>16 Birchwood Ln<br>Bedford, NH 03110<br>Program number: ${esc(h.memberId)}</div>
<div class="box"><b>Your deductible status</b><br>Your inpatient deductible of $1,676.00 for the benefit period that began 4/2/25 has been met.
You have used 5 hospital days and 14 skilled nursing days in this benefit period.</div></div>
<p>This notice shows claims for facility services we processed from April 1 to June 30, 2025. THIS IS NOT A BILL.</p>
<table class="items"><tr><th>Services Provided</th><th>Dates of<br>Service</th><th class="c">Benefit<br>Days Used</th><th class="amt">Total<br>Charges</th>
<th class="amt">Non-Covered<br>Charges</th><th class="amt">Amount<br>Program Paid</th><th class="amt">Maximum You<br>May Be Billed</th></tr>
${groups}</table>
<p class="fine">Non-covered charges are services the program does not pay for. The facility may bill you for your deductible and for non-covered items.
If you disagree with a decision on this notice, you may ask for a redetermination within 120 days.</p>`;
  return page({
    title: 'Summary Notice', font, size: '8.8pt', margin: '0.55in 0.7in', body, css: `
  .title { font-size: 14pt; font-weight: bold; text-align: center; } .title span { font-size: 10pt; font-weight: normal; }
  .boxes { display: flex; gap: 14pt; margin: 12pt 0; } .box { flex: 1; border: 2px solid #000; padding: 6pt; line-height: 1.4; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; }
  .c { text-align: center; } .fac td { border-top: 2px solid #000; border-bottom: 1px solid #999; padding-top: 8pt; } .cn { float: right; }
  .tot td { font-weight: bold; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'program-notice-facility-benefit-days',
  font: 'Liberation Serif',
  features: 'government hospital-insurance summary notice of facility claims grouped by facility: a ruled heading row per facility with its address and claim number at the right; Services Provided, Dates of Service, Benefit Days Used, Total Charges / Non-Covered Charges / Amount Program Paid / Maximum You May Be Billed; facility total rows; beneficiary and deductible-status boxes; amounts in sentences; M/D/YY dates',
  content,
  layout,
};
