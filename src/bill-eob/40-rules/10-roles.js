// What a table's column holds, from the words of its heading: each template
// names its roles in order, the first that fits a heading wins.

function roleOf(heading, roles) {
  // "Base + Time = Units": the column holds what the sum comes to.
  // A typeset apostrophe ("Plan’s") is the plain one the vocabularies spell.
  const text = collapse(withoutMeasure(heading).toLowerCase().replace(/[’‘]/g, "'").replace(/-\s+/g, '-').replace(/^.*=\s*(?=\S)/, ''));
  if (!text) return '';
  const found = roles.find(([, pattern]) => pattern.test(text));
  if (found) return found[0];
  // A word hyphenated where its heading wrapped ("MODI-" over "FIERS") is one word.
  const joined = text.replace(/(\p{L})-(\p{L})/gu, '$1$2');
  const again = joined !== text && roles.find(([, pattern]) => pattern.test(joined));
  return again ? again[0] : '';
}

// A column headed as text ("Service") that prints only dates, beside no column of dates, is the
// rows' dates ("Posted  Service  Description" over "Sep 9, 2025  Sep 3, 2025  Pharmacy").
function datesColumn(table, roles) {
  // A sum row's label may run into the column ("Total  Charges").
  const rows = table.rows.filter((row) => !isSumRow(row.line));
  if (roles.includes('date') || !rows.length) return roles;
  const c = roles.findIndex((role, k) => role === 'desc' && roles.indexOf('desc', k + 1) > k
    && rows.every((row) => !row.cells[k].trim() || dateOf(row.cells[k])) && rows.some((row) => dateOf(row.cells[k])));
  return c < 0 ? roles : roles.map((role, k) => (k === c ? 'date' : role));
}

// A column headed as text ("Item", "Service") that prints only procedure codes, beside no column of
// codes, is the rows' codes ("Item" over "E0601", "A7030"); a payment's words may run across it.
function codesColumn(table, roles) {
  const rows = table.rows.filter((row) => !isSumRow(row.line) && !creditKind(collapse(row.cells.join(' '))));
  if (roles.includes('code') || !rows.length) return roles;
  const isCode = (cell) => CODE_WITH_MODIFIERS.test(collapse(cell));
  const c = roles.findIndex((role, k) => role === 'desc' && rows.every((row) => !row.cells[k].trim() || isCode(row.cells[k]))
    && rows.filter((row) => isCode(row.cells[k])).length >= 2);
  return c < 0 ? roles : roles.map((role, k) => (k === c ? 'code' : role));
}

// A bare "Cost Share" is the coinsurance part of the patient's share, not all of it, where the whole is printed
// apart: in a column of its own beside the deductible or the copay, or as the liability beside both.
function costShareColumn(table, roles) {
  const c = table.columns.findIndex((column) => /^cost[\s-]+share$/i.test(collapse(column.heading || '')));
  if (c < 0 || roles.includes('coinsurance')) return roles;
  const deductible = roles.includes('deductible');
  const copay = roles.includes('copay');
  const wholeApart = roles.some((role, k) => k !== c && role === 'owe');
  const part = (wholeApart && (deductible || copay)) || (roles[c] === 'owe' && deductible && copay);
  return part ? roles.map((role, k) => (k === c ? 'coinsurance' : role)) : roles;
}
// A fixed-benefit plan heads the benefit's name "Benefit", as others head the benefit's amount: a column headed
// so that prints words and no figure, beside no column of descriptions, names each row's benefit.
const BENEFIT_NAME = /^benefits?(?:\s+(?:type|name|description|category))?$|^type\s+of\s+benefit$/i;
function benefitNamesColumn(table, roles) {
  const rows = table.rows.filter((row) => !isSumRow(row.line));
  if (roles.includes('desc') || !rows.length) return roles;
  const c = table.columns.findIndex((column, k) => roles[k] && roles[k] !== 'desc' && BENEFIT_NAME.test(collapse(column.heading || ''))
    && rows.every((row) => !/\d/.test(row.cells[k])) && rows.filter((row) => /\p{L}{3}/u.test(row.cells[k])).length >= 2);
  return c < 0 ? roles : roles.map((role, k) => (k === c ? 'desc' : role));
}
// A column under a group that says its figures fill no box ("Estimated" over "Insurance  Patient") fills none either.
const groupedRole = (column, roles) => (column.group && roleOf(`${column.group} ${column.heading}`, roles) === 'ignore' ? 'ignore' : roleOf(column.heading, roles));
const rolesOf = (table, roles) => costShareColumn(table, codesColumn(table, datesColumn(table, benefitNamesColumn(table, table.columns.map((column) => groupedRole(column, roles))))));

