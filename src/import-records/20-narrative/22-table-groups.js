// Group rows inside a narrative table and what they say of the rows under
// them: a panel's or a list's name, a day, a lab, an ordering doctor.

const NOT_A_GROUP = /^(?:note|notes|comment|reviewed|performed|\*)/i;

// What a group row (or a table's title) says of the rows under it, each part
// after its label: "Collected: 01/03/2008", "Performing Lab: Quest",
// "Ordered by: Dr. Ann Lee".
const DAY_LABEL_SRC = String.raw`(?:date\s+)?(?:collected|collection(?:\s+date)?|drawn|specimen\s+(?:collected|date)|resulted|result\s+date|reported|received|order(?:ed)?\s+date|ordered\s+on|date\s+of\s+service|service\s+date|visit\s+date|encounter\s+date|performed\s+on|observation\s+date|date)`;
const LAB_LABEL_SRC = String.raw`(?:performing|resulting|reference)\s+(?:lab(?:oratory)?|site|organi[sz]ation|facility)|lab(?:oratory)?|performed\s+at|resulted\s+at`;
const DOCTOR_LABEL_SRC = String.raw`order(?:ed|ing)\s+(?:by|provider|physician|doctor|clinician)|ordering|authori[sz](?:ing\s+provider|ed\s+by)|provider|physician|doctor|requested\s+by|referring\s+(?:provider|physician|doctor)|attending(?:\s+physician)?`;
const ROW_LABEL = new RegExp(String.raw`(?<![\p{L}\d])(${DAY_LABEL_SRC}|${LAB_LABEL_SRC}|${DOCTOR_LABEL_SRC})\s*:\s*`, 'giu');
const DAY_LABEL = new RegExp(`^(?:${DAY_LABEL_SRC})$`, 'i');
const LAB_LABEL = new RegExp(`^(?:${LAB_LABEL_SRC})$`, 'i');
// The day a sample was taken before the day it was ordered or resulted.
const TAKEN_LABEL = /collect|drawn|specimen/i;

function groupFields(text) {
  const fields = {
    lead: text, date: '', lab: '', doctor: '', labelled: false,
  };
  const found = [...text.matchAll(ROW_LABEL)];
  if (!found.length) return fields;
  fields.lead = tidy(text.slice(0, found[0].index));
  fields.labelled = found[0].index === 0;
  let taken = '';
  let other = '';
  found.forEach((match, i) => {
    const label = tidy(match[1]);
    const value = tidy(text.slice(match.index + match[0].length, i + 1 < found.length ? found[i + 1].index : text.length));
    if (!value) return;
    if (DAY_LABEL.test(label)) {
      const day = dateIn(value);
      if (day && TAKEN_LABEL.test(label)) taken = taken || day;
      else if (day) other = other || day;
    } else if (LAB_LABEL.test(label)) {
      fields.lab = fields.lab || value;
    } else {
      fields.doctor = fields.doctor || cleanPerson(value);
    }
  });
  fields.date = taken || other;
  return fields;
}

// Headings of a list written as rows of their own: "Current medications",
// "Past medications", "Active problems".
const LIST_HEADING = /^(?:current|active|past|previous|prior|inactive|historical|discontinued|resolved|completed|outpatient|inpatient)(?:\s+[\p{L}-]+){0,3}\s+(?:medications|meds|prescriptions|problems|diagnoses|allergies|immunizations|vaccinations|procedures|conditions|orders|concerns)$/iu;
const EMPHASIS = /bold|underline/i;
const isStrongRun = (run) => narrativeName(run) === 'content' && (EMPHASIS.test(attr(run, 'styleCode')) || /^(?:b|strong)$/i.test(run.localName));

// A cell whose whole text is set in bold (or is a heading cell).
function emphasised(cell) {
  if (narrativeName(cell) === 'th') return true;
  let strong = '';
  eachDescendant(cell, (node) => {
    if (isStrongRun(node)) strong += node.textContent;
  });
  return strong.replace(/\s+/g, '') === cell.textContent.replace(/\s+/g, '');
}

// A lone first-column value that says nothing: a label waiting for a value
// ("Lab:"), a remark ("Reviewed with patient") or the filler some systems
// write in place of a list ("No Procedures Indicated", "Family History
// excluded/not available").
const LONE_FILLER = /:\s*$|^(?:no|none|not)\b|\b(?:excluded|not available|not indicated|unavailable)\.?$|^(?:the )?(?:patient|pt\.?)\b.{0,30}\bno\b/i;
const isLoneFiller = (value) => LONE_FILLER.test(value) || NOT_A_GROUP.test(value);

// A group row read: its kind ("detail" for a labelled day, lab or doctor,
// "date" for a day alone, "caption" for a panel's or a list's name), the
// column heading it gives, and what it says.
function groupRow(caption, full, column, ids) {
  const fields = groupFields(full);
  if (fields.labelled) return { kind: 'detail', column, caption, fields, ids };
  const day = dateOf(caption);
  if (day) return { kind: 'date', column: column === 'Test' ? column : 'Date', caption, fields: { ...fields, date: day }, ids };
  return { kind: 'caption', column, caption, fields, ids };
}

