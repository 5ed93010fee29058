// A small ZIP reader: the central directory, stored and deflated entries.
// It checks no CRCs; ZIP64 archives are refused by name rather than misread.

const EOCD_SIGNATURE = 0x06054b50;
const ZIP64_LOCATOR_SIGNATURE = 0x07064b50;
const CENTRAL_SIGNATURE = 0x02014b50;
const LOCAL_SIGNATURE = 0x04034b50;
const EOCD_SIZE = 22;
// AES encryption names itself by this method, whatever the flag says.
const AES_METHOD = 99;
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

// options: signal (an AbortSignal that stops the read), budget (what the
// whole read may still take, shared by nested archives) and limits.
// Entries past the budget are given with the reason they were left out,
// without being unpacked.
async function unzip(bytes, { signal = null, limits = INTAKE_LIMITS, budget = intakeBudget(limits) } = {}) {
  const end = findEndRecord(bytes);
  if (end < 0) throw new Error(ZIP_DAMAGED);
  if (isZip64(bytes, end)) throw new Error(ZIP_LARGE_FORMAT);
  const total = u16(bytes, end + 10);
  let at = u32(bytes, end + 16);
  const entries = [];
  const taken = [];
  for (let index = 0; index < total; index += 1) {
    if (u32(bytes, at) !== CENTRAL_SIGNATURE) break;
    const record = centralRecord(bytes, at);
    at = record.next;
    if (record.name.endsWith('/')) continue;
    if (record.compressedSize === 0xffffffff || record.localOffset === 0xffffffff) throw new Error(ZIP_LARGE_FORMAT);
    stopIfCancelled(signal);
    const entry = await takeEntry(bytes, record, { signal, limits, budget, taken });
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
    size: u32(bytes, at + 24),
    localOffset: u32(bytes, at + 42),
    name: utf8.decode(bytes.subarray(at + 46, at + 46 + nameLength)),
    next: at + 46 + nameLength + u16(bytes, at + 30) + u16(bytes, at + 32),
  };
}

// Where an entry lies in the archive, from its local header to its data's end.
function entrySpan(bytes, record) {
  const local = record.localOffset;
  if (u32(bytes, local) !== LOCAL_SIGNATURE) return null;
  const start = Math.min(local + 30 + u16(bytes, local + 26) + u16(bytes, local + 28), bytes.length);
  // The central size is right even when a data descriptor follows the data.
  return { local, start, end: Math.min(start + record.compressedSize, bytes.length) };
}

// Two entries never share bytes in an archive a program wrote: one that does
// is the trick that unpacks the same data again and again.
const overlapsAny = (spans, span) => spans.some((other) => span.local < other.end && other.local < span.end);

async function takeEntry(bytes, record, { signal, limits, budget, taken }) {
  const { name } = record;
  const encrypted = Boolean(record.flags & 1) || record.method === AES_METHOD;
  const span = entrySpan(bytes, record);
  if (!encrypted && !span) return null;
  if (budget.items <= 0) return { name, error: LEFT_OUT_FILES };
  if (budget.bytes <= 0) return { name, error: LEFT_OUT_BYTES };
  if (encrypted) return spent(budget, { name, error: PASSWORD_PROTECTED });
  if (record.method !== 0 && record.method !== 8) return spent(budget, { name, error: 'unsupported compression' });
  if (overlapsAny(taken, span)) return spent(budget, { name, error: OVERLAPS });
  taken.push(span);
  const raw = bytes.subarray(span.start, span.end);
  const limit = Math.min(limits.entryBytes, budget.bytes);
  let data;
  try {
    if (record.method === 0) {
      if (raw.length > limit) throw new TooLarge();
      data = raw.slice();
    } else {
      data = await inflateRaw(raw, limit, signal, record.size);
    }
  } catch (error) {
    if (!(error instanceof TooLarge)) {
      stopIfCancelled(signal);
      return spent(budget, { name, error: error?.message || String(error) });
    }
    // What was unpacked before the entry passed its limit counts as well.
    budget.bytes -= Math.min(error.unpacked, budget.bytes);
    return spent(budget, { name, error: limit < limits.entryBytes ? LEFT_OUT_BYTES : TOO_LARGE });
  }
  budget.bytes -= data.length;
  return spent(budget, { name, data });
}

// Every entry given, with its data or why it has none, is one of the files a read looks at.
function spent(budget, entry) {
  budget.items -= 1;
  return entry;
}
