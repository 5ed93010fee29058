// The bridge object, and the link rule: a link that opens a new window, or is
// clicked with Ctrl or Shift, goes to the system browser when the page has not
// handled the click itself.
let lastId = 0;
const bridge = Object.freeze({
  // True where a file dialog is a typed path (the browser shell's prompt).
  pathsTyped: transport.pathsTyped === true,
  invoke(name, args) {
    const id = ++lastId;
    try {
      const envelope = { id, command: String(name), args: args === undefined ? null : args };
      return transport.send(envelope).then((reply) => opened(reply, id));
    } catch (err) {
      return Promise.reject(String(err));
    }
  },
  listen(event, handler) {
    const set = listeners.get(event) || new Set();
    listeners.set(event, set);
    const entry = (e) => handler(e);
    set.add(entry);
    transport.watch();
    return Promise.resolve(() => { set.delete(entry); });
  },
});
Object.defineProperty(window, '__OVL__', { value: bridge, writable: false, configurable: false });
// Schemes in lower case, as the program's list gives them.
const opensOutside = (href) => config.openerSchemes.some((scheme) => href.toLowerCase().startsWith(scheme));
window.addEventListener('click', (e) => {
  if (e.defaultPrevented || e.button !== 0 || e.altKey || e.metaKey) return;
  const link = e.target && e.target.closest ? e.target.closest('a[href]') : null;
  if (!link || !opensOutside(link.href)) return;
  if (link.target !== '_blank' && !e.ctrlKey && !e.shiftKey) return;
  e.preventDefault();
  bridge.invoke('plugin:opener|open_url', { url: link.href }).catch(() => {});
});
