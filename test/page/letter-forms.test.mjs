// A plan's letter read whatever form it takes: every fact told in its sentences, a short intro over a table of
// labels in plain words, or prose with a boxed summary of labels over values set beside it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
const { rows, line } = wordRowLines();
// The letter form's boxes, whatever kind the paper's other words make it.
const letterOf = (paper) => {
  reader.paperNow = paper;
  return plain(reader.run('letterForm(paperLayout(paperNow))')).header;
};
const head = (subject) => `Orchard Valley Health Plan
Care Review Office · 3100 Commerce Pkwy · Madison, WI 53718

April 11, 2025

${subject}
Dear Member,

`;

test('a prose letter: who asked, what, where and with whom, the number, the count and days, why and the appeal deadline, each from its sentence', () => {
  const approval = `${head('About the care your provider asked us to cover')}Rashida Obuya, MD asked us to cover Semaglutide 1 mg/0.75 mL pen injector (J3490) at Harborview Open MRI
with Conrad Delacroix, MD (NPI 1619047735).

Good news: we have approved up to 4 services for use from May 12, 2025 through August 9, 2025. Please keep our
reference number, IP-5582190, and give it when you call us.
`;
  const read = letterOf({ text: approval });
  assert.deepEqual(
    [read.decision, read.service, read.requestedBy, read.practice, read.doctor, read.authNo, read.units, read.from, read.to],
    ['Approved', 'Semaglutide 1 mg/0.75 mL pen injector (J3490)', 'Rashida Obuya, MD', 'Harborview Open MRI', 'Conrad Delacroix, MD', 'IP-5582190', '4', '2025-05-12', '2025-08-09'],
  );
  const denial = `${head('Our answer on a request for care')}Cascade Bone & Joint Surgeons asked us to cover Lumbar spinal fusion surgery at St. Odile Regional Medical Center.

We have denied coverage of this care.

Here is why: Your records do not show six weeks of physical therapy before surgery. Our policy MP-114
requires this.

If you do not agree, you or your provider can ask us to look again. We must receive your request by September 6, 2025.
`;
  const denied = letterOf({ text: denial });
  assert.deepEqual(
    [denied.decision, denied.service, denied.requestedBy, denied.practice, denied.reason, denied.appealBy],
    ['Denied', 'Lumbar spinal fusion surgery', 'Cascade Bone & Joint Surgeons', 'St. Odile Regional Medical Center',
      'Your records do not show six weeks of physical therapy before surgery. Our policy MP-114 requires this.', '2025-09-06'],
  );
});

test('a subject line and greeting without full stops give no service; "not an approval or a denial" decides nothing; "for them" names none', () => {
  const cases = [
    [`${head('About the care your provider asked us to cover')}Dr. Helena Marsh asked us to cover Outpatient physical therapy at Riverbend Physical Therapy.\nGood news: we have approved this care.\n`,
      { service: 'Outpatient physical therapy', decision: 'Approved' }],
    [`${head('Our answer on a request for care')}We received a request to cover Home oxygen: stationary concentrator (E1390) at Summit Respiratory Medical (NPI 1548827390).\nThis letter is an update only, not an approval or a denial, about this care.\n`,
      { service: 'Home oxygen: stationary concentrator (E1390)', decision: 'Other letter', practice: 'Summit Respiratory Medical' }],
    [`${head('Our review of a bill sent to us')}We received a request to cover Continuous glucose monitor and sensors at Lakeland Home Medical Supply.\nWe have denied coverage of this care. You do not have to pay for items the plan denied unless you agreed in writing to pay for them.\n`,
      { service: 'Continuous glucose monitor and sensors', decision: 'Denied' }],
    // A service that starts like a word of place ("In-lab"); a sentence that asks for care it does not name still names who gives it.
    [`${head('Our answer on a request for care')}Dr. Naveen Rao asked us to cover In-lab sleep study.\nWe have approved this care.\n`, { service: 'In-lab sleep study' }],
    [`${head('What we decided about a claim')}We received a request to cover the care described in your file at Riverbend Family Medicine with Owen Castellano, MD (NPI 1548203967).\n`,
      { service: undefined, practice: 'Riverbend Family Medicine', doctor: 'Owen Castellano, MD' }],
  ];
  for (const [text, expected] of cases) {
    const read = letterOf({ text });
    assert.deepEqual(Object.fromEntries(Object.keys(expected).map((id) => [id, read[id]])), expected, text);
  }
});

