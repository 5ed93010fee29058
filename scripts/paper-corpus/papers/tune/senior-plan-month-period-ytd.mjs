// A senior plan's monthly claims summary: a table of this period's and the
// year-to-date figures (no boxes), a deductible progress sentence, then the
// month's claims listed by provider, each provider a claim with its own
// lines and a provider total; a summary date that is no processed date.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const providers = [
  {
    header: { claim: '26079-114402', practice: 'Hollis Family Medicine' },
    address: '14 Elm St, Keene, NH 03431',
    lines: [
      { date: '2026-03-03', code: '99214', desc: 'Office visit, established patient', billed: 220.00, allowed: 131.20, paid: 111.20, owe: 20.00 },
      { date: '2026-03-03', code: '36415', desc: 'Routine blood draw', billed: 18.00, allowed: 3.00, paid: 3.00, owe: 0 },
    ],
  },
  {
    header: { claim: '26082-300917', practice: 'Cedar Point Imaging' },
    address: '900 Route 12, Keene, NH 03431',
    lines: [
      { date: '2026-03-10', code: '77067', desc: 'Screening mammogram, both sides', billed: 310.00, allowed: 138.44, paid: 138.44, owe: 0 },
      { date: '2026-03-17', code: '76536', desc: 'Ultrasound of neck', billed: 412.00, allowed: 119.80, paid: 24.80, owe: 95.00 },
    ],
  },
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Silver Meadow Senior Advantage',
    member: 'Harriet L. Osei',
    memberId: 'SMA-6610-2294',
  },
  claims: providers.map((provider) => ({ header: { ...provider.header, ...claimTotals(provider.lines) }, lines: provider.lines })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const all = providers.flatMap((provider) => provider.lines);
  const keys = ['billed', 'allowed', 'paid', 'owe'];
  const groups = providers.map((provider, i) => {
    const claim = c.claims[i].header;
    const rows = provider.lines.map((item) => `<tr><td>${date(item.date, 'mon')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${keys.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n');
    return `<tr class="grp"><td colspan="7"><b>${esc(claim.practice)}</b>, ${esc(provider.address)} &nbsp;&middot;&nbsp; Claim ${esc(claim.claim)}</td></tr>
${rows}
<tr class="sub"><td colspan="3">Total for ${esc(claim.practice)}</td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(claim.totalAllowed)}</td><td class="amt">${m(claim.totalPaid)}</td><td class="amt">${m(claim.totalOwe)}</td></tr>`;
  }).join('\n');
  const body = `<div class="plan">${esc(h.plan)}</div><div class="sub1">A Medicare Advantage plan &middot; Member Services 1-800-555-0122 (TTY 711)</div>
<h1>Your Monthly Claims Summary</h1>
<div class="who"><div>${esc(h.member)}<br>61 Carroll Rd<br>Keene, NH 03431</div>
<table class="id"><tr><td>Member ID</td><td>${esc(h.memberId)}</td></tr><tr><td>Summary period</td><td>${date('2026-03-01', 'mon')} &ndash; ${date('2026-03-31', 'mon')}</td></tr>
<tr><td>Summary date</td><td>${date('2026-04-08', 'mon')}</td></tr></table></div>
<table class="ytd"><tr><th></th><th class="amt">This period</th><th class="amt">Year to date</th></tr>
<tr><td>Total charged by your providers</td><td class="amt">${m(sum(all, 'billed'))}</td><td class="amt">$2,418.50</td></tr>
<tr><td>Total the plan approved</td><td class="amt">${m(sum(all, 'allowed'))}</td><td class="amt">$1,301.62</td></tr>
<tr><td>Total the plan paid</td><td class="amt">${m(sum(all, 'paid'))}</td><td class="amt">$1,046.72</td></tr>
<tr><td>Total you may be billed</td><td class="amt">${m(sum(all, 'owe'))}</td><td class="amt">$240.00</td></tr></table>
<p class="ded">Deductible: you have met $95.00 of your $250.00 medical deductible for 2026. Your maximum out-of-pocket so far is $240.00 of $4,900.00.</p>
<h2>Your claims this period, by provider</h2>
<table class="claims"><tr><th>Service Date</th><th>Code</th><th>Service</th><th class="amt">Provider<br>Charged</th><th class="amt">Plan<br>Approved</th><th class="amt">Plan<br>Paid</th><th class="amt">You May<br>Be Billed</th></tr>
${groups}</table>
<p class="fine">This is not a bill. Your provider may send you a bill for the amount in "You May Be Billed." If you disagree with a decision on this summary, you can ask for a redetermination within 65 days of the summary date.</p>`;
  return page({
    title: 'Monthly Claims Summary', font, size: '8.6pt', margin: '0.7in 0.75in', body, css: `
  .plan { font-size: 15pt; font-weight: bold; color: #2f5d50; } .sub1 { font-size: 7.5pt; } h1 { font-size: 14pt; margin: 10pt 0; } h2 { font-size: 11pt; margin: 14pt 0 4pt; }
  .who { display: flex; justify-content: space-between; } .id td { padding: 1pt 6pt; } .id td:first-child { font-weight: bold; }
  .ytd { margin-top: 12pt; border: 1px solid #2f5d50; } .ytd th { background: #2f5d50; color: #fff; padding: 2pt 8pt; } .ytd td { padding: 2pt 8pt; border-top: 0.5px solid #aaa; }
  .ded { font-weight: bold; }
  .claims { width: 100%; } .claims th { border-bottom: 1px solid #2f5d50; vertical-align: bottom; padding: 2pt 4pt; } .claims td { padding: 2pt 4pt; }
  .grp td { background: #e6efec; padding-top: 5pt; } .sub td { border-top: 0.5px solid #2f5d50; font-style: italic; } .fine { font-size: 7.5pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'senior-plan-month-period-ytd',
  font: 'DejaVu Serif',
  features: 'senior-plan monthly summary: a "This period" / "Year to date" table (no boxes); a deductible progress sentence; claims grouped by provider with the claim number in the group row and a provider total; a summary date that is no processed date; "Mar 3, 2026" dates',
  content,
  layout,
};
