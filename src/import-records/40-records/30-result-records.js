// Lab, imaging and other results, one record per result or panel.

const NO_VALUES = 'No result values were included in the download.';
const RESULT_STATUS = /\s+-\s+(?:final|preliminary|corrected|edited|amended) result.*$/i;
const ABNORMAL_MARK = /^\(ABNORMAL\)\s*/i;

// "(ABNORMAL) CBC WITH AUTO DIFFERENTIAL - Final result" reads
// "Abnormal: CBC with Auto Differential". Its day: its rows' day column,
// else its coded entry's, else the one printed in its caption or text.
function itemResultRecord(item, codedDay) {
  const abnormal = ABNORMAL_MARK.test(item.caption);
  const name = item.caption.replace(RESULT_STATUS, '').replace(ABNORMAL_MARK, '').trim();
  const text = cleanNote(resultText(item));
  return {
    category: resultCategory(name),
    name: (abnormal ? 'Abnormal: ' : '') + titleish(name),
    date: tablesDate(item.tables) || codedDay.forItem(name, item.id) || dateIn(item.caption) || dateIn(text),
    provider: '',
    text,
  };
}

// The first day an item's tables give their rows, by a day column or a group row.
function tablesDate(tables) {
  for (const table of tables) {
    for (let r = 0; r < table.rows.length; r++) {
      const day = rowDate(table, r);
      if (day) return day;
    }
  }
  return '';
}

// A name compared without case, punctuation or a result's status.
const resultKey = (name) => String(name ?? '').replace(RESULT_STATUS, '').replace(ABNORMAL_MARK, '').toLowerCase().replace(/[^a-z0-9]+/g, ' ').trim();

