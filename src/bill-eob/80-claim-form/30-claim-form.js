// A fillable claim form's typed boxes into the values of a claim, read from the
// boxes' names whatever program made the form: dates put back together from
// month, day and year boxes, codes, identity numbers, the total charge, the
// practice and the doctor.

// "sv24aFromMM" has the words sv, 24, a, from, mm.
function formBoxWords(name) {
  return asText(name)
    .replace(/(\p{Ll})(\p{Lu})/gu, '$1 $2')
    .replace(/(\p{L})(\p{N})/gu, '$1 $2')
    .replace(/(\p{N})(\p{L})/gu, '$1 $2')
    .toLowerCase()
    .split(/[^\p{L}\p{N}]+/u)
    .filter(Boolean);
}

const FORM_DATE_PART_WORDS = ['mm', 'dd', 'yy', 'yyyy', 'month', 'day', 'year'];
const formHasAny = (words, wanted) => wanted.some((word) => words.includes(word));

// The date of service from month, day and year boxes: of the groups that are
// neither a birth date nor a service end date, the lowest service line's.
function formServiceDateFromParts(parts) {
  const groups = new Map();
  for (const { group, part, value } of parts) {
    if (!groups.has(group)) groups.set(group, {});
    const found = groups.get(group);
    if (found[part] === undefined) found[part] = value;
  }
  let best = null;
  for (const [group, found] of groups) {
    if (found.month === undefined || found.day === undefined || found.year === undefined) continue;
    const words = group.split(' ');
    if (formHasAny(words, ['birth', 'dob'])) continue;
    const service = formHasAny(words, ['sv', 'svc', 'service', 'dos']);
    if (service && formHasAny(words, ['end', 'to', 'thru', 'through'])) continue;
    if (!service && !words.includes('from')) continue;
    const lineDigits = /\d+/.exec(words.join(''));
    const line = lineDigits ? Number(lineDigits[0]) : 1;
    if (!best || line < best.line) best = { line, found };
  }
  if (!best) return '';
  const { month, day, year } = best.found;
  return calendarDate(printedYear(year), month, day);
}

const FORM_CPT = /^[A-Za-z0-9]\d{3}[A-Za-z0-9]$/;
const FORM_DX = /^[A-Za-z]?\d{1,3}[A-Za-z0-9]?(?:\.[A-Za-z0-9]{1,4})?$/;
const FORM_TIN = /^\d{2}-?\d{7}$/;
const FORM_NPI = /^\d{10}$/;

// Each box gives at most one value, by the first rule that fits it.
function formReadBox(words, value, form) {
  if (formHasAny(words, ['cpt', 'hcpcs', 'procedure', 'proc'])
    && !formHasAny(words, ['mod', 'modifier', 'desc', 'description']) && FORM_CPT.test(value)) {
    if (!form.cpt.includes(value.toUpperCase())) form.cpt.push(value.toUpperCase());
    return;
  }
  if (formHasAny(words, ['diagnosis', 'diag', 'dx', 'icd'])
    && !formHasAny(words, ['pointer', 'ptr', 'ind', 'indicator', 'qual']) && FORM_DX.test(value)) {
    if (!form.dx.includes(value.toUpperCase())) form.dx.push(value.toUpperCase());
    return;
  }
  if (formHasAny(words, ['tax', 'tin', 'ein', 'fein']) && FORM_TIN.test(value)) {
    if (!form.tin) form.tin = value.replace(/\D/g, '');
    return;
  }
  if (words.includes('npi') && FORM_NPI.test(value)) {
    if (!form.npi) form.npi = value;
    return;
  }
  if ((words.includes('total') && formHasAny(words, ['charge', 'charges', 'chg', 'ch']))
    || (words[0] === 't' && words.includes('charge'))) {
    const amount = typedAmount(value);
    if (amount !== null) form.charge = amount;
    return;
  }
  const wholeDate = words.includes('date') && formHasAny(words, ['service', 'dos', 'sv', 'svc']) ? dateIn(value) : '';
  if (wholeDate) {
    if (!form.dos) form.dos = wholeDate;
    return;
  }
  if (words.includes('name') && formHasAny(words, ['billing', 'bill', 'practice', 'facility', 'fac', 'group', 'org', 'clinic'])) {
    // The billing provider is the practice; a service facility only stands in for one.
    if (!formHasAny(words, ['facility', 'fac']) || !form.practice) form.practice = value;
    return;
  }
  if (words.includes('name') && formHasAny(words, ['physician', 'phys', 'rendering', 'doctor'])
    && !words.includes('referring') && !form.doctor) {
    form.doctor = value;
  }
}

// Without a total, the service lines' charges added up.
function formLineChargesTotal(boxes) {
  let total = null;
  for (const { words, value } of boxes) {
    if (!formHasAny(words, ['ch', 'charge', 'charges', 'chg']) || words.includes('total')) continue;
    if (!words.some((word) => /^\d+$/.test(word))) continue;
    const amount = typedAmount(value);
    if (amount !== null) total = roundCents((total ?? 0) + amount);
  }
  return total;
}

function formRead(boxes) {
  const form = { dos: '', cpt: [], dx: [], tin: '', npi: '', charge: null, practice: '', doctor: '' };
  const named = (Array.isArray(boxes) ? boxes : []).map((box) => ({
    words: formBoxWords(box && box.name),
    value: asText(box && box.value).trim(),
  }));
  const dateParts = [];
  const others = [];
  for (const box of named) {
    const partWord = box.words.find((word) => FORM_DATE_PART_WORDS.includes(word));
    if (partWord && /^\d{1,4}$/.test(box.value)) {
      const part = partWord[0] === 'm' ? 'month' : partWord[0] === 'd' ? 'day' : 'year';
      dateParts.push({ group: box.words.filter((word) => word !== partWord).join(' '), part, value: box.value });
    } else {
      others.push(box);
    }
  }
  form.dos = formServiceDateFromParts(dateParts);
  for (const { words, value } of others) formReadBox(words, value, form);
  if (!form.charge) {
    const lines = formLineChargesTotal(named);
    if (lines !== null) form.charge = lines;
  }
  form.practice = OVL_PROVIDERS.safeName(form.practice);
  form.doctor = OVL_PROVIDERS.safeName(form.doctor);
  return { form };
}
