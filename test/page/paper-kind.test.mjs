// What kind of paper this is (OVL_BILLS.kindOf), as the batch asks it before
// the chooser: on the printed fixtures, on real PDFs of other kinds, and on
// papers with nothing to read.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { plain } from './harness.mjs';
import { billsReader, FIXTURES, fixturePageRows, pdfPageRows, SHARED_PDF } from './bills.mjs';

const B = billsReader();
const KIND_OF_NAME = { bill: 'statement', eob: 'eob' };

test('each printed bill is a statement and each EOB an EOB, the kind its full reading finds', () => {
  const names = [...new Set(fs.readdirSync(FIXTURES).filter((name) => name.endsWith('.words.tsv')).map((name) => name.slice(0, -'.words.tsv'.length)))];
  assert.ok(names.length >= 8);
  for (const name of names) {
    const pages = fixturePageRows(name);
    const kind = B.kindOf({ pages });
    assert.equal(kind, KIND_OF_NAME[name.split('-')[0]], name);
    assert.equal(kind, plain(B.readPaper({ pages })).kind, name);
  }
});

test('real PDFs of other kinds are of none of the kinds', async () => {
  const names = fs.readdirSync(SHARED_PDF).filter((name) => name.endsWith('.pdf') && !name.includes('malformed')).slice(0, 4);
  for (const name of names) {
    const pages = await pdfPageRows(fs.readFileSync(path.join(SHARED_PDF, name)));
    assert.equal(B.kindOf({ pages }), 'none', name);
  }
});

test('a paper without words is unread unless it is a filled form; pasted text is read', () => {
  const box = (name, value) => ({ name, value });
  const cases = [
    [{}, 'unread'],
    [{ text: ' \n\t ' }, 'unread'],
    [{ text: '', boxes: [box('a', '1'), box('b', '2')] }, 'unread'],
    [{ text: '', boxes: [box('a', '1'), box('b', '2'), box('c', '3')] }, 'none'],
    [{ text: 'Dear member, thank you.' }, 'none'],
    [{ text: 42 }, 'unread'],
    [null, 'unread'],
  ];
  for (const [paper, kind] of cases) assert.equal(B.kindOf(paper), kind, JSON.stringify(paper));
});

test('a decision under its label or ticked in a box makes a plan letter; an application\'s empty decision boxes do not', () => {
  const cases = [
    [`Prairie Crossing Health Alliance          Authorization Determination Summary

AUTHORIZATION ID     DECISION DATE     PATIENT              OUTCOME
PCA-A-25148-0093     05/28/2025        Augustin Belvedere   Approved
`, 'letter', 'Approved'],
    [`Crestview Dental Benefits                      CLAIM DETERMINATION

11 Determination                               12 Denial Code
[ ] Approved  [ ] Approved in part  [X] Denied F07
`, 'letter', 'Denied'],
    [`Caregiver Support Application

Applicant name     Rosa Delgado
Household income   $1,200.00
For office use: Decision  [ ] Approved  [ ] Denied
`, 'none', undefined],
    // A letter's own words alone ("Dear", "request", "Sincerely") make no plan letter of a welcome letter.
    [`Bayfront Health Plan
Welcome to Bayfront Health Plan!

Dear Member, your coverage is now active. Your request for a new ID card has been received.
Member ID       BHP-22018-44
Status          Active
Sincerely, Member Services
`, 'none', undefined],
  ];
  for (const [text, kind, decision] of cases) {
    const read = plain(B.readPaper({ text }));
    assert.equal(read.kind, kind, text.split('\n')[0]);
    assert.equal(read.forms[0]?.header.decision.value, decision);
  }
});

