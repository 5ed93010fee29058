// "Words To Say": a printable sheet of the labels to say for the template,
// the example, and tips.

const SAY_TIPS = [
  'Spell names that could be spelled more than one way: "Dr. Peak, spelled P, E, A, K."',
  'Spell codes with letters: "K as in King, 57 point 32."',
  'Say "Doctor" before a doctor\'s name.',
  'Amounts: "$100" or "one hundred dollars and fifty cents."',
];

// One row per box: its number, its label without the parts in parentheses,
// and up to four more of its spoken labels.
function sayTable(fields, phrases) {
  const rows = fields.map((field) => {
    const also = phrases.filter((phrase) => phrase.field === field && phrase.phrase.length > 2)
      .slice(0, 4).map((phrase) => phrase.phrase);
    const label = asText(field.label).replace(/\s*\([^)]*\)/g, '');
    return `<tr><td>${esc(field.box || '')}</td><td><strong>${esc(label)}</strong></td><td>${esc(also.join(' · '))}</td></tr>`;
  });
  return '<table><thead><tr><th>Box</th><th>Label</th><th>Also Understood</th></tr></thead>'
    + `<tbody>${rows.join('')}</tbody></table>`;
}

function cheatSheetMarkup(state) {
  const { tpl } = state;
  const labels = OVL_SPEECH.labelsFor(tpl);
  const example = sayWords(tpl);
  let html = '<p>Say the label, then what\'s printed. Nothing goes into a box unless its label was said.</p>';
  if (example) html += `<p>Example: <em>${esc(example)}</em></p>`;
  if (tpl.header.length) html += `<h2>About The Paper</h2>${sayTable(tpl.header, labels.header)}`;
  if (tpl.line.length) {
    const name = lineName(state);
    html += `<h2>${esc(`Each ${name} — Start With "${name} 1", "${name} 2"…`)}</h2>${sayTable(tpl.line, labels.line)}`;
  }
  return `${html}<h2>Tips</h2><ul>${SAY_TIPS.map((tip) => `<li>${esc(tip)}</li>`).join('')}</ul>`;
}
