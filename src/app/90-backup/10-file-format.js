// The backup file: one header line of compact JSON, a line feed, then the
// AES-256-GCM ciphertext (tag appended) of the gzipped content JSON. The key
// comes from the backup's own password through PBKDF2-HMAC-SHA-256.

const BK_MAGIC = 'OVL-BACKUP-1';
const BK_ITER = 310000;
// A header outside these is refused before any key is derived: a crafted or
// damaged count must not keep the restore busy for hours.
const BK_ITER_MIN = 1000;
const BK_ITER_MAX = 10000000;
const BK_SALT_BYTES = 16;
const BK_IV_BYTES = 12;
const BK_LINE_FEED = 0x0a;

// A whole JSON text value that names a stored document; an escaped quote
// before it means the reference sits inside a longer text.
const STORED_VALUE = /(?<!\\)"stored:([A-Za-z0-9._-]+)"/g;

// The storage bridge's base64, which works 32,768 bytes at a time.
function B64(bytes) {
  return OVL_STORE.toB64(bytes);
}

function UNB64(text) {
  return OVL_STORE.fromB64(text);
}

// The gzip stream of the bytes, or the bytes of a gzip stream.
async function gz(bytes, compress) {
  const step = compress ? new CompressionStream('gzip') : new DecompressionStream('gzip');
  const out = new Response(new Blob([bytes]).stream().pipeThrough(step));
  return new Uint8Array(await out.arrayBuffer());
}

async function backupKey(password, salt, iterations) {
  const base = await crypto.subtle.importKey('raw', new TextEncoder().encode(password), 'PBKDF2', false, ['deriveKey']);
  return crypto.subtle.deriveKey(
    { name: 'PBKDF2', hash: 'SHA-256', salt, iterations },
    base,
    { name: 'AES-GCM', length: 256 },
    false,
    ['encrypt', 'decrypt'],
  );
}

// What a backup holds of the model; lastBackup describes this computer, not the records.
function backupState() {
  const state = savedState();
  delete state.lastBackup;
  return state;
}

// The ids of the documents a state's JSON names, each once, in order of first appearance.
function storedIds(stateText) {
  const ids = new Set();
  for (const match of stateText.matchAll(STORED_VALUE)) ids.add(match[1]);
  return [...ids];
}

// Every whole "stored:OLD" value becomes the new reference of its document.
function replaceStoredRefs(stateText, newRefs) {
  return stateText.replace(STORED_VALUE, (whole, id) => (newRefs.has(id) ? JSON.stringify(newRefs.get(id)) : whole));
}

function randomBytes(count) {
  return crypto.getRandomValues(new Uint8Array(count));
}

// Text goes to the compressor a piece at a time: encoding a whole document
// at once would hold a second copy of it for nothing.
const PACK_STEP = 1 << 20;

// Base64 text needs no escaping in JSON.
const PLAIN_BASE64 = /^[A-Za-z0-9+/]*={0,2}$/;

// The gzip of the content JSON: the same bytes as JSON.stringify({app,
// created, state, docs}), fed to the compressor as each document is read, so
// that no document is held longer than its own turn. Documents that cannot
// be read are left out and listed in `missing`.
async function packContent(created, stateText) {
  const encoder = new TextEncoder();
  const zip = new CompressionStream('gzip');
  const packed = new Response(zip.readable).arrayBuffer();
  packed.catch(() => {}); // a failed write below reports the failure
  const writer = zip.writable.getWriter();
  const put = async (text) => {
    for (let at = 0; at < text.length;) {
      let end = Math.min(at + PACK_STEP, text.length);
      // Never split a surrogate pair between two pieces.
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
      data = await OVL_STORE.readDocumentBase64(`stored:${id}`);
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

// Makes the whole backup file from the model, as base64 for write_backup;
// nothing is written here. The time of the backup is taken as it starts,
// since the content names it before the documents.
async function makeBackupFile(password, hint) {
  const state = backupState();
  const stateText = JSON.stringify(state);
  const created = new Date().toISOString();
  const packed = await packContent(created, stateText);
  const salt = randomBytes(BK_SALT_BYTES);
  const iv = randomBytes(BK_IV_BYTES);
  const key = await backupKey(password, salt, BK_ITER);
  let body = new Uint8Array(await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, packed.content));
  packed.content = null;
  // Proof that the body opens again before anything is written.
  await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, key, body);
  const patients = Array.isArray(state.profiles) ? state.profiles.length : 0;
  const header = {
    magic: BK_MAGIC, created, iter: BK_ITER, salt: B64(salt), iv: B64(iv), hint, patients, documents: packed.documents,
  };
  const head = new TextEncoder().encode(`${JSON.stringify(header)}\n`);
  let file = new Uint8Array(head.length + body.length);
  file.set(head, 0);
  file.set(body, head.length);
  body = null;
  const size = file.length;
  const data = B64(file);
  file = null;
  return { data, size, created, patients, documents: packed.documents, missing: packed.missing };
}

// The header and body of a backup file, or null when the bytes are not one.
function readBackupHeader(bytes) {
  const cut = bytes.indexOf(BK_LINE_FEED);
  if (cut < 0) return null;
  let header;
  try {
    header = JSON.parse(new TextDecoder().decode(bytes.subarray(0, cut)));
  } catch {
    return null;
  }
  if (!header || typeof header !== 'object' || header.magic !== BK_MAGIC) return null;
  return { bytes, header, body: bytes.subarray(cut + 1) };
}

function headerBytes(text, length) {
  const bytes = typeof text === 'string' ? UNB64(text) : null;
  if (!bytes || bytes.length !== length) throw new Error('The backup header is damaged.');
  return bytes;
}

// The content of a backup with its password. Every failure (a wrong password,
// a damaged body, a header that cannot be right) throws.
async function openBackupContent(pending, password) {
  const { header, body } = pending;
  const salt = headerBytes(header.salt, BK_SALT_BYTES);
  const iv = headerBytes(header.iv, BK_IV_BYTES);
  const iterations = header.iter;
  if (!Number.isInteger(iterations) || iterations < BK_ITER_MIN || iterations > BK_ITER_MAX) {
    throw new Error('The backup header is damaged.');
  }
  const key = await backupKey(password, salt, iterations);
  // Each large step's input is let go as soon as the next one has it.
  let bytes = new Uint8Array(await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, key, body));
  bytes = await gz(bytes, false);
  let text = new TextDecoder().decode(bytes);
  bytes = null;
  const content = JSON.parse(text);
  text = null;
  if (!content || typeof content !== 'object' || Array.isArray(content)) throw new Error('The backup content is damaged.');
  return content;
}
