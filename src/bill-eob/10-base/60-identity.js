// Who gave the care, through the identity functions of provider-links, looked
// up when a reader runs rather than when this script loads.
const providers = () => window.OVL_PROVIDERS;

// The practice, doctor, NPI and TIN that the lines print.
function identityOf(lines) {
  const { practice, doctor, npi, tin } = providers().readIdentity(lines.join('\n'));
  return { practice, doctor, npi, tin };
}

function shows(identity) {
  return Boolean(identity.practice || identity.doctor || identity.npi || identity.tin);
}
