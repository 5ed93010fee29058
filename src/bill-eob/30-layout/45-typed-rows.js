// Tables of pasted text whose columns do not stand under their headings
// (cells apart by a few blanks, or by one): the heading's phrases are the
// columns, and each row's cells go to them in order, by what they hold.
// Only where there are no positions to go by, or where the heading's words
// run together over figures that stand under none of them.

// What a column's values look like, from its heading; a heading of none of these words is taken
// for money unless told otherwise.
function columnShape(heading, otherwise = 'amount') {
  const text = heading.toLowerCase();
  if (/\bdates?\b|\bdos\b|\bfrom\b/.test(text)) return 'date';
  if (/\bmod(?:ifiers?|s)?\b/.test(text)) return 'modifier';
  if (/\bunit\s+(?:price|cost|charge|fee|rate)\b/.test(text)) return 'amount';
  if (/\bunits?\b|\bqty\b|quantity|\bdays\b|\bvisits\b/.test(text)) return 'number';
  if (/paid|\bpd\b|pays|pmt|payment|charge|billed|amount|balance|\bbal\b|allowed|approved|owe|resp|deduct|copay|coins|adj|discount|savings|covered|fee|cost|due|credit|debit|total/.test(text)) return 'amount';
  if (/descr|service|item|name|detail|provider|patient|test|remark|\brmks?\b|reason|\bnotes?\b/.test(text)) return 'text';
  if (/\bcodes?\b|\bcpt\b|hcpcs|\bproc|\brev\b/.test(text)) return 'code';
  return otherwise;
}

function tokenShape(word) {
  if (word.amount) return 'amount';
  if (word.date) return 'date';
  if (CODE_WORD.test(word.text) || /^\d{3,4}$/.test(word.text)) return 'code';
  if (/^[A-Z0-9]{2}$/.test(word.text)) return 'modifier';
  if (/^-?\d+(?:\.\d+)?$/.test(word.text)) return 'number';
  return 'text';
}

// The columns of a heading of one line: each cell's known phrases.
function phraseColumns(line) {
  const columns = [];
  for (const cell of line.cells) {
    for (const phrase of headingPhrases(cell.words)) {
      const last = columns[columns.length - 1];
      // A word of no known phrase goes with the phrase before it in its cell.
      if (!phrase.known && last && last.cell === cell) last.words.push(...phrase);
      else columns.push({ cell, words: [...phrase] });
    }
  }
  return columns.map((column) => ({
    heading: joinWords(column.words), shape: columnShape(joinWords(column.words)),
    left: Math.min(...column.words.map((word) => word.left)), right: Math.max(...column.words.map((word) => word.right)),
  }));
}

// Words and amounts after a row's amounts, when the row prints more amounts than the
// heading has columns for, are a box set beside the table (an account summary), never
// the row's: the row ends at its last amount before them.
function besideCut(words, columns) {
  const amountColumns = columns.filter((column) => column.shape === 'amount').length;
  if (words.filter((word) => word.amount).length <= amountColumns) return words;
  let seen = 0;
  for (let i = 0; i + 1 < words.length; i += 1) {
    if (!words[i].amount) continue;
    seen += 1;
    const next = words[i + 1];
    if (seen <= amountColumns && !next.amount && !next.date && /\p{L}{2}/u.test(next.text) && words.slice(i + 2).some((word) => word.amount)) return words.slice(0, i + 1);
  }
  return words;
}

// A row's words by column: the cells in order when there are as many as
// columns, else each word by its shape (amounts left to right over the
// amount columns, the leftmost of any surplus left out).
function typedCells(printed, columns) {
  const byColumn = columns.map(() => []);
  const words = besideCut(printed, columns);
  const cells = cellsOfWords(words, Math.max(...words.map((word) => word.height)));
  if (cells.length === columns.length) {
    cells.forEach((cell, c) => byColumn[c].push(...cell.words));
    return byColumn;
  }
  const shaped = words.map((word) => ({ word, shape: word.date ? 'date' : tokenShape(word) }));
  const amountColumns = columns.map((column, c) => (column.shape === 'amount' ? c : -1)).filter((c) => c >= 0);
  const amounts = shaped.filter((token) => token.shape === 'amount');
  amounts.slice(Math.max(0, amounts.length - amountColumns.length)).forEach((token, i) => byColumn[amountColumns[i]].push(token.word));
  const firstOf = (shape) => columns.findIndex((column) => column.shape === shape);
  const textColumn = firstOf('text');
  for (const token of shaped) {
    if (token.shape === 'amount') continue;
    let at = firstOf(token.shape);
    if (token.shape === 'number' && at < 0) at = -1;
    if (at >= 0 && (token.shape === 'text' || !byColumn[at].length || token.shape === 'modifier' || token.shape === 'date')) {
      byColumn[at].push(token.word);
    } else {
      // A word of no column of its own goes with the text, else with the first column that holds no amounts.
      const into = textColumn >= 0 ? textColumn : Math.max(0, columns.findIndex((column) => column.shape !== 'amount'));
      byColumn[into].push(token.word);
    }
  }
  return byColumn;
}

