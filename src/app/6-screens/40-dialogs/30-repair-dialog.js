// The doctor repair's dialog and buttons: choose a practice for each doctor
// entry, apply, dismiss, undo.

function repairUsageLine(practice) {
  const usage = practiceUsage(practice);
  return USAGE_LISTS.map((key) => `${usage[key]} ${key}`).join(' · ');
}

function repairTargetOptions() {
  return objectsIn(D.providers).filter((p) => !OVL_PROVIDERS.isDoctor(p.name)).map((p) => {
    const tin = blank(p.tin) ? '' : ` · TIN ${asText(p.tin)}`;
    return `<option value="${esc(p.id)}">${esc(`${asText(p.name)}${tin}`)}</option>`;
  }).join('');
}

function repairPreview() {
  const options = repairTargetOptions();
  const cards = repairCandidates().map((entry) => `<div class="card"><h3>${asWritten(entry.name)}</h3>`
    + `<p class="muted">${esc(repairUsageLine(entry))}</p><div class="field"><label>Move Under Practice</label>`
    + `<select data-repair-source="${esc(entry.id)}"><option value="" selected>Leave As It Is</option>${options}</select></div></div>`);
  openModal('<h2>Review Doctor Entries</h2><p>Move each doctor under the practice you choose. Every linked visit, record,'
    + ' appointment, authorization, communication, and payment stays linked. Payments and balances are unchanged. Leave a'
    + ' doctor alone if you are not sure.</p>'
    + cards.join('')
    + '<div class="top-actions"><button type="button" class="btn" data-action="apply-provider-repair">Apply Selected Moves</button>'
    + '<button type="button" class="btn ghost" data-action="skip-provider-repair">Leave As It Is</button></div>');
}

// The chosen moves, in screen order; none leaves the dialog open.
function applyProviderRepair() {
  const moves = [...document.querySelectorAll('#modal-body select[data-repair-source]')]
    .filter((select) => select.value !== '')
    .map((select) => ({ from: Number(select.dataset.repairSource), to: Number(select.value) }));
  if (moves.length === 0 || !moveDoctorEntries(moves)) return;
  afterChange('Selected doctors were moved under their practices. Undo Doctor Repair is available at the top of every page.');
}

function undoProviderRepair() {
  if (!D.providerRepairUndo) return;
  confirmBox('Undo Doctor Repair?', '<p>The moved doctor entries will be restored. Later edits and payments are kept.'
    + ' Only fields still equal to the repair are put back.</p>', 'Undo Doctor Repair', () => {
    if (undoDoctorRepair()) afterChange('The doctor repair was undone. Later work was kept.');
  });
}

ACTIONS['repair-providers'] = () => repairPreview();
ACTIONS['apply-provider-repair'] = () => applyProviderRepair();
ACTIONS['undo-provider-repair'] = () => undoProviderRepair();
// Dismissed: saved as it is, and the page drawn again without the banner.
ACTIONS['skip-provider-repair'] = () => {
  dismissDoctorRepair();
  closeModal();
  render(pageOnScreen());
};
