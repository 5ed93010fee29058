// Services set as blocks with no table round them: each its name and code on
// a line, its date on the next, then its figures as labels over figures (a
// grid of one row). Such a grid is the line of the service named over it,
// never the claim's totals. A strip of labelled sums run into the last grid
// ("Claim totals — Billed $435.00 · Allowed $241.05 · …") gives the claim's
// totals, each by its own label.

const isServiceDateLabel = (text) => /^date\s*:?$/i.test(text) || COLUMN_LABELS().find(([box]) => box === 'date')[1].test(text);

// The service named on the lines just over the given line (a grid's heading, a block's first label):
// {date, code, modifiers, desc, text} or null.
function serviceAbove(layout, heading) {
  if (!heading) return null;
  const found = { date: '', code: '', modifiers: '', desc: '', text: [] };
  let below = heading;
  for (let i = heading.index - 1; i >= Math.max(0, heading.index - 3); i -= 1) {
    const line = layout.lines[i];
    if (line.table || line.page !== below.page || below.top - line.bottom > 1.6 * Math.max(line.height, below.height)) break;
    const printed = collapse(line.text.replace(/\t/g, ' '));
    // A service's name may run to many small words; a sentence ends with its stop.
    if (line.amountWords.length || claimNumberOf(line) || (isProse(line) && /[.!?:]$/.test(printed))) break;
    // The date and the name alone, or each after its label ("Date of service: 05/12/2026", "Service | Office visit (99213)").
    const labelled = /^([^:]+):\s*(.+)$/.exec(printed) || (line.cells.length > 1 ? [, line.cells[0].text, line.cells.slice(1).map((cell) => cell.text).join(' ')] : null);
    const dateLabel = labelled && isServiceDateLabel(collapse(labelled[1]));
    const text = labelled && (dateLabel || CARD_DESC_LABEL.test(collapse(labelled[1]))) ? collapse(labelled[2]) : printed;
    const date = dateOf(text);
    if (dateLabel && !date) break;
    if (date && !found.date && !found.desc) {
      found.date = date;
    } else if (!found.desc) {
      // The name may carry its date, set apart by a mark ("Office visit 99213 · May 12, 2026").
      const parts = text.split(/\s+[·|•–—]\s+/);
      const dated = parts.length > 1 ? parts.findIndex((part) => dateOf(part)) : -1;
      const name = dated < 0 ? text : parts.filter((part, k) => k !== dated).join(' ');
      const inParens = CODE_IN_PARENS.exec(name);
      const coded = inParens ? { ...codeAndModifiers(inParens[1]), desc: collapse(name.replace(inParens[0], ' ')) } : leadingCode(name);
      if (!coded || !coded.code || !/\p{L}{3}/u.test(coded.desc)) break;
      Object.assign(found, { code: coded.code, modifiers: coded.modifiers || '', desc: coded.desc });
      if (dated >= 0 && !found.date) found.date = dateOf(parts[dated]);
    } else {
      break;
    }
    found.text.unshift(text);
    below = line;
  }
  return found.desc ? found : null;
}

// A service's own boxes as named over its figures: its date (else the claim's), code, modifiers and description.
function serviceFields(service, serviceDate) {
  const fields = {};
  const date = service.date || serviceDate;
  if (date) fields.date = date;
  if (service.code) fields.code = service.code;
  if (service.modifiers) fields.modifiers = service.modifiers;
  fields.desc = service.desc;
  return fields;
}

// A row of sums set as labels each before its figure: each box its label names, or null.
function labelledSums(row) {
  const text = collapse(row.cells.join(' '));
  if (!CLAIM_TOTAL_ROW.test(text)) return null;
  const totals = {};
  const pieces = text.replace(/^.*?\btotals?\b\s*[—–:-]?\s*/i, '').split(/\s+[·|•;]\s+/);
  for (const piece of pieces) {
    const found = /^(\p{L}[\p{L} '’.]*?)\s*:?\s*(\(?-?\$?[\d,]+\.\d{2}\)?(?:\s*CR)?)$/u.exec(piece.trim());
    if (!found) return null;
    const box = CLAIM_TOTAL_BOX[roleOf(found[1], EOB_ROLES)];
    const value = amountOf(found[2]);
    if (box && value !== null && totals[box] === undefined) totals[box] = Math.abs(value);
  }
  return pieces.length >= 2 && Object.keys(totals).length ? totals : null;
}

// The claim's service blocks among its tables: {tables, lines, totals}, or null where there are none.
function serviceGrids(layout, tables, serviceDate) {
  const taken = [];
  const lines = [];
  const totals = {};
  for (const table of tables) {
    const roles = eobRolesOf(table);
    const [row, ...rest] = table.rows;
    if (!row || !roles.some((role) => EOB_MONEY.includes(role)) || !isSummaryGrid({ ...table, rows: [row] }, roles)) continue;
    const service = serviceAbove(layout, table.headingLines[0]);
    if (!service) continue;
    // Rows after the figures are sums by their labels, or the block is none of these.
    const sums = rest.map(labelledSums);
    if (sums.some((sum) => !sum)) continue;
    const fields = serviceFields(service, serviceDate);
    for (const role of EOB_MONEY) {
      const value = amountOfRole(row, roles, role);
      if (value !== null) fields[role] = Math.abs(value);
    }
    lines.push(eobLineChecked(fields, `${service.text.join(' ')} ${collapse(row.cells.join(' '))}`, row, table));
    for (const sum of sums) for (const [box, value] of Object.entries(sum)) if (totals[box] === undefined) totals[box] = value;
    taken.push(table);
  }
  return taken.length ? { tables: taken, lines, totals } : null;
}
