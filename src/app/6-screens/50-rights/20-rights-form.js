// The rights form, in its two kinds: "letter" (a records request) and "file"
// (File Everything Now). Reading it gives a RightsContext for OVL_RIGHTS.

const COVERAGE = [
  { value: '', label: '— Choose —' },
  { value: 'employer', label: 'A plan through a job (employer plan)' },
  { value: 'insured', label: 'Insurance I bought myself (not Marketplace)' },
  { value: 'marketplace', label: 'A Marketplace plan (HealthCare.gov or your state\'s exchange)' },
  { value: 'medicare', label: 'Original Medicare' },
  { value: 'ma', label: 'Medicare Advantage' },
  { value: 'medicaid', label: 'Medicaid or CHIP' },
  { value: 'none', label: 'No insurance / paying myself' },
  { value: 'unknown', label: 'I don\'t know what kind of plan' },
];

const ORG_KIND_LABEL = 'If You Typed The Name: What Kind Is It?';

// Every box shows its start value as it is: today's date only where given.
const givenField = fieldsFor(true);

// Every practice, then the current patient's plans, then a typed name.
function orgChoices() {
  const group = (label, kind, names) => `<optgroup label="${esc(label)}">${names
    .map((name) => `<option value="${esc(`${kind}|${name}`)}">${esc(name)}</option>`).join('')}</optgroup>`;
  const practices = (Array.isArray(D.providers) ? D.providers : []).filter((p) => p && p.name).map((p) => asText(p.name));
  const plans = (Array.isArray(D.insurance) ? D.insurance : []).filter((p) => p && p.name).map((p) => asText(p.name));
  return group('Doctors, Hospitals, And Practices', 'provider', practices) + group('Health Plans', 'plan', plans)
    + '<option value="other|">Someone Not Listed (I\'ll Type The Name)</option>';
}

const fullField = (markup) => markup.replace('<div class="field">', '<div class="field full">');

function textareaField(label, name, hint = '') {
  return `<div class="field full"><label for="f-${esc(name)}">${esc(label)}</label>`
    + `<textarea id="f-${esc(name)}" name="${esc(name)}" rows="2"${hint ? ` placeholder="${esc(hint)}"` : ''}></textarea></div>`;
}

const hintOf = (hint) => `placeholder="${esc(hint)}"`;
const FIRST_UPPER = (text) => text.charAt(0).toUpperCase() + text.slice(1);

function rightsFileFields() {
  const defaults = ['records', 'billing', 'claims', 'electronic'];
  const items = OVL_RIGHTS.ITEM_KEYS.map((key) => `<label class="file-all-row"><input type="checkbox" name="item" value="${esc(key)}"`
    + `${defaults.includes(key) ? ' checked' : ''}> <span>${esc(FIRST_UPPER(OVL_RIGHTS.ITEM_WORDS[key]))}`
    + ` <cite>(${esc(OVL_RIGHTS.ITEM_CITES[key])})</cite></span></label>`).join('');
  return givenField('Date You Asked', 'asked', 'date')
    + givenField('How You Asked', 'askedHow', 'text', '', hintOf('Portal message, letter, phone, in person…'))
    + `<div class="field full"><label>What Didn't They Provide? (Check All That Apply)</label>${items}</div>`
    + '<div class="field full">'
    + '<label class="file-all-row"><input type="checkbox" name="surprise" value="1"> <span>I got a surprise bill (out-of-network care I didn\'t choose)</span></label>'
    + '<label class="file-all-row"><input type="checkbox" name="fraud" value="1"> <span>I think I was billed for things I never got (possible fraud)</span></label>'
    + '</div>';
}

function rightsLetterFields() {
  return givenField('Date You\'re Sending It', 'asked', 'date', today())
    + givenField('Send My Copy To (Email Or Portal)', 'deliverTo', 'text', '', hintOf('your email, or \'the patient portal\''))
    + givenField('Also Send A Copy To (Optional)', 'sendToName', 'text', '', hintOf('Name of a person, advocate, or app'))
    + givenField('Their Address Or Email', 'sendToWhere');
}

// kind: "letter" or "file". The boxes start with the current patient's
// name, date of birth and the member number of the main medical plan.
function rightsForm(kind) {
  const profile = activeProfile() || {};
  const plan = medicalPlan();
  return '<form id="rights-form" class="form-grid">'
    + givenField('Patient', 'patient', 'text', profile.name)
    + givenField('Date Of Birth', 'dob', 'date', profile.dob)
    + `<div class="field full"><label for="f-orgPick">${kind === 'file' ? 'Who Didn\'t Comply?' : 'Who Are You Asking?'}</label>`
    + `<select id="f-orgPick" name="orgPick">${orgChoices()}</select>`
    + `<input id="f-orgOther" name="orgOther" type="text" ${hintOf('Type the name if it isn\'t listed')}></div>`
    + fullField(selectField(ORG_KIND_LABEL, 'orgType', [
      { value: '', label: '— Choose —' },
      { value: 'provider', label: 'A doctor, hospital, lab, or other provider' },
      { value: 'plan', label: 'A health plan (insurance, Medicare, Medicaid)' },
    ], ''))
    + '<div id="rights-err" class="field full callout danger" hidden></div>'
    + textareaField('Their Mailing Address (Optional, For The Letter)', 'orgAddress')
    + selectField('Your Coverage', 'planType', COVERAGE, '')
    + givenField('Member ID', 'memberId', 'text', plan ? plan.member : '')
    + givenField('Account Number', 'account')
    + givenField('Dates Of Service', 'dates', 'text', '', hintOf('For example: 10/22/2025 to 10/26/2025'))
    + (kind === 'file' ? rightsFileFields() : rightsLetterFields())
    + givenField('Your Phone (Optional)', 'phone')
    + givenField('Your Email (Optional)', 'email')
    + textareaField('Your Mailing Address (Optional)', 'address')
    + '</form>';
}

// The context the form describes, or null after showing what is missing.
function rightsCtxFromForm() {
  const form = $('#rights-form');
  if (!form) return null;
  const value = (name) => (form.elements[name] ? asText(form.elements[name].value).trim() : '');
  const [pickedKind, ...rest] = value('orgPick').split('|');
  const pickedName = rest.join('|').trim();
  const typed = value('orgOther');
  const typedName = pickedKind === 'other' || typed !== '';
  const orgType = value('orgType');
  if (typedName && !orgType) {
    const box = $('#rights-err');
    box.innerHTML = `<strong>One more thing</strong>Choose what kind it is under "${esc(ORG_KIND_LABEL)}"`;
    box.hidden = false;
    if (typeof box.scrollIntoView === 'function') box.scrollIntoView({ block: 'center' });
    return null;
  }
  const ticked = new Set([...form.querySelectorAll('input[name="item"]:checked')].map((box) => box.value));
  const planType = value('planType');
  const names = ['patient', 'dob', 'orgAddress', 'memberId', 'account', 'dates', 'asked', 'askedHow',
    'deliverTo', 'sendToName', 'sendToWhere', 'phone', 'email', 'address'];
  return {
    today: today(),
    ...Object.fromEntries(names.map((name) => [name, value(name)])),
    org: typedName ? typed : pickedName,
    orgKind: typedName ? orgType : (pickedKind === 'plan' ? 'plan' : 'provider'),
    planType,
    selfPay: planType === 'none',
    items: OVL_RIGHTS.ITEM_KEYS.filter((key) => ticked.has(key)),
    surprise: Boolean(form.elements.surprise && form.elements.surprise.checked),
    fraud: Boolean(form.elements.fraud && form.elements.fraud.checked),
  };
}
