// Practices own doctors, and ID numbers never become names: the identity
// functions every reader and saver uses to tell who gave the care (OVL_PROVIDERS).
(function providerLinks() {
  // "Whole word" here: no letter, digit or underscore just before or after.
  const wordStart = '(?<![A-Za-z0-9_])';
  const wordEnd = '(?![A-Za-z0-9_])';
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
    'oral', 'orthodontics', 'periodontics', 'endodontics', 'veterinary', 'urgent', 'system', 'network'].join('|')), 'i');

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

  // Form labels and box captions that papers print where a name belongs. Plain
  // \b on purpose: after "no." or "ph #" a word character must follow.
  const LABELISH = new RegExp('\\b(?:inf[o0c]rmati[o0c]n|l[o0c]cati[o0c]n|info|ph\\s*#|phone\\s*#|telephone|address'
    + "|number|no\\.|signature|signed|on\\s+file|degrees?|credentials|including|qualifier|instructions?|insureds|insured's"
    + "|patients|patient's|box|item|ssn|ein|claim\\s+form|form|insurance)\\b"
    + '|^[&#(]'
    + '|\\b\\d{1,2}[a-z]?\\.\\s*$', 'i');
  const ID_LABEL_FIRST = new RegExp(`^(?:provider\\s*)?(?:id|npi|tin|tax\\s*id)${wordEnd}`, 'i');

  // A table's column headings, which a row of headings puts after a label
  // ("Provider  Code  Charges"): a value made of nothing else is no name.
  const HEADING_WORD = new RegExp(`^(?:${['codes?', 'cpt', 'charges?', 'billed', 'fees?', 'amounts?', 'balance', 'paid',
    'payments?', 'adjustments?', 'allowed', 'deductible', 'copay', 'coinsurance', 'dates?', 'descriptions?', 'services?',
    'units?', 'qty', 'quantity', 'totals?', 'due', 'owe', 'status', 'remarks?'].join('|')})$`, 'i');
  const onlyHeadings = (name) => name.split(/[\s|/]+/).filter(Boolean).every((word) => HEADING_WORD.test(word));

  function safeName(value) {
    const name = text(value).trim();
    if (!/\p{Script=Latin}/u.test(name)) return '';
    if (ID_LABEL_FIRST.test(name) || LABELISH.test(name) || onlyHeadings(name)) return '';
    return name;
  }

  // Whether a value a paper gives where a name is expected reads as a name, not
  // as a piece of a sentence: short; no web or mail address; no sentence
  // punctuation (a full stop only after an initial or an abbreviation); no word
  // that sentences use and names do not; not starting or ending with a word
  // that joins others.
  const NAME_LONGEST = 60;
  const NAME_MOST_WORDS = 8;
  const ADDRESS_LIKE = /www\.|https?:|@|\.(?:com|org|net|gov|edu)(?![A-Za-z])/i;
  const SENTENCE_MARKS = /[;:!?"\u201c\u201d]|,\s*$/;
  const SENTENCE_WORDS = new RegExp(whole('i|me|my|you|your|we|our|he|she|they|them|their|it|is|are|was|were|has|have|had'
    + '|would|could|should|must|if|says|said|please|this|that|these|those|not|or|but|when|who|what|which|because'), 'i');
  const JOINING_WORDS = /^(?:and|or|of|for|at|in|on|to|with|from|by|the|a|an)$/i;
  const LEADING_WORDS = /^(?:the|a|an)$/i;
  // Words that end in a full stop inside a name: initials, capitals, and these.
  const ABBREVIATIONS = new Set(['inc', 'assoc', 'med', 'ctr', 'hosp', 'dept', 'univ', 'corp', 'co', 'ltd', 'st', 'mt', 'ft', 'dr',
    'jr', 'sr', 'svc', 'svcs']);

  function abbreviated(word) {
    const bare = word.replace(/^[^\p{L}]+/u, '').replace(/\.$/, '');
    return /^(?:\p{L}\.)*\p{L}$/u.test(bare) || /^\p{Lu}+$/u.test(bare) || ABBREVIATIONS.has(bare.toLowerCase());
  }

  function readsAsName(value) {
    const name = text(value).trim();
    if (!name || name.length > NAME_LONGEST || !/\p{L}/u.test(name)) return false;
    if (ADDRESS_LIKE.test(name) || SENTENCE_MARKS.test(name) || SENTENCE_WORDS.test(name)) return false;
    const words = name.split(/\s+/);
    if (words.length > NAME_MOST_WORDS) return false;
    if (words.some((word) => word.endsWith('.') && !abbreviated(word))) return false;
    const bare = words.map((word) => word.replace(/[^\p{L}]/gu, ''));
    if (JOINING_WORDS.test(bare[0]) && !LEADING_WORDS.test(bare[0])) return false;
    // A capital alone at the end is an initial ("OKAFOR, NGOZI A"), not a joining word.
    if (JOINING_WORDS.test(bare[bare.length - 1]) && !/^\p{Lu}$/u.test(bare[bare.length - 1])) return false;
    // "a" or "an" inside: "Appointment of a Primary Healthcare Agent" is a heading.
    return !bare.slice(1).some((word) => /^(?:a|an)$/.test(word));
  }

  // The labels of the fields a paper prints; a value stops before the next one.
  const FIELD_LABELS = [
    '(?:rendering|individual|treating|servicing|billing)\\s+provider(?:\\s+(?:name|id|npi|number))?',
    'provider\\s+(?:id|npi|number|name)',
    'tax\\s*(?:id|identification)(?:\\s+number)?',
    'tin(?:\\s+number)?',
    'npi(?:\\s+number)?',
    'paid\\s+to(?:\\s+name)?',
    'pay[ -]?to(?:\\s+name)?',
    'doctor(?:\\s+name)?',
    '(?:practice|facility|hospital)(?:\\s+name|(?=\\s*[:#]))',
    `provider(?!\\s+of${wordEnd})`,
    'claim(?:\\s+(?:number|no\\.|no|id|summary))?',
    '(?:member|subscriber)(?:\\s+(?:name|id|number))?',
    'patient(?:\\s+name)?',
    'dates?(?:\\s+of\\s+service)?',
    'service\\s+dates?',
    'dob',
    'account(?:\\s+(?:id|number))?',
    'phone',
    'address',
    'statement\\s+date',
    'processed\\s+date',
    'procedure',
    'cpt',
    'billed',
    'allowed',
    'deductible',
    'non-?covered',
    'plan\\s+paid',
  ];
  const NEXT_LABEL = new RegExp(whole(FIELD_LABELS.join('|')), 'i');

  // A label pattern with the colon or # that may follow it.
  const labelled = (pattern) => new RegExp(`${whole(pattern)}\\s*[:#]?`, 'i');

  const PAID_TO = labelled('(?:paid\\s+to|pay[ -]?to)(?:\\s+name)?');
  const PRACTICE = labelled('(?:practice|facility|hospital|billing\\s+provider)(?:\\s+name)?');
  const NOT_ID = `(?!\\s*(?:id|npi|number)${wordEnd})`;
  const CARE_PROVIDER = labelled(`(?:rendering|individual|treating|servicing)\\s+provider${NOT_ID}(?:\\s+name)?`);
  const DOCTOR = labelled('doctor(?:\\s+name)?');
  // The doctor who asked for the care is not the one who gives it.
  const PLAIN_PROVIDER = labelled(`(?<!(?:requesting|referring|ordering)\\s+)provider(?!\\s*(?:id|npi|number|of)${wordEnd})`
    + '(?:\\s+name)?');
  const NPI = labelled('(?:(?:rendering|individual)\\s+)?(?:provider\\s+id|provider\\s+npi|provider\\s+number|npi)(?:\\s+number)?');
  const TIN = labelled('tax\\s*(?:id|identification)(?:\\s+number)?|tin(?:\\s+number)?');
  const TEN_DIGITS = new RegExp(`${wordStart}\\d{10}${wordEnd}`);
  const TIN_DIGITS = new RegExp(`${wordStart}\\d{2}-?\\d{7}${wordEnd}`);

  // What follows a label, up to a wide gap, a "|" or the next label.
  function valueAfter(rest) {
    let value = rest.replace(/^\s+/, '');
    const gap = value.search(/\s{3,}|\s*\|/);
    if (gap >= 0) value = value.slice(0, gap);
    const next = value.search(NEXT_LABEL);
    if (next >= 0) value = value.slice(0, next);
    return value.replace(/[|:;]+$/, '').trim();
  }

  // The first line whose label has a value; a label alone on its line takes
  // the next line, unless that line is a label of its own.
  function readField(lines, label) {
    for (let i = 0; i < lines.length; i += 1) {
      const found = label.exec(lines[i]);
      if (!found) continue;
      const rest = lines[i].slice(found.index + found[0].length);
      const value = valueAfter(rest);
      if (value) return value;
      if (rest.trim() === '' && i + 1 < lines.length && !NEXT_LABEL.test(lines[i + 1])) return valueAfter(lines[i + 1]);
    }
    return '';
  }

  // The doctor is the first of the care provider, the doctor and the provider
  // that names a person; a practice printed where a doctor belongs ("Provider:
  // Riverside Physical Therapy") is the practice when the paper names none.
  function readIdentity(value) {
    const lines = text(value).split('\n').map((line) => line.replace(/\r$/, '').trim()).filter(Boolean);
    let practice = safeName(readField(lines, PAID_TO) || readField(lines, PRACTICE));
    let doctor = '';
    for (const label of [CARE_PROVIDER, DOCTOR, PLAIN_PROVIDER]) {
      const name = safeName(readField(lines, label));
      if (!name || name === practice) continue;
      if (readsAsOrganisation(name)) practice = practice || name;
      else doctor = doctor || name;
    }
    const npi = (TEN_DIGITS.exec(readField(lines, NPI)) || [''])[0];
    const tin = digits((TIN_DIGITS.exec(readField(lines, TIN)) || [''])[0]);
    return { practice, doctor, npi, tin };
  }

  function doctorsOf(practice) {
    return practice && Array.isArray(practice.doctors) ? practice.doctors : [];
  }

  function doctorNpi(practice, doctor) {
    const info = practice && practice.doctorInfo && typeof practice.doctorInfo === 'object' ? practice.doctorInfo : {};
    const entry = Object.hasOwn(info, text(doctor)) ? info[text(doctor)] : null;
    return digits(entry && entry.npi);
  }

  // No TIN given, none on the practice, or the same one.
  function tinAgrees(practice, tin) {
    const own = digits(practice.tin);
    return !tin || !own || own === tin;
  }

  // A practice printed with its doctor beside it: "Riverside Family Medicine   Dr. Alan Greene",
  // "Riverside Family Medicine - Alan Greene, MD", "Dr. Alan Greene, Riverside Family Medicine".
  // { practice, doctor }: the doctor's name taken apart, or the whole text as the practice.
  const SEPARATOR = '[\\s,;:\u2013\u2014-]+';
  const DOCTOR_TITLED = '(?:Dr\\.?|Doctor)\\s+\\p{Lu}[\\p{L}\'.-]*(?:\\s+\\p{Lu}[\\p{L}\'.-]*){0,3}(?:,?\\s+(?:MD|DO|NP|PA|PA-C|DPM|DDS|DMD|DC|PT|DPT|OD)\\.?)?';
  const DOCTOR_CREDENTIALED = '\\p{Lu}[\\p{L}\'.-]+(?:\\s+\\p{Lu}[\\p{L}\'.-]*){1,3},?\\s+(?:MD|DO|NP|PA|PA-C|DPM|DDS|DMD|DC|PT|DPT|OD)\\.?';
  const DOCTOR_AFTER = new RegExp(`^(.*?\\S)${SEPARATOR}(${DOCTOR_TITLED}|${DOCTOR_CREDENTIALED})$`, 'u');
  const DOCTOR_BEFORE = new RegExp(`^(${DOCTOR_TITLED})${SEPARATOR}(.*\\S)$`, 'u');

  function splitPractice(value) {
    const whole = text(value).replace(/\s+/g, ' ').trim();
    const after = DOCTOR_AFTER.exec(whole);
    if (after && readsAsOrganisation(after[1])) return { practice: after[1].replace(/[,;:\s\u2013\u2014-]+$/, ''), doctor: after[2] };
    const before = DOCTOR_BEFORE.exec(whole);
    if (before && readsAsOrganisation(before[2])) return { practice: before[2], doctor: before[1] };
    return { practice: whole, doctor: '' };
  }

  // A practice's own NPI is not consulted: papers print the doctor's.
  function match(practices, identity) {
    const list = (Array.isArray(practices) ? practices : []).filter((p) => p && typeof p === 'object');
    const given = { ...(identity || {}) };
    given.practice = splitPractice(given.practice).practice;
    const tin = digits(given.tin);
    const npi = digits(given.npi);
    if (tin) {
      const byTin = list.filter((p) => digits(p.tin) === tin);
      if (byTin.length === 1) return byTin[0];
    }
    const key = nameKey(given.practice);
    if (npi) {
      const byNpi = list.filter((p) => doctorsOf(p).some((doctor) => doctorNpi(p, doctor) === npi));
      if (byNpi.length === 1) {
        const practice = byNpi[0];
        if ((!key || nameKey(practice.name) === key) && tinAgrees(practice, tin)) return practice;
      }
    }
    if (!key) return null;
    return list.find((p) => nameKey(p.name) === key && tinAgrees(p, tin)) || null;
  }

  // The name under which the practice knows a doctor: by NPI, else by name key.
  function doctorName(practice, name, npi) {
    const wanted = digits(npi);
    if (wanted) {
      const byNpi = doctorsOf(practice).filter((doctor) => doctorNpi(practice, doctor) === wanted);
      if (byNpi.length === 1) return byNpi[0];
    }
    const key = nameKey(name);
    const known = key ? doctorsOf(practice).find((doctor) => nameKey(doctor) === key) : undefined;
    return known === undefined ? name : known;
  }

  window.OVL_PROVIDERS = {
    digits, nameKey, isDoctor, readsAsOrganisation, safeName, readsAsName, readIdentity, match, doctorName, splitPractice,
  };
})();
