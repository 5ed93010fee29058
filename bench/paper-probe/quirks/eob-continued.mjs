// National plan EOB printed by a claims engine that forces a page break after every third service row (the
// break sits on the row itself, so a claim's table runs on): each new page opens with a running head (plan,
// member, member ID, page number) and "Claim <no.> (continued)"; the column headings come back on some runs and
// not on others; a claim's totals row lands on the next page when the break falls after its last row. The
// statement closes with a summary of claims (one row a claim) and the appeal notice.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
// hyphenated ids kept on one line
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nw">${w}</span>` : w)).join('');
const d = (v) => date(v, 'mdy');
const m = (v) => money(v, { comma: true });
const md = (v) => money(v, { comma: true, dollar: true });

function fnv(text) {
  let h = 2166136261;
  for (let i = 0; i < text.length; i++) { h ^= text.charCodeAt(i); h = Math.imul(h, 16777619) >>> 0; }
  return h;
}

// Facts printed once for the whole statement; anything else in the top header is shown in the ID box.
const TOP_LABEL = {
  member: 'Member', memberId: 'Member ID', group: 'Group Number', processedDate: 'Date Processed',
  practice: 'Provider', patient: 'Patient', doctor: 'Rendering Provider', npi: 'Provider NPI', tin: 'Provider Tax ID',
  network: 'Network Status', payee: 'Payment Issued To', checkNo: 'Check/EFT Number', claim: 'Claim Number',
};
const LINE_COLS = (w) => [
  ['date', w.date, 'date'],
  ['code', w.code, 'text'],
  ['modifiers', 'Mod', 'text'],
  ['desc', w.desc, 'desc'],
  ['tooth', 'Tooth/Surf', 'tooth'],
  ['billed', w.billed, 'money'],
  ['discount', w.discount, 'money'],
  ['allowed', w.allowed, 'money'],
  ['notCovered', w.notCovered, 'money'],
  ['deductible', w.deductible, 'money'],
  ['copay', w.copay, 'money'],
  ['coinsurance', w.coinsurance, 'money'],
  ['paid', w.paid, 'money'],
  ['owe', w.owe, 'money'],
  ['reasonCodes', w.reasonCodes, 'text'],
];
const TOTAL_OF = { billed: 'totalBilled', allowed: 'totalAllowed', paid: 'totalPaid', owe: 'totalOwe' };

