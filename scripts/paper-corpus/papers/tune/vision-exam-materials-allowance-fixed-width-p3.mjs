// A vision benefits company's EOB printed fixed-width: one claim per family
// member, the exam and the materials (lenses, frame, contact lenses) as
// lines with V-codes, each material's allowance, the amount over it that the
// member pays as NOT COVERED, a materials copay once per claim, and the
// next-eligible dates as a block under each claim.
import { date, money, esc } from '../../format.mjs';
import { eobClaim } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'copay', 'notCovered', 'paid', 'owe'];

const content = {
  kind: 'eob',
  header: {
    plan: 'ClearSight Vision Benefits',
    member: 'Okafor, Adaeze N',
    memberId: 'CSV118820457',
    group: 'G-30917',
    processedDate: '2026-08-14',
  },
  claims: [
    eobClaim({ claim: 'V2608-0031176', patient: 'Okafor, Adaeze N', practice: 'Bright Eyes Optometry', doctor: 'Lena Marsh, OD', npi: '1023847716',
      network: 'In network', payee: 'Bright Eyes Optometry', checkNo: '5528103' }, [
      { date: '2026-07-30', code: '92014', desc: 'COMPREHENSIVE EYE EXAM', billed: 165.00, allowed: 165.00, copay: 10.00 },
      { date: '2026-07-30', code: 'V2203', desc: 'SINGLE VISION LENSES (PAIR)', billed: 120.00, allowed: 120.00, copay: 25.00 },
      { date: '2026-07-30', code: 'V2020', desc: 'FRAME', billed: 229.00, allowed: 150.00, notCovered: 79.00 },
      { date: '2026-07-30', code: 'V2750', desc: 'ANTI-REFLECTIVE COATING', billed: 95.00, allowed: 0.00, notCovered: 95.00 },
    ], AMOUNTS),
    eobClaim({ claim: 'V2608-0031190', patient: 'Okafor, Chidi J', practice: 'Bright Eyes Optometry', doctor: 'Lena Marsh, OD', npi: '1023847716',
      network: 'In network', payee: 'Bright Eyes Optometry', checkNo: '5528103' }, [
      { date: '2026-07-30', code: '92015', desc: 'REFRACTION', billed: 45.00, allowed: 45.00 },
      { date: '2026-07-30', code: '92310', desc: 'CONTACT LENS FITTING', billed: 80.00, allowed: 60.00, notCovered: 20.00 },
      { date: '2026-07-30', code: 'V2520', desc: 'CONTACT LENSES, SOFT', billed: 190.00, allowed: 150.00, notCovered: 40.00 },
    ], AMOUNTS),
  ],
};

const pad = (text, n, right = false) => {
  const s = String(text);
  return right ? s.padStart(n) : s.padEnd(n);
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rule = '-'.repeat(104);
  const head = `${pad('SVC DATE', 10)}${pad('CODE', 7)}${pad('SERVICE', 28)}${pad('BILLED', 10, true)}${pad('ALLOWANCE', 11, true)}${pad('COPAY', 8, true)}${pad('NOT COVERED', 12, true)}${pad('PLAN PAID', 11, true)}${pad('YOU PAY', 9, true)}`;
  const head2 = `${pad('', 45)}${pad('', 10)}${pad('', 11)}${pad('', 8)}${pad('(OVER ALLOW)', 12, true)}`;
  const row = (l) => `${pad(date(l.date, 'mdyy'), 10)}${pad(l.code, 7)}${pad(l.desc, 28)}${pad(m(l.billed), 10, true)}${pad(m(l.allowed), 11, true)}${pad(m(l.copay), 8, true)}${pad(m(l.notCovered), 12, true)}${pad(m(l.paid), 11, true)}${pad(m(l.owe), 9, true)}`;
  const claim = (k, n) => {
    const t = k.header;
    const copay = k.lines.reduce((s, l) => s + l.copay, 0);
    const nc = k.lines.reduce((s, l) => s + l.notCovered, 0);
    return esc(`CLAIM ${n}   CLAIM NO: ${t.claim}        PATIENT: ${t.patient}
PROVIDER: ${t.practice} / ${t.doctor}   NPI: ${t.npi}   ${t.network.toUpperCase()}
${rule}
${head}
${head2}
${rule}
${k.lines.map(row).join('\n')}
${pad('', 45)}${pad('-------', 10, true)}${pad('-------', 11, true)}${pad('-----', 8, true)}${pad('-------', 12, true)}${pad('-------', 11, true)}${pad('-------', 9, true)}
${pad('CLAIM TOTAL', 45)}${pad(m(t.totalBilled), 10, true)}${pad(m(t.totalAllowed), 11, true)}${pad(m(copay), 8, true)}${pad(m(nc), 12, true)}${pad(m(t.totalPaid), 11, true)}${pad(m(t.totalOwe), 9, true)}

PAID TO: ${t.payee}   EFT NO: ${t.checkNo}
`);
  };
  const elig = (lines) => `<div class="elig">NEXT ELIGIBLE: ${lines.map(([what, when]) => `${esc(what)} ${esc(when)}`).join(' &nbsp;&nbsp; ')}</div>`;
  const body = `<pre class="top">${esc(`${h.plan.toUpperCase()}                                          EXPLANATION OF BENEFITS
PO BOX 66120  ST LOUIS MO 63166                                    THIS IS NOT A BILL

MEMBER:  ${h.member}                  MEMBER ID: ${h.memberId}
GROUP:   ${h.group}                           DATE PROCESSED: ${date(h.processedDate, 'mdyy')}
`)}</pre>
<pre>${claim(c.claims[0], 1)}</pre>${elig([['EXAM', '07/30/27'], ['LENSES', '07/30/27'], ['FRAME', '07/30/28']])}
<pre>${claim(c.claims[1], 2)}</pre>${elig([['EXAM', '07/30/27'], ['CONTACTS', '07/30/27']])}
<pre class="fine">${esc(`MATERIALS: FRAME ALLOWANCE $150.00. CONTACT LENS ALLOWANCE $150.00 IN LIEU OF GLASSES. AMOUNTS OVER THE
ALLOWANCE AND LENS OPTIONS NOT IN YOUR PLAN ARE YOUR RESPONSIBILITY. CONTACT LENS FITTING IS COVERED
UP TO $60.00. TO APPEAL, WRITE WITHIN 180 DAYS TO CLEARSIGHT APPEALS, PO BOX 66124, ST LOUIS MO 63166.`)}</pre>`;
  return page({
    title: 'Vision EOB', font, size: '7.5pt', margin: '0.5in', body, css: `
  pre { font-family: inherit; margin: 0 0 4pt; } .top { border-bottom: 1px solid #000; padding-bottom: 4pt; margin-bottom: 10pt; }
  .elig { margin: 0 0 14pt; padding: 2pt 4pt; border: 1px dashed #000; display: inline-block; } .fine { margin-top: 8pt; }`,
  });
}

export default {
  name: 'vision-exam-materials-allowance-fixed-width-p3',
  font: 'Liberation Mono',
  features: 'vision plan EOB in fixed-width upper case: two claims (one a family member), exam and materials lines with V-codes; BILLED / ALLOWANCE / COPAY / NOT COVERED (OVER ALLOW) two-line heading / PLAN PAID / YOU PAY; a lens option not covered at 0.00 allowance; CLAIM TOTAL under dashes; PAID TO and EFT NO; dashed next-eligible box per claim; allowances in fine print; LAST, FIRST; MM/DD/YY',
  content,
  layout,
};
