// Party and fact boxes the kind's own readers left empty, read from where
// their values stand: a small label over its value in a strip or a grid of
// boxes, a label beside its value in a side box, a provider's box whose lines
// hold the doctor and the practice (a name with a credential, an
// organisation's name, its number and network set apart by dots), a claim's
// row in a table of payments. Each box takes only what its party may hold; a
// paper of several claims gives a claim the value of its own label only when
// each claim has one, in order, or the paper prints one value for all of them.

const POSITION_BOXES = {
  statement: ['patient', 'account', 'practice', 'doctor'],
  eob: ['member', 'memberId', 'patient', 'practice', 'doctor', 'payee', 'checkNo', 'npi', 'network'],
  letter: ['practice', 'doctor'],
};
// Boxes of the person and the account a paper is about, the same for all its claims.
const PAPER_WIDE_BOXES = new Set(['member', 'memberId', 'account']);
// The member's own labels: a patient's label among them (a strip of the paper's facts) names the patient of
// every claim; among a claim's labels (its number, its provider) only that claim's.
const MEMBER_LABEL_CELL = new RegExp(`^(?:${[...EOB_LABELS.member, ...EOB_LABELS.memberId].join('|')})\\s*[:#]?$`, 'i');

const isPositionLabel = (text) => isEobLabel(text) || isLetterLabel(text) || STATEMENT_LABEL_CELL.test(text.trim());

// A value's parts: set apart by dots; a doctor in brackets after a practice's name ("Northridge Cardiology Group
// (Anselm Kovac, MD)") apart from it; a note in brackets after a name ("(self)", "(sleep medicine)") none of it.
const valueParts = (text) => dotted(text).flatMap((part) => {
  const own = part.replace(/\s*\(\p{Ll}[^()]*\)$/u, '');
  const both = bracketedDoctor(own);
  return both.doctor ? [both.practice, both.doctor] : [own];
});
const isStatus = (text) => Boolean(KIND_READERS.network(text));

function personIn(text) {
  const name = personValue(text);
  return name && personFits(name) ? name : '';
}

// The rest of a check's label ("Pay to" over "the order of …") is no name.
const CHECK_LABEL_REST = /^(?:the\s+)?order\s+of\b/i;
function organisationIn(text) {
  const name = CHECK_LABEL_REST.test(text) ? '' : practiceName(text);
  return name && !doctorValue(name) && !isStatus(name) && !isPositionLabel(name) && organisationFits(name) ? name : '';
}

// The lines of a box set under its value at the value's left, as close as a box's lines ("Leona Petrakis, OD"
// over "Northgate Eye Studio · In network" over "NPI 1932048817"), each line's parts set apart by dots.
const PROVIDER_BOX_LINES = 3;
function boxLinesUnder(layout, item) {
  const parts = [];
  let above = item.line;
  for (const next of layout.lines.slice(item.line.index + 1, item.line.index + 1 + PROVIDER_BOX_LINES)) {
    if (next.page !== above.page || next.top - above.top > 1.6 * above.height) break;
    const cell = next.cells.find((other) => Math.abs(other.left - item.cell.left) < 0.5 * next.height);
    if (!cell || isPositionLabel(cell.text) || /^[^:]{1,30}:/.test(cell.text)) break;
    parts.push(...valueParts(cell.text));
    above = next;
  }
  return parts;
}

// What one printed value gives a box; '' when its party cannot hold it.
const POSITION_BOX_VALUE = {
  patient: (parts) => personIn(parts[0]),
  member: (parts) => personIn(parts[0]),
  memberId: (parts) => KIND_READERS.memberId(parts[0]),
  account: (parts) => KIND_READERS.memberId(parts[0]),
  checkNo: (parts) => KIND_READERS.memberId(parts[0]),
  npi: (parts) => KIND_READERS.npi(parts[0]),
  network: (parts) => KIND_READERS.network(parts[0]),
  payee: (parts) => (isStatus(parts[0]) ? '' : organisationIn(parts[0]) || personIn(parts[0])),
  doctor: (parts) => parts.map(doctorValue).find(Boolean) || '',
  practice: (parts) => parts.map(organisationIn).find(Boolean) || '',
};

