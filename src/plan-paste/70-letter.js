// A plan's approval or denial letter about an authorization, one printed line
// per line. Each value is the first match anywhere in the letter.

const NOT_THE_LETTERS_DATE = /valid|\bfrom\b|through|\bthru\b|\bto\b|service|admi|birth|\bdob\b|effective|expir/i;
const DENIED = /has been denied|we[’']ve denied|we have denied|notice of action|adverse benefit determination/i;
const APPROVED = /has been approved|notice of authorization|is approved/i;
const AUTH_NUMBER = /(?:authorization ?\/ ?precertification number|authorization number|precertification number|auth #|authorization #|reference number)\s*:\s*([A-Za-z0-9-]{5,})/i;
const REQUESTING = /requesting (?:practitioner|provider)\s*:\s*([^\n]*)/i;
const REQUESTED_PROVIDER = /requested provider\s*:\s*([^\n]*)/i;
const PROVIDER_NAME = /provider name\s*:\s*([^\n]*)/i;
const AUTHORIZED_SERVICE = /authorized service\s*:/i;
const SERVICE_END = /number of authorized/gi;
const UNITS = /number of authorized services\s*:\s*([^\n]*)/i;
const MEMBER = /member (?:number|id)\s*:\s*([A-Za-z0-9-]+)/i;
const VALID_PERIOD = new RegExp(`valid\\s*from[^\\d\\n]{0,24}?(${PRINTED_DATE_SRC})\\s*(?:to|-|through|thru)\\s*(${PRINTED_DATE_SRC})`, 'i');
const DENIED_ON = new RegExp(`date of denial\\s*:\\s*(${PRINTED_DATE_SRC})`, 'i');
const STAY_FROM = new RegExp(`(?:hospital stay from|stay from|service from|services from)\\s*(${PRINTED_DATE_SRC})`, 'i');
const WHY_DENIED = /why did we deny your request\??/i;
const REASON_END = /guideline|sincerely|how to ask for an appeal/gi;
const REASON_OPENING = /^we denied the medical services\/items listed above because\s*/i;
const NO_PAY = /you do not have to pay for this/i;
// Letters say "you or your doctor" in their sentences; the identity reader
// would take that "doctor" for a label and the next line for a name.
const YOUR_DOCTOR = /\byour doctor\b/gi;
const APPEAL_DAYS = /within (\d+) (?:calendar )?days from the date of this letter/i;

const collapse = (text) => text.replace(/\s+/g, ' ').trim();
const firstGroup = (pattern, text) => {
  const found = pattern.exec(text);
  return found ? collapse(found[1]) : '';
};

// The first line break from `from` on that is followed, after white space
// only, by a match of `words` (a global pattern); -1 when there is none. Each
// match looks back over its own white space only, so the search stays linear.
function breakBefore(text, from, words) {
  words.lastIndex = from;
  for (let found = words.exec(text); found; found = words.exec(text)) {
    let at = found.index;
    let lineBreak = -1;
    while (at > from && /\s/.test(text[at - 1])) {
      at -= 1;
      if (text[at] === '\n') lineBreak = at;
    }
    if (lineBreak >= 0) return lineBreak;
  }
  return -1;
}

// The letter's own date: the last date of its head that stands on a line
// about no other date (a valid period, a stay, a birth date).
function letterDate(text) {
  const dear = text.search(/\bDear\b/);
  const head = dear < 0 || text.slice(0, dear).trim() === '' ? text.slice(0, 800) : text.slice(0, dear);
  let date = '';
  for (const line of head.split('\n')) {
    if (NOT_THE_LETTERS_DATE.test(line)) continue;
    for (const found of printedDates(line)) date = found.date;
  }
  return date;
}

function serviceOf(text) {
  const label = AUTHORIZED_SERVICE.exec(text);
  if (!label) return '';
  const start = label.index + label[0].length;
  const end = breakBefore(text, start, SERVICE_END);
  return end < 0 ? '' : collapse(text.slice(start, end)).replace(/^medical\s*,\s*/i, '');
}

// A denial without a service line names it two lines below "requested by you or your doctor".
function deniedServiceOf(text) {
  const at = text.search(/requested by you or your doctor/i);
  if (at < 0) return '';
  const lines = text.slice(at).split('\n');
  return collapse(lines[2] || '').replace(/\.$/, '');
}

function guidelineOf(text) {
  const at = text.search(/guideline/i);
  if (at < 0) return '';
  const [own, next = ''] = text.slice(at).split('\n', 2);
  const close = next.lastIndexOf(']');
  return collapse(close < 0 ? own : `${own} ${next.slice(0, close + 1)}`);
}

function reasonOf(text) {
  const label = WHY_DENIED.exec(text);
  if (!label) return '';
  const start = label.index + label[0].length;
  const end = breakBefore(text, start, REASON_END);
  const words = collapse(text.slice(start, end < 0 ? text.length : end)).replace(REASON_OPENING, '').split(' ');
  if (words.length && /\.(?:com|org|gov)/i.test(words[words.length - 1])) words.pop();
  return words.join(' ');
}

function noPayOf(flat) {
  const found = NO_PAY.exec(flat);
  if (!found) return '';
  const stop = flat.indexOf('.', found.index + found[0].length);
  return stop < 0 ? '' : flat.slice(found.index, stop + 1);
}

function parseAuthLetter(value) {
  const text = cutText(value).replace(/[ \t\u00a0]+/g, ' ');
  const flat = collapse(text);
  let kind = 'Letter';
  if (DENIED.test(text)) kind = 'Denied';
  else if (APPROVED.test(text)) kind = 'Approved';
  const dated = letterDate(text);
  const valid = VALID_PERIOD.exec(text);
  const requested = titleCase(firstGroup(REQUESTED_PROVIDER, text) || firstGroup(PROVIDER_NAME, text));
  const requesting = firstGroup(REQUESTING, text);
  let service = serviceOf(text);
  if (kind === 'Denied' && !service) service = deniedServiceOf(text);
  const appeal = APPEAL_DAYS.exec(flat);
  const appealDays = appeal && dated ? Number(appeal[1]) : 0;
  const appealBy = appeal && dated ? addDays(dated, appealDays) : '';
  const identity = identityOf([text.replace(YOUR_DOCTOR, 'you')]);
  let provider = requested;
  if (identity.practice) provider = identity.practice;
  else if (window.OVL_PROVIDERS.isDoctor(requested)) provider = '';
  return {
    kind,
    letterDate: dated,
    plan: planNameOf(text),
    authNo: firstGroup(AUTH_NUMBER, text),
    requestedBy: requesting.includes(',') ? shownName(requesting).name : titleCase(requesting),
    provider,
    service: service.charAt(0).toUpperCase() + service.slice(1),
    units: firstGroup(UNITS, text),
    validFrom: valid ? dateOf(valid[1]) : '',
    validTo: valid ? dateOf(valid[2]) : '',
    member: firstGroup(MEMBER, text),
    deniedOn: dateOf(firstGroup(DENIED_ON, text)),
    reason: reasonOf(text),
    guideline: guidelineOf(text),
    noPay: noPayOf(flat),
    appealDays,
    appealBy,
    stayFrom: dateOf(firstGroup(STAY_FROM, text)),
    ...identity,
  };
}
