// A plan's utilization and appeals office: one letterhead, three ways its writers set the same facts out,
// chosen per letter from a stable hash: (a) plain prose with every fact inside the sentences, (b) a short
// intro over a label/value table, or (c) prose with a boxed "Decision summary" panel beside it. The subject
// line names what the letter is about (a request for care, a claim, or an appeal) in the office's own words,
// never a stock "determination" title.
import { date, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nw">${w}</span>` : w)).join('');
const w = (v) => date(v, 'month');
const n = (v) => date(v, 'mdy');

function hash(content) {
  let h = 2166136261;
  for (const ch of JSON.stringify(content)) { h ^= ch.charCodeAt(0); h = Math.imul(h, 16777619) >>> 0; }
  return h;
}

function subjectOf(content) {
  const h = content.header || {};
  if (content.appeal || content.appealed || /\byour appeal\b/i.test(h.reason || '')) return 'appeal';
  if (!has(h.units) && !has(h.from) && !has(h.to) && (has(h.noPay) || content.before || content.rows || /\bclaim\b/i.test(h.reason || ''))) return 'claim';
  return 'auth';
}

const SUBJECT = {
  auth: ['About the care your provider asked us to cover', 'Our answer on a request for care'],
  claim: ['Our review of a bill sent to us', 'What we decided about a claim'],
  appeal: ['Your appeal: our answer', 'The outcome of the review you asked for'],
};
const REF = { auth: 'Request reference', claim: 'Claim reference', appeal: 'Appeal case number' };

function verdict(decision, subject) {
  if (decision === 'Approved') return subject === 'appeal' ? 'We looked again and have <b>approved</b>' : subject === 'claim' ? 'We have <b>approved</b> for payment' : 'Good news: we have <b>approved</b>';
  if (decision === 'Denied') return subject === 'appeal' ? 'After a new review, the request stays <b>denied</b> for' : 'We have <b>denied</b> coverage of';
  return 'This letter is an update only, not an approval or a denial, about';
}
const shortVerdict = (decision) => (decision === 'Approved' ? 'Approved' : decision === 'Denied' ? 'Denied (not covered)' : 'For your information (no approval or denial)');

function facts(h, subject) {
  // label, value printed, key
  return [
    [REF[subject], has(h.authNo) && t(h.authNo)],
    ['Decision', has(h.decision) && shortVerdict(h.decision)],
    ['Care or item', has(h.service) && t(h.service)],
    ['Number allowed', has(h.units) && esc(String(h.units))],
    ['First day it can be used', has(h.from) && n(h.from)],
    ['Last day it can be used', has(h.to) && n(h.to)],
    ['Asked for by', has(h.requestedBy) && t(h.requestedBy)],
    ['Where care is given', has(h.practice) && t(h.practice)],
    ['Treating clinician', has(h.doctor) && t(h.doctor)],
    ['Provider NPI', has(h.npi) && t(h.npi)],
    ['Provider tax ID', has(h.tin) && t(h.tin)],
    ['Why', has(h.reason) && t(h.reason)],
    ['What you owe the provider', has(h.noPay) && t(h.noPay)],
    ['Ask for a review by', has(h.appealBy) && n(h.appealBy)],
  ].filter(([, v]) => v);
}

function prose(h, subject, { panel = false } = {}) {
  const who = [];
  if (has(h.requestedBy)) who.push(`${t(h.requestedBy)} asked us`);
  const where = [has(h.practice) && `at ${t(h.practice)}`, has(h.doctor) && `with ${t(h.doctor)}`].filter(Boolean).join(' ');
  const ids = [has(h.npi) && `NPI ${t(h.npi)}`, has(h.tin) && `tax ID ${t(h.tin)}`].filter(Boolean).join(', ');
  const p = [];
  const svc = has(h.service) ? t(h.service) : 'the care described in your file';
  p.push(`${who.length ? `${who[0]} to cover` : 'We received a request to cover'} ${svc}${where ? ` ${where}` : ''}${ids ? ` (${ids})` : ''}.`);
  if (!panel) {
    const span = has(h.from) && has(h.to) ? ` for use from ${w(h.from)} through ${w(h.to)}` : has(h.from) ? ` starting ${w(h.from)}` : has(h.to) ? ` through ${w(h.to)}` : '';
    const count = has(h.units) ? ` up to ${esc(String(h.units))} services` : ' this care';
    const target = h.decision === 'Approved' ? `${count}${span}` : `${count.replace(' up to', '')}${span}`;
    p.push(`${verdict(h.decision, subject)}${target}.${has(h.authNo) ? ` Please keep our reference number, ${t(h.authNo)}, and give it when you call us.` : ''}`);
  } else {
    p.push(`${verdict(h.decision, subject)} this care. The facts of our decision are in the box on this page.`);
  }
  if (has(h.reason)) p.push(`${h.decision === 'Approved' ? 'How we decided' : 'Here is why'}: ${t(h.reason)}`);
  if (has(h.noPay)) p.push(t(h.noPay));
  if (has(h.appealBy) && !panel) p.push(`If you do not agree, you or your provider can ask us to look again. We must receive your request by ${w(h.appealBy)}.`);
  else if (!panel) p.push('If you have questions about this letter, call Member Services at the number below.');
  else if (has(h.appealBy)) p.push('If you do not agree, you or your provider can ask us to look again by the date in the box.');
  else p.push('If you have questions about this letter, call Member Services at the number below.');
  return p.map((x) => `<p>${x}</p>`).join('\n');
}

function layout(content, font) {
  const h = content.header || {};
  const hv = hash(content);
  const form = ['prose', 'table', 'panel'][hv % 3];
  const subject = subjectOf(content);
  const subj = SUBJECT[subject][(hv >>> 4) % 2];
  const name = content.member && typeof content.member === 'object' && content.member.name ? content.member.name : null;
  let main;
  if (form === 'prose') {
    main = prose(h, subject);
  } else if (form === 'table') {
    const intro = h.decision === 'Approved' ? 'We finished our review. The care below is approved as shown.'
      : h.decision === 'Denied' ? 'We finished our review. The care below is denied as shown.'
        : 'We are writing with an update about the care below. This is not an approval or a denial.';
    main = `<p>${intro} Please keep this letter.</p>
<table class="kv">${facts(h, subject).map(([l, v]) => `<tr><td class="k">${l}</td><td>${v}</td></tr>`).join('')}</table>
<p>Questions? Call Member Services at the number below.</p>`;
  } else {
    const box = facts(h, subject).filter(([l]) => !['Why', 'What you owe the provider', 'Care or item', 'Asked for by', 'Where care is given', 'Treating clinician', 'Provider NPI', 'Provider tax ID'].includes(l));
    main = `<div class="two"><div class="prose">${prose(h, subject, { panel: true })}</div>
<div class="panel"><div class="ph">Decision summary</div>${box.map(([l, v]) => `<div class="pl">${l}</div><div class="pv">${v}</div>`).join('')}</div></div>`;
  }
  const body = `<div class="lh"><div class="brand">${has(h.plan) ? t(h.plan) : ''}</div>
<div class="dept">Care Review &amp; Appeals Office &middot; 3100 Commerce Pkwy, Suite 400 &middot; Madison, WI 53718</div></div>
<div class="meta"><div>${has(h.letterDate) ? w(h.letterDate) : ''}</div>
<div class="to">${name ? esc(name) : 'Member'}<br>1420 Willow Bend Rd, Apt 6<br>Fairview, WI 53590</div></div>
<div class="subj">${subj}</div>
<p>Dear ${name ? esc(name) : 'Member'},</p>
${main}
<p class="sig">Sincerely,<br>Care Review &amp; Appeals Office<br>1-877-555-0160 (TTY 711), 8 a.m. to 8 p.m.</p>
<div class="fine">You can get this letter in other languages or formats at no cost. Page 1 of 1.</div>`;
  return page({
    title: subj, font, size: '10pt', margin: '0.75in', body, css: `
  .nw { white-space: nowrap; }
  .lh { border-bottom: 2px solid #7a4b12; padding-bottom: 4pt; } .brand { font-size: 16pt; font-weight: bold; color: #7a4b12; }
  .dept { font-size: 8pt; color: #555; }
  .meta { margin: 14pt 0 10pt; } .to { margin-top: 10pt; }
  .subj { font-weight: bold; font-size: 11.5pt; margin: 8pt 0; }
  p { margin: 0 0 7pt; line-height: 1.35; }
  .kv { width: 100%; margin: 4pt 0 10pt; } .kv td { padding: 3pt 6pt; border-bottom: 0.5px solid #c9b79c; } .k { width: 32%; font-weight: bold; color: #7a4b12; }
  .two { display: flex; gap: 14pt; align-items: flex-start; } .prose { flex: 1; }
  .panel { width: 34%; flex: none; border: 2px solid #7a4b12; padding: 6pt 8pt; background: #faf4ea; }
  .ph { font-weight: bold; font-size: 11pt; color: #7a4b12; margin-bottom: 4pt; border-bottom: 1px solid #7a4b12; }
  .pl { font-size: 7.5pt; text-transform: uppercase; color: #555; margin-top: 4pt; } .pv { font-weight: bold; }
  .sig { margin-top: 14pt; } .fine { margin-top: 12pt; font-size: 7.5pt; color: #666; }`,
  });
}

export default { kind: 'letter', font: 'Liberation Serif', layout };
