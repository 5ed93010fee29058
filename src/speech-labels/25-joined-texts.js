// Many texts joined into one, a batch at a time as they come. A long text
// read reading by reading would otherwise leave a hundred thousand little
// texts for the heap to carry until one join at the end, or copy the whole
// so far at every addition.
const JOIN_BATCH = 256;

class JoinedTexts {
  constructor(separator) {
    this.separator = separator;
    this.batches = [];
    this.recent = [];
  }

  get empty() {
    return !this.recent.length && !this.batches.length;
  }

  add(text) {
    this.recent.push(text);
    if (this.recent.length === JOIN_BATCH) this.batches.push(this.recent.splice(0).join(this.separator));
  }

  text() {
    if (!this.batches.length) return this.recent.join(this.separator);
    return [...this.batches, ...this.recent].join(this.separator);
  }
}
