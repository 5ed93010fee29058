// A government hospital-insurance summary notice: the benefit period and its
// days in a bordered meter at the top, then one row per facility stay (no
// service lines) with From and Thru, benefit days used, the deductible and
// daily coinsurance, non-covered charges, what the program paid and the
// most the facility may bill, and a totals row across stays.
import { date, money, esc } from '../../format.mjs';
import { sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const stay = (header, row) => {
  const owe = Math.round((row.deductible + row.coinsurance + row.notCovered) * 100) / 100;
  return { header, lines: [{ ...row, owe }] };
};

const content = {
  kind: 'eob',
  header: {
    appealAddress: 'Hospital Claims Contractor, PO Box 10840, Richmond, VA 23230',
    plan: 'Federal Hospital Insurance Program',
    member: 'Eleanor M. Fitzwater',
    memberId: '4TQ8-RV2-KM71',
  },
  claims: [
    stay({ claim: '21926288104713NVA', practice: 'St. Brendan Regional Medical Center' },
      { date: '2026-07-02', desc: 'Inpatient hospital', billed: 38412.55, deductible: 1676.00, coinsurance: 0.00, notCovered: 0.00, paid: 11873.40, days: 5, thru: '2026-07-07' }),
    stay({ claim: '21926301177208NVA', practice: 'Maple Court Skilled Nursing & Rehab' },
      { date: '2026-07-07', desc: 'Skilled nursing facility', billed: 21780.00, deductible: 0.00, coinsurance: 838.00, notCovered: 64.50, paid: 9624.18, days: 22, thru: '2026-07-29' }),
  ],
};

// days and thru are printed only; they are no boxes of a line.
for (const claim of content.claims) {
  const [line] = claim.lines;
  claim.stay = { days: line.days, thru: line.thru };
  delete line.days; delete line.thru;
}

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const rows = c.claims.map((claim) => {
    const [l] = claim.lines;
    return `<tr><td><b>${esc(claim.header.practice)}</b><br>${esc(l.desc)}<br><span class="sm">Claim ${esc(claim.header.claim)}</span></td>
<td>${date(l.date, 'mdyy')}</td><td>${date(claim.stay.thru, 'mdyy')}</td><td class="c">${claim.stay.days}</td>
<td class="amt">${m(l.billed)}</td><td class="amt">${m(l.notCovered)}</td><td class="amt">${m(l.deductible)}</td><td class="amt">${m(l.coinsurance)}</td>
<td class="amt">${m(l.paid)}</td><td class="amt"><b>${m(l.owe)}</b></td></tr>`;
  }).join('\n');
  const lines = c.claims.map((claim) => claim.lines[0]);
  const t = (key) => m(sum(lines, key));
  const body = `<div class="head"><div><div class="big">${esc(h.plan)}</div><div>Summary Notice of Hospital Insurance Claims</div></div>
<div class="who"><div>Beneficiary: <b>${esc(h.member)}</b></div><div>Beneficiary Number: ${esc(h.memberId)}</div><div>Notice Date: September 3, 2026</div><div>Period covered: July 1 – August 31, 2026</div></div></div>
<div class="nb">THIS IS NOT A BILL. Keep this notice for your records.</div>
<table class="meter"><tr><th colspan="4">Your benefit period</th></tr>
<tr><td>Benefit period began<br><b>07/02/26</b></td><td>Hospital days used<br><b>5 of 90</b></td><td>Skilled nursing days used<br><b>22 of 100</b></td><td>Inpatient deductible<br><b>Met</b></td></tr></table>
<p>A benefit period begins the day you are admitted and ends when you have not had hospital or skilled nursing care for 60 days in a row. Days 21 through 100 in a skilled nursing facility carry a daily coinsurance of $419.00.</p>
<table class="stays"><thead><tr><th>Facility / Type of Stay</th><th>From</th><th>Thru</th><th class="c">Benefit<br>Days Used</th><th class="amt">Amount<br>Charged</th><th class="amt">Non-Covered<br>Charges</th>
<th class="amt">Deductible</th><th class="amt">Coinsurance</th><th class="amt">Program<br>Paid Facility</th><th class="amt">Maximum You<br>May Be Billed</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="4">Totals for this notice</td><td class="amt">${t('billed')}</td><td class="amt">${t('notCovered')}</td><td class="amt">${t('deductible')}</td><td class="amt">${t('coinsurance')}</td><td class="amt">${t('paid')}</td><td class="amt">${t('owe')}</td></tr></tbody></table>
<h4>Notes</h4>
<ol><li>The program pays facilities a set amount for each stay; this can be more or less than the amount charged.</li>
<li>Non-covered charges at Maple Court are for a television and telephone in your room. You asked for these items in writing.</li>
<li>If you have a supplement policy, it may pay some or all of the deductible and coinsurance. Send it a copy of this notice.</li></ol>
<div class="appeal">If you disagree with a decision on this notice, you can file an appeal within 120 days of the date you get it. Circle the item, explain why you disagree, sign, and send it to: Hospital Claims Contractor, PO Box 10840, Richmond, VA 23230.</div>`;
  return page({
    title: 'Summary Notice', font, size: '8.5pt', margin: '0.5in', paper: 'Letter landscape', body, css: `
  .head { display: flex; justify-content: space-between; } .big { font-size: 15pt; font-weight: bold; } .who div { margin-bottom: 1.5pt; }
  .nb { margin: 8pt 0; font-weight: bold; letter-spacing: 0.5pt; }
  .meter { border: 1.5px solid #000; margin-bottom: 6pt; } .meter th { background: #000; color: #fff; padding: 2pt 6pt; } .meter td { padding: 4pt 16pt 4pt 6pt; border-right: 0.5px solid #999; }
  .stays { width: 100%; margin-top: 6pt; } .stays th { border-top: 1.5px solid #000; border-bottom: 1px solid #000; vertical-align: bottom; padding: 3pt; }
  .stays td { padding: 4pt 3pt; border-bottom: 0.5px dotted #666; } .c { text-align: center; } .sm { font-size: 7.5pt; }
  .tot td { font-weight: bold; border-top: 1px solid #000; border-bottom: 1.5px solid #000; }
  h4 { margin: 10pt 0 2pt; } ol { margin: 0; padding-left: 16pt; } .appeal { margin-top: 8pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'hospital-insurance-benefit-period-stay-rows-p3',
  font: 'Nimbus Roman',
  features: 'government hospital-insurance summary notice, landscape: beneficiary box at the right with a notice date and no processed date; a black-captioned benefit-period meter (days used of allowed); one row per facility stay without service lines (facility, type of stay, claim number in small type), From/Thru, Benefit Days Used, Amount Charged, Non-Covered, Deductible, Coinsurance, Program Paid Facility, Maximum You May Be Billed; totals row across stays; numbered notes; MM/DD/YY',
  content,
  layout,
};
