// A children's hospital stay and its physician claim on one EOB: two claims,
// each under a shaded band of its own labels (claim number, patient, provider,
// network), the procedure after the description, network savings before the
// allowed amount, and the patient's share headed "Member Responsibility".
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'discount', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const hospital = printedAmounts([
  eobLine({ date: '2025-02-14', code: '99222', desc: 'Initial hospital care', billed: 612.00, allowed: 388.50, deductible: 250.00, coinsurance: 27.70 }),
  eobLine({ date: '2025-02-14', code: '94640', desc: 'Inhalation treatment, nebulizer', billed: 186.00, allowed: 74.25, coinsurance: 14.85 }),
  eobLine({ date: '2025-02-15', code: '71046', desc: 'Chest x-ray, 2 views', billed: 341.00, allowed: 129.60, coinsurance: 25.92 }),
], KEPT);
const physician = printedAmounts([
  eobLine({ date: '2025-02-15', code: '99232', desc: 'Subsequent hospital care', billed: 265.00, allowed: 142.80, copay: 40.00 }),
  eobLine({ date: '2025-02-16', code: '99238', desc: 'Hospital discharge day', billed: 230.00, allowed: 121.35, coinsurance: 24.27 }),
], KEPT);

const content = {
  kind: 'eob',
  header: {
    plan: 'Tidewater Family Health Plan',
    member: 'Marisol Achebe',
    memberId: 'TFH88201547',
    group: '00417-B',
    processedDate: '2025-03-06',
  },
  claims: [
    { header: { claim: 'E25-0306-11872', patient: 'Kofi Achebe', practice: "Bayview Children's Hospital", network: 'In network', ...claimTotals(hospital) }, lines: hospital },
    { header: { claim: 'E25-0306-11873', patient: 'Kofi Achebe', practice: 'Pediatric Hospitalist Group of Norfolk', doctor: 'Dr. Ingrid Salas', network: 'In network', ...claimTotals(physician) }, lines: physician },
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const claims = c.claims.map(({ header: claim, lines: items }, i) => {
    const rows = items.map((item) => `<tr><td>${date(item.date, 'mon')}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td><td class="amt">${m(item.billed)}</td>`
      + `<td class="amt">${m(item.discount)}</td><td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.deductible)}</td><td class="amt">${m(item.copay)}</td>`
      + `<td class="amt">${m(item.coinsurance)}</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td></tr>`);
    const sub = (key) => m(items.reduce((n, item) => n + item[key], 0));
    return `<div class="band"><span>Claim ${i + 1} of ${c.claims.length}</span><span>Claim number: ${esc(claim.claim)}</span><span>Patient: ${esc(claim.patient)}</span></div>
<div class="band2">Provider: ${esc(claim.practice)}${claim.doctor ? ` &nbsp;·&nbsp; Attending: ${esc(claim.doctor)}` : ''} &nbsp;·&nbsp; ${esc(claim.network)}</div>
<table class="cl"><tr><th>Date of<br>Service</th><th>Service Description</th><th>Procedure</th><th class="amt">Amount<br>Charged</th><th class="amt">Network<br>Savings</th>
<th class="amt">Allowed<br>Amount</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coinsurance</th><th class="amt">Paid by<br>Plan</th><th class="amt">Member<br>Responsibility</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="3">Claim totals</td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${sub('discount')}</td><td class="amt">${m(claim.totalAllowed)}</td>
<td class="amt">${sub('deductible')}</td><td class="amt">${sub('copay')}</td><td class="amt">${sub('coinsurance')}</td><td class="amt">${m(claim.totalPaid)}</td><td class="amt">${m(claim.totalOwe)}</td></tr></table>`;
  });
  const body = `<div class="mast"><div class="plan">${esc(h.plan)}</div><div class="eob">EXPLANATION OF BENEFITS · THIS IS NOT A BILL</div></div>
<table class="who"><tr><td>Member name</td><td>${esc(h.member)}</td><td>Date processed</td><td>${date(h.processedDate, 'mon')}</td></tr>
<tr><td>Member ID</td><td>${esc(h.memberId)}</td><td>Group number</td><td>${esc(h.group)}</td></tr></table>
${claims.join('\n')}
<p class="fine">Member Responsibility is the amount the provider may bill you. Your 2025 deductible has been met for this family member.
Call Member Services at 1-800-555-0129 (TTY 711) with questions about these claims.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', margin: '0.5in', body, css: `
  .mast { border-bottom: 4px solid #0277bd; padding-bottom: 4pt; } .plan { font-size: 16pt; font-weight: bold; color: #0277bd; } .eob { font-size: 9pt; letter-spacing: 1px; }
  .who { margin: 10pt 0; } .who td { padding: 1pt 10pt 1pt 0; } .who td:nth-child(odd) { color: #555; }
  .band { display: flex; justify-content: space-between; background: #0277bd; color: #fff; padding: 3pt 6pt; margin-top: 12pt; font-weight: bold; }
  .band2 { background: #e1f5fe; padding: 3pt 6pt; }
  .cl { width: 100%; } .cl th { vertical-align: bottom; padding: 3pt 2pt; border-bottom: 1px solid #0277bd; } .cl td { padding: 2pt; }
  .tot td { font-weight: bold; border-top: 1px solid #000; } .fine { font-size: 7pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'childrens-hospital-eob-member-responsibility',
  font: 'URW Gothic',
  features: 'two claims, each under a colored band of its own labels; the attending doctor on the second; procedure after the description; network savings before allowed; "Member Responsibility" as the patient share; totals row per claim; "Feb 14, 2025" dates',
  content,
  layout,
};
