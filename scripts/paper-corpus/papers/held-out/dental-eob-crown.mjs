// A dental EOB of two visits: a "Tooth/Area" column holding "#3", a crown
// and core buildup at 50%, a medicament not covered, "Dentist's Fee" /
// "Maximum Allowed" / "Benefit Paid" / "Your Responsibility" headings, the
// subscriber and patient on the right, and the annual maximum in a sentence.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe'];
const raw = [
  eobLine({ date: '2025-08-12', code: 'D0150', area: '', desc: 'Comprehensive oral evaluation', billed: 112.00, allowed: 78.00 }),
  eobLine({ date: '2025-08-12', code: 'D0210', area: '', desc: 'Intraoral complete series of images', billed: 178.00, allowed: 121.00 }),
  eobLine({ date: '2025-08-19', code: 'D2740', area: '#3', desc: 'Crown - porcelain/ceramic', billed: 1395.00, allowed: 980.00, deductible: 50.00, coinsurance: 465.00 }),
  eobLine({ date: '2025-08-19', code: 'D2950', area: '#3', desc: 'Core buildup, including any pins', billed: 310.00, allowed: 214.00, coinsurance: 107.00 }),
  eobLine({ date: '2025-08-19', code: 'D9910', area: '', desc: 'Application of desensitizing medicament', billed: 58.00, allowed: 0.00, notCovered: 58.00 }),
];
const serviceLines = printedAmounts(raw.map(({ area, ...item }) => item), AMOUNTS);

const content = {
  kind: 'eob',
  header: {
    plan: 'Northwind Dental Plan',
    member: 'Samuel Eriksen-Mbeki',
    memberId: 'NDP-118-40-2297',
    group: '8820',
    processedDate: '2025-08-28',
  },
  claims: [{
    header: {
      claim: 'ND25240-66013',
      patient: 'Samuel Eriksen-Mbeki',
      practice: 'Harborside Dental Group',
      doctor: 'Dr. Lucia Fontaine',
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const h = c.header;
  const claim = c.claims[0].header;
  const m = (value) => money(value, { comma: true });
  const heads = ["Dentist's<br>Fee", 'Maximum<br>Allowed', 'Not<br>Covered', 'Deductible', 'Coinsurance', 'Benefit<br>Paid', 'Your<br>Responsibility'];
  const rows = raw.map((item) => `<tr><td>${date(item.date)}</td><td>${esc(item.code)}</td><td>${esc(item.area)}</td><td>${esc(item.desc)}</td>`
    + `${amountCells(item, AMOUNTS, m)}</tr>`);
  const body = `<table class="mast"><tr><td><div class="plan">${esc(h.plan)}</div><div>Statement of Dental Benefits</div>
<div>Dentist: ${esc(claim.doctor)}, ${esc(claim.practice)}</div><div>Claim number ${esc(claim.claim)} &middot; Processed ${date(h.processedDate)}</div></td>
<td class="who"><div>Subscriber: ${esc(h.member)}</div><div>ID: ${esc(h.memberId)}</div><div>Group: ${esc(h.group)}</div><div>Patient: ${esc(claim.patient)}</div></td></tr></table>
<table class="items"><tr><th>Date of<br>Service</th><th>Code</th><th>Tooth/<br>Area</th><th>Description</th>${heads.map((head) => `<th class="amt">${head}</th>`).join('')}</tr>
${rows.join('\n')}
<tr class="tot"><td colspan="4">Totals</td>${amountCells(sums(raw, AMOUNTS), AMOUNTS, m)}</tr></table>
<p>Crowns and buildups are covered at 50% of the maximum allowed amount after your $50.00 deductible. The desensitizing medicament
is not a covered benefit under your plan; you are responsible for its fee of $58.00.</p>
<p>Annual maximum: $1,771.00 of $2,000.00 used this benefit year.</p>`;
  return page({
    title: 'Statement of Dental Benefits', font, size: '8pt', body, css: `
  .mast { width: 100%; } .plan { font-size: 15pt; font-weight: bold; }
  .who { border: 1px solid #000; padding: 5pt 8pt; width: 190pt; line-height: 1.4; }
  .items { width: 100%; margin-top: 12pt; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; }
  .items td { padding: 4pt 2pt; } .tot td { font-weight: bold; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'dental-eob-crown',
  font: 'URW Gothic',
  features: 'dental EOB of two visits: "Tooth/Area" column with "#3"; crown and core buildup at 50%; a medicament not covered; "Dentist\'s Fee" / "Maximum Allowed" / "Benefit Paid" / "Your Responsibility"; dentist and office on one line; subscriber and patient box on the right; amounts in sentences; MM/DD/YYYY',
  content,
  layout,
};
