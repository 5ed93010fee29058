// Dates as yyyy-mm-dd, from 10/22/25, "October 10th, 2026", 2026-10-22, or
// the words of a date said aloud ("October tenth, twenty twenty six").

const ORDINAL_UNITS = ['first', 'second', 'third', 'fourth', 'fifth', 'sixth', 'seventh', 'eighth', 'ninth'];
const SPOKEN_YEAR = /\b(?:two\s+thousand(?:\s+and)?|twenty)[\s-]+(twenty|thirty)[\s-]+([a-z0-9-]+)\b/g;
const SPOKEN_DECADE = /\b(?:two\s+thousand(?:\s+and)?|twenty)[\s-]+(twenty|thirty)\b/g;
const SPOKEN_DAY = new RegExp(`\\b(twenty|thirty)[\\s-]+(${ORDINAL_UNITS.join('|')})\\b`, 'g');
const ORDINAL = new RegExp(`\\b(?:${[...ORD.keys()].join('|')})\\b`, 'g');

// Spoken years and ordinal days written out, on lower-cased text.
function spokenDateWords(text) {
  let t = text;
  if (t.includes('twenty') || t.includes('thirty')) {
    t = t
      .replace(SPOKEN_YEAR, (words, tens, unit) => {
        const n = smallNumber(unit);
        return n !== null && n < 10 ? String(2000 + TENS.get(tens) + n) : words;
      })
      .replace(SPOKEN_DECADE, (_, tens) => String(2000 + TENS.get(tens)))
      .replace(SPOKEN_DAY, (_, tens, unit) => String(TENS.get(tens) + ORD.get(unit)));
  }
  return /[a-z]/.test(t) ? t.replace(ORDINAL, (word) => String(ORD.get(word))) : t;
}

// A date written in the words (after spoken dates became digits), in any
// form the common reader knows; the first that is a day on the calendar.
function readDate(text) {
  return dateIn(spokenDateWords(onlyText(text).replace(/,/g, ' ').toLowerCase()));
}
