// The kind of record a text is, from the words it uses: category and name.

const RECORD_KINDS = [
  [/health insurance claim form|\bCMS[- ]?1500\b|\bUB[- ]?0?4\b|\bHCFA\b/i, 'Bills / Statements', 'Claim Form'],
  [/explanation of benefits|\bEOB\b/i, 'Correspondence', 'Explanation Of Benefits'],
  [/discharge summary|discharge instructions/i, 'Discharge Summary', 'Discharge Summary'],
  [/operative report|operation report|op note/i, 'Operative Reports', 'Operative Report'],
  [/history and physical|history & physical|\bH&P\b/i, 'History & Physical', 'History And Physical'],
  [/consult note|consult report|consultation note|consultation report/i, 'Consultation Notes', 'Consultation Note'],
  [/emergency department|emergency room|\bED visit\b|\bED note\b/i, 'Emergency Department Records', 'Emergency Visit'],
  [/radiology|x-ray|xray|\bMRI\b|\bCT\b|ultrasound|mammogra|imaging report/i, 'Radiology / Imaging', 'Imaging Report'],
  [/patholog|biopsy/i, 'Pathology', 'Pathology Report'],
  [/lab results?|lab reports?|laboratory results?|laboratory reports?|reference range|specimen|collected/i, 'Laboratory', 'Lab Results'],
  [/progress note/i, 'Progress Notes', 'Progress Note'],
  [/prior auth|authorization/i, 'Authorizations', 'Authorization'],
  [/referral/i, 'Referrals', 'Referral'],
  [/prescription|\bRx\b/i, 'Orders / Prescriptions', 'Prescription'],
  [/office visit|visit note|visit summary|clinical summary|chief complaint|assessment|plan of care|vital signs/i, 'Office / Clinic Notes', 'Visit Note'],
  [/dear |sincerely/i, 'Correspondence', 'Letter'],
];
const DEFAULT_CATEGORY = 'Office / Clinic Notes';
const KIND_LINES_LOOKED_AT = 15;
// Categories of records that are visits, to be put on the Master Ledger.
const VISIT_KINDS = /office|clinic|progress|history|consult|emergency|discharge|operative|procedure|therapy|behavioral|home health/i;

function isVisitKind(category) {
  return VISIT_KINDS.test(asText(category));
}

// A file name without its extension, underscores as blanks.
function nameFromFile(fileName) {
  return asText(fileName).replace(/\.[A-Za-z0-9]+$/, '').replace(/_+/g, ' ').trim();
}

// The title in the first lines wins over a word further down.
function recordKind(lines, text, fileName) {
  const top = lines.slice(0, KIND_LINES_LOOKED_AT).join('\n');
  const kind = RECORD_KINDS.find(([pattern]) => pattern.test(top)) || RECORD_KINDS.find(([pattern]) => pattern.test(text));
  if (kind) return { category: kind[1], name: kind[2] };
  return { category: DEFAULT_CATEGORY, name: nameFromFile(fileName) || 'Medical Record' };
}
