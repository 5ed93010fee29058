// The problem list as one table: each portal writes its own columns, and the
// same problem comes in every download that lists it ("Overweight" from three
// practices, Resolved in one and Active in another). One row per problem,
// with what the newest paper says of it and where that paper came from; the
// rows stay stored as they came, so an import's Undo still finds its own.

const PROBLEM_HEADERS = ['Problem', 'ICD-10', 'Onset', 'Status', 'From'];

// The day a row's paper was written: its document's date, else its import's.
function rowPaperDate(row, imports) {
  if (!blank(row.docDate)) return asText(row.docDate);
  const entry = imports.find((one) => one && one.id === row.src);
  return entry ? asText(entry.docDate || entry.date) : '';
}

// Each problem once: rows of the same name, or sharing an ICD-10 code, are one.
function problemGroups(tables) {
  const groups = [];
  for (const table of tables) {
    for (const row of table.rows) {
      const read = OVL_CCDA.problemOfRow(table.data.headers, rowCells(row));
      const name = read.name || asText(rowCells(row).find((cell) => !fillerCell(cell))).trim();
      const item = { row, read: { ...read, name }, key: normName(name) };
      const joined = groups.filter((group) => group.some((one) => (item.key !== '' && one.key === item.key)
        || one.read.codes.some((code) => item.read.codes.includes(code))));
      const [first, ...others] = joined;
      if (!first) {
        groups.push([item]);
        continue;
      }
      first.push(item);
      for (const other of others) {
        first.push(...other);
        groups.splice(groups.indexOf(other), 1);
      }
    }
  }
  return groups;
}

// The newest paper's word wins; one that leaves a value out gives way to an
// older one that has it. Later rows count as newer among papers of one day.
function problemRow(group, imports) {
  const dated = group.map((item, at) => ({ ...item, at, date: rowPaperDate(item.row, imports) }))
    .sort((a, b) => compareText(b.date, a.date) || b.at - a.at);
  const newest = dated[0];
  const said = (field) => (dated.find((item) => !blank(item.read[field])) || {}).read?.[field] || '';
  const codes = [...new Set(dated.flatMap((item) => item.read.codes))];
  const from = [practiceText(newest.row), newest.date ? fmtDate(newest.date) : ''].filter((part) => !blank(part)).join(' · ');
  return { c: [newest.read.name, codes.join(', '), fmtDate(said('onset')), said('status'), from], org: newest.row.org };
}

// The section's tables as the one table the page shows; as they are when
// the portal reader is not loaded.
function problemTables(tables, imports) {
  if (typeof OVL_CCDA !== 'object' || typeof OVL_CCDA.problemOfRow !== 'function' || tables.length === 0) return tables;
  const rows = problemGroups(tables).map((group) => problemRow(group, imports));
  return [{ data: { caption: '', headers: PROBLEM_HEADERS }, rows }];
}
