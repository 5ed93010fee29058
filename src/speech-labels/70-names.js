// Names spelled out after they are said: "Peake, spelled P, E, A, K" is Peak.

const SPELLED = /^(.*?)[\s,.]*(?<![\p{L}])(?:spelled|spelt|spelling|spell)\s+((?:\p{L}[\s,.-]+)+\p{L})(?:[.,]\s*)?$/iu;

function applySpelling(text) {
  const t = clean(text);
  const m = SPELLED.exec(t);
  if (!m) return t;
  const letters = m[2].replace(/[^\p{L}]/gu, '');
  const spelled = letters[0].toUpperCase() + letters.slice(1).toLowerCase();
  const name = clean(m[1]);
  if (!name) return spelled;
  // The spelling is of the name's last word.
  const last = /[\p{L}'-]+$/u;
  return last.test(name) ? name.replace(last, spelled) : `${name} ${spelled}`;
}

// A select box's choice, written as the template writes it. An option counts
// when it equals the words, or one holds the other as whole words, so that
// "female" is not read as "M".
function readSelect(field, text) {
  const said = clean(text).toLowerCase();
  if (!said) return '';
  const holds = (outer, inner) => new RegExp(`(?<![\\p{L}\\p{N}])${escapeRegExp(inner)}(?![\\p{L}\\p{N}])`, 'u').test(outer);
  const options = Array.isArray(field?.options) ? field.options : [];
  for (const option of options) {
    const choice = onlyText(option).toLowerCase();
    if (choice && (choice === said || holds(said, choice) || holds(choice, said))) return option;
  }
  return '';
}
