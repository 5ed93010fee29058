// A small ZIP writer for the intake's tests: stored, deflated or any method
// number, the encryption flag, trailing data descriptors, an archive comment.
// CRCs are left 0: the reader does not check them.
import zlib from 'node:zlib';

const bytesOf = (data) => (typeof data === 'string' ? Buffer.from(data, 'utf8') : Buffer.from(data));

function header(fields) {
  const out = Buffer.alloc(fields.reduce((sum, [size]) => sum + size, 0));
  let at = 0;
  for (const [size, value] of fields) {
    if (size === 2) out.writeUInt16LE(value, at);
    else out.writeUInt32LE(value >>> 0, at);
    at += size;
  }
  return out;
}

const centralRecord = (name, flags, method, packedSize, plainSize, offset) => Buffer.concat([header([[4, 0x02014b50], [2, 20], [2, 20], [2, flags], [2, method],
  [4, 0], [4, 0], [4, packedSize], [4, plainSize], [2, name.length], [2, 0], [2, 0], [2, 0], [2, 0], [4, 0], [4, offset]]), name]);

// entries: { name, data, method = 8, encrypted, descriptor }; a name ending
// in "/" is a folder. { name, packed } gives data already deflated. { name,
// at, method = 0, size } is a directory record only, for data written before
// it: its local header at offset `at`, `size` bytes of data.
export function makeZip(entries, { comment = '', zip64 = false } = {}) {
  const parts = [];
  const central = [];
  let offset = 0;
  for (const entry of entries) {
    const name = Buffer.from(entry.name, 'utf8');
    if (entry.at !== undefined) {
      central.push(centralRecord(name, 0, entry.method ?? 0, entry.size ?? 0, entry.size ?? 0, entry.at));
      continue;
    }
    const plain = bytesOf(entry.data ?? '');
    const method = entry.packed ? 8 : entry.method ?? (entry.name.endsWith('/') ? 0 : 8);
    const packed = entry.packed ?? (method === 8 ? zlib.deflateRawSync(plain) : plain);
    const flags = (entry.encrypted ? 1 : 0) | (entry.descriptor ? 8 : 0);
    // With a descriptor the local header's sizes are 0, as streaming writers leave them.
    const localSize = entry.descriptor ? 0 : packed.length;
    const local = header([[4, 0x04034b50], [2, 20], [2, flags], [2, method], [4, 0], [4, 0], [4, localSize], [4, entry.descriptor ? 0 : plain.length], [2, name.length], [2, 0]]);
    parts.push(local, name, packed);
    if (entry.descriptor) parts.push(header([[4, 0x08074b50], [4, 0], [4, packed.length], [4, plain.length]]));
    central.push(centralRecord(name, flags, method, packed.length, plain.length, offset));
    offset += local.length + name.length + packed.length + (entry.descriptor ? 16 : 0);
  }
  const directory = Buffer.concat(central);
  const note = Buffer.from(comment, 'latin1');
  const count = zip64 ? 0xffff : central.length;
  const end = header([[4, 0x06054b50], [2, 0], [2, 0], [2, count], [2, count], [4, directory.length], [4, offset], [2, note.length]]);
  return new Uint8Array(Buffer.concat([...parts, directory, end, note]));
}

// Raw deflate data of `mebibytes` MiB of zeros in about a thousandth of that:
// one MiB deflated and flushed whole, repeated, then an empty final block.
export function zeroBomb(mebibytes) {
  const one = zlib.deflateRawSync(Buffer.alloc(1024 * 1024), { finishFlush: zlib.constants.Z_FULL_FLUSH });
  return Buffer.concat([...Array(mebibytes).fill(one), zlib.deflateRawSync(Buffer.alloc(0))]);
}
