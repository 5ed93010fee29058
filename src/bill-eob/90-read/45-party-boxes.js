// What a party's box can hold, whatever the layout it was read from: a
// person's name is no address, no label or heading word and no number; a
// claim's, member's, check's or account's number has the shape of one and is
// no procedure code, date or sentence; the plan that sends a paper is not its
// practice; a doctor's name is not also the end of the practice's.

// A guarantor may be printed as their number ("Guarantor #40718").
const PERSON_BOXES = ['patient', 'member', 'doctor'];
const NUMBER_BOXES = ['claim', 'memberId', 'checkNo', 'account'];
const ORGANISATION_BOXES = ['practice', 'plan', 'insurance', 'payee', 'requestedBy'];

// Words of the labels printed beside party boxes, never a whole name on their own ("Primary carrier",
// "Business Office", "Client ID", "Dentist NPI", "Health plan").
const BOX_LABEL_WORDS = new Set(['carrier', 'carriers', 'insurer', 'payer', 'payor', 'office', 'business', 'client', 'id', 'npi', 'tin',
  'dentist', 'health', 'name', 'names', 'guarantor', 'subscriber', 'insured', 'employee', 'enrollee', 'beneficiary', 'dependent',
  'information', 'info', 'department', 'dept', 'services', 'customer', 'group', 'policy', 'account', 'contact', 'address', 'phone',
  'responsible', 'party', 'practice', 'facility', 'clinic', 'hospital', 'clinician', 'therapist', 'practitioner', 'nurse',
  'billing', 'coverage', 'medical', 'dental', 'vision', 'record', 'records', 'mrn', 'dob', 'birth', 'visit', 'case', 'sponsor']);
const isBoxLabelWord = (word) => BOX_LABEL_WORDS.has(headingForm(word)) || isHeadingWord(word) || isFiller(word);
const allLabelWords = (text) => {
  const words = text.split(/[\s,]+/).filter(Boolean);
  return words.length > 0 && words.every(isBoxLabelWord);
};

// A sentence's words, which no name of a person or an organisation holds ("Care for … from …", "call 1-877-…").
const SENTENCE_WORD = /(?:^|\s)(?:from|call|sent|paid|was|were|is|are|your|you|we|our|has|have|will)(?=\s|$)/;
// A person's name starts with a capital but for the particles of a family name ("van Wyk", "de la Cruz").
const NAME_PARTICLE = /^(?:van|von|de|del|della|der|den|di|da|do|dos|das|des|du|la|le|al|el|bin|ibn|ter|ten)$/;
// A word in lower case that binds a name's words into one ("Hospital Lusitano do Porto", "Bank of the West",
// "Smith & Jones"): a name never ends with it.
const bindsName = (word) => NAME_PARTICLE.test(word) || /^(?:of|and|the|y|e|&)$/.test(word);
// Places, never persons ("Maple Grove Commons").
const PLACE_WORD = /\b(?:commons|plaza|mall|centre|center|tower|towers|building|suite|campus|pavilion)\b/i;

function personFits(value) {
  const first = value.split(/\s+/)[0];
  if (/\d/.test(value) || ADDRESS_START.test(value) || PLACE_WORD.test(value)) return false;
  if (/^\p{Ll}/u.test(first) && !NAME_PARTICLE.test(first)) return false;
  if (bindsName(value.split(/\s+/).pop())) return false;
  return !allLabelWords(value) && !SENTENCE_WORD.test(value);
}

// Words that tell of a place rather than name it ("Any Pinecrest network specialty pharmacy"): a name's words in
// lower case are only those that bind it.
const toldNotNamed = (value) => value.split(/\s+/).filter((word) => /^\p{Ll}/u.test(word) && !bindsName(word)
  && !/^(?:for|at|in|on|to|with|from|by|a|an)$/.test(word)).length >= 2;

function organisationFits(value) {
  return !ADDRESS_START.test(value) && !allLabelWords(value) && !SENTENCE_WORD.test(value) && !toldNotNamed(value);
}

// A tax number's shape ("83-4419027"): a provider's, never a claim's.
const TAX_NUMBER = /(?:^|\s)\d{2}-\d{7}(?=\s|$)/;

// The number a box holds without a label's word of capitals run into its cell after it ("CBH2612050316 CLINICIAN");
// '' when it is no number: a date, a procedure code of the form's own lines, or a tax number.
// Words of a sentence run on after it ("25041B07759 Out of network") are none of it; a number after one ("call 1-877-…") is none.
function numberFitting(id, value, codes) {
  const all = value.split(/\s+/);
  const sentence = all.findIndex((word) => /\p{Ll}{2}/u.test(word));
  const words = sentence < 0 ? all : all.slice(0, sentence);
  while (words.length > 1 && /^\p{Lu}{4,}$/u.test(words[words.length - 1]) && !/\d/.test(words[words.length - 1])) words.pop();
  const number = words.join(' ');
  if ((number.match(/\d/g) || []).length < 3 || wholePrintedDate(number)) return '';
  if (codes.has(number) || (id === 'claim' && TAX_NUMBER.test(number))) return '';
  return number;
}

// A plan's name set as a practice ("… Health Plan", "… Insurance Company"): the paper's sender, not its practice.
const PLAN_NAME_END = /\b(?:health\s+plan|insurance(?:\s+(?:company|co\.?))?|assurance(?:\s+(?:company|co\.?))?)$/i;
const sameName = (a, b) => collapse(String(a)).toLowerCase() === collapse(String(b)).toLowerCase();

// The form (as the entry form's Prefill) with every party box that cannot hold what was read in it left empty.
function partyBoxesChecked(form, kind) {
  const header = { ...form.header };
  const text = (box) => (box && typeof box.value === 'string' ? collapse(box.value) : '');
  const codes = new Set((form.lines || []).map((line) => text((line.fields || {}).code)).filter(Boolean));
  for (const [id, box] of Object.entries(header)) {
    const value = text(box);
    if (!value) continue;
    if (PERSON_BOXES.includes(id) && !personFits(value)) delete header[id];
    else if (ORGANISATION_BOXES.includes(id) && !organisationFits(value)) delete header[id];
    else if (NUMBER_BOXES.includes(id)) {
      const number = numberFitting(id, value, codes);
      if (!number) delete header[id];
      else if (number !== value) header[id] = heardValue(number);
    }
  }
  const practice = text(header.practice);
  // One name read as both: the plan's where it is named as a plan, else the practice's.
  for (const id of ['plan', 'insurance']) {
    if (!practice || !sameName(practice, text(header[id]))) continue;
    if (PLAN_NAME_END.test(practice)) delete header.practice;
    else delete header[id];
  }
  if (practice && kind === 'eob' && PLAN_NAME_END.test(practice)) delete header.practice;
  // A doctor's name run into the end of the practice's ("NORTHSHORE ORTHOPAEDIC ASSOC KAPOOR, VIKRAM MD").
  const doctor = text(header.doctor);
  if (header.practice && doctor && practice.endsWith(` ${doctor}`)) {
    header.practice = heardValue(practice.slice(0, -doctor.length - 1).replace(/[\s,;·|/-]+$/, ''));
  }
  return { ...form, header };
}
