// A regional plan's claims notice printed from a report writer that has no tables: each claim a heading
// block, each service a stanza (title line of date, service and code, then indented label/figure lines with
// dot leaders, one or two pairs a line), totals of the claim in words, remark codes explained as footnotes.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const t = (v) => esc(txt(v));

// a stable choice from the paper's content, so a paper always prints the same way
function hashOf(content) {
  const s = JSON.stringify(content);
  let h = 2166136261;
  for (let i = 0; i < s.length; i++) { h ^= s.charCodeAt(i); h = Math.imul(h, 16777619) >>> 0; }
  return h;
}
const choose = (h, salt, list) => list[(((h >>> (salt % 24)) ^ (salt * 7919)) >>> 0) % list.length];

const LABELS = {
  billed: ['Amount billed', 'Provider charged', 'Billed by provider', 'Charges submitted'],
  discount: ['Network discount', 'Plan savings', 'Negotiated discount', 'Provider discount'],
  allowed: ['Allowed amount', 'Plan allowance', 'Approved amount', 'Eligible amount'],
  notCovered: ['Not covered', 'Amount not covered', 'Non-covered charges', 'Excluded amount'],
  deductible: ['Deductible', 'Applied to deductible', 'Toward your deductible', 'Deductible applied'],
  copay: ['Copay', 'Copayment', 'Your copay', 'Office copay'],
  coinsurance: ['Coinsurance', 'Your coinsurance', 'Co-insurance', 'Coinsurance share'],
  paid: ['Plan paid', 'Paid by plan', 'Benefit paid', 'We paid'],
  owe: ['You owe', 'Your share', 'Patient responsibility', 'Member pays'],
};
const ORDER = ['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const TITLES = ['Explanation of Benefits', 'Your Claims Notice', 'Statement of Health Care Benefits', 'Claim Processing Summary'];
const TOTWORD = ['Claim totals', 'Totals for this claim', 'This claim in all', 'Claim summary'];
const TOTKEYS = [['totalBilled', ['billed', 'charged', 'billed', 'billed']], ['totalAllowed', ['allowed', 'allowed', 'approved', 'allowed']],
  ['totalPaid', ['plan paid', 'we paid', 'plan paid', 'paid by plan']], ['totalOwe', ['you owe', 'your share', 'you owe', 'you pay']]];

const codeWord = (c) => (/^D\d{4}$/.test(c) ? 'CDT' : /^[A-Z]\d{4}$/.test(c) ? 'HCPCS' : /^\d{4}$/.test(c) ? 'Rev' : 'CPT');

function layout(content, font) {
  const H = hashOf(content);
  const h = content.header || {};
  const claims = content.claims || [];
  const dstyle = choose(H, 1, ['mon', 'mdy', 'month', 'mdyy']);
  const d = (v) => date(v, dstyle);
  const dollar = choose(H, 2, [true, true, false]);
  const m = (v) => money(v, { dollar, comma: true });
  const twoUp = choose(H, 3, [false, true]);
  const wording = choose(H, 4, [0, 1, 2, 3]);
  const lab = (k) => LABELS[k][(wording + ORDER.indexOf(k)) % 2 === 0 ? wording : (wording + 1) % 4];
  const dash = choose(H, 5, [' — ', ' – ', ': ', ' - ']);
  const codeStyle = choose(H, 6, ['paren', 'cpt', 'bracket', 'proc']);
  const rcStyle = choose(H, 7, ['title', 'line']);
  const title = choose(H, 8, TITLES);
  const totWord = choose(H, 9, TOTWORD);
  const sep = choose(H, 10, [' · ', '; ', ', ']);
  const leaderChar = choose(H, 11, ['.', '.', '_ ']);

  const codeText = (l) => {
    if (!has(l.code) && !has(l.modifiers)) return '';
    const mods = has(l.modifiers) ? txt(l.modifiers).split(/[,\s]+/).filter(Boolean) : [];
    if (!has(l.code)) return `(mod ${mods.map(esc).join(' ')})`;
    const code = esc(l.code);
    if (codeStyle === 'paren') return `(${code}${mods.length ? `-${mods.map(esc).join('-')}` : ''})`;
    if (codeStyle === 'cpt') return `${codeWord(l.code)} ${code}${mods.length ? ` mod ${mods.map(esc).join(' ')}` : ''}`;
    if (codeStyle === 'bracket') return `[${code}${mods.length ? ` ${mods.map(esc).join(' ')}` : ''}]`;
    return `Proc ${code}${mods.length ? `, modifier ${mods.map(esc).join(', ')}` : ''}`;
  };

  const pair = (label, fig) => {
    // leaders sized to the label column: about 4.6pt a letter, 2.5pt a dot at 9pt
    const room = (twoUp ? 140 : 170) - 4.6 * label.length - 6;
    const dots = leaderChar === '.' ? '.'.repeat(Math.max(3, Math.floor(room / 2.5))) : '_ '.repeat(Math.max(2, Math.floor(room / 7.5))).trim();
    return `<span class="pr"><span class="lb">${esc(label)} <span class="ld">${dots}</span></span><span class="fg">${fig}</span></span>`;
  };

  const stanza = (l, i) => {
    const bits = [];
    const extra = [has(l.tooth) && `tooth ${t(l.tooth)}${has(l.surface) ? ` ${t(l.surface)}` : ''}`,
      !has(l.tooth) && has(l.surface) && `surface ${t(l.surface)}`, has(l.rev) && l.rev !== l.code && `rev. ${t(l.rev)}`].filter(Boolean);
    if (has(l.date)) bits.push(`<b>${d(l.date)}</b>`);
    let svc = has(l.desc) ? t(l.desc) : '';
    const code = codeText(l);
    if (code) svc = svc ? `${svc} ${code}` : code;
    if (extra.length) svc += ` <span class="x">(${extra.join(', ')})</span>`;
    let head = bits.length && svc ? `${bits[0]}${dash}${svc}` : bits[0] || svc;
    if (has(l.reasonCodes) && rcStyle === 'title') head += ` <span class="rc">see note ${t(l.reasonCodes)}</span>`;
    if (has(l.approved)) head += ` <span class="x">Approved: ${t(l.approved)}</span>`;
    const pairs = ORDER.filter((k) => has(l[k])).map((k) => pair(lab(k), m(l[k])));
    if (has(l.reasonCodes) && rcStyle === 'line') pairs.push(pair(choose(H, 12, ['Remark code', 'Note', 'Explanation code']), t(l.reasonCodes)));
    const rows = [];
    const step = twoUp ? 2 : 1;
    for (let j = 0; j < pairs.length; j += step) rows.push(`<div class="row${twoUp ? ' two' : ''}">${pairs.slice(j, j + step).join('')}</div>`);
    return `<div class="st"><div class="tl"><span class="no">${i + 1}.</span> ${head}</div>${rows.join('')}</div>`;
  };

  const footnotes = (r) => {
    // each explained code on a line of its own when the plan wrote them as "CODE: text"
    const parts = txt(r).split(/\s(?=[A-Z]{1,3}-?\d{1,4}[A-Z]?\s?[:—-]\s)/);
    return parts.map((p) => `<div class="fn">${esc(p)}</div>`).join('');
  };

  const claimBlock = (cl, i) => {
    const c = cl.header || {};
    const L = cl.lines || [];
    const idLine = [`Claim ${i + 1} of ${claims.length}`, has(c.claim) && `${choose(H, 13, ['Claim no.', 'Claim #', 'Claim number', 'Reference'])} ${t(c.claim)}`,
      has(c.processedDate) && `${choose(H, 14, ['Processed', 'Date processed', 'Processed on'])} ${d(c.processedDate)}`].filter(Boolean).join(' &nbsp;|&nbsp; ');
    const who = [];
    if (has(c.patient)) who.push(`<div>${choose(H, 15, ['Patient', 'Care for', 'Member receiving care'])}: <b>${t(c.patient)}</b></div>`);
    if (has(c.practice) || has(c.doctor)) {
      const p = [has(c.practice) && t(c.practice), has(c.doctor) && `${has(c.practice) ? 'seen by ' : ''}${t(c.doctor)}`].filter(Boolean).join(', ');
      who.push(`<div>${choose(H, 16, ['Provider', 'Care provided by', 'Billed by'])}: ${p}</div>`);
    }
    const ids = [has(c.npi) && `NPI ${t(c.npi)}`, has(c.tin) && `Tax ID ${t(c.tin)}`, has(c.network) && `${t(c.network)}`].filter(Boolean);
    if (ids.length) who.push(`<div>${ids.join(sep)}</div>`);
    let pay = '';
    if (has(c.payee) && has(c.checkNo)) pay = `Payment issued to ${t(c.payee)}, check/EFT no. ${t(c.checkNo)}.`;
    else if (has(c.payee)) pay = `Payment issued to ${t(c.payee)}.`;
    else if (has(c.checkNo)) pay = `Check/EFT no. ${t(c.checkNo)}.`;
    const tots = TOTKEYS.filter(([k]) => has(c[k])).map(([k, words]) => `${words[wording]} ${m(c[k])}`);
    return `<div class="claim">
<div class="ch"><div class="cid">${idLine}</div>${who.join('')}</div>
${L.map(stanza).join('\n')}
${tots.length ? `<div class="tot">${totWord}: ${tots.join(sep)}</div>` : ''}
${pay ? `<div class="pay">${pay}</div>` : ''}
${has(c.remarks) ? `<div class="notes"><div class="nh">${choose(H, 17, ['Notes', 'Explanation of codes', 'Footnotes to this claim'])}</div>${footnotes(c.remarks)}</div>` : ''}
</div>`;
  };

  const top = [
    has(h.member) && ['Member', t(h.member)], has(h.memberId) && ['Member ID', t(h.memberId)], has(h.group) && ['Group', t(h.group)],
    has(h.processedDate) && [choose(H, 18, ['Processed', 'Date processed', 'Claims processed']), d(h.processedDate)],
    has(h.practice) && ['Provider', t(h.practice)],
  ].filter(Boolean).map(([k, v]) => `<div><span class="k">${k}:</span> ${v}</div>`).join('');
  const addr = has(h.appealAddress) ? (Array.isArray(h.appealAddress) ? h.appealAddress : [h.appealAddress]) : [];
  const appeal = has(h.appealBy) || addr.length
    ? `<div class="appeal"><b>If you disagree.</b> ${has(h.appealBy) ? `Your appeal must reach us by ${d(h.appealBy)}.` : 'You may ask for a review within 180 days of this notice.'}
${addr.length ? ` Write to: ${addr.map(t).join(', ')}.` : ''}</div>` : '';

  const body = `<div class="lh"><div class="pl">${has(h.plan) ? t(h.plan) : ''}</div><div class="ph">Customer Service 1-877-555-0148 &nbsp; Mon–Fri 8 a.m.–6 p.m.</div></div>
<div class="hd"><div class="tt">${title}</div><div class="nb">THIS IS NOT A BILL</div></div>
<div class="mem">${top}</div>
<div class="intro">Below is each claim we processed, service by service. Codes after a service are explained at the end of its claim.</div>
${claims.map(claimBlock).join('\n')}
${appeal}
<div class="fine">Keep this notice with your health records. Language help is available at no cost; call the number above. Report-ID CLM-STZ 4.2</div>`;
  return page({
    title, font, size: '9pt', margin: '0.65in', body, css: `
  .lh { border-bottom: 1.5px solid #333; padding-bottom: 3pt; } .pl { font-size: 14pt; font-weight: bold; } .ph { font-size: 7.5pt; color: #444; }
  .hd { display: flex; justify-content: space-between; margin: 8pt 0 4pt; } .tt { font-size: 12pt; font-weight: bold; } .nb { font-weight: bold; font-size: 8pt; }
  .mem { display: flex; flex-wrap: wrap; gap: 2pt 22pt; margin-bottom: 6pt; } .k { color: #555; }
  .intro { font-style: italic; margin-bottom: 6pt; font-size: 8pt; }
  .claim { margin-top: 10pt; }
  .ch { border-top: 1px solid #000; border-bottom: 0.5px solid #888; padding: 3pt 0; margin-bottom: 4pt; break-after: avoid; }
  .cid { font-weight: bold; font-size: 9.5pt; }
  .st { margin: 5pt 0 4pt; break-inside: avoid; }
  .tl { margin-bottom: 1pt; } .no { display: inline-block; width: 14pt; } .x, .rc { font-size: 8pt; color: #333; } .rc { font-style: italic; }
  .row { margin-left: 28pt; white-space: nowrap; } .row.two .pr { width: 215pt; }
  .pr { display: inline-block; width: 250pt; margin-right: 12pt; }
  .lb { display: inline-block; width: 170pt; overflow: hidden; white-space: nowrap; vertical-align: bottom; } .ld { color: #666; }
  .row.two .lb { width: 140pt; }
  .fg { display: inline-block; width: 62pt; text-align: right; }
  .tot { margin: 5pt 0 2pt 14pt; font-weight: bold; }
  .pay { margin-left: 14pt; font-size: 8.5pt; }
  .notes { margin: 4pt 0 0 14pt; font-size: 7.5pt; border-top: 0.5px solid #aaa; padding-top: 2pt; width: 70%; } .nh { font-weight: bold; }
  .appeal { margin-top: 12pt; font-size: 8.5pt; } .fine { margin-top: 8pt; font-size: 7pt; color: #555; }`,
  });
}

export default { kind: 'eob', font: 'Liberation Sans', layout };
