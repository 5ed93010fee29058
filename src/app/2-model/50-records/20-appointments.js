// Appointments of the current patient.

/**
 * @param {FormValues} values
 * @returns {Appointment} what the appointment form's values say
 */
function appointmentFromForm(values) {
  return {
    ...textsOf(values, ['date', 'time']),
    ...formPractice(values),
    doctor: asText(values.doctor).trim(),
    ...textsOf(values, ['type', 'auth', 'copay']),
  };
}

/** @param {Appointment} appointment */
function addAppointment(appointment) {
  householdOf().appointments.unshift(appointment);
  commitRecord(appointment, currentHousehold());
  return appointment;
}
