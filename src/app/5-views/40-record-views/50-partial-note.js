// A portal's visit note is often only its coded parts: an imported note
// without a file, short, whose visit has no file of its own elsewhere.

const NOTE_WORDS = /note|physical|consult|office|clinic|assessment|progress/i;
const PARTIAL_NOTE_BELOW = 600;

function partialNote(record) {
  if (!record || blank(record.importId) || !blank(record.file)) return false;
  if (!NOTE_WORDS.test(`${asText(record.type)} ${asText(record.name)}`)) return false;
  if (asText(record.text).length >= PARTIAL_NOTE_BELOW) return false;
  return !objectsIn(D.records).some((other) => other !== record && other.dos === record.dos && !blank(other.file));
}
