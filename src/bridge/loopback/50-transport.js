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
  const rowsOf = (buffer) => {
    const bytes = new Uint8Array(buffer);
    const decoder = new TextDecoder();
    const end = bytes.indexOf(10);
    if (end < 0 || decoder.decode(bytes.subarray(0, FRAME.length)) !== FRAME) throw unreadable;
    let at = end + 1;
    const take = (length) => decoder.decode(bytes.subarray(at, (at += length)));
    return frameRows(decoder.decode(bytes.subarray(FRAME.length, end)), take, () => at === bytes.length).rows;
  };
  // A frame's pieces as one Blob. A long piece goes as a Blob of its own,
  // made in a task of its own, or, when the last frame sent held the same
  // text, as the Blob made for it then: a long row's unchanged parts are
  // not copied again. Chromium takes time for each part a Blob is made of
  // (some tens of milliseconds for a hundred), so the parts are joined a few
  // long ones at a time, each group in a task of its own and kept for the
  // next frame, and the frame is a Blob of those groups.
  const LONG_PIECE = 16384;
  const GROUP = 8;
  let blobsSent = new Map();
  let groupsSent = new Map();
  const blobOf = async (pieces) => {
    const made = new Map();
    const groups = new Map();
    const parts = [];
    let group = [];
    let longs = 0;
    const groupDone = async () => {
      if (group.length === 0) return;
      // A group is known by its first long piece's Blob.
      const first = group.find((part) => typeof part !== 'string');
      const kept = first && groupsSent.get(first);
      let blob;
      if (kept && kept.parts.length === group.length && kept.parts.every((part, i) => part === group[i])) {
        blob = kept.blob;
      } else {
        blob = new Blob(group);
        await aTaskLater();
      }
      if (first) groups.set(first, { parts: group, blob });
      parts.push(blob);
      group = [];
      longs = 0;
    };
    for (const piece of pieces) {
      if (piece.length < LONG_PIECE) {
        group.push(piece);
        continue;
      }
      let blob = blobsSent.get(piece) || made.get(piece);
      if (!blob) {
        blob = new Blob([piece]);
        await aTaskLater();
      }
      made.set(piece, blob);
      group.push(blob);
      longs += 1;
      if (longs === GROUP) await groupDone();
    }
    await groupDone();
    blobsSent = made;
    groupsSent = groups;
    return new Blob(parts);
  };
  // Chromium uploads a large text body less than half as fast as the same
  // text in a Blob; a backup is one body of over a hundred megabytes.
  const post = (path, body, type) => fetch(path, {
    method: 'POST',
    headers: { 'X-Ovl-Key': key, 'X-Ovl-Page': pageToken, 'X-Ovl-Rows': 'frames', 'Content-Type': type },
    body: typeof body === 'string' && body.length > 1e6 ? new Blob([body]) : body,
  });
  // The HTTP reply, {"ok": value} or {"err": message} or a frame of rows, as
  // the envelope of message `id`.
  const replyTo = (id) => (res) => {
    if (res.status === 200) {
      // As bytes, decoded here: Chromium hands over a large body (a document,
      // a long text from the phone) a third faster this way than as text.
      const isFrame = (res.headers.get('Content-Type') || '').split(';')[0] === rowsType;
      return res.arrayBuffer().then((b) => {
        if (isFrame) return { id, ok: true, value: rowsOf(b) };
        const r = JSON.parse(new TextDecoder().decode(b));
        const failed = r !== null && typeof r === 'object' && 'err' in r;
        return failed ? { id, ok: false, error: r.err } : { id, ok: true, value: r ? r.ok : null };
      });
    }
    // The program's own message when it gave one, as for a body it could not read.
    const refused = 'The program refused the request (HTTP ' + res.status + ').';
    return res.json().then((r) => (r && typeof r.err === 'string' ? r.err : refused), () => refused)
      .then((error) => ({ id, ok: false, error }));
  };
  // The shell's file dialogs become a question in the browser: the answer is a
  // full path on the computer that runs the program. A file name alone is
  // offered in the user's Downloads folder (else the home folder), which the
  // program tells only with the key, once.
  let folder = null;
  const suggestedFolder = () => folder || (folder = post('/__ovl/folder', '', 'application/json')
    .then((res) => (res.status === 200 ? res.arrayBuffer() : null))
    .then((b) => (b ? JSON.parse(new TextDecoder().decode(b)).ok : ''))
    .then((ok) => (typeof ok === 'string' ? ok : ''), () => ''));
  const offered = (name, where) => (!name || name.startsWith('/') || !where ? name : where.replace(/\/+$/, '') + '/' + name);
  const ask = async (args, fallbackTitle) => {
    const o = (args && args.options) || {};
    const where = await suggestedFolder();
    const answer = window.prompt((o.title || fallbackTitle) + '\nType the full path of the file:', offered(o.defaultPath || '', where));
    return answer ? answer : null;
  };
  return {
    pathsTyped: true,
    send({ id, command, args }) {
      const answered = (value) => Promise.resolve({ id, ok: true, value });
      if (command === 'plugin:dialog|save') return ask(args, 'Save As').then(answered);
      if (command === 'plugin:dialog|open') return ask(args, 'Open').then(answered);
      if (command === 'plugin:dialog|message') {
        window.alert((args && args.message) || '');
        return answered(null);
      }
      // The path names the command and HTTP pairs the reply with its request:
      // the body is the arguments alone, or the frame of their rows.
      const path = '/ipc/' + encodeURIComponent(command);
      const rows = textRows(args);
      const sent = (rows ? blobOf(framed({ args }, rows)).then((blob) => post(path, blob, rowsType))
        : post(path, args === null ? '' : JSON.stringify(args), 'application/json')).then(replyTo(id));
      if (command !== 'plugin:opener|open_url') return sent;
      return sent.then((reply) => {
        if (reply.ok) window.open(args.url, '_blank', 'noopener');
        return reply;
      });
    },
    watch() {
      if (watching) return;
      watching = true;
      let after = 0;
      const poll = () => post('/events?after=' + after, '', 'application/json').then((res) => {
        if (res.status !== 200) throw new Error('HTTP ' + res.status);
        // As bytes, as a command's reply: an event can be a long text.
        return res.arrayBuffer().then((b) => JSON.parse(new TextDecoder().decode(b)));
      }).then((r) => {
        after = r.next;
        for (const e of r.events) deliver(e.event, e.payload);
        poll();
      }, () => setTimeout(poll, 1000));
      poll();
    },
  };
})();
