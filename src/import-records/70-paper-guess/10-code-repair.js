// Codes a scanner or a copy misread: "110" for I10 under a diagnosis heading.

// A heading whose line and the 12 lines after it hold diagnosis codes.
const CODE_HEADING = /\b(?:diagnos[ie]s|assessment|impression|problems?|dx|icd)\b/i;
const CODE_WINDOW = 12;
// "1" or "l" read for I, "O" for 0, in a code after "word (" or " - ".
const MISREAD_CODE = /([a-z]\s*\(|\s[-–]\s)([1l])([0-9O]{2})((?:\.[0-9A-Z]{1,4})?)(?=[)\s,;]|$)/g;

function ocrFixCodes(text) {
  const lines = asText(text).split('\n');
  let windowEnd = -1;
  return lines.map((line, index) => {
    if (CODE_HEADING.test(line)) windowEnd = Math.max(windowEnd, index + CODE_WINDOW);
    if (index > windowEnd) return line;
    return line.replace(MISREAD_CODE, (_, before, one, two, rest) => `${before}I${two.replace(/O/g, '0')}${rest}`);
  }).join('\n');
}
