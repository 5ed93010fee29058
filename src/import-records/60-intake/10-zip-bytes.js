// Little-endian reads of a ZIP archive's fields; past the end reads as 0.
function u16(bytes, at) {
  return (bytes[at] ?? 0) | ((bytes[at + 1] ?? 0) << 8);
}

function u32(bytes, at) {
  return (u16(bytes, at) + u16(bytes, at + 2) * 0x10000) >>> 0;
}

// The part of a path after its last slash or backslash.
function baseName(name) {
  return String(name ?? '').split(/[\\/]/).pop();
}

const MiB = 1024 * 1024;

// The native side keeps no document over 100 MiB, so no entry needs more; one
// read unpacks at most 500 MiB and looks at 500 files, so that a nest of
// archives, or one archive naming the same data again and again, cannot
// exhaust the page.
const INTAKE_LIMITS = { entryBytes: 100 * MiB, totalBytes: 500 * MiB, items: 500 };

// What one read may still take: bytes to unpack or hold, files to look at.
function intakeBudget(limits = INTAKE_LIMITS) {
  return { bytes: limits.totalBytes, items: limits.items };
}

const ZIP_DAMAGED = 'This .zip file looks damaged or incomplete. Try downloading it from the patient portal again.';
const ZIP_LARGE_FORMAT = "This .zip file is in a format for very large archives that Ovalune can't open. Extract it first, then choose the .xml file inside it.";
const NO_INFLATE = "This computer can't open .zip files here. Extract the zip first, then choose the .xml file inside it.";
const TOO_LARGE = 'too large';
const PASSWORD_PROTECTED = 'password-protected';
const ZIP_PASSWORD = 'This download is protected by a password. Open it with the password the portal gave you, then add the .xml file inside.';
const LEFT_OUT_FILES = 'left out: more than 500 files in all';
const LEFT_OUT_BYTES = 'left out: more than 500 MB in all';
const OVERLAPS = 'overlaps another file in the archive';

// Thrown when an entry would pass one of the limits, with the bytes unpacked
// until then; the archive read goes on.
class TooLarge extends Error {
  constructor(unpacked = 0) {
    super(TOO_LARGE);
    this.unpacked = unpacked;
  }
}

// A cancelled read stops with the signal's reason (an AbortError when none was given).
function stopIfCancelled(signal) {
  if (!signal || !signal.aborted) return;
  throw signal.reason ?? Object.assign(new Error('The read was cancelled.'), { name: 'AbortError' });
}
