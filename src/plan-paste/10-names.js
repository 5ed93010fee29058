// The reader of pasted health-plan pages (OVL_PLANPASTE). It
// keeps nothing, changes nothing and never fails: what it cannot find is left
// empty. Its rules follow one plan's member website, whose copied text comes
// out as one value per line.

const WORD_FIXES = { Umc: 'UMC', Umcsn: 'UMCSN', Ii: 'II', Iii: 'III', Iv: 'IV', Llc: 'LLC', Pllc: 'PLLC' };

// Names as plans print them in capitals, made readable.
function titleCase(value) {
  const cased = String(value ?? '').toLowerCase()
    .replace(/(^|[\s\-/(&])(\p{L})/gu, (_, before, letter) => before + letter.toUpperCase())
    .replace(/\b(Umc|Umcsn|Ii|Iii|Iv|Llc|Pllc)\b/g, (word) => WORD_FIXES[word])
    .replace(/\bSt\b(?!\.)/g, 'St.')
    .replace(/\b(Of|And|The)\b/g, (word) => word.toLowerCase());
  return cased.replace(/^(of|and|the)\b/, (word) => word[0].toUpperCase() + word.slice(1));
}

// A doctor's or therapist's credential after the comma of "Maria Chen, MD".
const CREDENTIAL = new RegExp(String.raw`^(?:m\.?d|d\.?o|d\.?p\.?m|d\.?d\.?s|d\.?m\.?d|o\.?d|d\.?c|n\.?p|f\.?n\.?p(?:-c)?`
  + String.raw`|p\.?a(?:-c)?|p\.?t|d\.?p\.?t|r\.?n|aprn|crna|lcsw|ph\.?d|psy\.?d)\.?$`, 'i');

// "SMITH, JOHN A." reads "John A. Smith" and "MARIA CHEN, MD" "Maria Chen, MD";
// anything that is not a person's name gives null. The identity functions
// load after this script, so they are reached only when a name is read.
function personName(value) {
  const found = /^([\p{L}' -]+),\s*([\p{L}.' -]+)$/u.exec(String(value ?? '').trim());
  if (!found) return null;
  const last = found[1].trim();
  const first = found[2].trim();
  if (!/\p{L}/u.test(last) || !/\p{L}/u.test(first)) return null;
  if (window.OVL_PROVIDERS.readsAsOrganisation(found[0])) return null;
  if (last.split(/ +/).length > 3 || first.split(/ +/).length > 3) return null;
  const name = CREDENTIAL.test(first) ? `${titleCase(last)}, ${first.toUpperCase()}` : titleCase(`${first} ${last}`);
  return name.replace(/\bMc(\p{Ll})/gu, (_, letter) => `Mc${letter.toUpperCase()}`);
}

// A name as shown: a person put first name first, else title case.
function shownName(raw) {
  const person = personName(raw);
  return { name: person || titleCase(raw), isPerson: person !== null };
}

// The practice, doctor, NPI and TIN printed in some lines; a practice printed
// in capitals reads as the plan's other names do. The identity reader loads
// after this script, so it is reached only when a paste is read.
function identityOf(lines) {
  const { practice, doctor, npi, tin } = window.OVL_PROVIDERS.readIdentity(lines.join('\n'));
  return { practice: /\p{Ll}/u.test(practice) ? practice : titleCase(practice), doctor, npi, tin };
}
