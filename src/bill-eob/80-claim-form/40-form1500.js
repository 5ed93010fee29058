// A fillable CMS-1500's typed boxes, as the form's own values.

const DIAGNOSIS_LETTERS = 'abcdefghijkl';

function form1500(boxes) {
  const { form } = formRead(boxes);
  const header = prefillValues([['b33', form.practice], ['b25', form.tin], ['b33a', form.npi], ['b28', form.charge, true], ['b31', form.doctor]]);
  (Array.isArray(form.dx) ? form.dx : []).slice(0, 12).forEach((code, i) => {
    if (!blank(code)) header[`b21${DIAGNOSIS_LETTERS[i]}`] = heardValue(asText(code));
  });
  const lines = (Array.isArray(form.cpt) ? form.cpt : []).map((code, i) => ({
    n: i + 1,
    fields: prefillValues([['code', code], ...(i === 0 ? [['fromDate', form.dos]] : [])]),
  }));
  return { header, lines, notPlaced: [], notes: ['These values came straight from the form\'s typed boxes.'] };
}
