window.OVL_PROVIDERS = {
  digits, nameKey, isDoctor, readsAsOrganisation, safeName, readsAsName, readIdentity, match, doctorName, splitPractice,
};
