// The spoken labels of a template's boxes.

// A template as the reader uses it: anything that is not one reads as a
// template without boxes.
function templateShape(template) {
  const boxes = (list) => (Array.isArray(list) ? list.filter((f) => f && typeof f === 'object') : []);
  return {
    title: onlyText(template?.title),
    header: boxes(template?.header),
    line: boxes(template?.line),
  };
}

// A box's spoken labels: its label without the parts in parentheses, then its
// `say` words; no repeats, nothing of one character.
function spokenLabels(field) {
  const label = onlyText(field.label).replace(/\s*\([^)]*\)\s*/g, ' ').trim().toLowerCase();
  const say = Array.isArray(field.say) ? field.say.map(onlyText) : [];
  return [...new Set([label, ...say])].filter((phrase) => phrase.length > 1);
}

function labelsFor(template) {
  const shape = templateShape(template);
  const phrases = (fields, scope) => fields.flatMap((field) => spokenLabels(field).map((phrase) => ({ phrase, field, scope })));
  return { header: phrases(shape.header, 'header'), line: phrases(shape.line, 'line') };
}

// Labels longest first; equal lengths keep header before line, then box
// order, then the label before its say words. One box per phrase and scope.
function labelOrder(labels) {
  const taken = new Set();
  return [...labels.header, ...labels.line]
    .sort((a, b) => b.phrase.length - a.phrase.length)
    .filter(({ phrase, scope }) => {
      const key = `${scope} ${phrase}`;
      if (taken.has(key)) return false;
      taken.add(key);
      return true;
    });
}

// A label phrase as it may be said: its words apart by any white space, or by
// one space each.
const phrasePattern = (phrase) => phrase.split(/\s+/).map(escapeRegExp).join('\\s+');
const spacedPattern = (phrase) => phrase.split(/\s+/).map(escapeRegExp).join(' ');

// What reading a text against one template needs of it. Where one label
// starts, any label shorter or later in that order starting there too can
// never be kept (it starts inside the first), so one expression tried at every
// place finds all the labels that matter, overlapping ones too.
function readingPlan(template) {
  const shape = templateShape(template);
  const labels = labelsFor(shape);
  const firstLabel = new Map();
  for (const label of labelOrder(labels)) if (!firstLabel.has(label.phrase)) firstLabel.set(label.phrase, label);
  const lineBoxOf = new Map(); // a header label said on a line reaches the first line box that shares it
  for (const { phrase, field } of labels.line) if (!lineBoxOf.has(phrase)) lineBoxOf.set(phrase, field);
  // Words apart by one space each, or by any white space: the first is faster.
  const anyOf = (pattern) => (firstLabel.size ? new RegExp(`(?:${[...firstLabel.keys()].map(pattern).join('|')})(?![A-Za-z])`, 'gi') : null);
  const doctorIn = (fields) => fields.find((field) => field.id === 'doctor');
  return {
    shape, firstLabel, lineBoxOf,
    anyLabel: anyOf(phrasePattern),
    anyLabelSpaced: anyOf(spacedPattern),
    moneyBox: shape.line.find((field) => field.kind === 'money'),
    lineDoctor: doctorIn(shape.line),
    headerDoctor: doctorIn(shape.header),
  };
}

// The six templates never change, so each is planned once; any other object
// is planned at every reading.
const plans = new WeakMap();
function planFor(template) {
  const constant = template && typeof template === 'object' && Object.isFrozen(template)
    && Object.isFrozen(template.header) && Object.isFrozen(template.line);
  if (!constant) return readingPlan(template);
  if (!plans.has(template)) plans.set(template, readingPlan(template));
  return plans.get(template);
}
