// How much text one reading takes. The readers of pasted, typed, said and
// sent text take time in proportion to it, but what one reading brings is
// drawn and kept whole, and past a stated size that alone would hold the
// page: such a text is refused with a plain message and changes nothing.

// Why the text is more than `what` can take at once, or empty when it fits.
function textOverLimit(text, limit, what) {
  if (asText(text).length <= limit) return '';
  return `That is more text than ${what} can take at once (over ${limit.toLocaleString('en-US')} characters). Put it in a part at a time.`;
}
