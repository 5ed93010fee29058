// The spoken labels of a template's boxes.

// A template as the reader uses it: anything that is not one reads as a
// template without boxes.
function templateShape(template) {
  const boxes = (list) => (Array.isArray(list) ? list.filter((f) => f && typeof f === 'object') : []);
  return {
    title: asText(template?.title),
    header: boxes(template?.header),
    line: boxes(template?.line),
  };
}

// A box's spoken labels: its label without the parts in parentheses, then its
// `say` words; no repeats, nothing of one character.
function spokenLabels(field) {
  const label = asText(field.label).replace(/\s*\([^)]*\)\s*/g, ' ').trim().toLowerCase();
  const say = Array.isArray(field.say) ? field.say.map(asText) : [];
  return [...new Set([label, ...say])].filter((phrase) => phrase.length > 1);
}

const sameSay = (field, phrase) => spokenLabels(field).includes(phrase);

function labelsFor(template) {
  const shape = templateShape(template);
  const phrases = (fields, scope) => fields.flatMap((field) => spokenLabels(field).map((phrase) => ({ phrase, field, scope })));
  return { header: phrases(shape.header, 'header'), line: phrases(shape.line, 'line') };
}
