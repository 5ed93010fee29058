// The practice on file a paper's identity means, and the doctor's own name there.

// A practice's own NPI is not consulted: papers print the doctor's.
function match(practices, identity) {
  const list = (Array.isArray(practices) ? practices : []).filter((p) => p && typeof p === 'object');
  const given = { ...(identity || {}) };
  given.practice = splitPractice(given.practice).practice;
  const tin = digits(given.tin);
  const npi = digits(given.npi);
  if (tin) {
    const byTin = list.filter((p) => digits(p.tin) === tin);
    if (byTin.length === 1) return byTin[0];
  }
  const key = nameKey(given.practice);
  if (npi) {
    const byNpi = list.filter((p) => doctorsOf(p).some((doctor) => doctorNpi(p, doctor) === npi));
    if (byNpi.length === 1) {
      const practice = byNpi[0];
      if ((!key || nameKey(practice.name) === key) && tinAgrees(practice, tin)) return practice;
    }
  }
  if (!key) return null;
  return list.find((p) => nameKey(p.name) === key && tinAgrees(p, tin)) || null;
}

// The name under which the practice knows a doctor: by NPI, else by name key.
function doctorName(practice, name, npi) {
  const wanted = digits(npi);
  if (wanted) {
    const byNpi = doctorsOf(practice).filter((doctor) => doctorNpi(practice, doctor) === wanted);
    if (byNpi.length === 1) return byNpi[0];
  }
  const key = nameKey(name);
  const known = key ? doctorsOf(practice).find((doctor) => nameKey(doctor) === key) : undefined;
  return known === undefined ? name : known;
}