// A lone cell across the table, such as a lab panel's name with its order
// date in a footnote; null when the row is data.
function groupHeading(cells, width, carry, ids) {
  if (cells.length !== 1 || width <= 1) return null;
  if (spanOf(cells[0], 'colspan') < width - 1) return null;
  if (carry.some((pending) => pending && pending.count > 0)) return null;
  const caption = mainText(cells[0]);
  // A label with nothing after it ("Related To:") tells of the row that follows.
  if (!caption || caption.length > 70 || isEmptyText(caption) || /:\s*$/.test(caption)) return null;
  if (NOT_A_GROUP.test(caption) && !groupFields(caption).labelled) return null;
  const full = flat(nodeText(cells[0]));
  const found = groupRow(caption, full, 'Test', ids);
  const at = full.indexOf(caption);
  found.note = at >= 0 ? tidy(full.slice(at + caption.length)) : '';
  return found;
}

// A row with a value in its first column only is a heading over the rows
// under it when it reads as one (a day, "Current medications", a labelled
// day or doctor, a lab panel's name in bold); null when it is an item of the
// list.
function loneHeading(cells, line, spanned, ids) {
  const text = line[0];
  if (!text || spanned[0] || line.some((value, c) => c > 0 && value !== '')) return null;
  const flatText = flat(text);
  const fields = groupFields(flatText);
  if (fields.labelled && (fields.date || fields.lab || fields.doctor)) return { ...groupRow(flatText, flatText, 'Test', ids), note: '' };
  if (isLoneFiller(text)) return null;
  if (dateOf(flatText)) return { ...groupRow(flatText, flatText, 'Date', ids), note: '' };
  if (LIST_HEADING.test(text)) return { ...groupRow(text, text, 'Group', ids), note: '' };
  if (cells.length !== 1 || !emphasised(cells[0])) return null;
  // "Urinalysis ...\n2015-06-22": the panel's name, then its day.
  const lines = text.split('\n');
  const last = lines.length > 1 ? dateOf(lines[lines.length - 1]) : '';
  const caption = last ? flat(lines.slice(0, -1).join(' ')) : flatText;
  const found = { ...groupRow(caption, flatText, 'Test', ids), note: '' };
  if (last) found.fields.date = last;
  return found;
}

// The groups of a table and the one that stands over each row: a day alone
// heads the rows until the next day; a panel's name (with the day, lab and
// doctor written with it) heads its rows; a labelled lab or doctor after a
// panel's rows tells of that panel.
function groupTracker(title) {
  const groups = [];
  const kinds = [];
  let outer = { caption: '', date: '', lab: title.lab, doctor: title.doctor };
  let current = -1;
  let block = null;
  let sawData = false;
  // Groups whose day is the day heading over them: a day written with the
  // panel itself is the panel's.
  const inherited = new Set();
  const add = (found, base) => {
    const date = found.fields.date || base.date;
    groups.push({
      caption: found.caption,
      date: date || outer.date,
      note: found.note || '',
      lab: found.fields.lab || base.lab || outer.lab,
      doctor: found.fields.doctor || base.doctor || outer.doctor,
      ids: found.ids,
    });
    kinds.push(found.column);
    current = groups.length - 1;
    if (!date) inherited.add(current);
  };
  const fill = (group, fields) => {
    for (const field of ['date', 'lab', 'doctor']) if (!group[field] && fields[field]) group[field] = fields[field];
  };
  const fillCurrent = (fields) => {
    if (fields.date && inherited.has(current)) {
      groups[current].date = fields.date;
      inherited.delete(current);
    }
    fill(groups[current], fields);
  };
  return {
    groups,
    kinds,
    heading(found) {
      if (!block) {
        block = {
          details: [], captioned: false, days: [], afterData: sawData,
        };
        sawData = false;
      }
      if (found.kind === 'detail' && this.tellsOfLast(found.fields)) {
        groups[current].note = tidy(`${groups[current].note} ${found.caption}`);
        groups[current].ids.push(...found.ids);
        return;
      }
      if (found.kind === 'date' && block.captioned) {
        fillCurrent(found.fields);
      } else if (found.kind === 'date') {
        outer = { ...outer, caption: found.caption, date: found.fields.date };
        block.days.push(found);
      } else if (found.kind === 'caption') {
        const base = { date: '', lab: '', doctor: '' };
        for (const detail of block.details) fill(base, detail.fields);
        add(found, base);
        block.captioned = true;
        block.details = [];
      } else if (block.captioned) {
        fillCurrent(found.fields);
        groups[current].note = tidy(`${groups[current].note} ${found.caption}`);
        groups[current].ids.push(...found.ids);
      } else {
        block.details.push(found);
      }
    },
    // A lab or doctor written just under a panel's rows, when the panel
    // names none: it tells of that panel.
    tellsOfLast(fields) {
      if (!block.afterData || block.captioned || block.days.length || block.details.length || current < 0 || fields.date) return false;
      if (!['lab', 'doctor'].some((field) => fields[field]) || ['lab', 'doctor'].some((field) => fields[field] && groups[current][field])) return false;
      fillCurrent(fields);
      return true;
    },
    // The group of the next data row.
    row() {
      if (block) this.close();
      sawData = true;
      return current;
    },
    // The heading rows met since the last data row, at the end of the table
    // or before the next data row.
    close() {
      if (!block) return;
      const { details, captioned, days } = block;
      block = null;
      if (captioned) return;
      // Details with no panel's name head the rows under them themselves.
      if (details.length) {
        const fields = { date: '', lab: '', doctor: '' };
        for (const detail of details) fill(fields, detail.fields);
        add({
          caption: details.map((detail) => detail.caption).join(' '), column: 'Test', fields, note: '', ids: details.flatMap((detail) => detail.ids),
        }, {});
        return;
      }
      const day = days[days.length - 1];
      add({ ...day, fields: { ...day.fields, lab: '', doctor: '' } }, {});
    },
  };
}