// The text of the row's cells that hold a role, joined.
const cellsOfRole = (row, roles, role) => row.cells.filter((_, c) => roles[c] === role).join(' ').trim();

// A description as its row prints it: a note set in smaller type under it
// ("Anesthesia time 07:42 - 08:19") is no part of it.
const SMALLER_TYPE = 0.92;
// A service set wholly under its code, in its own column, is the description, whatever its type.
function descriptionOf(row, roles) {
  const height = row.line.height;
  const under = codeUnder(row, roles);
  const all = row.words.filter((_, c) => roles[c] === 'desc').flat().filter((word) => !under || !under.words.includes(word));
  const own = all.some((word) => word.line === row.line || !word.line);
  const words = all.filter((word) => !own || word.line === row.line || !word.line || Math.min(word.line.height, word.height) >= SMALLER_TYPE * height);
  return collapse(cellText(words));
}

// The amount of the row under the first column that holds a role, or null. A later
// column of the same role ("Charges ... Total" beside a running total) is another figure.
function amountOfRole(row, roles, role) {
  const c = roles.indexOf(role);
  if (c < 0) return null;
  const cell = row.words[c];
  const at = cell.findIndex((word) => word.amount);
  if (at < 0) return null;
  // A credit's mark set apart from its figure in the cell ("7,361.25  CR") is the figure's.
  const mark = cell[at + 1] && cell[at + 1].line === cell[at].line && /^(?:CR|Cr|CREDIT|Credit)$/.test(cell[at + 1].text) ? ' CR' : '';
  return amountOf(`${cell[at].text}${mark}`);
}

// Roles that hold money, and whether the row prints any amount under one.
const rowHasAmountIn = (row, roles, moneyRoles) => roles.some((role, c) => moneyRoles.includes(role) && row.words[c].some((word) => word.amount));

// A code as printed, its modifiers apart: "97140-GP" is 97140 with GP.
const CODE_WITH_MODIFIERS = new RegExp(String.raw`^(${CODE_BODY_SRC})(?:-([A-Z0-9]{2}(?:-[A-Z0-9]{2})*))?$`);
// A footnote's mark after the code ("0502F*") is none of it.
const FOOTNOTE_MARK_AFTER = /[*†‡]+$/;

// Modifiers printed after the code with a blank ("20610 RT") count as well.
function codeAndModifiers(text) {
  // A code wrapped in its cell after a hyphen ("00142-QZ-" over "P1") is one code.
  const words = text.replace(/[()]/g, ' ').replace(new RegExp(String.raw`(\b(?:${CODE_BODY_SRC})(?:-[A-Z0-9]{2})*-)\s+(?=[A-Z0-9]{2}\b)`, 'g'), '$1').split(/[\s,]+/).filter(Boolean)
    .map((word) => word.replace(FOOTNOTE_MARK_AFTER, ''));
  for (let i = 0; i < words.length; i += 1) {
    const found = CODE_WITH_MODIFIERS.exec(words[i]);
    if (!found) continue;
    const modifiers = found[2] ? found[2].split('-') : [];
    for (let j = i + 1; j < words.length && /^[A-Z0-9]{2}$/.test(words[j]) && /[A-Z]|^\d{2}$/.test(words[j]); j += 1) modifiers.push(words[j]);
    return { code: found[1], modifiers: modifiers.join(', ') };
  }
  return { code: '', modifiers: '' };
}

// A column of modifiers as the box takes them: "AA P2" is "AA, P2".
const modifiersOf = (text) => (text.match(/\b[A-Z0-9]{2}\b/g) || []).join(', ');

// Dates the row prints in its date cells, else anywhere in it.
// Without a column of dates, a cell that is a date alone ("09-JUN-25" under "Mod" on a payment's row).
// A row that prints no day of service is dated by the day it was posted, where a column prints that.
function rowDate(row, roles) {
  const own = cellsOfRole(row, roles, 'date');
  const posted = datesIn(cellsOfRole(row, roles, 'posted'))[0];
  return datesIn(own)[0] || wrappedDate(row, roles) || (roles.includes('date') ? posted || '' : row.cells.map((cell) => dateOf(cell)).find(Boolean) || '');
}

