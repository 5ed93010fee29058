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

// Each problem once: rows of the same name, or sharing an ICD-10 code, are
// one. A name or a code seen before leads to its group (merged groups lead
// to the one they joined), so that a long list is read in one pass.
function problemGroups(tables) {
  const groups = [];
  const groupOf = new Map();
  const leading = (group) => {
    let found = group;
    while (found.into) found = found.into;
    return found;
  };
  for (const table of tables) {
    for (const row of table.rows) {
      const read = OVL_CCDA.problemOfRow(table.data.headers, rowCells(row));
      const name = read.name || asText(rowCells(row).find((cell) => !fillerCell(cell))).trim();
      const marks = [normName(name) ? `name ${normName(name)}` : '', ...read.codes.map((code) => `code ${code}`)].filter(Boolean);
      const met = [...new Set(marks.filter((mark) => groupOf.has(mark)).map((mark) => leading(groupOf.get(mark))))];
      const group = met[0] || { items: [] };
      if (!met[0]) groups.push(group);
      for (const other of met.slice(1)) {
        group.items.push(...other.items);
        other.items = [];
        other.into = group;
      }
      group.items.push({ row, read: { ...read, name } });
      for (const mark of marks) groupOf.set(mark, group);
    }
  }
  return groups.filter((group) => !group.into).map((group) => group.items);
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
