// An entry's readable text: what the form held, one value a line, kept with
// the medical record the entry makes.

function entryFieldLabel(fields, id) {
  const field = (Array.isArray(fields) ? fields : []).find((candidate) => candidate.id === id);
  if (!field) return id;
  return field.box ? `${field.box} ${field.label}` : field.label;
}

function entryText(filled) {
  const template = OVL_TEMPLATES.BY_ID[filled.template] || { title: asText(filled.template), header: [], line: [] };
  const lineName = template.lineName || 'Line';
  const text = [`${template.title} (entered ${fmtDate(today())})`];
  for (const [id, value] of Object.entries(filled.header || {})) text.push(`${entryFieldLabel(template.header, id)}: ${asText(value)}`);
  (Array.isArray(filled.lines) ? filled.lines : []).forEach((line, i) => {
    const values = Object.entries(line || {}).map(([id, value]) => `${entryFieldLabel(template.line, id)} ${asText(value)}`);
    text.push(`${lineName} ${i + 1}: ${values.join(' · ')}`);
  });
  for (const row of objectsIn(filled.free)) text.push(`${asText(row.label) || '(no name)'}: ${asText(row.value)}`);
  for (const kept of objectsIn(filled.custom)) {
    const line = kept.line === null || kept.line === undefined || kept.line === '' ? '' : ` (line ${kept.line})`;
    text.push(`${asText(kept.name)}${line}: ${asText(kept.value)}`);
  }
  const leftovers = Array.isArray(filled.leftovers) ? filled.leftovers.map(asText) : [];
  if (leftovers.length) text.push(`Said but not placed: ${leftovers.join(' | ')}`);
  if (!blank(filled.transcript)) text.push(`What was heard: ${asText(filled.transcript)}`);
  const { paper } = filled;
  if (paper && paper.kind === 'text' && !blank(paper.text)) text.push(`Pasted words:\n${asText(paper.text)}`);
  return text.join('\n');
}
