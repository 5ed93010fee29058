// The Health Summary's known sections in display order, the cell texts that
// count as empty, and the test for an abnormal value. The import preview
// shows sections by the same order.

const HS_ORDER = [
  ['problems', 'Problems / Conditions'],
  ['allergies', 'Allergies'],
  ['medications', 'Medications'],
  ['results', 'Test Results'],
  ['planStays', 'Hospital Stays & ER Visits (From Your Health Plan)'],
  ['procedures', 'Procedures & Surgical History'],
  ['immunizations', 'Immunizations'],
  ['vitals', 'Vital Signs'],
  ['encounters', 'Visits'],
  ['pastHistory', 'Medical History'],
  ['family', 'Family History'],
  ['social', 'Social History'],
  ['functional', 'Functional Status'],
  ['mental', 'Mental Status'],
  ['concerns', 'Health Concerns'],
  ['goals', 'Goals'],
  ['advanceDirectives', 'Advance Directives'],
  ['equipment', 'Medical Equipment'],
  ['careTeam', 'Care Team'],
  ['referralReason', 'Reason For Referral'],
  ['reasonForVisit', 'Reason For Visit'],
  ['admitDx', 'Admitting Diagnoses'],
  ['assessment', 'Visit Diagnoses & Assessments'],
  ['dischargeMeds', 'Medications At Discharge'],
  ['orderedRx', 'Prescriptions Ordered'],
  ['administeredMeds', 'Medications Given During A Stay'],
  ['plan', 'Plan Of Treatment / Health Maintenance'],
  ['payers', 'Insurance On File With The Provider'],
];

// Compared after trimming and ignoring case; the words stand one blank apart.
const FILLER = new Set([
  'information unavailable', 'information is unavailable', 'information temporarily unavailable',
  'information is temporarily unavailable', 'temporarily unavailable', 'not available', 'unavailable',
  'not applicable', 'n/a', 'null',
]);

// A missing cell, an empty one and a filler phrase all count as empty.
function fillerCell(cell) {
  const text = asText(cell).trim().toLowerCase();
  return text === '' || FILLER.has(text);
}

// The marks results print beside an abnormal value, exactly as written.
const FLAG_MARKS = ['(H)', '(L)', '(HH)', '(LL)', '(A)', '(AA)', '(High)', '(Low)', '(Abnormal)', '(Critical)'];

function flagCell(text) {
  const value = asText(text);
  return FLAG_MARKS.some((mark) => value.includes(mark)) || /^\(abnormal\)/i.test(value);
}

// The current patient's sections: the known ones in display order with
// their titles, then any other, in the store's order, with its own title.
function healthSections(sections) {
  const held = sections && typeof sections === 'object' && !Array.isArray(sections) ? sections : {};
  const isSection = (key) => Object.hasOwn(held, key) && held[key] !== null && typeof held[key] === 'object';
  const known = new Set(HS_ORDER.map(([key]) => key));
  return [
    ...HS_ORDER.filter(([key]) => isSection(key)).map(([key, title]) => ({ key, title, section: held[key] })),
    ...Object.keys(held).filter((key) => !known.has(key) && isSection(key))
      .map((key) => ({ key, title: asText(held[key].title), section: held[key] })),
  ];
}
