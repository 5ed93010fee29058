// A self-funded employer plan's statement printed by the large carrier that
// administers it: the plan named as the payer and the carrier as claims
// administrator only; two claims each opened by a ruled line of run-in
// labels; columns Submitted / Repriced / Ineligible / Member Copay /
// Deductible / Coinsurance / Member Owes / Plan Pays; adjustment codes in a
// legend under all the claims; a year-to-date box; MM/DD/YY.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sums } from '../../amounts.mjs';
import { page, table, amountCells, amountColumns } from '../../html.mjs';

const KEPT = ['billed', 'allowed', 'notCovered', 'copay', 'deductible', 'coinsurance', 'owe', 'paid'];
const CODES = {
  '045': 'Charge exceeds the negotiated fee for this provider.',
  '1A': 'Member copayment.',
  '2B': 'Member deductible.',
  '3C': 'Member coinsurance at 20%.',
  '96': 'Not a covered benefit of your employer plan: hearing aids and fittings.',
};
const remarksOf = (codes) => codes.map((code) => `${code} ${CODES[code]}`).join(' ');

const claims = [
  eobClaim({ claim: 'A26 0215 7741 09', patient: 'Carmen Delacroix', practice: 'Riverbend ENT & Audiology', doctor: 'Owen Halvorsen, MD', npi: '1356047281', network: 'In network', checkNo: 'EFT 884102377', payee: 'Riverbend ENT & Audiology', remarks: remarksOf(['045', '1A', '96']) }, [
    { date: '2026-02-02', code: '99203', desc: 'OFFICE/OUTPT NEW LOW MDM', billed: 225.00, allowed: 131.46, copay: 35.00, reasonCodes: '045, 1A' },
    { date: '2026-02-02', code: '92557', desc: 'COMPREHENSIVE HEARING TEST', billed: 140.00, allowed: 58.20, reasonCodes: '045' },
    { date: '2026-02-02', code: 'V5261', desc: 'HEARING AID DIGITAL BINAURAL', billed: 3600.00, allowed: 0.00, notCovered: 3600.00, reasonCodes: '96' },
  ], KEPT),
  eobClaim({ claim: 'A26 0219 0318 44', patient: 'Luc Delacroix', practice: 'Prairie Gate Laboratory Services', npi: '1740598213', network: 'In network', checkNo: 'EFT 884102390', payee: 'Prairie Gate Laboratory Services', remarks: remarksOf(['045', '2B', '3C']) }, [
    { date: '2026-02-06', code: '80053', desc: 'COMPREHENSIVE METABOLIC PANEL', billed: 96.00, allowed: 14.12, deductible: 14.12, reasonCodes: '045, 2B' },
    { date: '2026-02-06', code: '83036', desc: 'HEMOGLOBIN A1C', billed: 64.00, allowed: 13.27, deductible: 13.27, reasonCodes: '045, 2B' },
    { date: '2026-02-06', code: '84443', desc: 'THYROID STIMULATING HORMONE', billed: 88.00, allowed: 23.50, deductible: 12.61, coinsurance: 2.18, reasonCodes: '045, 2B, 3C' },
  ], KEPT),
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Hollis & Reyes Manufacturing Employee Health Plan',
    member: 'Carmen Delacroix',
    memberId: 'W440291876',
    group: '3310825',
    processedDate: '2026-02-20',
  },
  claims,
};

