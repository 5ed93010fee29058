// An older carrier's dense EOB: one bordered grid of many narrow columns
// under two-line abbreviated headings, a From and a Thru date, units, and
// Other Ins (the plan printed it, nothing was paid elsewhere) among the
// amounts; each claim opens with a shaded identity row inside the grid and
// closes with a CLAIM TOTAL row; a REPORT TOTAL row adds all claims. Header
// boxes in a ruled strip of small labels; MM/DD/YY.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];

function claim(header, rows) {
  const lines = printedAmounts(rows.map(eobLine), AMOUNTS);
  return {
    header: { ...header, totalBilled: sum(lines, 'billed'), totalAllowed: sum(lines, 'allowed'), totalPaid: sum(lines, 'paid'), totalOwe: sum(lines, 'owe') },
    lines,
  };
}

const claims = [
  claim({ claim: '25163A04471', patient: 'DARNELL P. WHITCOMB', practice: 'TRI-COUNTY ORTHOPEDIC ASSOC', doctor: 'G. ALBRECHT MD', npi: '1487620395', network: 'In network' }, [
    { date: '2025-06-02', thru: '2025-06-02', code: '99204', units: 1, billed: 310.00, allowed: 168.44, deductible: 168.44, reasonCodes: '01' },
    { date: '2025-06-02', thru: '2025-06-02', code: '73030', modifiers: 'RT', units: 1, billed: 96.00, allowed: 38.90, deductible: 38.90, reasonCodes: '01' },
    { date: '2025-06-02', thru: '2025-06-02', code: '20610', modifiers: 'RT', units: 1, billed: 225.00, allowed: 82.16, deductible: 42.66, coinsurance: 7.90, reasonCodes: '01 02' },
  ]),
  claim({ claim: '25163A04488', patient: 'DARNELL P. WHITCOMB', practice: 'TRI-COUNTY PHYSICAL THERAPY', doctor: 'L. VENKATARAMAN PT', npi: '1902846173', network: 'In network' }, [
    { date: '2025-06-09', thru: '2025-06-09', code: '97161', modifiers: 'GP', units: 1, billed: 180.00, allowed: 96.30, copay: 25.00, reasonCodes: '03' },
    { date: '2025-06-09', thru: '2025-06-09', code: '97110', modifiers: 'GP', units: 2, billed: 140.00, allowed: 58.86, reasonCodes: '' },
    { date: '2025-06-09', thru: '2025-06-09', code: '97140', modifiers: 'GP, 59', units: 1, billed: 75.00, allowed: 0.00, notCovered: 75.00, reasonCodes: '14' },
  ]),
  claim({ claim: '25163A04502', patient: 'CAMILLE R. WHITCOMB', practice: 'VALLEY MEDICAL LABORATORY', npi: '1366029584', network: 'Out of network' }, [
    { date: '2025-06-04', thru: '2025-06-04', code: '80053', units: 1, billed: 118.00, allowed: 22.10, coinsurance: 8.84, notCovered: 95.90, reasonCodes: '02 22' },
    { date: '2025-06-04', thru: '2025-06-04', code: '85025', units: 1, billed: 54.00, allowed: 10.67, coinsurance: 4.27, notCovered: 43.33, reasonCodes: '02 22' },
  ]),
].map((k) => ({ ...k, lines: k.lines.map(({ units, thru, ...rest }) => ({ ...rest, reasonCodes: rest.reasonCodes ? rest.reasonCodes.split(' ').join(', ') : undefined })) }));

// Units and thru dates are printed from here: they are no boxes of an EOB line.
const UNITS = [[1, 1, 1], [1, 2, 1], [1, 1]];

const REMARKS = {
  '01': 'AMOUNT APPLIED TO MEMBER DEDUCTIBLE.',
  '02': 'MEMBER COINSURANCE AMOUNT.',
  '03': 'MEMBER COPAYMENT AMOUNT.',
  14: 'SERVICE NOT SEPARATELY PAYABLE WHEN BILLED WITH EVALUATION ON THE SAME DAY.',
  22: 'CHARGE EXCEEDS OUT-OF-NETWORK MAXIMUM ALLOWABLE. MEMBER MAY BE BILLED THE DIFFERENCE.',
};

const claimsWithRemarks = claims.map((k) => {
  const codes = [...new Set(k.lines.flatMap((l) => (l.reasonCodes ? l.reasonCodes.split(', ') : [])))].sort();
  return { ...k, header: { ...k.header, remarks: codes.map((code) => `${code} ${REMARKS[code]}`).join(' ') } };
});

