// The message envelope and the rows frame, written and read here as the
// program does: both are described once, in native/src/shell/bridge/envelope.h
// and rows_frame.h. A command's rows argument goes as a frame when every row
// is a key and a data text, or the pieces that join into it (a long row is
// never made one text here); a reply of rows comes as one.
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
// A task of its own (the page's nextTask): a frame may be drawn before the
// next part is made.
const aTaskLater = () => new Promise((resolve) => nextTask(resolve));
const unreadable = "The program's answer could not be read.";
// The one reader of a frame: its head line (the text after the marker) and
// each row taken in turn by take(length); ended(): whether the lengths end
// where the frame does. Gives the head's envelope and the rows.
const frameRows = (headText, take, ended) => {
  const { rows: lengths, ...envelope } = JSON.parse(headText);
  const rows = lengths.map(([key, length]) => ({ key, data: take(length) }));
  if (!ended()) throw unreadable;
  return { envelope, rows };
};
// A reply of rows is a frame whose head is the reply's envelope, with the
// rows' keys and lengths in place of its value; its lengths count the text's
// units.
const unframe = (text) => {
  const end = text.indexOf('\n');
  let at = end + 1;
  const take = (length) => text.slice(at, (at += length));
  const { envelope, rows } = frameRows(text.slice(FRAME.length, end), take, () => at === text.length);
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