test('an estimate or a premium invoice is no bill; a bill that mentions an estimate stays one; an appeal answered is a letter', () => {
  const cases = [
    [`RIVERBEND COMMUNITY HEALTH PLAN              PREMIUM INVOICE
Invoice date: 11/10/2025        Account no.: 4400-218-7731
Date        Description                          Amount
11/10/25    December 2025 monthly premium        $1,486.00
11/10/25    Advance premium tax credit (APTC)   -$1,074.63
AMOUNT DUE BY 12/01/2025                         $411.37
Make checks payable to Riverbend Community Health Plan
`, 'none', undefined],
    [`Good Faith Estimate for Health Care Items and Services
Patient   Leticia Yazzie-Montoya
Date    Code    Description               Estimated cost
03/19   29881   Knee arthroscopy          $2,450.00
03/19   01400   Anesthesia                  $610.00
TOTAL ESTIMATED COST                        $3,060.00
This is not a bill.
`, 'none', undefined],
    [`Mesa Verde Surgery Center                  STATEMENT
Statement date: 04/02/2026      Account number: 55120
Date       Code    Description               Charge
03/19/26   29881   Knee arthroscopy          2,450.00
AMOUNT DUE                                   2,450.00
If this bill is $400 more than your Good Faith Estimate, you may dispute it.
`, 'statement', undefined],
    [`Tidewater Community Health Plan   Appeals and Grievances
Appeal number   APL-2025-0093318
Appeal Decision: Denial Upheld
We have finished reviewing your appeal. Our earlier decision is upheld.
`, 'letter', 'Denied'],
    [`Tidewater Community Health Plan   Appeals and Grievances
Appeal Decision: Overturned
We have finished reviewing your appeal and will cover the service.
`, 'letter', 'Approved'],
  ];
  for (const [text, kind, decision] of cases) {
    const read = plain(B.readPaper({ text }));
    assert.equal(read.kind, kind, text.split('\n')[0]);
    assert.equal(read.forms[0]?.header.decision?.value, decision, text.split('\n')[0]);
    if (kind === 'none') assert.deepEqual(read.forms, []);
  }
});

test('a plan\'s overpayment notice to a practice is a letter whose table of paid amounts gives no lines; an HSA\'s statement is none', () => {
  const notice = plain(B.readPaper({ text: `Harrowgate Mutual Health                               OVERPAYMENT NOTICE
Provider Payment Integrity                             Notice 02/03/2026
400 Commerce Pkwy, Columbus, OH 43215

Lindenfield Pediatrics
Attn: Billing Office
220 Oak Ave
Dayton, OH 45402

Rendering provider      Patient        Member ID        Claim number
Nadia Ferrante, MD      ROE, JANE      HMH4410-01       5550-1111-22

Dear Provider: We have adjusted the claim above. The adjustment results in an overpayment to you.

Line   DOS        Proc     Originally paid    Paid on adjustment    Overpaid
1      09/02/25   99213    80.00              20.00                 60.00
2      09/02/25   87880    12.00              3.00                  9.00

The offset will appear on your remittance advice. Amount due $69.00.
You may appeal this adjustment in writing. Appeal deadline: 04/04/2026.
` }));
  assert.equal(notice.kind, 'letter');
  const header = Object.fromEntries(Object.entries(notice.forms[0].header).map(([id, box]) => [id, box.value]));
  // The plan's office under its name is no part of it; the practice is the one written to; an adjusted claim's number is no authorization's.
  assert.deepEqual([header.plan, header.decision, header.letterDate, header.practice, header.authNo, header.appealBy],
    ['Harrowgate Mutual Health', 'Other letter', '2026-02-03', 'Lindenfield Pediatrics', undefined, '2026-04-04']);
  assert.deepEqual(notice.forms[0].lines, []);
  // Titled so at its head, it stays a letter when its table sets out what the plan allowed and paid.
  const columns = plain(B.readPaper({ text: `Harrowgate Mutual Health                               NOTICE OF OVERPAYMENT
Notice 02/03/2026
Patient        Member ID        Claim number
ROE, JANE      HMH4410-01       5550-1111-22

Dear Provider: We paid the claim above at the wrong rate. The services are listed below.

DOS        Proc     Billed    Allowed    Deductible    Coinsurance    Paid      Correct payment
09/02/25   99213    140.00    90.00      0.00          10.00          80.00     20.00
09/02/25   87880    30.00     15.00      0.00          3.00           12.00     3.00
` }));
  assert.equal(columns.kind, 'letter');
  assert.deepEqual([columns.forms[0].lines, columns.forms[0].header.authNo], [[], undefined]);

  const hsa = plain(B.readPaper({ text: `Juniper Trust HSA                           2025 Annual Account Statement
Account holder        Account number
Teodor Lindqvist      HSA-0042 1180
Month      Payroll    Employer    Total contributed    Distributions
Jan 2025   200.00     500.00      700.00               -
Feb 2025   200.00     0.00        200.00               85.00
Total      400.00     500.00      900.00               85.00
Ending balance 12/31/2025   $2,118.40
` }));
  assert.deepEqual(hsa, { kind: 'none', forms: [] });
});

