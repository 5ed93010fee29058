// Dates, people, places and ids as C-CDA codes them.

const NPI_ROOT = '2.16.840.1.113883.4.6';
const TIN_ROOT = '2.16.840.1.113883.4.2';

// An HL7 time: the date, then optional hour, minute, second, fraction and zone.
const HL7_TIME = /^(\d{4})(?:(\d{2})(?:(\d{2})(?:(\d{2})(?:(\d{2})(?:(\d{2})(?:\.\d{1,4})?)?)?)?)?)?(?:[+-]\d{2}(?:\d{2})?)?$/;

// The written parts of an HL7 time, or null when its digits are no whole
// time at the precision written ("200130212") or a part is out of range.
function hl7Parts(value) {
  const match = HL7_TIME.exec(String(value ?? '').trim());
  if (!match) return null;
  const [, year, month, day, hour, minute, second] = match;
  if (!calendarDate(year, month || '01', day || '01')) return null;
  if (Number(hour || 0) > 23 || Number(minute || 0) > 59 || Number(second || 0) > 60) return null;
  return { year, month, day };
}

// "20260704153000-0500" reads 2026-07-04; a missing month or day reads 01.
// An impossible time is no date: the item keeps its text and shows none.
function hl7Date(value) {
  const parts = hl7Parts(value);
  return parts ? `${parts.year}-${parts.month || '01'}-${parts.day || '01'}` : '';
}

// A birth date only when the file gives a whole, real day: "1950" padded to
// 1950-01-01 would be written into a patient and drive the identity checks.
function birthDate(value) {
  const parts = hl7Parts(value);
  return parts && parts.day ? `${parts.year}-${parts.month}-${parts.day}` : '';
}

function timeLow(element) {
  const time = kid(element, 'effectiveTime') || kid(element, 'time');
  return hl7Date(attr(time, 'value')) || hl7Date(attr(kid(time, 'low'), 'value'));
}

function idExtension(element, root) {
  const id = kids(element, 'id').find((candidate) => attr(candidate, 'root') === root);
  return attr(id, 'extension');
}

// An element's own text, else the text of the narrative element its
// reference points at: <name><reference value="#payer2"/></name>.
function ownOrReferenced(element, ids) {
  const own = textOf(element);
  if (own || !element || !ids) return own;
  const reference = kid(element, 'reference') || path(element, 'originalText/reference');
  const target = reference && ids().get(referenceOf(reference));
  return target ? flat(nodeText(target)) : '';
}

// What a code names: its original text (through its reference), else its
// display name; a code system's name written there names nothing.
function codeName(code, ids) {
  return [ownOrReferenced(kid(code, 'originalText'), ids), tidy(attr(code, 'displayName'))]
    .find((name) => name && !isCodeSystemName(name)) || '';
}

// Systems write an unknown person as "UNK UNK" or with nullFlavor parts, and
// an absent middle name as "null": none of them is a name.
const PLACEHOLDER = /^(?:unk|unknown|null,?|asku|nask|nav|msk)$/i;
const NAME_PARTS = ['prefix', 'given', 'family', 'suffix'];

function personName(name, ids) {
  if (!name || attr(name, 'nullFlavor')) return '';
  const parts = (part) => kids(name, part).filter((element) => !attr(element, 'nullFlavor'))
    .map((element) => tidy(element.textContent)).filter((text) => text && !PLACEHOLDER.test(text));
  const prefixes = parts('prefix');
  const givens = parts('given');
  const family = parts('family')[0] || '';
  const suffixes = parts('suffix');
  // Some systems put the whole display name in the one given name.
  if (givens.length === 1 && family && givens[0].toLowerCase().includes(family.toLowerCase())) {
    return cleanPerson(givens[0]);
  }
  const whole = cleanPerson([...prefixes, ...givens, family, ...suffixes].filter(Boolean).join(' '));
  if (whole || NAME_PARTS.some((part) => kid(name, part))) return whole;
  const text = ownOrReferenced(name, ids);
  return text.split(' ').every((word) => PLACEHOLDER.test(word)) ? '' : text;
}

