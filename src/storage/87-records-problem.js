// When the records file cannot give the records back (it is damaged, or it is
// empty while daily copies or documents of earlier records are here): what
// happened, and the newest whole daily copy to open in its place. It comes
// before the password step, which a damaged file cannot answer.

const PROBLEM_TEXTS = {
  damaged: {
    heading: 'Your Records File Is Damaged',
    lead: 'Ovalune could not read its records file: the file is damaged. Nothing has been changed or deleted.',
    noCopy: 'No daily copy of your records could be opened either. Click Set It Aside And Start Again:'
      + ' the damaged file is kept in the same folder under a new name, and Ovalune starts with empty records.'
      + ' Then, to bring your records back from a backup, create a password and click'
      + ' Moving From Another Computer? Restore A Backup.',
    noCopyButton: 'Set It Aside And Start Again',
  },
  unread: {
    heading: 'Your Records Could Not Be Read',
    lead: 'Ovalune found no records in its records file, though this computer holds daily copies or'
      + ' documents of records it saved before. Nothing has been changed or deleted.',
    noCopy: 'No daily copy of your records could be opened. To bring your records back from a backup,'
      + ' click Continue, create a password (or enter yours), then click'
      + ' Moving From Another Computer? Restore A Backup.',
    noCopyButton: 'Continue',
  },
};

const COPY_OFFER = 'Ovalune keeps a daily copy of your records. The newest whole one is from <b data-copy-date></b>.'
  + ' Open it to go on with your records as they were that day; what was entered after it will need to be'
  + ' entered again. The records file in use now is kept in the same folder under a new name.';

// The records step while it waits for the user: the problem shown, and how
// the page goes on without a copy.
let recovery = null;

// mm/dd/yyyy, as the page writes dates.
function shownDate(date) {
  const found = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(date));
  return found ? `${found[2]}/${found[3]}/${found[1]}` : String(date);
}

// goOn: what the page does when the user goes on without a copy.
function showRecordsProblem(problem, goOn) {
  recovery = { problem, goOn };
  const texts = PROBLEM_TEXTS[problem.kind] || PROBLEM_TEXTS.damaged;
  const copy = problem.copy && typeof problem.copy.name === 'string' ? problem.copy : null;
  const form = authScreen(
    `<h2>${texts.heading}</h2><p>${texts.lead}</p>`
      + '<form class="ovl-auth-form" data-screen="recover">'
      + `<p>${copy ? COPY_OFFER : texts.noCopy}</p>`
      + '<p class="muted" data-detail hidden></p>'
      + ERROR_BOX
      + '<button class="btn" type="submit"></button>'
      + '</form>',
  );
  // What the program names (a file's date, its words for the damage) goes in as text.
  const button = form.querySelector('button[type="submit"]');
  if (copy) {
    form.dataset.copy = copy.name;
    form.querySelector('[data-copy-date]').textContent = shownDate(copy.date);
    button.textContent = `Open The Copy From ${shownDate(copy.date)}`;
  } else {
    button.textContent = texts.noCopyButton;
  }
  if (problem.detail) {
    const detail = form.querySelector('[data-detail]');
    detail.textContent = `Technical detail: ${problem.detail}`;
    detail.hidden = false;
  }
}

// A copy opened, or the damaged file set aside: the page starts again on what
// now stands in its place. An empty file set aside for nothing never is.
function submitRecover(form) {
  const copy = form.dataset.copy || null;
  if (copy === null && recovery.problem.kind === 'unread') {
    closeAuth();
    recovery.goOn();
    return undefined;
  }
  return invoke('recover_records', { copy }).then(
    () => window.location.reload(),
    (err) => showError(form, errorText(err)),
  );
}

SCREEN_SUBMITS.recover = submitRecover;

// Finishes once the records file can give the records back, or the user goes
// on without them; fails only when the program cannot tell.
function recordsStep() {
  return invoke('records_problem').then((problem) => {
    if (!problem) return undefined;
    return new Promise((resolve) => showRecordsProblem(problem, resolve));
  });
}

// After a failed load: a damaged file is offered what can replace it, over
// the load-error card.
function offerRecovery() {
  return invoke('records_problem').then(
    (problem) => {
      if (problem) showRecordsProblem(problem, () => {});
    },
    () => {},
  );
}
