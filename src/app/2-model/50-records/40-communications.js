// Calls, letters and appeals of the current patient. Who was spoken to and the
// call's reference belong to calls only: another type keeps neither, even when
// they were typed before the type was changed.

/**
 * @param {FormValues} values
 * @returns {Communication} what the communication form's values say
 */
function communicationFromForm(values) {
  const call = asText(values.type).includes('Call');
  return {
    ...textsOf(values, ['date', 'type', 'subject']),
    related: '',
    encounterUid: asText(values.related),
    ...textsOf(values, ['status', 'followup']),
    spokeWith: call ? asText(values.spokeWith) : '',
    ref: call ? asText(values.ref) : '',
    notes: asText(values.notes),
  };
}

/** @param {Communication} communication */
function addCommunication(communication) {
  householdOf().communications.unshift(communication);
  commitRecord(communication, currentHousehold());
  return communication;
}
