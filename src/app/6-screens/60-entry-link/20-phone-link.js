// The phone link as the entry screen uses it: starting and stopping it, the
// page's one subscription to what the phone sends, and the network probe
// that the connection help asks.

let hearingPhone = false;

// The link with its QR code ({url, qr_svg, ip, port}); the voice reader is
// told to expect the first 60 practice and doctor names. A failure rejects
// with the command's message. From the first start on, every item the phone
// sends, and the news that a link closed by itself or that the program was
// too full to take what the phone sent, go to the entry screen.
function phoneStart() {
  if (!hearingPhone) {
    hearingPhone = true;
    OVL_STORE.on('phone-item', (item) => OVL_ENTRY.phoneItem(item));
    OVL_STORE.on('phone-closed', (closed) => OVL_ENTRY.phoneClosed(closed));
    OVL_STORE.on('phone-full', () => OVL_ENTRY.phoneFull());
  }
  const prompt = providerWords().slice(0, 60).join(', ');
  return OVL_STORE.phoneStart(prompt).catch((err) => Promise.reject(OVL_STORE.errorText(err)));
}

function phoneStop() {
  return OVL_STORE.phoneStop().catch((err) => Promise.reject(OVL_STORE.errorText(err)));
}

// {publicNetwork, blocked}; a probe that fails says neither.
function firewallStatus() {
  return OVL_STORE.networkStatus().then((status) => status || {}, () => ({}));
}
