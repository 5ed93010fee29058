// An EOB's claim as the EOB form's boxes, one claim a form (options.claim, from
// 0); an EOB of several claims says so in the form's notes. Null when the text
// holds no claim.

const EOB_LINE_AMOUNTS = [['billed', 'billed'], ['allowed', 'allowed'], ['paid', 'paid'], ['owe', 'patient'],
  ['deductible', 'deductible'], ['copay', 'copay'], ['coinsurance', 'coinsurance'], ['notCovered', 'notCovered'], ['discount', 'discount']];

function eobLineValues(line, claim) {
  return prefillValues([
    ['date', line.date || line.dos || claim.dos], ['code', line.code || line.codes], ['desc', line.desc],
    ...EOB_LINE_AMOUNTS.map(([id, key]) => [id, line[key], true]),
  ]);
}

function eobPrefill(text, options) {
  const eob = parseEobText(text);
  const claims = objectsIn(eob && eob.claims);
  if (!claims.length) return null;
  const index = Math.min(Math.max(0, Math.floor(Number(options && options.claim)) || 0), claims.length - 1);
  const claim = claims[index];
  const remarks = Array.isArray(claim.remarks) ? claim.remarks.map(asText).filter(Boolean).join(', ') : '';
  const own = objectsIn(claim.lines);
  const lines = own.length ? own.map((line) => eobLineValues(line, claim))
    : [eobLineValues({ ...claim, patient: claim.patientExplicit ? claim.patient : null }, claim)];
  const prefill = {
    header: prefillValues([['plan', eob.plan], ['member', eob.member], ['memberId', eob.memberId],
      ['patient', claim.patientName || eob.patientName], ['group', eob.group], ['claim', claim.claim], ['practice', claim.practice], ['doctor', claim.doctor],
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