function layout(c, font) {
  const { header: h } = c;
  const m = (v) => money(v, { comma: true });
  const columns = [
    { head: 'Service<br>Date', value: (i) => date(i.date, 'mdyy') },
    { head: 'Procedure', value: (i) => i.code },
    { head: 'Description', value: (i) => i.desc },
    ...amountColumns([['Submitted', 'billed'], ['Repriced', 'allowed'], ['Ineligible', 'notCovered'], ['Member<br>Copay', 'copay'],
      ['Deductible', 'deductible'], ['Coinsurance', 'coinsurance'], ['Member<br>Owes', 'owe'], ['Plan<br>Pays', 'paid']], m),
    { head: 'Adj<br>Code', cls: 'nowrap', value: (i) => i.reasonCodes },
  ];
  const claimBlock = ({ header: k, lines: items }, n) => `<div class="cl"><b>CLAIM ${n + 1}</b> &nbsp; Claim ID: <b>${esc(k.claim)}</b> &nbsp;|&nbsp; Patient: <b>${esc(k.patient)}</b> &nbsp;|&nbsp; Provider: <b>${esc(k.practice)}</b>${k.doctor ? ` &nbsp;|&nbsp; Rendering: <b>${esc(k.doctor)}</b>` : ''} &nbsp;|&nbsp; NPI ${esc(k.npi)} &nbsp;|&nbsp; ${esc(k.network)}</div>
${table(columns, [...items, { html: `<tr class="tot"><td colspan="3">Claim ${n + 1} Total</td>${amountCells(sums(items, KEPT), KEPT, m)}<td></td></tr>` }], { cls: 'items' })}
<div class="pay">Paid to: ${esc(k.payee)} &nbsp; Payment ref: ${esc(k.checkNo)}</div>`;
  const body = `<div class="hd"><div><div class="plan">${esc(h.plan)}</div><div class="adm">Claims administered by Keystone National Health Company, Administrative Services Only.<br>Keystone National provides claims payment services only and does not assume any financial risk for claims.</div></div>
<div class="box"><b>STATEMENT OF BENEFITS</b><br>This is not a bill.<br>Processed ${date(h.processedDate, 'mdyy')}</div></div>
<table class="mem"><tr><td>Employee</td><td>${esc(h.member)}</td><td>Employee ID</td><td>${esc(h.memberId)}</td><td>Group No.</td><td>${esc(h.group)}</td></tr></table>
${c.claims.map(claimBlock).join('')}
<div class="bottom"><div class="legend"><b>ADJUSTMENT CODE DESCRIPTIONS</b>${['045', '1A', '2B', '3C', '96'].map((code) => [code, CODES[code]]).map(([code, text]) => `<div><b>${code}</b> ${esc(text)}</div>`).join('')}</div>
<div class="ytd"><b>2026 PLAN YEAR TO DATE</b><table><tr><td></td><td class="amt">Met</td><td class="amt">Limit</td></tr>
<tr><td>Family deductible</td><td class="amt">40.00</td><td class="amt">3,000.00</td></tr><tr><td>Family out-of-pocket</td><td class="amt">77.18</td><td class="amt">7,000.00</td></tr></table></div></div>
<p class="fine">Your employer's plan, not Keystone National, pays the benefits shown. If you disagree with this decision, you or your authorized representative may file an appeal with the plan within 180 days of receiving this statement. Write to the Plan Appeals Unit, Keystone National Health Company, PO Box 64112, Harrisburg, PA 17106.</p>`;
  return page({
    title: 'Statement of Benefits', font, size: '7.5pt', body, margin: '0.45in', css: `
  .hd { display: flex; justify-content: space-between; align-items: flex-start; } .plan { font-size: 12pt; font-weight: bold; } .adm { font-size: 7pt; margin-top: 2pt; width: 380pt; }
  .box { border: 1pt solid #000; padding: 4pt 8pt; text-align: center; }
  .mem { margin: 8pt 0; border: 0.5pt solid #000; } .mem td { padding: 3pt 6pt; border: 0.5pt solid #000; } .mem td:nth-child(odd) { background: #e8e8e8; font-weight: bold; }
  .cl { border-top: 1.5pt solid #000; border-bottom: 0.5pt solid #000; padding: 3pt 0; margin-top: 10pt; }
  .items { width: 100%; } .items th { font-size: 6.5pt; vertical-align: bottom; padding: 2pt; border-bottom: 0.5pt dotted #000; } .items td { padding: 2pt 3pt; } .items td:last-child { padding-left: 8pt; }
  .tot td { font-weight: bold; border-top: 0.5pt solid #000; } .pay { font-size: 7pt; margin-top: 2pt; }
  .bottom { display: flex; gap: 18pt; margin-top: 14pt; } .legend { flex: 1; } .legend div { margin: 1pt 0; }
  .ytd { border: 0.5pt solid #000; padding: 4pt; } .ytd td { padding: 1pt 4pt; } .fine { font-size: 6.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'aso-employer-plan-carrier-ledger-p2',
  font: 'Nimbus Sans',
  features: 'self-funded employer plan printed by its administrator; run-in claim lines; Submitted / Repriced / Ineligible / Member Copay / Deductible / Coinsurance / Member Owes / Plan Pays; adjustment code legend; year-to-date box',
  content,
  layout,
};
