// The ledger line form: a new line (optionally with its practice chosen) and
// the edit of a line, with its coverage, EOB amounts and EOB details.

const EOB_CHOICES = [
  { value: 'no', label: 'No — still waiting for it' },
  { value: 'yes', label: 'Yes — I have the amounts' },
];

const EOB_DETAIL_BOXES = [
  ['Applied To Deductible', 'deductible'],
  ['Non-Covered Amount', 'notCovered'],
  ['Copay', 'copay'],
  ['Coinsurance', 'coinsurance'],
  ['Discount / Savings', 'discount'],
];

// Plans the line can be billed to: the active ones, and the line's own plan
// whatever its status; then self-pay. A plan the line names that is no longer
// listed stays a choice, so saving another change keeps it.
function coverageOptions(line) {
  const plans = (Array.isArray(D.insurance) ? D.insurance : []).filter((plan) => plan
    && (plan.status === 'Active' || (line && !blank(line.planId) && Number(plan.id) === Number(line.planId))));
  const options = plans.map((plan) => ({ value: plan.id, label: `${asText(plan.name)} (${asText(plan.role)})` }));
  if (line && !line.selfPay && !blank(line.planId) && !plans.some((plan) => Number(plan.id) === Number(line.planId))) {
    options.push({ value: line.planId, label: 'A plan no longer listed' });
  }
  options.push({ value: 'self', label: 'Self-pay (no insurance)' });
  return options;
}

// The coverage a form starts with. A new line: the patient's main plan (a
// medical visit is never billed to a dental or vision plan added after it),
// else self-pay. An edited line: its own; undefined for a line billed to nothing.
function coverageChoice(line, options) {
  if (!line) {
    const main = primaryPlan();
    return main ? main.id : options[0].value;
  }
  if (line.selfPay) return 'self';
  return blank(line.planId) ? undefined : line.planId;
}

function eobFields(line) {
  const received = Boolean(line && line.eobReceived);
  const box = fieldsFor(Boolean(line));
  const amount = (label, name) => box(label, name, 'number', line ? line[name] : '', `${CENTS} placeholder="From the EOB"`);
  return selectField('EOB / Final Bill Received?', 'eobReceived', EOB_CHOICES, received ? 'yes' : 'no')
    + `<div id="eob-fields" class="field full"${received ? '' : ' hidden'}><small class="muted">Copy these from the EOB`
    + ' (Explanation of Benefits). Leave any amount you cannot read blank. It stays marked for review and is never guessed.</small>'
    + `<div class="form-grid">${amount('Allowed Amount', 'allowed')}${amount('Insurance Paid', 'insurancePaid')}`
    + `${amount('Patient Responsibility', 'patientResp')}</div></div>`;
}

function eobDetailFields(eob) {
  const given = fieldsFor(true);
  const boxes = EOB_DETAIL_BOXES.map(([label, name]) => given(label, name, 'number', eob[name], CENTS));
  return '<div class="field full"><h4>EOB Amount Details</h4><small class="muted">Edit these amounts from the paper.'
    + ` Deductible and non-covered amounts stay separate.</small><div class="form-grid">${boxes.join('')}</div></div>`;
}

// The form's fields; a given line fills them (its blank values show empty).
function encounterFormBody(line, practiceId) {
  const value = (name) => (line ? line[name] : '');
  const options = coverageOptions(line);
  const box = fieldsFor(Boolean(line));
  return (line ? `<input type="hidden" name="id" value="${esc(line.id)}">` : '')
    + box('Date Of Service', 'dos', 'date', value('dos'), 'required')
    + practiceField('Practice / Facility', line ? practiceChoice(line) : practiceId)
    + provNote
    + box('Doctor / Individual Provider', 'doctor', 'text', value('doctor'),
      'list="doctor-list" autocomplete="off" placeholder="Pick from the list or type a new name"')
    + '<datalist id="doctor-list"></datalist>'
    + box('Provider ID / NPI', 'npi', 'text', value('npi'))
    + box('TIN / Tax ID', 'tin', 'text', value('tin'), 'readonly')
    + box('Service Description', 'desc', 'text', value('desc'), 'required')
    + box('CPT / HCPCS', 'codes', 'text', value('codes'))
    + box('Diagnosis (ICD-10-CM)', 'diagnosis', 'text', value('diagnosis'))
    + box('Claim Number', 'claim', 'text', value('claim'), 'placeholder="From the EOB or insurance — leave blank if unknown"')
    + selectField('Coverage Billed', 'coverage', options, coverageChoice(line, options))
    + box('Charge', 'charge', 'number', value('charge'), `${CENTS} placeholder="Leave blank if no bill yet"`)
    + eobFields(line)
    + (line && line.eob && typeof line.eob === 'object' ? eobDetailFields(line.eob) : '')
    + (line
      ? '<div class="field full"><small class="muted"><b>Payments</b> are recorded separately. Use <b>Record Payment</b>'
        + ' on this encounter to add, change, or remove a payment.</small></div>'
      : box('Paid At The Visit (optional)', 'paidAtVisit', 'number', '', `${CENTS} placeholder="Example: copay paid at check-in"`));
}

// A new line (a practice id chooses its practice) or the edit of a line.
function encounterForm(line, practiceId = '') {
  const title = line ? `Edit Encounter — ${encLabel(line)}` : `Add Encounter — ${asText((activeProfile() || {}).name)}`;
  formWrap(title, encounterFormBody(line, practiceId), line ? 'encounter-edit' : 'encounter', line ? 'Save Changes' : 'Add Encounter');
  // A line billed to nothing shows no coverage, and saving keeps it so.
  if (line && coverageChoice(line) === undefined) $('#record-form').elements.coverage.selectedIndex = -1;
  toggleEob();
}

// Lines whose amounts are not in (or whose patient share is missing) are not
// counted in the balance yet.
function lineWaits(line) {
  return !line.eobReceived || line.balance === null;
}

FORM_ACTIONS.encounter = (values) => {
  const line = addEncounter(encounterFromForm(values));
  let message = `Encounter ${esc(encLabel(line))} (${esc(fmtDate(line.dos))}, ${esc(provider(line.providerId))}) was added to ${shownPatientName()}'s ledger`;
  if (lineWaits(line)) message += ` as <b>${esc(line.status)}</b>. It isn't counted in the balance until the amounts are entered.`;
  else message += ` with a patient balance of ${fmt(line.balance)}.`;
  return message;
};

FORM_ACTIONS['encounter-edit'] = (values) => {
  const line = updateEncounter(values.id, encounterFromForm(values));
  if (!line) return nothingSaved('encounter');
  let message = `Encounter ${esc(encLabel(line))} was updated. Status: <b>${esc(line.status)}</b>`;
  message += lineWaits(line) ? '.' : `, patient balance ${fmt(line.balance)}.`;
  return message;
};

ACTIONS['add-encounter'] = (button) => encounterForm(null, button.dataset.pid || '');
ACTIONS['edit-encounter'] = (button) => {
  const line = currentLine(button.dataset.id);
  if (line) encounterForm(line);
};
