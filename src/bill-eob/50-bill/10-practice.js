// The practice or hospital that sent a bill, as its page names it.

const PAYABLE_TO = label(String.raw`\b(?:make\s+checks?\s+payable\s+to|payable\s+to|remittance\s+to|remit\s+to|pay\s+to`
  + String.raw`|billing\s+provider)\b\s*[:#]?`);
const PRACTICE_LABEL = label(String.raw`\b(?:provider|practice|facility)\b\s*[:#]?`);
const WEB_ADDRESS = /\b(?:https?:\/\/|www\.)|\.(?:com|org|net|gov|edu)\b/i;

const NOT_A_NAME_START = /^(?:(?:name|address|the|this|amount)\b|\d)/i;
const NOT_A_NAME_WORD = /\b(?:insurance|adjustment|paid|responsibility|billed|units|procedures?)\b/i;

function isPracticeName(text) {
  return text.length >= 4 && !NOT_A_NAME_START.test(text) && !hasAmount(text) && !NOT_A_NAME_WORD.test(text);
}

// A letterhead line: the title words that follow the name are cut off.
const TITLE_FROM = /\b(?:your (?:medical |hospital )?bill|patient statement|statement|invoice)\b/i;
// Case as written: MD and PA in capitals are credentials, "do" and "pa" are not.
const HEAD_WORD = /\b(?:MD|DO|DPM|DDS|PA|NP|PC|PLLC|LLC|clinic|hospital|medical|medicine|health|center|associates|practice|physicians|group|imaging|radiology|surgery|surgical|laboratory|lab|labs|urgent care)\b/;
const HEAD_NOT = /\b(?:statement|patient|dob|page|phone|fax|amount|balance|due|account|bill)/i;

const PLACE_WORD = new RegExp(String.raw`\b(?:${['clinic', 'hospital', 'medical', 'medicine', 'health', 'healthcare', 'center',
  'centre', 'associates', 'practice', 'physicians', 'group', 'laboratory', 'lab', 'labs', 'imaging', 'radiology', 'surgery',
  'surgical', 'pediatrics', 'cardiology', 'dermatology', 'orthopedics?', 'orthopaedics?', 'oncology', 'neurology',
  'urology', 'dental', 'optometry', 'ophthalmology', 'chiropractic', 'therapy', 'rehab', 'pharmacy', 'urgent care',
  'anesthesia', 'emergency', 'pllc', 'pc', 'llc', 'llp', 'md', 'do'].join('|')})\b`, 'i');
const PLACE_NOT = /\b(?:statement|patient|dob|date|page|phone|fax|amount|balance|due|account)/i;

const beforeColon = (text) => {
  const colon = text.indexOf(':');
  return (colon >= 0 ? text.slice(0, colon) : text).trim();
};

// A line that holds an amount is a line of the bill's body, never its letterhead.
function letterheadName(lines) {
  for (const line of lines.slice(0, 8)) {
    if (hasAmount(line)) continue;
    let text = beforeColon(line);
    const title = text.search(TITLE_FROM);
    if (title >= 0) text = text.slice(0, title);
    text = text.trim();
    if (text.length < 60 && HEAD_WORD.test(text) && !HEAD_NOT.test(text) && !WEB_ADDRESS.test(text)) return text;
  }
  return '';
}

function placeName(lines) {
  const found = lines.slice(0, 10).find((line) => line.length < 70 && !hasAmount(line) && PLACE_WORD.test(line)
    && !PLACE_NOT.test(line) && !WEB_ADDRESS.test(line));
  return found ? found.trim() : '';
}

function billPractice(lines) {
  const payable = beforeColon(cleanName(labelledValue(lines, PAYABLE_TO, true)));
  if (isPracticeName(payable)) return payable;
  const letterhead = letterheadName(lines);
  if (letterhead) return letterhead;
  const labelled = cleanName(labelledValue(lines, PRACTICE_LABEL, true));
  if (isPracticeName(labelled)) return labelled;
  return placeName(lines);
}
