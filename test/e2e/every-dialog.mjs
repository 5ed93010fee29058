// Every dialog a household of three meets, each opened as its button opens it
// (a data-action, an Edit or Delete button, a row of a list), for the layout
// checks in Chromium and in the window. Each opener is the body of an async
// function run in the page (one line for the window's channel), and returns
// when the dialog shows what it will show.

// Opens a dialog by a click on a button drawn as its page draws it.
const clickDrawn = (markup, selector) => `closeModal(); render('dashboard');
  document.getElementById('content').insertAdjacentHTML('beforeend', ${JSON.stringify(markup)});
  document.querySelector(${JSON.stringify(selector)}).click();`;
// A record's Edit button, as its row draws it.
const edit = (kind, uid) => `closeModal(); render('dashboard');
  document.getElementById('content').insertAdjacentHTML('beforeend', '<span id="layout-row">' + rowActions('${kind}', '${uid}') + '</span>');
  document.querySelector('#layout-row [data-edit]').click();`;
const act = (action, dataset = {}) => `closeModal(); OVL_TEST.act(${JSON.stringify(action)}, { dataset: ${JSON.stringify(dataset)} });`;
const until = (condition) => `for (let i = 0; i < 600 && !(${condition}); i += 1) await new Promise((r) => setTimeout(r, 50));`;

// notePdf: a visit note's PDF, base64, for the check screen.
export const dialogs = (notePdf) => [
  ['Quick Add', act('quick-add')],
  ['Add Patient', act('add-profile')],
  ['Edit Patient', edit('profile', 'k1')],
  ['Delete Patient', clickDrawn('<span id="layout-row"><button type="button" data-del="profile|k2">Delete</button></span>', '#layout-row [data-del]')],
  ['Add Provider', act('add-provider')],
  ['Edit Provider', edit('provider', 'k1')],
  ['Provider Detail', act('provider-detail', { pid: '1' })],
  ['Add Encounter', act('add-encounter')],
  ['Edit Encounter', act('edit-encounter', { id: '1' })],
  ['Encounter Detail', 'closeModal(); encounterDetail(1);'],
  ['Encounter Detail With Plan Claims', 'closeModal(); encounterDetail(8);'],
  ['Record Payment', act('add-payment')],
  ['Pay An Encounter', act('pay-encounter', { id: '2' })],
  ['Edit Payment', edit('payment', 'y1')],
  ['Delete Encounter', clickDrawn('<span id="layout-row"><button type="button" data-del="encounter|e2">Delete</button></span>', '#layout-row [data-del]')],
  ['Add Plan', act('add-insurance')],
  ['Edit Plan', edit('insurance', 'p11')],
  ['Coverage Documents', act('plan-docs', { uid: 'p11' })],
  ['Add Authorization', act('add-auth')],
  ['Edit Authorization', edit('auth', 'a1')],
  ['Add Appointment', act('add-appointment')],
  ['Add Communication', act('add-communication')],
  ['Communication Detail', 'closeModal(); commDetail(0);'],
  ['Add Contact', act('add-contact')],
  ['Add Representative', act('add-rep')],
  ['Add Resource', act('add-resource')],
  ['Add Expense', act('add-tax-expense')],
  ['Tax Export', act('export-tax')],
  ['Record Text', "closeModal(); viewRecordText('r1');"],
  ['Visit View', "closeModal(); visitView('2025-02-27');"],
  ['Add Records', act('import-records')],
  ['What Are You Entering', "closeModal(); whatAreYouEntering(null);"],
  ['Check This Record', `closeModal(); const bytes = Uint8Array.from(atob('${notePdf}'), (c) => c.charCodeAt(0));
    importRead([new File([bytes], 'visit-note.pdf', { type: 'application/pdf' })]);
    ${until("document.querySelector('#modal-body [data-action=\"entry-as-record\"]')")}
    document.querySelector('#modal-body [data-action="entry-as-record"]').click();
    ${until("document.querySelector('#rec-confirm')")}`],
  ['Plan Paste', act('plan-paste')],
  ['Make A Backup', act('backup-make')],
  ['Know Your Rights', act('rights-open')],
  ['Records Request Letter', act('rights-letters')],
  ['File Everything Now', act('file-everything')],
  ['Records Guide', act('records-guide')],
  ['Save Problem', "closeModal(); onSaveError('disk I/O error');"],
];

// The check of one dialog: opened, drawn, then layoutProblems over it.
export function dialogCheck(opener, layoutProblems) {
  return `${opener} ${until("document.querySelector('#modal').open && document.querySelector('#modal-body h2')")}
    await document.fonts.ready;
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    return (${layoutProblems})('#modal');`;
}
