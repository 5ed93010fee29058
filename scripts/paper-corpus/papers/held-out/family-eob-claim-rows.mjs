// A family's EOB in one table: each claim opens with a group row naming the
// patient, the claim number and the provider, its service lines follow, and a
// claim subtotal closes it; one processed date for the whole EOB.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const claim = (number, patient, practice, items) => {
  const serviceLines = printedAmounts(items.map(eobLine), AMOUNTS);
  return { header: { claim: number, patient, practice, ...claimTotals(serviceLines) }, lines: serviceLines };
};

const content = {
  kind: 'eob',
  header: {
    plan: 'Harborview Health Partners',
    member: 'Adaeze Okonkwo',
    memberId: 'HHP92018374',
    group: 'HV-5120',
    processedDate: '2025-06-03',
  },
  claims: [
    claim('HHP-25154-0011', 'Chidera Okonkwo', 'Parkside Pediatrics', [
      { date: '2025-05-19', desc: 'Well child visit, age 5-11', code: '99393', billed: 195.00, allowed: 142.00 },
      { date: '2025-05-19', desc: 'Flu vaccine', code: '90686', billed: 48.00, allowed: 31.50 },
      { date: '2025-05-19', desc: 'Vaccine administration', code: '90471', billed: 30.00, allowed: 21.00 },
    ]),
    claim('HHP-25154-0012', 'Adaeze Okonkwo', "Summit Women's Health", [
      { date: '2025-05-21', desc: 'Preventive visit, age 18-39', code: '99395', billed: 260.00, allowed: 171.40 },
      { date: '2025-05-21', desc: 'Cervical cytology', code: '88175', billed: 110.00, allowed: 38.20 },
    ]),
    claim('HHP-25157-0440', 'Emeka Okonkwo', 'Eastlake Orthopedic Clinic', [
      { date: '2025-05-27', desc: 'New patient visit', code: '99204', billed: 325.00, allowed: 189.00, copay: 50.00 },
      { date: '2025-05-27', desc: 'X-ray ankle, 3 views', code: '73610', billed: 145.00, allowed: 52.30, deductible: 52.30 },
    ]),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.claims.map(({ header: claim, lines: items }) => `<tr class="grp"><td colspan="10">Patient: ${esc(claim.patient)} &nbsp;&nbsp; Claim ${esc(claim.claim)} &nbsp;&nbsp; Provider: ${esc(claim.practice)}</td></tr>
${items.map((item) => `<tr><td>${date(item.date)}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td>${amountCells(item, AMOUNTS, m)}</tr>`).join('\n')}
<tr class="sub"><td></td><td>Claim subtotal</td><td></td>${amountCells(sums(items, AMOUNTS), AMOUNTS, m)}</tr>`);
  const all = c.claims.flatMap((claim) => claim.lines);
  const body = `<div class="plan">${esc(h.plan)}</div>
<div class="line">Explanation of Benefits for the ${esc(h.member.split(' ').at(-1))} family &middot; This is not a bill</div>
<table class="id"><tr><td>Subscriber</td><td>${esc(h.member)}</td><td>ID Number</td><td>${esc(h.memberId)}</td><td>Group</td><td>${esc(h.group)}</td>
<td>Processed On</td><td>${date(h.processedDate)}</td></tr></table>
<table class="items"><tr><th>Service<br>Date</th><th>Service</th><th>Code</th><th class="amt">Billed</th><th class="amt">Allowed</th><th class="amt">Deductible</th>
<th class="amt">Copay</th><th class="amt">Coinsurance</th><th class="amt">Paid</th><th class="amt">Patient<br>Resp</th></tr>
${rows.join('\n')}
<tr class="grand"><td></td><td>Totals for this EOB</td><td></td>${amountCells(sums(all, AMOUNTS), AMOUNTS, m)}</tr></table>
<p>Preventive care is covered at no cost to you when you see an in-network provider.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.5pt', body, css: `
  .plan { font-size: 17pt; font-variant: small-caps; } .line { border-bottom: 1px solid #000; margin-bottom: 8pt; }
  .id td { padding: 2pt 6pt 2pt 0; } .id td:nth-child(odd) { font-weight: bold; }
  .items { width: 100%; margin-top: 10pt; } .items th { border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; } .items td { padding: 2.5pt 2pt; }
  .grp td { background: #ececec; font-weight: bold; padding-top: 5pt; } .sub td { font-style: italic; border-top: 1px dotted #000; }
  .grand td { font-weight: bold; border-top: 2px solid #000; }`,
  });
}

export default {
  name: 'family-eob-claim-rows',
  font: 'DejaVu Serif',
  features: 'three claims of three family members in one table: a group row per claim (patient, claim number, provider), claim subtotals, a grand total; one processed date; identity values in one row of label/value pairs',
  content,
  layout,
};
