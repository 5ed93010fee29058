// The window's transport: WebKit's message handler, which answers each
// message with a text.
const transport = (() => {
  const post = (text) => window.webkit.messageHandlers.ovl.postMessage(text);
  const { partsReply: PARTS, partAsk: ASK, partSent: SEND, partsSent: SENT } = config;
  const PART_UNITS = 2 * 1048576;
  // The texts of a message's parts, each at most PART_UNITS long, cut from
  // its pieces (none of which ends inside a character); a character beyond
  // U+FFFF stays whole in one part.
  const partsOf = function* (pieces) {
    let part = [];
    let room = PART_UNITS;
    for (const piece of pieces) {
      for (let at = 0; at < piece.length;) {
        let end = Math.min(piece.length, at + room);
        if (end < piece.length && isLead(piece.charCodeAt(end - 1))) end -= 1;
        part.push(piece.slice(at, end));
        room -= end - at;
        at = end;
        if (at < piece.length || room === 0) {
          yield part.join('');
          part = [];
          room = PART_UNITS;
        }
      }
    }
    if (part.length > 0) yield part.join('');
  };
  // A long message goes in parts too, all on their way at once, each made
  // in a task of its own, and is then named whole.
  const sent = async (pieces) => {
    if (pieces.reduce((units, piece) => units + piece.length, 0) <= 2 * PART_UNITS) return post(pieces.join(''));
    const bytes = crypto.getRandomValues(new Uint8Array(16));
    const token = Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
    const parts = [];
    for (const part of partsOf(pieces)) {
      parts.push(post(SEND + token + ':' + parts.length + ':' + part));
      await aTaskLater();
    }
    await Promise.all(parts);
    return post(SENT + token + ':' + parts.length);
  };
  // A long reply comes as a note of its parts, all asked for at once:
  // WebKit hands over several strings of a couple of megabytes many times
  // faster than one of tens.
  const joined = (reply) => {
    if (typeof reply !== 'string' || !reply.startsWith(PARTS)) return reply;
    const { token, parts } = JSON.parse(reply.slice(PARTS.length));
    const asks = Array.from({ length: parts }, (_, index) => post(ASK + token + ':' + index));
    return Promise.all(asks).then((texts) => texts.join(''));
  };
  return {
    send(envelope) {
      const rows = textRows(envelope.args);
      return sent(rows ? framed(envelope, rows) : [JSON.stringify(envelope)]).then(joined);
    },
    watch() {
      if (window.__OVL_EVENTS__) return;
      Object.defineProperty(window, '__OVL_EVENTS__', { value: deliver, configurable: false });
    },
  };
})();
