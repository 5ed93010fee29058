// Codes said aloud: "K as in King, 57 point 32" is K57.32, "nine nine two one
// three" is 99213, and "to" or "for" heard between digits was 2 or 4.

function joinSpokenCode(text) {
  let t = ` ${asText(text)} `;
  t = t.replace(/(?<![A-Za-z0-9])([A-Za-z])\.?,?\s+as\s+in\s+[A-Za-z]+[.,]?/gi, (_, letter) => letter.toUpperCase());
  t = t.replace(/(?<=\s)(?:point|dot)(?=\s)/gi, '.');
  t = t.replace(/(?<=\d),(?=\d{3}(?![A-Za-z0-9]))/g, '');
  t = t.replace(/(?<=\d)-(?=\d)/g, '');
  t = t.replace(/(?<=\d)[\s-]*too?[\s-]*(?=\d)/gi, '2');
  t = t.replace(/(?<=\d)[\s-]*for[\s-]*(?=\d)/gi, '4');
  // A number word below ten becomes its digit; the commas and dots around it
  // stay, so that "1, 2" is still two codes.
  t = t.split(/\s+/).map((word) => word.replace(/^([^A-Za-z0-9]*)([A-Za-z][A-Za-z-]*)([^A-Za-z0-9]*)$/, (all, before, core, after) => {
    const n = smallNumber(core);
    return n !== null && n < 10 ? `${before}${n}${after}` : all;
  })).join(' ');
  t = t.replace(/(?<!\S)([A-Z])[\s.,$]+(?=\d)/g, '$1');
  t = t.replace(/(?<!\S)([A-Za-z0-9])\s+(?=[\d.])/g, '$1');
  t = t.replace(/(?<=\d)\s+(?=\d)/g, '');
  return t.replace(/\s*\.\s*/g, '.').trim();
}

// The codes said, upper case, joined with ", ".
function readCode(text) {
  return joinSpokenCode(text).replace(/[.,;]+$/, '')
    .split(/\s*,\s*|\s+and\s+|\s+/i)
    .map((piece) => piece.replace(/^[^A-Za-z0-9]+/, '').replace(/[^A-Za-z0-9.]+$/, '').toUpperCase())
    .filter(Boolean)
    .join(', ');
}
