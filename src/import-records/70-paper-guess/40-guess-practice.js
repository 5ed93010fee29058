// Which practice a record's text names: one on file, or a line that looks
// like a practice's name.

const PRACTICE_LINE_WORDS = wordsRx(['clinic', 'hospital', 'medical', 'medicine', 'health', 'healthcare', 'center', 'centre', 'associates',
  'practice', 'physicians', 'group', 'laboratory', 'lab', 'labs', 'imaging', 'radiology', 'surgery', 'surgical', 'pediatrics', 'cardiology',
  'dermatology', 'orthopedic', 'orthopedics', 'orthopaedic', 'orthopaedics', 'oncology', 'neurology', 'gastroenterology', 'urology',
  'nephrology', 'pulmonology', 'rheumatology', 'endocrinology', 'ob/gyn', 'obgyn', "women's health", 'dental', 'dentistry', 'optometry',
  'ophthalmology', 'eye care', 'vision', 'chiropractic', 'physical therapy', 'rehab', 'rehabilitation', 'pharmacy', 'urgent care',
  'PLLC', 'PC', 'LLC']);
const NOT_PRACTICE_WORDS = wordsRx(['patient', 'dob', 'date', 'page', 'phone', 'fax', 'software', 'generated', 'portal',
  'you', 'your', 'we', 'our', 'review', 'reviews', 'request', 'requests', 'sent', 'please', 'has been', 'will', 'may', 'must', 'if']);
const NOT_PRACTICE_ADDRESS = /www\.|https?:/i;
const PRACTICE_LINES_LOOKED_AT = 25;

// A doctor's first and last word, lower case, or null when there are not two.
function firstLastWords(name) {
  const words = asText(name).split(',')[0].toLowerCase().replace(/[^\p{L}\s'-]/gu, ' ').split(/\s+/)
    .filter((word) => word.length > 1);
  return words.length >= 2 ? `${words[0]} ${words[words.length - 1]}` : null;
}

// Of the practices on file, the one whose name the text holds (the longest
// such name), else the first practice listing the doctor.
function listedPracticeIn(text, doctor, practices) {
  const textKey = ` ${normName(text)} `;
  let best = null;
  let bestKey = '';
  for (const practice of practices) {
    const key = normName(practice.name);
    if (key.length > 3 && key.length > bestKey.length && textKey.includes(` ${key} `)) {
      best = practice;
      bestKey = key;
    }
  }
  if (best) return best;
  const wanted = firstLastWords(doctor);
  if (!wanted) return null;
  return practices.find((practice) => (Array.isArray(practice.doctors) ? practice.doctors : [])
    .some((listed) => firstLastWords(listed) === wanted)) || null;
}

function practiceLookingLine(lines) {
  return lines.slice(0, PRACTICE_LINES_LOOKED_AT).find((line) => line.length < 70
    && line.split(/\s+/).length <= 8
    && PRACTICE_LINE_WORDS.test(line)
    && !NOT_PRACTICE_WORDS.test(line)
    && !NOT_PRACTICE_ADDRESS.test(line)
    && !/[.!?]$/.test(line)
    && OVL_PROVIDERS.readsAsName(line)) || '';
}