// Each kind's own labels of a provider: a letter's ordering doctor asked for the care, and is no doctor of it.
// A doctor's label over an organisation's name names the practice only where the name reads as one.
const PROVIDER_LABELS_OF = {
  statement: { practice: [], doctor: STATEMENT_LABELS.doctor },
  eob: { practice: EOB_LABELS.practice, doctor: EOB_LABELS.doctor },
  letter: { practice: LETTER_LABELS.practice, doctor: [...LETTER_LABELS.doctor, ...LETTER_LABELS.attending] },
};
function positionLabels(kind, id) {
  const provider = PROVIDER_LABELS_OF[kind];
  if (id === 'practice') return [provider.practice, provider.doctor].filter((spellings) => spellings.length);
  if (id === 'doctor') return [[...provider.practice, ...provider.doctor]];
  return {
    patient: [[...EOB_LABELS.patient, ...STATEMENT_LABELS.patient]],
    member: [EOB_LABELS.member],
    memberId: [EOB_LABELS.memberId],
    account: [STATEMENT_LABELS.account],
    checkNo: [EOB_LABELS.checkNo],
    payee: [PAYEE_LABELS],
    npi: [EOB_LABELS.npi],
    network: [EOB_LABELS.network],
  }[id];
}
const isProviderBox = (id) => id === 'practice' || id === 'doctor';

// The words a value was read from: the label's cell over it, or its line's words before it.
function labelTextOf(layout, item) {
  if (item.under) {
    const above = layout.lines[item.line.index - 1];
    const cell = item.cell && typeof item.cell === 'object' ? item.cell : null;
    return above && cell ? above.cells.filter((other) => overlapOf(other, cell) > 0).map((other) => other.text).join(' ') : '';
  }
  const at = item.line.text.indexOf(String(item.value).split(/\s+/)[0]);
  return item.line.text.slice(Math.max(0, at - 40), Math.max(0, at));
}

// A member's name printed without a label right over their labelled number, at its left edge ("ROSALIND T. OKAFOR"
// over "Program Number 4QX7-RN2-HT58"), as an address block or a card sets them.
function membersOverNumbers(layout) {
  const found = [];
  const begins = new RegExp(`^(?:${EOB_LABELS.memberId.join('|')})\\b`, 'i');
  for (const item of labelledValues(layout, labelSource(EOB_LABELS.memberId), { lines: labelLines(layout), isLabel: isPositionLabel })) {
    const first = item.line.cells[0];
    if (!item.after || !begins.test(first.text.trim()) || !KIND_READERS.memberId(item.value)) continue;
    let below = item.line;
    for (const above of layout.lines.slice(Math.max(0, item.line.index - 3), item.line.index).reverse()) {
      if (above.page !== below.page || below.top - above.top > 1.6 * Math.max(above.height, below.height)) break;
      const cell = above.cells.find((other) => Math.abs(other.left - first.left) < 0.5 * above.height);
      if (!cell) continue;
      const name = above.cells.length === 1 || cell === above.cells[0] ? personIn(cell.text) : '';
      if (name) found.push({ value: name, line: above, label: item.line });
      break;
    }
  }
  return found;
}

// The lines a box's label is looked for on: the paper's label lines, and a strip of labels over one line of
// their values that the layout took for a table's heading ("PATIENT  CLAIM NO.  PROVIDER" over a claim's
// values, its service rows under them): every cell of it a label.
function positionLines(layout) {
  const strips = (layout.tables || []).map((table) => table.headingLines).filter((heading) => heading.length === 1
    && heading[0].cells.length > 1 && heading[0].cells.every((cell) => isPositionLabel(collapse(cell.text)))).map((heading) => heading[0]);
  const lines = labelLines(layout);
  return strips.length ? layout.lines.filter((line) => lines.includes(line) || strips.includes(line)) : lines;
}

// The value each printed label of the box gives, in reading order: one per label.
function valuesByPosition(layout, kind, id) {
  const values = [];
  positionLabels(kind, id).forEach((spellings, k) => {
    // A doctor's label over an organisation's name.
    const strict = id === 'practice' && (k > 0 || !PROVIDER_LABELS_OF[kind].practice.length);
    const byCell = new Map();
    // A doctor's label may end a sentence, the name on the line under it ("… billed separately. Treating Physician:"
    // over "Lucian Hargrove, DO"): only a name with a credential or a title is taken.
    const options = { lines: positionLines(layout), isLabel: isPositionLabel, anywhere: id === 'doctor' };
    for (const item of labelledValues(layout, labelSource(spellings), options)) {
      const key = item.cell || item.line;
      if (!byCell.has(key)) byCell.set(key, []);
      byCell.get(key).push(item);
    }
    for (const items of byCell.values()) {
      for (const item of items) {
        // A value under its label: each of its lines a part of its own (a doctor's name over the practice's).
        const own = (item.under && item.pieces ? item.pieces : [item.value]).flatMap(valueParts);
        if (!own.length) continue;
        const parts = isProviderBox(id) && item.cell ? [...own, ...boxLinesUnder(layout, item)] : own;
        const value = POSITION_BOX_VALUE[id](parts);
        if (!value || (strict && !providers().readsAsOrganisation(value))) continue;
        if (isProviderBox(id) && ASKED_BY.test(labelTextOf(layout, item))) continue;
        values.push({ value, line: items[0].line, label: item.under ? layout.lines[item.line.index - 1] : item.line });
        break;
      }
    }
  });
  if (id === 'member' && !values.length) values.push(...membersOverNumbers(layout));
  return values.sort((a, b) => a.line.page - b.line.page || a.line.top - b.line.top);
}

