// Medical Records categories of the notes and results a download carries.

const NOTE_CATEGORIES = {
  notes: 'Office / Clinic Notes',
  progress: 'Progress Notes',
  hp: 'History & Physical',
  consult: 'Consultation Notes',
  nursing: 'Nursing Notes',
  ed: 'Emergency Department Records',
  hospitalCourse: 'Discharge Summary',
  instructions: 'Discharge Summary',
  operativeNote: 'Operative Reports',
  assessment: 'Office / Clinic Notes',
  assessmentPlan: 'Office / Clinic Notes',
  plan: 'Care Plans',
};

// "Progress Notes" names one "Progress Note".
function noteBaseName(section) {
  if (section.key === 'assessment') return 'Assessment';
  if (section.key === 'plan') return 'Plan Of Treatment';
  const singular = section.title.replace(/\bNotes\b/, 'Note').replace(/\bSummaries\b/, 'Summary');
  return singular === 'Note' ? 'Clinical Note' : singular;
}

const IMAGING = /\b(?:ct|cta|mri|mra|x-?ray|xr|ultrasound|us|pet|dexa|imaging)\b|\b(?:mammo|echo|angiogra|fluoro|radiograph)/i;
const PATHOLOGY = /patholog|biopsy|surgical path/i;
const CARDIOLOGY = /\b(?:ecg|ekg|holter|stress test)\b|\b(?:echo|cardiac cath)/i;
// Result names read from a plain list table know fewer imaging words.
const LISTED_IMAGING = /\b(?:ct|mri|x-?ray|xr|ultrasound|us|pet|dexa|imaging)\b|\b(?:mammo|echo|angiogra|fluoro)/i;

function resultCategory(name) {
  if (IMAGING.test(name)) return 'Radiology / Imaging';
  if (PATHOLOGY.test(name)) return 'Pathology';
  if (CARDIOLOGY.test(name)) return 'Cardiology / Diagnostic Testing';
  return 'Laboratory';
}

function panelCategory(name) {
  if (IMAGING.test(name)) return 'Radiology / Imaging';
  if (/patholog|biopsy/i.test(name)) return 'Pathology';
  return 'Laboratory';
}
