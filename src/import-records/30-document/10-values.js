// Dates, people, places and ids as C-CDA codes them.

const NPI_ROOT = '2.16.840.1.113883.4.6';
const TIN_ROOT = '2.16.840.1.113883.4.2';

// "20260704153000-0500" reads 2026-07-04; a missing month or day reads 01.
function hl7Date(value) {
  const match = /^(\d{4})(?:(\d{2})(\d{2})?)?/.exec(String(value ?? ''));
  if (!match) return '';
  return `${match[1]}-${match[2] || '01'}-${match[3] || '01'}`;
}

// A birth date only when the file gives a whole, real day: "1950" padded to
// 1950-01-01 would be written into a patient and drive the identity checks.
function birthDate(value) {
  const match = /^(\d{4})(\d{2})(\d{2})/.exec(String(value ?? ''));
  if (!match) return '';
  const [year, month, day] = match.slice(1).map(Number);
  const date = new Date(Date.UTC(year, month - 1, day));
  if (date.getUTCFullYear() !== year || date.getUTCMonth() !== month - 1 || date.getUTCDate() !== day) return '';
  return `${match[1]}-${match[2]}-${match[3]}`;
}

function timeLow(element) {
  const time = kid(element, 'effectiveTime') || kid(element, 'time');
  return hl7Date(attr(time, 'value')) || hl7Date(attr(kid(time, 'low'), 'value'));
}

function idExtension(element, root) {
  const id = kids(element, 'id').find((candidate) => attr(candidate, 'root') === root);
  return attr(id, 'extension');
}

function personName(name) {
  if (!name) return '';
  // Some exports write an absent middle name as "null".
  const parts = (part) => kids(name, part).map((element) => tidy(element.textContent)).filter((text) => text && !NULL_LINE.test(text));
  const prefixes = parts('prefix');
  const givens = parts('given');
  const family = parts('family')[0] || '';
  const suffixes = parts('suffix');
  // Some systems put the whole display name in the one given name.
  if (givens.length === 1 && family && givens[0].toLowerCase().includes(family.toLowerCase())) {
    return cleanPerson(givens[0]);
  }
  return cleanPerson([...prefixes, ...givens, family, ...suffixes].filter(Boolean).join(' ')) || textOf(name);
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

// A billing office or a clearinghouse, not where the patient was seen.
const NOT_A_PLACE = /\b(?:billing|clearinghouse)\b/i;
