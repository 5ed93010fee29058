// A service's title over its figures as a report with no table prints it: its
// number, its date, then its name with its code in any of the trade's ways
// ("2. Jun 4, 2025 — Electrocardiogram CPT 93000 mod 95 see note 45",
// "1. 01/20/26: Emergency dept visit (99284-25)", "Jan 14, 2026 - Manual
// therapy [97140 GP 59]", "Spinal manipulation Proc 98941, modifier AT").

const TITLE_DATED = new RegExp(String.raw`^(\d{1,2}[.)]\s+)?(${PRINTED_DATE_SRC})(?:\s*[—–:]\s*|\s+-\s+|\s+(?=[\p{L}[(])|$)`, 'iu');
const TITLE_CODE = String.raw`(?:${CODE_BODY_SRC})`;
const TITLE_MODIFIERS = String.raw`[A-Z0-9]{2}(?:(?:\s*,\s*|\s+|-)[A-Z0-9]{2})*`;
// A code in brackets with its modifiers: "(99284-25)", "[97140 GP 59]".
const CODE_BRACKETED = new RegExp(String.raw`[(\[]\s*(${TITLE_CODE})(?:(?:-|\s+)(${TITLE_MODIFIERS}))?\s*[)\]]`);
// A code after the trade's word for it: "CPT 90837", "Proc 29881", "HCPCS J3301", "Code: 99213".
const CODE_NAMED = new RegExp(String.raw`\b(?:cpt|hcpcs|cdt|proc(?:edure)?|code)\.?\s*[:#]?\s*(${TITLE_CODE})\b`, 'i');
// Modifiers named after the code ("mod 95", ", modifier RT", "Modifiers: GP, 59"), or alone in brackets ("(mod 25)").
const MODIFIERS_NAMED = new RegExp(String.raw`^\s*,?\s*(?:[Mm]od(?:ifier)?s?|MOD(?:IFIER)?S?)\.?\s*:?\s*(${TITLE_MODIFIERS})(?![\w])`);
const MODIFIERS_ALONE = new RegExp(String.raw`[(\[]\s*(?:[Mm]od(?:ifier)?s?|MOD(?:IFIER)?S?)\.?\s*:?\s*(${TITLE_MODIFIERS})\s*[)\]]`);
// The notes a service points to: "see note PR2", "see notes 45, 2".
const TITLE_NOTES = /\s*\bsee\s+(?:notes?|remarks?|codes?)\s+([A-Z0-9-]{1,6}(?:\s*,\s*[A-Z0-9-]{1,6})*)\s*$/i;

const modifierList = (text) => (text ? text.split(/\s*,\s*|\s+|-/).join(', ') : '');

// The service a dated title names: {date, code, modifiers, reasonCodes, desc, numbered}, or null where the text
// starts with no date or is a date alone with no number before it.
function serviceTitle(text) {
  const dated = TITLE_DATED.exec(text);
  if (!dated) return null;
  let name = text.slice(dated[0].length).trim();
  if (!name && !dated[1]) return null;
  const found = { date: dateOf(dated[2]), code: '', modifiers: '', reasonCodes: '', desc: '', numbered: Boolean(dated[1]) };
  if (!found.date) return null;
  const notes = TITLE_NOTES.exec(name);
  if (notes) {
    found.reasonCodes = notes[1].split(/\s*,\s*/).join(', ');
    name = name.slice(0, notes.index);
  }
  const coded = CODE_BRACKETED.exec(name) || CODE_NAMED.exec(name);
  if (coded) {
    found.code = coded[1];
    const named = coded[2] ? null : MODIFIERS_NAMED.exec(name.slice(coded.index + coded[0].length));
    found.modifiers = modifierList(coded[2] || (named && named[1]));
  } else {
    const alone = MODIFIERS_ALONE.exec(name);
    if (alone) found.modifiers = modifierList(alone[1]);
  }
  // Words after the code are its modifiers and asides ("(tooth 14)", "(rev. 0450)"), never the name.
  const end = [coded, !coded && MODIFIERS_ALONE.exec(name)].find(Boolean);
  found.desc = collapse((end ? name.slice(0, end.index) : name).replace(/[\s,;:–—-]+$/, ''));
  return found;
}

// A numbered title whose name wraps to the line under it ("1. Oct 6, 2026 — Office visit, established" over
// "patient, moderate (99214)"): the service of both lines, or null.
function wrappedTitle(above, line, printed) {
  if (!above || above.table || above.page !== line.page || line.top - above.bottom > 0.8 * line.height || dateOf(printed)) return null;
  const start = serviceTitle(collapse(above.text.replace(/\t/g, ' ')));
  if (!start || !start.numbered || start.code || start.reasonCodes || !start.desc) return null;
  return serviceTitle(`${collapse(above.text.replace(/\t/g, ' '))} ${printed}`);
}
