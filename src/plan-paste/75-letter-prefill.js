// A plan letter's printed values as the plan letter form's boxes; null when
// the text is no letter about an authorization.

function letterPrefill(text) {
  let letter;
  try {
    letter = parseAuthLetter(text);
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
