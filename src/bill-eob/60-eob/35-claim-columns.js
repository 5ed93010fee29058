// Claims set side by side, one column each, their labels down the first
// column ("Claim number | BH250804-1172 | BH250806-0945" over "Amount billed |
// $228.00 | $1,480.00"): each column is a claim, each label names the box its
// values fill. A label of no known meaning fills nothing.

const wholeLabel = (spellings) => new RegExp(`^(?:${spellings.join('|')})\\s*[:#]?$`, 'i');

// The boxes a claim's column fills, the first label that fits wins: [box, label, reader, money?].
const COLUMN_LABELS = () => [
  ['claim', new RegExp(`^${CLAIM_LABEL}$`, 'i'), (text) => (/\d{4}/.test(text) ? (CLAIM_VALUE.exec(text.trim()) || [''])[0].trim() : '')],
  ['payee', wholeLabel(PAYEE_LABELS), nameValue],
  ...Object.entries(LABELLED_LINE).map(([box, spellings]) => [box, wholeLabel(spellings), VALUE_OF.money, true]),
  ['date', wholeLabel(STATEMENT_LABELS.visitFrom.concat([String.raw`(?:svc|serv|service)\.?\s+(?:date|dt)s?`, 'dos'])), dateIn],
  ['processedDate', wholeLabel(EOB_LABELS.processedDate), dateIn],
  ['patient', wholeLabel(EOB_LABELS.patient), personValue],
  ['doctor', wholeLabel(EOB_LABELS.doctor), doctorOrPractice],
  ['practice', wholeLabel(EOB_LABELS.practice), organisationValue],
  ['npi', wholeLabel(EOB_LABELS.npi), KIND_READERS.npi],
  ['tin', wholeLabel(EOB_LABELS.tin), KIND_READERS.tin],
  ['network', wholeLabel(EOB_LABELS.network), KIND_READERS.network],
  ['checkNo', wholeLabel(EOB_LABELS.checkNo.concat([String.raw`(?:check|eft)\s*\/\s*(?:check|eft)(?:\s*(?:number|no\.?|#))?`])), VALUE_OF.id],
];

// A provider's label over an organisation's name ("Treating Provider  Maple Hollow Eye Care") names the practice.
function doctorOrPractice(text) {
  const practice = organisationValue(text);
  return personValue(text) || (practice && providers().readsAsOrganisation(practice) ? { practice } : '');
}

// The values of a row under the claims' columns, one a column, or null when they do not stand so.
// labelAt: where the labels' column stands among them (first, or between the claims' columns).
function underColumns(line, columns, labelAt = 0) {
  if (line.cells.length !== columns.length + 1) return null;
  const values = line.cells.filter((cell, k) => k !== labelAt);
  return values.every((cell, k) => overlapOf(cell, columns[k]) > 0) ? values.map((cell) => collapse(cell.text)) : null;
}

const BETWEEN_PAGES_LINES = 8;

