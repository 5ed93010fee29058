// What a payers section's narrative says of each plan: a unit per plan (a
// table's row, a column of a table of labels and values, a list item or a
// paragraph), read into a name, numbers, days and whether it has ended.

const PAYER_NAME_LABEL = /payer|insurance|insurer|carrier|company|plan|coverage/;
const NOT_NAME_LABEL = /\b(?:id|ids|number|no|num|#|type|phone|fax|address|group|date|dates|status|relationship|holder|subscriber|member|policy|effective|expir\w*|term\w*|start|end|sequence|priority|order|code)\b/;
const MEMBER_LABEL = /member|subscriber|insured id|insurance id|policy (?:number|no|#|id)|certificate|^id$|\bid (?:number|no|#)/;
const GROUP_LABEL = /group/;
const START_LABEL = /effective|start|from|begin|coverage dates|^dates?$/;
const END_LABEL = /expir|\bend\b|ended|term(?:inat)|thru|through|until|^to$/;
const STATUS_LABEL = /status|active/;
const ENDED_WORDS = /\b(?:inactive|terminated|termed|ended|expired|cancell?ed|discontinued|former|past|no longer active|not active)\b/i;
const LABELLED = /^([^:]{1,40}):\s*(.*)$/s;

// A unit: its [label, value] pairs (labels lower-cased) and its whole text.
function payerUnit(pairs, loose = '') {
  const fields = pairs.map(([label, value]) => [flat(label).replace(/:\s*$/, '').toLowerCase(), flat(value)]).filter(([, value]) => !isEmptyText(value));
  return { fields, loose: flat(loose), text: [loose, ...fields.map(([label, value]) => `${label}: ${value}`)].join(' \n ') };
}

// "Payer: Valley Health Plan · Member ID: VH-1": labelled pieces, and the
// words before the first label.
function textUnit(text) {
  const pairs = [];
  const loose = [];
  for (const piece of text.split(/\n|\s+·\s+|;|\s\|\s/)) {
    const labelled = LABELLED.exec(piece.trim());
    if (labelled) pairs.push([labelled[1], labelled[2]]);
    else if (piece.trim()) loose.push(piece.trim());
  }
  return payerUnit(pairs, loose.join(' '));
}

// A table whose first column names the values beside it: one unit per
// further column, and per group of rows when headings split it into plans.
function labelTableUnits(table) {
  const first = table.groups.length ? 1 : 0;
  const units = [];
  const groups = table.groups.length ? table.groups.map((_, g) => g) : [-1];
  for (const group of groups) {
    const rows = table.rows.filter((_, r) => group < 0 || table.rowGroup[r] === group);
    for (let c = first + 1; c < table.headers.length; c += 1) {
      if (rows.some((row) => row[c])) units.push(payerUnit(rows.map((row) => [row[first], row[c]])));
    }
  }
  return units;
}

const isLabelColumn = (table) => table.headers.length >= 2 && table.rows.length > 1
  && table.rows.every((row) => !row[table.groups.length ? 1 : 0] || /:\s*$/.test(row[table.groups.length ? 1 : 0]) || PAYER_NAME_LABEL.test(row[table.groups.length ? 1 : 0].toLowerCase()) || NOT_NAME_LABEL.test(row[table.groups.length ? 1 : 0].toLowerCase()));

function tableUnits(element) {
  return readTables(element, '').flatMap(partUnits);
}

function partUnits(table) {
  if (!table.rows.length) return [];
  if (!table.headers.some(Boolean) || isLabelColumn(table)) {
    if (table.headers.length >= 2) return labelTableUnits(table);
    return table.rows.map((row) => textUnit(row[0]));
  }
  return table.rows.map((row) => payerUnit(table.headers.map((heading, c) => [heading, row[c]]), ''));
}

const insideTable = (element, top) => {
  for (let at = element.parentElement; at && at !== top; at = at.parentElement) if (at.localName === 'table') return true;
  return false;
};

function payerUnits(text) {
  if (!text) return [];
  const units = [];
  for (const table of all(text, 'table')) if (!insideTable(table, text)) units.push(...tableUnits(table));
  eachDescendant(text, (block) => {
    if (block.localName !== 'paragraph' && block.localName !== 'item') return;
    if (insideTable(block, text) || holds(block, 'table') || holds(block, 'paragraph') || holds(block, 'item')) return;
    const said = nodeText(block);
    if (said) units.push(textUnit(said));
  });
  if (!units.length && !text.firstElementChild && tidy(text.textContent)) units.push(textUnit(nodeText(text)));
  return units;
}

const fieldOf = (unit, test, skip = null) => (unit.fields.find(([label]) => test.test(label) && !(skip && skip.test(label))) || [])[1] || '';

// A range of days written in one value: "01/01/2019 - 12/31/2020".
function dayRange(value) {
  const [from, to] = String(value ?? '').split(/\s+(?:-|–|to|through|thru)\s*|\s*(?:-|–)\s+/i);
  return { start: dateIn(from), end: to === undefined ? '' : dateIn(to) };
}

// A number as written: the value itself, or within a sentence the first
// word holding a digit ("4471-X. Effective ..." reads 4471-X).
function numberIn(value) {
  if (!/\s/.test(value)) return value.replace(/[.,;]$/, '');
  const word = value.split(/\s+/).find((part) => /\d/.test(part));
  return word ? word.replace(/[.,;]$/, '') : '';
}

// What a unit says of its plan.
function unitPlan(unit) {
  const range = dayRange(fieldOf(unit, START_LABEL));
  const effective = EFFECTIVE.exec(unit.text);
  const status = fieldOf(unit, STATUS_LABEL);
  return {
    name: planName(fieldOf(unit, PAYER_NAME_LABEL, NOT_NAME_LABEL) || (/\p{L}{2}/u.test(unit.loose) && !ENDED_WORDS.test(unit.loose) ? unit.loose : '')),
    member: numberIn(fieldOf(unit, MEMBER_LABEL, GROUP_LABEL)),
    group: numberIn(fieldOf(unit, GROUP_LABEL)),
    start: range.start || (effective ? dateOf(effective[1]) : ''),
    end: dateIn(fieldOf(unit, END_LABEL, START_LABEL)) || range.end || (effective && effective[2] ? dateOf(effective[2]) : ''),
    ended: ENDED_WORDS.test(status || unit.loose),
  };
}

const holdsNumber = (unit, number) => new RegExp(`(?<![a-z0-9])${number.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?![a-z0-9])`, 'i').test(unit.text);
const sameName = (a, b) => normName(a) !== '' && normName(a) === normName(b);

// The unit that tells of each policy: the one holding its member or group
// number, else the one of its name, else the one in its place when there is
// one unit per policy. A unit tells of one policy only.
function fillFromNarrative(policies, units) {
  const plans = units.map(unitPlan);
  const free = new Set(units.map((_, u) => u));
  const claim = (u) => {
    if (u < 0 || !free.has(u)) return null;
    free.delete(u);
    return plans[u];
  };
  const chosen = policies.map(({ payer, numbers }) => {
    const holding = units.map((unit, u) => u).filter((u) => free.has(u) && numbers.some((number) => holdsNumber(units[u], number)));
    if (holding.length === 1) return claim(holding[0]);
    return payer.name ? claim(plans.findIndex((plan, u) => free.has(u) && sameName(plan.name, payer.name))) : null;
  });
  policies.forEach(({ payer }, p) => {
    const plan = chosen[p] || (units.length === policies.length ? claim(p) : null);
    if (!plan) return;
    if (!payer.name) payer.name = plan.name;
    for (const field of ['member', 'group', 'start', 'end']) if (!payer[field] && plan[field]) payer[field] = plan[field];
    if (plan.ended) payer.ended = true;
  });
}
