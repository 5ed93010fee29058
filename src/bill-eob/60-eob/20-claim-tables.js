// The tables of one claim: a heading (often wrapped over many short lines)
// naming at least three amount columns, and rows of amounts under it.

const TOTAL_LINE = /\b(?:total|totals|subtotal)\b/i;
const HEADING_LIMIT = 30;
const CLAIM_LINE_DESCRIPTION_LIMIT = 60;
// Remark codes: CO45, PR1, N130, MA01 (written in capitals, or N, M, MA in any case).
const REMARK_CODE = /\b(?:[A-Z]{1,2}|[nN]|[mM][aA])\d{1,3}(?![.\w])/g;

// A line, with its amounts read once.
function eobLine(text) {
  return { text, amounts: amountsIn(text) };
}

function isTableRow(line) {
  if (line.amounts.length >= 4) return true;
  if (line.amounts.length < 2) return false;
  const bare = withoutAmounts(line.text);
  return PRINTED_DATE.test(bare) || CODE_RX.test(bare);
}

function remarkCodes(text) {
  return distinct((text.match(REMARK_CODE) || []).map((code) => code.toUpperCase()));
}

// A heading of cells straight above the first row: the key of each cell's
// column, or what else it gives; null for any other heading.
function tableCellKeys(lines, first) {
  const cells = first > 0 ? tableCells(lines[first - 1].text) : null;
  return cells && cells.map((cell) => headerColsOf(cell)[0] || cellRole(cell));
}

// The columns named by the lines straight above a table's first row.
function tableColumns(lines, first) {
  const heading = [];
  for (let i = first - 1; i >= 0 && heading.length < HEADING_LIMIT; i -= 1) {
    const line = lines[i];
    if (line.amounts.length || COLON_VALUE.test(line.text) || hasClaimLabel(line.text)) break;
    heading.unshift(line.text);
  }
  return headerColsOf(heading.join(' ').replace(/-\s+/g, '-'));
}

// Every table of a block: {first, columns}, in page order.
function findTables(lines) {
  const rows = lines.map(isTableRow);
  const tables = [];
  for (let i = 0; i < lines.length; i += 1) {
    if (!rows[i]) continue;
    const above = lines[i - 1];
    if (above && (rows[i - 1] || (TOTAL_LINE.test(above.text) && above.amounts.length))) continue;
    const columns = tableColumns(lines, i);
    if (columns.length >= 3) tables.push({ first: i, columns, cellKeys: tableCellKeys(lines, i) });
  }
  return tables;
}

// A row printed as cells under the table's heading of cells, or null.
function cellsUnderHeading(line, table) {
  const cells = table.cellKeys && tableCells(line.text);
  return cells && cells.length === table.cellKeys.length ? cells : null;
}

// The row's amount of each column: the one in its own cell, else the amounts
// from left to right.
function columnValues(line, table) {
  const values = {};
  const cells = cellsUnderHeading(line, table);
  if (cells) {
    for (const key of table.columns) {
      const value = cellAmount(cells, table.cellKeys, key);
      if (value !== null) values[key] = value;
    }
    return values;
  }
  table.columns.forEach((key, i) => {
    if (i < line.amounts.length) values[key] = line.amounts[i].value;
  });
  return values;
}

function claimLine(line, table) {
  const cells = cellsUnderHeading(line, table);
  const { code, rest } = lineParts(line.text);
  const own = cells ? cellsByRole(cells, table.cellKeys) : { date: datesIn(line.text)[0] || '', code, desc: rest };
  return {
    dos: own.date,
    code: own.code,
    desc: collapse(own.desc.replace(/\btotals?\b/i, ' ')).slice(0, CLAIM_LINE_DESCRIPTION_LIMIT),
    remark: remarkCodes(line.text).join(' '),
    ...columnValues(line, table),
  };
}

const words = (text) => text.split(/\s+/).filter(Boolean).length;

// A line that sits inside a table's rows without being one: a description
// wrapped onto a line of its own, or one cell printed on a line of its own.
function isInsideRows(line, next) {
  if (!next || next.amounts.length < 2) return false;
  if (!/\d/.test(line.text) && !line.text.includes(':') && words(line.text) <= 4) return true;
  return line.amounts.length === 1 && words(line.text) <= 2;
}

// One table read from its first row down: its line items and its sums.
function readTable(lines, table, starts) {
  const items = [];
  let totals = null;
  for (let i = table.first; i < lines.length; i += 1) {
    const line = lines[i];
    if (i !== table.first && starts.has(i)) break;
    if (line.amounts.length < 2) {
      if (items.length && !totals && isInsideRows(line, lines[i + 1])) continue;
      if (items.length || totals) break;
      continue;
    }
    if (TOTAL_LINE.test(line.text)) {
      totals = columnValues(line, table);
      continue;
    }
    items.push(claimLine(line, table));
  }
  return { items, sums: totals || columnSums(items, table.columns), printed: Boolean(totals) };
}

function columnSums(items, columns) {
  const sums = {};
  for (const key of columns) {
    const values = items.filter((entry) => entry[key] !== undefined).map((entry) => entry[key]);
    if (values.length) sums[key] = roundCents(values.reduce((sum, value) => sum + value, 0));
  }
  return sums;
}

// The claim's lines from the first table that has any; a later table (how
// the benefits were calculated) only fills what the first left out, and each
// table's sums fill only the sums that no table before it gave. summed: the
// sums added up from rows rather than printed on a totals line; firstDate:
// the first date a line item of any table prints.
function readTables(lines) {
  const tables = findTables(lines);
  const starts = new Set(tables.map((table) => table.first));
  let claimLines = null;
  let firstDate = '';
  const sums = {};
  const summed = new Set();
  for (const table of tables) {
    const { items, sums: tableSums, printed } = readTable(lines, table, starts);
    firstDate = firstDate || items.find((entry) => entry.dos)?.dos || '';
    if (!claimLines && items.length) {
      claimLines = items;
    } else if (claimLines) {
      items.forEach((entry, i) => {
        const target = claimLines[i];
        if (!target) return;
        for (const [key, value] of Object.entries(entry)) {
          if (target[key] === undefined || target[key] === null || target[key] === '') target[key] = value;
        }
      });
    }
    for (const [key, value] of Object.entries(tableSums)) {
      if (sums[key] !== undefined) continue;
      sums[key] = value;
      if (!printed) summed.add(key);
    }
  }
  return { lines: claimLines || [], sums, summed, firstDate };
}
