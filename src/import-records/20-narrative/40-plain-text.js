// Narrative as plain text for Medical Records.

const SHORT_LABEL = 40;

// One line per row: "Heading: value" pieces joined by " · ", where a short
// value ending in a colon labels the value after it.
function rowLine(headers, row, spans) {
  const pieces = [];
  let label = '';
  row.forEach((value, c) => {
    if (!value || (spans && spans[c])) return;
    if (/:\s*$/.test(value) && value.trim().length <= SHORT_LABEL) {
      label = value.trim();
    } else if (label) {
      pieces.push(`${label} ${value}`);
      label = '';
    } else {
      pieces.push(headers[c] ? `${headers[c]}: ${value}` : value);
    }
  });
  if (label) pieces.push(label);
  return pieces.join(' · ');
}

function tableText(table) {
  const lines = table.rows.map((row, r) => rowLine(table.headers, row, table.spans[r])).filter(Boolean);
  return [table.caption, ...lines].filter(Boolean).join('\n');
}

const TABLE_MARKER = /^\[table#\d+\]:?$/i;
const TABLE_RULE = /^\|?(?:-{3,}\|)+$/;

// Portal notes keep the marks of the editor they were typed in: emphasis
// asterisks, "[table#1]" markers and tables drawn with bars and hyphens.
function cleanNote(text) {
  const unmarked = String(text ?? '')
    .replace(/Formatting of this note might be different from the original\.?/gi, '')
    .replace(/\*\*\[image\]\*\*/gi, '')
    .replace(/\*\*/g, '')
    .replace(/(^|[\s|])\*([^*\n]+?)\s*\*(?=[\s|]|$)/g, '$1$2');
  const lines = [];
  for (const raw of unmarked.split('\n')) {
    const line = raw.replace(/[ \t]+/g, ' ').trimEnd();
    const trimmed = line.trim();
    if (TABLE_MARKER.test(trimmed) || TABLE_RULE.test(trimmed)) continue;
    if (trimmed.length > 1 && trimmed.startsWith('|') && trimmed.endsWith('|')) {
      lines.push(trimmed.slice(1, -1).split('|').map((cell) => cell.trim())
        .filter((cell) => cell && cell !== '•').join(' · '));
    } else {
      lines.push(line);
    }
  }
  return lines.join('\n').replace(/\n{3,}/g, '\n\n').trim();
}

const DIAGNOSIS_CODE = '[A-TV-Z][0-9][0-9AB](?:\\.[0-9A-TV-Z]{1,4})?';
const CODE_BEFORE_COLON = new RegExp(`\\s+(?=${DIAGNOSIS_CODE}:\\s)`, 'g');
const CAPITAL_HEADING = /\s+((?:[A-Z][A-Z/&,'()-]+\s){0,8}[A-Z][A-Z/&'()-]{2,}:\s)/g;

// A long note pasted as one line, broken at its headings, codes and dashes.
function readable(text) {
  if (!text || text.includes('\n') || text.length < 200) return text;
  return text
    .replace(CODE_BEFORE_COLON, '\n')
    .replace(CAPITAL_HEADING, '\n\n$1')
    .replace(/\s+-\s+(?=[A-Z])/g, '\n- ')
    .trim();
}
