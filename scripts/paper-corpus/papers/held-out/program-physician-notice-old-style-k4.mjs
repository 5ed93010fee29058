// An older government-program summary notice for doctor and supplier
// services: the beneficiary's address block with a help box beside it, then
// assigned claims, each under its claim number with the provider's name and
// address and the referring doctor; services as "units, code, description"
// with Amount Charged / Program Approved / Program Paid Provider / You May
// Be Billed and a notes letter; general, deductible and appeal sections at
// the end with the appeal deadline and address.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

// The program pays 80% of what it approves past the deductible; the provider
// may bill the rest of the approved amount.
function programLine({ allowed, deductible = 0, ...rest }) {
  const paid = cents((allowed - deductible) * 0.8);
  return { ...rest, allowed, paid, owe: cents(allowed - paid) };
}

const ochoa = [
  programLine({ date: '2025-04-08', units: 1, code: '99214', desc: 'Office/outpatient visit, est', billed: 210.00, allowed: 128.41, deductible: 90.00, reasonCodes: 'a, b' }),
  programLine({ date: '2025-04-08', units: 1, code: '93000', desc: 'Electrocardiogram, complete', billed: 85.00, allowed: 16.77, reasonCodes: 'a' }),
  programLine({ date: '2025-05-27', units: 1, code: '99213', desc: 'Office/outpatient visit, est', billed: 165.00, allowed: 91.02, reasonCodes: 'a' }),
];
const lab = [
  programLine({ date: '2025-05-22', units: 1, code: '80061', desc: 'Lipid panel', billed: 74.00, allowed: 13.39, reasonCodes: 'c' }),
  programLine({ date: '2025-05-22', units: 1, code: '83036', desc: 'Glycosylated hemoglobin test', billed: 58.00, allowed: 9.71, reasonCodes: 'c' }),
];
// Clinical lab services are paid in full: nothing is left to bill.
for (const item of lab) Object.assign(item, { paid: item.allowed, owe: 0 });

const NOTES = {
  a: 'This information is being sent to your supplemental insurer. They will review it to see if additional benefits can be paid to you or the provider.',
  b: 'Of the approved amount, part was applied toward your yearly Part B deductible. See Deductible Information below.',
  c: 'Clinical laboratory services are paid in full. You do not owe a share of the approved amount.',
};
const notesOf = (items) => [...new Set(items.flatMap((item) => item.reasonCodes.split(', ')))];

const PROVIDERS = [
  { header: { claim: '25-12981-334-1100', practice: 'Riverbend Medical Associates' }, address: ['77 Orchard Hill Drive', 'Galesburg, IL 61401'], referred: null, items: ochoa },
  { header: { claim: '25-14470-812-2090', practice: 'Prairie State Reference Laboratory' }, address: ['PO Box 5118', 'Peoria, IL 61601'], referred: 'Mabel Ochoa, M.D.', items: lab },
];

const content = {
  kind: 'eob',
  header: {
    plan: 'National Senior Health Program',
    member: 'WALLACE J PEMBERTON',
    memberId: '418-66-2094A',
    appealBy: '2025-12-15',
    appealAddress: 'Heartland Program Services, Part B Appeals, PO Box 6704, Springfield, IL 62708',
  },
  claims: PROVIDERS.map(({ header, items }) => ({
    header: {
      ...header,
      remarks: notesOf(items).map((code) => `${code} ${NOTES[code]}`).join(' '),
      totalBilled: sum(items, 'billed'),
      totalAllowed: sum(items, 'allowed'),
      totalPaid: sum(items, 'paid'),
      totalOwe: sum(items, 'owe'),
    },
    lines: items.map(({ units, deductible, ...line }) => line),
  })),
  noticeDate: '2025-06-16',
};