const content = {
  kind: 'eob',
  header: {
    plan: 'KEYSTONE BENEFIT ASSURANCE CO.',
    member: 'DARNELL P. WHITCOMB',
    memberId: 'KBA 417 22 9068',
    group: 'G-20415',
    processedDate: '2025-06-20',
  },
  claims: claimsWithRemarks,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const heads = ['LN', 'DATE<br>FROM', 'DATE<br>THRU', 'PROC', 'MOD', 'UN', 'BILLED<br>CHARGE', 'PPO<br>DISC', 'ALLOW<br>AMT', 'NOT<br>COVRD', 'OTHER<br>INS', 'DEDUCT', 'CO-<br>PAY', 'CO-<br>INS', 'PLAN<br>PAID', 'MEMBER<br>RESP', 'RMK'];
  const rows = c.claims.map((k, ci) => {
    const kh = k.header;
    const ident = `<tr class="id"><td colspan="17">CLAIM ${esc(kh.claim)} &nbsp; PATIENT ${esc(kh.patient)} &nbsp; PROVIDER ${esc(kh.practice)}${kh.doctor ? ` / ${esc(kh.doctor)}` : ''} &nbsp; NPI ${esc(kh.npi)} &nbsp; ${kh.network === 'In network' ? 'PAR' : 'NON-PAR'}</td></tr>`;
    const lines = k.lines.map((l, i) => `<tr><td>${i + 1}</td><td>${date(l.date, 'mdyy')}</td><td>${date(l.date, 'mdyy')}</td><td>${esc(l.code)}</td><td class="nowrap">${esc((l.modifiers || '').replace(', ', ' '))}</td><td class="amt">${UNITS[ci][i]}</td>`
      + `${['billed', 'discount', 'allowed', 'notCovered'].map((key) => `<td class="amt">${m(l[key])}</td>`).join('')}<td class="amt">.00</td>`
      + `${['deductible', 'copay', 'coinsurance', 'paid', 'owe'].map((key) => `<td class="amt">${m(l[key])}</td>`).join('')}<td class="nowrap">${esc((l.reasonCodes || '').replace(', ', ' '))}</td></tr>`).join('\n');
    const t = sums(k.lines, AMOUNTS);
    const tot = `<tr class="tot"><td colspan="6">CLAIM TOTAL</td>${['billed', 'discount', 'allowed', 'notCovered'].map((key) => `<td class="amt">${m(t[key])}</td>`).join('')}<td class="amt">.00</td>${['deductible', 'copay', 'coinsurance', 'paid', 'owe'].map((key) => `<td class="amt">${m(t[key])}</td>`).join('')}<td></td></tr>`;
    return ident + lines + tot;
  }).join('\n');
  const all = Object.fromEntries(AMOUNTS.map((key) => [key, c.claims.reduce((s, k) => s + sum(k.lines, key), 0)]));
  const grand = `<tr class="grand"><td colspan="6">REPORT TOTAL</td>${['billed', 'discount', 'allowed', 'notCovered'].map((key) => `<td class="amt">${m(all[key])}</td>`).join('')}<td class="amt">.00</td>${['deductible', 'copay', 'coinsurance', 'paid', 'owe'].map((key) => `<td class="amt">${m(all[key])}</td>`).join('')}<td></td></tr>`;
  const body = `<div class="hd"><div><b>${esc(h.plan)}</b><br>GROUP HEALTH CLAIMS DIVISION<br>P.O. BOX 1180 &nbsp; HARRISBURG PA 17108</div><div class="ttl">EXPLANATION OF BENEFITS<br><span>THIS IS NOT A BILL</span></div></div>
<table class="strip"><tr><td><small>INSURED</small>${esc(h.member)}</td><td><small>IDENTIFICATION NO.</small>${esc(h.memberId)}</td><td><small>GROUP NO.</small>${esc(h.group)}</td><td><small>PLAN</small>${esc(h.plan)}</td><td><small>DATE PROCESSED</small>${date(h.processedDate, 'mdyy')}</td><td><small>PAGE</small>1 OF 1</td></tr></table>
<table class="grid"><thead><tr>${heads.map((x) => `<th>${x}</th>`).join('')}</tr></thead><tbody>${rows}\n${grand}</tbody></table>
<div class="rmk"><b>REMARK CODES</b>${c.claims.map((k) => `<div><u>CLAIM ${esc(k.header.claim)}</u> ${esc(k.header.remarks)}</div>`).join('')}</div>
<div class="pay">PAYMENT SUMMARY: PROVIDERS PAID BY DRAFT UNDER SEPARATE COVER. NO PAYMENT IS ISSUED ON A CLAIM WHOSE PLAN PAID IS .00. MEMBER RESP IS THE AMOUNT THE PROVIDER MAY BILL YOU.</div>`;
  return page({
    title: 'EOB', font, size: '7.5pt', margin: '0.45in', body, css: `
  .hd { display: flex; justify-content: space-between; border-bottom: 2px solid #000; padding-bottom: 3pt; }
  .ttl { text-align: right; font-size: 11pt; font-weight: bold; } .ttl span { font-size: 8pt; }
  .strip { width: 100%; margin: 5pt 0; } .strip td { border: 1px solid #000; padding: 1pt 3pt; } .strip small { display: block; font-size: 6pt; }
  .grid { width: 100%; } .grid th, .grid td { border: 0.75px solid #000; padding: 1pt 2pt; } .grid th { font-size: 6.5pt; text-align: center; vertical-align: bottom; background: #e4e4e4; }
  .id td { background: #eeeeee; font-weight: bold; } .tot td { font-weight: bold; } .grand td { font-weight: bold; border-top: 2px solid #000; }
  .rmk { margin-top: 8pt; } .rmk div { margin: 2pt 0; } .pay { margin-top: 8pt; border: 1px solid #000; padding: 3pt; }`,
  });
}

export default {
  name: 'eob-narrow-bordered-grid-from-to-units-n2',
  font: 'DejaVu Serif',
  features: 'older carrier grid: seventeen narrow bordered columns under two-line abbreviated headings (LN, DATE FROM/THRU, PROC, MOD, UN, BILLED CHARGE, PPO DISC, ALLOW AMT, NOT COVRD, OTHER INS of .00, DEDUCT, CO-PAY, CO-INS, PLAN PAID, MEMBER RESP, RMK); three claims each opened by a shaded identity row inside the grid and closed by CLAIM TOTAL; REPORT TOTAL across claims; an out-of-network lab over the maximum allowable; remarks per claim; insured strip of tiny labels; MM/DD/YY',
  content,
  layout,
};
