// A bill's items gathered into visits by date of service.

const PAID_FIELD = { insurance: 'insPaid', adjustment: 'adjustments', patient: 'patientPaid' };

function newVisit(dos) {
  return { dos, lines: [], codes: '', charges: 0, insPaid: null, adjustments: null, patientPaid: null };
}

function billVisits(items) {
  const byDate = new Map();
  let current = null;
  for (const entry of items) {
    let visit;
    if (entry.kind === 'charge') {
      if (!byDate.has(entry.date)) byDate.set(entry.date, newVisit(entry.date));
      visit = byDate.get(entry.date);
      visit.charges = roundCents(visit.charges + entry.amount);
      current = visit;
    } else {
      // A payment printed before any charge has no visit to go to.
      visit = byDate.get(entry.date) || current;
      if (!visit) continue;
      const field = PAID_FIELD[entry.kind];
      visit[field] = roundCents((visit[field] ?? 0) - entry.amount);
    }
    visit.lines.push(entry);
  }
  const visits = [...byDate.values()].filter((visit) => visit.dos);
  for (const visit of visits) visit.codes = distinct(visit.lines.map((line) => line.code).filter(Boolean)).join(', ');
  return visits;
}
