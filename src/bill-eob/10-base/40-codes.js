// Procedure codes (CPT 99213, HCPCS J1100, with a modifier after a hyphen) and
// claim numbers.
const CODE_SRC = String.raw`\b(?:\d{5}|[A-V]\d{4})\b(?:-?[A-Z0-9]{2})?`;
const CODE_RX = new RegExp(CODE_SRC);

function firstCode(text) {
  const found = CODE_RX.exec(text);
  return found ? found[0] : '';
}

// A description loses only its first code.
function withoutFirstCode(text) {
  return text.replace(CODE_RX, ' ');
}

// What a line holds once its amounts, dates and first code are taken out.
function lineParts(line) {
  const bare = withoutDates(withoutAmounts(line));
  const code = firstCode(bare);
  return { code, rest: withoutFirstCode(bare) };
}

// "Claim Number: 2026-M-99887", "Claim # A12345", and labels a poor copy
// garbles ("Ciaim Number"). The value is group 1.
const CLAIM_RX = new RegExp(String.raw`\b(?:claim\s*(?:number|no\.?|#|id)|claim|[ch][l1i]?[ae][il1]?m\s*(?:number|no\.?|#))`
  + String.raw`\s*[:#]?\s*([A-Za-z0-9][A-Za-z0-9-]{4,})\b`, 'gi');

// The first claim value of a line that holds a digit ("Claim summary" is no claim).
// matchAll starts where the pattern's last search ended, so it starts at 0.
function claimNumberIn(line) {
  CLAIM_RX.lastIndex = 0;
  for (const match of line.matchAll(CLAIM_RX)) {
    if (/\d/.test(match[1])) return match[1];
  }
  return '';
}

// Leaves the pattern at the line's start, as a search that found nothing does,
// so that no later line is searched from where this one matched.
function hasClaimLabel(line) {
  CLAIM_RX.lastIndex = 0;
  const found = CLAIM_RX.test(line);
  CLAIM_RX.lastIndex = 0;
  return found;
}
