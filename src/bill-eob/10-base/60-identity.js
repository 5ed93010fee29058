// Who gave the care and whose names read as names, through the identity
// functions of provider-links, looked up when a reader runs rather than when
// this script loads.
const providers = () => window.OVL_PROVIDERS;
