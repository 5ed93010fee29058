// A union health and welfare fund's benefit statement printed by its own
// office: a letterhead naming the local and the trustees, a participant block,
// then each claim as a numbered paragraph heading over a small ruled table of
// Charges, PPO Reduction, Not Eligible, Fund Allowance, Fund Payment and
// Participant Share (deductible, copay and coinsurance folded into one share,
// told in a sentence under the table). A summary of all claims at the end.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'notCovered', 'allowed', 'paid', 'owe'];

function claim(header, rows) {
  const full = rows.map(eobLine);
  const lines = printedAmounts(full, AMOUNTS);
  const share = sums(full, ['deductible', 'copay', 'coinsurance']);
  return {
    header: { ...header, totalBilled: sum(lines, 'billed'), totalAllowed: sum(lines, 'allowed'), totalPaid: sum(lines, 'paid'), totalOwe: sum(lines, 'owe') },
    lines,
    share,
  };
}

const made = [
  claim({ claim: '26-03817', patient: 'Ruth A. Kowalczyk', practice: 'Lakeview Internal Medicine', doctor: 'Anton Brezina, DO', network: 'In network', payee: 'Lakeview Internal Medicine', checkNo: '071544' }, [
    { date: '2026-08-17', code: '99396', desc: 'Preventive visit, 40-64', billed: 285.00, allowed: 189.20 },
    { date: '2026-08-17', code: '36415', desc: 'Blood draw', billed: 22.00, allowed: 8.45 },
    { date: '2026-08-17', code: '99213', modifiers: '25', desc: 'Office visit, problem addressed', billed: 168.00, allowed: 97.60, copay: 20.00 },
  ]),
  claim({ claim: '26-03852', patient: 'Stanley J. Kowalczyk', practice: 'Great Plains Sleep Center', doctor: 'Mirela Tanaka, MD', network: 'In network', payee: 'Great Plains Sleep Center', checkNo: '071561' }, [
    { date: '2026-08-24', code: '95810', desc: 'Sleep study, attended', billed: 2650.00, allowed: 1104.00, deductible: 300.00, coinsurance: 160.80 },
    { date: '2026-08-24', code: 'E0601', desc: 'CPAP device, rental', billed: 240.00, allowed: 0.00, notCovered: 240.00, reasonCodes: '47' },
  ]),
];

