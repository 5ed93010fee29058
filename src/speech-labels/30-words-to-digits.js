// Runs of number words become digit groups: "ninety nine two thirteen" is
// "99 2 13", "two thousand five hundred" is "2500", "twenty twenty six" is
// "20 26" (a year said in words stays two groups; the date reader knows it).

const NUMBER_WORD = `(?:${[...W_UNITS, ...W_TEENS, ...W_TENS, 'hundred', 'thousand'].join('|')})`;
// Words joined by white space or hyphens; a run begins and ends on a word's edge.
const NUMBER_RUN = new RegExp(`\\b${NUMBER_WORD}\\b(?:[\\s-]+${NUMBER_WORD}\\b)*`, 'gi');

// The digit groups of one run's words.
function digitGroups(words) {
  const groups = [];
  let big = 0;
  let cur = null;
  let mode = null;
  const close = () => {
    if (big !== 0 || cur !== null) groups.push(big + (cur ?? 0));
    big = 0;
    cur = null;
    mode = null;
  };
  for (const word of words) {
    if (word === 'hundred') {
      cur = (cur ?? 1) * 100;
      mode = 'hundred';
    } else if (word === 'thousand') {
      big += (cur ?? 1) * 1000;
      cur = null;
      mode = 'thousand';
    } else if (W_UNITS.includes(word)) {
      const unit = W_UNITS.indexOf(word);
      if (mode === 'tens' || mode === 'hundred') {
        cur += unit;
        mode = 'done';
      } else if (mode === 'thousand') {
        cur = unit;
        mode = 'done';
      } else {
        close();
        cur = unit;
        mode = 'unit';
      }
    } else if (W_TEENS.includes(word)) {
      const teen = 10 + W_TEENS.indexOf(word);
      if (mode === 'hundred') {
        cur += teen;
        mode = 'done';
      } else if (mode === 'thousand') {
        cur = teen;
        mode = 'done';
      } else {
        close();
        cur = teen;
        mode = 'teen';
      }
    } else {
      const tens = TENS.get(word);
      if (mode === 'hundred') {
        cur += tens;
      } else if (mode === 'thousand') {
        cur = tens;
      } else {
        close();
        cur = tens;
      }
      mode = 'tens';
    }
  }
  close();
  return groups;
}

// The converted text and where it was changed: each change is
// {from, to} in the text said and {at, end} in the converted text, so that
// a stretch of the converted text can be found again as it was said.
function convertNumberWords(said) {
  const changes = [];
  let text = '';
  let last = 0;
  for (const match of said.matchAll(NUMBER_RUN)) {
    const words = match[0].toLowerCase().split(/[\s-]+/);
    // "a hundred", "thousands": a lone multiplier is not a number said.
    if (words.length === 1 && (words[0] === 'hundred' || words[0] === 'thousand')) continue;
    const digits = digitGroups(words).join(' ');
    text += said.slice(last, match.index);
    changes.push({ from: match.index, to: match.index + match[0].length, at: text.length, end: text.length + digits.length });
    text += digits;
    last = match.index + match[0].length;
  }
  text += said.slice(last);
  return { text, changes };
}

function wordsToDigits(text) {
  return convertNumberWords(asText(text)).text;
}

// The stretch [start, end) of the converted text as it was said, or null when
// either end falls inside a run of number words.
function asSaid(said, changes, start, end) {
  const place = (position) => {
    let shift = 0;
    for (const change of changes) {
      if (position <= change.at) break;
      if (position < change.end) return null;
      shift = change.to - change.end;
    }
    return position + shift;
  };
  const from = place(start);
  const to = place(end);
  return from === null || to === null ? null : said.slice(from, to);
}
