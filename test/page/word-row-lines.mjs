// Word rows for the paper readers' tests, from lines given as [top, [text, left] ...]: each word `width` units a
// letter wide and `height` high, the words of one cell laid out from its left a space apart.
export function wordRowLines(width = 9, height = 16) {
  const rows = (lines) => lines.flatMap(([top, ...words], i) => words.map(([text, left], w) => [
    '5', 1, 1, 1, i + 1, w + 1, left, top, width * text.length, height, 95, text,
  ].join('\t'))).join('\n');
  const cell = (text, left) => text.split(' ').map((word, k, all) => [word, left + width * (all.slice(0, k).join(' ').length + (k ? 1 : 0))]);
  const line = (top, ...cells) => [top, ...cells.flatMap(([text, left]) => cell(text, left))];
  return { rows, cell, line };
}
