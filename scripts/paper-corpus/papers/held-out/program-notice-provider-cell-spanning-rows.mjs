// A state senior-care program's summary notice on A4: one table for all
// claims, each provider's name, address and claim number in a tall first
// cell beside its lines (date, service, code, modifiers), a total row under
// each provider, "You May Be Billed" for what the member owes, note letters
// in a column and the notes explained once under the table.
import { date, money, esc } from '../../format.mjs';
import { claimTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const NOTES = {
  A: 'The approved amount is what the program allows for this service. You pay 20% of it once your yearly deductible is met.',
  B: 'This equipment is rented a month at a time. The program pays rental for up to 13 months.',
  C: 'The program does not pay for this supply in the same month as the device it goes with. The supplier may not bill you for it.',
};
const line = (day, desc, code, modifiers, billed, allowed, paid, owe, note) => ({ date: day, desc, code, modifiers, billed, allowed, paid, owe, reasonCodes: note });
const providers = [
  { practice: 'Ridgeway Internal Medicine', address: '88 Quarry Rd, Norfolk, VA 23502', claim: '14-25201-330-118',
    lines: [
      line('2025-07-08', 'Office visit, established patient, high complexity', '99215', undefined, 310.00, 176.42, 141.14, 35.28, 'A'),
      line('2025-07-08', 'Routine blood draw', '36415', undefined, 25.00, 3.00, 3.00, 0.00),
    ] },
  { practice: 'Clearwater Diagnostic Imaging', address: '1200 Bayfront Ave, Suite 4, Virginia Beach, VA 23451', claim: '14-25209-871-402',
    lines: [
      line('2025-07-15', 'Chest X-ray, two views', '71046', '26', 185.00, 31.57, 25.26, 6.31, 'A'),
      line('2025-07-15', 'Ultrasound, soft tissues of head and neck', '76536', undefined, 420.00, 105.20, 84.16, 21.04, 'A'),
    ] },
  { practice: 'Bayside Home Medical Supply', address: '45 Tern Ct, Chesapeake, VA 23320', claim: '14-25214-006-913',
    lines: [
      line('2025-07-20', 'CPAP device, monthly rental', 'E0601', 'RR, KH', 260.00, 97.14, 77.71, 19.43, 'B'),
      line('2025-07-20', 'Full face mask', 'A7030', 'NU', 190.00, 0.00, 0.00, 0.00, 'C'),
    ] },
];
const notesOf = (items) => [...new Set(items.map((item) => item.reasonCodes).filter(Boolean))].map((code) => `${code}: ${NOTES[code]}`).join(' ');

const content = {
  kind: 'eob',
  header: {
    plan: 'Tidewater State Senior Care Program',
    member: 'Evangeline M. Porter',
    memberId: '7XK2-PL8-MM40',
  },
  claims: providers.map((provider) => ({
    header: { practice: provider.practice, claim: provider.claim, remarks: notesOf(provider.lines), ...claimTotals(provider.lines) },
    lines: provider.lines,
  })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const groups = c.claims.map(({ header: cl, lines: items }, i) => {
    const provider = providers[i];
    const rows = items.map((item, n) => `<tr>${n === 0 ? `<td class="prov" rowspan="${items.length + 1}"><b>${esc(cl.practice)}</b><br>${esc(provider.address)}<br>Claim ${esc(cl.claim)}</td>` : ''}`
      + `<td class="nowrap">${date(item.date, 'mdyy')}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td><td>${esc((item.modifiers || '').replace(', ', ' '))}</td>`
      + `<td class="amt">${m(item.billed)}</td><td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td><td class="c">${esc(item.reasonCodes || '')}</td></tr>`);
    return `${rows.join('\n')}
<tr class="sub"><td colspan="4">Provider total</td><td class="amt">${m(cl.totalBilled)}</td><td class="amt">${m(cl.totalAllowed)}</td><td class="amt">${m(cl.totalPaid)}</td><td class="amt">${m(cl.totalOwe)}</td><td></td></tr>`;
  });
  const owe = c.claims.reduce((total, cl) => total + cl.header.totalOwe, 0);
  const body = `<div class="mast"><div class="prog">${esc(h.plan)}</div><div>Quarterly Summary Notice &middot; ${date('2025-09-30', 'month')}</div></div>
<table class="who"><tr><td>Member</td><td>${esc(h.member)}</td></tr><tr><td>Program ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Period</td><td>${date('2025-07-01', 'month')} through ${date('2025-09-30', 'month')}</td></tr></table>
<div class="banner">This notice is not a bill. Your providers may bill you up to ${m(owe)} in all for the services below.</div>
<table class="items"><tr><th>Provider and claim</th><th>Date</th><th>Service</th><th>Code</th><th>Mod</th><th class="amt">Charged</th><th class="amt">Approved</th>
<th class="amt">Paid to<br>Provider</th><th class="amt">You May<br>Be Billed</th><th class="c">Notes</th></tr>
${groups.join('\n')}</table>
<h3>Notes</h3>
${Object.entries(NOTES).map(([code, text]) => `<p><b>${code}:</b> ${esc(text)}</p>`).join('\n')}
<p class="fine">Your yearly deductible: $257.00 of $257.00 met. If you disagree with a decision on this notice, you may ask for a redetermination
within 120 days of the date you get it.</p>`;
  return page({
    title: 'Quarterly Summary Notice', font, size: '8.5pt', margin: '15mm 12mm', paper: 'A4', body, css: `
  .mast { border-bottom: 2px solid #1a237e; padding-bottom: 3pt; } .prog { font-size: 14pt; font-weight: bold; color: #1a237e; }
  .who { margin: 8pt 0; } .who td { padding: 1pt 12pt 1pt 0; } .who td:first-child { font-weight: bold; }
  .banner { background: #e8eaf6; padding: 5pt; margin-bottom: 8pt; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #1a237e; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; border-bottom: 1px solid #ddd; }
  .prov { width: 26%; border-right: 1px solid #999; } .sub td { font-weight: bold; background: #f5f5f5; } .c { text-align: center; }
  h3 { font-size: 10pt; margin: 12pt 0 2pt; } p { margin: 2pt 0; } .fine { margin-top: 10pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'program-notice-provider-cell-spanning-rows',
  font: 'URW Bookman',
  features: 'state senior program notice on A4: one table for three providers, each provider\'s name, address and claim number in a cell spanning its rows; date, service, code and Mod columns; Charged / Approved / Paid to Provider / You May Be Billed; a total row per provider; note letters explained once under the table; MM/DD/YY',
  content,
  layout,
};