// The EOB's claims read from their columns, or null when it prints none so.
function claimColumns(layout, own) {
  const lines = layout.lines;
  const claimLabel = new RegExp(`^${CLAIM_LABEL}$`, 'i');
  // A number's cell starts with the number ("Claim Processed: 15-SEP-2025" beside a claim's number is a label's).
  const isClaim = (cell) => ((CLAIM_VALUE.exec(cell.text.trim()) || [''])[0].match(/\d/g) || []).length >= 4;
  // Labels between the claims' columns: each cell beside them a claim number whole (not a town's postcode).
  const whole = (cell) => isClaim(cell) && CLAIM_VALUE.exec(cell.text.trim())[0].trim() === cell.text.trim();
  const labelOf = (line) => line.cells.findIndex((cell, k) => claimLabel.test(collapse(cell.text))
    && line.cells.every((other, j) => j === k || (k ? whole(other) : isClaim(other))));
  // The labels stand first or between the claims, never last (a grid's "Claim Total" over services' codes).
  const at = lines.findIndex((line) => line.cells.length >= 3 && labelOf(line) >= 0 && labelOf(line) < line.cells.length - 1);
  if (at < 0) return null;
  const labelAt = labelOf(lines[at]);
  const columns = lines[at].cells.filter((cell, k) => k !== labelAt);
  // The rows of the grid: those next to the claim numbers' row, each a label over one value a claim.
  // A label or a value wrapped in a narrow column goes on in the lines under it, each of their cells under one column.
  const labelCell = lines[at].cells[labelAt];
  const labelColumn = labelAt ? labelCell : { left: labelCell.left, right: columns[0].left - 1 };
  // A line with a label and a value for every claim is a row of its own.
  const wrapped = (line, above) => line.page === above.page && line.top - above.top <= WRAPPED_PITCH * Math.max(line.height, above.height)
    && !underColumns(line, columns, labelAt) && line.cells.every((cell) => [labelColumn, ...columns].filter((column) => overlapOf(cell, column) > 0).length === 1);
  const rows = [{ line: lines[at], more: [] }];
  const gather = (from, step) => {
    let i = from;
    for (; i >= 0 && i < lines.length; i += step) {
      const line = lines[i];
      const near = step > 0 ? rows[rows.length - 1] : rows[0];
      const last = near.more[near.more.length - 1] || near.line;
      if (step > 0 && wrapped(line, last)) {
        near.more.push(line);
        continue;
      }
      if (line.page !== near.line.page || Math.abs(line.top - last.top) > 2.6 * Math.max(line.height, last.height) || !underColumns(line, columns, labelAt)) break;
      if (step > 0) rows.push({ line, more: [] });
      else rows.unshift({ line, more: [] });
    }
    return i;
  };
  gather(at - 1, -1);
  // The grid continued at the top of the next page, under the same columns: between, only a page's foot
  // and its heads printed again ("Claim 1  Claim 2"), a few lines of no figure.
  for (let i = gather(at + 1, 1); i < lines.length;) {
    const page = rows[rows.length - 1].line.page + 1;
    const first = lines.findIndex((line, k) => k >= i && line.page === page && underColumns(line, columns, labelAt));
    if (first < 0 || first - i > BETWEEN_PAGES_LINES || lines.slice(i, first).some((line) => line.amountWords.length)) break;
    rows.push({ line: lines[first], more: [] });
    i = gather(first + 1, 1);
  }
  const labels = COLUMN_LABELS();
  const forms = columns.map(() => ({ header: { ...own }, fields: {}, texts: [] }));
  for (const { line: row, more } of rows) {
    const label = collapse([row.cells[labelAt], ...more.flatMap((line) => line.cells).filter((cell) => overlapOf(cell, labelColumn) > 0)].map((cell) => cell.text).join(' '));
    const found = labels.find(([, pattern]) => pattern.test(label));
    const values = underColumns(row, columns, labelAt).map((value, k) => more.flatMap((line) => line.cells)
      .filter((cell) => overlapOf(cell, columns[k]) > 0).reduce((all, cell) => (/-$/.test(all) ? all : `${all} `) + collapse(cell.text), value));
    values.forEach((value, k) => {
      const form = forms[k];
      form.texts.push(`${label} ${value}`);
      if (!found) return;
      const [box, , reader, money] = found;
      const read = reader(value);
      if (read === '' || read === null || read === undefined) return;
      if (read.practice) form.header.practice = form.header.practice || read.practice;
      else if (money) form.fields[box] = Math.abs(Number(read));
      else if (box === 'date') form.fields.date = read;
      else if (form.header[box] === undefined || box === 'processedDate') form.header[box] = read;
    });
  }
  return forms.map((form) => ({
    claim: form.header.claim || '',
    header: form.header,
    lines: Object.keys(form.fields).length ? [eobLineChecked(form.fields, form.texts.join(' · '))] : [],
  }));
}
