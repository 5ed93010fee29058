// Links that open a new window go to the system browser instead. Only the
// link's own opening is replaced; the click still reaches the page's handlers.
function installLinkRule() {
  document.addEventListener('click', (event) => {
    const link = event.target instanceof Element ? event.target.closest('a') : null;
    if (!link || link.target !== '_blank') return;
    event.preventDefault();
    OVL_STORE.openExternal(link.href);
  }, true);
}
