// The appointment form; the frame adds the doctor box with the practice's
// doctors as suggestions.

function appointmentForm() {
  const body = field('Date', 'date', 'date', '', 'required')
    + field('Time', 'time', 'time', '', 'required')
    + practiceField('Practice / Facility', '')
    + provNote
    + field('Appointment Type', 'type', 'text', '', 'required')
    + field('Authorization / Referral', 'auth', 'text', 'Not Required')
    + field('Expected Copay', 'copay', 'text', '');
  formWrap('Add Appointment', body, 'appointment', 'Save');
}

ACTIONS['add-appointment'] = () => appointmentForm();
