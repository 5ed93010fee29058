// Everything that points at a practice. A new practice takes the highest id
// plus one, so a deleted practice's id would pass its links to the next one
// added: a practice is in use while anything of any patient names its id
// (Health Summary rows, communications, payments, expenses, import history
// and undo data too), or, for the items practiceUsage counts, its name.

// Lists counted under their own words after practiceUsage's four.
const MORE_PRACTICE_LINKS = [
  ['communications', 'communications'],
  ['payments', 'payments'],
  ['taxExpenses', 'tax expenses'],
];

// Undo data kept for the whole household.
const UNDO_GLOBAL_KEYS = ['providerRepairUndo', 'fieldNameUndo'];

// Counts by the words the in-use dialog shows, in its order: practiceUsage's
// four, then any other kind of link found.
function practiceLinks(practice) {
  const links = practiceUsage(practice);
  if (!practice) return links;
  const id = Number(practice.id);
  const add = (label, count) => {
    if (count > 0) links[label] = (links[label] || 0) + count;
  };
  const counted = new Set([...USAGE_LISTS, ...MORE_PRACTICE_LINKS.map(([key]) => key), 'clinical']);
  let other = 0;
  eachHousehold((household) => {
    for (const [key, label] of MORE_PRACTICE_LINKS) add(label, countPracticeIds(household[key], id));
    const clinical = household.clinical && typeof household.clinical === 'object' ? household.clinical : {};
    add('Health Summary rows', countPracticeIds(clinical.sections, id));
    other += countPracticeIds(clinical.imports, id);
    for (const [key, value] of Object.entries(household)) if (!counted.has(key)) other += countPracticeIds(value, id);
  });
  for (const key of UNDO_GLOBAL_KEYS) other += countPracticeIds(D[key], id);
  add('other entries', other);
  return links;
}

// The objects in the value (at any depth) whose own providerId names that id.
function countPracticeIds(value, id) {
  if (!value || typeof value !== 'object') return 0;
  if (!Array.isArray(value) && Object.hasOwn(value, 'providerId') && hasPracticeId(value) && Number(value.providerId) === id) {
    return 1;
  }
  let count = 0;
  for (const item of Object.values(value)) count += countPracticeIds(item, id);
  return count;
}
