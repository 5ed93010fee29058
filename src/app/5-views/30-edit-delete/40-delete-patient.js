// Deleting a patient: asked with the patient's name typed in full. A wrong
// name leaves the confirmation waiting.

function deletePatientDialog(profile) {
  const name = asText(profile.name);
  const confirm = () => {
    const typed = $('#confirm-name');
    if (!typed || typed.value.trim().toLowerCase() !== name.trim().toLowerCase()) {
      const wrong = $('#confirm-err');
      if (wrong) wrong.hidden = false;
      confirmAgain(confirm);
      return;
    }
    const deleted = deletePatient(profile.uid);
    if (!deleted) return;
    afterChange(`${esc(deleted.name)} was deleted.`, 'Deleted');
    releaseDocuments(deleted.documents);
  };
  confirmBox(`Delete ${name}?`,
    `<div class="callout danger"><strong>This permanently deletes ${esc(name)}'s entire file</strong>`
    + 'Every encounter, payment, insurance plan, appointment, record, communication, contact, and expense for this patient'
    + ' will be removed.</div>'
    + '<div class="field"><label for="confirm-name">Type the patient\'s name to confirm</label>'
    + '<input id="confirm-name" type="text" autocomplete="off"></div>'
    + '<p id="confirm-err" class="callout warn" hidden>The name doesn\'t match.</p>',
    'Delete Patient', confirm);
}
