// The medical record entry typed by hand. Its doctor box has no suggestions.

function medicalRecordForm() {
  const categories = Array.isArray(D.recordCategories) ? D.recordCategories : [];
  const body = selectField('Document Type', 'type', categories)
    + field('Document Name', 'name', 'text', '', 'required')
    + field('Date Of Service', 'dos', 'date', today())
    + practiceField('Practice / Facility', '')
    + provNote
    + field('Doctor (optional)', 'doctor', 'text', '')
    + '<div class="field full"><label for="f-text">Notes (optional)</label><textarea id="f-text" name="text" rows="5"'
    + ' placeholder="What happened at the visit, what the doctor said, anything you want to remember."></textarea></div>';
  formWrap('Add Medical Record Entry', body, 'document', 'Save Record');
}

ACTIONS['type-note'] = () => medicalRecordForm();
