// The browser shell's transport: HTTP to the program on this computer. The
// run's key arrives in the address's fragment and is kept for reloads.
const transport = (() => {
  const fromHash = /(?:^#|&)key=([0-9a-f]+)/.exec(location.hash);
  if (fromHash) sessionStorage.setItem('ovl-key', fromHash[1]);
  const key = sessionStorage.getItem('ovl-key') || '';
  const { rowsType, pageToken } = config;
  let watching = false;
  // A reply of rows comes as bytes with each row's length in bytes: each
  // row is decoded from its own bytes, and no text of all of them is made.
  const rowsReply = (buffer) => {
    const bytes = new Uint8Array(buffer);
    const decoder = new TextDecoder();
    const end = bytes.indexOf(10);
    if (end < 0 || decoder.decode(bytes.subarray(0, FRAME.length)) !== FRAME) throw "The program's answer could not be read.";
    let at = end + 1;
    const rows = JSON.parse(decoder.decode(bytes.subarray(FRAME.length, end))).rows.map(([key, length]) => {
      const data = decoder.decode(bytes.subarray(at, at + length));
      at += length;
      return { key, data };
    });
    if (at !== bytes.length) throw "The program's answer could not be read.";
    return { ok: rows };
  };
  // A frame's pieces as one Blob. A long piece goes as a Blob of its own,
  // made in a task of its own, or, when the last frame sent held the same
  // text, as the Blob made for it then: a long row's unchanged parts are
  // not copied again.
  const LONG_PIECE = 16384;
  let blobsSent = new Map();
  const blobOf = async (pieces) => {
    const made = new Map();
    const parts = [];
    for (const piece of pieces) {
      if (piece.length < LONG_PIECE) {
        parts.push(piece);
        continue;
      }
      let blob = blobsSent.get(piece) || made.get(piece);
      if (!blob) {
        blob = new Blob([piece]);
        await nextTask();
      }
      made.set(piece, blob);
      parts.push(blob);
    }
    blobsSent = made;
    return new Blob(parts);
  };
  // Chromium uploads a large text body less than half as fast as the same
  // text in a Blob; a backup is one body of over a hundred megabytes.
  const post = (path, body, type) => fetch(path, {
    method: 'POST',
    headers: { 'X-Ovl-Key': key, 'X-Ovl-Page': pageToken, 'X-Ovl-Rows': 'frames', 'Content-Type': type },
    body: typeof body === 'string' && body.length > 1e6 ? new Blob([body]) : body,
  }).then((res) => {
    // As bytes, decoded here: Chromium hands over a large body (a document,
    // a long text from the phone) a third faster this way than as text.
    if (res.status === 200) {
      const isFrame = (res.headers.get('Content-Type') || '').split(';')[0] === rowsType;
      return res.arrayBuffer().then((b) => (isFrame ? rowsReply(b) : new TextDecoder().decode(b)));
    }
    // The program's own message when it gave one, as for a body it could not read.
    const refused = 'The program refused the request (HTTP ' + res.status + ').';
    return res.json().then((r) => { throw r && typeof r.err === 'string' ? r.err : refused; },
      () => { throw refused; });
  });
  // The shell's file dialogs become a question in the browser: the answer is a
  // full path on the computer that runs the program. A file name alone is
  // offered in the user's Downloads folder (else the home folder).
  const folder = config.suggestedFolder;
  const offered = (name) => (!name || name.startsWith('/') || !folder ? name : folder.replace(/\/+$/, '') + '/' + name);
  const ask = (args, fallbackTitle) => {
    const o = (args && args.options) || {};
    const answer = window.prompt((o.title || fallbackTitle) + '\nType the full path of the file:', offered(o.defaultPath || ''));
    return Promise.resolve({ ok: answer ? answer : null });
  };
  return {
    pathsTyped: true,
    send(name, args) {
      if (name === 'plugin:dialog|save') return ask(args, 'Save As');
      if (name === 'plugin:dialog|open') return ask(args, 'Open');
      if (name === 'plugin:dialog|message') {
        window.alert((args && args.message) || '');
        return Promise.resolve({ ok: null });
      }
      const path = '/ipc/' + encodeURIComponent(name);
      const rows = textRows(args);
      const sent = rows ? blobOf(framed({ args }, rows)).then((blob) => post(path, blob, rowsType))
        : post(path, args === undefined || args === null ? '' : JSON.stringify(args), 'application/json');
      if (name !== 'plugin:opener|open_url') return sent;
      return sent.then((reply) => {
        if (!('err' in JSON.parse(reply))) window.open(args.url, '_blank', 'noopener');
        return reply;
      });
    },
    watch() {
      if (watching) return;
      watching = true;
      let after = 0;
      const poll = () => post('/events?after=' + after, '', 'application/json').then((text) => {
        const r = JSON.parse(text);
        after = r.next;
        for (const e of r.events) deliver(e.event, e.payload);
        poll();
      }, () => setTimeout(poll, 1000));
      poll();
    },
  };
})();