const amongMemberLabels = (found) => Boolean(found.label && found.label.cells.some((cell) => MEMBER_LABEL_CELL.test(collapse(cell.text))));

// A table of payments by claim ("CLAIM  PAYEE  CHECK NO.  AMOUNT" over a row for each claim): a claim's payee and
// check number are the words of its own row, found by the claim's number, under those labels; a name wrapped to the
// line under, where that line starts no row of its own.
const CLAIM_ROW_BOXES = ['payee', 'checkNo'];
function valueInClaimRow(layout, row, claimWord, id) {
  const whole = new RegExp(`^(?:${positionLabels('eob', id)[0].join('|')})\\s*[:#]?$`, 'i');
  for (const above of layout.lines.slice(Math.max(0, row.index - 5), row.index).reverse()) {
    if (above.page !== row.page) break;
    const next = layout.lines[above.index + 1];
    for (const [c, cell] of above.cells.entries()) {
      // A label wrapped in its cell ("CHECK" over "NO.").
      const rest = next !== row && next.cells.find((other) => Math.abs(other.left - cell.left) < 0.5 * above.height && !/\d/.test(other.text));
      if (!whole.test(collapse(cell.text)) && !(rest && whole.test(`${collapse(cell.text)} ${collapse(rest.text)}`))) continue;
      const end = above.cells[c + 1] ? above.cells[c + 1].left - 0.5 * row.height : Infinity;
      const inBand = (line) => line.words.filter((word) => word.left >= cell.left - 0.5 * row.height && word.left < end);
      const words = inBand(row);
      if (!words.length) return '';
      const texts = [cellText(words)];
      const under = layout.lines[row.index + 1];
      const startsRow = under && under.words.some((word) => word.left < claimWord.right && word.right > claimWord.left);
      if (under && under.page === row.page && under.top - row.top <= WRAPPED_PITCH * row.height && !startsRow && inBand(under).length) {
        texts.push(cellText(inBand(under)));
      }
      return POSITION_BOX_VALUE[id]([texts.join(' ')]) || POSITION_BOX_VALUE[id]([texts[0]]);
    }
  }
  return '';
}

function fromClaimRows(layout, form, id) {
  const claim = boxText(form.header.claim);
  if (!/\d{4}/.test(claim) || /\s/.test(claim)) return '';
  for (const line of layout.lines) {
    const word = line.words.find((candidate) => candidate.text === claim);
    const value = word ? valueInClaimRow(layout, line, word, id) : '';
    if (value) return value;
  }
  return '';
}

const boxText = (box) => (box && typeof box.value === 'string' ? collapse(box.value) : '');

// The forms (as the entry form's Prefill) with each party box their readers left empty filled by position.
function withBoxesByPosition(forms, layout, kind) {
  if (!forms.length || !layout.lines.length) return forms;
  const filled = forms.map((form) => ({ ...form, header: { ...form.header } }));
  for (const id of POSITION_BOXES[kind] || []) {
    if (filled.every((form) => boxText(form.header[id]))) continue;
    if (kind === 'eob' && CLAIM_ROW_BOXES.includes(id)) {
      for (const form of filled) {
        const value = boxText(form.header[id]) ? '' : fromClaimRows(layout, form, id);
        if (value) form.header[id] = heardValue(value);
      }
      if (filled.every((form) => boxText(form.header[id]))) continue;
    }
    // A statement of several accounts marks each line with its own: none of those is the paper's.
    const lineAccounts = id === 'account' ? new Set(filled.flatMap((form) => (form.lines || []).map((line) => boxText(line.fields && line.fields.account)))) : new Set();
    const found = valuesByPosition(layout, kind, id).filter((item) => !lineAccounts.has(collapse(item.value)));
    if (!found.length) continue;
    const values = found.map((item) => item.value);
    // A paper that prints several values for its one form (a family's patients, each visit's account) gives none.
    const one = values.every((value) => sameName(value, values[0]));
    let given = null;
    if (filled.length === 1) given = one ? [values[0]] : null;
    else if (one && (PAPER_WIDE_BOXES.has(id) || (id === 'patient' && found.every(amongMemberLabels)))) given = filled.map(() => values[0]);
    // One label for each claim, in order, where every claim read already agrees with its own.
    else if (values.length === filled.length && filled.every((form, k) => !boxText(form.header[id]) || sameName(boxText(form.header[id]), values[k]))) given = values;
    if (!given) continue;
    filled.forEach((form, k) => {
      if (!boxText(form.header[id]) && given[k]) form.header[id] = heardValue(given[k]);
    });
  }
  return filled;
}