test('a table of a charge, the plan\'s payment, the write-off and the balance is a bill\'s in any words; with what a plan allowed, or on a plan\'s notice, it is not', () => {
  const table = (heading) => `Keystone Reference Laboratories
Billing: (610) 555-0184          No payment is due
Patient: Cressida Vandermeer     Billing Date: 05/01/25

${heading}
04/08/25    87086   Urine culture     $96.00    $14.62   $81.38     $0.00
`;
  const cases = [
    [table('Date        Code    Test name         Charge    Ins Paid   Adj.     Balance'), 'statement'],
    // Without the balance left, or with what the plan allowed, the table alone tells nothing.
    [table('Date        Code    Test name         Charge    Ins Paid   Adj.        Paid'), 'none'],
    [table('Date        Code    Test name         Charge    Allowed    Adj.     Balance'), 'none'],
    [`${table('Date        Code    Test name         Charge    Ins Paid   Adj.     Balance')}Claim number: 25-0411-7781\n`, 'none'],
  ];
  for (const [text, kind] of cases) assert.equal(B.kindOf({ text }), kind, text.split('\n')[4]);
  // A signed net amount, without a column of charges, is what each row charges or credits.
  assert.equal(B.kindOf({ text: `Sonoran Anesthesia Consultants
Account No: SAC-5519027       Billing Date: 06-Mar-2026

DOS            CODE    SERVICE                          NET AMOUNT
03-Feb-2026    01630   ANES SHOULDER JOINT PROC             816.00
26-Feb-2026            DESERT SKY HEALTH PAYMENT          (812.40)
` }), 'statement');
});

test('fine print that names a statement in its running words outweighs no plan\'s notice; a statement in its title or labels still counts', () => {
  const notice = (title, footer) => `Granite Shore Health Plan          ${title}
Claim #: 25-0611-4409
Date        Service          Billed
03/04/25    Office visit     $150.00
${footer}
`;
  const cases = [
    [notice('Explanation of Benefits', 'Payments received after March 3, 2025 may not be shown on this statement.'), 'eob'],
    [notice('Explanation of Benefits', 'Questions? Call 1-800-555-0142.'), 'eob'],
    [notice('Patient Statement', 'Amount due: $20.00'), 'statement'],
  ];
  for (const [text, kind] of cases) assert.equal(B.kindOf({ text }), kind, text.split('\n')[4]);
});

test('a later page\'s running head titles nothing, whose bill a notice is not names no notice, and an account set out as labelled totals is a bill\'s', () => {
  const notice = `Evergreen Health Plan          Notice of Services Paid
This is not a bill.
Date        Code    Service          Billed   Plan Paid   Copay   You May Owe
07/08/25    99213   Office visit     145.00     58.20      3.00      3.00
07/08/25    90471   Immunization      32.00     18.10      0.00      0.00
Statement continued
08/05/25    97110   Exercise         120.00     52.44      0.00      0.00
`;
  const physician = `Bayfront Emergency Physicians
Billing questions: 1-850-555-0163
THIS IS NOT A BILL FROM THE HOSPITAL. This bill is for the services of your emergency physician.
`;
  const totals = (first) => `Sonoran Anesthesia Consultants
${first}
Provider Charge        1,717.00
Insurance Payments     (812.40)
Write-Offs             (643.60)
Balance Now Due        $261.00
`;
  const cases = [
    [notice, 'eob'],
    [physician, 'statement'],
    [totals('Account No SAC-5519027'), 'statement'],
    // On a plan's notice the same totals are the plan's.
    [totals('Member ID W20-5519027'), 'none'],
  ];
  for (const [text, kind] of cases) assert.equal(B.kindOf({ text }), kind, text.split('\n')[1]);
});

