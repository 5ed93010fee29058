// The bridge the program puts into its page before any of the page's own
// scripts, once per page load. The program sets its settings just before it,
// as one JSON object (the rows-frame marker, the link schemes, and what the
// transport needs); they are taken off the window here, before the page's
// own scripts run.
const config = window.__OVL_BRIDGE_CONFIG__;
delete window.__OVL_BRIDGE_CONFIG__;
if (window.__OVL__ || !config || typeof config !== 'object') return;
