// The boxes a value can be put into ("Move To", "Put It In"), and the rule
// that words said for a line stay on that line.

const SAME_LINE_MESSAGE = 'Words said for a line can only go into a box on that same line.';

// Every header box, then every line's boxes, as {ref, label}; the source box
// itself is left out, and words said for a line get only that line's boxes.
function allTargets(state, fromRef) {
  const source = lookUp(state, fromRef);
  const onlyLine = source && source.kind === 'chip' ? source.line : null;
  const targets = [];
  const add = (ref, label) => {
    if (ref !== fromRef) targets.push({ ref, label });
  };
  if (!onlyLine) {
    for (const field of state.tpl.header) add(headerRef(field.id), field.box ? `${field.box} · ${field.label}` : field.label);
  }
  state.lines.forEach((line, i) => {
    if (onlyLine && line !== onlyLine) return;
    for (const field of state.tpl.line) {
      add(lineRef(line, field.id), `${lineName(state)} ${i + 1} · ${field.box ? `${field.box} ` : ''}${field.label}`);
    }
  });
  return targets;
}

// True when words said for one line would land anywhere but that line's boxes.
function crossesLine(state, fromRef, toRef) {
  const source = lookUp(state, fromRef);
  if (!source || source.kind !== 'chip' || !source.line) return false;
  const target = lookUp(state, toRef);
  return Boolean(target) && target.line !== source.line;
}
