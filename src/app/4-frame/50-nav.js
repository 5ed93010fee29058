// The side menu: the current patient's choice and one button per page. Their
// clicks and the choice reach the page's one listener of each kind.

function nav() {
  const menu = $('#nav');
  const profiles = patients();
  let chooser = '<label>Current Patient</label><small class="muted">No patients yet</small>';
  if (profiles.length > 0) {
    const options = profiles.map((p) => {
      const selected = Number(p.id) === Number(activeProfileId) ? ' selected' : '';
      return `<option value="${esc(p.id)}"${selected}>${esc(p.name)}</option>`;
    });
    chooser = `<label for="patient-select">Current Patient</label><select id="patient-select">${options.join('')}</select>`;
  }
  const buttons = pages.map(([id, title]) => `<button type="button" class="nav-btn" data-page="${id}">${esc(title)}</button>`);
  menu.innerHTML = `<div class="patient-switch">${chooser}</div>${buttons.join('')}`;
}

// The menu's patient choice. The menu itself already shows the choice.
function choosePatient(id) {
  ledgerAll = false;
  applyProfile(id);
  render(currentPage === 'profiles' ? 'profiles' : 'dashboard');
}
