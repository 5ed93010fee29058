// Get My Records: the records-request letter, logged with its legal deadline.

const NO_PATIENT_YET = '<p>Add a patient first (Patient Profiles), then come back here.</p>'
  + '<div class="top-actions"><button type="button" class="btn" data-close-modal>OK</button></div>';

// The dialog around the rights form of that kind, with its own first
// buttons; without a patient, the "Add a patient first" dialog instead.
function openRightsForm(kind, { noPatientTitle, heading, intro, buttons }) {
  if (!hasPatients()) {
    openModal(`<h2>${esc(noPatientTitle)}</h2>${NO_PATIENT_YET}`);
    return;
  }
  openModal(`<h2>${esc(heading)}</h2><p>${intro}</p>${rightsForm(kind)}<div class="top-actions">${buttons}`
    + '<button type="button" class="btn ghost" data-action="rights-open">Read My Rights</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Cancel</button></div>', true);
}

function rightsLetters() {
  openRightsForm('letter', {
    noPatientTitle: 'Get My Records',
    heading: '📨 Get My Records — Request My Records Letter',
    intro: 'OVL writes a letter that cites the law and asks for everything: your records, the itemized bill with every code,'
      + ' all claims and EOBs with reason codes, and an electronic copy. It\'s logged in <b>Appeals &amp; Communications</b>'
      + ' with the 30-day legal deadline as the follow-up date. Every box is optional.',
    buttons: '<button type="button" class="btn" data-action="rights-letter-make">Make The Letter</button>'
      + '<button type="button" class="btn danger" data-action="file-everything">⚖️ They Already Didn\'t Comply — File Everything Now</button>',
  });
}

// The letter's text shown as text: organisation names and addresses may carry markup.
const letterBlock = (text) => `<pre class="letter-text">${esc(text)}</pre>`;

function rightsLetterMake() {
  const context = rightsCtxFromForm();
  if (!context) return;
  const { letter, followup } = fileRecordsRequest(context);
  openModal(`<div class="print-area"><h2>Request My Records — ${esc(context.org)}</h2>${letterBlock(letter)}</div>`
    + '<div class="callout no-print"><strong>Logged In Appeals &amp; Communications</strong>'
    + `Follow-up date: ${esc(fmtDate(followup))} — the 30-day legal deadline. A copy is in Medical Records (Correspondence).`
    + ' To take it back: Health Summary → Import History → Undo.</div>'
    + '<div class="top-actions no-print">'
    + '<button type="button" class="btn" data-action="print-page">🖨️ Print</button>'
    + `<button type="button" class="btn ghost" data-action="copy-text" data-text="${esc(letter)}">📋 Copy The Words</button>`
    + '<button type="button" class="btn ghost" data-action="rights-letters">Write Another</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Done</button></div>', true);
}

ACTIONS['rights-letter-make'] = () => rightsLetterMake();