function phoneOf(element) {
  const telecom = kids(element, 'telecom').find((candidate) => /^tel:/i.test(attr(candidate, 'value')));
  if (!telecom) return '';
  return tidy(attr(telecom, 'value').replace(/^tel:\s*/i, '').replace(/^\+1-?/, ''));
}

function addrOf(element) {
  const addr = kid(element, 'addr');
  if (!addr) return '';
  const street = kids(addr, 'streetAddressLine').map((line) => tidy(line.textContent)).filter(Boolean).join(', ');
  const place = [kid(addr, 'city'), kid(addr, 'state')].map((part) => tidy(part?.textContent)).filter(Boolean).join(', ');
  const postal = tidy(kid(addr, 'postalCode')?.textContent);
  // The postal code follows the city and state on the same line.
  return tidy([street, place, postal].filter(Boolean).join(' · ').replace(/ · (?=\d)/, ' '));
}

// "NV - 0042CLN Valley Clinic" reads "Valley Clinic": the state prefix and
// the internal location code some systems put in front go.
function cleanOrg(text) {
  return tidy(String(text ?? '').replace(/^[A-Z]{2}\s+-\s+/, '').replace(/^\d{3,}[A-Z]{0,5}\s+(?=\S)/, ''));
}

function specialtyOf(element) {
  const name = attr(kid(element, 'code'), 'displayName');
  return tidy(name.replace(/^allopathic (?:&|and) osteopathic physicians\s*/i, '').replace(/\s{2,}/g, ' '));
}

// The provider taxonomy's code system: its names are always specialties.
const TAXONOMY_SYSTEM = '2.16.840.1.113883.6.101';
const PERSON_TITLE = /^(?:dr|mr|mrs|ms)\.?$/i;
const SURNAME_FIRST = /^\p{Lu}[\p{L}'-]+,\s*\p{Lu}[\p{L}'-]+(?:\s+\p{Lu}\.?)?$/u;

// Whether a code's name is a person's ("Dr. Omar Haddad", "Haddad, Omar",
// "Omar Haddad MD") rather than a specialty.
function namesPerson(text) {
  const words = text.split(/[\s,]+/).filter(Boolean);
  return SURNAME_FIRST.test(text) || words.some((word) => PERSON_TITLE.test(word) || CREDENTIALS.has(word.replace(/\.$/, '').replace(/\./g, '')));
}

// A performer or author: the person's name, NPI and specialty. Some systems
// write the doctor's name where the specialty's code belongs: it is the
// doctor then, and no specialty.
function performerOf(entity, ids) {
  const name = personName(path(entity, 'assignedPerson/name'), ids);
  const npi = idExtension(entity, NPI_ROOT);
  const coded = specialtyOf(entity);
  const taxonomy = attr(kid(entity, 'code'), 'codeSystem') === TAXONOMY_SYSTEM;
  if (!coded || taxonomy) return { name, npi, specialty: coded };
  if (namesPerson(coded)) return { name: name || cleanPerson(coded), npi, specialty: '' };
  return { name, npi, specialty: normName(coded) === normName(name) ? '' : coded };
}

// A place's name: a placeholder ("UNK") names none.
function placeName(text) {
  const name = cleanOrg(text);
  return isEmptyText(name) || PLACEHOLDER.test(name) ? '' : name;
}

// A plan's name without the number of its place in a list: "1 - Anaheim
// Managed Health" is Anaheim Managed Health.
function planName(text) {
  return tidy(String(text ?? '').replace(/^\d{1,2}\s*[-.)]\s+(?=\p{L})/u, ''));
}

// A billing office or a clearinghouse, not where the patient was seen.
const NOT_A_PLACE = /\b(?:billing|clearinghouse)\b/i;
