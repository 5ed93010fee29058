// The doctor-repair banner on top of every page: the call to review practices
// that are really doctors, and the undo of the last repair while it is kept.

function repairBanner() {
  const candidates = repairCandidates();
  let html = '';
  if (candidates.length > 0 && !D.providerRepairReviewed) {
    html += '<div class="callout warn"><strong>Review Doctor Entries</strong>'
      + `${counted(candidates.length, 'doctor is', 'doctors are')} listed as practices. Review where they belong before anything changes. `
      + '<button type="button" class="btn small" data-action="repair-providers">Review Doctor Entries</button></div>';
  }
  if (D.providerRepairUndo) {
    html += '<div style="margin-bottom: 14px"><button type="button" class="btn small ghost" data-action="undo-provider-repair">'
      + 'Undo Doctor Repair</button></div>';
  }
  return html;
}

PAGE_NOTICES.repair = () => repairBanner();
