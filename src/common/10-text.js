// Text from any value, and "nothing there", for every page script that reads
// values it did not make.

// Any value as text, never throwing: a crafted backup can put an object where a
// name belongs, and String() of {"toString": 1} throws. An object or list shows
// as its JSON, so what it held can still be seen and fixed.
function asText(value) {
  if (value === null || value === undefined) return '';
  if (typeof value === 'string') return value;
  if (typeof value === 'object') {
    try {
      return JSON.stringify(value) ?? '';
    } catch {
      return '';
    }
  }
  return String(value);
}

// Nothing there: null, undefined, or text that is empty once trimmed.
function blank(value) {
  // A number's text is never empty: it need not be made.
  if (typeof value === 'number') return false;
  return value === null || value === undefined || asText(value).trim() === '';
}
