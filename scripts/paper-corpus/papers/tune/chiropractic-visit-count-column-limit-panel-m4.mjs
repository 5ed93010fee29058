// A plan's chiropractic benefit statement: each visit numbered against the
// yearly limit in a column of its own ("19/20"), a visit past the limit not
// covered, a panel of visits allowed, used and left beside the member block,
// and the copay per visit. One claim a visit, each a small table.
import { date, money, esc } from '../../format.mjs';
import { eobClaim } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'copay', 'notCovered', 'paid', 'owe'];
const visit = (n, header, items) => ({ ...eobClaim(header, items, AMOUNTS), visitNo: n });
const base = { practice: 'Summit Spine & Wellness Chiropractic', doctor: 'Dana Veltri, DC', npi: '1386204957', network: 'In network', payee: 'Summit Spine & Wellness Chiropractic' };

const claims = [
  visit(19, { ...base, claim: '2611-CH-00931', checkNo: '0048813' }, [
    { date: '2026-11-03', code: '98941', modifiers: 'AT', desc: 'Spinal manipulation, 3-4 regions', billed: 68.00, allowed: 44.60, copay: 20.00, reasonCodes: '03' },
    { date: '2026-11-03', code: '97140', modifiers: 'GP, 59', desc: 'Manual therapy, each 15 min', billed: 55.00, allowed: 27.35, reasonCodes: '' },
  ]),
  visit(20, { ...base, claim: '2611-CH-01277', checkNo: '0048813' }, [
    { date: '2026-11-10', code: '98941', modifiers: 'AT', desc: 'Spinal manipulation, 3-4 regions', billed: 68.00, allowed: 44.60, copay: 20.00, reasonCodes: '03, 71' },
  ]),
  visit(21, { ...base, payee: undefined, claim: '2611-CH-01650' }, [
    { date: '2026-11-17', code: '98941', modifiers: 'AT', desc: 'Spinal manipulation, 3-4 regions', billed: 68.00, allowed: 0.00, notCovered: 68.00, reasonCodes: '72' },
  ]),
];
for (const claim of claims) for (const line of claim.lines) if (!line.reasonCodes) delete line.reasonCodes;

const REMARKS = {
  '03': 'Chiropractic office visit copay.',
  71: 'You have now used all 20 chiropractic visits for the 2026 plan year.',
  72: 'Visit limit reached. Chiropractic visits over 20 a plan year are not covered. The provider may bill you.',
};
for (const claim of claims) {
  const codes = [...new Set(claim.lines.flatMap((line) => (line.reasonCodes || '').split(', ').filter(Boolean)))];
  claim.notes = codes.map((code) => [code, REMARKS[code]]);
  claim.header.remarks = codes.map((code) => `${code} ${REMARKS[code]}`).join(' ');
}

