// One ledger line in the dialog: its money, what it is connected to, what a
// reader could not read, what the plan's website says and its payments.

function financialChain(line) {
  const credit = (readAmount(line.credit) ?? 0) > 0 ? detailRow('Credit / Refund Due', fmt(line.credit)) : '';
  const id = esc(line.id);
  return '<div class="card"><h3>Financial Chain</h3>'
    + detailRow('Charge', money(line.charge)) + detailRow('Allowed', money(line.allowed))
    + detailRow('Insurance Paid', money(line.insurancePaid)) + detailRow('Patient Responsibility', money(line.patientResp))
    + detailRow('Patient Paid', fmt(line.patientPaid)) + detailRow('Current Balance', fmt(line.balance)) + credit
    + '<div class="top-actions">'
    + `<button type="button" class="btn small" data-action="pay-encounter" data-id="${id}">Record Payment</button>`
    + `<button type="button" class="btn small ghost" data-action="edit-encounter" data-id="${id}">Edit Encounter</button>`
    + `<button type="button" class="btn small ghost row-del" data-del="${esc(`encounter|${asText(line.uid)}`)}">Delete Encounter</button>`
    + '</div></div>';
}

// Records of the visit's date; a line without a date has none.
function recordsOfDate(dos) {
  if (blank(dos)) return [];
  return objectsIn(D.records).filter((record) => record.dos === dos);
}

function connectedRecords(line) {
  const doctor = blank(line.doctor) ? '' : ` · ${esc(line.doctor)}`;
  const visit = blank(line.dos) ? ''
    : ` <button type="button" class="btn small ghost" data-action="visit-view" data-dos="${esc(line.dos)}">See Everything From This Visit</button>`;
  const item = (title, text) => `<div class="list-item"><strong>${title}</strong><span>${text}</span></div>`;
  return '<div class="card"><h3>Connected Records</h3><div class="list">'
    + item('Provider', `${esc(provider(line.providerId))}${doctor}`)
    + item('Insurance', esc(encCoverage(line)))
    + item('Medical Records', `${counted(recordsOfDate(line.dos).length, 'linked record')}${visit}`)
    + item('Communications / Appeals', `${counted(communicationsOfLine(line).length, 'linked item')}`)
    + '</div></div>';
}

function paymentItem(payment) {
  const note = blank(payment.note) ? '' : ` · ${esc(payment.note)}`;
  return `<div class="list-item split"><div><strong>${fmt(payment.amount)}</strong>`
    + `<span>${esc(fmtDate(payment.date))} · ${esc(payment.method)}${note}</span></div>${rowActions('payment', payment.uid)}</div>`;
}

function linePayments(line) {
  const payments = objectsIn(D.payments).filter((payment) => payment.encounterId === line.id)
    .sort((a, b) => compareText(asText(b.date), asText(a.date)));
  const body = payments.length > 0 ? `<div class="list">${payments.map(paymentItem).join('')}</div>`
    : '<p class="muted">No payments recorded on this encounter.</p>';
  return `<div class="card"><h3>Payments</h3>${body}</div>`;
}

function encounterDetail(id) {
  const line = currentLine(id);
  if (!line) return;
  const claim = asText(line.claim);
  const doctor = blank(line.doctor) ? '' : ` · ${esc(line.doctor)}`;
  openModal(`<h2>${claim ? `Claim ${esc(claim)}` : 'Encounter'}</h2>`
    + `<p class="muted">Internal Reference # ${esc(line.ref)}${claim ? '' : ' · No claim number entered yet'}</p>`
    + `<p>${esc(provider(line.providerId))}${doctor} · Date of Service ${esc(fmtDate(line.dos))}</p>`
    + `<div class="grid two">${financialChain(line)}${connectedRecords(line)}</div>`
    + readWarningsCallout(line)
    + billEobCard(line)
    + planClaimsCard(line)
    + linePayments(line));
}
