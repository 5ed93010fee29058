// A small ZIP reader: the central directory, stored and deflated entries.
// It checks no CRCs; ZIP64 archives are refused by name rather than misread.

const EOCD_SIGNATURE = 0x06054b50;
const ZIP64_LOCATOR_SIGNATURE = 0x07064b50;
const CENTRAL_SIGNATURE = 0x02014b50;
const LOCAL_SIGNATURE = 0x04034b50;
const EOCD_SIZE = 22;
const MAX_COMMENT = 65535;

function findEndRecord(bytes) {
  const lowest = Math.max(0, bytes.length - EOCD_SIZE - MAX_COMMENT);
  for (let at = bytes.length - EOCD_SIZE; at >= lowest; at -= 1) {
    if (u32(bytes, at) === EOCD_SIGNATURE) return at;
  }
  return -1;
}

function isZip64(bytes, end) {
  if (end >= 20 && u32(bytes, end - 20) === ZIP64_LOCATOR_SIGNATURE) return true;
  return u16(bytes, end + 8) === 0xffff || u16(bytes, end + 10) === 0xffff
    || u32(bytes, end + 12) === 0xffffffff || u32(bytes, end + 16) === 0xffffffff;
}

const utf8 = new TextDecoder('utf-8');

// budget: { left } bytes this read may still hold; each entry taken out uses it.
async function unzip(bytes, budget = { left: INTAKE_LIMITS.totalBytes }, limits = INTAKE_LIMITS) {
  const end = findEndRecord(bytes);
  if (end < 0) throw new Error(ZIP_DAMAGED);
  if (isZip64(bytes, end)) throw new Error(ZIP_LARGE_FORMAT);
  const total = u16(bytes, end + 10);
  let at = u32(bytes, end + 16);
  const entries = [];
  for (let index = 0; index < total; index += 1) {
    if (u32(bytes, at) !== CENTRAL_SIGNATURE) break;
    const record = centralRecord(bytes, at);
    at = record.next;
    if (record.name.endsWith('/')) continue;
    if (record.compressedSize === 0xffffffff || record.localOffset === 0xffffffff) throw new Error(ZIP_LARGE_FORMAT);
    const entry = await takeEntry(bytes, record, budget, limits);
    if (entry) entries.push(entry);
  }
  return entries;
}

function centralRecord(bytes, at) {
  const nameLength = u16(bytes, at + 28);
  return {
    flags: u16(bytes, at + 8),
    method: u16(bytes, at + 10),
    compressedSize: u32(bytes, at + 20),
    localOffset: u32(bytes, at + 42),
    name: utf8.decode(bytes.subarray(at + 46, at + 46 + nameLength)),
    next: at + 46 + nameLength + u16(bytes, at + 30) + u16(bytes, at + 32),
  };
}

async function takeEntry(bytes, record, budget, limits) {
  const { name } = record;
  if (record.flags & 1) return { name, error: 'password-protected' };
  const local = record.localOffset;
  if (u32(bytes, local) !== LOCAL_SIGNATURE) return null;
  const start = local + 30 + u16(bytes, local + 26) + u16(bytes, local + 28);
  // The central size is right even when a data descriptor follows the data.
  const raw = bytes.subarray(Math.min(start, bytes.length), Math.min(start + record.compressedSize, bytes.length));
  const limit = Math.min(limits.entryBytes, budget.left);
  let data;
  try {
    if (record.method === 0) {
      if (raw.length > limit) throw new TooLarge();
      data = raw.slice();
    } else if (record.method === 8) {
      data = await inflateRaw(raw, limit);
    } else {
      return { name, error: 'unsupported compression' };
    }
  } catch (error) {
    return { name, error: error?.message || String(error) };
  }
  budget.left -= data.length;
  return { name, data };
}
