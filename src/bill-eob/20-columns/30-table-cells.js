// Tables whose rows are printed as cells ("03/12/2025  |  Office visit  |  ...
// |  $245.00", as rows rebuilt from word positions are): each cell is read
// under the heading of its own column, an empty cell included.

function tableCells(line) {
  return line.includes('|') ? line.split(/\s*\|\s*/) : null;
}

// What a column that holds no amount gives: the row's date, code, description,
// remark codes, or who gave the care (never part of the description); else nothing.
function cellRole(heading) {
  if (/remark|reason/i.test(heading)) return 'remark';
  if (/descr/i.test(heading)) return 'desc';
  if (/\b(?:codes?|cpt|hcpcs)\b/i.test(heading)) return 'code';
  if (/\b(?:dates?|dos)\b/i.test(heading)) return 'date';
  if (/\b(?:provider|doctor|physician|rendering|clinician|practitioner|staff)\b/i.test(heading)) return 'provider';
  if (/\b(?:service|procedure|item|details?)\b/i.test(heading)) return 'desc';
  return '';
}

// A row's cells by what their columns give: the texts of the cells of each role.
function cellsByRole(cells, roles) {
  const of = (role) => cells.filter((_, i) => roles[i] === role).join(' ');
  const desc = roles.includes('desc') ? of('desc') : cells.filter((_, i) => !roles[i]).join(' ');
  const code = firstCode(withoutDates(withoutAmounts(of('code')))) || lineParts(desc).code;
  return { date: datesIn(of('date'))[0] || datesIn(cells.join(' '))[0] || '', code, desc: collapse(lineParts(desc).rest) };
}

// The amount a row prints in the cell of each of the keys, or null.
function cellAmount(cells, roles, key) {
  const at = roles.indexOf(key);
  const found = at < 0 ? [] : amountsIn(cells[at]);
  return found.length ? found[0].value : null;
}
