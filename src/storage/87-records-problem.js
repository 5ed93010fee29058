// When the records file cannot give the records back (it is damaged, it is
// empty while daily copies or documents of earlier records are here, or its
// newest changes were lost): what happened, and the newest whole daily copy to
// open in its place. It comes before the password step, which a damaged file
// cannot answer.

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
    lead: 'Ovalune found no records in its records file, though this computer holds daily copies of'
      + ' records it saved before. Nothing has been changed or deleted.',
    noCopy: 'No daily copy of your records could be opened. To bring your records back from a backup,'
      + ' click Continue, create a password (or enter yours), then click'
      + ' Moving From Another Computer? Restore A Backup.',
    noCopyButton: 'Continue',
  },
  lost: {
    heading: 'Your Newest Changes May Be Lost',
    lead: 'Ovalune was stopped before it could finish with its records file, and when it started again'
      + ' the log of its newest changes was missing or cut short. Your records open as they were at an'
      + ' earlier save: what was changed after it may be lost. Nothing has been deleted.',
    noCopy: 'Check that your newest records are there, and enter again what is missing.',
    noCopyButton: 'Continue With These Records',
  },
};

// An empty file beside documents alone: records may never have been saved.
const UNREAD_BESIDE_DOCUMENTS = 'Ovalune found no records in its records file, though documents it stored'
  + ' are in its folder: the records saved with them could not be read, or none were saved yet.'
  + ' Nothing has been changed or deleted.';
// Documents stored after the newest save, with the log whole.
const LOST_AFTER_DOCUMENTS = 'Ovalune found documents stored after your records were last saved: it was'
  + ' stopped before it saved the change that uses them, or your newest changes were lost. Nothing has'
  + ' been deleted.';
const DOCUMENTS_KEPT = 'The documents that no record names were moved to the folder <b data-kept></b>'
  + ' beside your records, so that you can add them again from there.';

const COPY_OFFER = 'Ovalune keeps a daily copy of your records. The newest whole one is from <b data-copy-date></b>.'
  + ' Open it to go on with your records as they were then; what was entered after it will need to be'
  + ' entered again. The records file in use now is kept in the same folder under a new name.';
const COPY_OFFER_BESIDE = 'Ovalune also keeps a daily copy of your records. The newest whole one is from'
  + ' <b data-copy-date></b>. Open it only if the records you see are not right: what was entered after it'
  + ' will need to be entered again, and the records file in use now is kept in the same folder under a new name.';

// The records step while it waits for the user: the problem shown, and how
// the page goes on without a copy.
let recovery = null;

// When a copy was taken, in this computer's date and time: mm/dd/yyyy, as
// the page writes dates, and the time of day.
function shownWhen(taken) {
  const when = new Date(taken);
  if (Number.isNaN(when.getTime())) return String(taken);
  const hour = when.getHours() % 12 || 12;
  return `${twoDigits(when.getMonth() + 1)}/${twoDigits(when.getDate())}/${when.getFullYear()}`
    + ` at ${hour}:${twoDigits(when.getMinutes())} ${when.getHours() < 12 ? 'AM' : 'PM'}`;
}

function problemLead(problem, texts) {
  if (problem.kind === 'unread' && problem.found === 'documents') return UNREAD_BESIDE_DOCUMENTS;
  if (problem.kind === 'lost' && !problem.log) return LOST_AFTER_DOCUMENTS;
  return texts.lead;
}

// goOn: what the page does when the user goes on without a copy.
function showRecordsProblem(problem, goOn) {
  recovery = { problem, goOn };
  const texts = PROBLEM_TEXTS[problem.kind] || PROBLEM_TEXTS.damaged;
  const copy = problem.copy && typeof problem.copy.name === 'string' ? problem.copy : null;
  const lost = problem.kind === 'lost';
  const kept = lost && Array.isArray(problem.documents) ? problem.documents.map(String) : [];
  // Lost changes leave records to go on with: that is offered first.
  const keep = lost && copy
    ? `<p>${texts.noCopy}</p><form class="ovl-auth-form" data-screen="keep-records">`
      + `${ERROR_BOX}<button class="btn" type="submit">${texts.noCopyButton}</button></form>`
    : '';
  authScreen(
    `<h2>${texts.heading}</h2><p>${problemLead(problem, texts)}</p>`
      + (kept.length ? `<p>${DOCUMENTS_KEPT}</p>` : '')
      + keep
      + '<form class="ovl-auth-form" data-screen="recover">'
      + `<p>${copy ? (lost ? COPY_OFFER_BESIDE : COPY_OFFER) : texts.noCopy}</p>`
      + '<p class="muted" data-detail hidden></p>'
      + ERROR_BOX
      + `<button class="btn${keep ? ' ghost' : ''}" type="submit"></button>`
      + '</form>',
  );
  // What the program names (a file's date, folders, its words for the damage)
  // goes in as text.
  const form = document.querySelector('#ovl-auth form[data-screen="recover"]');
  const button = form.querySelector('button[type="submit"]');
  if (kept.length) document.querySelector('#ovl-auth [data-kept]').textContent = kept.join(', ');
  if (copy) {
    form.dataset.copy = copy.name;
    form.querySelector('[data-copy-date]').textContent = shownWhen(copy.taken);
    button.textContent = `Open The Copy From ${shownWhen(copy.taken)}`;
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
  if (copy === null && recovery.problem.kind === 'lost') return keepRecords(form);
  return invoke('recover_records', { copy }).then(
    () => window.location.reload(),
    (err) => showError(form, errorText(err)),
  );
}

// Going on with the records as they are: the program stops saying so.
function keepRecords(form) {
  return invoke('recover_records', { copy: null }).then(
    () => {
      closeAuth();
      recovery.goOn();
    },
    (err) => showError(form, errorText(err)),
  );
}

SCREEN_SUBMITS.recover = submitRecover;
SCREEN_SUBMITS['keep-records'] = keepRecords;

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
