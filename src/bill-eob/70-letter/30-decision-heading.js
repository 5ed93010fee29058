// A decision a letter states in its title or a stamp ("NOTICE OF DENIAL", "Your Request Was Approved",
// "APPROVED"): a short line alone at the letter's head, before its greeting. It outweighs the words of the
// letter's sentences and of its letterhead ("Prior Approval Department" names an office, no decision).
const DECISION_TITLE_WORDS = 10;
const OFFICE_WORD = /\b(?:department|dept|unit|office|division|team|center|centre|services|program|management|administration|administrator|reviewers?|vendor)\b/i;
const TITLE_DECISIONS = [
  // An appeal's answer names the denial it overturns: the approval is the decision.
  ['Approved', /\b(?:overturned|reversed)\b/i],
  ['Denied', /\b(?:denial|denied|adverse|non-?certification|not\s+(?:approved|authorized|certified|covered)|upheld)\b/i],
  ['Other letter', /\b(?:pending|pended|extension|(?:more|additional|extra)\s+time|more\s+information|additional\s+information|request\s+for\s+information|not\s+yet\s+decided)\b/i],
  // An inpatient stay's "Notification of Inpatient Certification"; a precertification is only what was asked for.
  ['Approved', /\b(?:approval|approved|authorized|certified|granted|(?<!pre-?)certification)\b/i],
];
// A letter's head: at most so many lines before its greeting or first sentence.
const LETTER_HEAD_LINES = 20;
const GREETING_LINE = /^(?:dear|to\s+whom)\b/i;

function headingDecision(layout) {
  // A memo without a greeting: its head ends where its first sentence starts.
  const dear = layout.lines.findIndex((line) => GREETING_LINE.test(line.text.trim()) || (line.index < LETTER_HEAD_LINES && /\.$/.test(line.text.trim())
    && line.text.trim().split(/\s+/).length >= 8));
  if (dear < 0) return '';
  for (const line of layout.lines.slice(0, dear)) {
    // A title set beside a sidebar of facts is the line's first cell, of several words.
    const title = line.cells.length === 1 || line.cells[0].words.length >= 4 ? line.cells[0] : null;
    if (line.page !== layout.lines[0].page || !title) continue;
    const text = collapse(title.text);
    // A title has no label and ends in no full stop; a line that names an office is the letterhead's.
    if (/[:.]$|:\s/.test(text) || text.split(/\s+/).length > DECISION_TITLE_WORDS || OFFICE_WORD.test(text) || /\d/.test(text)) continue;
    const found = TITLE_DECISIONS.find(([, words]) => words.test(text));
    if (found) return found[0];
  }
  return '';
}
