// Identities of records.

// A record's uid: the time in base 36 and seven random base-36 characters.
// An older household gains tens of thousands at its first start, so the time
// is written once per millisecond and the random part read from a table.
const BASE36 = '0123456789abcdefghijklmnopqrstuvwxyz';
const BASE36_PAIRS = Array.from({ length: 36 * 36 }, (_, i) => BASE36[Math.floor(i / 36)] + BASE36[i % 36]);
const uidClock = { ms: -1, text: '' };

function newUid() {
  const now = Date.now();
  if (now !== uidClock.ms) {
    uidClock.ms = now;
    uidClock.text = now.toString(36);
  }
  // 36^7 values, below 2^53, so every digit is as likely as any other.
  const n = Math.floor(Math.random() * 78364164096);
  const random = BASE36_PAIRS[Math.floor(n / 60466176)] + BASE36_PAIRS[Math.floor(n / 46656) % 1296] +
    BASE36_PAIRS[Math.floor(n / 36) % 1296] + BASE36[n % 36];
  return uidClock.text + random;
}

// The id of a new patient or practice: one above the highest in its list, 1 for
// the first. Ids are read as numbers; one that is not a number is passed over.
function nextId(list) {
  let highest = 0;
  for (const item of Array.isArray(list) ? list : []) {
    const id = Number(item && item.id);
    if (id > highest) highest = id;
  }
  return highest + 1;
}
