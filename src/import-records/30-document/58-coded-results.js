// The results a section codes in its entries: each organizer or observation
// with its name, the names of its parts, its own day and the narrative it
// points at. They give the day of a result whose narrative prints none.

function observationsOf(top) {
  if (top.localName !== 'organizer') return [top];
  return kids(top, 'component').map((component) => kid(component, 'observation')).filter(Boolean);
}

function codedResults(section, ids) {
  const results = [];
  for (const entry of kids(section, 'entry')) {
    const top = entryTop(entry);
    if (!top || (top.localName !== 'organizer' && top.localName !== 'observation')) continue;
    const observations = observationsOf(top);
    // The observations' own times (when the sample was taken) before the organizer's.
    const [earliest] = observations.map(timeLow).filter(Boolean).sort();
    results.push({
      name: codeName(kid(top, 'code'), ids),
      parts: observations.map((observation) => codeName(kid(observation, 'code'), ids)).filter(Boolean),
      date: earliest || timeLow(top),
      refs: all(top, 'reference').map(referenceOf).filter(Boolean),
    });
  }
  return results;
}
