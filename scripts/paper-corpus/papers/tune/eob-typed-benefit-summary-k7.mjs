// A small employer plan's benefit summary typed in a word processor by its
// administrator: a letter with the plan's name as letterhead, labelled
// lines for the member, patient, claim and provider, the services typed on
// tab stops under underlined headings, a totals line, what the codes mean
// in a typed list, the payment in a sentence and the appeal paragraph.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
const items = printedAmounts([
  { date: '2025-05-06', code: '99213', desc: 'Office visit', billed: 168.00, allowed: 112.00, deductible: 112.00, reasonCodes: '1' },
  { date: '2025-05-06', code: '11721', desc: 'Nail debridement, 6 or more', billed: 124.00, allowed: 71.40, deductible: 38.00, coinsurance: 6.68, reasonCodes: '1, 2' },
  { date: '2025-05-06', code: '11055', desc: 'Trimming of corn or callus', billed: 92.00, allowed: 48.25, coinsurance: 9.65, reasonCodes: '2' },
].map(eobLine), AMOUNTS);

const REMARKS = [
  ['1', 'Applied to your calendar year deductible.'],
  ['2', 'Your 20% coinsurance.'],
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Hollis Fabricating Employee Health Plan',
    member: 'Renée Delacroix',
    memberId: 'HF-10387',
    group: '0412',
    processedDate: '2025-05-29',
    appealBy: '2025-11-25',
    appealAddress: 'Plan Administrator, Hollis Fabricating Employee Health Plan, 77 Foundry Street, Dayton, OH 45402',
  },
  claims: [{
    header: {
      claim: '25-0611',
      patient: 'June Delacroix',
      practice: 'Riverbend Podiatry Group',
      doctor: 'Marcus Feld, DPM',
      checkNo: '20411',
      payee: 'Riverbend Podiatry Group',
      remarks: REMARKS.map(([code, text]) => `${code} ${text}`).join(' '),
      ...claimTotals(items),
    },
    lines: items,
  }],
};

function layout(c, font) {
  const h = c.header;
  const k = c.claims[0].header;
  const m = (value) => money(value, { comma: true });
  const stops = (cells, cls = '') => `<div class="row ${cls}">${cells.map((text, i) => `<span class="s${i}">${esc(text)}</span>`).join('')}</div>`;
  const label = (name, value) => `<div class="lab"><span>${esc(name)}</span>${esc(value)}</div>`;
  const body = `<div class="lh">${esc(h.plan.toUpperCase())}</div>
<div class="lh2">Administered by the Benefits Office &middot; 77 Foundry Street &middot; Dayton, OH 45402 &middot; (937) 555-0182</div>
<p>${date(h.processedDate, 'month')}</p>
<p>${esc(h.member)}<br>3140 Wexford Court<br>Kettering, OH 45429</p>
<p class="title">EXPLANATION OF BENEFITS</p>
${label('Employee:', h.member)}
${label('Employee ID:', h.memberId)}
${label('Group No.:', h.group)}
${label('Patient:', `${k.patient} (daughter)`)}
${label('Claim No.:', k.claim)}
${label('Provider:', k.practice)}
${label('Treating doctor:', k.doctor)}
${label('Date processed:', date(h.processedDate, 'mdy'))}
<p>Dear ${esc(h.member.split(' ')[0])},</p>
<p>We have processed the claim listed above. This is not a bill. The amounts below show what the plan allowed, what the plan paid, and your share.</p>
<div class="grid">${stops(['Date', 'Code', 'Service', 'Billed', 'Allowed', 'Deductible', 'Coins.', 'Plan Paid', 'You Owe', 'Note'], 'u')}
${c.claims[0].lines.map((item) => stops([date(item.date, 'short'), item.code, item.desc, m(item.billed), m(item.allowed), m(item.deductible), m(item.coinsurance), m(item.paid), m(item.owe), item.reasonCodes])).join('\n')}
${stops(['', '', 'Totals', m(k.totalBilled), m(k.totalAllowed), '', '', m(k.totalPaid), m(k.totalOwe), ''], 'tot')}</div>
<p>Notes:</p>
${REMARKS.map(([code, text]) => stops(['', code, text], 'note')).join('\n')}
<p>Payment of $${m(k.totalPaid)} was sent to ${esc(k.payee)} on check number ${esc(k.checkNo)}. You may be billed up to $${m(k.totalOwe)}.</p>
<p>If you believe this claim was processed in error, you may appeal in writing by ${date(h.appealBy, 'month')}. Send your letter and any records to:</p>
<p class="addr">${esc(h.appealAddress)}</p>
<p>Sincerely,<br><br>Claims Department</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '9.5pt', margin: '0.8in 0.75in', body, css: `
  .lh { font-size: 13pt; font-weight: bold; } .lh2 { font-size: 8.5pt; margin-bottom: 14pt; }
  p { margin: 8pt 0; line-height: 1.3; } .title { font-weight: bold; text-decoration: underline; margin-top: 14pt; }
  .lab span { display: inline-block; width: 1.3in; }
  .row { white-space: nowrap; line-height: 1.45; } .row span { display: inline-block; }
  .s0 { width: 0.55in; } .s1 { width: 0.45in; } .s2 { width: 1.6in; }
  .s3, .s4, .s5, .s6, .s7, .s8 { width: 0.66in; text-align: right; } .s9 { width: 0.4in; padding-left: 8pt; }
  .u span { text-decoration: underline; } .tot { font-weight: bold; } .note .s2 { width: auto; } .grid { margin: 10pt 0; }
  .addr { margin-left: 0.5in; }`,
  });
}

export default {
  name: 'eob-typed-benefit-summary-k7',
  font: 'Nimbus Sans',
  features: 'employer plan EOB typed as a letter: letterhead in capitals, long-form date, address, labelled lines (Employee, Employee ID, Group No., Patient, Claim No., Provider, Treating doctor, Date processed); services on tab stops under underlined headings (Billed, Allowed, Deductible, Coins., Plan Paid, You Owe, Note); a totals line; notes explained as a typed list; payment and check number and what you may be billed in sentences; appeal deadline in a sentence and address; M/D/YY and MM/DD/YYYY',
  content,
  layout,
};
