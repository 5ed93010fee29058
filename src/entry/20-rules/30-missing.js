// What a paper of each template usually has, and which of it is still empty.
// The list is shown under "Not Filled In Yet" and goes into the saved entry.

// Template id to [header field ids, line field ids]; the Other template has none.
const USUAL_FIELDS = {
  statement: [['practice', 'patient', 'account', 'statementDate', 'balanceDue'], ['date', 'code', 'desc', 'charge']],
  cms1500: [['b2', 'b1a', 'b21a', 'b25', 'b28', 'b33'], ['fromDate', 'code', 'charge']],
  ub04: [['fl1', 'fl5', 'fl6from', 'fl8', 'fl47total', 'fl67'], ['rev', 'date', 'charge']],
  eob: [['plan', 'patient', 'claim', 'practice', 'processedDate'], ['date', 'code', 'billed', 'allowed', 'paid', 'owe']],
  letter: [['decision', 'letterDate', 'authNo', 'service', 'practice'], []],
};

function holdsValue(values, id) {
  return Object.hasOwn(values, id) && asText(values[id].value) !== '';
}

function lineHoldsValue(line) {
  return Object.keys(line.fields).some((id) => holdsValue(line.fields, id));
}

function missingList(state) {
  if (!Object.hasOwn(USUAL_FIELDS, state.tpl.id)) return [];
  const [headerIds, lineIds] = USUAL_FIELDS[state.tpl.id];
  const labelOf = (fields, id) => (fieldOf(fields, id) || { label: id }).label;
  const missing = headerIds.filter((id) => !holdsValue(state.header, id)).map((id) => labelOf(state.tpl.header, id));
  state.lines.forEach((line, i) => {
    if (!lineHoldsValue(line)) return;
    const lacking = lineIds.filter((id) => !holdsValue(line.fields, id)).map((id) => labelOf(state.tpl.line, id));
    if (lacking.length) missing.push(`${lineName(state)} ${i + 1}: ${lacking.join(', ')}`);
  });
  if (state.lines.length && !state.lines.some(lineHoldsValue)) missing.push(`At least one ${lineName(state)}`);
  return missing;
}
