// Dates and doctors of records that their notes do not name.

// The first and last word of a name before any credentials: "Jane Q Roe, MD" is jane…roe.
function nameEnds(name) {
  const words = name.split(',')[0].toLowerCase().split(/\s+/).filter((word) => word.length >= 2);
  return words.length ? `${words[0]} ${words[words.length - 1]}` : '';
}

function visitDateOf(root) {
  const time = path(root, 'componentOf/encompassingEncounter/effectiveTime');
  return hl7Date(attr(kid(time, 'low'), 'value')) || hl7Date(attr(time, 'value'));
}

function datesAndDoctors(doc, root, records) {
  const visitDate = visitDateOf(root);
  for (const record of records) {
    if (!record.date) {
      const found = dateIn(record.text);
      if (found) record.date = found;
      const named = /Provider Name\s*:\s*([^,\n]+)/.exec(record.text);
      if (named && !record.provider) {
        const person = cleanPerson(named[1]);
        const ends = nameEnds(person);
        const same = ends && doc.encounters.find((visit) => visit.doctor && nameEnds(visit.doctor) === ends);
        record.provider = same ? same.doctor : person;
      }
      if (found && doc.docDate && found > doc.docDate && /next (?:appt|appointment)/i.test(record.text)
        && /^plan of treatment/i.test(record.name)) {
        record.name = `Next Appointment${record.name.slice('Plan Of Treatment'.length)}`;
      }
    }
    if (!record.date) record.date = visitDate || doc.docDate;
    if (!record.provider) {
      const doctors = new Map();
      for (const visit of doc.encounters) {
        if (visit.date === record.date && visit.doctor) doctors.set(visit.doctor.toLowerCase(), visit.doctor);
      }
      if (doctors.size === 1) record.provider = [...doctors.values()][0];
    }
  }
}

// elements: each section's element, for the text a report's record keeps.
function buildRecords(doc, ids, root, elements) {
  const records = [];
  const inReport = reportRecord(doc, root, ids, elements, records);
  for (const section of doc.sections) {
    if (Object.hasOwn(NOTE_CATEGORIES, section.key) && !inReport.has(section)) noteSectionRecords(doc, ids, section, records);
  }
  const results = [];
  for (const section of doc.sections) {
    if (section.key === 'results') resultSectionRecords(section, results, ids);
  }
  distinctResultNames(results);
  records.push(...results);
  datesAndDoctors(doc, root, records);
  return records;
}
