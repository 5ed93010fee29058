// Lab, imaging and other results, one record per result or panel.

const NO_VALUES = 'No result values were included in the download.';
const RESULT_STATUS = /\s+-\s+(?:final|preliminary|corrected|edited|amended) result.*$/i;
const ABNORMAL_MARK = /^\(ABNORMAL\)\s*/i;

// "(ABNORMAL) CBC WITH AUTO DIFFERENTIAL - Final result" reads
// "Abnormal: CBC with Auto Differential".
function itemResultRecord(item) {
  const abnormal = ABNORMAL_MARK.test(item.caption);
  const name = item.caption.replace(RESULT_STATUS, '').replace(ABNORMAL_MARK, '').trim();
  return {
    category: resultCategory(name),
    name: (abnormal ? 'Abnormal: ' : '') + titleish(name),
    date: dateIn(item.caption),
    provider: '',
    text: cleanNote(resultText(item)),
  };
}

const PANEL_LABELS = ['Order date', 'Reviewed date', 'Result date', 'Collection date', 'Collected', 'Interpretation',
  'Performing Lab', 'Notes/Report', 'Notes', 'Report', 'Ordered by'];
const PANEL_LABEL_WORDS = PANEL_LABELS.map((label) => label.replace('/', '\\/')).join('|');
const PANEL_LABEL = new RegExp(`\\s*\\b(${PANEL_LABEL_WORDS})\\s*:\\s*`, 'gi');
const BARE_LABEL = new RegExp(`^(?:${PANEL_LABEL_WORDS}):$`, 'i');

// A panel's footnote, one label to a line: "Order date: 07/24/2026".
function panelDetails(note) {
  const spelled = (found) => PANEL_LABELS.find((label) => label.toLowerCase() === found.toLowerCase());
  return note.replace(PANEL_LABEL, (_, label) => `\n${spelled(label)}: `)
    .split('\n').map(tidy).filter((line) => line && !BARE_LABEL.test(line)).join('\n');
}

function panelRecords(table, component, value, records) {
  const { headers } = table;
  const flag = column(headers, (h) => h === 'flag' || h.includes('abnormal') || h.includes('interpretation'), 1);
  const range = column(headers, isRangeHeading, 1);
  const note = column(headers, (h) => h === 'note' || h === 'notes' || h.includes('comment'), 1);
  table.groups.forEach((group, g) => {
    const lines = table.rows.filter((_, r) => table.rowGroup[r] === g).map((row) => `${row[component] || 'Result'}: ${row[value] || '—'}`
      + (flag >= 0 && row[flag] ? ` (${row[flag]})` : '')
      + (range >= 0 ? rangeNote(row[range]) : '')
      + (note >= 0 && row[note] ? ` — ${row[note]}` : ''));
    const name = group.caption.replace(/\s*\([a-z0-9][a-z0-9#.-]+\)\s*$/i, '').trim() || group.caption;
    records.push({
      category: panelCategory(name),
      name: titleish(name),
      date: group.date,
      provider: '',
      text: joinBlocks(lines.join('\n'), panelDetails(group.note)) || NO_VALUES,
    });
  });
}

function listedResultRecords(table, name, records) {
  const { headers } = table;
  const date = column(headers, (h) => ['observation date', 'collection', 'result date', 'date'].some((words) => h.includes(words)));
  for (const row of table.rows) {
    if (!row[name]) continue;
    const day = date >= 0 ? /^\d{4}-\d{2}-\d{2}/.exec(row[date]) : null;
    records.push({
      category: LISTED_IMAGING.test(row[name]) ? 'Radiology / Imaging' : 'Laboratory',
      name: row[name],
      date: day ? day[0] : '',
      provider: '',
      text: headers.map((heading, c) => (heading && row[c] ? `${heading}: ${row[c]}` : '')).filter(Boolean).join('\n'),
    });
  }
}

function resultSectionRecords(section, records) {
  if (section.items.length) {
    for (const item of section.items) if (item.caption) records.push(itemResultRecord(item));
    section.tables = section.tables.filter((table) => !NOISE_TABLE.test(table.headers[0] || ''));
    return;
  }
  for (const table of section.tables) {
    const { headers } = table;
    const component = column(headers, (h) => h === 'component' || h === 'test' || h === 'name'
      || h.includes('analyte') || h.includes('description') || h.includes('test name'), 1);
    const value = column(headers, (h) => h === 'value' || h === 'result' || h.includes('result value'), 1);
    if (table.groups.length && component >= 0 && value >= 0) {
      panelRecords(table, component, value, records);
      continue;
    }
    const name = column(headers, (h) => h === 'name' || h.includes('test') || h.includes('result name') || h.includes('description'));
    if (name >= 0) listedResultRecords(table, name, records);
  }
}
