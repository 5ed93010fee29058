// Lab and imaging results as short lines.

const ABBREVIATIONS = new Set([
  'poct', 'cbc', 'tsh', 'ecg', 'ekg', 'hiv', 'mri', 'mra', 'ct', 'cta', 'xr', 'us', 'ua', 'psa', 'bmp',
  'cmp', 'hdl', 'ldl', 'inr', 'ptt', 'pt', 'rbc', 'wbc', 'iv', 'a1c', 'pcr', 'rsv', 'covid', 'sars',
  'ana', 'esr', 'crp', 'bnp', 'cea', 'afp', 'hcg', 'abg', 'vbg', 'wam', 'ii', 'iii',
]);
const SMALL_WORDS = new Set(['with', 'and', 'of', 'the', 'for', 'to', 'in', 'w']);

// "CBC WITH AUTO DIFFERENTIAL" reads "CBC with Auto Differential"; a text
// already in mixed case stays as written.
function titleish(text) {
  const value = String(text ?? '');
  if (/\p{Ll}/u.test(value)) return value;
  return value.toLowerCase().replace(/[\p{L}\p{N}]+/gu, (word) => {
    if (ABBREVIATIONS.has(word) || (word.length >= 2 && !/[aeiouy]/.test(word))) return word.toUpperCase();
    if (SMALL_WORDS.has(word)) return word;
    return word[0].toUpperCase() + word.slice(1);
  });
}

const isRangeHeading = (heading) => /ref(?:erence)? ?range/.test(heading) || heading.includes('normal');

function rangeNote(range) {
  return range && range !== '%' ? `    (normal ${range})` : '';
}

function resultText(item) {
  const lines = [];
  const extras = [];
  for (const table of item.tables) {
    const { headers, rows } = table;
    const first = (headers[0] || '').toLowerCase();
    const component = column(headers, (h) => h === 'component' || h === 'test' || h === 'name');
    const value = column(headers, (h) => h === 'value' || h === 'result');
    if (component >= 0 && value >= 0) {
      const range = column(headers, isRangeHeading);
      for (const row of rows) {
        lines.push(`${row[component]}: ${row[value] || '—'}${range >= 0 ? rangeNote(row[range]) : ''}`);
      }
      const firstIn = (c) => (c >= 0 ? rows.map((row) => row[c]).find(Boolean) || '' : '');
      const time = firstIn(column(headers, (h) => h.includes('analysis time')));
      const place = firstIn(column(headers, (h) => h.includes('performed at')));
      if (time || place) extras.push(['Analyzed', time, place && `at ${place}`].filter(Boolean).join(' '));
    } else if (first.startsWith('authorizing provider')) {
      if (rows.length && rows[0][0]) extras.push(`Ordered by: ${rows[0][0]}`);
    } else if (first.startsWith('specimen') || first.startsWith('performing organization')) {
      const pieces = rows.length ? rows[0].map((cell, c) => (cell ? `${headers[c]}: ${cell}` : '')).filter(Boolean) : [];
      if (pieces.length) extras.push(pieces.join(' · '));
    } else {
      const text = tableText(table);
      if (text) lines.push(text);
    }
  }
  return [lines.join('\n'), item.paras.join('\n'), extras.join('\n')].filter(Boolean).join('\n\n');
}

// The first heading of a result table that is bookkeeping on the Health
// Summary; its text stays in the record.
const NOISE_TABLE = /^(?:specimen|performing organization|authorizing provider|anatomical location)|^narrative$/i;
