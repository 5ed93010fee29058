// Medical record entries typed by hand, and the plan's own documents, which
// are filed among the medical records under one category.

const PLAN_DOC_TYPE = 'Insurance Plan Document';

function addMedicalRecord(values) {
  const record = {
    uid: newUid(),
    ...textsOf(values, ['type', 'name', 'dos']),
    ...formPractice(values),
    doctor: asText(values.doctor).trim(),
    text: asText(values.text).trim(),
    file: '',
  };
  hhOf().records.unshift(record);
  if (record.providerId) addDoctor(record.providerId, record.doctor);
  return record;
}

// The kind of plan document chosen (Evidence of Coverage, ...) is kept as
// docType; the record's type stays the category, by which its edit finds the
// plan document form again. It names no practice.
function addPlanDocument(values) {
  const record = {
    type: PLAN_DOC_TYPE,
    name: asText(values.name),
    dos: asText(values.date),
    provider: 'Insurance Master',
    file: '',
    docType: asText(values.type),
  };
  hhOf().records.unshift(record);
  return record;
}
