// My Own Field Names: the names a person gave values on entry forms, gathered
// over every patient, renamed, combined or moved into a real field, with a
// one-step undo that keeps what was changed since.

// Kinds whose value also lands on the record's one tied ledger line, and the
// line field it fills.
const FN_MONEY = { charge: 'charge', allowed: 'allowed', paid: 'insurancePaid', owe: 'patientResp' };
const FN_TEXT = { claim: 'claim', code: 'codes', dx: 'diagnosis', npi: 'npi', tin: 'tin' };

// How the undo names a line field it left alone.
const FN_LINE_WORDS = {
  charge: 'charge', allowed: 'allowed amount', insurancePaid: 'plan paid', patientResp: 'amount you owe',
  claim: 'claim number', codes: 'codes', diagnosis: 'diagnosis', npi: 'NPI', tin: 'tax ID',
};

// The parts of an entry form that a rename or move changes.
const FN_ENTRY_PARTS = ['custom', 'free', 'moved'];

// One row per name, whatever its case or surrounding blanks.
function fieldNameKey(name) {
  return asText(name).trim().toLowerCase();
}

// The name an element carries, or null for one that is not the user's own.
function ownName(src, element) {
  if (src === 'custom') return element.name;
  return element.goesTo ? null : element.label;
}

function fieldNameRows() {
  const rows = new Map();
  eachHousehold((household, id) => {
    for (const record of objectsIn(household.records)) {
      const entry = record.entry;
      if (!entry || typeof entry !== 'object' || !record.uid) continue;
      for (const src of ['custom', 'free']) {
        for (const [element, i] of objectsWithPlaces(entry[src])) {
          const name = ownName(src, element);
          const key = fieldNameKey(name);
          if (!key) continue;
          if (!rows.has(key)) rows.set(key, { key, name: asText(name), uses: [] });
          rows.get(key).uses.push({ pid: String(id), uid: record.uid, src, i, value: element.value, record: record.name });
        }
      }
    }
  });
  return [...rows.values()].sort((a, b) => a.name.localeCompare(b.name));
}

// Rows are found by their key, never by a place in a list that may have
// changed since the page was drawn.
function fieldNameRow(key) {
  return fieldNameRows().find((row) => row.key === key) || null;
}

function fnRecord(pid, uid) {
  const household = householdOf(pid);
  if (!household || !uid) return null;
  const record = objectsIn(household.records).find((item) => item.uid === uid);
  return record ? { household, record } : null;
}

// The element a use names, while it is still there and still carries the name.
function fnElement(use, key) {
  const found = fnRecord(use.pid, use.uid);
  const list = found && found.record.entry && found.record.entry[use.src];
  const element = Array.isArray(list) ? list[use.i] : null;
  if (!element || typeof element !== 'object' || fieldNameKey(ownName(use.src, element)) !== key) return null;
  return { ...found, list, element };
}

// The ledger lines a record is tied to; uids that name no line are skipped.
function tiedLines(household, record) {
  const uids = Array.isArray(record.encounterUids) ? record.encounterUids : [];
  const lines = objectsIn(household.encounters);
  return uids.map((uid) => lines.find((line) => line.uid === uid)).filter(Boolean);
}

function fnKindLabel(kind) {
  const found = OVL_TEMPLATES.KINDS.find(([key]) => key === kind);
  return found ? found[1] : asText(kind);
}

function fnLineField(kind) {
  if (Object.hasOwn(FN_MONEY, kind)) return { field: FN_MONEY[kind], money: true };
  if (Object.hasOwn(FN_TEXT, kind)) return { field: FN_TEXT[kind], money: false };
  return null;
}

// The undo data, taken before a change: each touched record once, and every
// line it is tied to once. fnSnapshotDone adds what the change wrote.
function fnSnapshot(description, uses) {
  const records = [];
  const encounters = [];
  const seen = new Set();
  for (const use of uses) {
    const found = fnRecord(use.pid, use.uid);
    if (!found || seen.has(`${use.pid}|${use.uid}`)) continue;
    seen.add(`${use.pid}|${use.uid}`);
    records.push({ pid: use.pid, uid: use.uid, entry: structuredClone(found.record.entry), text: found.record.text ?? null });
    for (const line of tiedLines(found.household, found.record)) {
      if (seen.has(`${use.pid}|line|${line.uid}`)) continue;
      seen.add(`${use.pid}|line|${line.uid}`);
      encounters.push({ pid: use.pid, uid: line.uid, snap: encSnap(line) });
    }
  }
  D.fieldNameUndo = { what: description, records, encounters };
  return D.fieldNameUndo;
}

// What the change wrote, so that the undo puts back only what still holds it.
function fnSnapshotDone(undo) {
  for (const saved of undo.records) {
    const found = fnRecord(saved.pid, saved.uid);
    saved.entryAfter = found ? structuredClone(found.record.entry) : null;
    saved.textAfter = found ? found.record.text ?? null : null;
  }
  for (const saved of undo.encounters) {
    const line = objectsIn((householdOf(saved.pid) || {}).encounters).find((item) => item.uid === saved.uid);
    saved.snapAfter = line ? encSnap(line) : null;
  }
}

