// An auto insurer's explanation of personal injury protection (no-fault)
// benefits, printed by its claims system in fixed-width capitals: the insured
// and the policy stand where a health plan puts the member, the injured
// person is the patient, and one auto claim with its date of loss covers
// every bill. Each provider's bill is reviewed against the fee schedule
// (a percentage of the federal schedule), the PIP deductible comes off the
// first bill received, PIP pays 80% and the claimant owes the other 20%;
// massage by a therapist is not payable. The PIP limit, what has been paid
// against it and what remains are told in a ledger and in sentences.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe'];
const CODES = {
  FS2: 'CHARGE REDUCED TO 200% OF THE PARTICIPATING PHYSICIANS FEE SCHEDULE (MEDICARE PART B) PER POLICY.',
  DED: 'APPLIED TO THE $500.00 PIP DEDUCTIBLE ELECTED ON THIS POLICY.',
  C20: 'PIP PAYS 80% OF THE ALLOWED AMOUNT. THE REMAINING 20% IS THE CLAIMANT\'S RESPONSIBILITY OR MAY BE SUBMITTED TO MEDICAL PAYMENTS COVERAGE.',
  MT1: 'MASSAGE BY A LICENSED MASSAGE THERAPIST IS NOT REIMBURSABLE UNDER PIP.',
};
const remarksOf = (codes) => codes.map((code) => `${code} ${CODES[code]}`).join(' ');
const pip = (line) => ({ ...line, coinsurance: Math.round(line.allowed * 20) / 100 });

const er = eobClaim({
  claim: 'PIP-26-0031174', patient: 'JUNE M. VANTERPOOL', practice: 'COASTAL EMERGENCY PHYSICIANS PA', doctor: 'DANIELA ROSSETTI MD',
  npi: '1740392658', tin: '59-3318204', remarks: remarksOf(['FS2', 'DED']),
}, [
  { date: '2026-01-09', code: '99284', modifiers: '25', desc: 'ER VISIT MOD-HIGH', billed: 980.00, allowed: 264.30, deductible: 264.30, reasonCodes: 'FS2 DED' },
  { date: '2026-01-09', code: '12002', desc: 'REPAIR SIMPLE LAC 2.6-7.5CM', billed: 420.00, allowed: 235.70, deductible: 235.70, reasonCodes: 'FS2 DED' },
], KEPT);
const chiro = eobClaim({
  claim: 'PIP-26-0031174', patient: 'JUNE M. VANTERPOOL', practice: 'SANDHILL CHIROPRACTIC & REHAB LLC', doctor: 'GARETH PEMBERTON DC',
  npi: '1265908341', tin: '46-2071593', payee: 'SANDHILL CHIROPRACTIC & REHAB LLC', checkNo: '0007718343', remarks: remarksOf(['FS2', 'C20', 'MT1']),
}, [
  pip({ date: '2026-01-12', code: '99203', desc: 'NEW PT EXAM LOW', billed: 245.00, allowed: 218.60, reasonCodes: 'FS2 C20' }),
  pip({ date: '2026-01-12', code: '72040', desc: 'X-RAY CERVICAL SPINE 2-3 VW', billed: 140.00, allowed: 72.58, reasonCodes: 'FS2 C20' }),
  pip({ date: '2026-01-12', code: '97140', modifiers: 'GP', desc: 'MANUAL THERAPY 2 UNITS', billed: 150.00, allowed: 121.42, reasonCodes: 'FS2 C20' }),
  { date: '2026-01-12', code: '97124', modifiers: 'GP', desc: 'MASSAGE THERAPY', billed: 90.00, allowed: 0, notCovered: 90.00, reasonCodes: 'MT1' },
  pip({ date: '2026-01-14', code: '98941', desc: 'CMT SPINAL 3-4 REGIONS', billed: 95.00, allowed: 82.90, reasonCodes: 'FS2 C20' }),
  pip({ date: '2026-01-14', code: '97140', modifiers: 'GP', desc: 'MANUAL THERAPY 2 UNITS', billed: 150.00, allowed: 121.42, reasonCodes: 'FS2 C20' }),
], KEPT);

