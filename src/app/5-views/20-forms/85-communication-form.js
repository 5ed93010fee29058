// The communication form: a call, letter, appeal or message, optionally about
// one ledger line. Spoke With and Reference # show only for a call.

const COMMUNICATION_TYPES = [
  'Provider Call', 'Insurance Call', 'Appeal', 'Letter', 'Portal Message', 'Records Request', 'Grievance',
  'Agency Complaint', 'Other',
];

const COMMUNICATION_STATUSES = ['Waiting', 'Pending Response', 'Received', 'Resolved'];

// Each of the current patient's lines by uid: date, label, practice and doctor.
function relatedLineChoices() {
  const lines = (Array.isArray(D.encounters) ? D.encounters : []).filter(Boolean);
  return [{ value: '', label: 'Not about a specific encounter' }, ...lines.map((line) => ({
    value: line.uid,
    label: [asText(line.dos), encLabel(line), provider(line.providerId), asText(line.doctor)]
      .filter((part) => part !== '').join(' · '),
  }))];
}

function communicationForm() {
  const callFields = field('Spoke With', 'spokeWith', 'text', '', 'placeholder="Name of the person you talked to"')
    + field('Reference #', 'ref', 'text', '', 'placeholder="Call reference or ticket number"');
  const body = field('Date', 'date', 'date', today(), 'required')
    + selectField('Type', 'type', COMMUNICATION_TYPES, undefined, 'data-call-toggle')
    + field('Subject', 'subject', 'text', '', 'required placeholder="Example: Requested claim reprocessing"')
    + selectField('Related Encounter', 'related', relatedLineChoices())
    // Shown for the first type, a call; the type's change listener keeps it in step.
    + `<div id="call-fields" class="field full"><div class="form-grid">${callFields}</div></div>`
    + selectField('Status', 'status', COMMUNICATION_STATUSES)
    + field('Follow-Up', 'followup', 'date', '')
    + '<div class="field full"><label for="f-notes">Notes</label><textarea id="f-notes" name="notes"'
    + ' placeholder="Example: Spoke with Maria at the insurance company. She said the claim will be reprocessed within 30 days'
    + ' and gave reference number 12345."></textarea></div>';
  formWrap(`Add Communication — ${asText((activeProfile() || {}).name)}`, body, 'communication', 'Save');
}

ACTIONS['add-communication'] = () => communicationForm();
