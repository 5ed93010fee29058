// Delete buttons: each delete asks first and changes nothing until the red
// button is clicked. A practice or plan still in use is offered as Inactive or
// Expired instead; documents go only once nothing refers to them any more.

// The kinds deleted on their own terms.
const OWN_DELETE_DIALOGS = {
  profile: (profile) => deletePatientDialog(profile),
  encounter: (line) => deleteLineDialog(line),
  payment: (payment) => deletePaymentDialog(payment),
};

function deleteItem(kind, uid) {
  const record = recordOf(kind, uid);
  if (!record) return;
  if (Object.hasOwn(OWN_DELETE_DIALOGS, kind)) OWN_DELETE_DIALOGS[kind](record);
  else if (kind === 'provider' && practiceInUse(record)) offerInactive(record);
  else if (kind === 'insurance' && linesBilledTo(record).length > 0) offerExpired(record);
  else if (kind === 'auth' && authorizationLetters(record).length > 0) deleteLettersDialog(record);
  else deleteRecordDialog(kind, record);
}

const CANNOT_UNDO = "<p>This can't be undone.</p>";

// Removes the record of the table and ends with the message; its documents go
// once the change is saved.
function confirmRecordDelete(kind, uid, message) {
  const deleted = deleteKindRecord(kind, uid);
  if (!deleted) return;
  afterChange(message, 'Deleted');
  releaseDocuments(deleted.documents);
}

function deleteLineDialog(line) {
  const label = encLabel(line);
  const payments = paymentsOfLine(line);
  const notes = communicationsOfLine(line);
  const about = [fmtDate(line.dos), practiceNameOf(line), asText(line.desc)].filter((part) => part !== '').join(' · ');
  let html = `<p>${esc(about)}</p>`;
  if (payments.length > 0) {
    html += `<div class="callout danger"><strong>${counted(payments.length, 'payment')} totaling ${fmt(line.patientPaid)}`
      + " will also be deleted</strong>Payments can't exist without their encounter.</div>";
  }
  if (notes.length > 0) {
    html += `<div class="callout"><strong>${counted(notes.length, 'communication is', 'communications are')} linked to this encounter</strong>`
      + 'They will be kept, but will no longer link to an encounter.</div>';
  }
  confirmBox(`Delete Encounter ${label}?`, html + CANNOT_UNDO, 'Delete Encounter', () => {
    const deleted = deleteLine(line.uid);
    if (deleted !== null) afterChange(`Encounter ${esc(deleted)} was deleted.`, 'Deleted');
  });
}

function deletePaymentDialog(payment) {
  const line = currentLine(payment.encounterId);
  const toward = line ? ` toward ${esc(encLabel(line))}` : '';
  const html = `<p>${fmt(payment.amount)} on ${esc(fmtDate(payment.date))} (${esc(payment.method)})${toward}.</p>`
    + "<p>The encounter's paid amount and balance will be recalculated. This can't be undone.</p>";
  confirmBox('Delete Payment?', html, 'Delete Payment', () => {
    if (deletePayment(payment.uid)) afterChange('The payment was deleted and the balance was recalculated.', 'Deleted');
  });
}

// A practice or plan still in use is offered a state that keeps it.
function offerMark(record, why, state, stays, mark) {
  const html = `<div class="callout warn"><strong>${why.title}</strong>${why.text}</div>`
    + `<p>You can mark it <b>${state}</b> instead. ${stays}</p>`;
  confirmBox(`${asText(record.name)} Is In Use`, html, `Mark ${state}`, () => {
    mark(record);
    afterChange(`${esc(record.name)} was marked ${state}.`);
  }, 'btn');
}

function offerInactive(practice) {
  const links = Object.entries(practiceLinks(practice)).filter(([, count]) => count > 0);
  offerMark(practice, {
    title: "It can't be deleted while records point to it",
    text: `Used in: ${links.map(([key, count]) => `${count} ${esc(key)}`).join(', ')}.`,
  }, 'Inactive', 'It stays on your existing records.', markPracticeInactive);
}

function offerExpired(plan) {
  offerMark(plan, {
    title: "It can't be deleted while encounters were billed to it",
    text: `${counted(linesBilledTo(plan).length, 'encounter lists', 'encounters list')} this plan as the coverage billed.`,
  }, 'Expired', 'It stays on those encounters.', markPlanExpired);
}

function deleteLettersDialog(authorization) {
  const count = authorizationLetters(authorization).length;
  const html = `<p><b>${esc(authorization.id)}</b> · ${esc(authorization.service)}</p>`
    + `<div class="callout warn"><strong>${counted(count, 'letter is', 'letters are')} attached</strong>`
    + `${count === 1 ? 'The letter PDF' : 'The letter PDFs'} and the Appeals &amp; Communications entries made from them will be deleted too.</div>`;
  confirmBox('Delete This Authorization?', html + CANNOT_UNDO, 'Delete',
    () => confirmRecordDelete('auth', authorization.uid, `The authorization and its ${count === 1 ? 'letter were' : 'letters were'} deleted.`));
}

// What the dialog names the record by.
function recordShownName(record) {
  const shown = ['name', 'subject', 'detail', 'service', 'type'].map((key) => asText(record[key])).find((text) => text !== '');
  return shown || '';
}

function deleteRecordDialog(kind, record) {
  const { label } = editKind(kind);
  const name = recordShownName(record);
  const html = (name ? `<p><b>${esc(name)}</b></p>` : '') + CANNOT_UNDO;
  confirmBox(`Delete This ${titleCaseText(label)}?`, html, 'Delete',
    () => confirmRecordDelete(kind, record.uid, `The ${esc(label)} was deleted.`));
}