test('a paper that says it is no plan\'s notice is none, its "not a bill" then saying it is neither', () => {
  const history = (closing) => `OptiScript Pharmacy Benefits
Prescription Claims History
Subscriber   Tobias Lindqvist      Member ID   OSX448120937
Fill Date    Rx Number   Drug Name               Total Drug Cost   Plan Paid   You Paid
01/06/2025   4471893     ATORVASTATIN 20 MG TAB            14.22        4.22      10.00
01/19/2025   8820417     FLUTICASONE 50 MCG                38.65       23.65      15.00
${closing}
`;
  const cases = [
    ['This history is for your records. It is not a bill and not an Explanation of Benefits.', 'none'],
    ['Explanation of Benefits. This is not a bill.', 'eob'],
  ];
  for (const [closing, kind] of cases) assert.equal(B.kindOf({ text: history(closing) }), kind, closing);
});

test('a paper that names a claim form is one; a form that lists claim forms among records to release is neither', () => {
  const release = (records) => `Cedar Hollow Regional Hospital
Authorization For Use And Disclosure Of Health Information
Information to be released: Discharge summary, Imaging reports, ${records}
Signature of patient                     Date 03/09/2026
`;
  const cases = [
    [release('Insurance claims (UB-04 / CMS-1500)'), 'none'],
    [release('Insurance claims (UB-04)'), 'none'],
    ['Hospital claim form UB-04\nStatement covers period 03/01/2026 - 03/04/2026\n', 'ub04'],
  ];
  for (const [text, kind] of cases) assert.equal(B.kindOf({ text }), kind, text);
});

// A page printed from a portal or a ledger with no title names no kind, yet prints rows of coded services with
// their money: read by the kind its rows and words lean to, else none, and read as a form its rows still show.
test('rows of coded services on a paper whose words name no kind: read by the kind its credits or a plan\'s words lean to', () => {
  const page = (more) => `Northfield   Home   Messages   Visits
Visits on this account
Feb 11, 2025   99214   Office visit, established       $248.00
Feb 11, 2025   36415   Routine venipuncture             $22.00
Mar 6, 2025    73030   X-ray shoulder, 2+ views        $184.00
${more}
`;
  const credits = `03/04/2025   Insurance payment - Crestline Health Plan   -$172.36
03/04/2025   Contractual adjustment                      -$143.64`;
  const cases = [
    [page(credits), 'statement'],
    [page('Allowed $310.00     Deductible $40.00     Plan paid $270.00'), 'eob'],
    // Leaning both ways, or saying it is no bill: none.
    [page(`${credits}\nAllowed $310.00`), 'none'],
    [page(`${credits}\nThis is not a bill.`), 'none'],
    [page(`${credits}\nThis is a cost estimate only.`), 'none'],
    // Dated rows with no code of a procedure (a savings account's card purchases) are no services.
    [`Larchmont Savings Bank
10/03/26   Card purchase: Ridgeway Pharmacy       42.18   2,317.19
10/09/26   Card purchase: Summit Family Dental   186.00   2,131.19
10/27/26   Online payment: Pinecrest Medical      64.30   2,111.94
`, 'none'],
  ];
  for (const [text, kind] of cases) {
    const read = plain(B.readPaper({ text }));
    assert.equal(read.kind, kind, text.split('\n').at(-2));
    if (kind === 'none') assert.deepEqual(read.forms, []);
  }
  // Read as a bill all the same, every row of money is in the form, read or shown as not read.
  const [form] = plain(B.readPaper({ text: page(`${credits}\nAllowed $310.00`) }, { as: 'statement' })).forms;
  const shown = form.lines.map((line) => [...Object.values(line.fields).map((heard) => heard.value), ...line.unplaced.map((item) => item.heard)].join(' '));
  for (const amount of ['248.00', '22.00', '184.00', '172.36', '143.64']) assert.ok(shown.some((text) => text.includes(amount)), amount);
});

test('a notice that a claim was processed again is a letter: the new EOB it promises names no EOB, its claim number no authorization\'s', () => {
  const notice = (closing) => `Tamarack Valley Health Plan
Member ID   TVH 6620 1185 03        Claim number   26-1148-09372-R1
Re: We processed your claim again
Dear Mr. Pemberton:
We have processed again the claim from Riverbend Imaging Center for MRI of the lumbar spine (72148).
Why we processed this claim again
Your earlier claims met your deductible on May 29, 2026, so we paid our share.
${closing}
Sincerely,
Claims Resolution Unit
`;
  const read = plain(B.readPaper({ text: notice('You will also get a new Explanation of Benefits for this claim.') }));
  assert.equal(read.kind, 'letter');
  const header = Object.fromEntries(Object.entries(read.forms[0].header).map(([id, box]) => [id, box.value]));
  assert.equal(header.authNo, undefined);
  assert.equal(header.practice, 'Riverbend Imaging Center');
  assert.equal(header.service, 'MRI of the lumbar spine (72148)');
  assert.match(header.reason, /^Your earlier claims met your deductible/);
  // Where the notice is the EOB itself, it says so at its head and is one.
  assert.equal(B.kindOf({ text: `Explanation of Benefits\n${notice('')}` }), 'eob');
});

