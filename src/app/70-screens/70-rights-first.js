// The first-open rights screen: a full-window layer over the first page until
// the user continues once. Without the rights texts nothing is shown.

// What to run once the screen is continued.
let rightsFollowUp = null;

function showRightsFirst(followUp) {
  // The probe goes when the rights screens land (rights.js).
  const rights = typeof OVL_RIGHTS === 'object' && OVL_RIGHTS ? OVL_RIGHTS : null;
  if (rightsSeenNow() || !rights || typeof rights.pageHtml !== 'function') {
    if (typeof followUp === 'function') followUp();
    return;
  }
  rightsFollowUp = typeof followUp === 'function' ? followUp : null;
  let layer = document.getElementById('rights-full');
  if (!layer) {
    layer = document.createElement('div');
    layer.id = 'rights-full';
    layer.className = 'rights-full';
    document.body.appendChild(layer);
  }
  layer.innerHTML = rights.pageHtml({ first: true });
}

function rightsContinue() {
  markRightsSeen();
  persist();
  const layer = document.getElementById('rights-full');
  if (layer) layer.remove();
  const followUp = rightsFollowUp;
  rightsFollowUp = null;
  if (followUp) followUp();
}

ACTIONS['rights-continue'] = () => rightsContinue();
