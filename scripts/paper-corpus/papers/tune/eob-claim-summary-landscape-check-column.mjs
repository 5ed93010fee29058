// A landscape claims statement: two claims as rows of one summary table whose
// columns run patient, provider, claim number, service dates, then the
// charges, what is not covered, the plan's payment, the check number it went
// out on and what the member owes; the member and plan boxes sit side by
// side under the title, and totals sit in a box of their own below.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const claim = (number, patient, practice, checkNo, line) => ({
  header: { claim: number, patient, practice, checkNo },
  lines: printedAmounts([eobLine(line)], ['billed', 'notCovered', 'copay', 'paid', 'owe']),
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Tidewater Benefit Administrators',
    member: 'Desmond Okafor',
    memberId: 'TBA771204983',
    group: 'TWB-2291',
  },
  claims: [
    claim('8840217731', 'Desmond Okafor', 'Northgate Imaging Center', 'EFT 00938172', { date: '2025-06-11', billed: 1280.00, allowed: 486.40, notCovered: 95.00, copay: 75.00 }),
    claim('8840219905', 'Ifeoma Okafor', 'Seabrook Allergy & Asthma', '0041877', { date: '2025-06-16', billed: 310.00, allowed: 188.50, copay: 40.00 }),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const all = c.claims.map((item) => item.lines[0]);
  const rows = c.claims.map(({ header: cl, lines: [line] }) => `<tr><td>${esc(cl.patient)}</td><td>${esc(cl.practice)}</td><td>${esc(cl.claim)}</td>`
    + `<td class="nowrap">${date(line.date, 'mdy-dash')}</td><td class="amt">${m(line.billed)}</td><td class="amt">${m(line.notCovered)}</td><td class="amt">${m(line.copay)}</td>`
    + `<td class="amt">${m(line.paid)}</td><td>${esc(cl.checkNo)}</td><td class="amt">${m(line.owe)}</td></tr>`);
  const body = `<div class="title">CLAIMS STATEMENT <span>Explanation of Benefits — not a bill</span></div>
<div class="boxes"><div class="box"><div class="cap">Plan</div>${esc(h.plan)}<br>PO Box 4410, Norfolk, VA 23501<br>Group ${esc(h.group)}</div>
<div class="box"><div class="cap">Member</div>${esc(h.member)}<br>Member number ${esc(h.memberId)}<br>2207 Lafayette Blvd, Norfolk, VA 23509</div>
<div class="box"><div class="cap">Statement</div>Period 06/01/2025 to 06/30/2025<br>Mailed 07-03-2025</div></div>
<table class="sum"><tr><th>Patient</th><th>Provider</th><th>Claim number</th><th>Service dates</th><th class="amt">Total charges</th>
<th class="amt">Not covered</th><th class="amt">Copay</th><th class="amt">Plan payment</th><th>Check / EFT</th><th class="amt">Member owes</th></tr>
${rows.join('\n')}</table>
<table class="tots"><tr><td>Total charges</td><td class="amt">$${m(sum(all, 'billed'))}</td></tr><tr><td>Total plan payment</td><td class="amt">$${m(sum(all, 'paid'))}</td></tr>
<tr><td>Total member owes</td><td class="amt">$${m(sum(all, 'owe'))}</td></tr></table>
<p class="fine">Not covered: the imaging center billed a contrast agent your plan does not cover (code N19). Amounts not covered are yours to pay.
Copays are due to the provider at the time of service.</p>`;
  return page({
    title: 'Claims Statement', font, size: '9pt', paper: 'Letter landscape', margin: '0.5in', body, css: `
  .title { font-size: 16pt; font-weight: bold; } .title span { font-size: 9pt; font-weight: normal; margin-left: 12pt; }
  .boxes { display: flex; gap: 10pt; margin: 10pt 0; } .box { flex: 1; border: 1px solid #666; padding: 5pt; line-height: 1.4; }
  .cap { font-size: 7pt; text-transform: uppercase; color: #666; }
  .sum { width: 100%; } .sum th { background: #263238; color: #fff; padding: 4pt; } .sum td { padding: 5pt 4pt; border-bottom: 1px solid #bbb; }
  .tots { margin: 10pt 0 0 auto; border: 1px solid #666; } .tots td { padding: 2pt 8pt; font-weight: bold; }
  .fine { font-size: 7.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'eob-claim-summary-landscape-check-column',
  font: 'URW Gothic',
  features: 'landscape; two claims as rows (patient, provider, claim number, service dates, Total charges / Not covered / Copay / Plan payment, a Check / EFT column, Member owes); plan, member and statement boxes side by side; totals in a box below with $; MM-DD-YYYY dates; no processed date',
  content,
  layout,
};
