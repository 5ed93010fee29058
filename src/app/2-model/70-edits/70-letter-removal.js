// Taking a plan letter off its authorization: the authorization goes back to
// how it was before the letter, or goes itself when the letter made it and
// nothing else holds it, and the call made from the letter goes too.

// The current patient's authorization and its letter, or null.
function findLetter(authUid, ref) {
  const auth = objectsIn(D.authorizations).find((item) => item.uid === authUid);
  const letter = auth ? objectsIn(auth.letters).find((item) => item.ref === ref) : null;
  return auth && letter ? { auth, letter } : null;
}

// Whether removing the letter also removes the authorization it made.
function letterMadeAuth(auth, letter) {
  return letter.created === true && objectsIn(auth.letters).every((item) => item === letter);
}

const callsFromLetter = (ref) => objectsIn(D.communications).filter((note) => !blank(ref) && note.fromLetter === ref);

// Returns the references of the documents the removal may have freed.
function removeLetterFrom(auth, letter) {
  const madeIt = letterMadeAuth(auth, letter);
  auth.letters = objectsIn(auth.letters).filter((item) => item !== letter);
  if (madeIt) removeWhere(D.authorizations, (item) => item === auth);
  else setBack(auth, letter.prev);
  const calls = removeWhere(D.communications, (note) => note && !blank(letter.ref) && note.fromLetter === letter.ref);
  commitChange();
  return documentRefsIn([letter, calls, madeIt ? auth : null]);
}
