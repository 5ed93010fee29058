// Appointments: the current patient's visits to come, in list order.

// The practice's name, with the doctor on a line of their own when set.
function practiceWithDoctor(item, doctorLook = '') {
  const doctor = blank(item.doctor) ? '' : `<br><small class="${doctorLook}">${esc(item.doctor)}</small>`;
  return `${esc(practiceNameOf(item))}${doctor}`;
}

function appointmentRow(visit) {
  return `<tr><td>${esc(fmtDate(visit.date))}</td><td>${esc(visit.time)}</td><td>${practiceWithDoctor(visit)}</td>`
    + `<td>${esc(visit.type)}</td><td>${esc(visit.auth)}</td><td>${esc(typedMoney(visit.copay))}</td>`
    + `<td>${rowActions('appointment', visit.uid)}</td></tr>`;
}

renderers.appointments = () => pageHead(`Appointments — ${shownPatientName()}`, '', actionButton('add-appointment', '+ Add Appointment'))
  + listTable('appointments', ['Date', 'Time', 'Provider', 'Type', 'Authorization / Referral', 'Expected Copay', ''],
    objectsIn(D.appointments), appointmentRow, `No appointments yet for ${shownPatientName()}.`);