const content = {
  kind: 'eob',
  header: { plan: 'Copperfield Health Plan', member: 'Marguerite A. Lindqvist', memberId: 'CFH 310 772 458', group: '0088412', processedDate: '2026-11-24' },
  claims,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value);
  const claimHtml = (claim) => {
    const k = claim.header;
    const rows = claim.lines.map((item) => `<tr><td>${esc(date(item.date, 'dmony'))}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td>${amountCells(item, AMOUNTS, m)}<td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n');
    const notes = claim.notes.map(([code, text]) => `<li><b>${esc(code)}</b> &ndash; ${esc(text)}</li>`).join('');
    const pay = k.checkNo ? `Paid to ${esc(k.payee)}, check ${esc(k.checkNo)}` : 'No payment made';
    return `<div class="visit"><div class="vh"><span class="vn">${claim.visitNo <= 20 ? `Visit ${claim.visitNo} of 20` : `Visit ${claim.visitNo} &ndash; over limit`}</span><span>Claim ${esc(k.claim)}</span><span>${pay}</span></div>
<table class="t"><tr><th>Date</th><th>Proc</th><th>Mod</th><th>Description</th><th class="amt">Billed</th><th class="amt">Allowed</th><th class="amt">Copay</th><th class="amt">Not Cov</th><th class="amt">Plan Pd</th><th class="amt">You Owe</th><th>Rmk</th></tr>
${rows}
<tr class="tot"><td colspan="4" class="r">Visit total</td><td class="amt">${m(k.totalBilled)}</td><td class="amt">${m(k.totalAllowed)}</td><td></td><td></td><td class="amt">${m(k.totalPaid)}</td><td class="amt">${m(k.totalOwe)}</td><td></td></tr></table>
<ul class="rm">${notes}</ul></div>`;
  };
  const p = c.claims[0].header;
  const body = `<div class="lh"><b>${esc(h.plan)}</b> &nbsp;|&nbsp; Chiropractic Benefit Statement</div>
<div class="row"><div class="mem"><table>
<tr><td>Member</td><td><b>${esc(h.member)}</b></td></tr><tr><td>ID</td><td>${esc(h.memberId)}</td></tr><tr><td>Group</td><td>${esc(h.group)}</td></tr>
<tr><td>Processed</td><td>${esc(date(h.processedDate, 'dmony'))}</td></tr>
<tr><td>Chiropractor</td><td>${esc(p.practice)}<br>${esc(p.doctor)} &middot; NPI ${esc(p.npi)} &middot; ${esc(p.network)}</td></tr></table></div>
<div class="lim"><div class="lt">2026 chiropractic visits</div><table><tr><td>Allowed per plan year</td><td class="amt">20</td></tr><tr><td>Used before this statement</td><td class="amt">18</td></tr>
<tr><td>Used on this statement</td><td class="amt">2</td></tr><tr class="tot"><td>Visits left</td><td class="amt">0</td></tr></table>
<div class="sm">Visit counts reset on January 1. Visits over the limit are not paid and not counted here.</div></div></div>
${c.claims.map(claimHtml).join('\n')}
<p class="fine">This is not a bill. You may ask us to review any decision on this statement within 180 days. Call 1-877-555-0193 or write to Copperfield Health Plan, Member Appeals, 40 Foundry Square, Lowell, MA 01852.</p>`;
  return page({
    title: 'Chiropractic Benefit Statement', font, size: '9pt', body, css: `
  .lh { font-size: 12pt; border-bottom: 0.75pt solid #000; padding-bottom: 3pt; }
  .row { display: flex; justify-content: space-between; margin: 8pt 0; } .mem td { padding: 1pt 8pt 1pt 0; }
  .lim { border: 1.5pt solid #000; padding: 4pt 6pt; width: 36%; } .lt { font-weight: bold; border-bottom: 0.5pt solid #000; margin-bottom: 2pt; } .lim td { padding: 1pt 2pt; }
  .lim .tot td { border-top: 0.5pt solid #000; font-weight: bold; } .sm { font-size: 7.5pt; margin-top: 2pt; }
  .visit { margin: 8pt 0; } .vh { display: flex; gap: 24pt; background: #d9d9d9; padding: 2pt 4pt; font-size: 8.5pt; } .vn { font-weight: bold; }
  .t { width: 100%; font-size: 8.5pt; } .t th { border-bottom: 0.5pt solid #000; padding: 2pt 3pt; } .t td { padding: 2pt 3pt; } .t .tot td { border-top: 0.5pt solid #000; } .r { text-align: right; }
  .rm { margin: 2pt 0 0 10pt; padding: 0; list-style: none; font-size: 8pt; }
  .fine { font-size: 7.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'chiropractic-visit-count-column-limit-panel-m4',
  font: 'Liberation Serif',
  features: 'chiropractic benefit statement: one claim per visit under a grey strip ("Visit 19 of 20", "Visit 21 – over limit", claim number, "Paid to ..., check ..."); a visit past the yearly limit not covered and owed; a bordered visits allowed / used / left panel beside the member table; practice, doctor, NPI and network once in the member table; Mod column with two modifiers; empty Copay and Not Cov cells in the visit totals; remark codes explained under each visit; DD-Mon-YY',
  content,
  layout,
};
