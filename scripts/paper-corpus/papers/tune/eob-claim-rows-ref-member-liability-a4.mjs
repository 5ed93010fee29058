// A claims summary on A4 from a plan that prints its own words: "Ref #",
// "Submitted", "Eligible Expense", "Not Payable", "Benefit Paid" and "Member
// Liability"; two claims of two family members, one row each, no service
// lines; amounts without "$"; dates as 05-Mar-25; one processed date for the
// whole notice in the title box; a grand total row and a sentence of savings.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const PROCESSED = '2025-03-21';
const claim = (ref, patient, practice, day, billed, allowed, notCovered, paid) => ({
  header: { claim: ref, patient, practice },
  lines: [{ date: day, billed, allowed, notCovered, paid, owe: cents(allowed + notCovered - paid) }],
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Northmoor Assurance Health',
    member: 'Ingrid Vasquez-Hale',
    memberId: 'NMA884120973',
    group: '0047712',
    processedDate: PROCESSED,
  },
  claims: [
    claim('RF-7734-0091', 'Ingrid Vasquez-Hale', 'Cobblestone Internal Medicine', '2025-03-05', 275.00, 148.60, 0.00, 118.88),
    claim('RF-7734-0128', 'Mateo Hale', 'Brightwater Allergy & Asthma', '2025-03-11', 612.00, 301.25, 40.00, 241.00),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cols = ['billed', 'allowed', 'notCovered', 'paid', 'owe'];
  const rows = c.claims.map(({ header: cl, lines: [line] }) => `<tr><td>${esc(cl.claim)}</td><td>${esc(cl.patient)}</td><td>${esc(cl.practice)}</td>`
    + `<td class="nowrap">${date(line.date, 'dmony')}</td>${cols.map((key) => `<td class="amt">${m(line[key])}</td>`).join('')}</tr>`);
  const all = c.claims.map((item) => item.lines[0]);
  const body = `<table class="top"><tr><td><div class="plan">${esc(h.plan)}</div><div>Member Services 0800 555 0199 · 71 Quarry Lane, Hartford, CT 06103</div></td>
<td class="box"><div class="t">Health Benefit Summary</div><div>Processed on ${date(h.processedDate, 'dmony')}</div><div>Page 1 of 1</div></td></tr></table>
<div class="who"><span>Policyholder <b>${esc(h.member)}</b></span><span>Membership No. <b>${esc(h.memberId)}</b></span><span>Scheme <b>${esc(h.group)}</b></span></div>
<h3>Summary of claims assessed</h3>
<table class="sum"><tr><th>Ref #</th><th>Patient</th><th>Provider</th><th>Svc Date</th><th class="amt">Submitted</th><th class="amt">Eligible<br>Expense</th>
<th class="amt">Not<br>Payable</th><th class="amt">Benefit<br>Paid</th><th class="amt">Member<br>Liability</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="4">Grand total</td>${cols.map((key) => `<td class="amt">${m(sum(all, key))}</td>`).join('')}</tr></table>
<p>Your plan reduced the submitted charges by ${m(cents(sum(all, 'billed') - sum(all, 'allowed') - sum(all, 'notCovered')))} under its agreements with these providers.
Not Payable amounts are services your plan does not cover; the provider may bill you for them.</p>
<p class="fine">Member Liability is what you may owe the provider. Please do not pay until you receive the provider's bill. This summary is not a bill.</p>`;
  return page({
    title: 'Health Benefit Summary', font, size: '9pt', paper: 'A4', margin: '18mm 15mm', body, css: `
  .top { width: 100%; } .plan { font-size: 16pt; font-weight: bold; } .box { border: 1.5px solid #000; padding: 5pt 8pt; width: 150pt; }
  .t { font-weight: bold; font-size: 11pt; } .who { margin: 12pt 0 4pt; display: flex; gap: 24pt; } h3 { font-size: 10.5pt; margin: 14pt 0 4pt; }
  .sum { width: 100%; } .sum th { border-top: 1.5px solid #000; border-bottom: 1px solid #000; padding: 3pt; vertical-align: bottom; } .sum td { padding: 4pt 3pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; } .fine { font-size: 7.5pt; font-style: italic; }`,
  });
}

export default {
  name: 'eob-claim-rows-ref-member-liability-a4',
  font: 'Liberation Serif',
  features: 'claims summary on A4: Ref # / Patient / Provider / Svc Date / Submitted / Eligible Expense / Not Payable / Benefit Paid / Member Liability, two claims as rows without service lines; no $; DD-Mon-YY dates; one processed date in a title box; grand total row; savings in a sentence',
  content,
  layout,
};
