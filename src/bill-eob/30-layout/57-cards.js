// A table's rows printed as cards: a block a row, each cell a line of its own
// ("Date: 06/14/2025", "Charges: 310.00", "Credits:" for an empty cell), the
// blocks set one under another or two or three abreast. Such a run is put
// back as the table it is, a heading line of the cards' labels over a line a
// card, so that the table readers read it as they read any table. A group of
// labels printed once (a patient's box) is no run: cards are the same labels
// repeated. A card of other labels than the rest stays as it was printed.

// A card's label: up to this many words, the last ending with a colon.
const CARD_LABEL_WORDS = 6;
// Columns of the table put back stand this far apart (of the line's height).
const CARD_COLUMN_GAP = 2.5;
// Words further apart than this (of the line's height) are no card's one line.
const CARD_BESIDE = 4;
// A card holds at least this many labels, and a run at least two cards.
const CARD_LABELS = 3;

// The label that opens words, as {label, value}: its words and the words after it; or null.
function cardLabelOf(words) {
  if (!words.length || !/^[A-Z]/.test(words[0].text)) return null;
  for (let i = 0; i < Math.min(words.length, CARD_LABEL_WORDS); i += 1) {
    const word = words[i];
    if (word.amount || word.date || /^https?:/i.test(word.text)) return null;
    if (word.text.endsWith(':')) return word.text.length > 1 ? { label: words.slice(0, i + 1), value: words.slice(i + 1) } : null;
  }
  return null;
}

// The left edges of card columns on one page, where many labels start one under another, each with
// the stretch of the page its labels span: [{left, top, bottom}].
function cardEdges(pageLines, height) {
  const starts = [];
  for (const line of pageLines) {
    for (const cell of line.cells) if (cardLabelOf(cell.words)) starts.push({ left: cell.left, top: line.top, bottom: line.bottom });
  }
  const edges = [];
  for (const start of starts.sort((a, b) => a.left - b.left)) {
    const edge = edges[edges.length - 1];
    if (edge && start.left - edge.left <= 0.25 * height) {
      edge.count += 1;
      edge.top = Math.min(edge.top, start.top);
      edge.bottom = Math.max(edge.bottom, start.bottom);
    } else {
      edges.push({ ...start, count: 1 });
    }
  }
  return edges.filter((edge) => edge.count >= CARD_LABELS);
}

// How far apart cards set abreast start; Infinity for cards one under another.
function pitchOf(edges) {
  const steps = edges.slice(1).map((edge, e) => edge.left - edges[e].left)
    .filter((step, e) => edges[e + 1].top <= edges[e].bottom && edges[e].top <= edges[e + 1].bottom).sort((a, b) => a - b);
  return steps.length ? steps[Math.floor(steps.length / 2)] : Infinity;
}

// The cards of one column of the grid, top to bottom: [{items: [{label, value: [[word]], lines}], top, lines}].
function columnCards(pageLines, edges, e, height) {
  const tolerance = 0.25 * height;
  const edge = edges[e].left;
  const entries = [];
  for (const line of pageLines) {
    // A column's words end where the next column's labels start, beside its labels only (a box set beside the cards).
    // Cards abreast are alike in width: the last ends where another would start.
    const next = Math.min(edge + pitchOf(edges), ...edges.slice(e + 1).filter((other) => line.top >= other.top - height && line.top <= other.bottom + height)
      .map((other) => other.left)) - tolerance;
    const words = [];
    for (const [w, word] of line.words.entries()) {
      if (word.left < edge - tolerance || word.left >= next) continue;
      // A line that runs into the column from its left (a sentence under the cards) is none of a card's.
      const before = line.words[w - 1];
      const carded = before && edges.some((other) => other.left - tolerance <= before.left && line.top >= other.top - height && line.top <= other.bottom + height);
      if (!words.length && before && !carded && word.left - before.right < CARD_BESIDE * height) break;
      // A box set beside a card stands a wide gap away from its words.
      if (words.length && word.left - words[words.length - 1].right > CARD_BESIDE * height) break;
      words.push(word);
    }
    if (words.length) entries.push({ line, words });
  }
  const pitches = entries.slice(1).map((entry, k) => entry.line.top - entries[k].line.top).sort((a, b) => a - b);
  const pitch = pitches.length ? pitches[Math.floor(pitches.length / 2)] : height;
  const cards = [];
  let card = null;
  let last = null;
  for (const entry of entries) {
    const labelled = Math.abs(entry.words[0].left - edge) <= tolerance ? cardLabelOf(entry.words) : null;
    const far = !last || entry.line.top - last.line.top > 1.6 * Math.max(pitch, height);
    if (!labelled) {
      // A value wrapped in its card goes on under its label, at the card's left; anything else ends the card.
      if (card && !far && entry.words[0].left - edge <= CARD_BESIDE * height) {
        card.items[card.items.length - 1].value.push(entry.words);
        card.lines.push(entry);
        last = entry;
      } else {
        card = null;
        last = null;
      }
      continue;
    }
    const key = labelKey(labelled.label);
    if (!card || far || card.items.some((item) => item.key === key)) {
      card = { items: [], lines: [], top: entry.line.top, edge };
      cards.push(card);
    }
    card.items.push({ key, label: labelled.label, value: [labelled.value] });
    card.lines.push(entry);
    last = entry;
  }
  return cards;
}