function layout(c, font) {
  const { header: h } = c;
  const m = (value) => money(value, { dollar: true });
  const d = (iso) => date(iso, 'mdyy');
  const claims = c.claims.map(({ header: claim, lines: items }, i) => {
    const provider = PROVIDERS[i];
    const rows = items.map((item, n) => `<tr><td class="nowrap">${d(item.date)}</td><td>${provider.items[n].units}&nbsp;&nbsp;${esc(item.code)}&nbsp;&nbsp;${esc(item.desc)}</td>
<td class="amt">${m(item.billed)}</td><td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td><td class="c">${esc(item.reasonCodes)}</td></tr>`).join('\n');
    return `<div class="claim"><div class="cn">Claim number ${esc(claim.claim)}</div>
<div class="prov">${esc(claim.practice)}<br>${provider.address.map(esc).join('<br>')}</div>
${provider.referred ? `<div class="ref">Referred by: ${esc(provider.referred)}</div>` : ''}
<table class="svc"><tbody>${rows}
<tr class="tot"><td></td><td>Claim Total</td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(claim.totalAllowed)}</td><td class="amt">${m(claim.totalPaid)}</td><td class="amt">${m(claim.totalOwe)}</td><td></td></tr>
</tbody></table></div>`;
  }).join('\n');
  const notes = c.claims.map(({ header: claim, lines: items }) => `<div class="nclaim">Claim ${esc(claim.claim)}:</div>${notesOf(items).map((code) => `<p class="note"><b>${esc(code)}</b>&nbsp;&nbsp;${esc(NOTES[code])}</p>`).join('')}`).join('');
  const body = `<div class="title">${esc(h.plan).toUpperCase()}<br>SUMMARY NOTICE</div>
<div class="row">
<div class="addr">${esc(h.member)}<br>2218 N SYCAMORE ST<br>GALESBURG IL 61401-2276</div>
<div class="help"><b>CUSTOMER SERVICE INFORMATION</b><br>Your Program Number: ${esc(h.memberId)}<br>If you have questions, write or call:<br>Heartland Program Services<br>PO Box 6700, Springfield, IL 62708<br>Phone: 1-800-555-0188 (toll-free)</div>
</div>
<div class="row2"><div>This is a summary of claims processed from ${date('2025-04-01', 'month')} through ${date('2025-06-13', 'month')}.</div><div>Date: ${date(c.noticeDate, 'month')}</div></div>
<div class="part">PART B MEDICAL INSURANCE - ASSIGNED CLAIMS</div>
<table class="hd"><tr><th>Dates of<br>Service</th><th>Services Provided</th><th class="amt">Amount<br>Charged</th><th class="amt">Program<br>Approved</th><th class="amt">Program<br>Paid<br>Provider</th><th class="amt">You<br>May Be<br>Billed</th><th class="c">See<br>Notes<br>Section</th></tr></table>
${claims}
<div class="sec">Notes Section:</div>
${notes}
<div class="sec">Deductible Information:</div>
<p>You have now met $257.00 of the $257.00 Part B deductible for 2025.</p>
<div class="sec">General Information:</div>
<p>Please tell your doctors and suppliers if you have other insurance. You have the right to ask for an itemized statement from any provider who billed the program for your care.</p>
<div class="sec">Appeals Information - Part B</div>
<p>If you disagree with any claims decision on this notice, your appeal must be received by <b>${date(h.appealBy, 'month')}</b>. Follow the instructions on the back of this notice, or send a written request to:</p>
<p class="ap">${esc(h.appealAddress)}</p>`;
  return page({
    title: 'Summary Notice', font, size: '8.5pt', body, css: `
  .title { text-align: center; font-weight: bold; font-size: 11pt; margin-bottom: 8pt; }
  .row { display: flex; justify-content: space-between; } .addr { margin-top: 20pt; line-height: 1.4; } .help { border: 1px solid #000; padding: 5pt; width: 230pt; line-height: 1.35; }
  .row2 { display: flex; justify-content: space-between; margin: 10pt 0 4pt; border-top: 1px solid #000; padding-top: 4pt; }
  .part { font-weight: bold; font-size: 9.5pt; text-align: center; margin: 6pt 0 4pt; }
  .hd, .svc { width: 100%; table-layout: fixed; } .hd th { border-top: 1px solid #000; border-bottom: 1px solid #000; vertical-align: bottom; padding: 2pt; }
  .hd th:nth-child(1), .svc td:nth-child(1) { width: 58pt; } .hd th:nth-child(2), .svc td:nth-child(2) { width: 205pt; }
  .hd th:nth-child(7), .svc td:nth-child(7) { width: 45pt; } .svc td { padding: 1.5pt 2pt; } .c { text-align: center; }
  .claim { margin: 6pt 0 8pt; } .cn { font-weight: bold; } .prov { margin: 2pt 0 0 0; } .ref { margin-bottom: 2pt; }
  .tot td { border-top: 1px dashed #000; }
  .sec { font-weight: bold; margin-top: 8pt; border-bottom: 1px solid #000; } p { margin: 3pt 0; } .nclaim { margin-top: 3pt; text-decoration: underline; }
  .note { margin-left: 10pt; } .ap { margin-left: 24pt; font-weight: bold; }`,
  });
}

export default {
  name: 'program-physician-notice-old-style-k4',
  font: 'C059',
  features: 'older government-program summary notice, assigned doctor claims: one heading row for all claims, each claim under its claim number with the provider address block and referring doctor; units code description in one cell; Amount Charged / Program Approved / Program Paid Provider / You May Be Billed; notes by claim at the end; appeal deadline and address; MM/DD/YY',
  content,
  layout,
};
