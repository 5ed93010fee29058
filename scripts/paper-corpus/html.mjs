// The pieces a layout builds a paper's HTML from: the page with its font and
// paper size, and tables made from column descriptions. Every value of the
// content goes through esc.
import { esc } from './format.mjs';

// page({ title, font, size, css, body, margin, paper }): a whole HTML document.
// font: the family the paper prints in; Chromium embeds it in the PDF.
export function page({ title, font, size = '9pt', css = '', body, margin = '0.6in', paper = 'Letter' }) {
  return `<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>${esc(title)}</title>
<style>
  @page { size: ${paper}; margin: ${margin}; }
  * { box-sizing: border-box; }
  body { margin: 0; font-family: "${font}"; font-size: ${size}; color: #1a1a1a; }
  table { border-collapse: collapse; }
  td, th { font-weight: normal; text-align: left; vertical-align: top; }
  .amt { text-align: right; white-space: nowrap; }
  .nowrap { white-space: nowrap; }
  b, strong, th { font-weight: bold; }
${css}
</style>
</head>
<body>
${body}
</body>
</html>
`;
}

// A table from columns { head, value(row) -> text, cls, html }: the heading
// may hold <br> (it is markup of the layout's own); values are escaped unless
// the column says it gives markup. rows: the content's rows, or { html } for
// a row the layout writes itself (group headings, subtotals).
export function table(columns, rows, { cls = '', headCls = '' } = {}) {
  const head = `<tr class="${headCls}">${columns.map((column) => `<th class="${column.cls || ''}">${column.head}</th>`).join('')}</tr>`;
  const body = rows.map((row) => {
    if (row && typeof row.html === 'string') return row.html;
    const cells = columns.map((column) => {
      const value = column.value(row);
      const shown = value === undefined || value === null ? '' : column.html ? value : esc(value);
      return `<td class="${column.cls || ''}">${shown}</td>`;
    });
    return `<tr>${cells.join('')}</tr>`;
  });
  return `<table class="${cls}">\n<thead>${head}</thead>\n<tbody>\n${body.join('\n')}\n</tbody>\n</table>`;
}

// A run of label/value pairs as table rows, two cells each.
export const pairRows = (pairs) => pairs.filter(([, value]) => value !== undefined && value !== null && value !== '')
  .map(([label, value]) => `<tr><td class="label">${esc(label)}</td><td class="value">${esc(value)}</td></tr>`).join('\n');

// Address lines, one <div> each.
export const lines = (texts) => texts.filter(Boolean).map((text) => `<div>${esc(text)}</div>`).join('');

// One cell of an amount for each key of a row, printed by format.
export const amountCells = (row, keys, format) => keys.map((key) => `<td class="amt">${format(row[key])}</td>`).join('');

// Table columns of amounts from [heading, key] pairs, printed by format.
export const amountColumns = (pairs, format) => pairs.map(([head, key]) => ({ head, cls: 'amt', value: (row) => format(row[key]) }));
