// Stand-in start-up until the page frame exists: shows the program's version,
// and once loading has finished, how many patients it brought or why it failed.
(function start() {
  const bridge = window.__OVL__;
  const out = document.getElementById('version');
  if (!bridge || !out) return;
  bridge.invoke('app_version').then((version) => {
    out.textContent = 'Version ' + version;
    document.body.dataset.ready = 'true';
  });
  if (!window.OVL_READY) return;
  window.OVL_READY.then(() => {
    const outcome = document.createElement('p');
    outcome.id = 'load-outcome';
    if (window.OVL_LOAD_ERROR !== undefined) {
      outcome.textContent = 'Nothing will be saved until this is fixed: ' + window.OVL_LOAD_ERROR;
      document.body.dataset.loaded = 'failed';
    } else {
      const saved = window.OVL_SAVED;
      const patients = saved && saved.householdData ? Object.keys(saved.householdData).length : 0;
      outcome.textContent = 'Loaded ' + patients + ' patient(s).';
      document.body.dataset.loaded = 'ok';
    }
    out.after(outcome);
  });
})();
