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

// The day each coded entry gives the narrative it points at, by the ID
// pointed at: the time of the nearest element around the reference that has
// one (an observation's own before its panel's or its act's).
function codedTimes(section) {
  const times = new Map();
  for (const entry of kids(section, 'entry')) {
    for (const reference of all(entry, 'reference')) {
      const id = referenceOf(reference);
      if (!id || times.has(id)) continue;
      for (let at = reference.parentElement; at && at !== entry; at = at.parentElement) {
        const day = timeLow(at);
        if (day) {
          times.set(id, day);
          break;
        }
      }
    }
  }
  return times;
}

// The first day the coded entries give any of the IDs of a row.
function codedTimeOf(ids, times) {
  for (const id of ids || []) if (times && times.has(id)) return times.get(id);
  return '';
}
