// A paper that names another patient than the one chosen for it is filed
// only when the user says so, as a portal download whose birth date is
// another patient's is imported only when the user confirms it.

// The answer waiting for the question on screen.
let patientAnswer = null;

// The words of a name, without initials and titles: "RIVERS, DANA K" and
// "Dana Rivers" are one person.
const personWords = (name) => normName(name).split(' ').filter((word) => word.length > 1 && !['dr', 'mr', 'mrs', 'ms', 'jr', 'sr'].includes(word));

// Whether a printed name can be the chosen patient's: every word of the
// shorter name is in the longer one.
function samePerson(printed, chosen) {
  const [a, b] = [personWords(printed), personWords(chosen)];
  if (!a.length || !b.length) return true;
  const [shorter, longer] = a.length <= b.length ? [a, b] : [b, a];
  return shorter.every((word) => longer.includes(word));
}

// The patient the paper names in its Patient box, when it is someone else
// than the chosen patient; '' otherwise.
function otherPatientNamed(filled) {
  const printed = asText(filled.header && filled.header.patient).trim();
  const profile = objectsIn(D.profiles).find((p) => Number(p.id) === Number(filled.patientId));
  if (!printed || !profile || samePerson(printed, profile.name)) return '';
  return printed;
}

// Resolves to true to file the paper under the chosen patient, false for No.
function confirmPatient(printed, chosen) {
  return new Promise((resolve) => {
    openModal('<h2>Whose Paper Is This?</h2>'
      + `<p class="patient-named">${esc(`This paper names ${printed}. File it under ${chosen}?`)}</p>`
      + `<div class="top-actions"><button type="button" class="btn" data-action="patient-yes">${esc(`Yes, File It Under ${chosen}`)}</button>`
      + '<button type="button" class="btn ghost" data-action="patient-no">No, Let Me Pick The Patient</button></div>');
    const answer = (yes) => {
      patientAnswer = null;
      whenDialogLeft(null);
      resolve(yes);
    };
    patientAnswer = answer;
    whenDialogLeft(() => answer(false));
  });
}

const OTHER_PATIENT = 'Nothing was saved. Pick the patient this paper is for at the top of the form, then click Yes, Save It.';

// Asks when the paper names someone else; stops the save on No.
async function askPatient(filled) {
  const printed = otherPatientNamed(filled);
  if (!printed) return;
  const profile = objectsIn(D.profiles).find((p) => Number(p.id) === Number(filled.patientId));
  if (!(await confirmPatient(printed, asText(profile.name)))) throw new Error(OTHER_PATIENT);
}

ACTIONS['patient-yes'] = () => {
  if (patientAnswer) patientAnswer(true);
};
ACTIONS['patient-no'] = () => {
  if (patientAnswer) patientAnswer(false);
};