const labelKey = (words) => words.map((word) => word.text).join(' ').replace(/:$/, '').toLowerCase();

// The table's lines put back from the cards: a heading of the labels most cards print at each place,
// then each card's values, its first line of each cell on one line and the lines they wrap to under it.
function cardTableLines(cards, totals, page, height, left, top) {
  const count = cards[0].items.length;
  const headings = Array.from({ length: count }, (_, c) => {
    const byKey = new Map();
    for (const card of cards) {
      const item = card.items[c];
      if (!byKey.has(item.key)) byKey.set(item.key, { words: item.label, count: 0 });
      byKey.get(item.key).count += 1;
    }
    return [...byKey.values()].sort((a, b) => b.count - a.count)[0].words;
  });
  for (const card of cards) for (const item of card.items) item.value = valueLines(item);
  const space = 0.3 * height;
  const widthOf = (words) => words.reduce((sum, word) => sum + (word.right - word.left), 0) + space * Math.max(0, words.length - 1);
  // A heading wider than its values wraps over lines, as a table's narrow column's does: its words would
  // else stand over nothing and head columns of their own.
  const wrapped = headings.map((words, c) => {
    const room = Math.max(...cards.flatMap((card) => card.items[c].value.map(widthOf)), 0);
    const lines = [[]];
    for (const word of words) {
      const line = lines[lines.length - 1];
      if (line.length && widthOf([...line, word]) > room) lines.push([word]);
      else line.push(word);
    }
    return lines;
  });
  const widths = wrapped.map((lines, c) => Math.max(...lines.map(widthOf), ...cards.flatMap((card) => card.items[c].value.map(widthOf))));
  const lefts = [];
  widths.forEach((width, c) => lefts.push(c ? lefts[c - 1] + widths[c - 1] + CARD_COLUMN_GAP * height : left));
  const placed = (words, c, at, text = (word) => word.text) => {
    let x = lefts[c];
    return words.map((word, w) => {
      const width = word.right - word.left;
      const put = { text: text(word), left: x, right: x + width, top: at, height: word.height, opensCell: w === 0 };
      x += width + space;
      return put;
    });
  };
  const rows = [];
  const depth = Math.max(...wrapped.map((lines) => lines.length));
  for (let k = 0; k < depth; k += 1) {
    rows.push({ words: wrapped.flatMap((lines, c) => placed(lines[k] || [], c, 0, (word) => word.text.replace(/:$/, ''))).filter((word) => word.text), heading: true });
  }
  for (const card of cards) {
    const depth = Math.max(...card.items.map((item) => item.value.length));
    for (let k = 0; k < depth; k += 1) {
      rows.push({ words: card.items.flatMap((item, c) => placed(item.value[k] || [], c, 0)), first: k === 0 });
    }
  }
  // The totals as the table's closing row: its label in the first column, each figure under its heading.
  if (totals.length) {
    rows.push({ words: [...placed(totals[0].label, 0, 0), ...totals.flatMap((total) => (total.c ? placed(total.value, total.c, 0) : []))] });
  }
  const pitch = 1.25 * height;
  return rows.filter((row) => row.words.length).map((row, r) => {
    for (const word of row.words) word.top = top + r * pitch;
    const line = makeLine(row.words, page);
    if (row.heading) line.cardHeading = true;
    if (row.first) line.cardRow = true;
    return line;
  });
}