function layout(content, font) {
  const seed = JSON.stringify(content);
  const pick = (key, list) => list[fnv(`${key}|${seed}`) % list.length];
  const w = {
    title: pick('title', ['Explanation of Benefits', 'Your Explanation of Benefits', 'Claims Explanation of Benefits', 'Benefits Statement']),
    date: pick('date', ['Service Date(s)', 'Date of Service', 'Dates of Service']),
    code: pick('code', ['Service Code', 'Procedure Code', 'CPT/HCPCS']),
    desc: pick('desc', ['Service Description', 'Description of Service', 'Type of Service']),
    billed: pick('billed', ['Amount Billed', 'Provider Charges', 'Billed Amount', 'Submitted Charges']),
    discount: pick('discount', ['Network Discount', 'Provider Discount', 'Plan Savings']),
    allowed: pick('allowed', ['Allowed Amount', 'Plan Allowance', 'Approved Amount']),
    notCovered: pick('notCovered', ['Amount Not Covered', 'Not Covered', 'Non-Covered Amount']),
    deductible: pick('deductible', ['Deductible', 'Applied to Deductible']),
    copay: pick('copay', ['Copay', 'Copayment']),
    coinsurance: pick('coinsurance', ['Coinsurance', 'Co-insurance']),
    paid: pick('paid', ['Plan Paid', 'Paid by Plan', 'Amount Plan Paid']),
    owe: pick('owe', ['You Owe', 'Your Responsibility', 'Member Responsibility']),
    reasonCodes: pick('rc', ['Remark Code', 'Notes', 'See Note']),
    totals: pick('totals', ['Claim Totals', 'Totals for this claim', 'Claim Total']),
  };
  const repeatHeads = fnv(`heads|${seed}`) % 2 === 0;
  const h = content.header || {};
  const claims = content.claims || [];
  const total = claims.reduce((n, cl) => n + (cl.lines || []).length, 0);
  // the engine's page holds three service rows; a very short statement breaks after each row
  const per = total >= 3 ? 3 : 1;

  let pageNo = 1;
  let count = 0;
  let pending = false;
  const runHead = () => {
    const parts = [`<span class="rp">${t(h.plan || 'Health Plan')}</span>`, `<span>${esc(w.title)}</span>`];
    if (has(h.member)) parts.push(`<span>Member: ${t(h.member)}</span>`);
    if (has(h.memberId)) parts.push(`<span>Member ID: ${t(h.memberId)}</span>`);
    return `<div class="rh"><span class="pg">Page ${pageNo}</span>${parts.join('<i>|</i>')}</div>`;
  };
  // the break when it lands between blocks (before a claim or the summary)
  const blockBreak = () => {
    if (!pending) return '';
    pending = false;
    pageNo += 1;
    return `<div class="pb">${runHead()}</div>`;
  };

  const claimBlock = (claim, i) => {
    const c = claim.header || {};
    const items = claim.lines || [];
    const cols = LINE_COLS(w).filter(([key]) => items.some((l) => has(l[key]) || (key === 'tooth' && has(l.surface))));
    const n = cols.length;
    const headRow = (cls) => `<tr class="${cls}">${cols.map(([, label, kind]) => `<th class="${kind === 'money' ? 'amt' : ''}">${esc(label)}</th>`).join('')}</tr>`;
    const cell = ([key, , kind], l) => {
      if (kind === 'tooth') return `<td>${[l.tooth, l.surface].filter(has).map(t).join(' / ')}</td>`;
      const v = l[key];
      if (!has(v)) return `<td class="${kind === 'money' ? 'amt' : ''}"></td>`;
      if (kind === 'money') return `<td class="amt">${m(v)}</td>`;
      if (kind === 'date') return `<td class="nw">${d(v)}</td>`;
      return `<td class="${kind === 'desc' ? 'desc' : ''}">${t(v)}</td>`;
    };
    const name = has(c.claim) ? `Claim ${t(c.claim)}` : `Claim ${i + 1} of ${claims.length}`;
    // the break when it lands inside the claim's table: a row that starts the page
    const rowBreak = () => {
      if (!pending) return '';
      pending = false;
      pageNo += 1;
      return `<tr class="brk"><td colspan="${n}">${runHead()}<div class="cont">${name} (continued)</div></td></tr>${repeatHeads ? headRow('rep') : ''}`;
    };
    const rows = [];
    for (const l of items) {
      rows.push(rowBreak());
      rows.push(`<tr class="ln">${cols.map((col) => cell(col, l)).join('')}</tr>`);
      count += 1;
      if (count === per) { count = 0; pending = true; }
    }
    let totals = '';
    const present = Object.entries(TOTAL_OF).filter(([, k]) => has(c[k]));
    if (present.length) {
      const firstAmt = cols.findIndex(([, , kind]) => kind === 'money');
      const span = firstAmt < 1 ? n : firstAmt;
      const inCol = (key) => firstAmt >= 1 && cols.some(([ck]) => ck === key);
      const cells = firstAmt < 1 ? [] : cols.slice(span).map(([key]) => `<td class="amt">${TOTAL_OF[key] && has(c[TOTAL_OF[key]]) ? `<b>${m(c[TOTAL_OF[key]])}</b>` : ''}</td>`);
      const extra = present.filter(([key]) => !inCol(key))
        .map(([key, k]) => `${esc(w[key])} ${md(c[k])}`);
      totals = rowBreak() + (firstAmt < 1 ? '' : `<tr class="tot"><td colspan="${span}">${esc(w.totals)}</td>${cells.join('')}</tr>`)
        + (extra.length ? `<tr class="tot2"><td colspan="${n}">${esc(w.totals)}: ${extra.join(' &nbsp;&middot;&nbsp; ')}</td></tr>` : '');
    }
    const facts = [
      ['Provider', c.practice], ['Rendering Provider', c.doctor], ['Provider NPI', c.npi],
      ['Provider Tax ID', c.tin], ['Network Status', c.network], ['Date Processed', c.processedDate, d],
      ['Payment Issued To', c.payee], ['Check/EFT Number', c.checkNo], ['Group Number', c.group],
      ['Member', c.member], ['Member ID', c.memberId], ['Plan', c.plan],
      ['Appeal By', c.appealBy, d], ['Appeal Address', c.appealAddress],
    ].filter(([, v]) => has(v));
    const grid = facts.length ? `<table class="facts"><tr>${facts.map(([l, v, f], k) => `${k && k % 3 === 0 ? '</tr><tr>' : ''}<td><span class="fl">${esc(l)}</span><span class="fv">${f ? f(v) : t(v)}</span></td>`).join('')}</tr></table>` : '';
    const remarks = has(c.remarks) ? `<div class="rmk"><b>${esc(pick('rmk', ['What the notes mean', 'Remark code explanations', 'Notes about this claim']))}:</b> ${t(c.remarks)}</div>` : '';
    const open = `${blockBreak()}<div class="claim"><div class="cbar"><span>${name}</span>${has(c.patient) ? `<span class="cp">Patient: ${t(c.patient)}</span>` : ''}</div>
${grid}`;
    return `${open}
<table class="svc"><tbody>${headRow('hd')}
${rows.join('\n')}
${totals}
</tbody></table>
${remarks}</div>`;
  };

  const body1 = claims.map(claimBlock).join('\n');

  // one row a claim, amounts only where the claim holds its totals
  const sumCols = [
    ['claim', 'Claim Number', 'text'], ['patient', 'Patient', 'text'], ['practice', 'Provider', 'text'],
    ['totalBilled', w.billed, 'money'], ['totalPaid', w.paid, 'money'], ['totalOwe', w.owe, 'money'],
  ].filter(([key]) => claims.some((cl) => has((cl.header || {})[key])));
  const summary = `${blockBreak()}<div class="sum"><div class="st">Summary of claims on this statement</div>
<table><tr>${sumCols.map(([, l, k]) => `<th class="${k === 'money' ? 'amt' : ''}">${esc(l)}</th>`).join('')}</tr>
${claims.map((cl) => `<tr>${sumCols.map(([key, , k]) => { const v = (cl.header || {})[key]; return `<td class="${k === 'money' ? 'amt' : ''}">${has(v) ? (k === 'money' ? md(v) : t(v)) : ''}</td>`; }).join('')}</tr>`).join('\n')}
</table></div>`;

  const appeal = has(h.appealBy) || has(h.appealAddress)
    ? `<div class="appeal"><b>Your right to an appeal.</b> If you disagree with how a claim was processed, you or your authorized
representative may file an appeal${has(h.appealBy) ? ` no later than ${d(h.appealBy)}` : ' within 180 days of the date you received this statement'}.
${has(h.appealAddress) ? `Send your written appeal to: <span class="aa">${(Array.isArray(h.appealAddress) ? h.appealAddress : [h.appealAddress]).map(t).join('<br>')}</span>` : ''}</div>`
    : `<div class="appeal"><b>Your right to an appeal.</b> If you disagree with how a claim was processed, call Member Services to
learn how to request a review.</div>`;

  const idRows = Object.entries(h).filter(([k, v]) => k !== 'plan' && k !== 'appealBy' && k !== 'appealAddress' && has(v))
    .map(([k, v]) => `<tr><td class="il">${esc(TOP_LABEL[k] || k)}</td><td>${k === 'processedDate' ? d(v) : /^total/.test(k) ? md(v) : t(v)}</td></tr>`).join('');

  const body = `<div class="top">
<div class="brand"><div class="logo">${t(h.plan || 'Health Plan')}</div><div class="ret">P.O. Box 30755 &middot; Salt Lake City, UT 84130-0755</div>
<div class="mail">${has(h.member) ? `<b>${t(h.member)}</b><br>` : ''}4418 Larkspur Ridge Dr Apt 12<br>Cedar Falls, IA 50613</div></div>
<div class="idbox"><div class="ttl">${esc(w.title)}</div><div class="nab">THIS IS NOT A BILL</div>
<table class="ids">${idRows}</table><div class="p1">Page 1</div></div>
</div>
<div class="intro">We processed the claims below. Amounts in the ${esc(w.owe)} column are what the provider may bill you.
Long claims continue on the following pages.</div>
${body1}
${summary}
${appeal}
<div class="fine">Member Services 1-877-555-0148 (TTY 711), Monday&ndash;Friday 8 a.m.&ndash;8 p.m. Language assistance is available
at no cost. Keep this statement with your health records.</div>`;

  return page({
    title: w.title, font, size: '8pt', margin: '0.55in', body, css: `
  .nw { white-space: nowrap; }
  .top { display: flex; justify-content: space-between; border-bottom: 3px solid #0b4f8a; padding-bottom: 6pt; }
  .logo { font-size: 16pt; font-weight: bold; color: #0b4f8a; } .ret { font-size: 7pt; color: #555; }
  .mail { margin-top: 14pt; font-size: 9pt; line-height: 1.35; }
  .idbox { width: 42%; } .ttl { font-size: 13pt; font-weight: bold; text-align: right; } .nab { text-align: right; font-weight: bold; color: #0b4f8a; margin-bottom: 4pt; }
  .ids { width: 100%; border: 1px solid #0b4f8a; } .ids td { padding: 1.5pt 5pt; border-bottom: 0.5px solid #c9d8e8; } .il { color: #0b4f8a; font-weight: bold; width: 45%; }
  .p1 { text-align: right; font-weight: bold; margin-top: 2pt; }
  .intro { margin: 8pt 0 4pt; }
  .claim { margin-top: 10pt; }
  .cbar { background: #0b4f8a; color: #fff; font-weight: bold; padding: 2.5pt 5pt; font-size: 9pt; display: flex; justify-content: space-between; }
  .facts { width: 100%; background: #eef3f9; } .facts td { padding: 2pt 5pt; width: 33%; }
  .fl { display: block; font-size: 6.5pt; color: #444; text-transform: uppercase; } .fv { font-weight: bold; }
  .svc { width: 100%; margin-top: 3pt; }
  .svc th { font-size: 7pt; border-bottom: 1px solid #0b4f8a; padding: 2pt 3pt; vertical-align: bottom; color: #0b4f8a; }
  .svc th.amt { text-align: right; }
  .svc td { padding: 2.5pt 3pt; border-bottom: 0.5px solid #ccc; } .svc tr { break-inside: avoid; }
  .desc { min-width: 100pt; }
  .brk { break-before: page; } .brk td { border-bottom: none; padding: 0 0 4pt; }
  .pb { break-before: page; }
  .rh { display: flow-root; font-size: 7.5pt; border-bottom: 1.5px solid #0b4f8a; padding-bottom: 2pt; margin-bottom: 6pt; }
  .rh i { color: #999; font-style: normal; } .rp { font-weight: bold; color: #0b4f8a; } .rh .pg { float: right; font-weight: bold; white-space: nowrap; } .rh i { margin: 0 4pt; }
  .cont { font-weight: bold; font-size: 9pt; color: #0b4f8a; }
  .tot td { font-weight: bold; border-top: 1px solid #0b4f8a; border-bottom: none; background: #eef3f9; }
  .tot2 td { font-weight: bold; text-align: right; border-bottom: none; }
  .rmk { margin-top: 3pt; font-size: 7.5pt; }
  .sum { margin-top: 14pt; } .st { font-weight: bold; font-size: 10pt; color: #0b4f8a; border-bottom: 1.5px solid #0b4f8a; margin-bottom: 2pt; }
  .sum table { width: 100%; } .sum th { font-size: 7.5pt; padding: 2pt 4pt; border-bottom: 1px solid #999; } .sum th.amt { text-align: right; }
  .sum td { padding: 2pt 4pt; border-bottom: 0.5px solid #ddd; }
  .appeal { margin-top: 12pt; border-left: 3px solid #0b4f8a; padding: 3pt 6pt; } .aa { display: block; margin-top: 2pt; }
  .fine { margin-top: 10pt; font-size: 7pt; color: #555; }`,
  });
}

export default { kind: 'eob', font: 'Liberation Sans', layout };