test('a table of labels in plain words: request reference, care or item, number allowed, first and last day, asked for by, where care is given, why', () => {
  const table = `${head('Our answer on a request for care')}We finished our review. The care below is approved as shown. Please keep this letter.

  Request reference                  PCA-A-25148-0093
  Decision                           Approved
  Care or item                       Outpatient physical therapy
  Number allowed                     27
  First day it can be used           06/02/2025
  Last day it can be used            08/29/2025
  Asked for by                       Dr. Imogen Castellano-Reyes
  Where care is given                Northfork Rehabilitation Clinic
  Why                                Twelve visits meet the guideline for a first course of therapy.
  What you owe the provider          Because this service was reviewed before it was given, you do not have to pay for it.
  Ask for a review by                11/03/2025

Questions? Call Member Services at the number below.
`;
  assert.deepEqual(letterOf({ text: table }), {
    plan: 'Orchard Valley Health Plan', decision: 'Approved', letterDate: '2025-04-11', authNo: 'PCA-A-25148-0093', service: 'Outpatient physical therapy',
    units: '27', from: '2025-06-02', to: '2025-08-29', requestedBy: 'Dr. Imogen Castellano-Reyes', practice: 'Northfork Rehabilitation Clinic',
    reason: 'Twelve visits meet the guideline for a first course of therapy.',
    noPay: 'Because this service was reviewed before it was given, you do not have to pay for it.', appealBy: '2025-11-03',
  });
});

test('other plain words for a letter\'s labels', () => {
  const cases = [
    ['What you asked us to cover', 'Knee brace', 'service', 'Knee brace'],
    ['How many visits you can have', '6', 'units', '6'],
    ['Use it from', '05/01/2025', 'from', '2025-05-01'],
    ['Use it by', '07/31/2025', 'to', '2025-07-31'],
    ['Who asked', 'Dr. Lena Ortiz', 'requestedBy', 'Dr. Lena Ortiz'],
    ['Care given by', 'Northfork Rehabilitation Clinic', 'practice', 'Northfork Rehabilitation Clinic'],
    ['Dispensing pharmacy', 'Aldergrove Specialty Pharmacy', 'practice', 'Aldergrove Specialty Pharmacy'],
    // Words that tell of a place name none.
    ['Dispensing pharmacy', 'Any Pinecrest network specialty pharmacy', 'practice', undefined],
    ['Why we decided this', 'The records do not show the brace is needed.', 'reason', 'The records do not show the brace is needed.'],
    ['Ask us to look again by', '09/30/2025', 'appealBy', '2025-09-30'],
    ['Ends', '01/07/2027', 'to', '2027-01-07'],
  ];
  for (const [label, value, id, expected] of cases) {
    const text = `${head('Our answer on a request for care')}We finished our review.\n\n  Request reference          RR-4471\n  ${label.padEnd(30)}${value}\n\nQuestions? Call us.\n`;
    assert.equal(letterOf({ text })[id], expected, label);
  }
});

test('prose beside a boxed summary of labels over values, at its right or its left: each paragraph read whole past the box\'s lines, each box fact under its label', () => {
  for (const [prose, box] of [[100, 760], [380, 60]]) {
    const pages = [rows([
      line(40, ['Orchard Valley Health Plan', 60]),
      line(80, ['August 7, 2025', 60]),
      line(120, ['What we decided about your request', 60]),
      line(150, ['Dear Member,', prose]),
      line(190, ['Dr. Amara Nwosu asked us to cover Continuous glucose monitor at', prose]),
      line(202, ['Decision summary', box]),
      line(214, ['Lakeland Home Medical Supply.', prose]),
      line(226, ['REQUEST REFERENCE', box]),
      line(250, ['We have denied coverage of this care. The facts are in the box', prose], ['R-77120455', box]),
      line(274, ['on this page.', prose], ['DECISION', box]),
      line(290, ['Denied', box]),
      line(320, ['Here is why: You do not meet the plan rule for a glucose monitor:', prose]),
      line(332, ['ASK FOR A REVIEW BY', box]),
      line(344, ['the member must use insulin daily or have had low blood sugar.', prose]),
      line(368, ['Coverage policy DME-031.', prose], ['10/06/2025', box]),
      line(410, ['You do not have to pay Lakeland Home Medical Supply for the monitor.', prose]),
      line(450, ['Sincerely,', prose]),
    ])];
    const read = letterOf({ pages });
    assert.deepEqual(
      [read.decision, read.authNo, read.service, read.requestedBy, read.practice, read.reason, read.noPay, read.appealBy],
      ['Denied', 'R-77120455', 'Continuous glucose monitor', 'Dr. Amara Nwosu', 'Lakeland Home Medical Supply',
        'You do not meet the plan rule for a glucose monitor: the member must use insulin daily or have had low blood sugar. Coverage policy DME-031.',
        'You do not have to pay Lakeland Home Medical Supply for the monitor.', '2025-10-06'],
      `box at ${box}`,
    );
  }
});