// Gives each result record its coded entry once: the entry that points into
// the record's narrative (its item, or one of its rows), else the next entry
// of the same name.
function codedResultMatcher(results, ids) {
  const unused = [...results];
  const take = (found) => {
    if (!found) return '';
    unused.splice(unused.indexOf(found), 1);
    return found.date;
  };
  const byName = (name) => {
    const key = resultKey(name);
    if (!key) return '';
    return take(unused.find((result) => resultKey(result.name) === key)
      || unused.find((result) => result.parts.length === 1 && resultKey(result.parts[0]) === key));
  };
  return {
    forItem(name, itemId) {
      const element = itemId ? ids().get(itemId) : null;
      if (element) {
        const pointing = unused.find((result) => result.refs.some((ref) => {
          const target = ids().get(ref);
          return target && (target === element || element.contains(target));
        }));
        if (pointing) return take(pointing);
      }
      return byName(name);
    },
    // rowIds: the IDs of the rows (and group rows) the record is made of.
    forRows(name, rowIds) {
      const pointing = unused.find((result) => result.refs.some((ref) => rowIds.includes(ref)));
      return pointing ? take(pointing) : byName(name);
    },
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

// A panel's day: its group row's, else its coded entry's, else one printed
// in its caption, note or values. Its doctor: the one its group row names.
function panelRecords(table, component, value, records, codedDay) {
  const { headers } = table;
  const flag = column(headers, (h) => h === 'flag' || h.includes('abnormal') || h.includes('interpretation'), 1);
  const range = column(headers, isRangeHeading, 1);
  const note = column(headers, (h) => h === 'note' || h === 'notes' || h.includes('comment'), 1);
  const unit = column(headers, (h) => h === 'unit' || h === 'units', 1);
  table.groups.forEach((group, g) => {
    const rows = table.rows.map((row, r) => [row, r]).filter(([, r]) => table.rowGroup[r] === g);
    const lines = rows.map(([row]) => `${row[component] || 'Result'}: ${row[value] || '—'}`
      + (unit >= 0 && row[value] && row[unit] ? ` ${row[unit]}` : '')
      + (flag >= 0 && row[flag] ? ` (${row[flag]})` : '')
      + (range >= 0 ? rangeNote(row[range]) : '')
      + (note >= 0 && row[note] ? ` — ${row[note]}` : ''));
    const name = group.caption.replace(/\s*\([a-z0-9][a-z0-9#.-]+\)\s*$/i, '').trim() || group.caption;
    const text = joinBlocks(lines.join('\n'), panelDetails(group.note));
    const rowIds = [...group.ids, ...rows.flatMap(([, r]) => table.rowIds[r])];
    records.push({
      category: panelCategory(name),
      name: titleish(name),
      date: group.date || codedDay.forRows(name, rowIds) || dateIn(`${group.caption} ${group.note}`) || dateIn(text) || table.titleDate,
      provider: group.doctor,
      text: text || NO_VALUES,
    });
  });
}

// A result per row: its day from its row (its day column or the group over
// it), else its coded entry, else one written in the row.
function listedResultRecords(table, name, records, codedDay) {
  const { headers } = table;
  table.rows.forEach((row, r) => {
    if (!row[name]) return;
    const text = headers.map((heading, c) => (heading && row[c] ? `${heading}: ${row[c]}` : '')).filter(Boolean).join('\n');
    if (!holdsValue(text, row[name])) return;
    const group = table.groups[table.rowGroup[r]];
    records.push({
      category: LISTED_IMAGING.test(row[name]) ? 'Radiology / Imaging' : 'Laboratory',
      name: row[name],
      date: rowDate(table, r) || codedDay.forRows(row[name], table.rowIds[r]) || writtenDate(row.filter((_, c) => c !== name)) || table.titleDate,
      provider: group ? group.doctor : '',
      text,
    });
  });
}

const CLOCK = /\b\d{1,2}:\d{2}(?::\d{2})?(?:\s*[ap]\.?m\.?)?(?:\s+[a-z]{2,5}\b)?/gi;

// Whether a piece of a result's text says only when: "17:25", "2015-06-22 10:00".
function isWhenOnly(value) {
  return !withoutDates(value).replace(CLOCK, ' ').replace(/[\s,.;@-]|\bat\b/gi, '');
}

// Whether a result's text holds something besides its name, labels and
// times: a record of "Date: 17:25" alone is an empty shell.
function holdsValue(text, name) {
  const own = resultKey(name);
  return String(text ?? '').split(/\n| · /).some((piece) => {
    const value = piece.replace(/^[^:]{1,40}:\s*/, '').trim();
    return value !== '' && resultKey(value) !== own && !isWhenOnly(value);
  });
}

// Results of two orders of one name on one day keep apart: the second reads
// "Glucose (2)". The same result listed twice stays one.
function distinctResultNames(records) {
  const seen = new Map();
  for (const record of records) {
    const key = `${record.name}|${record.date}`;
    const texts = seen.get(key) || [];
    if (texts.length && !texts.includes(record.text)) record.name = `${record.name} (${texts.length + 1})`;
    if (!texts.includes(record.text)) texts.push(record.text);
    seen.set(key, texts);
  }
}

function resultSectionRecords(section, records, ids) {
  const codedDay = codedResultMatcher(section.coded || [], ids);
  const made = [];
  if (section.items.length) {
    for (const item of section.items) {
      if (!item.caption) continue;
      const record = itemResultRecord(item, codedDay);
      if (holdsValue(record.text, record.name)) made.push(record);
    }
    section.tables = section.tables.filter((table) => !NOISE_TABLE.test(table.headers[0] || ''));
  } else {
    for (const table of section.tables) {
      const { headers } = table;
      const component = column(headers, (h) => h === 'component' || h === 'test' || h === 'name'
        || h.includes('analyte') || h.includes('description') || h.includes('test name'), 1);
      const value = column(headers, (h) => h === 'value' || h === 'result' || h.includes('result value'), 1);
      // Rows under days alone are results of their own, each on its group's day.
      const panels = table.groups.some((group) => !dateOf(group.caption));
      if (panels && component >= 0 && value >= 0) {
        panelRecords(table, component, value, made, codedDay);
        continue;
      }
      const name = column(headers, (h) => h === 'name' || h.includes('test') || h.includes('result name') || h.includes('description') || h === 'study' || h === 'exam', table.groups.length ? 1 : 0);
      if (name >= 0) listedResultRecords(table, name, made, codedDay);
    }
  }
  records.push(...made);
}
