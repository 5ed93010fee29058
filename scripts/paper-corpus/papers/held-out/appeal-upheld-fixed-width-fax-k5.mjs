// A utilization-management vendor's appeal decision that upholds a denial,
// printed as fixed-width text for fax: a transmittal strip, labelled lines
// padded with dots, the outcome in capitals, the rationale under its label
// and the date by which an external review must be asked for.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'TAMARIND BAY HEALTH PLAN',
    decision: 'Denied',
    letterDate: '2025-08-22',
    authNo: 'APL-0081-3347',
    service: 'HEREDITARY CANCER GENE PANEL, 47 GENES (CPT 81432)',
    requestedBy: 'HELENE FORSYTHE, NP',
    practice: 'GENOVISTA LABORATORIES',
    npi: '1730592846',
    reason: 'THE MEMBER DOES NOT MEET THE CRITERIA FOR A MULTI-GENE PANEL UNDER TAMARIND BAY MEDICAL POLICY LAB-212. THERE IS NO PERSONAL HISTORY OF CANCER AND THE FAMILY HISTORY SENT (ONE SECOND-DEGREE RELATIVE WITH BREAST CANCER AFTER AGE 60) DOES NOT MEET THE POLICY. THE ORIGINAL DENIAL IS UPHELD.',
    appealBy: '2025-12-22',
  },
};

const pad = (label, width = 26) => esc(`${label} `.padEnd(width, '.')) + ' ';

function layout(c, font) {
  const h = c.header;
  const rule = '='.repeat(78);
  const lines = [
    `${pad('APPEAL CASE NUMBER')}${esc(h.authNo)}`,
    `${pad('DATE OF DECISION')}${date(h.letterDate, 'mdy')}`,
    `${pad('HEALTH PLAN')}${esc(h.plan)}`,
    `${pad('MEMBER NAME')}OYELARAN, TEMITOPE A`,
    `${pad('MEMBER ID')}TBH9920417`,
    `${pad('ORIGINAL DECISION DATE')}${date('2025-07-11', 'mdy')}`,
    `${pad('APPEAL RECEIVED')}${date('2025-07-30', 'mdy')}`,
    `${pad('REQUESTING PROVIDER')}${esc(h.requestedBy)}`,
    `${pad('PERFORMING LAB')}${esc(h.practice)}`,
    `${pad('PERFORMING LAB NPI')}${esc(h.npi)}`,
    `${pad('SERVICE')}${esc(h.service)}`,
    `${pad('APPEAL LEVEL')}FIRST LEVEL INTERNAL, STANDARD`,
    `${pad('REVIEWER')}K. VANTERPOOL, MD, MEDICAL GENETICS`,
  ].join('\n');
  const body = `<pre class="fax">FROM: LUMENPATH REVIEW SERVICES   FAX 1-855-555-0162   08/22/2025 14:07   PAGE 001/001
${rule}</pre>
<pre>LUMENPATH REVIEW SERVICES, INC.
ON BEHALF OF ${esc(h.plan)}
APPEALS UNIT - 7100 CORAL RIDGE PKWY STE 210 - PALM HOLLOW FL 33499

                        NOTICE OF APPEAL DECISION
${rule}
${lines}
${rule}
APPEAL OUTCOME: <b>UPHELD - SERVICE REMAINS DENIED</b>

RATIONALE:</pre>
<p class="rat">${esc(h.reason)}</p>
<pre>${rule}
YOUR NEXT STEP: EXTERNAL REVIEW
YOU MAY ASK FOR AN INDEPENDENT EXTERNAL REVIEW OF THIS DECISION. YOUR REQUEST
MUST BE RECEIVED BY ${date(h.appealBy, 'mdy')}. WRITE TO THE FLORIDA OFFICE OF
MANAGED CARE REVIEW, PO BOX 3370, TALLAHASSEE GROVE FL 32399, OR CALL
1-877-555-0150. THERE IS NO COST TO YOU. YOU MAY ASK US FOR FREE COPIES OF ALL
DOCUMENTS AND RECORDS USED IN THIS DECISION BY CALLING 1-855-555-0160.

CC: ${esc(h.requestedBy)} / ${esc(h.practice)}
THIS FAX MAY HOLD PROTECTED HEALTH INFORMATION. IF YOU RECEIVED IT IN ERROR,
CALL 1-855-555-0160 AND DESTROY ALL COPIES.</pre>`;
  return page({
    title: 'Notice of Appeal Decision', font, size: '8.5pt', body, css: `
  pre { font-family: inherit; margin: 0; white-space: pre-wrap; } .fax { font-size: 7.5pt; margin-bottom: 12pt; }
  .rat { margin: 0; width: 78ch; }`,
  });
}

export default {
  name: 'appeal-upheld-fixed-width-fax-k5',
  font: 'Nimbus Mono PS',
  features: 'appeal decision upholding a denial, as fixed-width fax text from a review vendor',
  content,
  layout,
};
