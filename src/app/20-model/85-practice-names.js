// Practices by name, as the forms and screens offer them.

// A practice's name by its id (number or numeric text).
function provider(id) {
  const wanted = Number(id);
  const practice = (D.providers || []).find((p) => p && p.id != null && p.id !== '' && Number(p.id) === wanted);
  return (practice && practice.name) || 'Unknown Provider';
}

// Every practice as a choice, in list order, inactive ones included.
function providerOptions() {
  return (D.providers || []).map((p) => ({ value: p.id, label: p.name }));
}