const content = {
  kind: 'eob',
  header: {
    plan: 'HARBORLINE MUTUAL AUTO INSURANCE CO',
    member: 'HOLLIS R. VANTERPOOL',
    memberId: 'HMA-4471-02988',
    processedDate: '2026-02-03',
    appealAddress: 'HARBORLINE MUTUAL PIP DISPUTE UNIT, PO BOX 22870, TAMPA FL 33622',
  },
  claims: [er, chiro],
};

const LIMIT = 10000;

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const bill = (claim, i, received, billNo) => {
    const k = claim.header;
    const rows = claim.lines.map((l) => `<tr><td>${date(l.date, 'mdyy')}</td><td>${esc(l.code)}</td><td>${esc(l.modifiers || '')}</td><td>${esc(l.desc)}</td>${KEPT.map((key) => `<td class="amt">${m(l[key])}</td>`).join('')}<td>${esc(l.reasonCodes)}</td></tr>`).join('\n');
    const totals = KEPT.map((key) => `<td class="amt">${m(sum(claim.lines, key))}</td>`).join('');
    return `<div class="bill">BILL ${i + 1} OF ${c.claims.length}  BILL NO ${billNo}  RECEIVED ${date(received, 'mdyy')}</div>
<table class="pv"><tr><td>PROVIDER: ${esc(k.practice)}</td><td>TIN: ${esc(k.tin)}</td><td>NPI: ${esc(k.npi)}</td></tr><tr><td>TREATING: ${esc(k.doctor)}</td><td colspan="2">INJURED PERSON: ${esc(k.patient)}</td></tr></table>
<table class="ln"><thead><tr><th>DOS</th><th>PROC</th><th>MOD</th><th>DESCRIPTION</th><th class="amt">BILLED</th><th class="amt">FS<br>REDUCT</th><th class="amt">FS<br>ALLOWED</th><th class="amt">NOT<br>PAYABLE</th><th class="amt">PIP<br>DEDUCT</th><th class="amt">CLMT<br>20%</th><th class="amt">PIP<br>PAID</th><th class="amt">CLMT<br>RESP</th><th>RSN</th></tr></thead><tbody>
${rows}
<tr class="tot"><td colspan="4">BILL TOTAL</td>${totals}<td></td></tr></tbody></table>
<div class="pay">${k.checkNo ? `PAID TO: ${esc(k.payee)}  CHECK NO: ${esc(k.checkNo)}  AMOUNT: ${m(k.totalPaid)}` : 'NO PAYMENT ISSUED ON THIS BILL - ALLOWED AMOUNT APPLIED TO THE PIP DEDUCTIBLE'}</div>`;
  };
  const paid = sum(c.claims.map((claim) => claim.header), 'totalPaid');
  const before = 0;
  const body = `<div class="lh">${esc(h.plan)}<br><span class="sub">PERSONAL INJURY PROTECTION CLAIMS &middot; PO BOX 22810 &middot; TAMPA FL 33622 &middot; 1-800-555-0119</span></div>
<div class="ttl">EXPLANATION OF PIP BENEFITS &middot; THIS IS NOT A BILL</div>
<table class="facts"><tr><td>NAMED INSURED:</td><td>${esc(h.member)}</td><td>CLAIM NUMBER:</td><td>${esc(c.claims[0].header.claim)}</td></tr>
<tr><td>POLICY NUMBER:</td><td>${esc(h.memberId)}</td><td>DATE OF LOSS:</td><td>${date('2026-01-09', 'mdyy')}</td></tr>
<tr><td>COVERAGE:</td><td>PIP $10,000 / $500 DED</td><td>DATE PROCESSED:</td><td>${date(h.processedDate, 'mdyy')}</td></tr>
<tr><td>VEHICLE:</td><td>2021 SUBARU OUTBACK</td><td>ADJUSTER:</td><td>K. ABERNATHY X4471</td></tr></table>
${c.claims.map((claim, i) => bill(claim, i, ['2026-01-20', '2026-01-27'][i], ['B0014906', 'B0015222'][i])).join('\n')}
<div class="cap">PIP BENEFIT LEDGER</div>
<table class="ledger"><tr><td>PIP LIMIT</td><td class="amt">${m(LIMIT)}</td></tr><tr><td>PAID BEFORE THIS EXPLANATION</td><td class="amt">${m(before)}</td></tr>
<tr><td>PAID THIS EXPLANATION</td><td class="amt">${m(paid)}</td></tr><tr><td>PIP BENEFITS REMAINING</td><td class="amt">${m(LIMIT - before - paid)}</td></tr></table>
<div class="codes"><div class="cap">REASON CODES</div>${Object.entries(CODES).map(([code, text]) => `<div>${code}  ${esc(text)}</div>`).join('')}</div>
<p class="fine">THE $500.00 PIP DEDUCTIBLE HAS BEEN MET IN FULL ON BILL 1. OF YOUR $10,000.00 PIP LIMIT, $${m(LIMIT - before - paid)} REMAINS FOR THIS ACCIDENT. AN EXAMINATION UNDER OATH OR INDEPENDENT MEDICAL EXAM MAY BE REQUESTED BEFORE FURTHER BILLS ARE PAID. A PROVIDER OR CLAIMANT WHO DISAGREES WITH THIS PAYMENT MUST SEND A PRE-SUIT DEMAND LETTER WITH AN ITEMIZED STATEMENT TO ${esc(h.appealAddress)}.</p>`;
  return page({
    title: 'Explanation of PIP Benefits', font, size: '7pt', margin: '0.45in', body, css: `
  .lh { font-size: 10pt; font-weight: bold; } .sub { font-size: 7pt; font-weight: normal; }
  .ttl { margin: 6pt 0; padding: 2pt 0; border-top: 1px solid #000; border-bottom: 1px solid #000; font-weight: bold; text-align: center; }
  .facts td { padding: 0.5pt 10pt 0.5pt 0; } .bill { margin-top: 9pt; font-weight: bold; background: #ddd; padding: 1.5pt 3pt; white-space: pre; }
  .pv { width: 100%; } .pv td { padding: 0.5pt 8pt 0.5pt 0; }
  .ln { width: 100%; margin-top: 3pt; } .ln th { border-bottom: 1px dashed #000; padding: 1pt 3pt; vertical-align: bottom; } .ln td { padding: 1pt 3pt; }
  .tot td { border-top: 1px dashed #000; font-weight: bold; } .pay { white-space: pre; margin-top: 2pt; }
  .cap { font-weight: bold; margin-top: 9pt; text-decoration: underline; } .ledger td { padding: 0.5pt 12pt 0.5pt 0; }
  .codes div { margin: 1pt 0; white-space: pre-wrap; } .fine { margin-top: 8pt; }`,
  });
}

export default {
  name: 'auto-pip-two-bills-fee-schedule-limit-ledger-x3',
  font: 'Liberation Mono',
  features: 'auto insurer\'s explanation of personal injury protection (no-fault) benefits in fixed-width capitals: named insured, policy number, claim number, date of loss, PIP limit and deductible, date processed, vehicle and adjuster as run-in label pairs in four columns; two provider bills under grey captions (bill no., received date) with provider, TIN, NPI, treating doctor and injured person; DOS / PROC / MOD / DESCRIPTION / BILLED / FS REDUCT / FS ALLOWED / NOT PAYABLE / PIP DEDUCT / CLMT 20% / PIP PAID / CLMT RESP / RSN under two-line headings; a bill paid nothing as it meets the deductible, with a no-payment line in place of the check; a massage line not payable; bill totals under dashes; paid to, check number and amount on one line; PIP limit ledger; reason codes explained; deductible, limit left and dispute address in a capital paragraph; MM/DD/YY; one claim number for both bills',
  content,
  layout,
};
