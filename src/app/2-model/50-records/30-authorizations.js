// Authorizations and referrals of the current patient. The id is the number
// the plan gave, as typed.

/**
 * @param {FormValues} values
 * @returns {Authorization} what the authorization form's values say
 */
function authorizationFromForm(values) {
  return {
    id: asText(values.id),
    ...formPractice(values),
    doctor: asText(values.doctor).trim(),
    ...textsOf(values, ['service', 'codes', 'start', 'end', 'approved', 'used']),
    status: values.status || 'Active',
  };
}

/** @param {Authorization} authorization */
function addAuthorization(authorization) {
  householdOf().authorizations.unshift(authorization);
  commitRecord(authorization, currentHousehold());
  return authorization;
}

// A changed authorization number follows onto the current patient's
// appointments that named the old one.
function renameAuthorizationOnAppointments(oldId, newId) {
  const old = asText(oldId);
  for (const appointment of Array.isArray(D.appointments) ? D.appointments : []) {
    if (appointment && typeof appointment === 'object' && asText(appointment.auth) === old) appointment.auth = newId;
  }
}
