// The page's own backup code before the program took the work over, kept
// for bench/backup.mjs to measure the previous path against: the whole file
// made in the page (gzip by the browser's compression streams, PBKDF2 and
// AES-GCM by Web Crypto) and handed to write_backup as one base64 text; a
// restore reads the file whole with read_backup and stores each document
// again with save_document. Run in the page, it publishes window.previousBackup.
(() => {
  const BK_MAGIC = 'OVL-BACKUP-1';
  const BK_ITER = 310000;
  const STORED_VALUE = /(?<!\\)"stored:([A-Za-z0-9._-]+)"/g;
  const PACK_STEP = 1 << 20;
  const PLAIN_BASE64 = /^[A-Za-z0-9+/]*={0,2}$/;
  const B64 = (bytes) => OVL_STORE.toB64(bytes);
  const UNB64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  // The documents as base64 text, as the previous page read and stored them.
  const readStoredBase64 = (id) => OVL_STORE.invoke('read_document', { id });
  const storeBase64 = (name, data) => OVL_STORE.flush()
    .then(() => OVL_STORE.invoke('save_document', { data, name }))
    .then((id) => `stored:${id}`);

  async function gz(bytes, compress) {
    const step = compress ? new CompressionStream('gzip') : new DecompressionStream('gzip');
    const out = new Response(new Blob([bytes]).stream().pipeThrough(step));
    return new Uint8Array(await out.arrayBuffer());
  }

  async function backupKey(password, salt, iterations) {
    const base = await crypto.subtle.importKey('raw', new TextEncoder().encode(password), 'PBKDF2', false, ['deriveKey']);
    return crypto.subtle.deriveKey({ name: 'PBKDF2', hash: 'SHA-256', salt, iterations }, base,
      { name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);
  }

  function storedIds(stateText) {
    const ids = new Set();
    for (const match of stateText.matchAll(STORED_VALUE)) ids.add(match[1]);
    return [...ids];
  }

  function replaceStoredRefs(stateText, newRefs) {
    return stateText.replace(STORED_VALUE, (whole, id) => (newRefs.has(id) ? JSON.stringify(newRefs.get(id)) : whole));
  }

  async function packContent(created, stateText) {
    const encoder = new TextEncoder();
    const zip = new CompressionStream('gzip');
    const packed = new Response(zip.readable).arrayBuffer();
    packed.catch(() => {});
    const writer = zip.writable.getWriter();
    const put = async (text) => {
      for (let at = 0; at < text.length;) {
        let end = Math.min(at + PACK_STEP, text.length);
        if (end < text.length && (text.charCodeAt(end - 1) & 0xfc00) === 0xd800) end -= 1;
        await writer.write(encoder.encode(text.substring(at, end)));
        at = end;
      }
    };
    await put(`{"app":"Ovalune","created":${JSON.stringify(created)},"state":${stateText},"docs":{`);
    let documents = 0;
    const missing = [];
    for (const id of storedIds(stateText)) {
      let data;
      try {
        data = await readStoredBase64(id);
      } catch {
        data = null;
      }
      if (typeof data !== 'string') {
        missing.push(id);
        continue;
      }
      await put(`${documents > 0 ? ',' : ''}${JSON.stringify(id)}:`);
      if (PLAIN_BASE64.test(data)) {
        await put('"');
        await put(data);
        await put('"');
      } else {
        await put(JSON.stringify(data));
      }
      documents += 1;
    }
    await put('}}');
    await writer.close();
    return { content: new Uint8Array(await packed), documents, missing };
  }

  // Makes the file and writes it at `path`; answers the path written.
  async function make(password, hint, path) {
    await OVL_STORE.flush();
    const state = savedState();
    delete state.lastBackup;
    const stateText = JSON.stringify(state);
    const created = new Date().toISOString();
    const packed = await packContent(created, stateText);
    const salt = crypto.getRandomValues(new Uint8Array(16));
    const iv = crypto.getRandomValues(new Uint8Array(12));
    const key = await backupKey(password, salt, BK_ITER);
    let body = new Uint8Array(await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, packed.content));
    packed.content = null;
    await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, key, body);
    const patients = Array.isArray(state.profiles) ? state.profiles.length : 0;
    const header = { magic: BK_MAGIC, created, iter: BK_ITER, salt: B64(salt), iv: B64(iv), hint, patients, documents: packed.documents };
    const head = new TextEncoder().encode(`${JSON.stringify(header)}\n`);
    let file = new Uint8Array(head.length + body.length);
    file.set(head, 0);
    file.set(body, head.length);
    body = null;
    const data = B64(file);
    file = null;
    return OVL_STORE.invoke('write_backup', { data, path });
  }

  // Reads, opens and applies the file at `path`, up to the restored state saved.
  async function restore(path, password) {
    const bytes = UNB64(await OVL_STORE.invoke('read_backup', { path }));
    const cut = bytes.indexOf(0x0a);
    const header = JSON.parse(new TextDecoder().decode(bytes.subarray(0, cut)));
    const key = await backupKey(password, UNB64(header.salt), header.iter);
    let plain = new Uint8Array(await crypto.subtle.decrypt({ name: 'AES-GCM', iv: UNB64(header.iv) }, key, bytes.subarray(cut + 1)));
    plain = await gz(plain, false);
    let text = new TextDecoder().decode(plain);
    plain = null;
    const content = JSON.parse(text);
    text = null;
    const stateText = JSON.stringify(content.state);
    const newRefs = new Map();
    for (const [oldId, data] of Object.entries(content.docs)) {
      newRefs.set(oldId, await storeBase64(oldId.replace(/^\d+-[0-9a-f]{8}-/, ''), data));
    }
    const state = JSON.parse(replaceStoredRefs(stateText, newRefs));
    state.lastBackup = D.lastBackup || null;
    // As the previous page saved it: through the save queue, then flushed.
    OVL_STORE.save(() => state);
    await OVL_STORE.flush();
  }

  window.previousBackup = { make, restore };
})();
