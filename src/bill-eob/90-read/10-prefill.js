// A form read from a paper as the entry form's Prefill: every value as the
// box takes it (amounts with two decimals), lines numbered from 1, a row that
// was not read kept with its printed words.

const boxValues = (values) => prefillValues(Object.entries(values || {})
  .map(([id, value]) => [id, value, typeof value === 'number']));

function prefillOf(form) {
  return {
    header: boxValues(form.header),
    lines: (form.lines || []).map((line, i) => ({ n: i + 1, fields: boxValues(line.fields), unplaced: line.unplaced || [] })),
    notPlaced: [],
    notes: form.notes || [],
    ...(form.claimCount ? { claimCount: form.claimCount } : {}),
  };
}