// Renames a row everywhere; a name that is another row's combines the two.
// Answers whether anything changed, and whether the row was gone.
function fnRename(key, newName) {
  const row = fieldNameRow(key);
  if (!row) return { changed: false, gone: true };
  const name = asText(newName).trim();
  if (!name || name === row.name) return { changed: false, gone: false };
  const undo = fnSnapshot(`"${row.name}" renamed to "${name}"`, row.uses);
  for (const use of row.uses) {
    const found = fnElement(use, row.key);
    if (!found) continue;
    if (use.src === 'custom') found.element.name = name;
    else found.element.label = name;
  }
  fnSnapshotDone(undo);
  commitChange();
  return { changed: true, gone: false };
}

// The visits whose value a move would replace, one line of text each.
function fnConflicts(row, kind) {
  const target = fnLineField(kind);
  if (!target) return [];
  const label = fnKindLabel(kind);
  const conflicts = [];
  for (const use of row.uses) {
    const found = fnRecord(use.pid, use.uid);
    const lines = found ? tiedLines(found.household, found.record) : [];
    if (lines.length !== 1) continue;
    const current = lines[0][target.field];
    if (current === null || current === undefined || current === '') continue;
    const mine = target.money ? num(use.value) : use.value;
    // An amount that does not read leaves the line as it is: nothing is replaced.
    if (mine === null || asText(current) === asText(mine)) continue;
    const shown = target.money ? fmt(current) : asText(current);
    const yours = target.money ? fmt(mine) : asText(mine);
    conflicts.push(`${fmtDate(lines[0].dos)} ${label}: has ${shown}, yours is ${yours}`);
  }
  return conflicts;
}

// Moves a row's values into a real field: off the user's list, onto the
// record's moves and text, and onto its one tied line.
function fnMove(key, kind) {
  const row = fieldNameRow(key);
  if (!row) return { changed: false, gone: true };
  const label = fnKindLabel(kind);
  const target = fnLineField(kind);
  const undo = fnSnapshot(`"${row.name}" moved into ${label}`, row.uses);
  // From the highest place down, so that a removal never shifts a use still to come.
  const uses = row.uses.slice().sort((a, b) => b.i - a.i);
  for (const use of uses) {
    const found = fnElement(use, row.key);
    if (!found) continue;
    const { household, record, list } = found;
    if (!Array.isArray(record.entry.moved)) record.entry.moved = [];
    record.entry.moved.push({ from: row.name, to: kind, value: use.value, date: today() });
    list.splice(use.i, 1);
    record.text = `${asText(record.text)}\n${label}: ${asText(use.value)} (moved from your name "${row.name}")`;
    const lines = tiedLines(household, record);
    if (!target || lines.length !== 1) continue;
    const line = lines[0];
    if (!target.money) {
      line[target.field] = use.value;
      line.userEdited = true;
      continue;
    }
    const amount = num(use.value);
    if (amount === null) continue;
    line[target.field] = amount;
    line.userEdited = true;
    recalcEncounter(line, household);
  }
  fnSnapshotDone(undo);
  commitChange();
  return { changed: true, gone: false };
}

// A record's text back without the lines a move appended, when those lines
// are still there; null when they are not.
function textWithoutAppended(current, before, after) {
  const was = asText(before);
  const written = asText(after);
  if (!written.startsWith(was)) return null;
  const appended = written.slice(was.length);
  const at = asText(current).lastIndexOf(appended);
  if (!appended || at < 0) return null;
  return asText(current).slice(0, at) + asText(current).slice(at + appended.length);
}

function undoRecord(saved, kept) {
  const found = fnRecord(saved.pid, saved.uid);
  if (!found) return;
  const { record } = found;
  const name = `"${asText(record.name) || 'a record'}"`;
  const entry = record.entry && typeof record.entry === 'object' ? record.entry : {};
  const before = saved.entry || {};
  const after = saved.entryAfter || {};
  for (const part of FN_ENTRY_PARTS) {
    if (sameValue(before[part], after[part])) continue;
    if (entry !== record.entry || !sameValue(entry[part], after[part])) {
      kept.push(`the names on the form of ${name}`);
    } else if (before[part] === undefined) {
      delete entry[part];
    } else {
      entry[part] = structuredClone(before[part]);
    }
  }
  if (sameValue(saved.text, saved.textAfter)) return;
  if (sameValue(record.text, saved.textAfter)) {
    record.text = saved.text;
    return;
  }
  const text = textWithoutAppended(record.text, saved.text, saved.textAfter);
  if (text === null) kept.push(`the text of ${name}`);
  else record.text = text;
}

function undoLine(saved, kept) {
  const household = householdOf(saved.pid);
  const line = objectsIn(household && household.encounters).find((item) => item.uid === saved.uid);
  if (!line || !saved.snap || !saved.snapAfter) return;
  let restored = false;
  for (const field of ENC_FIELDS) {
    if (sameValue(saved.snap[field], saved.snapAfter[field])) continue;
    if (sameValue(line[field], saved.snapAfter[field])) {
      line[field] = structuredClone(saved.snap[field]);
      restored = true;
    } else {
      kept.push(`the ${FN_LINE_WORDS[field] || field} of the visit on ${fmtDate(line.dos) || 'an unknown date'}`);
    }
  }
  if (restored) recalcEncounter(line, household);
}

// Undoes the last change where it still holds: a record or line changed since
// keeps that change. Answers the list of what was kept, or null when there
// was nothing to undo.
function fnUndo() {
  const undo = D.fieldNameUndo;
  if (!undo || typeof undo !== 'object') return null;
  const kept = [];
  for (const saved of objectsIn(undo.records)) undoRecord(saved, kept);
  for (const saved of objectsIn(undo.encounters)) undoLine(saved, kept);
  D.fieldNameUndo = null;
  commitChange();
  return [...new Set(kept)];
}
