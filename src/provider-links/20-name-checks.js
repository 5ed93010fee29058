// Whether what a paper prints where a name belongs reads as a name.

// Form labels and box captions that papers print where a name belongs. Plain
// \b on purpose: after "no." or "ph #" a word character must follow.
const LABELISH = new RegExp('\\b(?:inf[o0c]rmati[o0c]n|l[o0c]cati[o0c]n|info|ph\\s*#|phone\\s*#|telephone|address'
  + "|number|no\\.|signature|signed|on\\s+file|degrees?|credentials|including|qualifier|instructions?|insureds|insured's"
  + "|patients|patient's|box|item|ssn|ein|claim\\s+form|form|insurance)\\b"
  + '|^[&#(]'
  + '|\\b\\d{1,2}[a-z]?\\.\\s*$', 'i');
const ID_LABEL_FIRST = new RegExp(`^(?:provider\\s*)?(?:id|npi|tin|tax\\s*id)${wordEnd}`, 'i');

// A table's column headings, which a row of headings puts after a label
// ("Provider  Code  Charges"): a value made of nothing else is no name.
const HEADING_WORD = new RegExp(`^(?:${['codes?', 'cpt', 'charges?', 'billed', 'fees?', 'amounts?', 'balance', 'paid',
  'payments?', 'adjustments?', 'allowed', 'deductible', 'copay', 'coinsurance', 'dates?', 'descriptions?', 'services?',
  'units?', 'qty', 'quantity', 'totals?', 'due', 'owe', 'status', 'remarks?'].join('|')})$`, 'i');
const onlyHeadings = (name) => name.split(/[\s|/]+/).filter(Boolean).every((word) => HEADING_WORD.test(word));

function safeName(value) {
  const name = text(value).trim();
  if (!/\p{Script=Latin}/u.test(name)) return '';
  if (ID_LABEL_FIRST.test(name) || LABELISH.test(name) || onlyHeadings(name)) return '';
  return name;
}

// Whether a value a paper gives where a name is expected reads as a name, not
// as a piece of a sentence: short; no web or mail address; no sentence
// punctuation (a full stop only after an initial or an abbreviation); no word
// that sentences use and names do not; not starting or ending with a word
// that joins others.
const NAME_LONGEST = 60;
const NAME_MOST_WORDS = 8;
const ADDRESS_LIKE = /www\.|https?:|@|\.(?:com|org|net|gov|edu)(?![A-Za-z])/i;
const SENTENCE_MARKS = /[;:!?"\u201c\u201d]|,\s*$/;
const SENTENCE_WORDS = new RegExp(whole('i|me|my|you|your|we|our|he|she|they|them|their|it|is|are|was|were|has|have|had'
  + '|would|could|should|must|if|says|said|please|this|that|these|those|not|or|but|when|who|what|which|because'), 'i');
const JOINING_WORDS = /^(?:and|or|of|for|at|in|on|to|with|from|by|the|a|an)$/i;
const LEADING_WORDS = /^(?:the|a|an)$/i;
// Words that end in a full stop inside a name: initials, capitals, and these.
const ABBREVIATIONS = new Set(['inc', 'assoc', 'med', 'ctr', 'hosp', 'dept', 'univ', 'corp', 'co', 'ltd', 'st', 'mt', 'ft', 'dr',
  'jr', 'sr', 'svc', 'svcs']);

function abbreviated(word) {
  const bare = word.replace(/^[^\p{L}]+/u, '').replace(/\.$/, '');
  return /^(?:\p{L}\.)*\p{L}$/u.test(bare) || /^\p{Lu}+$/u.test(bare) || ABBREVIATIONS.has(bare.toLowerCase());
}

function readsAsName(value) {
  const name = text(value).trim();
  if (!name || name.length > NAME_LONGEST || !/\p{L}/u.test(name)) return false;
  if (ADDRESS_LIKE.test(name) || SENTENCE_MARKS.test(name) || SENTENCE_WORDS.test(name)) return false;
  const words = name.split(/\s+/);
  if (words.length > NAME_MOST_WORDS) return false;
  if (words.some((word) => word.endsWith('.') && !abbreviated(word))) return false;
  const bare = words.map((word) => word.replace(/[^\p{L}]/gu, ''));
  if (JOINING_WORDS.test(bare[0]) && !LEADING_WORDS.test(bare[0])) return false;
  // A capital alone at the end is an initial ("OKAFOR, NGOZI A"), not a joining word.
  if (JOINING_WORDS.test(bare[bare.length - 1]) && !/^\p{Lu}$/u.test(bare[bare.length - 1])) return false;
  // "a" or "an" inside: "Appointment of a Primary Healthcare Agent" is a heading.
  return !bare.slice(1).some((word) => /^(?:a|an)$/.test(word));
}
