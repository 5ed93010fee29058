// What an approval says in its running words, however the plan puts it: the
// days it runs ("from March 3 through June 1", "between April 10, 2025 and
// July 9, 2025", "effective 04/05/2025 and expires 07/04/2025", "good through
// 6/30/2025"), how many it allows ("You may receive 1 MRI", "twelve (12)
// visits", "10 acupuncture visits") and what ("8 visits of chiropractic care").
// Read sentence by sentence, only in sentences that grant something: a
// sentence about an appeal, a denial or the member's own coverage gives none.

// A day with its month, its year left to the sentence or the letter ("March 3", "Apr. 10th").
const MONTH_DAY_SRC = String.raw`${MONTH_NAME_SRC}\s+\d{1,2}${ORDINAL_SRC}\b(?!,?\s*\d)`;
const SPAN_DAY_SRC = `(?:${PRINTED_DATE_SRC}|${MONTH_DAY_SRC})`;
const GRANTS = /\b(?:approved|approval|authori[sz]ed|authori[sz]ation|certified|certification|granted|valid|good\s+(?:for|from|through|thru|until)|you\s+(?:may|can)\s+(?:receive|get|have|use)|(?:it|this\s+approval|this\s+authorization)\s+(?:covers|allows|includes))\b/i;
const GRANTS_NOTHING = /\b(?:appeal|reconsideration|redetermination|external\s+review|grievance|denied|denial|deny|not\s+(?:approved|authorized|certified|covered)|eligib\w*|enroll\w*|premium|member\s+since)\b/i;
const SPAN_PATTERNS = [
  // "from March 3 through June 1", "for dates of service 4/1/2025 to 9/30/2025"
  new RegExp(String.raw`(${SPAN_DAY_SRC})\s*(?:to|through|thru|until|till|-|–|—)\s*(${SPAN_DAY_SRC})`, 'i'),
  new RegExp(String.raw`\bbetween\s+(${SPAN_DAY_SRC})\s+and\s+(${SPAN_DAY_SRC})`, 'i'),
  // "effective 04/05/2025 and expires 07/04/2025", "starting April 5, 2025 and ending June 30, 2025"
  new RegExp(String.raw`\b(?:effective|starting|beginning|begins|starts|valid\s+from)\s+(?:on\s+)?(${SPAN_DAY_SRC})\b[^.;]{0,40}?\b(?:expires?|expiring|ending|ends|through|thru|until)\s+(?:on\s+)?(${SPAN_DAY_SRC})`, 'i'),
];
const FROM_ALONE = new RegExp(String.raw`\b(?:effective|starting|beginning|begins|starts|valid\s+from|good\s+from)\s+(?:on\s+)?(${SPAN_DAY_SRC})`, 'i');
const TO_ALONE = new RegExp(String.raw`\b(?:(?:good|valid|effective|approved|authori[sz]ed|certified)\s+(?:through|thru|until|till)|expires?\s+(?:on\s+)?|ends\s+on)\s*(${SPAN_DAY_SRC})`, 'i');

// A count written in words with its figure after it ("twelve (12) visits", "twenty-four (24)") is the figure; the
// words before the count stay ("We approved twelve (12)").
const NUMBER_WORD = String.raw`(?:zero|one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|(?:thir|four|fif|six|seven|eigh|nine)teen|(?:twen|thir|for|fif|six|seven|eigh|nine)ty|hundred)`;
const WORDED_COUNT = new RegExp(String.raw`\b${NUMBER_WORD}(?:[\s-]+(?:and\s+)?${NUMBER_WORD})*\s*\((\d{1,3})\)`, 'gi');
// What an approval counts: visits, sessions and the like, or the one thing asked for ("1 MRI", "2 injections").
const COUNTED = String.raw`visits?|sessions?|units?|treatments?|stud(?:y|ies)|procedures?|tests?|rentals?|injections?|infusions?|scans?|surger(?:y|ies)|MRIs?|CTs?|fills?|refills?`;
const COUNT_SERVICE_END = String.raw`(?=\s+(?:at|with|from|by|starting|beginning|between|through|thru|during|effective|for\s+(?:you|dates|the\s+dates|use)|to\s+be|within|in\s+the)\b|\s*[,.;(]|$)`;
const COUNT_PATTERNS = [
  // "8 visits of chiropractic care", "6 sessions for speech therapy"
  { pattern: new RegExp(String.raw`\b(\d{1,3})\s+(?:visits?|sessions?|units?|treatments?)\s+(?:of|for)\s+(?!(?:the|this|that|your|service|care)\b)([a-z][\w/'-]*(?:\s+(?!(?:at|with|from|by|starting|beginning|between|through|during|effective|for|to|within|in)\b)[\w/'-]+){0,5}?)${COUNT_SERVICE_END}`, 'i'), count: 1, service: 2 },
  // "10 acupuncture visits", "12 physical therapy sessions"
  { pattern: new RegExp(String.raw`\b(\d{1,3})\s+((?:(?!(?:more|additional|of|the|your|days?|weeks?|months?|years?)\b)[a-z][\w/'-]*\s+){1,3}?)(?:visits|sessions|treatments)\b`, 'i'), count: 1, service: 2 },
  // "You may receive 1 MRI", "approved for 2 epidural steroid injections"
  // Cased: "905 Spruce Ct" counts nothing.
  { pattern: new RegExp(String.raw`\b(\d{1,3})\s+(?:[a-z][\w-]*\s+){0,3}?(?:${COUNTED})\b`), count: 1 },
  // "3 days of inpatient care"
  { pattern: /\b(\d{1,3})\s+(?:inpatient\s+|hospital\s+)?days\s+(?:of|in)\s+([a-z][\w/'-]*(?:\s+[a-z][\w/'-]*){0,3}?)(?=\s+(?:at|with|from|in|starting|beginning|between|through)\b|\s*[,.;(]|$)/i, count: 1, service: 2 },
];

