// A concurrent-review approval for an inpatient stay, printed by the plan's
// care management system in fixed-width type: a "CERTIFICATION SUMMARY"
// block of dotted leaders, the admit date and the certified-through date,
// total days certified, the next review date (no box), the facility and the
// attending doctor, and a review history table of each review's days. The
// days of one review differ from the days of the stay.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Prairie Hills Health Plan',
    decision: 'Approved',
    letterDate: '2025-10-07',
    authNo: 'IP25-1002-77406',
    service: 'Acute inpatient medical, continued stay',
    units: 7,
    from: '2025-10-02',
    to: '2025-10-08',
    practice: 'St. Brendan Regional Medical Center',
    doctor: 'Dr. Farida Haddad-Nolan',
  },
};

function layout(c, font) {
  const h = c.header;
  const pad = (label) => `${label} `.padEnd(30, '.');
  const row = (label, value) => `${esc(pad(label))} ${esc(value)}`;
  const summary = [
    row('REFERENCE NUMBER', h.authNo), row('REVIEW TYPE', 'CONCURRENT'), row('DETERMINATION', 'CERTIFIED'),
    row('LEVEL OF CARE', h.service), row('FACILITY', h.practice), row('ATTENDING PHYSICIAN', h.doctor),
    row('ADMIT DATE', date(h.from, 'mdyy')), row('CERTIFIED THROUGH', date(h.to, 'mdyy')), row('TOTAL DAYS CERTIFIED', String(h.units)),
    row('NEXT REVIEW DATE', date('2025-10-08', 'mdyy')),
  ].join('\n');
  const history = `REVIEW  DATE      TYPE         DAYS  FROM      THROUGH   OUTCOME
------  --------  -----------  ----  --------  --------  ---------
  1     10/02/25  ADMISSION       3  10/02/25  10/04/25  CERTIFIED
  2     10/04/25  CONCURRENT      2  10/05/25  10/06/25  CERTIFIED
  3     10/07/25  CONCURRENT      2  10/07/25  10/08/25  CERTIFIED`;
  const body = `<pre class="hd">${esc(h.plan.toUpperCase())}                       CARE MANAGEMENT
PO BOX 44120  SIOUX FALLS SD 57104            PHONE 1-800-555-0139
                                              FAX   1-800-555-0140</pre>
<pre>DATE: ${date(h.letterDate, 'mdyy')}

MARGARET L SOLBERG-TRAN
2204 W 41ST ST
SIOUX FALLS SD 57105

MEMBER ID: PHH-880314-02        GROUP: 0047731

          NOTICE OF CONTINUED STAY REVIEW - APPROVAL

WE REVIEWED THE INFORMATION SENT BY THE HOSPITAL ABOUT YOUR STAY.
YOUR CONTINUED STAY MEETS THE PLAN'S GUIDELINES AND IS APPROVED
AS SHOWN BELOW.

CERTIFICATION SUMMARY
${summary}

REVIEW HISTORY
${esc(history)}

THE HOSPITAL WILL SEND UPDATED CLINICAL INFORMATION ON OR BEFORE THE
NEXT REVIEW DATE. DAYS AFTER THE CERTIFIED THROUGH DATE ARE NOT YET
APPROVED; IF THEY ARE NOT APPROVED YOU WILL RECEIVE A NOTICE THAT
EXPLAINS YOUR APPEAL RIGHTS. THIS APPROVAL IS NOT A GUARANTEE OF
PAYMENT; BENEFITS DEPEND ON YOUR ELIGIBILITY AND PLAN TERMS.

CC: UTILIZATION REVIEW DEPT, ${esc(h.practice.toUpperCase())}
    ${esc(h.doctor.toUpperCase())}

REVIEWER: K. BRANDVOLD, RN                     LTR CODE CR-APP-02</pre>`;
  return page({
    title: 'Continued Stay Review', font, size: '9pt', margin: '0.6in 0.75in', body, css: `
  pre { font-family: inherit; margin: 0; white-space: pre; } .hd { font-weight: bold; border-bottom: 1px solid #000; padding-bottom: 4pt; margin-bottom: 10pt; }`,
  });
}

export default {
  name: 'concurrent-review-inpatient-days-next-review',
  font: 'Nimbus Mono PS',
  features: 'concurrent-review approval for a hospital stay in fixed-width upper-case text; a summary of dotted-leader labels (reference number, "CERTIFIED", level of care, facility, attending physician, admit date, certified through, total days certified, next review date); a review history table whose rows hold each review\'s own days and dates; mixed-case names in the summary and upper case in the cc; MM/DD/YY',
  content,
  layout,
};