// A label wrapped in a narrow card ("Pmts/" over "Credits: 40.00 CR") was read as the value before it
// going on: where the line before joined to the label makes a label other cards print whole, it is the label's.
function labelsRejoined(cards) {
  const known = new Map();
  for (const card of cards) for (const { key } of card.items) known.set(key, (known.get(key) || 0) + 1);
  const wholeOf = (before, item) => {
    const last = before && before.value.length > 1 ? before.value[before.value.length - 1] : null;
    return last && !last.some((word) => word.amount || word.date) ? [...last, ...item.label] : null;
  };
  for (const card of cards) {
    const items = [];
    for (const item of card.items) {
      const before = items[items.length - 1];
      const whole = wholeOf(before, item);
      if (whole && (known.get(labelKey(whole)) || 0) > (known.get(item.key) || 0)) {
        before.value.pop();
        items.push({ ...item, label: whole, key: labelKey(whole) });
      } else {
        items.push(item);
      }
    }
    card.items = items;
  }
}

// A value's lines as its cell prints them: a value wrapped in a narrow card is one line again, a word
// broken at its hyphen ("20-May-" over "25") one word; a value that starts under its label starts on its
// line. A cell of two values under a heading of two names ("Patient / Provider") keeps its lines.
function valueLines(item) {
  const lines = item.value.filter((words) => words.length);
  if (lines.length < 2 || item.label.some((word) => word.text === '/')) return lines.length ? lines : [[]];
  const joined = [];
  for (const words of lines) {
    const last = joined[joined.length - 1];
    if (last && /\p{L}-$|\d-$/u.test(last.text) && /^[\p{L}\d]/u.test(words[0].text)) {
      joined[joined.length - 1] = { ...last, text: last.text + words[0].text, right: last.right + (words[0].right - words[0].left) };
      joined.push(...words.slice(1));
    } else {
      joined.push(...words);
    }
  }
  return [joined];
}

const priced = (card) => card.items.some((item) => item.value.some((words) => words.some((word) => word.amount)));

// The totals printed under cards, a line each, "Total Charges: 388.00": the label of a total row, then a
// heading of the cards' and its figure. [{line, label: [word], c, value: [word]}], all of one total row's label.
function cardTotals(pageLines, run, height) {
  const keys = run[0].items.map((_, c) => new Set(run.map((card) => card.items[c].key)));
  let bottom = Math.max(...run.flatMap((card) => card.lines.map(({ line }) => line.bottom)));
  const totals = [];
  for (const line of pageLines.filter((other) => other.top > bottom - 0.5 * height).sort((a, b) => a.top - b.top)) {
    if (line.top - bottom > 3 * height) break;
    const colon = line.words.findIndex((word) => word.text.endsWith(':'));
    const value = line.words.slice(colon + 1);
    if (colon < 1 || !value.length || !value[0].amount || value.slice(1).some((word) => !/^(?:CR|DR|-)$/i.test(word.text))) break;
    const label = labelKey(line.words.slice(0, colon + 1));
    let found = null;
    keys.forEach((set, c) => {
      for (const key of set) {
        if (label.endsWith(` ${key}`) && (!found || key.length > found.key.length)) found = { c, key };
      }
    });
    if (!found) break;
    const words = line.words.slice(0, colon + 1 - found.key.split(' ').length);
    if (!TOTAL_WORDS.test(joinWords(words)) || (totals.length && labelKey(words) !== labelKey(totals[0].label))) break;
    totals.push({ line, label: words, c: found.c, value });
    bottom = line.bottom;
  }
  return totals;
}

