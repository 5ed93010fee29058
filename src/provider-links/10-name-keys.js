// Practices own doctors, and ID numbers never become names: the identity
// functions every reader and saver uses to tell who gave the care (OVL_PROVIDERS).

// "Whole word" here: no letter (accented ones too: the "or" of "Villaseñor" is no word), digit or
// underscore just before or after.
const wordStart = '(?<![A-Za-z0-9_\u00C0-\u024F])';
const wordEnd = '(?![A-Za-z0-9_\u00C0-\u024F])';
const whole = (pattern) => `${wordStart}(?:${pattern})${wordEnd}`;

// Any value as text; papers and stored records may hold numbers or nothing.
function text(value) {
  if (value === null || value === undefined) return '';
  return typeof value === 'string' ? value : String(value);
}

function digits(value) {
  return text(value).replace(/\D/g, '');
}

// "Dr. Jane Smith, MD" and "jane smith" share one key.
function nameKey(value) {
  return text(value)
    .toLowerCase()
    .replace(new RegExp(whole('dr|md|do|np|pa|rn|aprn'), 'g'), '')
    .replace(/[^a-z0-9]+/g, ' ')
    .trim();
}

// Words that make a name an organisation's, never a person's: "Riverside
// Physical Therapy", "Sunrise Family Medicine", "Valley Imaging LLC", and the
// names a plan's website gives its hospitals and labs.
const ORGANISATION_WORD = new RegExp(whole(['clinics?', 'cent(?:er|re)s?', 'hospitals?', 'campus', 'group', 'llc', 'pllc',
  'llp', 'inc', 'pc', 'associates', 'practice', 'facility', 'medicine', 'medical', 'therapy', 'therapies', 'health',
  'healthcare', 'care', 'outpatient', 'imaging', 'radiology', 'laborator(?:y|ies)', 'labs?', 'path', 'pathology',
  'surgery', 'surgical', 'pediatrics', 'cardiology', 'dermatology', 'orthopa?edics?', 'oncology', 'neurology', 'urology',
  'dental', 'dentistry', 'optometry', 'ophthalmology', 'chiropractic', 'rehab', 'rehabilitation', 'pharmacy',
  'anesthesia', 'emergency', 'physicians', 'specialists', 'partners', 'services', 'institute', 'university', 'umc',
  'foundation', 'dominican', 'ameripath', 'diagnostics?', 'suppl(?:y|ies)', 'equipment', 'hospice', 'ambulance', 'optical',
  'audiology', 'wellness', 'gastroenterology', 'endocrinology', 'pulmonology', 'rheumatology', 'nephrology', 'podiatry',
  'psychiatry', 'counseling', 'anesthesiologists?', 'radiologists?', 'pathologists?', 'behavioral', 'obstetrics', 'gynecology', 'ob-?gyn', 'ent', 'sleep', 'dialysis', 'infusion',
  'oral', 'orthodontics', 'periodontics', 'endodontics', 'veterinary', 'urgent', 'system', 'network', 'foot', 'ankle', 'eye',
  'vision', 'spine', 'hearing', 'allergy', 'asthma', 'vein', 'wound', 'fertility', 'midwifery', 'nursing', 'heart', 'vascular',
  'cardiovascular', 'cancer', 'kidney'].join('|')), 'i');

function readsAsOrganisation(name) {
  return ORGANISATION_WORD.test(text(name));
}

// A name ending in a credential after white space, and holding no word of
// an organisation: "Jane Smith, MD" is a doctor, "Smith Family Practice, PA" is not.
const DOCTOR_ENDING = /,?\s+(?:md|do|dpm|dds|np|pa|aprn)\.?\s*$/i;

function isDoctor(name) {
  const value = text(name);
  return DOCTOR_ENDING.test(value) && !readsAsOrganisation(value);
}
