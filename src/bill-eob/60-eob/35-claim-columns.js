// Claims set side by side, one column each, their labels down the first
// column ("Claim number | BH250804-1172 | BH250806-0945" over "Amount billed |
// $228.00 | $1,480.00"): each column is a claim, each label names the box its
// values fill. A label of no known meaning fills nothing.

const wholeLabel = (spellings) => new RegExp(`^(?:${spellings.join('|')})\\s*[:#]?$`, 'i');

// The boxes a claim's column fills, the first label that fits wins: [box, label, reader, money?].
const COLUMN_LABELS = () => [
  ['claim', new RegExp(`^${CLAIM_LABEL}$`, 'i'), (text) => (/\d{4}/.test(text) ? (CLAIM_VALUE.exec(text.trim()) || [''])[0].trim() : '')],
  ['payee', wholeLabel(PAYEE_LABELS.concat([String.raw`paid\s+to`, 'payee', String.raw`pay\s+to`])), nameValue],
  ...Object.entries(LABELLED_LINE).map(([box, spellings]) => [box, wholeLabel(spellings), VALUE_OF.money, true]),
  ['date', wholeLabel(STATEMENT_LABELS.visitFrom), dateIn],
  ['processedDate', wholeLabel(EOB_LABELS.processedDate), dateIn],
  ['patient', wholeLabel(EOB_LABELS.patient), personValue],
  ['doctor', wholeLabel(EOB_LABELS.doctor), personValue],
  ['practice', wholeLabel(EOB_LABELS.practice), organisationValue],
  ['npi', wholeLabel(EOB_LABELS.npi), KIND_READERS.npi],
  ['tin', wholeLabel(EOB_LABELS.tin), KIND_READERS.tin],
  ['network', wholeLabel(EOB_LABELS.network), KIND_READERS.network],
  ['checkNo', wholeLabel(EOB_LABELS.checkNo.concat([String.raw`(?:check|eft)\s*\/\s*(?:check|eft)(?:\s*(?:number|no\.?|#))?`])), VALUE_OF.id],
];

// The values of a row under the claims' columns, one a column, or null when they do not stand so.
function underColumns(line, columns) {
  if (line.cells.length !== columns.length + 1) return null;
  const values = line.cells.slice(1);
  return values.every((cell, k) => overlapOf(cell, columns[k]) > 0) ? values.map((cell) => collapse(cell.text)) : null;
}

// The EOB's claims read from their columns, or null when it prints none so.
function claimColumns(layout, own) {
  const lines = layout.lines;
  const claimLabel = new RegExp(`^${CLAIM_LABEL}$`, 'i');
  const at = lines.findIndex((line) => line.cells.length >= 3 && claimLabel.test(collapse(line.cells[0].text))
    && line.cells.slice(1).every((cell) => /\d{4}/.test(cell.text) && CLAIM_VALUE.test(cell.text.trim())));
  if (at < 0) return null;
  const columns = lines[at].cells.slice(1);
  // The rows of the grid: those next to the claim numbers' row, each a label over one value a claim.
  const rows = [lines[at]];
  for (const step of [-1, 1]) {
    for (let i = at + step; i >= 0 && i < lines.length; i += step) {
      const line = lines[i];
      const near = step > 0 ? rows[rows.length - 1] : rows[0];
      if (line.page !== near.page || Math.abs(line.top - near.top) > 2.6 * Math.max(line.height, near.height) || !underColumns(line, columns)) break;
      if (step > 0) rows.push(line);
      else rows.unshift(line);
    }
  }
  const labels = COLUMN_LABELS();
  const forms = columns.map(() => ({ header: { ...own }, fields: {}, texts: [] }));
  for (const row of rows) {
    const label = collapse(row.cells[0].text);
    const found = labels.find(([, pattern]) => pattern.test(label));
    const values = underColumns(row, columns);
    values.forEach((value, k) => {
      const form = forms[k];
      form.texts.push(`${label} ${value}`);
      if (!found) return;
      const [box, , reader, money] = found;
      const read = reader(value);
      if (read === '' || read === null || read === undefined) return;
      if (money) form.fields[box] = Math.abs(Number(read));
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