// A row's words by column, kept in their printed order: the amounts over the
// amount columns from the right, the other words each to the column of its
// shape that follows the one before it; a word that fits none goes with the
// text. None when the words cannot be placed so.
const NO_FIT = 1e6;
function fitCost(shape, column) {
  if (shape === column.shape) return 0;
  // A long number may be a code; a count is a number first.
  if (shape === 'number' && column.shape === 'code') return 0.5;
  return column.shape === 'text' && shape !== 'date' ? 1 : NO_FIT;
}
function orderedCells(words, columns, full = false) {
  const byColumn = columns.map(() => []);
  const amountColumns = columns.map((column, c) => (column.shape === 'amount' ? c : -1)).filter((c) => c >= 0);
  const amounts = words.filter((word) => word.amount);
  if (amounts.length > amountColumns.length) return null;
  // Where the figures must fill every column of money, a row with fewer cannot tell which is which:
  // its words stay together in the text, its figures in no column.
  if (full && amounts.length !== amountColumns.length) {
    byColumn[Math.max(0, columns.findIndex((column) => column.shape === 'text'))].push(...words);
    return byColumn;
  }
  const firstAmount = amountColumns[amountColumns.length - amounts.length] ?? columns.length;
  // Words after the last figure (remark codes) go to the column after the last column of money.
  const lastAmount = words.indexOf(amounts[amounts.length - 1]);
  const after = amounts.length ? words.slice(lastAmount + 1) : [];
  const afterColumn = amountColumns[amountColumns.length - 1] + 1;
  if (after.length && (afterColumn >= columns.length || !['text', 'code'].includes(columns[afterColumn].shape))) return null;
  const rest = words.filter((word) => !word.amount && !after.includes(word));
  if (rest.length && words.indexOf(rest[rest.length - 1]) > words.indexOf(amounts[0] ?? words[words.length - 1])) return null;
  if (after.length) byColumn[afterColumn].push(...after);
  const open = columns.slice(0, firstAmount);
  // cost[i][c]: the least cost of words 0…i with word i in column c.
  const cost = rest.map(() => open.map(() => NO_FIT));
  const from = rest.map(() => open.map(() => -1));
  rest.forEach((word, i) => {
    const shape = tokenShape(word);
    open.forEach((column, c) => {
      const own = fitCost(shape, column);
      if (own >= NO_FIT) return;
      if (i === 0) { cost[i][c] = own; return; }
      for (let b = 0; b <= c; b += 1) {
        // Two words in one column that is not the text's are one value split: dear.
        const here = cost[i - 1][b] + own + (b === c && column.shape !== 'text' ? 2 : 0);
        if (here < cost[i][c]) { cost[i][c] = here; from[i][c] = b; }
      }
    });
  });
  if (rest.length) {
    const lastRow = cost[rest.length - 1];
    let c = lastRow.indexOf(Math.min(...lastRow));
    if (c < 0 || lastRow[c] >= NO_FIT) return null;
    for (let i = rest.length - 1; i >= 0; i -= 1) {
      byColumn[c].unshift(rest[i]);
      c = from[i][c];
    }
  }
  amounts.forEach((word, i) => byColumn[firstAmount === columns.length ? 0 : amountColumns[amountColumns.length - amounts.length + i]].push(word));
  return byColumn;
}

// A table of pasted text: its columns from its heading line, its rows from
// its lines that hold amounts or a date, a line of neither going on with the
// row above it.
function typedTable(headingLines, body, inOrder = false) {
  const columns = phraseColumns(headingLines[headingLines.length - 1]);
  const rows = [];
  for (const line of body) {
    if (!isRowAnchor(line) && rows.length) {
      const row = rows[rows.length - 1];
      const at = Math.max(0, columns.findIndex((column) => column.shape === 'text'));
      row.words[at].push(...line.words);
      row.cells[at] = cellText(row.words[at]);
      continue;
    }
    if (!isRowAnchor(line)) continue;
    const words = (inOrder && orderedCells(line.words, columns, inOrder === 'full')) || typedCells(line.words, columns);
    rows.push({ line, page: line.page, top: line.top, words, cells: words.map(cellText), text: line.text });
  }
  return {
    page: body[0].page, columns: columns.map((column) => ({ heading: column.heading, left: 0, right: 0 })), headingLines,
    rows, lines: body, height: body[0].height,
  };
}
