// The records-request letter, the written grievance and the complaint words:
// plain text made from a RightsContext (every value may be missing).

const SIGNATURE_LINE = '_'.repeat(30);
const GRIEVANCE_RE = 'Formal written grievance — failure to provide what the law requires';

const textValue = (value) => (value === undefined || value === null ? '' : String(value).trim());

function contextItems(context) {
  const items = Array.isArray(context.items) ? context.items : [];
  return ITEM_KEYS.filter((key) => items.includes(key));
}

// Who is writing: only the lines that have a value.
function identificationLines(context) {
  return [
    ['Patient: ', textValue(context.patient)],
    ['Date of birth: ', textValue(context.dob) && fmtD(context.dob)],
    ['Member ID: ', textValue(context.memberId)],
    ['Account number: ', textValue(context.account)],
    ['Dates of service: ', textValue(context.dates)],
  ].filter(([, value]) => value).map(([label, value]) => label + value);
}

// The lines of a typed text of several lines, without empty ones.
const textLines = (value) => textValue(value).split(/\r?\n/).map((line) => line.trim()).filter(Boolean);

function requestLetter(context) {
  const org = textValue(context.org);
  const toPlan = context.orgKind === 'plan';
  const asks = ['All records about me in your designated record set (45 CFR 164.501), including my medical records and my billing records.'];
  if (toPlan) {
    asks.push('All claims you received for my care, how each was processed, and every Explanation of Benefits, with the claim adjustment reason codes, remark codes, and the diagnosis and treatment codes and their meanings.');
    asks.push('Any case or medical management records and any authorization records about me.');
  } else {
    asks.push('A complete itemized bill for every service, showing for each line the date, CPT/HCPCS code, revenue code, ICD-10 diagnosis code(s), units, and charge, plus every payment and adjustment.');
    asks.push('Copies of every claim sent to any health plan for my care, and every payment, remittance, and EOB you received, with reason codes.');
  }
  const deliverTo = textValue(context.deliverTo);
  asks.push(`An electronic copy (PDF, or the electronic format of my choosing that you can readily produce), sent to me ${deliverTo ? `at ${deliverTo}` : 'by secure email or through the patient portal'} (45 CFR 164.524(c)(2)(ii)).`);
  if (!toPlan && ['medicare', 'ma'].includes(context.planType)) {
    asks.push('Under Social Security Act §1806(b) (42 U.S.C. 1395b-7), an itemized statement of every item and service furnished to me, within 30 days.');
  }
  const sendToName = textValue(context.sendToName);
  if (sendToName) {
    const where = textValue(context.sendToWhere);
    asks.push(`A copy sent directly to ${sendToName}${where ? `, ${where}` : ''}. This is my written, signed direction under 45 CFR 164.524(c)(3)(ii).`);
  }
  const lines = [
    fmtD(context.today), '',
    `To: ${org || '[Organization]'}`, ...textLines(context.orgAddress),
    `Attention: ${toPlan ? 'Member Services / Privacy Office' : 'Health Information Management (Medical Records) / Privacy Officer'}`, '',
    'Re: Request for my records under the HIPAA Privacy Rule, 45 CFR 164.524', ...identificationLines(context), '',
    'I am requesting the following:', ...asks.map((ask, index) => `${index + 1}. ${ask}`), '',
    'Under 45 CFR 164.524(b)(2) you must act on this request within 30 days of receiving it. Any extension (one, of no more than 30 days) requires a written notice within the first 30 days giving the reason and the date I will have your answer. Under 45 CFR 164.524(c)(4) any fee must be a reasonable, cost-based fee for labor, supplies, and postage only; please tell me the fee before sending anything. Please do not deny or delay my access to my electronic health information (45 CFR 171.103).', '',
    'If you believe any part of this request does not apply to you, please say which part and why, in writing.', '',
    'Sincerely,', '', SIGNATURE_LINE,
    textValue(context.patient) || '[Your name]',
    ...[context.phone, context.email].map(textValue).filter(Boolean), ...textLines(context.address),
  ];
  return `${lines.join('\n')}\n`;
}

// "On <date> (<how>)": when and how the records were asked for.
function askedPhrase(context) {
  const how = textValue(context.askedHow);
  return `${fmtD(context.asked)}${how ? ` (${how})` : ''}`;
}