// The lines of one page with its card runs put back as tables.
function pageCardsAsRows(pageLines) {
  if (pageLines.length < CARD_LABELS) return pageLines;
  const heights = pageLines.map((line) => line.height).sort((a, b) => a - b);
  const height = heights[Math.floor(heights.length / 2)];
  const edges = cardEdges(pageLines, height);
  if (!edges.length) return pageLines;
  const cards = edges.flatMap((_, e) => columnCards(pageLines, edges, e, height));
  if (!cards.length) return pageLines;
  labelsRejoined(cards);
  // The cards of the run: those that print the labels most cards print, as many and at the same place
  // where they print the same words.
  const sizes = new Map();
  for (const card of cards) sizes.set(card.items.length, (sizes.get(card.items.length) || 0) + 1);
  const [size, many] = [...sizes.entries()].sort((a, b) => b[1] - a[1] || b[0] - a[0])[0];
  let run = size >= CARD_LABELS && many >= 2 ? cards.filter((card) => card.items.length === size)
    .sort((a, b) => (Math.abs(a.top - b.top) > 0.5 * height ? a.top - b.top : a.edge - b.edge)) : [];
  // A table's rows print money: labels repeated over no amount are boxes of names, not cards.
  // Synonyms may differ from card to card, but never every label.
  if (run.length && !run[0].items.some((item, c) => run.every((card) => card.items[c].key === item.key))) run = [];
  if (run.filter(priced).length * 2 < run.length) run = [];
  // A table of one row printed as one card is known by its totals after it, each named by a label of the card.
  if (!run.length) run = cards.filter((card) => card.items.length >= CARD_LABELS && priced(card) && cardTotals(pageLines, [card], height).length >= 2).slice(0, 1);
  if (!run.length) return pageLines;
  const totals = cardTotals(pageLines, run, height);
  const taken = new Map();
  for (const card of run) for (const { line, words } of card.lines) taken.set(line, [...(taken.get(line) || []), ...words]);
  for (const { line } of totals) taken.set(line, line.words);
  const table = cardTableLines(run, totals, pageLines[0].page, height, Math.min(...run.map((card) => card.edge)), Math.min(...run.map((card) => card.top)));
  const out = [];
  let placed = false;
  for (const line of pageLines) {
    const used = taken.get(line);
    if (!used) {
      out.push(line);
      continue;
    }
    if (!placed) {
      out.push(...table);
      placed = true;
    }
    const rest = line.words.filter((word) => !used.includes(word));
    if (rest.length) out.push(makeLine(rest, line.page));
  }
  return out;
}

// Cards broken at a page's foot: the labels a card lacks at the foot of a page, printed at the head of the
// next in that card's column, are the card's own, set back under its last line.
function cardsJoinedOverPages(before, after) {
  if (before.length < CARD_LABELS || !after.length) return [before, after];
  const heights = before.map((line) => line.height).sort((a, b) => a - b);
  const height = heights[Math.floor(heights.length / 2)];
  const edges = cardEdges(before, height);
  if (!edges.length) return [before, after];
  const columns = edges.map((_, e) => columnCards(before, edges, e, height));
  const cards = columns.flat();
  const sizes = new Map();
  for (const card of cards) sizes.set(card.items.length, (sizes.get(card.items.length) || 0) + 1);
  const [size, many] = [...sizes.entries()].sort((a, b) => b[1] - a[1] || b[0] - a[0])[0];
  const whole = cards.filter((card) => card.items.length === size);
  if (size < CARD_LABELS || many < 2) return [before, after];
  // Synonyms differ from card to card: a part card may print one label in three that no whole card prints.
  const fits = (items, from) => items.filter((item, c) => !whole.some((card) => card.items[from + c].key === item.key)).length * 3 <= items.length;
  const moved = new Map();
  const added = [];
  columns.forEach((column, e) => {
    const tail = column[column.length - 1];
    if (!tail || tail.items.length >= size || !fits(tail.items, 0)) return;
    const head = columnCards(after, edges, e, height)[0];
    if (!head || head.items.length !== size - tail.items.length || !fits(head.items, tail.items.length)) return;
    // Nothing of the column stands above it on its page.
    const top = head.lines[0].line.top;
    if (after.some((line) => line.top < top - 0.5 * height && line.words.some((word) => Math.abs(word.left - edges[e].left) <= 0.25 * height))) return;
    const last = tail.lines[tail.lines.length - 1].line;
    const steps = tail.lines.slice(1).map((entry, k) => entry.line.top - tail.lines[k].line.top).sort((a, b) => a - b);
    const pitch = steps.length ? steps[Math.floor(steps.length / 2)] : 1.25 * height;
    for (const { line, words } of head.lines) {
      moved.set(line, [...(moved.get(line) || []), ...words]);
      const at = last.top + pitch + (line.top - top);
      added.push(makeLine(words.map((word) => ({ text: word.text, left: word.left, right: word.right, top: at, height: word.height })), last.page));
    }
  });
  if (!added.length) return [before, after];
  const rest = after.flatMap((line) => {
    const used = moved.get(line);
    if (!used) return [line];
    const left = line.words.filter((word) => !used.includes(word));
    return left.length ? [makeLine(left, line.page)] : [];
  });
  return [[...before, ...added].sort((a, b) => a.top - b.top), rest];
}

function cardsAsRows(lines) {
  const pages = [];
  for (const line of lines) {
    if (!pages.length || pages[pages.length - 1][0].page !== line.page) pages.push([]);
    pages[pages.length - 1].push(line);
  }
  for (let p = 1; p < pages.length; p += 1) [pages[p - 1], pages[p]] = cardsJoinedOverPages(pages[p - 1], pages[p]);
  return pages.filter((page) => page.length).flatMap(pageCardsAsRows);
}
