// A state Medicaid program's notice to a recipient, printed like a provider
// remittance: upper case, a fixed-width font, label/value pairs run together
// on one line, line numbers, a from-date only, the recipient's copay in its
// own column, adjustment reason codes, and a warrant number and payee.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const REMARKS = [
  ['45', 'CHARGE EXCEEDS FEE SCHEDULE. THE PROVIDER MAY NOT BILL YOU FOR THE DIFFERENCE.'],
  ['N20', 'SERVICE NOT PAID SEPARATELY - VACCINE SUPPLIED BY STATE PROGRAM.'],
];
const full = [
  eobLine({ date: '2025-07-08', code: '99214', desc: 'OFFICE VISIT EST PT MOD', billed: 210.00, allowed: 71.44, copay: 2.00, reasonCodes: '45' }),
  eobLine({ date: '2025-07-08', code: '87880', modifiers: 'QW', desc: 'STREP A ASSAY W/OPTIC', billed: 48.00, allowed: 16.53, reasonCodes: '45' }),
  eobLine({ date: '2025-07-08', code: '90686', desc: 'IIV4 VACC NO PRSV 0.5 ML', billed: 62.00, allowed: 0.00, reasonCodes: 'N20' }),
];
const serviceLines = printedAmounts(full, ['billed', 'allowed', 'copay', 'paid']);

const content = {
  kind: 'eob',
  header: {
    plan: 'Ozark State Medical Assistance Program',
    member: 'DESHAWN T MCALLISTER',
    memberId: '0074481902',
    processedDate: '2025-07-25',
  },
  claims: [{
    header: {
      claim: '2225206004419',
      patient: 'DESHAWN T MCALLISTER',
      practice: 'RIVER BEND COMMUNITY HEALTH CENTER',
      npi: '1902336514',
      remarks: REMARKS.map(([code, text]) => `${code} ${text}`).join(' '),
      checkNo: '0048812210',
      payee: 'RIVER BEND COMMUNITY HEALTH CENTER',
      ...claimTotals(full),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { comma: true });
  const rows = items.map((item, i) => `<tr><td>${String(i + 1).padStart(2, '0')}</td><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td>`
    + `<td>${esc(item.desc)}</td><td class="amt">${m(item.billed)}</td><td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.copay)}</td><td class="amt">${m(item.paid)}</td><td>${esc(item.reasonCodes)}</td></tr>`);
  const copay = items.reduce((n, item) => n + item.copay, 0);
  const body = `<pre class="top">${esc(h.plan.toUpperCase())}
DEPARTMENT OF SOCIAL SERVICES - MEDICAL SERVICES DIVISION
PO BOX 6500  JEFFERSON CITY MO 65102

NOTICE OF MEDICAL SERVICES PAID                    DATE PROCESSED: ${date(h.processedDate, 'mdy')}</pre>
<pre>RECIPIENT: ${esc(h.member)}          RECIPIENT ID: ${esc(h.memberId)}
PROVIDER: ${esc(claim.practice)}    NPI: ${esc(claim.npi)}
ICN: ${esc(claim.claim)}      WARRANT NO: ${esc(claim.checkNo)}      PAYEE: ${esc(claim.payee)}</pre>
<table class="rem">
<tr><th>LN</th><th>FROM DOS</th><th>PROC</th><th>MOD</th><th>DESCRIPTION</th><th class="amt">BILLED</th><th class="amt">ALLOWED</th><th class="amt">RECIP<br>COPAY</th><th class="amt">PAID</th><th>ADJ<br>RSN</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="5">CLAIM TOTALS</td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(claim.totalAllowed)}</td><td class="amt">${m(copay)}</td><td class="amt">${m(claim.totalPaid)}</td><td></td></tr>
</table>
<pre>RECIPIENT RESPONSIBILITY THIS CLAIM: ${m(claim.totalOwe)}

${REMARKS.map(([code, text]) => `ADJ RSN ${code.padEnd(4)}${esc(text)}`).join('\n')}

THIS IS NOT A BILL. IF YOU DID NOT RECEIVE THESE SERVICES CALL THE FRAUD HOTLINE 1-800-555-0161.
YOU HAVE 90 DAYS FROM THE DATE OF THIS NOTICE TO ASK FOR A STATE FAIR HEARING.</pre>`;
  return page({
    title: 'Notice of Medical Services Paid', font, size: '8pt', margin: '0.5in', body, css: `
  pre { font-family: inherit; margin: 0 0 8pt; white-space: pre-wrap; }
  .top { border-bottom: 1px dashed #000; padding-bottom: 4pt; }
  .rem { width: 100%; margin-bottom: 8pt; } .rem th { border-top: 1px dashed #000; border-bottom: 1px dashed #000; padding: 2pt 3pt; vertical-align: bottom; }
  .rem td { padding: 1pt 3pt; } .tot td { border-top: 1px dashed #000; }`,
  });
}

export default {
  name: 'medicaid-remittance-notice',
  font: 'DejaVu Sans Mono',
  features: 'remittance-style Medicaid notice in upper case and a fixed-width font; label/value pairs run together on one line; LN numbers; FROM DOS only; MOD column; recipient copay as the only share; PAID; ADJ RSN codes; warrant number and payee; recipient responsibility in a sentence-like line; a line allowed 0.00',
  content,
  layout,
};
