// The ledger table: the Master Ledger's, the Dashboard's first lines and a
// practice's lines on Provider Ledgers.

const LEDGER_HEADERS = [
  'DOS', 'Provider', 'Service', 'CPT/HCPCS', 'Claim',
  moneyHeader('Charge'), moneyHeader('Allowed'), moneyHeader('Insurance Paid'), moneyHeader('Patient Resp.'),
  moneyHeader('Paid'), moneyHeader('Balance'), 'Status',
];

// The red lines under a status: a bill that differs from the EOB, and an EOB
// that denied a line whose status does not say so.
function statusFlagTexts(line) {
  const flags = [];
  if (billCheck(line)) flags.push('⚠ Bill doesn\'t match EOB');
  const denied = line.eob && typeof line.eob === 'object' && line.eob.denied === true;
  if (denied && !asText(line.status).toLowerCase().includes('denied')) flags.push('Denied by plan');
  return flags;
}

function statusFlags(line) {
  return statusFlagTexts(line).map((flag) => `<small class="flag">${esc(flag)}</small>`).join('');
}

function billAsksText(line) {
  return line.billLower && line.bill ? `Bill asks ${fmt(line.bill.due)}` : '';
}

// The twelve cells of one line; the household's table leaves out the flags.
// ledgerText gives what they read.
function ledgerCells(line, withFlags) {
  const claim = blank(line.claim) ? '<span class="muted">—</span>' : `<b>${esc(line.claim)}</b>`;
  const ref = blank(line.ref) ? '' : `<br><small class="muted">${esc(line.ref)}</small>`;
  const asks = billAsksText(line);
  const billAsks = asks ? `<br><small class="muted">${esc(asks)}</small>` : '';
  return `<td>${esc(fmtDate(line.dos))}</td>`
    + `<td>${esc(provider(line.providerId))}${doctorLine(line)}</td>`
    + `<td>${esc(line.desc)}</td>`
    + `<td>${esc(line.codes)}</td>`
    + `<td>${claim}${ref}${planLine(line)}</td>`
    + `<td class="money">${money(line.charge)}</td>`
    + `<td class="money">${money(line.allowed)}</td>`
    + `<td class="money">${money(line.insurancePaid)}</td>`
    + `<td class="money">${money(line.patientResp)}${billAsks}</td>`
    + `<td class="money">${fmt(line.patientPaid)}</td>`
    + `<td class="money">${fmt(line.balance)}</td>`
    + `<td>${status(line.status)}${withFlags ? statusFlags(line) : ''}</td>`;
}

// The practice's name and the doctor under it as Search reads them, by the
// line's practice and doctor: thousands of lines name the same few, and
// finding each again is most of a text's making. Kept while the model is as
// it was (no commit since), the practices' list the same.
let namesShown = { commits: -1, practices: null, texts: new Map() };

function practiceAndDoctorText(line) {
  if (namesShown.commits !== commitsMade() || namesShown.practices !== D.providers) {
    namesShown = { commits: commitsMade(), practices: D.providers, texts: new Map() };
  }
  const key = `${asText(line.providerId)}\u0000${typeof line.doctor === 'string' ? line.doctor : ''}`;
  let text = typeof line.doctor === 'string' || line.doctor == null ? namesShown.texts.get(key) : undefined;
  if (text === undefined) {
    text = provider(line.providerId) + doctorShown(line);
    if (typeof line.doctor === 'string' || line.doctor == null) namesShown.texts.set(key, text);
  }
  return text;
}

// The text of ledgerCells(line, withFlags) as Search reads it (rowText of
// the markup: the cells' words run together, lower-cased), made without the
// markup, for ledgers of thousands of lines.
function ledgerText(line, withFlags) {
  return searchLower(fmtDate(line.dos) + practiceAndDoctorText(line) + asText(line.desc) + asText(line.codes)
    + (blank(line.claim) ? '—' : asText(line.claim)) + (blank(line.ref) ? '' : asText(line.ref)) + planLineText(line)
    + moneyText(line.charge) + moneyText(line.allowed) + moneyText(line.insurancePaid)
    + moneyText(line.patientResp) + billAsksText(line) + fmt(line.patientPaid) + fmt(line.balance)
    + asText(line.status) + (withFlags ? statusFlagTexts(line).join('') : ''));
}

const LEDGER_AMOUNTS = ['charge', 'allowed', 'insurancePaid', 'patientResp', 'patientPaid', 'balance'];

// How wide the ledger's columns are made: its claim and amount columns as its
// own widest (a claim number is at most 20 characters), its texts at least as
// wide as their longest word.
function ledgerChars(lines) {
  return {
    ...amountChars(lines, LEDGER_AMOUNTS), claim: longestWordChars(lines, 'claim', 20),
    provider: longestPieceChars(lines, (line) => `${provider(line.providerId)} ${asText(line.doctor)}`, 24),
    desc: longestPieceChars(lines, (line) => line.desc, 24),
  };
}

function encounterRow(line) {
  return `<tr data-encounter="${esc(line.id)}">${ledgerCells(line, true)}</tr>`;
}

// A click on a row opens that line's detail.
function encounterTable(lines, empty) {
  const items = objectsIn(lines);
  return listTable('ledger', LEDGER_HEADERS, items, encounterRow,
    empty ?? `No encounters yet for ${shownPatientName()}. Use + Add Encounter to create the first one.`, undefined, ledgerChars(items),
    (line) => ledgerText(line, true));
}