test('a paper titled as none of the kinds gives no boxes, whatever its amounts; a bill or EOB that only mentions one stays itself', () => {
  const cases = [
    [`After Visit Summary
Northgate Family Medicine                         Visit date: 03/14/2025
Patient: Dana Whitfield     MRN 4471920
03/14/2025  Amoxicillin 875 mg tablet  twice daily  20 tablets
Copay collected today                         $25.00
Account number 88120       Statement date 03/14/2025
Balance due  $0.00
`, 'none'],
    // A savings account's statement, its money put in and taken out with no word of contributions.
    [`Health Savings Account Statement
Account Holder: Dana Whitfield        Account number HSA-0093-118
Date        Description                     Deposits     Withdrawals   Balance
01/15/2025  Payroll deposit                 150.00                     1,350.00
02/03/2025  Card purchase Northgate Pharmacy              42.10        1,307.90
02/18/2025  Card purchase Lakeside Clinic                 95.00        1,212.90
`, 'none'],
    // So is a bank's statement of such an account that names it nowhere at its head: its table of money in and out tells it.
    [`Larchmont Savings Bank
Account Statement
Account Holder: Dana Whitfield        Account number 0093-118
Date        Description                     Deposits     Withdrawals   Balance
01/15/2025  Payroll deposit                 150.00                     1,350.00
02/03/2025  Card purchase Northgate Pharmacy              42.10        1,307.90
02/18/2025  Card purchase Lakeside Clinic                 95.00        1,212.90
`, 'none'],
    [`Prescription Price List
Lakeside Pharmacy discount program       Member ID LP-44102
Drug                          Qty    Retail price    Your price
Atorvastatin 20 mg tablet     30     $48.00          $12.00
Lisinopril 10 mg tablet       30     $22.00          $6.00
Amount due at pickup  $18.00
`, 'none'],
    // An application for aid listing the accounts it asks help with, copied from their bills.
    [`St. Ansgar Regional Hospital
Financial Assistance Application
Guarantor: Dana Whitfield      Account number 88120     Statement date 04/01/2025
Date        Code    Description            Charges   Payments   Balance
03/14/2025  99284   Emergency visit        1,240.00  -400.00    840.00
04/02/2025  73721   Imaging                860.00    0.00       860.00
Amount due  $1,700.00
`, 'none'],
    // A plan's notice naming its HSA plan at its head, and the deposits a member may pay from, is still a notice.
    [`Tallgrass Health Partners HSA Bronze 3300
Explanation of Benefits   This is not a bill
Member: Dana Whitfield    Member ID: TGP-4410-02    Claim number: 25-0417-2231
Date of service  Code   Billed    Allowed   Deductible   Plan paid   You owe
03/14/2025       99213  180.00    120.00    100.00       20.00       100.00
You may pay what you owe from your HSA; deposits made this year count toward your limit.
`, 'eob'],
    [`Northgate Family Medicine
Statement date 04/01/2025    Account number 88120
Date        Code    Description            Charges   Payments   Balance
03/14/2025  99213   Office visit           180.00    -120.00    60.00
03/14/2025  36415   Venipuncture           25.00     0.00       25.00
Amount due  $85.00
Can't pay? Ask for an application for financial assistance.
`, 'statement'],
  ];
  for (const [text, kind] of cases) {
    const read = plain(B.readPaper({ text }));
    assert.equal(read.kind, kind, text.split('\n')[0]);
    if (kind === 'none') assert.deepEqual(read.forms, []);
  }
});

