// A union health fund's EOB as the secondary plan: the primary carrier's
// name, claim number and payment date in each claim's label grid; an "Other
// Carrier Paid" column between this plan's allowed amount and what it did not
// cover; under each claim a worksheet of how the two plans were coordinated,
// with its amounts in sentences; numeric remark codes explained per claim;
// the fund's payment to the provider in a ruled line under the worksheet.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

// This plan's normal benefit is 80% of its allowed amount; it pays what the
// primary carrier left, never more than that benefit.
function cobLine({ billed, allowed, other, notCovered = 0, ...rest }) {
  const normal = cents(allowed * 0.8);
  const paid = cents(Math.max(0, Math.min(cents(allowed - other), normal)));
  const owe = cents(allowed - other - paid + notCovered);
  return { line: { ...rest, billed, allowed, notCovered, paid, owe }, other, normal };
}

const REMARKS = {
  127: 'Benefits were coordinated with the other carrier. This plan paid up to its normal benefit.',
  214: 'The other carrier paid the Fund allowed amount or more. No further benefit is payable.',
  308: 'The other carrier applied this charge to its deductible.',
  415: 'Vitamin D testing is not covered without a qualifying diagnosis. The other carrier also denied it.',
};
const raw = [
  { header: { claim: '2026-0611-88213', patient: 'Amara Pryce-Whitaker', practice: 'Shoreline Cardiology Group', doctor: 'Viktor Haldane, MD', npi: '1902847731', network: 'In network', payee: 'SHORELINE CARDIOLOGY GROUP', checkNo: '0048812345' }, eft: true,
    primary: { carrier: 'Bayline Health Plan PPO', claim: 'BHP-7730194452', paidOn: '2026-05-29' },
    items: [
      cobLine({ date: '2026-05-04', code: '99215', desc: 'Office visit, established', billed: 310.00, allowed: 182.40, other: 145.92, reasonCodes: '127' }),
      cobLine({ date: '2026-05-04', code: '93306', desc: 'Echocardiogram, complete', billed: 1150.00, allowed: 420.80, other: 336.64, reasonCodes: '127' }),
      cobLine({ date: '2026-05-04', code: '93000', desc: 'ECG, 12 lead', billed: 88.00, allowed: 17.10, other: 17.10, reasonCodes: '214' }),
    ] },
  { header: { claim: '2026-0611-88240', patient: 'Amara Pryce-Whitaker', practice: 'Coastal Reference Laboratories', npi: '1477203985', network: 'In network', payee: 'COASTAL REFERENCE LABORATORIES', checkNo: '2091847' },
    primary: { carrier: 'Bayline Health Plan PPO', claim: 'BHP-7730196010', paidOn: '2026-06-01' },
    items: [
      cobLine({ date: '2026-05-06', code: '80061', desc: 'Lipid panel', billed: 96.00, allowed: 18.39, other: 0, reasonCodes: '308' }),
      cobLine({ date: '2026-05-06', code: '83036', desc: 'Hemoglobin A1c', billed: 64.00, allowed: 13.32, other: 0, reasonCodes: '308' }),
      cobLine({ date: '2026-05-06', code: '82306', desc: 'Vitamin D, 25 hydroxy', billed: 148.00, allowed: 0, other: 0, notCovered: 148.00, reasonCodes: '415' }),
    ] },
];

const claims = raw.map(({ header, items }) => {
  const lines = items.map((item) => item.line);
  const used = [...new Set(lines.map((line) => line.reasonCodes))].sort();
  return {
    header: {
      ...header,
      totalBilled: sum(lines, 'billed'), totalAllowed: sum(lines, 'allowed'), totalPaid: sum(lines, 'paid'), totalOwe: sum(lines, 'owe'),
      remarks: used.map((code) => `${code} ${REMARKS[code]}`).join(' '),
    },
    lines,
  };
});

