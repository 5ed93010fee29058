// A record's identity: the time in base 36 and up to seven random base-36 characters.
function newUid() {
  return Date.now().toString(36) + Math.random().toString(36).slice(2, 9);
}
