// Each row's own day: its day column, found by its heading, or the group
// it stands under; and the first day written anywhere in it.

// The column that holds each row's day, found by its heading: a start, a
// service or a collection day before an end, a due or a bookkeeping day.
const DAY_HEADING = /\b(?:date|dates|day|time|when|onset|start|started|began|effective|collected|collection|drawn|resulted|reported|performed|administered|given|observed|measured|dos|period)\b/i;
const NOT_THE_ROW_DAY = /\b(?:end|ended|stop|stopped|resolved|resolution|expir\w*|thru|through|due|next)\b/i;
const NEVER_THE_ROW_DAY = /\b(?:birth|dob|modified|updated|entered|recorded|signed|reviewed|printed|created)\b/i;

function dateColumnOf(headers, rows, from) {
  const holdsDay = (c) => rows.some((row) => dateIn(row[c]));
  const candidates = headers.map((heading, c) => c)
    .filter((c) => c >= from && DAY_HEADING.test(headers[c]) && !NEVER_THE_ROW_DAY.test(headers[c]));
  return candidates.find((c) => !NOT_THE_ROW_DAY.test(headers[c]) && holdsDay(c))
    ?? candidates.find(holdsDay) ?? -1;
}

// A row's own day: from its day column, else from the group it stands under.
function rowDate(table, r) {
  const row = table.rows[r];
  const own = table.dateColumn >= 0 && row ? dateIn(row[table.dateColumn]) : '';
  if (own) return own;
  const group = table.groups[table.rowGroup?.[r]];
  return group ? group.date : '';
}

// The first day written anywhere in a row.
function writtenDate(row) {
  return dateIn((row || []).join('\n'));
}
