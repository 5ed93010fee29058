// A federal health program's quarterly summary notice where each provider is
// a bordered card: the provider's name and address at the left, the claim's
// number, dates and totals as labelled values at the right above its lines
// ("Total charged", "Approved amount", "Program paid provider", "Maximum you
// may be billed"), then the lines with "Notes" letters explained in the card.
// MM/DD/YY dates; the notice's own date is no processed date.
import { date, money, esc } from '../../format.mjs';
import { claimTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const line = (day, desc, code, billed, allowed, paid, owe, reasonCodes) => ({ date: day, desc, code, billed, allowed, paid, owe, reasonCodes });
const providers = [
  { practice: 'Stonebridge Pulmonary Clinic', address: ['88 Alder Ridge Rd', 'Rapid City, SD 57701'], claim: '11-25201-448-061',
    notes: [['a', 'This approved amount includes the 20% coinsurance you owe.'], ['b', 'Payment for this service is part of another service you got the same day.']],
    lines: [
      line('2025-07-14', 'Office/outpatient visit, est', '99214', 235.00, 118.62, 94.90, 23.72, 'a'),
      line('2025-07-14', 'Breathing capacity test', '94010', 112.00, 34.18, 27.34, 6.84, 'a'),
      line('2025-07-14', 'Pulse oximetry, single', '94760', 28.00, 0.00, 0.00, 0.00, 'b'),
    ] },
  { practice: 'Prairie Wind Diagnostic Imaging', address: ['1500 Mount Rushmore Rd', 'Rapid City, SD 57701'], claim: '11-25213-902-377',
    notes: [['a', 'This approved amount includes the 20% coinsurance you owe.']],
    lines: [
      line('2025-07-29', 'CT chest without dye', '71250', 860.00, 131.44, 105.15, 26.29, 'a'),
    ] },
];

const content = {
  kind: 'eob',
  header: { plan: 'Federal Senior Health Benefits Program', member: 'Beatrix L. Fairweather', memberId: '7QW2-HT4-KM83' },
  claims: providers.map((provider) => ({
    header: {
      practice: provider.practice, claim: provider.claim,
      remarks: provider.notes.map(([key, text]) => `${key} ${text}`).join(' '), ...claimTotals(provider.lines),
    },
    lines: provider.lines,
  })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const cards = c.claims.map(({ header: cl, lines: items }, i) => {
    const provider = providers[i];
    const rows = items.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td><td class="amt">${m(item.billed)}</td>`
      + `<td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td><td class="c">${esc(item.reasonCodes)}</td></tr>`).join('\n');
    return `<div class="card"><table class="ch"><tr><td class="who"><div class="pn">${esc(cl.practice)}</div>${provider.address.map((text) => `<div>${esc(text)}</div>`).join('')}</td>
<td><table class="tot"><tr><td>Claim number</td><td>${esc(cl.claim)}</td></tr><tr><td>Date(s) of service</td><td>${date(items[0].date, 'mdyy')}</td></tr>
<tr><td>Total charged</td><td>${m(cl.totalBilled)}</td></tr><tr><td>Approved amount</td><td>${m(cl.totalAllowed)}</td></tr>
<tr><td>Program paid provider</td><td>${m(cl.totalPaid)}</td></tr><tr><td>Maximum you may be billed</td><td><b>${m(cl.totalOwe)}</b></td></tr></table></td></tr></table>
<table class="items"><tr><th>Date</th><th>Service</th><th>Code</th><th class="amt">Charged</th><th class="amt">Approved</th><th class="amt">Paid</th><th class="amt">You May<br>Be Billed</th><th class="c">Notes</th></tr>
${rows}</table>
<div class="notes"><b>Notes for this claim</b>${provider.notes.map(([key, text]) => `<div>${esc(key)} ${esc(text)}</div>`).join('')}</div></div>`;
  }).join('\n');
  const body = `<table class="mast"><tr><td><div class="prog">${esc(h.plan)}</div><div class="sub">Quarterly Summary Notice &mdash; ${date('2025-09-04', 'mdyy')}</div></td>
<td class="id"><div>${esc(h.member)}</div><div>Program No. ${esc(h.memberId)}</div><div>Claims processed Jun 1 &ndash; Aug 31, 2025</div></td></tr></table>
<div class="banner">THIS IS NOT A BILL. Keep this notice with your records.</div>
<p>Your deductible status: you have met your $257 Part B deductible for 2025. Total you may be billed on this notice: ${m(c.claims.reduce((t, cl) => t + cl.header.totalOwe, 0))}.</p>
${cards}`;
  return page({
    title: 'Quarterly Summary Notice', font, size: '8.4pt', margin: '0.5in 0.6in', body, css: `
  .mast { width: 100%; } .prog { font-size: 13.5pt; font-weight: bold; } .sub { font-size: 10pt; } .id { text-align: right; }
  .banner { background: #000; color: #fff; font-weight: bold; padding: 4pt 8pt; margin: 8pt 0; }
  .card { border: 1.2px solid #333; border-radius: 4pt; padding: 6pt; margin-bottom: 10pt; } .ch { width: 100%; } .who { width: 50%; } .pn { font-weight: bold; font-size: 10pt; }
  .tot td { padding: 1pt 6pt; } .tot td:last-child { text-align: right; } .items { width: 100%; margin-top: 6pt; } .items th { border-bottom: 1px solid #333; padding: 2pt 3pt; vertical-align: bottom; }
  .items td { padding: 2pt 3pt; } .c { text-align: center; } .notes { margin-top: 5pt; font-size: 7.6pt; }`,
  });
}

export default {
  name: 'program-notice-provider-cards-totals-first',
  font: 'DejaVu Sans',
  features: 'government-program quarterly notice: each provider a bordered card with its name and address at the left and the claim number, date and totals as labelled values at the right above its lines; Charged / Approved / Paid / You May Be Billed / Notes; a bundled line of $0.00; notes explained in each card; MM/DD/YY; total you may be billed in a sentence',
  content,
  layout,
};