const content = {
  kind: 'eob',
  header: {
    plan: 'IRONWORKERS DISTRICT COUNCIL HEALTH FUND',
    member: 'Stanley J. Kowalczyk',
    memberId: 'IW-118-40562',
    processedDate: '2026-09-08',
  },
  claims: made.map(({ share, ...k }) => ({ ...k, header: { ...k.header, ...(k.lines.some((l) => l.reasonCodes) ? { remarks: '47 Durable medical equipment must be obtained from a Fund-contracted supplier. Please have the supplier submit the rental.' } : {}) } })),
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const heads = ['Date', 'Procedure', 'Description', 'Charges', 'PPO<br>Reduction', 'Not<br>Eligible', 'Fund<br>Allowance', 'Fund<br>Payment', 'Participant<br>Share', 'Code'];
  const blocks = c.claims.map((k, i) => {
    const kh = k.header;
    const t = sums(k.lines, AMOUNTS);
    const { share } = made[i];
    const parts = [['deductible', share.deductible], ['copay', share.copay], ['coinsurance', share.coinsurance]].filter(([, v]) => v > 0)
      .map(([what, v]) => `${money(v, { dollar: true })} ${what}`);
    const notElig = t.notCovered > 0 ? ` and ${money(t.notCovered, { dollar: true })} not eligible` : '';
    const shareText = parts.length || notElig ? `Participant share is ${parts.join(', ') || '$0.00 under the plan'}${notElig}.` : 'No participant share on this claim.';
    const rows = k.lines.map((l) => `<tr><td>${date(l.date, 'short')}</td><td>${esc(l.code)}${l.modifiers ? `-${esc(l.modifiers)}` : ''}</td><td>${esc(l.desc)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(l[key])}</td>`).join('')}<td>${esc(l.reasonCodes || '')}</td></tr>`).join('\n');
    return `<h3>${i + 1}. Claim No. ${esc(kh.claim)} &mdash; ${esc(kh.patient)}</h3>
<div class="who">Provider: ${esc(kh.practice)} (${esc(kh.doctor)}) &nbsp; &middot; &nbsp; PPO network provider</div>
<table class="svc"><thead><tr>${heads.map((x, n) => `<th class="${n >= 3 && n <= 8 ? 'amt' : ''}">${x}</th>`).join('')}</tr></thead><tbody>${rows}
<tr class="tot"><td colspan="3">Claim Totals</td>${AMOUNTS.map((key) => `<td class="amt">${m(t[key])}</td>`).join('')}<td></td></tr></tbody></table>
<p class="s">${shareText} Benefit check no. ${esc(kh.checkNo)} for ${money(t.paid, { dollar: true })} was mailed to ${esc(kh.payee)}.</p>`;
  }).join('\n');
  const all = Object.fromEntries(AMOUNTS.map((key) => [key, c.claims.reduce((s, k) => s + sum(k.lines, key), 0)]));
  const body = `<div class="lh"><div class="nm">${esc(h.plan)}</div><div>Local Unions 17, 55 &amp; 481 &middot; 3300 N. Broadway, Suite 210 &middot; Wichita, Kansas 67219 &middot; (316) 555-0190</div><div class="tr">Board of Trustees: R. Delgado, Chairman &middot; M. Franke, Secretary &middot; Fund Administrator: H. Oyelaran</div></div>
<div class="cols"><div>${esc(h.member.toUpperCase())}<br>1419 S. ELDER ST<br>WICHITA KS 67213</div>
<table class="p"><tr><td>Participant:</td><td>${esc(h.member)}</td></tr><tr><td>Fund ID No.:</td><td>${esc(h.memberId)}</td></tr><tr><td>Date Processed:</td><td>${date(h.processedDate, 'month')}</td></tr><tr><td>Eligibility Through:</td><td>${date('2026-10-31', 'month')}</td></tr></table></div>
<h2>STATEMENT OF BENEFITS PAID</h2>
<p>The Fund has processed the following claims for you and your dependents. This is not a bill. Keep this statement with your records.</p>
${blocks}
<table class="sum"><tr><th colspan="2">Summary of this statement</th></tr>
<tr><td>Total charges</td><td class="amt">${m(all.billed)}</td></tr><tr><td>PPO reductions</td><td class="amt">${m(all.discount)}</td></tr><tr><td>Not eligible</td><td class="amt">${m(all.notCovered)}</td></tr>
<tr><td>Fund payments</td><td class="amt">${m(all.paid)}</td></tr><tr><td>Participant share</td><td class="amt">${m(all.owe)}</td></tr></table>
<p class="rc"><b>Remark code</b><br>${c.claims.map((k) => k.header.remarks).filter(Boolean).map(esc).join('<br>')}</p>
<p class="fine">You or your provider may appeal any denial to the Board of Trustees in writing within 180 days of the date processed.</p>`;
  return page({
    title: 'Statement of Benefits Paid', font, size: '8.5pt', body, css: `
  .lh { text-align: center; border-bottom: 3px double #000; padding-bottom: 4pt; } .nm { font-size: 13pt; font-weight: bold; } .tr { font-size: 7pt; font-style: italic; }
  .cols { display: flex; justify-content: space-between; margin: 12pt 0; } .p td { padding: 1pt 6pt 1pt 0; } .p td:first-child { text-align: right; }
  h2 { text-align: center; font-size: 11pt; margin: 6pt 0; letter-spacing: 1pt; } h3 { font-size: 9.5pt; margin: 12pt 0 1pt; } .who { font-style: italic; margin-bottom: 3pt; }
  .svc { width: 100%; } .svc th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 3pt; font-size: 7.5pt; vertical-align: bottom; } .svc td { padding: 2pt 3pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; } .s { margin: 3pt 0 0; }
  .sum { margin: 14pt 0 0 auto; width: 200pt; border: 1px solid #000; } .sum th { text-align: left; border-bottom: 1px solid #000; padding: 2pt 4pt; } .sum td { padding: 1pt 4pt; }
  .rc { margin-top: 12pt; } .fine { font-size: 7.5pt; margin-top: 8pt; }`,
  });
}

export default {
  name: 'union-fund-member-share-letter-claims-n2',
  font: 'C059',
  features: 'union health fund statement: centred letterhead with locals and trustees; numbered claim headings; Charges / PPO Reduction / Not Eligible / Fund Allowance / Fund Payment / Participant Share with the share told in a sentence; modifier joined by a hyphen; summary box; M/D/YY',
  content,
  layout,
};
