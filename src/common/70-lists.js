// The records of a stored list: a damaged row or a crafted backup may hold
// something that is no list, or entries that are no records.
function objectsIn(list) {
  return Array.isArray(list) ? list.filter((item) => item !== null && typeof item === 'object') : [];
}

// The records of a list with their places in it, for screens that point back
// at a record by its place.
function objectsWithPlaces(list) {
  const found = [];
  if (!Array.isArray(list)) return found;
  list.forEach((item, place) => {
    if (item !== null && typeof item === 'object') found.push([item, place]);
  });
  return found;
}
