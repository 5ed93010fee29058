// A government health program's quarterly notice: three providers, each in a
// box opened by a dark band with the provider and claim number; the date
// first in each row, the code in a column of its own (equipment codes with
// their rental modifier joined), "Maximum You May Be Billed" before a "See
// Notes" column, the provider's totals, and its notes in letters under it.
import { date, money, esc } from '../../format.mjs';
import { claimTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const line = (day, desc, code, modifiers, billed, allowed, paid, owe, reasonCodes) => ({ date: day, desc, code, modifiers, billed, allowed, paid, owe, reasonCodes });
const NOTES = {
  A: 'The amount the provider may bill you is 20% of the approved amount.',
  B: 'This test is not covered when it is billed on the same day as a breathing capacity test. The provider may not bill you for it.',
  C: 'Equipment rental is paid month by month; this is rental month 3 of 36.',
};
const providers = [
  { practice: 'Tidewater Pulmonary Associates', address: '1420 Harbor View Rd, Norfolk, VA 23505', claim: '24-25-201-447-880', notes: ['A', 'B'],
    lines: [
      line('2025-07-08', 'Office visit, established patient', '99214', '', 245.00, 118.62, 94.90, 23.72, 'A'),
      line('2025-07-08', 'Breathing capacity test', '94010', '', 120.00, 31.48, 25.18, 6.30, 'A'),
      line('2025-07-08', 'Spirometry before and after medication', '94060', '', 185.00, 0.00, 0.00, 0.00, 'B'),
    ] },
  { practice: 'Commonwealth Medical Imaging', address: '77 Granby Street, Norfolk, VA 23510', claim: '24-25-204-118-311', notes: ['A'],
    lines: [line('2025-07-15', 'CT scan, chest, without contrast', '71250', '', 980.00, 139.44, 111.55, 27.89, 'A')] },
  { practice: 'Bay Ridge Home Medical Supply', address: '3300 Military Hwy, Chesapeake, VA 23323', claim: '24-25-209-730-052', notes: ['A', 'C'],
    lines: [
      line('2025-07-21', 'Portable oxygen system, rental', 'E0431', 'RR', 310.00, 186.96, 149.57, 37.39, 'A, C'),
      line('2025-07-21', 'Oxygen concentrator, rental', 'E1390', 'RR', 225.00, 148.22, 118.58, 29.64, 'A, C'),
    ] },
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Old Dominion Senior Health Program',
    member: 'Lorraine E. Whitcombe',
    memberId: '7QW4-HN3-TR28',
  },
  claims: providers.map((provider) => ({
    header: {
      practice: provider.practice, claim: provider.claim,
      remarks: provider.notes.map((code) => `${code} ${NOTES[code]}`).join(' '),
      ...claimTotals(provider.lines),
    },
    lines: provider.lines.map(({ modifiers, ...item }) => (modifiers ? { ...item, modifiers } : item)),
  })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const sections = c.claims.map(({ header: claim, lines: items }, i) => {
    const provider = providers[i];
    const rows = items.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.desc)}</td><td>${esc(item.modifiers ? `${item.code}-${item.modifiers}` : item.code)}</td>`
      + `<td class="amt">${m(item.billed)}</td><td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td>`
      + `<td class="c">${esc(item.reasonCodes)}</td></tr>`);
    return `<div class="prov"><div class="band">${esc(claim.practice)} &nbsp;·&nbsp; Claim Number ${esc(claim.claim)}</div>
<div class="addr">${esc(provider.address)}</div>
<table class="items"><tr><th>Date</th><th>Service Provided</th><th>Code</th><th class="amt">Amount<br>Charged</th><th class="amt">Approved<br>Amount</th>
<th class="amt">Program<br>Paid</th><th class="amt">Maximum You<br>May Be Billed</th><th class="c">See<br>Notes</th></tr>
${rows.join('\n')}
<tr class="tot"><td></td><td>Provider Total</td><td></td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(claim.totalAllowed)}</td>
<td class="amt">${m(claim.totalPaid)}</td><td class="amt">${m(claim.totalOwe)}</td><td></td></tr></table>
<div class="notes">${provider.notes.map((code) => `<div><b>${code}</b> ${esc(NOTES[code])}</div>`).join('')}</div></div>`;
  });
  const most = c.claims.reduce((total, claim) => total + claim.header.totalOwe, 0);
  const body = `<table class="mast"><tr><td><div class="prog">${esc(h.plan)}</div><div class="sub">Quarterly Summary Notice · July 1 – September 30, 2025</div></td>
<td class="r"><b>${esc(h.member)}</b><br>Program Number ${esc(h.memberId)}<br>Notice Date ${date('2025-10-06', 'mdyy')}</td></tr></table>
<div class="box"><b>This is not a bill.</b> The amounts below are the most your providers may bill you. In all, they may bill you up to ${m(most)}.
Your yearly deductible of $257.00 was met on 03/11/25.</div>
${sections.join('\n')}
<p class="fine">Report fraud, and ask about anything on this notice, at 1-800-555-0110. If you disagree with a decision on this notice you may ask for a
redetermination within 120 days of the notice date.</p>`;
  return page({
    title: 'Quarterly Summary Notice', font, size: '8.5pt', margin: '0.5in', body, css: `
  .mast { width: 100%; } .prog { font-size: 15pt; font-weight: bold; } .sub { font-size: 10pt; } .r { text-align: right; }
  .box { border: 2px solid #000; padding: 5pt; margin: 8pt 0; }
  .prov { border: 1px solid #000; margin-top: 10pt; } .band { background: #1d3557; color: #fff; padding: 3pt 5pt; font-weight: bold; }
  .addr { padding: 2pt 5pt; font-size: 7.5pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 4pt; vertical-align: bottom; font-size: 7.5pt; } .items td { padding: 3pt 4pt; }
  .c { text-align: center; } .tot td { font-weight: bold; border-top: 1px solid #000; }
  .notes { padding: 3pt 5pt; font-size: 7.5pt; border-top: 0.5px dashed #555; }
  .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'program-notice-provider-bands-notes-v',
  font: 'Liberation Serif',
  features: 'government-program quarterly notice of three providers, each boxed with a dark band naming it and its claim number; date first, code in its own column, equipment codes with a rental modifier joined (E0431-RR); "Maximum You May Be Billed" before a "See Notes" column of letters explained under each provider; a denied line of 0.00; provider totals; a notice date that is no processed date; amounts in sentences; MM/DD/YY',
  content,
  layout,
};
