// "Paste From My Health Plan's Website": the box the copied page goes into,
// and reading it.

// The paste being previewed ({ parsed, groups, names }), or null.
let pendingPlan = null;

function planPasteStart() {
  if (!hasPatients()) {
    openModal('<h2>Add A Patient First</h2><p>Claims are saved in a patient\'s file. Add the patient first, then paste the claims.</p>'
      + '<div class="top-actions"><button type="button" class="btn" data-action="add-profile">+ Add Patient</button>'
      + '<button type="button" class="btn ghost" data-close-modal>Cancel</button></div>');
    return;
  }
  pendingPlan = null;
  const name = shownPatientName();
  openModal("<h2>Paste From My Health Plan's Website</h2>"
    + `<div class="callout"><strong>No typing needed</strong><p>These go into ${name}'s file. If they belong to someone else, close this and`
    + ' pick that person under Current Patient (top of the left menu) first.</p></div><ol class="plan-steps">'
    + "<li>Sign in to your health plan's website. On My Molina, click <b>My Health Record</b>.</li>"
    + '<li>Click one of these tabs: <b>Claims History</b>, <b>Admissions and ER Visits</b>, or <b>Service Authorizations</b>.'
    + ' Wait until everything shows (for example, "1-45 of 45 results"). If there\'s a <b>View All</b> choice, click it.</li>'
    + '<li>Scroll to the bottom. If you see <b>Show More</b> or <b>Load More</b>, click it until it goes away.'
    + " (Copying only picks up what's showing on the screen.)</li>"
    + '<li>Click once on a blank part of the page. Press <b>Ctrl + A</b> (selects everything), then <b>Ctrl + C</b> (copies it).</li>'
    + '<li>Come back here, click inside the big box below, and press <b>Ctrl + V</b> (pastes it).</li>'
    + "<li>Click <b>Read What I Pasted</b>. You'll see everything before anything is saved.</li>"
    + '<li>Then do the next tab the same way. One page at a time is easiest, and OVL connects them for you.</li></ol>'
    + '<p class="small muted">OVL can read: Claims History → Master Ledger · Admissions and ER Visits → Health Summary ·'
    + ' Service Authorizations → Authorizations &amp; Referrals. Approval and denial letters (PDF) are added on the'
    + ' Authorizations &amp; Referrals page.</p>'
    + '<textarea id="plan-text" class="plan-paste-box" rows="10" placeholder="Click here, then press Ctrl + V to paste"></textarea>'
    + '<div id="plan-err" class="callout danger" hidden></div>'
    + '<div class="top-actions"><button type="button" class="btn" data-action="plan-paste-read">Read What I Pasted</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Cancel</button></div>'
    + '<p class="small muted">What you paste is read on this computer. Ovalune never sends it anywhere.</p>', true);
  setTimeout(() => {
    const box = $('#plan-text');
    if (box) box.focus();
  }, 50);
}

// A message in one of the paste's error callouts, as text.
function showPlanError(selector, title, text) {
  const callout = $(selector);
  if (!callout) return;
  callout.replaceChildren();
  if (title) {
    const strong = document.createElement('strong');
    strong.textContent = title;
    callout.append(strong);
  }
  const line = document.createElement('p');
  line.textContent = text;
  callout.append(line);
  callout.hidden = false;
  if (typeof callout.scrollIntoView === 'function') callout.scrollIntoView({ block: 'nearest' });
}

function planPasteRead() {
  const box = $('#plan-text');
  const text = box ? box.value : '';
  const tooLong = pasteTooLong(text);
  if (tooLong) {
    showPlanError('#plan-err', '', tooLong);
    return;
  }
  if (!text.trim()) {
    showPlanError('#plan-err', 'The box is empty', 'Click inside the box and press Ctrl + V to paste the page you copied.');
    return;
  }
  const parsed = OVL_PLANPASTE.parse(text);
  if (!parsed.claims.length && !parsed.stays.length && !parsed.auths.length) {
    showPlanError('#plan-err', 'Nothing OVL can read was found in what you pasted', 'Make sure you copied the Claims History, Admissions and ER Visits,'
      + ' or Service Authorizations page after all the results showed, using Ctrl + A and then Ctrl + C.');
    return;
  }
  const groups = planGroups(parsed);
  pendingPlan = { parsed, groups, names: planPasteNames(parsed, groups) };
  planPreview();
}

ACTIONS['plan-paste'] = () => planPasteStart();
ACTIONS['plan-paste-read'] = () => planPasteRead();
