// Medical record entries typed by hand, and the plan's own documents, which
// are filed among the medical records under one category.

const PLAN_DOC_TYPE = 'Insurance Plan Document';

/**
 * @param {FormValues} values
 * @returns {MedicalRecord} what the record form's values say, without its uid
 */
function medicalRecordFromForm(values) {
  return {
    ...textsOf(values, ['type', 'name', 'dos']),
    ...formPractice(values),
    doctor: asText(values.doctor).trim(),
    text: asText(values.text).trim(),
    file: '',
  };
}

/** @param {MedicalRecord} change */
function addMedicalRecord(change) {
  const record = { uid: newUid(), ...change };
  householdOf().records.unshift(record);
  commitRecord(record, currentHousehold());
  return record;
}

// The kind of plan document chosen (Evidence of Coverage, ...) is kept as
// docType; the record's type stays the category, by which its edit finds the
// plan document form again. It names no practice.
/**
 * @param {FormValues} values
 * @returns {MedicalRecord} what the plan document form's values say
 */
function planDocumentFromForm(values) {
  return {
    type: PLAN_DOC_TYPE,
    name: asText(values.name),
    dos: asText(values.date),
    provider: 'Insurance Master',
    file: '',
    docType: asText(values.type),
  };
}

/** @param {MedicalRecord} record */
function addPlanDocument(record) {
  householdOf().records.unshift(record);
  commitRecord(record, currentHousehold());
  return record;
}
