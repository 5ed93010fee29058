// Every doctor named in the visits and notes, once by name.
function listDoctors(doc) {
  const doctors = [];
  const add = (name, npi, specialty) => {
    if (!name) return;
    const known = doctors.find((doctor) => doctor.name.toLowerCase() === name.toLowerCase());
    if (!known) {
      doctors.push({ name, npi, specialty });
      return;
    }
    if (!known.npi) known.npi = npi;
    if (!known.specialty) known.specialty = specialty;
  };
  for (const visit of doc.encounters) add(visit.doctor, visit.doctorNpi, visit.doctorSpecialty);
  for (const section of doc.sections) {
    for (const note of section.notes) add(note.author, note.authorNpi, note.authorSpecialty);
  }
  return doctors;
}
