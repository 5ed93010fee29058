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
  return {
    profiles: D.profiles,
    activeProfileId,
    providers: D.providers,
    resources: D.resources,
    recordCategories: D.recordCategories,
    taxExpenseCategories: D.taxExpenseCategories,
    householdData: D.householdData,
    providerRepairReviewed: D.providerRepairReviewed || false,
    providerRepairUndo: D.providerRepairUndo || null,
    rightsSeen: D.rightsSeen || null,
    fieldNameUndo: D.fieldNameUndo || null,
  };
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

// The gzip of the content JSON, fed to the compressor piece by piece: the same
// bytes as JSON.stringify({app, created, state, docs}) without one string of
// the whole (documents are large).
async function packContent(created, stateText, docs) {
  const encoder = new TextEncoder();
  const zip = new CompressionStream('gzip');
  const result = new Response(zip.readable).arrayBuffer();
  const writer = zip.writable.getWriter();
  await writer.write(encoder.encode(`{"app":"Ovalune","created":${JSON.stringify(created)},"state":${stateText},"docs":{`));
  let first = true;
  for (const [id, data] of docs) {
    await writer.write(encoder.encode(`${first ? '' : ','}${JSON.stringify(id)}:${JSON.stringify(data)}`));
    first = false;
  }
  await writer.write(encoder.encode('}}'));
  await writer.close();
  return new Uint8Array(await result);
}

function randomBytes(count) {
  return crypto.getRandomValues(new Uint8Array(count));
}

// Makes the whole backup file from the model; nothing is written here.
// Documents that cannot be read are left out and listed in `missing`.
async function makeBackupFile(password, hint) {
  const state = backupState();
  const stateText = JSON.stringify(state);
  const docs = [];
  const missing = [];
  for (const id of storedIds(stateText)) {
    try {
      docs.push([id, B64(await OVL_STORE.readDocument(`stored:${id}`))]);
    } catch {
      missing.push(id);
    }
  }
  const created = new Date().toISOString();
  const content = await packContent(created, stateText, docs);
  const salt = randomBytes(BK_SALT_BYTES);
  const iv = randomBytes(BK_IV_BYTES);
  const key = await backupKey(password, salt, BK_ITER);
  const body = new Uint8Array(await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, content));
  // Proof that the body opens again before anything is written.
  await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, key, body);
  const patients = Array.isArray(state.profiles) ? state.profiles.length : 0;
  const header = {
    magic: BK_MAGIC, created, iter: BK_ITER, salt: B64(salt), iv: B64(iv), hint, patients, documents: docs.length,
  };
  const head = new TextEncoder().encode(`${JSON.stringify(header)}\n`);
  const file = new Uint8Array(head.length + body.length);
  file.set(head, 0);
  file.set(body, head.length);
  return { file, created, patients, documents: docs.length, missing };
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
  const plain = new Uint8Array(await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, key, body));
  const content = JSON.parse(new TextDecoder().decode(await gz(plain, false)));
  if (!content || typeof content !== 'object' || Array.isArray(content)) throw new Error('The backup content is damaged.');
  return content;
}
