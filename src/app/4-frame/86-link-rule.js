// Links that open a new window go to the system browser instead, whether
// clicked or middle-clicked. Only the link's own opening is replaced; the
// click still reaches the page's handlers.
function installLinkRule() {
  const openOutside = (event) => {
    if (event.type === 'auxclick' && event.button !== 1) return;
    const link = event.target instanceof Element ? event.target.closest('a') : null;
    if (!link || link.target !== '_blank') return;
    event.preventDefault();
    OVL_STORE.openExternal(link.href);
  };
  document.addEventListener('click', openOutside, true);
  document.addEventListener('auxclick', openOutside, true);
}
