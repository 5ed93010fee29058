// A paper's lines: each line's words, its text, the cells its gaps part it
// into, and the amounts and dates it prints, page after page.

// Words further apart than this (of the line's height) stand in different cells.
const CELL_GAP = 0.9;
// Words closer than this (of the line's height) touch.
const TOUCHING = 0.1;
// A line holds no more characters than this; every search on it stays short.
const LINE_CHARACTERS = LINE_LIMIT;

const BIRTH_LABEL = /\b(?:dob|d\.o\.b\.?|birth\s*date|date\s+of\s+birth|born)\s*[:#]?\s*$/i;
const bottomOf = (item) => item.top + item.height;
const joinWords = (words) => words.map((word) => word.text).join(' ');

// How much two spans share across; negative when they are apart.
function overlapOf(a, b) {
  return Math.min(a.right, b.right) - Math.max(a.left, b.left);
}

// A line of a block set with a hanging indent ("Riverbend" over "  Physical Therapy"): a cell that
// starts to the right of the block's first line, in under it by no more than a few of its heights.
const HANGING_INDENT = 4;
const hangsUnder = (first, other, height) => other.left > first.left + 0.5 * height && other.left < first.right
  && other.left - first.left <= HANGING_INDENT * height;

function cellsOfWords(words, height) {
  const cells = [];
  for (const word of words) {
    const last = cells[cells.length - 1];
    const gap = last ? word.left - last.right : 0;
    // Words of one run have a blank between them: two words that touch are two blocks set edge to edge
    // (a title and the plan's name beside it).
    const touching = last && gap >= 0 && gap < TOUCHING * Math.max(height, word.height)
      && /[\p{L}\p{N}]$/u.test(last.words[last.words.length - 1].text) && /^[\p{L}\p{N}]/u.test(word.text);
    // Where the type changes size the gap is measured in the smaller type: a large name and a small label beside it.
    const before = last && last.words[last.words.length - 1];
    const sized = before && Math.abs(before.height - word.height) > 0.25 * Math.max(before.height, word.height);
    const cellGap = CELL_GAP * (sized ? Math.min(before.height, word.height) : Math.max(height, word.height));
    // The words of one tracked line stand as far apart as tracking sets them.
    const trackedOn = before && before.tracked && word.tracked && gap < TRACKED_WORD_GAP * word.height;
    if (last && (gap < cellGap || trackedOn) && !touching && !word.opensCell) {
      last.words.push(word);
      last.right = Math.max(last.right, word.right);
    } else {
      cells.push({ words: [word], left: word.left, right: word.right });
    }
  }
  for (const cell of cells) cell.text = joinWords(cell.words);
  return cells;
}

// The line's text with a tab between its cells and a blank between the words
// of a cell; each word knows where it starts in it.
function lineTextOf(cells) {
  let text = '';
  cells.forEach((cell, c) => {
    cell.words.forEach((word, w) => {
      if (c || w) text += w ? ' ' : '\t';
      word.at = text.length;
      text += word.text;
    });
  });
  return text;
}

// Capitals set with wide tracking reach the word rows as letters and short fragments ("S TAT E M E N T",
// "SK YR EAC H"): pdf.js writes a blank wherever a letter's gap passes its share of the type size. A run of them
// with even gaps is a word, and a gap clearly wider than the letters' is a word space. The run is tracked type
// where most of its pieces are single letters, or where a word's letters make a word the page prints elsewhere (a
// letterhead's name over the same name in plain type).
const FRAGMENT = /^\p{Lu}{1,3}$/u;
// Letters further apart than this (of their height) are no tracked word's; words of a tracked line stand at
// most this far apart.
const LETTER_GAP = 0.7;
const TRACKED_WORD_GAP = 2.5;

// The upper-case words of four letters or more a page prints.
function pageWordSet(lines) {
  const set = new Set();
  for (const word of lines.flat()) {
    const letters = word.text.replace(/^[^\p{L}]+|[^\p{L}]+$/gu, '');
    if (letters.length >= 4) set.add(letters.toUpperCase());
  }
  return set;
}

function trackedRunEnd(words, i) {
  let end = i;
  while (end < words.length && FRAGMENT.test(words[end].text) && (end === i || (
    Math.abs(words[end].height - words[i].height) <= 0.1 * words[i].height
    && words[end].left - words[end - 1].right > -0.2 * words[i].height
    && words[end].left - words[end - 1].right < TRACKED_WORD_GAP * words[i].height))) end += 1;
  return end;
}

// The run's pieces as words: [[piece, ...], ...], parted at the gaps clearly wider than its letters'; null where
// its letters stand too far apart to be tracking.
function trackedWords(run) {
  const { height } = run[0];
  const gaps = run.slice(1).map((word, n) => word.left - run[n].right);
  const letterGap = Math.max(0, Math.min(...gaps));
  if (letterGap >= LETTER_GAP * height) return null;
  const words = [[run[0]]];
  gaps.forEach((gap, n) => {
    if (gap > Math.max(1.6 * letterGap, letterGap + 0.2 * height)) words.push([]);
    words[words.length - 1].push(run[n + 1]);
  });
  return words;
}

const joinedWord = (pieces) => ({ ...pieces[0], text: pieces.map((word) => word.text).join(''), right: pieces[pieces.length - 1].right, tracked: true });

function lettersJoined(words, pageWords) {
  const joined = [];
  for (let i = 0; i < words.length;) {
    const end = trackedRunEnd(words, i);
    const run = words.slice(i, end);
    const parts = run.length >= 2 ? trackedWords(run) : null;
    if (!parts) {
      joined.push(words[i]);
      i += 1;
      continue;
    }
    const singles = run.filter((word) => word.text.length === 1).length;
    if (run.length >= 3 && singles >= 3 && 2 * singles >= run.length) {
      joined.push(...parts.map(joinedWord));
    } else {
      for (const pieces of parts) {
        const word = pieces.map((piece) => piece.text).join('');
        const spelled = pieces.length >= 2 && word.length >= 4 && pieces.some((piece) => piece.text.length <= 2) && pageWords.has(word);
        joined.push(...(spelled ? [joinedWord(pieces)] : pieces));
      }
    }
    i = end;
  }
  return joined;
}

// Each line's tracked letters joined into their words.
function trackedLettersJoined(lines) {
  const pageWords = pageWordSet(lines);
  return lines.map((words) => lettersJoined(words, pageWords));
}

// A currency sign set apart from its figure ("$   120.00", accounting style) is
// one amount with it, standing where both stand; so is a currency's code a blank
// before its figure ("USD 58.00").
const CURRENCY_WORD = /^(?:USD|CAD|EUR|GBP)$/;
function signsJoined(words) {
  const joined = [];
  for (let i = 0; i < words.length; i += 1) {
    const next = words[i + 1];
    const code = next && CURRENCY_WORD.test(words[i].text) && next.left - words[i].right < Math.max(words[i].height, next.height);
    if ((/^(?:US)?\$$/.test(words[i].text) || code) && next && isAmountWord(next.text) && !/^[-($]/.test(next.text)) {
      // A foreign currency's code is kept with its figure: such an amount is none the plan pays in.
      const currency = code && words[i].text !== 'USD' ? { currency: words[i].text } : {};
      joined.push({ ...next, ...currency, text: `$${next.text}`, left: words[i].left });
      i += 1;
    } else {
      joined.push(words[i]);
    }
  }
  return joined;
}

// Two headings set close in a proportional font run into one word ("AllowedDeductible"):
// where each side of a capital is a heading word, they are two words, each its share of the width.
function headingsParted(words) {
  return words.flatMap((word) => {
    const parts = word.text.match(/^(\p{Lu}\p{Ll}+\.?)(\p{Lu}\p{Ll}+\.?)$/u);
    if (!parts || !isHeadingWord(parts[1]) || !isHeadingWord(parts[2])) return [word];
    const cut = word.left + ((word.right - word.left) * parts[1].length) / word.text.length;
    return [{ ...word, text: parts[1], right: cut }, { ...word, text: parts[2], left: cut }];
  });
}

function makeLine(lineWords, page) {
  const words = signsJoined(headingsParted(lineWords));
  const kept = [];
  let length = 0;
  for (const word of words) {
    length += word.text.length + 1;
    if (length > LINE_CHARACTERS && kept.length) break;
    // A line of one endless word keeps the word's start.
    kept.push({ ...word, text: withoutLigatures(word.text).slice(0, LINE_CHARACTERS) });
  }
  const height = Math.max(...kept.map((word) => word.height));
  const cells = cellsOfWords(kept, height);
  const text = lineTextOf(cells);
  const line = {
    page, words: kept, cells, text,
    top: Math.min(...kept.map((word) => word.top)),
    height,
    left: kept[0].left,
    right: Math.max(...kept.map((word) => word.right)),
  };
  line.bottom = Math.max(...kept.map(bottomOf));
  for (const word of kept) {
    word.amount = isAmountWord(word.text);
    word.line = line;
  }
  for (const found of printedDates(text)) {
    // A birth date ("DOB 03/14/2016") dates no service: a row of it is a person's heading.
    const birth = BIRTH_LABEL.test(text.slice(Math.max(0, found.index - 20), found.index));
    for (const word of kept) {
      if (word.at < found.index || word.at >= found.end) continue;
      word.date = found.date || 'none';
      // The words of one date ("Apr 18, 2025") stand together in one cell.
      word.dateFound = found;
      if (birth) word.birth = true;
    }
  }
  line.amountWords = kept.filter((word) => word.amount);
  line.hasDate = kept.some((word) => word.date && !word.birth);
  return line;
}

// Boxes set side by side run into each other where the gap between them is no
// wider than a cell's ("LIC-3308714 455 Commerce Parkway"): a word that starts
// where a cell starts on the line just above or below it starts a cell of its
// own. Twice, so that an edge found on one line carries to the next.
const EDGE_TOLERANCE = 2;
const NEIGHBOUR_LINES = 3;

// An edge in common is not enough where words are set by their letters' share
// of a run: the word must also change the type, or stand further from (or
// closer to) the word before it than the words of the line stand from each other.
function partsBoxes(words, gaps, w) {
  const [before, word] = [words[w - 1], words[w]];
  const gap = gaps[w - 1];
  if (Math.abs(word.height - before.height) > 0.2 * Math.max(word.height, before.height)) return gap > -1;
  // The spaces between words of the same type as these two.
  const sameType = (g) => words[g].height === words[g + 1].height && Math.abs(words[g].height - before.height) <= 0.2 * before.height;
  const spaces = gaps.filter((other, g) => g !== w - 1 && sameType(g) && other > 0 && other < CELL_GAP * words[g].height);
  if (!spaces.length) return false;
  return gap > 1.2 * Math.max(...spaces) || (gap > -1 && gap < 0.5 * Math.min(...spaces));
}

function sharedEdgesMarked(pageLines) {
  const heightOf = (words) => Math.max(...words.map((word) => word.height));
  const topOf = (words) => Math.min(...words.map((word) => word.top));
  for (let pass = 0; pass < 2; pass += 1) {
    // A figure's left edge is where its digits happen to end: figures stand right-aligned.
    const starts = pageLines.map((words) => cellsOfWords(words, heightOf(words))
      .filter((cell) => !isAmountWord(cell.words[0].text)).map((cell) => cell.left));
    pageLines.forEach((words, i) => {
      const edges = [i - 1, i + 1]
        .filter((j) => j >= 0 && j < pageLines.length
          && Math.abs(topOf(pageLines[j]) - topOf(words)) < NEIGHBOUR_LINES * Math.max(heightOf(words), heightOf(pageLines[j])))
        .flatMap((j) => starts[j]);
      const gaps = words.slice(1).map((word, w) => word.left - words[w].right);
      for (let w = 1; w < words.length; w += 1) {
        if (words[w].opensCell || !edges.some((edge) => Math.abs(edge - words[w].left) <= EDGE_TOLERANCE)) continue;
        if (partsBoxes(words, gaps, w)) words[w].opensCell = true;
      }
    });
  }
  return pageLines;
}

// The paper's lines: from each page's word rows when there are any, else
// from the text's character columns. {lines, positioned}
function paperLines({ text, pages }) {
  const rows = Array.isArray(pages) ? pages.map((page) => (typeof page === 'string' ? page : '')) : [];
  const fromRows = rows.map((page) => sharedEdgesMarked(trackedLettersJoined(wordRowLines(page))));
  if (fromRows.some((page) => page.length)) {
    return { positioned: true, lines: fromRows.flatMap((page, p) => page.map((words) => makeLine(words, p))) };
  }
  return { positioned: false, lines: trackedLettersJoined(textLines(pastedTogether(text))).map((words) => makeLine(words, 0)) };
}