// The letter's sentences that grant something. A letter's head runs into its first sentence (it has no full
// stops): what a sentence grants lies near its word of granting.
const [GRANT_BEFORE, GRANT_AFTER] = [80, 160];
function grantingSentences(flat) {
  return flat.replace(WORDED_COUNT, '$1').split(/(?<!\b(?:Dr|Mr|Mrs|Ms|St|No|Inc|Co|Jan|Feb|Mar|Apr|Jun|Jul|Aug|Sep|Sept|Oct|Nov|Dec)\.)(?<=[.!?;])\s+(?=[A-Z(])/)
    .filter((sentence) => !GRANTS_NOTHING.test(sentence)).flatMap((sentence) => {
      const grants = [...sentence.matchAll(new RegExp(GRANTS.source, 'gi'))].map((found) => found.index);
      if (!grants.length) return [];
      const [start, end] = [Math.max(0, grants[0] - GRANT_BEFORE), grants[grants.length - 1] + GRANT_AFTER];
      return [sentence.slice(start, end).replace(/^\S*\s/, (first) => (start ? '' : first))];
    });
}

// A day of a span as yyyy-mm-dd; a day without its year takes the year of the span's other day, else the letter's.
function spanDay(printed, year) {
  const whole = dateIn(printed);
  if (whole) return whole;
  const found = new RegExp(`(${MONTH_NAME_SRC})\\s+(\\d{1,2})`, 'i').exec(printed);
  return found && year ? calendarDate(year, monthOfName(found[1]), found[2]) : '';
}

// { from, to } of an approval's sentences; either may be ''.
function approvalSpan(flat, letterDate) {
  const letterYear = letterDate ? Number(letterDate.slice(0, 4)) : 0;
  for (const sentence of grantingSentences(flat)) {
    for (const pattern of SPAN_PATTERNS) {
      const found = pattern.exec(sentence);
      if (!found) continue;
      const [firstYear, lastYear] = [dateIn(found[1]), dateIn(found[2])].map((day) => Number(day.slice(0, 4)) || 0);
      const from = spanDay(found[1], firstYear || lastYear || letterYear);
      let to = spanDay(found[2], lastYear || firstYear || letterYear);
      // "from November 3 through February 1": the span runs into the next year.
      if (from && to && to < from && !lastYear) to = spanDay(found[2], Number(from.slice(0, 4)) + 1);
      if (from && to && from <= to) return { from, to };
    }
  }
  const alone = (pattern) => grantingSentences(flat).map((sentence) => pattern.exec(sentence)).filter(Boolean)
    .map((found) => spanDay(found[1], letterYear)).find(Boolean) || '';
  return { from: alone(FROM_ALONE), to: alone(TO_ALONE) };
}

// { units, service } of an approval's sentences; either may be ''.
function approvalCount(flat) {
  for (const sentence of grantingSentences(flat)) {
    for (const { pattern, count, service } of COUNT_PATTERNS) {
      const found = pattern.exec(sentence);
      if (found) return { units: found[count], service: service ? collapse(found[service]) : '' };
    }
  }
  return { units: '', service: '' };
}
