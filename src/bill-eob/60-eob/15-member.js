// Whose EOB it is: the member, the member ID, the group number and the
// patient, each printed after its label ("Member ID:  CBH448812-01").

const MEMBER_NAME = label(String.raw`\b(?:member|subscriber)(?:\s+name)?\s*:`);
const MEMBER_ID = label(String.raw`\b(?:member|subscriber)\s*(?:id|identification|number|no\.?|#)(?:\s*(?:number|#))?\b\s*[:#]?`);
const GROUP_NUMBER = label(String.raw`\bgroup\s*(?:number|no\.?|#|id)?\s*[:#]`);
const PATIENT_NAME = label(String.raw`\bpatient(?:\s+name)?\s*:`);
// A name ends where the next field's label begins ("Patient: Ann Lee Provider: ...").
const PERSON_STOP = /\b(?:provider|rendering|doctor|group|subscriber|relationship|paid\s+to|plan|id|gender|sex|age)\b/i;
const ID_VALUE = /^[A-Za-z0-9][A-Za-z0-9-]{2,}/;

function personAfter(lines, pattern) {
  let name = cleanName(labelledValue(lines, pattern));
  const stop = name.search(PERSON_STOP);
  if (stop >= 0) name = trimEndOf(name.slice(0, stop), '|:;,.- \t').trim();
  return providers().readsAsName(name) && providers().safeName(name) ? name : '';
}

function idAfter(lines, pattern) {
  const found = ID_VALUE.exec(labelledValue(lines, pattern));
  return found && /\d/.test(found[0]) ? found[0] : '';
}

function eobMember(lines) {
  return {
    member: personAfter(lines, MEMBER_NAME),
    memberId: idAfter(lines, MEMBER_ID),
    group: idAfter(lines, GROUP_NUMBER),
    patientName: personAfter(lines, PATIENT_NAME),
  };
}

// The patient a claim's own lines print, else the one the EOB prints.
function claimPatient(lines, eob) {
  return personAfter(lines, PATIENT_NAME) || eob.patientName;
}
