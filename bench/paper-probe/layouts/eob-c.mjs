// Government-program summary notice: one wide table of every claim, each claim opened by a provider row and
// closed by a claim-total row; notes for the claims after it; checks and payees in a payment section at the end.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nowrap">${w}</span>` : w)).join('');
const d = (v) => date(v, 'mdy');
// claim facts printed once at the top of some EOBs still belong to every claim
const TOP = new Set(['plan', 'member', 'memberId', 'group', 'processedDate', 'appealBy', 'appealAddress', 'practice']);
const withShared = (h, claims) => claims.map((cl) => ({ ...cl,
  header: { ...Object.fromEntries(Object.entries(h).filter(([k]) => !TOP.has(k))), ...(cl.header || {}) } }));
const m = (v) => money(v, { dollar: true, comma: true });

const AMOUNTS = [
  ['billed', 'Amount<br>Charged'],
  ['discount', 'Network<br>Reduction'],
  ['allowed', 'Program-<br>Approved<br>Amount'],
  ['notCovered', 'Non-<br>Covered<br>Charges'],
  ['deductible', 'Deductible<br>Applied'],
  ['copay', 'Copayment'],
  ['coinsurance', 'Coinsurance'],
  ['paid', 'Program<br>Paid<br>Provider'],
  ['owe', 'Maximum<br>You May<br>Be Billed'],
];
const TOTALS = { billed: 'totalBilled', allowed: 'totalAllowed', paid: 'totalPaid', owe: 'totalOwe' };
const TOTAL_WORDS = { billed: 'charged', allowed: 'approved', paid: 'paid by program', owe: 'you may be billed' };

function serviceCell(l) {
  const code = [l.code, l.modifiers].filter(has).map(txt).join(' ');
  const parts = [];
  if (has(l.desc)) parts.push(t(l.desc));
  if (code) parts.push(`<span class="nowrap">(${t(code)})</span>`);
  if (has(l.tooth)) parts.push(`Tooth ${t(l.tooth)}${has(l.surface) ? ` ${t(l.surface)}` : ''}`);
  return parts.join(' ');
}

