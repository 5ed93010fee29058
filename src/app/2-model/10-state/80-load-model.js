// The model built at the page's start, from the saved state.

// The stored current patient unless it is absent, null, 0 or empty; else the
// first patient; else 1 (no patients yet).
function startingPatientId() {
  const stored = D.activeProfileId;
  if (stored !== undefined && stored !== null && stored !== 0 && stored !== '') return Number(stored);
  const first = patients()[0];
  return first ? Number(first.id) : 1;
}

// Builds D from the saved state, repairs it and makes the stored current
// patient current. The save that this queues is held back; returns whether
// it was, so that the start writes it once the first page is on screen.
function loadModel() {
  D = desktopInitialState();
  activeProfileId = startingPatientId();
  normalizeAll();
  holdingStartSave = true;
  applyProfile(activeProfileId);
  holdingStartSave = false;
  return startSaveHeld;
}

// The model built again from the state the program holds (saved), in place
// of this page's own: a tab whose changes are refused, because Ovalune is
// open in a newer tab, shows what is saved. The current patient stays while
// it is there. Nothing is saved.
function modelAsStored(saved) {
  const current = activeProfileId;
  D = desktopInitialState(saved);
  activeProfileId = patients().some((p) => Number(p.id) === Number(current)) ? Number(current) : startingPatientId();
  normalizeAll();
  holdingStartSave = true;
  applyProfile(activeProfileId);
  holdingStartSave = false;
  startSaveHeld = false;
}
