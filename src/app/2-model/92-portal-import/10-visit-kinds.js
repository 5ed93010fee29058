// What kind of visit a portal download's encounter is, and how it reads.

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

// The type, and the place when it says more than the organisation's name.
function visitDesc(visit, org) {
  const desc = titleCase(visit && visit.type);
  const place = normName(visit && visit.location);
  const orgKey = normName(org && org.name);
  if (!place || place === orgKey || (orgKey && place.startsWith(`${orgKey} `))) return desc;
  return `${desc} — ${visit.location}`;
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
