// A statement or itemized bill entered in the form: one bill per account on
// its ledger line, and one "Bills / Statements" record.

// The lines by their part of the bill, else their account, else the header's
// account, in order of first appearance.
function statementGroups(header, lines) {
  if (!lines.length) return [{ key: asText(header.account), lines: [] }];
  const groups = [];
  for (const line of lines) {
    const key = asText(line.section || line.account || header.account);
    let group = groups.find((candidate) => candidate.key === key);
    if (!group) {
      group = { key, lines: [] };
      groups.push(group);
    }
    group.lines.push(line);
  }
  return groups;
}

const hasCharge = (line) => !blank(line.charge);

function groupDate(group, header) {
  const dates = group.lines.filter(hasCharge).map((line) => asText(line.date)).filter(Boolean).sort(compareText);
  return dates[0] || asText(header.visitFrom);
}

function groupAccount(group, header) {
  const accounts = distinctTexts(group.lines.map((line) => line.account));
  if (accounts.length) return accounts.join(', ');
  if (!group.lines.some((line) => !blank(line.section))) return group.key || asText(header.account);
  return asText(header.account);
}

const absSum = (lines, id) => {
  const sum = sumOf(lines, id);
  return sum === null ? null : roundCents(Math.abs(sum));
};

function billLineKind(line) {
  if (hasCharge(line)) return 'charge';
  if (!blank(line.insPaid)) return 'payment';
  return blank(line.patientPaid) ? 'adjustment' : 'patient-payment';
}

function billLines(lines) {
  return lines.map((line) => ({
    date: asText(line.date), code: asText(line.code), modifiers: asText(line.modifiers), desc: asText(line.desc),
    qty: asText(line.qty), amount: num(line.charge), insPaid: num(line.insPaid), adjustment: num(line.adjustment),
    adjLabel: asText(line.adjLabel), patientPaid: num(line.patientPaid), doctor: asText(line.doctor), kind: billLineKind(line),
  }));
}

// The bill's amounts for one account of the statement.
function groupAmounts(group, header, oneAccount, printed) {
  const charges = sumOf(group.lines, 'charge') ?? (oneAccount ? num(header.totalCharges) : null);
  const insPaid = absSum(group.lines, 'insPaid');
  const adjustments = absSum(group.lines, 'adjustment');
  const patientPaid = absSum(group.lines, 'patientPaid');
  let due = oneAccount ? printed : null;
  if (!oneAccount && printed === 0 && charges !== null
    && Math.abs(charges - (insPaid ?? 0) - (adjustments ?? 0) - (patientPaid ?? 0)) < 0.005) due = 0;
  return { charges, insPaid, adjustments, patientPaid, due };
}

function fileStatementGroup(household, batch, header, group, context) {
  const { practice, target, oneAccount, printed, ref } = context;
  const amounts = groupAmounts(group, header, oneAccount, printed);
  const doctors = distinctTexts([...group.lines.map((line) => line.doctor), header.doctor]);
  for (const doctor of doctors) ensureIdentity({ practice: header.practice, doctor, tin: header.tin }, batch);
  const chargeLines = group.lines.filter(hasCharge);
  const firstCharge = chargeLines[0];
  const line = entryTargetLine(household, target, batch, {
    dos: group.date, providerId: practice ? practice.id : 0,
    desc: firstCharge && !blank(firstCharge.desc) ? asText(firstCharge.desc) : 'Visit',
    selfPay: !hasActivePlan(household),
  });
  attachVisitIdentity(line, practice, givenIdentity({ doctor: doctors.length === 1 ? doctors[0] : '', tin: header.tin, dos: group.date }), household,
    { history: batchEntry(batch) });
  if (doctors.length > 1) line.doctor = doctors.join('; ');
  const codes = distinctTexts(chargeLines.map((item) => item.code));
  if (codes.length) line.codes = codes.join(', ');
  if (amounts.charges !== null) line.charge = amounts.charges;
  // Asked before the bill goes on: amounts an EOB gave the line stay.
  const keepsEob = Boolean(line.eob) || holdsEobAmounts(line);
  line.bill = {
    date: asText(header.statementDate), account: group.account, practice: practice ? asText(practice.name) : '',
    ...amounts, dueDate: asText(header.dueDate), lines: billLines(group.lines), ref, importId: batch.importId,
    fromEntry: true, balancePrinted: asText(header.balanceDue),
    doctor: asText(line.doctor), npi: asText(line.npi), tin: asText(line.tin), dos: asText(line.dos), codes: asText(line.codes), claim: asText(line.claim),
  };
  line.eobReceived = true;
  line.readWarnings = [];
  if (!keepsEob) {
    line.allowed = null;
    line.insurancePaid = amounts.insPaid;
    line.patientResp = amounts.due === null ? null : roundCents(amounts.due + (amounts.patientPaid ?? 0));
    if (line.selfPay) line.eobImportId = batch.importId;
  }
  recalcEncounter(line, household);
  countUp(batch, 'bills');
  return line;
}

// The parts of the statement (one per account), each with its date and account.
function statementParts(header, lines) {
  const groups = statementGroups(header, lines);
  for (const group of groups) {
    group.date = groupDate(group, header);
    group.account = groupAccount(group, header);
  }
  return groups;
}

// The statement filed in the batch: each part (statementParts) on the line
// its target names ('new' for a new one), with the stored paper (ref). Returns
// the lines billed.
/** @param {Household} household @param {Prefill & {template: string}} filled */
function fileStatementEntry(household, batch, filled, item, { groups, targets, ref }) {
  const header = filled.header;
  const practice = ensureIdentity({ practice: header.practice, npi: header.npi, tin: header.tin }, batch);
  const context = { practice, oneAccount: groups.length === 1, printed: num(header.balanceDue), ref };
  const billed = groups.map((group, i) => fileStatementGroup(household, batch, header, group, { ...context, target: targets[i] }));
  sortEncounters(household.encounters);
  const lineDates = billed.map((line) => asText(line.dos)).sort(compareText);
  const lineDoctors = distinctTexts(filled.lines.map((line) => line.doctor));
  addEntryRecord(household, batch, item, ref, {
    type: 'Bills / Statements', name: `Bill${blank(header.practice) ? '' : ` — ${asText(header.practice).trim()}`}`,
    dos: lineDates[0] || asText(header.visitFrom) || asText(header.statementDate),
    ...practiceFields(practice), doctor: lineDoctors.length ? lineDoctors.join('; ') : asText(header.doctor),
    encounterUids: billed.map((line) => line.uid),
  });
  return billed;
}
