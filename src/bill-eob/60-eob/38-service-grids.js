// Services set as blocks with no table round them: each its name and code on
// a line, its date on the next, then its figures as labels over figures (a
// grid of one row). Such a grid is the line of the service named over it,
// never the claim's totals. A strip of labelled sums run into the last grid
// ("Claim totals — Billed $435.00 · Allowed $241.05 · …") gives the claim's
// totals, each by its own label.

const NUMBERED_NAME = /^\d{1,2}\.?\s+(\p{L}.*)$/u;
const NUMBERED_SERVICE = /^\d{1,2}\.?\s+(?:service(?:\s+line)?|item|line)$/i;
const isServiceDateLabel = (text) => /^date\s*:?$/i.test(text) || COLUMN_LABELS().find(([box]) => box === 'date')[1].test(text);

// A service's dated line may name its code and notes beside the date, each by its label
// ("February 24, 2026 · Code V5261 · Note H14"): {code, modifiers, reasonCodes} of those parts.
const NOTE_PART = /^(?:(?:claim|line|service)\s+)?(?:notes?|remarks?|reasons?|explanations?|adj(?:ustment)?s?)(?:\s+codes?)?\s*[:#]?\s*([A-Z0-9-]{1,6}(?:\s*,\s*[A-Z0-9-]{1,6})*)$/i;
const MODIFIER_PART = /^(?:modifiers?|mods?)\s*[:#]?\s*([A-Z0-9]{2}(?:\s*,\s*[A-Z0-9]{2})*)$/i;
const isLabelledPart = (part) => NOTE_PART.test(part) || MODIFIER_PART.test(part) || Boolean(CODE_UNDER.exec(part) && /\p{L}/u.test(part.replace(CODE_UNDER.exec(part)[1], '')));
function labelledParts(parts) {
  const found = { code: '', modifiers: '', reasonCodes: '' };
  const modified = parts.map((part) => MODIFIER_PART.exec(part)).find(Boolean);
  for (const part of parts) {
    const noted = NOTE_PART.exec(part);
    if (noted && !found.reasonCodes) found.reasonCodes = noted[1].split(/\s*,\s*/).join(', ');
    else if (MODIFIER_PART.test(part)) continue;
    else if (isLabelledPart(part) && !found.code) Object.assign(found, codeAndModifiers(CODE_UNDER.exec(part)[1]));
  }
  if (modified && found.code && !found.modifiers) found.modifiers = modified[1].toUpperCase().split(/\s*,\s*/).join(', ');
  return found;
}

// A part that is a date after its label with no colon ("Date of service Feb 10, 2026"): the date's words; else the part.
function partDate(part) {
  const words = part.split(/\s+/);
  for (let n = 1; n < Math.min(words.length, 5); n += 1) {
    const rest = words.slice(n).join(' ');
    if (isServiceDateLabel(words.slice(0, n).join(' ')) && dateOf(rest)) return rest;
  }
  return part;
}

// The lines over a grid's heading, nearest first: where the grid is one of tiles set abreast, only each line's
// words over that tile.
function linesOver(layout, heading, span) {
  if (!span) return layout.lines.slice(Math.max(0, heading.index - 3), heading.index).reverse();
  return layout.lines.filter((line) => line.page === heading.page && line.index < heading.index && line.bottom <= heading.top + 0.5 * heading.height)
    .map((line) => {
      const words = line.words.filter((word) => word.left >= span.left && word.left < span.right);
      return words.length ? Object.assign(makeLine(words, line.page), { index: line.index, table: line.table }) : null;
    })
    .filter(Boolean).sort((a, b) => b.top - a.top).slice(0, 3);
}

// The service named on the lines just over the given line (a grid's heading, a block's first label):
// {date, code, modifiers, reasonCodes, desc, text} or null. span: the stretch of the line a tile holds.
function serviceAbove(layout, heading, span = null) {
  if (!heading) return null;
  const found = { date: '', code: '', modifiers: '', reasonCodes: '', desc: '', text: [] };
  let below = heading;
  const over = linesOver(layout, heading, span);
  for (const [k, line] of over.entries()) {
    if (line.table || line.page !== below.page || below.top - line.bottom > 1.6 * Math.max(line.height, below.height)) break;
    const printed = collapse(line.text.replace(/\t/g, ' '));
    // A service's name may run to many small words; a sentence ends with its stop.
    if (line.amountWords.length || claimNumberOf(line) || (isProse(line) && /[.!?:]$/.test(printed))) break;
    // A title of its own: number, date, name and code on one line, or its name wrapped to the next.
    const title = !found.date && !found.desc ? serviceTitle(printed) || wrappedTitle(over[k + 1], line, printed) : null;
    if (title) {
      Object.assign(found, title, { titled: true, text: [printed, ...found.text] });
      break;
    }
    // The date and the name alone, or each after its label ("Date of service: 05/12/2026", "Service | Office visit (99213)").
    const labelled = /^([^:]+):\s*(.+)$/.exec(printed) || (line.cells.length > 1 ? [, line.cells[0].text, line.cells.slice(1).map((cell) => cell.text).join(' ')] : null);
    const dateLabel = labelled && isServiceDateLabel(collapse(labelled[1]));
    const text = labelled && (dateLabel || CARD_DESC_LABEL.test(collapse(labelled[1]))) ? collapse(labelled[2]) : printed;
    const parts = text.split(/\s+[·|•–—]\s+/).map(partDate);
    const dated = parts.length > 1 ? parts.findIndex((part) => dateOf(part)) : -1;
    // A date with only labelled parts beside it is the service's dated line all the same.
    const labelledBeside = dated >= 0 && !found.desc && parts.every((part, k) => k === dated || isLabelledPart(part));
    // A date alone after its label ("Date of service Jul 28, 2025").
    const date = labelledBeside ? dateOf(parts[dated]) : dateOf(text) || (parts.length === 1 && parts[0] !== text ? dateOf(parts[0]) : '');
    if (dateLabel && !date) break;
    if (date && !found.date && !found.desc) {
      found.date = date;
      found.serviceDated = Boolean(dateLabel || labelledBeside || (parts.length === 1 && parts[0] !== text));
      if (labelledBeside) Object.assign(found, labelledParts(parts));
    } else if (!found.desc) {
      // The name may carry its date, set apart by a mark ("Office visit 99213 · May 12, 2026").
      const name = dated < 0 ? text : parts.filter((part, k) => k !== dated).join(' ');
      const inParens = CODE_IN_PARENS.exec(name);
      // A name whose code the dated line under it named stands alone, after the service's number ("2 Hearing aids").
      const named = found.code && !inParens && !leadingCode(name) ? { code: found.code, modifiers: found.modifiers, desc: name.replace(/^\d{1,2}\.?\s+(?=\p{L})/u, '') } : null;
      const coded = named || (inParens ? { ...codeAndModifiers(inParens[1]), desc: collapse(name.replace(inParens[0], ' ')) } : leadingCode(name));
      // A numbered name over a date its label calls the date of service names that service with no code; the
      // trade's bare word ("1  Service") over its dated line, a service printed with no name of its own.
      const numbered = !(coded && coded.code) && found.serviceDated && NUMBERED_NAME.exec(name);
      if (found.date && (NUMBERED_SERVICE.test(name) || (numbered && /\p{L}{3}/u.test(numbered[1])))) {
        Object.assign(found, { titled: true, desc: NUMBERED_SERVICE.test(name) ? '' : numbered[1] });
        found.text.unshift(text);
        break;
      }
      if (!coded || !coded.code || !/\p{L}{3}/u.test(coded.desc)) break;
      Object.assign(found, { code: coded.code, modifiers: coded.modifiers || '', desc: coded.desc });
      if (dated >= 0 && !found.date) found.date = dateOf(parts[dated]);
    } else {
      break;
    }
    found.text.unshift(text);
    below = line;
  }
  return found.desc || found.titled ? found : null;
}

// A service's own boxes as named over its figures: its date (else the claim's), code, modifiers and description.
function serviceFields(service, serviceDate) {
  const fields = {};
  const date = service.date || serviceDate;
  if (date) fields.date = date;
  if (service.code) fields.code = service.code;
  if (service.modifiers) fields.modifiers = service.modifiers;
  if (service.reasonCodes) fields.reasonCodes = service.reasonCodes;
  if (service.desc || !service.titled) fields.desc = service.desc;
  return fields;
}

// The title of a claim's sums set in a line ("Claim totals:", "Totals for this claim:", "Claim summary:").
const CLAIM_SUMS_TITLE = /^(?:.*?\btotals?\b(?:\s+(?:for|of)\s+(?:this|the|your)\s+claim)?|(?:this\s+)?claim\s+(?:summary|in\s+all)(?=\s*[—–:]))\s*[—–:-]?\s*/i;

// A row of sums set as labels each before its figure: each box its label names, or null.
function labelledSums(row) {
  const text = collapse(row.cells.join(' '));
  const title = CLAIM_SUMS_TITLE.exec(text);
  if (!title) return null;
  const totals = {};
  const pieces = text.slice(title[0].length).split(/\s+[·|•]\s+|[;,]\s+/);
  for (const piece of pieces) {
    const found = /^(\p{L}[\p{L} '’.]*?)\s*:?\s*(\(?-?\$?[\d,]+\.\d{2}\)?(?:\s*CR)?)$/u.exec(piece.trim());
    if (!found) return null;
    const box = CLAIM_TOTAL_BOX[roleOf(found[1], EOB_ROLES)];
    const value = amountOf(found[2]);
    if (box && value !== null && totals[box] === undefined) totals[box] = Math.abs(value);
  }
  return pieces.length >= 2 && Object.keys(totals).length ? totals : null;
}

// Tiles set abreast print the same labels over each tile's figures: a grid whose headings run through the same
// labels again further right is one grid a tile. Each tile's columns and the stretch of the page it spans.
function gridTiles(table) {
  const keys = table.columns.map((column) => collapse(column.heading || '').toLowerCase());
  const count = keys.length;
  const period = [...Array(count).keys()].slice(1).find((p) => count % p === 0 && keys.every((key, k) => key && key === keys[k % p])) || count;
  const tiles = [];
  for (let first = 0; first < count; first += period) {
    tiles.push({ columns: [...Array(period).keys()].map((k) => first + k), left: table.columns[first].left, right: first + period < count ? table.columns[first + period].left : Infinity });
  }
  return tiles;
}

// The stretch of the page over tile k: a title may stand a little left of its grid.
const tileSpan = (tiles, k, height) => ({ left: k ? tiles[k].left - 0.5 * height : -Infinity, right: tiles[k].right - 0.5 * height });

// A tile's part of the grid's row: its columns and its words.
function tilePiece(table, tile) {
  const [row] = table.rows;
  return { columns: tile.columns.map((c) => table.columns[c]), words: tile.columns.map((c) => row.words[c]), cells: tile.columns.map((c) => row.cells[c]) };
}

const headingKey = (column) => collapse(column.heading || '').toLowerCase();

// Blocks of tiles or wrapped grids read as the rows of one table, a row a block, a table for each run of labels
// the blocks print alike, so that their columns' roles are worked out over all of them: [{block, row, roles}].
function blockRows(blocks) {
  const groups = new Map();
  for (const block of blocks) {
    const key = block.columns.map(headingKey).join('|');
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(block);
  }
  return [...groups.values()].flatMap((group) => {
    const rows = group.map((block) => ({ ...block.row, words: block.words, cells: block.cells }));
    const roles = eobRolesOf({ ...group[0].table, columns: group[0].columns, rows });
    return group.map((block, k) => ({ block, row: rows[k], roles }));
  });
}

// Figures wrapped under a grid's row, each under a label of its own ("Your cost" over "$60.00"), between strips of
// sums: [{box, value}], or null where a row is neither.
function wrappedFigures(rows) {
  const found = [];
  for (let k = 0; k < rows.length; k += 1) {
    if (labelledSums(rows[k])) continue;
    const labels = rows[k].line;
    const figures = rows[k + 1] && rows[k + 1].line;
    if (!figures || labels.amountWords.length || !figures.words.every((word) => word.amount)) return null;
    for (const word of figures.words) {
      const cell = labels.cells.find((one) => one.left < word.right && one.right > word.left);
      const box = cell && !/\d/.test(cell.text) ? tileFigureBox(collapse(cell.text)) : '';
      if (!box) return null;
      found.push({ box, value: Math.abs(amountOf(word.text)) });
    }
    k += 1;
  }
  return found;
}

// The claim's service blocks among its tables: {tables, lines, totals}, or null where there are none. A block's
// figures may wrap onto a second grid right under the first (labels over figures again at the same edge): that
// grid's figures are the same service's.
function serviceGrids(layout, tables, serviceDate) {
  const taken = [];
  const totals = {};
  const blocks = [];
  for (const table of tables) {
    const [row, ...rest] = table.rows;
    const extra = row ? wrappedFigures(rest) : null;
    if (!extra) continue;
    // The grid without the figures wrapped under it.
    const grid = extra.length ? { ...table, rows: [row, ...rest.filter((other) => labelledSums(other))] } : table;
    const tiles = gridTiles(grid);
    const heading = grid.headingLines[0];
    const roles = tiles.map((tile) => rolesOf({ ...grid, columns: tilePiece(grid, tile).columns }, EOB_ROLES));
    const own = tiles.length === 1 ? eobRolesOf(grid) : roles.flat();
    if (!own.some((role) => EOB_MONEY.includes(role)) || !isSummaryGrid({ ...table, rows: [row] }, own)) continue;
    if (tiles.length > 1 && rest.length) continue;
    const parts = tiles.map((tile, k) => {
      const piece = tilePiece(table, tile);
      const keys = new Set(piece.columns.map(headingKey));
      const wrapped = blocks.find((block) => block.page === heading.page && Math.abs(block.left - tile.left) <= heading.height
        && heading.top - block.bottom >= 0 && heading.top - block.bottom <= 2.5 * heading.height && !block.columns.some((column) => keys.has(headingKey(column))));
      const service = wrapped ? null : serviceAbove(layout, heading, tiles.length > 1 ? tileSpan(tiles, k, heading.height) : null);
      return { tile, piece, wrapped, service };
    });
    if (parts.some(({ wrapped, service }) => !wrapped && !service)) continue;
    for (const { tile, piece, wrapped, service } of parts) {
      const block = wrapped || { service, table: grid, row, columns: [], words: [], cells: [], tables: [], extra: [], page: heading.page, left: tile.left };
      block.columns.push(...piece.columns);
      block.words.push(...piece.words);
      block.cells.push(...piece.cells);
      block.tables.push(tiles.length > 1 ? null : grid);
      block.extra.push(...extra);
      block.bottom = row.line.bottom;
      if (!wrapped) blocks.push(block);
    }
    for (const sum of rest.map(labelledSums).filter(Boolean)) for (const [box, value] of Object.entries(sum)) if (totals[box] === undefined) totals[box] = value;
    taken.push(table);
  }
  // A grid of its own, one tile and not wrapped, is read by its own roles, its row checked against its table.
  const single = (block) => block.tables.length === 1 && block.tables[0];
  const read = [...blocks.filter(single).map((block) => ({ block, row: block.row, roles: eobRolesOf(block.table), table: block.table })),
    ...blockRows(blocks.filter((block) => !single(block)))];
  const lines = blocks.map((block) => {
    const { row, roles, table } = read.find((one) => one.block === block);
    const fields = serviceFields(block.service, serviceDate);
    for (const role of EOB_MONEY) {
      const value = amountOfRole(row, roles, role);
      if (value !== null) fields[role] = Math.abs(value);
    }
    for (const { box, value } of block.extra) if (fields[box] === undefined) fields[box] = value;
    return eobLineChecked(fields, `${block.service.text.join(' ')} ${collapse(row.cells.join(' '))}`, table ? row : null, table || null);
  });
  return taken.length ? { tables: taken, lines, totals } : null;
}
