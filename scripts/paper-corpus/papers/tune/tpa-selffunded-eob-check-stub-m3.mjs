// A self-funded employer plan's EOB printed by its third-party administrator:
// the administrator's letterhead with the plan named under it, an employee
// block with a shaded strip, two claims each under a ruled caption row, an
// out-of-network claim paid to the employee with "Ineligible" amounts and a
// check stub torn off at the bottom; the other claim paid to the provider by
// EFT; accumulators in fine print with amounts; MM/DD/YY.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'notCovered', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];

const chiroLines = printedAmounts([
  eobLine({ date: '2025-08-04', code: '98941', desc: 'Chiropractic manipulation, 3-4 regions', billed: 95.00, allowed: 61.20, notCovered: 33.80, coinsurance: 18.36, reasonCodes: 'N7' }),
  eobLine({ date: '2025-08-04', code: '97140', modifiers: 'GP', desc: 'Manual therapy, each 15 min', billed: 70.00, allowed: 38.75, notCovered: 31.25, coinsurance: 11.63, reasonCodes: 'N7' }),
  eobLine({ date: '2025-08-11', code: '98941', desc: 'Chiropractic manipulation, 3-4 regions', billed: 95.00, allowed: 61.20, notCovered: 33.80, coinsurance: 18.36, reasonCodes: 'N7' }),
], AMOUNTS);

const labLines = printedAmounts([
  eobLine({ date: '2025-08-19', code: '80053', desc: 'Comprehensive metabolic panel', billed: 142.00, allowed: 18.40, deductible: 18.40, reasonCodes: 'D1' }),
  eobLine({ date: '2025-08-19', code: '85025', desc: 'Complete blood count w/ diff', billed: 88.00, allowed: 10.65, deductible: 10.65, reasonCodes: 'D1' }),
  eobLine({ date: '2025-08-19', code: '36415', desc: 'Venipuncture', billed: 25.00, allowed: 3.00, copay: 0, reasonCodes: 'W4' }),
], AMOUNTS);

const NOTES = {
  N7: 'Provider is not in the network. Charges above the plan allowance are ineligible and you may be billed for them.',
  D1: 'Applied to your calendar-year deductible.',
  W4: 'Routine blood draw paid in full by the plan.',
};
const notesOf = (items) => [...new Set(items.map((item) => item.reasonCodes))].map((code) => `${code} ${NOTES[code]}`).join(' ');

const content = {
  kind: 'eob',
  header: {
    plan: 'Halvorsen Manufacturing Employee Health Plan',
    member: 'Gregory T. Lindqvist',
    memberId: 'HMF448120937',
    group: 'HMF-0210',
    processedDate: '2025-09-02',
  },
  claims: [
    {
      header: {
        claim: '25244-00871-01',
        patient: 'Gregory T. Lindqvist',
        practice: 'Riverbend Spine & Wellness',
        doctor: 'Kirsten A. Moberg, DC',
        network: 'Out of network',
        payee: 'Gregory T. Lindqvist',
        checkNo: '0004471926',
        remarks: notesOf(chiroLines),
        ...claimTotals(chiroLines),
      },
      lines: chiroLines,
    },
    {
      header: {
        claim: '25244-00902-01',
        patient: 'Annika R. Lindqvist',
        practice: 'Northgate Clinical Laboratory',
        npi: '1558203947',
        network: 'In network',
        payee: 'Northgate Clinical Laboratory',
        checkNo: 'EFT 88120455',
        remarks: notesOf(labLines),
        ...claimTotals(labLines),
      },
      lines: labLines,
    },
  ],
  accumulators: { deductible: 1500, deductibleMet: 1212.40, oop: 4000, oopMet: 1688.95 },
  stubDate: '2025-09-03',
};

