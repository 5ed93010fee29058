// What kind of visit a portal download's encounter is, and how it reads.

// A form's value as a list: a box ticked once gives a text, several a list.
const asList = (value) => (Array.isArray(value) ? value : value == null || value === '' ? [] : [value]);

// Call-like visits go to Appeals & Communications.
const COMM_TYPE = /telephone|phone call|refill|message|portal|letter/i;
// Visits that no bill follows start unchecked for the ledger.
const NOT_BILLED = /telephone|phone call|refill|message|portal|letter|documentation|nocharge|no charge|orders? only|abstract|history/i;

function commType(type) {
  const text = asText(type);
  if (/telephone|phone/i.test(text)) return 'Provider Call';
  if (/message|portal/i.test(text)) return 'Portal Message';
  if (/letter/i.test(text)) return 'Letter';
  return 'Other';
}

// A visit's description is cut here: some systems give a whole paragraph as a visit's type.
const VISIT_DESC_MOST = 80;

// The type, and the place when it says more than the organisation's name.
function visitDesc(visit, org) {
  const desc = titleCase(visit && visit.type);
  const place = normName(visit && visit.location);
  const orgKey = normName(org && org.name);
  if (!place || place === orgKey || (orgKey && place.startsWith(`${orgKey} `))) return shownText(desc, VISIT_DESC_MOST);
  return shownText(`${desc} — ${visit.location}`, VISIT_DESC_MOST);
}

// A visit's day: the one the download gives, else the one typed in the
// preview's box for it (values.visitDates, by the visit's key).
function visitDay(visit, values) {
  if (visit.e.date) return visit.e.date;
  const typed = asText(values && values.visitDates && values.visitDates[visit.key]).trim();
  return /^\d{4}-\d{2}-\d{2}$/.test(typed) && addDays(typed, 0) === typed ? typed : '';
}

// The visits ticked for the ledger that have no day, read or typed.
function undatedTicked(values, visits) {
  const ticked = new Set(asList(values.visit));
  return visits.filter((visit) => ticked.has(visit.key) && !visitDay(visit, values));
}

const CALL_RECORD = /telephone|phone|refill|message|letter/i;

// A call's notes: what the visit was, its diagnoses, and the download's notes
// of that day that are calls or by that doctor.
function commNotes(visit, docs) {
  const lastWord = normName(visit.doctor).split(' ').filter(Boolean).pop() || '';
  const seen = new Set();
  const notes = [];
  for (const doc of docs) {
    for (const record of doc.records || []) {
      const key = rowKey([record.text]);
      if (seen.has(key)) continue;
      seen.add(key);
      if (!visit.date || record.date !== visit.date) continue;
      if (CALL_RECORD.test(asText(record.name)) || (lastWord && normName(record.provider).includes(lastWord))) notes.push(record.text);
    }
  }
  const head = titleCase(visit.type) + (visit.location ? ` — ${visit.location}` : '') + (visit.doctor ? ` · ${visit.doctor}` : '');
  const diagnoses = (visit.diagnoses || []).length ? `Diagnoses: ${visit.diagnoses.join(', ')}` : '';
  return [head, diagnoses, notes.join('\n\n---\n\n')].filter(Boolean).join('\n\n');
}
