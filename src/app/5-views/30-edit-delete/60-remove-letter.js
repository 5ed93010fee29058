// "Remove This Letter?": what goes with the letter, asked first. The letter's
// document is deleted only once the change is saved and nothing names it.

function removeLetter(authUid, ref) {
  const found = findLetter(authUid, ref);
  if (!found) return;
  const { auth, letter } = found;
  const call = callsFromLetter(letter.ref).length > 0 ? ', and the Appeals &amp; Communications entry made from it is removed' : '';
  const made = letterMadeAuth(auth, letter) ? ' The authorization itself was made from this letter, so it is removed too.' : '';
  confirmBox('Remove This Letter?', `<p>${esc(letter.kind)} letter dated ${esc(fmtDate(letter.date))} · ${esc(auth.id)}</p>`
    + '<div class="callout warn"><strong>This removes the letter</strong>'
    + `<p>The authorization goes back to how it was before the letter was added${call}.${made}</p></div>`, 'Remove Letter', () => {
    // Gone meanwhile (another window of the dialog, an Undo): nothing to do.
    const still = findLetter(authUid, ref);
    if (!still) return;
    const freed = removeLetterFrom(still.auth, still.letter);
    afterChange('<p>The letter was removed.</p>', 'Removed');
    releaseDocuments(freed);
  });
}

ACTIONS['remove-letter'] = (element) => removeLetter(asText(element.dataset.auth), asText(element.dataset.ref));
