// The status chip of every record screen: its colour is read from the words of
// the status, so an older or unexpected status still gets one.

// Tried in order; the first colour with a word inside the status wins. Red
// comes first so that "Denied By Plan · Awaiting EOB" reads as denied.
const STATUS_COLOURS = [
  ['red', ['denied']],
  ['green', ['resolved', 'active', 'received', 'approved']],
  ['yellow', ['appeal', 'pending', 'awaiting', 'submitted', 'process']],
  ['blue', ['open', 'waiting', 'credit']],
  ['gray', ['expired']],
];

// A status no rule knows (an empty one too) is red: it needs a look.
function statusColour(text) {
  const lower = asText(text).toLowerCase();
  const found = STATUS_COLOURS.find(([, words]) => words.some((word) => lower.includes(word)));
  return found ? found[0] : 'red';
}

function status(text) {
  return `<span class="status ${statusColour(text)}">${esc(text)}</span>`;
}

// A chip whose colour is fixed, whatever its words say.
function fixedChip(colour, text) {
  return `<span class="status ${colour}">${esc(text)}</span>`;
}