test('a paper sets out services with money to be a bill or a notice: one with only an account\'s words is none', () => {
  const head = (title) => `Northgate Family Medicine
1200 Lakeview Drive, Duluth, MN 55802
${title}
Guarantor: Dana Whitfield    Account number 88120    Statement date 01/31/2026
`;
  const cases = [
    // A year's payments summed for the taxes: an account's labels and an amount due, and no service charged.
    [`${head('Payments received in 2025, for your tax records')}Payments received      $640.00
Amount due             $0.00
`, 'none'],
    // The same account's bill written out as dated lines of coded services.
    [`${head('Your account this month')}01/07/2026  99213  Office visit          $180.00
01/07/2026  36415  Venipuncture          $25.00
01/20/2026  Payment - thank you      ($50.00)
Amount due             $155.00
`, 'statement'],
    // One that calls itself a bill at its head is one, however little it sets out.
    [`${head('Statement')}Amount due             $155.00
`, 'statement'],
  ];
  for (const [text, kind] of cases) {
    const read = plain(B.readPaper({ text }));
    assert.equal(read.kind, kind, text);
    if (kind === 'none') assert.deepEqual(read.forms, []);
  }
});

test('a plan telling its reader in its own voice what it did to a claim is a letter, whatever claim lines it sets out', () => {
  const letter = `Cedar Plains Health Plan
Provider Relations · PO Box 4410 · Omaha, NE 68103
January 20, 2026
Dear Dr. Castellano:
We have adjusted the claim below: the member's other coverage pays first.
Member ID CPH4471902    Claim number 25301-8847-0215
Date of service  Code   Billed   Paid     Now paid
10/14/2025       99214  210.00   148.20   88.92
10/14/2025       36415  18.00    12.60    7.56
We will recover $64.32 from your future payments.
Sincerely,
Payment Integrity Unit
`;
  // What a plan's notice says it does only if so is no act: the notice stays one.
  const notice = `Cedar Plains Health Plan          Explanation of Benefits
Member ID CPH4471902    Claim number 25301-8847-0215
Date of service  Code   Billed   Allowed   Plan paid   You owe
10/14/2025       99214  210.00   148.20    118.56      29.64
10/14/2025       36415  18.00    12.60     12.60       0.00
If we denied a service, you may appeal within 180 days. Dear member, keep this notice.
`;
  for (const [text, kind] of [[letter, 'letter'], [notice, 'eob']]) assert.equal(B.kindOf({ text }), kind, text.split('\n')[3]);
});

test('a plan\'s notice titled so at its head stays one however many of its claims\' tables look like a bill\'s', () => {
  const claim = (number, rows) => `Claim number ${number}
Date of service   Service            Charges    Insurance paid    Balance
${rows}
`;
  const text = `Keystone Senior Supplement Plan            EXPLANATION OF BENEFITS
Member Services 1-888-555-0172              THIS IS NOT A BILL
Member ID 447190216         Date processed 10/01/2026
${claim('26-1101-0045', `09/02/2026        Office visit       210.00     42.00             0.00
09/02/2026        Lab panel          64.00      12.80             0.00`)}${claim('26-1101-0046', `09/09/2026        X-ray              180.00     36.00             0.00
09/09/2026        Office visit       150.00     30.00             0.00`)}Keep this statement with your records.
`;
  assert.equal(B.kindOf({ text }), 'eob');
});

test('what the plan paid beside what the member pays, on a paper that says it is not a bill, is a plan\'s notice in any words', () => {
  const notice = (line) => `Sunwater Health                      Notice date: 05/01/2026
Member ID: 40031775926               ${line}
Care you got from Harbor Family Clinic
Date        What it was for            Billed     We paid    You pay
03/04/2026  Office visit               145.00     92.10      0.00
03/04/2026  Flu shot                   38.00      24.00      0.00
`;
  assert.equal(B.kindOf({ text: notice('This is not a bill.') }), 'eob');
  // Without those words the same columns may be a bill's: the paper's words decide, and they decide nothing.
  assert.equal(B.kindOf({ text: notice('Questions? Call 1-866-555-0148.') }), 'none');
  // A practice's invoice titled so at its head says by those words only that nothing is owed.
  const invoice = `Meridian Path Reference Laboratories
Invoice Date 09-08-2025          Invoice Number MPR 55019-774
THIS IS NOT A BILL. NO PAYMENT IS NEEDED.
Date        Test                        Billed     Plan Payment    Network Discount    You Owe
08-12-2025  88175 Cytopathology         118.00     61.47           56.53               0.00
Your health plan processed this claim and paid the laboratory.
`;
  assert.equal(B.kindOf({ text: invoice }), 'statement');
});

