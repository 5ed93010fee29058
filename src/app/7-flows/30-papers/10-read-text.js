// A paper's typed words read into the boxes of a template, exactly as
// printed. Only the statement, EOB and plan letter are read from text.

const heardValue = (value) => ({ value, heard: value });

// Values only where the reader found one; amounts with two decimals.
function prefillValues(pairs) {
  const values = {};
  for (const [id, value, money] of pairs) {
    if (value === null || value === undefined || value === '') continue;
    if (money) {
      if (typeof value !== 'number' || !Number.isFinite(value)) continue;
      values[id] = heardValue(value.toFixed(2));
    } else if (asText(value).trim() !== '') {
      values[id] = heardValue(asText(value));
    }
  }
  return values;
}

function billPrefill(text) {
  const bill = OVL_BILLS.parseBill(text);
  if (!bill || (!objectsIn(bill.visits).length && blank(bill.practice))) return null;
  const lines = [];
  for (const visit of objectsIn(bill.visits)) {
    const items = objectsIn(visit.lines);
    if (!items.length) {
      lines.push(prefillValues([['date', visit.dos], ['code', visit.codes], ['charge', visit.charges, true],
        ['insPaid', visit.insPaid, true], ['adjustment', visit.adjustments, true], ['patientPaid', visit.patientPaid, true]]));
      continue;
    }
    for (const item of items) {
      const charge = item.kind === 'charge' ? item.amount : null;
      lines.push(prefillValues([['date', item.date || visit.dos], ['code', item.code], ['desc', item.desc], ['charge', charge, true]]));
    }
  }
  const totals = bill.totals || {};
  return {
    header: prefillValues([['practice', bill.practice], ['doctor', bill.doctor], ['npi', bill.npi], ['tin', bill.tin],
      ['account', bill.account], ['statementDate', bill.statementDate], ['dueDate', bill.dueDate], ['balanceDue', totals.due, true]]),
    lines: lines.map((fields, i) => ({ n: i + 1, fields })),
    notPlaced: [],
    notes: [],
  };
}

function statementPrefill(text) {
  if (OVL_STATEMENT.looksLikeStatement(text)) return OVL_STATEMENT.read(text);
  return billPrefill(text);
}

const EOB_LINE_AMOUNTS = [['billed', 'billed'], ['allowed', 'allowed'], ['paid', 'paid'], ['owe', 'patient'],
  ['deductible', 'deductible'], ['copay', 'copay'], ['coinsurance', 'coinsurance'], ['notCovered', 'notCovered'], ['discount', 'discount']];

function eobLineValues(line, claim) {
  return prefillValues([
    ['date', line.date || line.dos || claim.dos], ['code', line.code || line.codes], ['desc', line.desc],
    ...EOB_LINE_AMOUNTS.map(([id, key]) => [id, line[key], true]),
  ]);
}

function eobPrefill(text, options) {
  const eob = OVL_BILLS.parseEob(text);
  const claims = objectsIn(eob && eob.claims);
  if (!claims.length) return null;
  const index = Math.min(Math.max(0, Math.floor(Number(options && options.claim)) || 0), claims.length - 1);
  const claim = claims[index];
  const remarks = Array.isArray(claim.remarks) ? claim.remarks.map(asText).filter(Boolean).join(', ') : '';
  const own = objectsIn(claim.lines);
  const lines = own.length ? own.map((line) => eobLineValues(line, claim))
    : [eobLineValues({ ...claim, patient: claim.patientExplicit ? claim.patient : null }, claim)];
  const prefill = {
    header: prefillValues([['plan', eob.plan], ['claim', claim.claim], ['practice', claim.practice], ['doctor', claim.doctor],
      ['npi', claim.npi], ['tin', claim.tin], ['processedDate', eob.statementDate], ['totalBilled', claim.billed, true],
      ['totalAllowed', claim.allowed, true], ['totalPaid', claim.paid, true],
      ['totalOwe', claim.patientExplicit ? claim.patient : null, true], ['remarks', remarks]]),
    lines: lines.map((fields, i) => ({ n: i + 1, fields })),
    notPlaced: [],
    notes: [],
    claimCount: claims.length,
  };
  if (claims.length > 1) {
    const follows = index + 1 < claims.length ? ' After you save it, the next claim opens in a new form.' : '';
    prefill.notes.push(`This EOB has ${claims.length} claims. This form is claim ${index + 1} of ${claims.length} `
      + `(${asText(claim.claim) || 'no number'}).${follows}`);
  }
  return prefill;
}

function letterPrefill(text) {
  let letter;
  try {
    letter = OVL_PLANPASTE.parseAuthLetter(text);
  } catch {
    return null;
  }
  const decided = letter && (letter.kind === 'Approved' || letter.kind === 'Denied');
  if (!letter || (blank(letter.authNo) && !decided && blank(letter.service))) return null;
  let decision = '';
  if (decided) decision = letter.kind;
  else if (!blank(letter.kind)) decision = 'Other letter';
  return {
    header: prefillValues([['plan', letter.plan], ['decision', decision], ['letterDate', letter.letterDate], ['authNo', letter.authNo],
      ['service', letter.service], ['units', letter.units], ['from', letter.validFrom || letter.stayFrom], ['to', letter.validTo],
      ['requestedBy', letter.requestedBy], ['practice', letter.practice || letter.provider], ['doctor', letter.doctor],
      ['npi', letter.npi], ['tin', letter.tin], ['reason', letter.reason], ['noPay', letter.noPay], ['appealBy', letter.appealBy]]),
    lines: [],
    notPlaced: [],
    notes: [],
  };
}

// options.claim: for an EOB, the claim this form is for (0-based).
function readTextForTemplate(text, templateId, options = {}) {
  const words = asText(text);
  if (templateId === 'statement') return statementPrefill(words);
  if (templateId === 'eob') return eobPrefill(words, options);
  if (templateId === 'letter') return letterPrefill(words);
  return null;
}
