// Keys by which a doctor or a practice printed on a paper or a plan's website
// is matched to one on file.

// The words of a doctor's name that tell doctors apart: the part before the
// first comma (a credential, or the first name of "Last, First"), in lower
// case, without one-letter words (initials) and the dropped titles.
function doctorWords(name, dropped) {
  const text = asText(name);
  const comma = text.indexOf(',');
  const head = comma < 0 ? text : text.slice(0, comma);
  return head.toLowerCase().replace(/[^a-z ]/g, ' ').split(/\s+/)
    .filter((word) => word.length >= 2 && !dropped.has(word));
}

const DKEY_DROPPED = new Set(['dr', 'md', 'do', 'rn', 'np', 'pa', 'aprn']);

// "Dr. John A. Smith" and "John Smith, MD" give "john smith"; the words are
// sorted, so word order does not matter. Kept by name: a ledger's thousands
// of lines name a few dozen doctors and practices.
const dKeysKnown = new Map();

function dKey(name) {
  const text = asText(name);
  let key = dKeysKnown.get(text);
  if (key === undefined) {
    key = doctorWords(text, DKEY_DROPPED).sort().join(' ');
    if (dKeysKnown.size >= 4096) dKeysKnown.clear();
    dKeysKnown.set(text, key);
  }
  return key;
}

const SIG_WORDS_DROPPED = new Set(['of', 'and', 'hospital', 'medical', 'center', 'campus', 'health', 'healthcare', 'the']);

// The words of a practice name that say which practice it is.
function sigWords(name) {
  return normName(name).split(' ')
    .map((word) => (word === 'st' ? 'saint' : word))
    .filter((word) => word.length > 1 && !SIG_WORDS_DROPPED.has(word));
}