// A paper that names itself by no word the readers know is still the kind its figures set out: a plan's split of
// each price (what it allowed or took off, what it paid, the member's share) or an account's charges, the
// payments and write-offs posted against them and what is left due.
test('a notice, a bill or a plan\'s letter with no name of its kind is the kind its figures or its words to its reader set out', () => {
  const notice = (heading, rows) => `Harbor Point Health          Notice
Member ID: EHB-208817-02
${heading}
${rows}
`;
  const plansOwnWords = notice('Date of care    What the provider asked    Network discount    We sent    Left for you', `Feb 3, 2026     $275.00                    $110.20             $134.80    $30.00
Feb 10, 2026    $200.00                    $71.56              $98.44     $30.00`);
  // Headings set close run into one cell, each starting with a capital.
  const runTogether = notice('Service           Date of care    What the provider asked Price we agreed Not part of your benefits    We sent Left for you',
    'Office visit      Feb 3, 2026     $275.00      $148.60      $0.00      $118.88      $29.72');
  const wrapped = notice(`                                       Amount      What your plan    What your    What you
When you got care                      charged     allows            plan paid    may owe`, '06/02/2025  Sleep study (95810)        $2,850.00   $1,120.00         $896.00      $224.00');
  const transposed = `Cascade Heritage Health Cooperative          Notice
Subscriber ID: W58-331-9047        Processed: 10/09/2025
Claim line          Office consult   Allergy tests    Total
Amount charged          340.00          420.00       760.00
Network discount        168.75          307.20       475.95
Allowed amount          171.25          112.80       284.05
Copay                    60.00            0.00        60.00
Plan paid               111.25           90.24       201.49
You owe                  60.00           22.56        82.56
`;
  const ledger = `Lakeshore Speech & Language Services
Account # 2217
Dear Mrs. Brandt,
Below is a summary of the services and payments on Oliver's account since January.
1/7/25    92523   Speech and language evaluation          $265.00
1/14/25   92507   Individual speech therapy               $140.00
2/12/25   Payment - Cascade Valley Health Plan           ($318.64)
2/12/25   Insurance write-off                            ($201.36)
Balance now due      $25.00
The remaining balance is your share under the plan (deductible and coinsurance).
`;
  // A lab's account printed in a plan's columns asks for what is left: a bill still.
  const labBill = `Keystone Reference Laboratories          Summary
Service Date  CPT     Test                 Charge    Plan Discount   Paid by Plan   You Owe
08-12-2025    88175   Cytopathology        $118.00   $56.53          $41.47         $20.00
Amount Due by 10-01-2025    $20.00
`;
  // A plan's split of prices under an estimate's title is none.
  const estimate = `Willowbend Family Dentistry
Cost Estimate for Treatment
Member ID: KDP-55018273
Date        Code    Procedure                 Fee        Allowed     Plan pays    Deductible   You pay
10/14/2025  D3330   Endodontic therapy        1,240.00   980.00      620.00       50.00        310.00
10/14/2025  D2950   Core buildup                285.00   240.00      142.50        0.00         97.50
`;
  // A plan's letter answering a request for care under a subject line of its own; a practice's letter about
  // a request that is no care's coverage is none.
  const answer = `Clearbrook Health Plan
Care Review Office
Our answer on a request for care
Dear Ms. Okonkwo-Dale,
Dr. Priya Ramaswamy asked us to cover an outpatient physical therapy evaluation.
After our review, this care does not need our approval before you get it.
Sincerely,
Care Review Office
`;
  const records = `Lakeshore Family Practice
Dear Mr. Hale,
We have reviewed your request for a copy of your records and will mail them this week.
Sincerely,
Medical Records
`;
  const cases = [[plansOwnWords, 'eob'], [runTogether, 'eob'], [wrapped, 'eob'], [transposed, 'eob'], [ledger, 'statement'], [labBill, 'statement'], [estimate, 'none'],
    [answer, 'letter'], [records, 'none']];
  for (const [text, kind] of cases) assert.equal(B.kindOf({ text }), kind, text.split('\n')[2]);
});