test('a letter about a claim: its number stands for an authorization\'s only when the letter denies the claim', () => {
  const facts = (decided) => `${head('Our review of your claim')}Claim number:    2026-163-0447182
Appeal number:   APL-26-0318842
Service date:    06/12/2026
Service:         Emergency department visit

${decided}
`;
  const cases = [
    ['denied', 'We have denied this claim. The care was not medically necessary.', '2026-163-0447182'],
    ['held for information', 'We need more information from you before we can process this claim.', ''],
    ['paid again after an appeal', 'Decision:        OVERTURNED\n\nThe care is now covered, and we have processed the claim again.', ''],
  ];
  for (const [label, decided, authNo] of cases) {
    const read = letterOf({ text: facts(decided) });
    assert.equal(read.authNo || '', authNo, label);
    // "Service" that begins the label "Service date:" has no value of its own.
    assert.equal(read.service, 'Emergency department visit', label);
  }
});

test('a heading that asks why a claim is held brings in the reason under it', () => {
  const text = `${head('REQUEST FOR ADDITIONAL INFORMATION')}We have not finished processing your claim.

WHY YOUR CLAIM IS ON HOLD
The claim shows treatment for an injury. We need to know how the injury happened.

WHAT WE NEED FROM YOU
[X] 1. The enclosed questionnaire, filled in and signed.
`;
  assert.equal(letterOf({ text }).reason, 'The claim shows treatment for an injury. We need to know how the injury happened.');
});

test('the service is the one the letter names, not a table\'s rows of amounts nor an exception\'s name', () => {
  const reprocessed = `${head('Your appeal decision')}We have overturned our denial. The service, laparoscopic gallbladder removal at an outpatient surgery center,
is now covered, and we have processed the claim again.

How we processed your claim again
Service
                                          Billed        What we paid
Laparoscopic gallbladder removal          $6,420.00     $1,854.72
Anesthesia for abdominal surgery          $1,380.00     $489.00
Total                                     $7,800.00     $2,343.72
`;
  const exception = `${head('Your request for a network gap exception has been approved')}Dr. Imani Reyes sent us your request on July 6, 2026.
We approved a gap exception for pediatric neuro-ophthalmology consultation and follow-up visits.
`;
  assert.equal(letterOf({ text: reprocessed }).service, 'laparoscopic gallbladder removal at an outpatient surgery center');
  assert.equal(letterOf({ text: exception }).service, 'pediatric neuro-ophthalmology consultation and follow-up visits');
});

test('a count is a number of services, never a supply limit, and never a sentence beside its label', () => {
  const cases = [
    ['Visits approved', '12', '12'],
    ['Quantity', '16 tablets per 30 days', undefined],
    ['Quantity allowed', '1 injector every 56 days', undefined],
    ['Days approved', '5 days', '5'],
  ];
  for (const [label, value, units] of cases) {
    const text = `${head('Our answer on a request for care')}We approved your request.\n\n  Request reference          RR-4471\n  ${label.padEnd(30)}${value}\n\nQuestions? Call us.\n`;
    assert.equal(letterOf({ text }).units, units, label);
  }
  // A box at the left, a letter's sentences at its right: the count stands under its label.
  const sidebar = `${head('Your request has been approved')}                        We approved the care under our policy
  Visits approved       for specialist care.
  6
`;
  assert.equal(letterOf({ text: sidebar }).units, '6');
});

test('the office under a letterhead is no part of the plan\'s name', () => {
  for (const office of ['CLAIMS CORRESPONDENCE UNIT', 'MEMBER APPEALS OFFICE']) {
    const pages = [rows([
      line(40, ['PRAIRIE RIDGE HEALTH ALLIANCE', 60]),
      line(58, [office, 60]),
      line(76, ['PO BOX 21880', 60]),
      line(120, ['DATE: July 1, 2026', 60]),
      line(160, ['Dear Member:', 60]),
      line(184, ['We need more information from you before we can process your claim.', 60]),
    ])];
    assert.equal(letterOf({ pages }).plan, 'PRAIRIE RIDGE HEALTH ALLIANCE', office);
  }
});

test('an appeal\'s answer: the clinician who filed it named in apposition, and the date to write by under "If you disagree"', () => {
  const text = `${head('Your appeal decision')}We have finished reviewing the appeal that your surgeon, Marguerite Osei-Lindqvist, MD, filed for you on July 14, 2026.
We have overturned our denial.

If you disagree with the amounts
This decision ends your appeal. If you think we processed the claim again with the wrong amounts, call us or write to the address
above by October 23, 2026. You may also ask for an independent external review.
`;
  const read = letterOf({ text });
  assert.deepEqual([read.requestedBy, read.appealBy], ['Marguerite Osei-Lindqvist, MD', '2026-10-23']);
});
