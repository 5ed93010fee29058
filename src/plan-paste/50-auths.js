// Service Authorizations: each starts at its heading line and holds labels
// and values, either alternating or with every label before the values.

const AUTH_FIELDS = [
  { key: 'submitted', labels: ['date submitted', 'submitted', 'submitted date', 'request date'], date: true },
  { key: 'service', labels: ['service description', 'service type', 'service'] },
  { key: 'from', labels: ['referred from', 'requesting provider', 'requested by'] },
  { key: 'to', labels: ['referred to', 'servicing provider', 'requested provider'] },
  { key: 'specialty', labels: ['referred to specialty', 'specialty'] },
  // Known so that its value is taken for no other field; not returned.
  { key: 'status', labels: ['status', 'decision'] },
];
const AUTH_HEADING = /^[*•\- ]*(?:service )?authorization(?: #| number| id)? ?[:#] ?([A-Za-z0-9-]{5,})$/i;
const AUTH_END = new Set(['type', 'search by', 'claims history', 'admissions and er visits']);
const isAuthEnd = (line) => isStatus(bare(line)) || bare(line) === 'claim id' || AUTH_END.has(line.toLowerCase());

const fieldOfLabel = (fields, line) => fields.find((field) => field.labels.includes(bare(line))) || null;

// Field key to value. Alternating labels and values pair up (a date field
// refuses a value that is no date); labels all first are lined up with the
// values after them at the anchor field's date. Value lines before the first
// label count for nothing. Null when no line is a label.
function byLabels(lines, fields, anchorKey) {
  const items = lines.map((line) => ({ line, field: fieldOfLabel(fields, line) }));
  const first = items.findIndex((item) => item.field);
  if (first < 0) return null;
  let last = items.length - 1;
  while (!items[last].field) last -= 1;
  const result = {};
  const labels = items.slice(first, last + 1);
  if (labels.some((item) => !item.field)) {
    labels.forEach((item, i) => {
      const next = items[first + i + 1];
      if (!item.field || !next || next.field) return;
      if (item.field.date && !looksLikeDate(next.line)) return;
      result[item.field.key] = next.line;
    });
    return result;
  }
  const values = items.slice(last + 1).map((item) => item.line);
  const anchorAt = labels.findIndex((item) => item.field.key === anchorKey);
  const dateAt = values.findIndex(looksLikeDate);
  const offset = anchorAt >= 0 && dateAt >= 0 ? dateAt - anchorAt : 0;
  labels.forEach((item, i) => {
    const value = values[i + offset];
    if (value !== undefined) result[item.field.key] = value;
  });
  return result;
}

function parseAuths(lines) {
  const auths = [];
  const seen = new Set();
  lines.forEach((line, start) => {
    const heading = AUTH_HEADING.exec(line);
    if (!heading) return;
    const authLines = [];
    for (let i = start + 1; i < lines.length && !AUTH_HEADING.test(lines[i]) && !isAuthEnd(lines[i]); i += 1) {
      if (!isNoise(lines[i])) authLines.push(lines[i]);
    }
    const values = byLabels(authLines, AUTH_FIELDS, 'submitted');
    const id = heading[1].toUpperCase();
    if (!values || seen.has(id)) return;
    seen.add(id);
    const from = shownName(values.from || '');
    const to = shownName(values.to || '');
    auths.push({
      id,
      submitted: dateOf(values.submitted || ''),
      service: titleCase(values.service || ''),
      fromRaw: values.from || '',
      from: from.name,
      fromIsPerson: from.isPerson,
      toRaw: values.to || '',
      to: to.name,
      toIsPerson: to.isPerson,
      specialty: titleCase(values.specialty || ''),
      ...identityOf(authLines),
    });
  });
  return auths;
}
