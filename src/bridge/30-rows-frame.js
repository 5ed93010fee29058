// The one envelope of a message: a command goes as {id, command, args} and
// is answered {id, ok: true, value} or {id, ok: false, error}.
//
// Rows of text travel as they are, never escaped inside JSON: the marker, a
// line of JSON (the envelope, with each row's key and length), then the
// texts one after another. A command's rows argument goes so when every row
// is a key and a data text, or the pieces that join into it (a long row is
// never made one text here); a reply of rows comes so.
const FRAME = config.rowsFrame;
const isLead = (unit) => unit >= 0xd800 && unit <= 0xdbff;
// A row's pieces, none ending inside a character: a character beyond
// U+FFFF whose halves end one piece and begin the next goes whole into the
// next, so that each piece is text of its own (a Blob of a half is not).
const piecesOf = (data) => {
  if (typeof data === 'string') return [data];
  const pieces = [];
  let held = '';
  for (const piece of data) {
    const text = held ? held + piece : piece;
    held = text.length > 0 && isLead(text.charCodeAt(text.length - 1)) ? text.slice(-1) : '';
    pieces.push(held ? text.slice(0, -1) : text);
  }
  if (held) pieces.push(held);
  return pieces;
};
const textRows = (args) => {
  const rows = args && typeof args === 'object' ? args.rows : null;
  const isTexts = (d) => typeof d === 'string' || (Array.isArray(d) && d.every((p) => typeof p === 'string'));
  const isText = (r) => r && typeof r === 'object' && typeof r.key === 'string' && isTexts(r.data);
  return Array.isArray(rows) && rows.length > 0 && rows.every(isText) ? rows : null;
};
// The frame as pieces: its head line, then each row's pieces.
const framed = (head, rows) => {
  const { rows: _, ...args } = head.args;
  const pieces = rows.map((r) => piecesOf(r.data));
  const length = (texts) => texts.reduce((units, piece) => units + piece.length, 0);
  const line = JSON.stringify({ ...head, args, rows: rows.map((r, i) => [r.key, length(pieces[i])]) });
  return [FRAME + line + '\n', ...pieces.flat()];
};
// A task of its own: a frame may be drawn before the next part is made.
const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));
const unreadable = "The program's answer could not be read.";
// A reply of rows is a frame whose head is the reply's envelope, with the
// rows' keys and lengths in place of its value.
const unframe = (text) => {
  const end = text.indexOf('\n');
  let at = end + 1;
  const { rows: lengths, ...envelope } = JSON.parse(text.slice(FRAME.length, end));
  const rows = lengths.map(([key, length]) => {
    const data = text.slice(at, at + length);
    at += length;
    return { key, data };
  });
  if (at !== text.length) throw unreadable;
  return { ...envelope, value: rows };
};
// The value a reply's envelope gives for message `id`, or its error thrown.
// A reply comes as JSON text or a frame (the window), or as the envelope
// itself (the browser shell's transport makes it from the HTTP reply).
const opened = (reply, id) => {
  let r = reply;
  if (typeof reply === 'string') r = reply.startsWith(FRAME) ? unframe(reply) : JSON.parse(reply);
  if (!r || r.id !== id || typeof r.ok !== 'boolean') throw unreadable;
  if (!r.ok) throw r.error;
  return r.value;
};
