// Practices by id and by name, as the forms and screens offer them.

// Whether an item names a practice by id; an id of 0 names none.
function hasPracticeId(item) {
  const id = item.providerId;
  return id != null && id !== '' && Number(id) !== 0;
}

// The practice whose id equals the given id (number or numeric text), or null.
// No id (nothing, empty text, 0) names no practice.
function practiceById(id) {
  if (!hasPracticeId({ providerId: id })) return null;
  const wanted = Number(id);
  return (Array.isArray(D.providers) ? D.providers : [])
    .find((p) => p && p.id != null && p.id !== '' && Number(p.id) === wanted) || null;
}

// A practice's name by its id, for display: "Unknown Provider" when there is
// none. Never written into the records.
function provider(id) {
  const practice = practiceById(id);
  return (practice && practice.name) || 'Unknown Provider';
}

// Every practice as a choice, in list order, inactive ones included.
function practiceOptions() {
  return (Array.isArray(D.providers) ? D.providers : []).filter(Boolean).map((p) => ({ value: p.id, label: p.name }));
}

// The practice name of an appointment, authorization, record or line: its
// practice's when the id names one, else its own text, else empty.
function practiceNameOf(item) {
  const practice = item ? practiceById(item.providerId) : null;
  if (practice) return asText(practice.name);
  return asText(item && item.provider);
}

// The practice an item's form starts with: the one its id names, else the one
// whose name key equals its practice text, else none (''). Never the first
// practice by default: a form saved unchanged must not move the item.
function practiceChoice(item) {
  const byId = item ? practiceById(item.providerId) : null;
  if (byId) return byId.id;
  const key = normName(item && item.provider);
  const byName = key ? (D.providers || []).find((p) => p && normName(p.name) === key) : null;
  return byName ? byName.id : '';
}