function layout(content, font) {
  const h = content.header || {};
  const claims = withShared(h, content.claims || []);
  const all = claims.flatMap((c) => c.lines || []);
  const amounts = AMOUNTS.filter(([key]) => all.some((l) => has(l[key])));
  const hasDate = all.some((l) => has(l.date));
  const hasService = all.some((l) => has(l.desc) || has(l.code) || has(l.modifiers) || has(l.tooth));
  const hasNotes = all.some((l) => has(l.reasonCodes));
  const lead = [hasDate ? ['Dates of<br>Service', ''] : null, hasService ? ['Services Provided', 'svc'] : null].filter(Boolean);
  const width = lead.length + amounts.length + (hasNotes ? 1 : 0);
  const head = `<tr>${lead.map(([x, cls]) => `<th class="${cls}">${x}</th>`).join('')}${amounts.map(([, x]) => `<th class="amt">${x}</th>`).join('')}${hasNotes ? '<th>See<br>Notes</th>' : ''}</tr>`;
  const rows = [];
  claims.forEach((claim, i) => {
    const c = claim.header || {};
    const who = [
      has(c.practice) ? `<b>${t(c.practice)}</b>` : '',
      has(c.doctor) ? `Rendering: ${t(c.doctor)}` : '',
      has(c.npi) ? `NPI ${t(c.npi)}` : '',
      has(c.tin) ? `Tax ID ${t(c.tin)}` : '',
      has(c.network) ? t(c.network) : '',
    ].filter(Boolean).join(', ');
    const about = [
      has(c.claim) ? `Claim Number ${t(c.claim)}` : `Claim ${i + 1}`,
      has(c.patient) ? `Patient: ${t(c.patient)}` : '',
      has(c.processedDate) ? `Processed ${d(c.processedDate)}` : '',
      has(c.appealBy) ? `Appeal by ${d(c.appealBy)}` : '',
      has(c.appealAddress) ? `Appeals to ${t(c.appealAddress)}` : '',
    ].filter(Boolean).join(' &nbsp;&middot;&nbsp; ');
    rows.push(`<tr class="prov"><td colspan="${width}">${who ? `${who}<br>` : ''}<span class="about">${about}</span></td></tr>`);
    for (const l of claim.lines || []) {
      rows.push(`<tr>${hasDate ? `<td class="nowrap">${has(l.date) ? d(l.date) : ''}</td>` : ''}${hasService ? `<td class="svc">${serviceCell(l)}</td>` : ''}`
        + `${amounts.map(([key]) => `<td class="amt">${has(l[key]) ? m(l[key]) : ''}</td>`).join('')}${hasNotes ? `<td>${has(l.reasonCodes) ? t(l.reasonCodes) : ''}</td>` : ''}</tr>`);
    }
    if (Object.values(TOTALS).some((k) => has(c[k]))) {
      const outside = Object.entries(TOTALS).filter(([key, k]) => has(c[k]) && (!lead.length || !amounts.some(([a]) => a === key)));
      const cells = amounts.map(([key]) => `<td class="amt">${TOTALS[key] && has(c[TOTALS[key]]) && lead.length ? m(c[TOTALS[key]]) : ''}</td>`).join('');
      rows.push(`<tr class="sub">${lead.length ? `<td colspan="${lead.length}">Total for this claim</td>` : ''}${cells}${hasNotes ? '<td></td>' : ''}</tr>`);
      if (outside.length) {
        rows.push(`<tr class="sub"><td colspan="${width}">Total for this claim: ${outside.map(([key, k]) => `${TOTAL_WORDS[key]} ${m(c[k])}`).join('; ')}</td></tr>`);
      }
    }
  });
  const notes = claims.map((cl, i) => ({ c: cl.header || {}, i })).filter(({ c }) => has(c.remarks))
    .map(({ c, i }) => `<p><b>${has(c.claim) ? `Claim ${t(c.claim)}` : `Claim ${i + 1}`}:</b> ${t(c.remarks)}</p>`).join('');
  const payments = claims.map((cl, i) => ({ c: cl.header || {}, i })).filter(({ c }) => has(c.payee) || has(c.checkNo))
    .map(({ c, i }) => `<tr><td>${has(c.claim) ? t(c.claim) : `Claim ${i + 1}`}</td><td>${has(c.payee) ? t(c.payee) : ''}</td><td>${has(c.checkNo) ? t(c.checkNo) : ''}</td></tr>`).join('');
  const appeal = has(h.appealBy) || has(h.appealAddress)
    ? `<h2>How to Ask for an Appeal</h2><p>If you disagree with any decision on this notice, you can file an appeal.
${has(h.appealBy) ? `We must receive your appeal by <b>${d(h.appealBy)}</b>.` : ''} Circle the items you disagree with, explain why, sign, and send the notice to:</p>
${has(h.appealAddress) ? `<div class="addr">${(Array.isArray(h.appealAddress) ? h.appealAddress : [h.appealAddress]).map((x) => `<div>${t(x)}</div>`).join('')}</div>` : ''}`
    : '';
  const idRows = [
    ['Your Name', h.member], ['Your Member Number', h.memberId], ['Group', h.group], ['Provider', h.practice],
    ['Date Processed', h.processedDate, d],
  ].filter(([, v]) => has(v)).map(([l, v, f]) => `<tr><td>${esc(l)}:</td><td><b>${f ? f(v) : t(v)}</b></td></tr>`).join('');
  const body = `<div class="mast"><div><div class="prog">${has(h.plan) ? t(h.plan) : 'Health Program'}</div>
<div class="nm">SUMMARY NOTICE</div><div class="nb">THIS IS NOT A BILL &mdash; Keep this notice for your records.</div></div>
<table class="ids">${idRows}</table></div>
<h2>Your Claims and Costs on This Notice</h2>
<table class="wide"><thead>${head}</thead><tbody>
${rows.join('\n')}
</tbody></table>
${notes ? `<h2>Notes for Claims Above</h2><div class="notes">${notes}</div>` : ''}
${payments ? `<h2>Payments Made on These Claims</h2><table class="pay"><thead><tr><th>Claim Number</th><th>Payment Made To</th><th>Check / EFT Number</th></tr></thead><tbody>${payments}</tbody></table>` : ''}
${appeal}
<p class="fine">To report fraud, call 1-800-555-0134. Office of Program Integrity, Baltimore, MD 21244.</p>`;
  return page({
    title: 'Summary Notice', font, size: '8.5pt', body, margin: '0.5in', css: `
  body { font-kerning: none; }
  .mast { display: flex; justify-content: space-between; border: 2px solid #000; padding: 6pt 8pt; }
  .prog { font-size: 12pt; font-weight: bold; } .nm { font-size: 16pt; font-weight: bold; letter-spacing: 1pt; } .nb { font-weight: bold; }
  .ids td { padding: 1pt 4pt; }
  h2 { font-size: 10.5pt; background: #000; color: #fff; padding: 2pt 5pt; margin: 10pt 0 4pt; }
  .wide { width: 100%; } .wide thead { display: table-header-group; }
  .wide th { border-bottom: 1.5px solid #000; font-size: 7.5pt; padding: 2pt 3pt; vertical-align: bottom; } .wide th.amt { text-align: right; }
  .wide td { padding: 2pt 3pt; } .wide tr { break-inside: avoid; }
  .svc { min-width: 130pt; }
  .prov td { border-top: 1px solid #000; background: #eee; padding-top: 3pt; } .about { font-size: 8pt; }
  .sub td { font-weight: bold; border-top: 0.5px solid #000; }
  .notes p { margin: 2pt 0; }
  .pay { width: 100%; } .pay th { border-bottom: 1px solid #000; padding: 2pt 4pt; } .pay td { padding: 2pt 4pt; border-bottom: 0.5px solid #bbb; }
  .addr { margin: 3pt 0 0 18pt; }
  .fine { margin-top: 12pt; font-size: 7pt; }`,
  });
}

export default { kind: 'eob', font: 'Liberation Serif', layout };
