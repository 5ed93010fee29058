// Typeset ligatures (ﬀ ﬁ ﬂ ﬃ ﬄ ﬅ ﬆ) as the letters they stand for: a PDF's
// text or a paste from a PDF viewer may carry them, and a reader looks for
// "Office" and "Benefits" spelled with letters.
const LIGATURE_LETTERS = {
  '\ufb00': 'ff', '\ufb01': 'fi', '\ufb02': 'fl', '\ufb03': 'ffi', '\ufb04': 'ffl', '\ufb05': 'st', '\ufb06': 'st',
};

function withoutLigatures(text) {
  return text.replace(/[\ufb00-\ufb06]/g, (ligature) => LIGATURE_LETTERS[ligature]);
}
