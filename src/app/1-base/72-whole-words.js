// Where lines may break, set wherever text is drawn (a page, the dialog, rows
// of a long list): a number with a hyphen (a phone or claim number, "30-day")
// stays on one line, and a "·" stays at the end of the word before it, so
// that no line starts with it ("Plan Paid ·" over "Awaiting EOB"); each goes
// into a span that does not wrap. Words joined by a slash may break after it
// ("Office/" over "Outpatient"), and an address after its "@", "." or "_"
// between letters, as engines do not all offer. The text reads as it did.

const WHOLE_WORD = /[^\s·]*\d[^\s·]*-[^\s·]+|[^\s·]+-[^\s·]*\d[^\s·]*/;
const KEPT_PARTS = /(\S+ ·)(?=\s|$)|([^\s·]*\d[^\s·]*-[^\s·]+|[^\s·]+-[^\s·]*\d[^\s·]*)|(?<=[A-Za-z][/@._])(?=[A-Za-z])/g;
const BREAKS_AFTER_MARK = /[A-Za-z][/@._][A-Za-z]/;
// After a hyphen or a dash engines may wrap; after a slash, "@", "." or "_"
// between letters, the <wbr> drawn there lets them.
const PIECE_ENDS = /(?<=[-\u2013\u2014])(?=.)|(?<=[A-Za-z][/@._])(?=[A-Za-z])/;

function wordsToKeep(text) {
  return text.includes(' ·') || WHOLE_WORD.test(text) || BREAKS_AFTER_MARK.test(text);
}

// The pieces of a word (no spaces) that no line breaks inside, as drawn: a
// number with a hyphen whole, any other word cut where a line may wrap.
// Column widths are measured by them (see longestPieceChars).
function unbreakablePieces(word) {
  return WHOLE_WORD.test(word) ? [word] : word.split(PIECE_ENDS);
}

// A word and its "·": only the word's last piece stays with the dot, so that
// a long word before it still wraps where it may.
function keptDot(text) {
  const pieces = unbreakablePieces(text.slice(0, -2));
  const parts = [];
  for (const piece of pieces.slice(0, -1)) {
    parts.push(piece);
    if (/[/@._]$/.test(piece)) parts.push(document.createElement('wbr'));
  }
  const span = document.createElement('span');
  span.className = 'keep';
  span.textContent = `${pieces[pieces.length - 1]} ·`;
  parts.push(span);
  return parts;
}

// The nodes a match stands for: a span that does not wrap, or where a line
// may break after a slash.
function keptPart(match) {
  if (match[0] === '') return [document.createElement('wbr')];
  if (match[1]) return keptDot(match[1]);
  const span = document.createElement('span');
  span.className = 'whole';
  span.textContent = match[0];
  return [span];
}

function keepWordsWhole(root) {
  if (!root || typeof root.querySelectorAll !== 'function') return;
  // 4: text nodes only (NodeFilter.SHOW_TEXT, which not every page's window names).
  const walker = document.createTreeWalker(root, 4);
  const found = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (!parent || parent.closest('.keep, .whole, option, textarea, script, style, select') || !wordsToKeep(node.nodeValue)) continue;
    found.push(node);
  }
  for (const node of found) {
    const text = node.nodeValue;
    const parts = document.createDocumentFragment();
    let at = 0;
    for (const match of text.matchAll(KEPT_PARTS)) {
      if (match.index > at) parts.append(text.slice(at, match.index));
      parts.append(...keptPart(match));
      at = match.index + match[0].length;
    }
    if (parts.childNodes.length === 0) continue;
    if (at < text.length) parts.append(text.slice(at));
    node.replaceWith(parts);
  }
}