// A date wrapped in a narrow cell ("Sep 22," over "2025") whose words fell on both sides of a heading
// parted in two ("Svc  Dt"): the date column's words and those of the headless columns beside it, in
// reading order.
function wrappedDate(row, roles) {
  const at = roles.indexOf('date');
  if (at < 0 || !row.words) return '';
  const columns = [at];
  for (let c = at - 1; c >= 0 && !roles[c]; c -= 1) columns.unshift(c);
  for (let c = at + 1; c < roles.length && !roles[c]; c += 1) columns.push(c);
  if (columns.length < 2) return '';
  const words = columns.flatMap((c) => row.words[c] || []).sort((a, b) => (a.top - b.top > 0.5 * a.height ? 1 : b.top - a.top > 0.5 * a.height ? -1 : a.left - b.left));
  return datesIn(words.map((word) => word.text).join(' '))[0] || '';
}

// A procedure's code set on a line of its own under its description, often in smaller type ("CPT 99214",
// "Code: 36415-RT"), or with its modifiers and units run in after their labels: the row's code, modifiers and
// quantity, never part of the description. The line holds nothing else.
const CODE_UNDER = new RegExp(String.raw`^(?:(?:cpt|hcpcs|cpt\/hcpcs|proc(?:edure)?|billing|service)?\s*(?:code|cd)?\s*[:#]?\s*)((?:${CODE_BODY_SRC})(?:-[A-Z0-9]{2})*(?:\s+[A-Z0-9]{2})*)$`, 'i');
const DOCTOR_UNDER = /^(?:physician|provider|doctor|clinician|therapist|practitioner|rendering(?:\s+provider)?|attending|seen\s+by|performed\s+by)\s*:\s*(.+)$/i;
function codeUnder(row, roles) {
  if (!row.line || !row.words) return null;
  const words = row.words.filter((_, c) => roles[c] === 'desc').flat();
  if (!words.some((word) => word.line === row.line)) return null;
  for (const line of new Set(words.map((word) => word.line).filter((line) => line && line !== row.line && line.top > row.line.top))) {
    const own = words.filter((word) => word.line === line);
    if (own.length !== line.words.length) continue;
    const found = runInFacts(cellText(own)) || CODE_UNDER.exec(collapse(cellText(own)));
    const { code, modifiers, qty = '', adjLabel = '', doctor = '' } = (found && (found.code !== undefined ? found : codeAndModifiers(found[1]))) || {};
    if (code || doctor) return { code, modifiers, qty, adjLabel, doctor, words: own };
    // Or the clinician who gave it, alone after a label ("Physician: Dana Whitfield, MD").
    const named = DOCTOR_UNDER.exec(collapse(cellText(own)));
    if (named && doctorValue(named[1])) return { code: '', modifiers: '', qty: '', adjLabel: '', doctor: doctorValue(named[1]), words: own };
  }
  return null;
}

// A grid of labels over one row of amounts (a summary box: "Charges  Adjustments
// Balance Due" over its figures) holds sums, not a service.
const SERVICE_ROLES = ['date', 'code', 'desc', 'rev', 'qty', 'doctor'];

function isSummaryGrid(table, roles) {
  if (table.rows.length !== 1) return false;
  const row = table.rows[0];
  return !roles.some((role, c) => SERVICE_ROLES.includes(role) && row.cells[c].trim()) && !row.line.hasDate
    && row.cells.filter((cell) => /\p{L}{3}/u.test(withoutAmounts(cell))).length === 0;
}

// A code printed at the start or the end of a description: "99204 New patient
// office visit", "Metabolic panel: 80053".
function leadingCode(text) {
  const words = text.split(' ');
  const [first, ...rest] = words;
  const found = codeAndModifiers(first || '');
  if (found.code && first.replace(/[()]/g, '').startsWith(found.code)) return { ...found, desc: rest.join(' ') };
  const last = words[words.length - 1] || '';
  const end = words.length > 1 && CODE_WITH_MODIFIERS.exec(last.replace(/[()[\].,;]/g, ''));
  if (!end) return null;
  return { code: end[1], modifiers: end[2] ? end[2].split('-').join(', ') : '', desc: words.slice(0, -1).join(' ').replace(/\s*[:\-–—]$/, '') };
}