function layout(c, font) {
  const { header: h, claims } = c;
  const m = (value) => money(value, { comma: true });
  const d = (iso) => date(iso, 'mdyy');
  const claimBlock = ({ header: claim, lines: items }) => {
    const rows = items.map((item) => `<tr><td>${d(item.date)}</td><td>${esc(item.code)}${item.modifiers ? ` ${esc(item.modifiers)}` : ''}</td><td>${esc(item.desc)}</td>${amountCells(item, AMOUNTS, m)}<td>${esc(item.reasonCodes)}</td></tr>`).join('\n');
    const totals = sums(items, AMOUNTS);
    const who = [`Patient: <b>${esc(claim.patient)}</b>`, `Provider: <b>${esc(claim.practice)}</b>`,
      claim.doctor ? `Rendering: ${esc(claim.doctor)}` : `Provider NPI: ${esc(claim.npi)}`, `Network status: ${esc(claim.network)}`];
    const paidTo = claim.payee === h.member ? `Paid to employee ${esc(claim.payee)}, check no. ${esc(claim.checkNo)}` : `Paid to ${esc(claim.payee)} by ${esc(claim.checkNo)}`;
    return `<table class="claim">
<tr class="cap"><td colspan="12">Claim No. ${esc(claim.claim)}</td></tr>
<tr class="who"><td colspan="12">${who.join(' &nbsp;|&nbsp; ')}</td></tr>
<tr class="hd"><th>Svc Date</th><th>Proc/Mod</th><th>Service</th><th class="amt">Charges</th><th class="amt">Ineligible</th><th class="amt">Plan<br>Allowance</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coinsurance</th><th class="amt">Plan<br>Payment</th><th class="amt">Employee<br>Resp.</th><th>Note</th></tr>
${rows}
<tr class="tot"><td colspan="3">Claim totals</td>${amountCells(totals, AMOUNTS, m)}<td></td></tr>
<tr><td colspan="12" class="paid">${paidTo}</td></tr>
</table>
<div class="notes">${[...new Set(items.map((item) => item.reasonCodes))].map((code) => `<div><b>${esc(code)}</b> ${esc(NOTES[code])}</div>`).join('')}</div>`;
  };
  const [outClaim] = claims;
  const a = c.accumulators;
  const body = `<div class="top"><div><div class="tpa">CRESTLINE BENEFIT ADMINISTRATORS, INC.</div>
<div class="small">PO Box 61130 &middot; Sioux Falls, SD 57106 &middot; 1-800-555-0184</div>
<div class="plan">Claims administrator for the ${esc(h.plan)}</div></div>
<div class="title">EXPLANATION OF BENEFITS<div class="small">This is not a bill</div></div></div>
<div class="strip"><span>Employee: <b>${esc(h.member)}</b></span><span>Employee ID: <b>${esc(h.memberId)}</b></span><span>Group No.: <b>${esc(h.group)}</b></span><span>Processed: <b>${d(h.processedDate)}</b></span></div>
<div class="addr">${esc(h.member)}<br>2204 Quarry Ridge Rd<br>Brandon, SD 57005</div>
${claims.map(claimBlock).join('\n')}
<p class="fine">Your plan is self-funded: ${esc('Halvorsen Manufacturing')} pays benefits from its own assets and Crestline processes claims on its behalf; Crestline does not insure this plan. As of ${d(h.processedDate)}, you have met ${money(a.deductibleMet, { dollar: true })} of your ${money(a.deductible, { dollar: true })} individual deductible and ${money(a.oopMet, { dollar: true })} of your ${money(a.oop, { dollar: true })} out-of-pocket maximum. You may ask for a review of any claim within 180 days of receiving this statement by writing to the address above.</p>
<div class="tear">&#9986; - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - detach before depositing</div>
<table class="stub">
<tr><td>CRESTLINE BENEFIT ADMINISTRATORS, INC.<br>as agent for ${esc(h.plan)}</td><td class="amt">Check No. <b>${esc(outClaim.header.checkNo)}</b><br>Date ${d(c.stubDate)}</td></tr>
<tr><td>PAY TO THE ORDER OF<br><b>${esc(outClaim.header.payee)}</b></td><td class="amt big">${money(outClaim.header.totalPaid, { dollar: true })}</td></tr>
<tr><td colspan="2" class="small">Claim ${esc(outClaim.header.claim)} &middot; Riverbend Spine &amp; Wellness &middot; ${d(outClaim.lines[0].date)} - ${d(outClaim.lines.at(-1).date)} &middot; VOID AFTER 180 DAYS</td></tr>
</table>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #000; padding-bottom: 4pt; }
  .tpa { font-size: 11pt; white-space: nowrap; font-weight: bold; letter-spacing: 0.5pt; } .plan { font-style: italic; margin-top: 2pt; }
  .title { font-size: 12pt; font-weight: bold; text-align: right; } .small { font-size: 7pt; font-weight: normal; }
  .strip { display: flex; justify-content: space-between; background: #e6e6e6; padding: 3pt 5pt; margin: 6pt 0; }
  .addr { margin: 6pt 0 10pt 24pt; }
  .claim { width: 100%; margin-top: 8pt; } .claim td, .claim th { padding: 2pt 3pt; }
  .cap td { border-top: 1.5px solid #000; border-bottom: 0.5px solid #000; font-weight: bold; font-size: 9pt; }
  .hd th { border-bottom: 0.5px solid #000; vertical-align: bottom; font-size: 7.5pt; }
  .tot td { border-top: 0.5px solid #000; font-weight: bold; } .paid { font-style: italic; }
  .notes { margin: 2pt 0 6pt 6pt; font-size: 7.5pt; }
  .fine { font-size: 7pt; margin-top: 10pt; }
  .tear { margin: 14pt 0 6pt; font-size: 7pt; color: #555; white-space: nowrap; overflow: hidden; }
  .stub { width: 100%; border: 1px solid #000; } .stub td { padding: 4pt 6pt; } .big { font-size: 13pt; font-weight: bold; }`,
  });
}

export default {
  name: 'tpa-selffunded-eob-check-stub-m3',
  font: 'C059',
  features: 'administrator letterhead for a self-funded employer plan; shaded employee strip; two claims under ruled caption rows; Ineligible column; paid-to line per claim; accumulators in fine print; check stub to the employee at the bottom; MM/DD/YY',
  content,
  layout,
};
