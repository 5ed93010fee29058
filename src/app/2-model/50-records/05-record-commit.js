// The end of a change a record form or an edit made: the doctor the record
// names joins its practice's doctors, then the model's commit.

// households: as for commitChange; a change of the current patient's lists
// names that patient.
function commitRecord(record, households) {
  if (record && record.providerId && record.doctor) addDoctor(record.providerId, record.doctor);
  commitChange(households);
}

// The current patient, for a change that touched only their Household.
function currentHousehold() {
  return [activeProfileId];
}
