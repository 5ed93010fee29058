// What a rights action (a records request, File Everything Now) adds to the
// current patient: one Import History entry, and communications and
// Correspondence records that carry its id, so that one Undo takes them back.

// The entry goes first in the current patient's Import History.
function addRightsEntry(org, title) {
  return keepHistoryEntry(clinicalOf(activeProfileId), beginHistoryEntry('rights', { org: asText(org), title: asText(title) }));
}

// values: date, type, subject, followup, notes.
function addRightsCommunication(entry, values) {
  const communication = {
    uid: newUid(),
    ...textsOf(values, ['date', 'type', 'subject']),
    related: '', encounterUid: '', status: 'Waiting',
    followup: asText(values.followup), spokeWith: '', ref: '', notes: asText(values.notes),
    importId: entry.id,
  };
  householdOf().communications.unshift(communication);
  return communication;
}

// A letter as a Correspondence record, under the practice of exactly that
// name when there is one.
function addRightsLetterRecord(entry, name, org, letter) {
  const practice = (Array.isArray(D.providers) ? D.providers : [])
    .find((item) => item && org && asText(item.name) === org);
  const record = {
    uid: newUid(), type: 'Correspondence', name: asText(name), dos: today(),
    providerId: practice ? practice.id : 0, provider: practice ? asText(practice.name) : '',
    doctor: '', text: asText(letter), file: '', importId: entry.id,
  };
  householdOf().records.unshift(record);
  return record;
}

// Makes the current patient's lists current again, so the page's lists are
// the changed ones, and saves.
function saveRightsChange() {
  applyProfile(activeProfileId);
  commitChange();
}

// The records made by the letter; returns what the dialog shows.
function fileRecordsRequest(context) {
  const letter = OVL_RIGHTS.requestLetter(context);
  const sent = context.asked || today();
  const followup = addDays(sent, 30);
  const entry = addRightsEntry(context.org, 'Request My Records Letter');
  addRightsCommunication(entry, {
    date: sent, type: 'Records Request', subject: `Records request to ${context.org || '(organization)'}`, followup,
    notes: `Legal deadline: ${OVL_RIGHTS.fmtD(followup)} (30 days, 45 CFR 164.524(b)(2)). One 30-day extension is allowed only with a written notice before then.\n\n${letter}`,
  });
  addRightsLetterRecord(entry, `Records Request — ${context.org || 'Organization'}`, context.org, letter);
  saveRightsChange();
  return { letter, followup, entry };
}

const FIRST_STEP_RE = 'Request for internal appeal of claim denial, and for the documents relevant to my claim';

// The letter of a letter action: the grievance, or the first-step appeal
// made from it for the denial alone.
function fileLetterText(action, context) {
  if (action.id === 'firststep') return OVL_RIGHTS.grievanceText({ ...context, items: ['denied'] }, FIRST_STEP_RE);
  return OVL_RIGHTS.grievanceText(context);
}

function complaintNotes(action, words) {
  const lines = [];
  if (action.url) lines.push(`Where: ${action.url}`);
  if (action.phone) lines.push(`Phone: ${action.phone}`);
  if (action.cite) lines.push(`Rule: ${action.cite}`);
  return `${lines.map((line) => `${line}\n`).join('')}\n${words}`;
}

// Files the picked actions; returns the packet's letters and complaints.
function fileRightsActions(context, picked) {
  const entry = addRightsEntry(context.org, 'File Everything Now');
  const org = context.org;
  const packet = { letters: [], complaints: [], entry };
  for (const action of picked) {
    const followup = addDays(today(), action.days || 30);
    if (action.how === 'letter') {
      const text = fileLetterText(action, context);
      packet.letters.push({ action, text });
      addRightsLetterRecord(entry, `${action.name} — ${org}`, org, text);
      addRightsCommunication(entry, {
        date: today(), type: action.id === 'firststep' ? 'Appeal' : 'Grievance', subject: `${action.name}: ${org}`,
        followup, notes: text,
      });
    } else {
      const text = OVL_RIGHTS.agencyText(action, context);
      packet.complaints.push({ action, text });
      addRightsCommunication(entry, {
        date: today(), type: 'Agency Complaint', subject: `${action.name} — about ${org}`, followup,
        notes: complaintNotes(action, text),
      });
    }
  }
  saveRightsChange();
  return packet;
}