// reLine: the letter's subject, for the first-step appeal made from it.
function grievanceText(context, reLine = GRIEVANCE_RE) {
  const org = textValue(context.org);
  const toPlan = context.orgKind === 'plan';
  const items = contextItems(context);
  const asked = textValue(context.asked);
  let standard = 'The legal standard: under 45 CFR 164.524(b)(2) you must act on a request for access within 30 days of receiving it';
  if (asked) standard += ` (here, by ${fmtD(addDays(asked, 30))})`;
  standard += ', with at most one 30-day extension given in writing. The right covers billing records (45 CFR 164.501) and copies in electronic form (45 CFR 164.524(c)(2)(ii)) for a reasonable, cost-based fee only (45 CFR 164.524(c)(4)).';
  if (toPlan && items.includes('denied')) {
    standard += ' For a claim denial, I am also entitled to the documents relevant to my claim free of charge (29 CFR 2560.503-1(h)(2)(iii), for employer plans) and to the diagnosis and treatment codes and their meanings (45 CFR 147.136(b)(2)(ii)(E)).';
  }
  const lines = [
    fmtD(context.today), '',
    `To: ${org || '[Organization]'} — ${toPlan ? 'Grievances / Member Services / Privacy Office' : 'Privacy Officer / Compliance'}`, '',
    `Re: ${reLine}`, ...identificationLines(context), '',
    `On ${askedPhrase(context)}, I asked for my records. As of today I have not received:`,
    ...(items.length ? items.map((key) => `- ${ITEM_WORDS[key]} (${ITEM_CITES[key]})`) : ['- [what was not provided]']), '',
    standard, '',
    'Please provide everything listed above within 10 business days and confirm in writing. I am filing complaints with the appropriate agencies at the same time.', '',
    'Sincerely,', '', SIGNATURE_LINE,
    textValue(context.patient) || '[Your name]',
    ...[context.phone, context.email].map(textValue).filter(Boolean),
  ];
  return `${lines.join('\n')}\n`;
}

const PLAN_AGENCIES = ['doi', 'ebsa', 'macomplaint', 'medicare'];

// The words to paste into an agency's form or read on the phone.
function agencyText(action, context) {
  const id = action && action.id;
  const org = textValue(context.org);
  const items = contextItems(context);
  const memberId = textValue(context.memberId);
  const today = fmtD(context.today);
  const base = `I asked ${org || '[organization]'} for my records on ${askedPhrase(context)}. As of ${today}, they have not provided: ${items.length ? items.map((key) => ITEM_WORDS[key]).join('; ') : '[what was not provided]'}.`;
  const grievanceSent = `I sent them a written grievance on ${today}.`;
  if (id === 'ocr') {
    return `${base} This is a violation of my HIPAA right of access, 45 CFR 164.524: they must act within 30 days (164.524(b)(2)), provide billing records as part of the designated record set (164.501), provide an electronic copy (164.524(c)(2)(ii)), and charge only a reasonable, cost-based fee (164.524(c)(4)). I have also sent them a written grievance on ${today}.`;
  }
  if (id === 'infoblock') {
    return `${base} Their actions are preventing or delaying my access to my electronic health information, which may be information blocking under 45 CFR 171.103.`;
  }
  if (PLAN_AGENCIES.includes(id)) {
    const denied = items.includes('denied') ? 'My claim was denied and the plan has not given me the documents relevant to my claim and the codes and reasons for the denial. ' : '';
    return `${base} I am a member of ${org || '[plan]'}${memberId ? ` (member ID ${memberId})` : ''}. ${denied}I am asking for your help getting the plan to comply. I have filed a written grievance with the plan on ${today}.`;
  }
  if (id === 'nsa') {
    let words = base;
    if (context.surprise) words += ' I also received a bill I believe is a surprise bill under the No Surprises Act.';
    if (context.selfPay) words += ' I am uninsured / paying myself and the bill is $400 or more over my Good Faith Estimate (45 CFR 149.610, 149.620).';
    return words.trim();
  }
  if (id === 'oig') {
    return `${base} I believe I may have been billed for services I did not receive. Details: [list the dates, codes, and amounts you never received].`;
  }
  if (id === 'ag' || id === 'board') return `${base} I am asking for your help. ${grievanceSent}`;
  if (id === 'medicaid') {
    return `${base} I am a Medicaid member${memberId ? ` (ID ${memberId})` : ''}. I would like to file a complaint and request a fair hearing.`;
  }
  return base;
}
