// Who and where a download belongs to among the records on file, and the
// duplicate key of its records.

// The practice on file for an organisation read from a document, or nothing.
function findPractice(org) {
  if (!org || !asText(org.name).trim()) return undefined;
  const practices = Array.isArray(D.providers) ? D.providers.filter((p) => p && typeof p === 'object') : [];
  if (org.tin) {
    const matched = OVL_PROVIDERS.match(practices, { practice: org.name, tin: org.tin });
    if (matched) return matched;
  }
  const key = normName(org.name);
  return practices.find((p) => (org.npi && asText(p.npi) && asText(p.npi) === asText(org.npi)) || normName(p.name) === key)
    || practices.find((p) => sameOrganisation(p, org));
}

// An address by its street line and ZIP code: the state and the case of the
// words are written differently by each portal ("Oregon", "OR").
function addressKey(address) {
  const text = asText(address).toLowerCase();
  const street = text.split(/[·,\n]/)[0].replace(/[^a-z0-9]+/g, ' ').trim();
  const zip = (text.match(/\b\d{5}\b/g) || []).pop() || '';
  return street ? `${street}|${zip}` : '';
}

// Two organisations ({name, address}) are one practice when their names have
// the same key, or when they stand at the same address and one name begins
// the other: a portal's documents may cut a long name short ("Neighborhood
// Physicians Pract").
function sameOrganisation(a, b) {
  const [one, two] = [normName(a && a.name), normName(b && b.name)];
  if (!one || !two) return false;
  if (one === two) return true;
  const address = addressKey(a.address);
  if (!address || address !== addressKey(b.address)) return false;
  const [shorter, longer] = one.length <= two.length ? [one, two] : [two, one];
  return shorter.includes(' ') && longer.startsWith(shorter);
}

// The patient on file whose birth date (and, among several, name) is the
// document's patient's: the id, or undefined.
function matchedPatient(person) {
  const dob = asText(person && person.dob);
  const same = dob ? patients().filter((p) => p.dob && p.dob === dob) : [];
  if (same.length === 1) return same[0].id;
  const lastWord = normName(person && person.name).split(' ').filter(Boolean).pop();
  const named = lastWord && same.find((p) => normName(p.name).includes(lastWord));
  return named ? named.id : undefined;
}

// The patient a document's patient most likely is: the id, or "new".
function guessPatient(person) {
  const matched = matchedPatient(person);
  if (matched !== undefined) return matched;
  if (hasPatients()) return activeProfile().id;
  return 'new';
}

const RECORD_TEXT_KEPT = 300;

// A portal record's duplicate key: the same record in a later download is skipped.
function recordKey(category, name, date, text) {
  return rowKey([category, name, date, asText(text).slice(0, RECORD_TEXT_KEPT)]);
}

// Each row's duplicate key: its rowKey, the second and later rows of the same
// cells in one table marked with their count ("...#2"), so that rows a table
// repeats (ten visits on one day) stay rows, while the same table again, or
// another document repeating them, adds none.
function tableRowKeys(rows) {
  const seen = new Map();
  return rows.map((row) => {
    const k = rowKey(row);
    const count = (seen.get(k) || 0) + 1;
    seen.set(k, count);
    return count === 1 ? k : `${k}#${count}`;
  });
}
