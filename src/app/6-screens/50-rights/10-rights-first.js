// The rights page: a full-window layer over the first page until the user
// continues once, and later a dialog.

// What to run once the screen is continued.
let rightsFollowUp = null;

function showRightsFirst(followUp) {
  if (rightsSeenNow()) {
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
  layer.innerHTML = OVL_RIGHTS.pageHtml({ first: true });
  keepWordsWhole(layer);
  // The layer covers the page, so the keys go to it: arrows scroll it, Tab
  // reaches its buttons.
  layer.tabIndex = -1;
  layer.focus({ preventScroll: true });
}

function rightsContinue() {
  markRightsSeen();
  const layer = document.getElementById('rights-full');
  if (layer) layer.remove();
  const followUp = rightsFollowUp;
  rightsFollowUp = null;
  if (followUp) followUp();
}

function rightsOpen() {
  const layer = document.getElementById('rights-full');
  if (layer) layer.remove();
  openModal(OVL_RIGHTS.pageHtml(), true);
}

ACTIONS['rights-continue'] = () => rightsContinue();
ACTIONS['rights-open'] = () => rightsOpen();
ACTIONS['rights-letters'] = () => {
  if (document.getElementById('rights-full')) rightsContinue();
  rightsLetters();
};
