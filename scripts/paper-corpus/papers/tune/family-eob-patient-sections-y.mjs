// A family EOB of three claims, each under a shaded bar naming its patient,
// provider and claim number on one line, each with its own table: the service
// description before the date and the code, amounts under other names
// ("Provider Charges", "Plan Discount", "Amount Allowed", "Your Copay",
// "Your Coinsurance", "Paid by Plan", "Your Total Cost") with a dollar sign,
// a remark code per line and a claim total row; the member's facts as a
// "Prepared for" block; a summary of the year's deductible in a sentence.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const claim = (header, items) => {
  const serviceLines = printedAmounts(items.map(eobLine), AMOUNTS);
  return { header: { ...header, ...claimTotals(serviceLines) }, lines: serviceLines };
};

const content = {
  kind: 'eob',
  header: {
    plan: 'Lakeland Cooperative Health',
    member: 'Rosalind Marsh',
    memberId: 'LCH-301-884-26',
    group: 'G77120',
    processedDate: '2025-05-09',
  },
  claims: [
    claim({ claim: '25118-40071-A', patient: 'Rosalind Marsh', practice: 'Harbor Point Dermatology' }, [
      { desc: 'Office visit, established', date: '2025-04-14', code: '99214', billed: 265.00, allowed: 151.18, copay: 40.00, reasonCodes: 'C3' },
      { desc: 'Destruction of lesion', date: '2025-04-14', code: '17000', billed: 198.00, allowed: 87.45, deductible: 87.45, reasonCodes: 'D1' },
      { desc: 'Skin biopsy, single lesion', date: '2025-04-14', code: '11102', billed: 312.00, allowed: 140.26, deductible: 62.55, coinsurance: 15.54, reasonCodes: 'D1 C2' },
    ]),
    claim({ claim: '25121-77310-A', patient: 'Theo Marsh', practice: 'Kingsbridge Pediatric Group' }, [
      { desc: 'Well child visit, age 5-11', date: '2025-04-22', code: '99393', billed: 286.00, allowed: 190.44 },
      { desc: 'Hearing screen', date: '2025-04-22', code: '92551', billed: 42.00, allowed: 18.66 },
    ]),
    claim({ claim: '25127-10982-B', patient: 'Wren Marsh', practice: 'Eastgate Urgent Care' }, [
      { desc: 'Urgent care visit', date: '2025-04-30', code: 'S9083', billed: 210.00, allowed: 130.00, copay: 60.00, reasonCodes: 'C3' },
      { desc: 'Rapid flu test', date: '2025-04-30', code: '87804', billed: 64.00, allowed: 26.81, coinsurance: 5.36, reasonCodes: 'C2' },
    ]),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const block = ({ header: claim, lines: items }) => `<div class="bar"><span>Patient: ${esc(claim.patient)}</span><span>Provider: ${esc(claim.practice)}</span>
<span>Claim # ${esc(claim.claim)}</span></div>
<table class="items"><tr><th>Service Description</th><th>Date of Service</th><th>Service Code</th><th class="amt">Provider Charges</th><th class="amt">Plan Discount</th>
<th class="amt">Amount Allowed</th><th class="amt">Deductible</th><th class="amt">Your Copay</th><th class="amt">Your Coinsurance</th><th class="amt">Paid by Plan</th>
<th class="amt">Your Total Cost</th><th>Remark</th></tr>
${items.map((item) => `<tr><td>${esc(item.desc)}</td><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code)}</td>${amountCells(item, AMOUNTS, m)}<td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="3">Claim Totals</td>${amountCells(sums(items, AMOUNTS), AMOUNTS, m)}<td></td></tr></table>`;
  const body = `<div class="logo">${esc(h.plan)}</div>
<div class="hd"><div class="pf"><b>Prepared for:</b> ${esc(h.member)}<br>Subscriber ID: ${esc(h.memberId)}<br>Group No: ${esc(h.group)}</div>
<div class="r"><div class="t">Explanation of Benefits</div><div>Date processed: ${date(h.processedDate, 'month')}</div><div>This is not a bill.</div></div></div>
<p>This statement covers claims for you and the members of your family listed below.</p>
${c.claims.map(block).join('\n')}
<p>Your family has met $1,640.00 of the $3,000.00 family deductible for 2025. Your share of $270.90 for these claims is shown under Your Total Cost.</p>
<p class="fine">Remarks: C2 coinsurance applies · C3 copay applies · D1 applied to your deductible.</p>`;
  return page({
    title: 'EOB', font, size: '7.5pt', body, paper: 'Letter landscape', css: `
  .logo { font-size: 16pt; font-weight: bold; font-style: italic; color: #0d47a1; }
  .hd { display: flex; justify-content: space-between; margin: 6pt 0; } .r { text-align: right; } .t { font-size: 12pt; font-weight: bold; }
  .bar { background: #e3e3e3; padding: 3pt 4pt; margin-top: 12pt; display: flex; gap: 40pt; font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; } .items td { padding: 2.5pt 3pt; }
  .tot td { font-weight: bold; border-top: 0.5px solid #000; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'family-eob-patient-sections-y',
  font: 'P052',
  features: 'family EOB in landscape, three claims of three patients, each under a shaded bar naming patient, provider and claim number on one line, each with its own table; description before date and code; amounts with $ under other names (Provider Charges, Plan Discount, Amount Allowed, Your Copay, Your Coinsurance, Paid by Plan, Your Total Cost); remark codes; "Claim Totals" rows; "Prepared for" member block; sentences with amounts; MM/DD/YY and Month D, YYYY',
  content,
  layout,
};
