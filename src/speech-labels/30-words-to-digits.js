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
    const small = SMALL.get(word);
    if (word === 'hundred') {
      cur = (cur ?? 1) * 100;
      mode = 'hundred';
    } else if (word === 'thousand') {
      big += (cur ?? 1) * 1000;
      cur = null;
      mode = 'thousand';
    } else if (small !== undefined) {
      // A unit completes "twenty" or "two hundred"; a teen only "two hundred".
      if (mode === 'hundred' || (mode === 'tens' && small < 10)) {
        cur += small;
        mode = 'done';
      } else if (mode === 'thousand') {
        cur = small;
        mode = 'done';
      } else {
        close();
        cur = small;
        mode = 'small';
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

// The converted text and where it was changed, so that a stretch of the
// converted text can be found again as it was said: change i spans
// [at[i], end[i]) in the converted text and ends back[i] characters later in
// the text said. Plain lists of numbers: a long text makes many changes.
function convertNumberWords(said) {
  const changes = { at: [], end: [], back: [] };
  const text = new JoinedTexts('');
  let copied = 0;
  let shift = 0;
  NUMBER_RUN.lastIndex = 0;
  for (let m = NUMBER_RUN.exec(said); m; m = NUMBER_RUN.exec(said)) {
    const run = m[0];
    const words = run.toLowerCase().split(/[\s-]+/);
    // "a hundred", "thousands": a lone multiplier is not a number said.
    if (words.length === 1 && (words[0] === 'hundred' || words[0] === 'thousand')) continue;
    const digits = digitGroups(words).join(' ');
    text.add(said.slice(copied, m.index));
    text.add(digits);
    copied = m.index + run.length;
    changes.at.push(m.index + shift);
    changes.end.push(m.index + shift + digits.length);
    changes.back.push(run.length - digits.length - shift);
    shift += digits.length - run.length;
  }
  if (text.empty) return { text: said, changes };
  text.add(said.slice(copied));
  return { text: text.text(), changes };
}

function wordsToDigits(text) {
  return convertNumberWords(onlyText(text)).text;
}

// The stretch [start, end) of the converted text as it was said, or null when
// either end falls inside a run of number words.
function asSaid(said, changes, start, end) {
  const place = (position) => {
    // The last change that begins before the position.
    let low = 0;
    let high = changes.at.length;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (changes.at[middle] < position) low = middle + 1;
      else high = middle;
    }
    if (low === 0) return position;
    if (position < changes.end[low - 1]) return null;
    return position + changes.back[low - 1];
  };
  const from = place(start);
  const to = place(end);
  return from === null || to === null ? null : said.slice(from, to);
}
