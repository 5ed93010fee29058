// Appointments of the current patient.
function addAppointment(values) {
  const appointment = {
    ...textsOf(values, ['date', 'time']),
    ...formPractice(values),
    doctor: asText(values.doctor).trim(),
    ...textsOf(values, ['type', 'auth', 'copay']),
  };
  hhOf().appointments.unshift(appointment);
  return appointment;
}
