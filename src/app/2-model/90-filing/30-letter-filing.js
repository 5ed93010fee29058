// Filing a plan's approval or denial letter entered in the form: on its
// authorization (found by the patient's choice, or made), with the letter
// itself, a received "Letter" communication and one "Authorizations" record.

const LETTER_PREV_FIELDS = ['status', 'start', 'end', 'approved', 'detail', 'requestedBy', 'denialReason', 'noPay',
  'service', 'providerId', 'provider', 'doctor', 'npi', 'tin'];
const LETTER_WORDS = {
  Approved: { subject: 'approval', note: 'Approval', record: 'Approval Letter' },
  Denied: { subject: 'denial', note: 'Denial', record: 'Denial Letter' },
  Letter: { subject: 'letter', note: 'Letter', record: 'Plan Letter' },
};

function letterPrev(auth) {
  return Object.fromEntries(LETTER_PREV_FIELDS.map((key) => [key, auth[key] === undefined ? null : structuredClone(auth[key])]));
}

// The authorization as it was, for the batch's Undo (missing texts as empty).
function authUndoPrev(auth) {
  const prev = letterPrev(auth);
  for (const key of ['detail', 'requestedBy', 'denialReason', 'noPay', 'doctor', 'npi', 'tin']) if (prev[key] === null) prev[key] = '';
  prev.letters = Array.isArray(auth.letters) ? structuredClone(auth.letters) : [];
  return prev;
}

function applyLetter(auth, values, parsed, practice, kind) {
  const given = (key) => asText(values[key]).trim();
  if (kind === 'Approved' || kind === 'Denied') auth.status = kind;
  if (blank(auth.start) && given('from')) auth.start = given('from');
  if (blank(auth.end) && given('to')) auth.end = given('to');
  if (blank(auth.approved) && given('units')) auth.approved = given('units');
  const service = given('service');
  if (service) {
    if (blank(auth.service)) auth.service = service;
    else if (asText(auth.service) !== service) auth.detail = service;
  }
  if (blank(auth.requestedBy) && given('requestedBy')) auth.requestedBy = given('requestedBy');
  if (practice) {
    auth.providerId = practice.id;
    auth.provider = asText(practice.name);
  }
  for (const key of ['doctor', 'npi', 'tin']) auth[key] = given(key) || asText(auth[key]);
  if (!blank(parsed.reason)) auth.denialReason = asText(parsed.reason);
  if (!blank(parsed.noPay)) auth.noPay = asText(parsed.noPay);
}

function letterNotes(values, parsed, kind, letterDate) {
  const given = (key) => asText(values[key]).trim();
  const plan = asText(parsed.plan).trim();
  const notes = [`${LETTER_WORDS[kind].note} from ${plan || 'the health plan'} dated ${fmtDate(letterDate)}.`];
  if (given('authNo')) notes.push(`Authorization #: ${given('authNo')}`);
  if (given('provider')) notes.push(`Provider: ${given('provider')}`);
  if (given('requestedBy')) notes.push(`Requested by: ${given('requestedBy')}`);
  if (given('service')) notes.push(`Service: ${given('service')}`);
  if (given('from')) notes.push(`Valid ${fmtDate(given('from'))} to ${fmtDate(given('to'))}${given('units') ? ` (${given('units')})` : ''}`);
  if (!blank(parsed.reason)) notes.push(`Reason given: ${asText(parsed.reason)}`);
  if (!blank(parsed.noPay)) notes.push(`The letter says: ${asText(parsed.noPay)}`);
  const appealBy = asText(parsed.appealBy).trim();
  if (appealBy) notes.push(`Appeal deadline: ${fmtDate(appealBy)}${appealBy < today() ? ' — passed' : ''}.`);
  return notes.join('\n');
}

function newLetterAuth(household, values, practice, letterDay, batch) {
  const authNo = asText(values.authNo).trim();
  const auth = {
    id: authNo || `LETTER-${letterDay}`, uid: newUid(),
    providerId: practice ? practice.id : null, provider: practice ? asText(practice.name) : asText(values.provider),
    service: asText(values.service).trim(), codes: '', start: '', end: '', approved: '', used: '',
    status: 'Active', requestedBy: asText(values.requestedBy).trim(), letters: [], importId: batch.importId,
  };
  household.authorizations.unshift(auth);
  countUp(batch, 'auths');
  return auth;
}

// A plan letter (values as the form gave them, item.parsed as read) filed in
// the batch with its stored paper (ref, '' without one). Returns its record,
// or null when the authorization already holds this letter (counted as a
// duplicate in the batch).
function fileLetter(batch, item, values, ref) {
  const household = householdOf();
  const entry = batchEntry(batch);
  const parsed = item.parsed || {};
  const kind = Object.hasOwn(LETTER_WORDS, values.kind) ? values.kind : 'Letter';
  const practice = ensureIdentity({ practice: values.provider, doctor: values.doctor, npi: values.npi, tin: values.tin }, batch);
  const letterDate = asText(values.letterDate).trim();
  const letterDay = letterDate || today();
  let auth = objectsIn(household.authorizations).find((candidate) => candidate.uid === values.auth) || null;
  if (auth && objectsIn(auth.letters).some((letter) => letter.name === asText(item.name) && letter.kind === kind && letter.date === letterDay)) {
    countUp(batch, 'dups');
    return null;
  }
  const created = !auth;
  // The batch's summary says where its letters went.
  countUp(batch, 'letters');
  if (auth) entry.changes.push({ authUid: auth.uid, prev: authUndoPrev(auth) });
  else auth = newLetterAuth(household, values, practice, letterDay, batch);
  const prev = letterPrev(auth);
  applyLetter(auth, values, parsed, practice, kind);
  if (ref) {
    if (!Array.isArray(auth.letters)) auth.letters = [];
    auth.letters.push({ ref, name: asText(item.name), kind, date: letterDay, prev, created, importId: batch.importId });
  }
  if (values.comm) {
    const plan = asText(parsed.plan).trim();
    const appealBy = asText(parsed.appealBy).trim();
    const comm = {
      uid: newUid(), date: letterDay, type: 'Letter',
      subject: `${plan || 'Health plan'} ${LETTER_WORDS[kind].subject} — ${asText(auth.id)}`,
      related: '', encounterUid: '', status: 'Received', followup: appealBy && appealBy >= today() ? appealBy : '',
      spokeWith: '', ref: asText(auth.id), notes: letterNotes(values, parsed, kind, letterDate),
      file: ref, importId: batch.importId,
    };
    if (ref) comm.fromLetter = ref;
    household.communications.unshift(comm);
    sortNewestFirst(household.communications);
  }
  const service = asText(values.service).trim();
  return fileBatchRecord(batch, household, item, values, ref, {
    type: 'Authorizations', name: `${LETTER_WORDS[kind].record}${service ? ` — ${service}` : ''}`,
    dos: letterDate, providerId: practice ? practice.id : null, provider: practice ? asText(practice.name) : '',
    doctor: asText(values.doctor).trim(),
  });
}

// By date, newest first; a stable sort keeps items of one date in their order.
function sortNewestFirst(list) {
  return list.sort((a, b) => compareText(asText(b && b.date), asText(a && a.date)));
}
