// A family EOB whose one table holds every claim: each claim begins with a
// shaded row across the table naming its claim number, patient and
// provider, then its service lines, then a claim total row; columns in an
// order of their own ("Date", "Service", "Code", "Charged", "Plan Discount",
// "Allowed", "Deductible", "Coinsurance", "Copay", "Plan Paid", "You Owe").
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'deductible', 'coinsurance', 'copay', 'paid', 'owe'];
const claim = (header, items) => {
  const serviceLines = printedAmounts(items.map(eobLine), AMOUNTS);
  return { header: { ...header, ...claimTotals(serviceLines) }, lines: serviceLines };
};

const content = {
  kind: 'eob',
  header: {
    plan: 'Tri-County Workers Health Fund',
    member: 'Desmond Achterberg',
    memberId: 'TCW 0077 4219',
    group: 'L-3318',
    processedDate: '2025-03-14',
  },
  claims: [
    claim({ claim: '2025-061-04417', patient: 'Desmond Achterberg', practice: 'Millbrook Cardiology Associates' }, [
      { date: '2025-02-18', desc: 'New patient office visit', code: '99204', billed: 385.00, allowed: 212.60, deductible: 150.00, coinsurance: 12.52 },
      { date: '2025-02-18', desc: 'Electrocardiogram complete', code: '93000', billed: 96.00, allowed: 31.20, coinsurance: 6.24 },
      { date: '2025-02-24', desc: 'Echocardiogram complete', code: '93306', billed: 1450.00, allowed: 388.75, coinsurance: 77.75 },
    ]),
    claim({ claim: '2025-064-11290', patient: 'Liesel Achterberg', practice: 'Brightwater Women\'s Health' }, [
      { date: '2025-02-27', desc: 'Preventive visit 40-64', code: '99396', billed: 310.00, allowed: 184.10 },
      { date: '2025-02-27', desc: 'Cervical cytology', code: '88175', billed: 82.00, allowed: 36.15 },
    ]),
    claim({ claim: '2025-066-00981', patient: 'Pieter Achterberg', practice: 'Northgate Sports Medicine' }, [
      { date: '2025-03-03', desc: 'Office visit established', code: '99213', billed: 175.00, allowed: 101.35, copay: 35.00 },
      { date: '2025-03-03', desc: 'X-ray ankle 3 views', code: '73610', billed: 168.00, allowed: 48.90, coinsurance: 9.78 },
    ]),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.claims.map(({ header: claim, lines: items }) => {
    const total = sums(items, AMOUNTS);
    return `<tr class="claim"><td colspan="11">Claim ${esc(claim.claim)} &nbsp; Patient: ${esc(claim.patient)} &nbsp; Provider: ${esc(claim.practice)}</td></tr>
${items.map((item) => `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n')}
<tr class="tot"><td colspan="3">Claim total</td>${AMOUNTS.map((key) => `<td class="amt">${m(total[key])}</td>`).join('')}</tr>`;
  }).join('\n');
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div class="r"><b>EXPLANATION OF BENEFITS</b><br>Processed ${date(h.processedDate, 'mdy')}</div></div>
<div class="mem">Employee: ${esc(h.member)} &nbsp;&nbsp; ID Number: ${esc(h.memberId)} &nbsp;&nbsp; Local: ${esc(h.group)}</div>
<table class="items"><thead><tr><th>Date</th><th>Service</th><th>Code</th><th class="amt">Charged</th><th class="amt">Plan Discount</th><th class="amt">Allowed</th>
<th class="amt">Deductible</th><th class="amt">Coinsurance</th><th class="amt">Copay</th><th class="amt">Plan Paid</th><th class="amt">You Owe</th></tr></thead>
<tbody>${rows}</tbody></table>
<p class="fine">This is not a bill. You owe the provider only the amounts under You Owe. To appeal, write within 180 days to the Fund Office.</p>`;
  return page({
    title: 'EOB', font, size: '8pt', body, paper: 'Letter landscape', css: `
  .top { display: flex; justify-content: space-between; } .plan { font-size: 15pt; font-weight: bold; } .r { text-align: right; }
  .mem { margin: 8pt 0 10pt; } .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 3pt; vertical-align: bottom; }
  .items td { padding: 3pt; } .claim td { background: #dde6ee; font-weight: bold; padding-top: 5pt; } .tot td { font-style: italic; border-top: 0.5px solid #777; }
  .fine { font-size: 7pt; margin-top: 10pt; }`,
  });
}

// The group field is printed as "Local" here: the truth keeps it.
export default {
  name: 'family-eob-claim-group-rows-y',
  font: 'URW Bookman',
  features: 'family EOB in landscape: one table of every claim, each claim opened by a shaded row across the table (claim number, patient, provider), its service lines, then a "Claim total" row; description before code; columns Charged, Plan Discount, Allowed, Deductible, Coinsurance, Copay, Plan Paid, You Owe; member line with Employee / ID Number / Local; M/D/YY',
  content,
  layout,
};
