// Shows the program's name and version once the native side answers.
(function start() {
  const bridge = window.__OVL__;
  const out = document.getElementById('version');
  if (!bridge || !out) return;
  bridge.invoke('app_version').then((version) => {
    out.textContent = 'Version ' + version;
    document.body.dataset.ready = 'true';
  });
})();