const content = {
  kind: 'eob',
  header: { plan: 'Granite Trades Health & Welfare Fund', member: 'Leonard Pryce-Whitaker', memberId: 'GT-448120-02', group: 'LOCAL 117', processedDate: '2026-06-11' },
  claims,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const md = (v) => money(v, { comma: true, dollar: true });
  const block = (claim, i) => {
    const ch = claim.header;
    const { primary, items, eft } = raw[i];
    const other = sum(items, 'other');
    const normal = sum(items, 'normal');
    const rows = items.map(({ line, other: o }) => `<tr><td>${date(line.date, 'mdyy')}</td><td>${esc(line.code)}</td><td>${esc(line.desc)}</td>
<td class="amt">${m(line.billed)}</td><td class="amt">${m(line.allowed)}</td><td class="amt">${m(o)}</td><td class="amt">${m(line.notCovered)}</td>
<td class="amt">${m(line.paid)}</td><td class="amt">${m(line.owe)}</td><td class="c">${esc(line.reasonCodes)}</td></tr>`).join('\n');
    const grid = [
      ['Patient', ch.patient], ['Claim Number', ch.claim], ['Provider', ch.practice], ['Rendering Provider', ch.doctor || 'Same as provider'],
      ['Provider NPI', ch.npi], ['Network Status', 'Fund PPO (in-network)'], ['Primary Carrier', primary.carrier], ['Primary Claim #', primary.claim],
    ];
    const cells = [0, 2, 4, 6].map((n) => `<tr>${grid.slice(n, n + 2).map(([k, v]) => `<td class="k">${k}</td><td>${esc(v)}</td>`).join('')}</tr>`).join('');
    const codes = [...new Set(items.map(({ line }) => line.reasonCodes))].sort();
    return `<div class="claim"><div class="cap">CLAIM ${i + 1} OF ${c.claims.length}</div>
<table class="grid">${cells}</table>
<table class="svc"><thead><tr><th>Date of<br>Service</th><th>Proc</th><th>Description</th><th class="amt">Charges</th><th class="amt">Fund<br>Allowed</th>
<th class="amt">Other<br>Carrier Paid</th><th class="amt">Not<br>Covered</th><th class="amt">Paid by<br>Fund</th><th class="amt">Patient<br>Resp.</th><th class="c">Rmk</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="3">CLAIM TOTALS</td><td class="amt">${m(ch.totalBilled)}</td><td class="amt">${m(ch.totalAllowed)}</td><td class="amt">${m(other)}</td>
<td class="amt">${m(sum(claim.lines, 'notCovered'))}</td><td class="amt">${m(ch.totalPaid)}</td><td class="amt">${m(ch.totalOwe)}</td><td></td></tr></tbody></table>
<div class="ws"><b>How we coordinated this claim.</b> Had the Fund been your only plan, it would have paid ${md(normal)}. ${esc(primary.carrier)} paid
${md(other)} on ${date(primary.paidOn, 'month')}. The Fund paid the balance of its allowed amount left after that payment, up to its own benefit.
Your Fund benefit credit for this claim is ${md(cents(normal - claim.header.totalPaid))}.</div>
<div class="rmk">${codes.map((code) => `<div><b>${code}</b> ${esc(REMARKS[code])}</div>`).join('')}</div>
<div class="pay">PAYMENT: ${md(ch.totalPaid)} TO ${esc(ch.payee)} &nbsp; ${eft ? 'EFT TRACE' : 'CHECK NO.'} ${esc(ch.checkNo)}</div></div>`;
  };
  const body = `<div class="lh"><div class="fund">${esc(h.plan)}</div><div>Fund Office · 2250 Millrace Road · Concord, NH 03301 · 603-555-0143</div></div>
<div class="two"><div class="addr">LEONARD PRYCE-WHITAKER<br>16 BIRCHWOOD TER<br>BOW NH 03304-4417</div>
<table class="ids"><tr><td>Participant</td><td>${esc(h.member)}</td></tr><tr><td>Participant ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Group</td><td>${esc(h.group)}</td></tr><tr><td>Date Processed</td><td>${date(h.processedDate, 'mdy')}</td></tr>
<tr><td>Coverage</td><td>Secondary (spouse)</td></tr></table></div>
<h1>EXPLANATION OF BENEFITS &mdash; SECONDARY COVERAGE</h1>
<p class="intro">This is not a bill. Your spouse's employer plan is primary for her claims. The Fund received the claims below with the primary
carrier's explanation of benefits and paid as the secondary plan.</p>
${c.claims.map(block).join('\n')}
<p class="fine">If you disagree with how a claim was paid, write to the Board of Trustees, Appeals Committee, at the Fund Office within 180 days of the
date processed. The Fund's calendar-year deductible of $250.00 has been met by coordination credits. Please tell the Fund Office if other coverage ends.</p>`;
  return page({
    title: 'Secondary EOB', font, size: '7.8pt', margin: '0.5in', body, css: `
  .lh { border-bottom: 2px solid #222; padding-bottom: 3pt; } .fund { font-size: 13pt; font-weight: bold; }
  .two { display: flex; justify-content: space-between; margin-top: 8pt; } .addr { margin-top: 8pt; }
  .ids td { padding: 0 5pt; } .ids td:first-child { font-weight: bold; text-align: right; }
  h1 { font-size: 10.5pt; text-align: center; margin: 10pt 0 4pt; letter-spacing: 0.5pt; } .intro { margin: 0 0 6pt; }
  .claim { border: 1px solid #222; margin-top: 8pt; padding: 0 0 4pt; } .cap { background: #222; color: #fff; font-weight: bold; padding: 2pt 5pt; }
  .grid { width: 100%; margin: 3pt 0; } .grid td { padding: 0 5pt; } .grid .k { font-weight: bold; width: 1.25in; white-space: nowrap; }
  .svc { width: 100%; } .svc th { vertical-align: bottom; border-top: 1px solid #222; border-bottom: 1px solid #222; padding: 1pt 3pt; font-size: 7pt; }
  .svc td { padding: 1pt 3pt; } .svc .tot td { border-top: 1px solid #222; font-weight: bold; } .c { text-align: center; }
  .ws { margin: 4pt 5pt; padding: 3pt 5pt; background: #eee; font-size: 7.3pt; } .rmk { margin: 2pt 5pt; font-size: 7.3pt; }
  .pay { margin: 3pt 5pt 0; border-top: 1px dotted #222; padding-top: 2pt; font-weight: bold; } .fine { font-size: 7pt; margin-top: 8pt; }`,
  });
}

export default {
  name: 'cob-secondary-fund-eob-other-carrier-worksheet-t4',
  font: 'DejaVu Serif',
  features: 'union fund secondary EOB with an Other Carrier Paid column and a coordination worksheet',
  content,
  layout,
};
