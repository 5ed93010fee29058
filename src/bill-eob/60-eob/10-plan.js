// The health plan an EOB comes from, and the EOB's date.

const PLANS = [
  ['molina', 'Molina Healthcare'],
  ['anthem', 'Anthem Blue Cross'],
  [String.raw`unitedhealthcare|united\s?healthcare|\buhc\b`, 'UnitedHealthcare'],
  ['aetna', 'Aetna'],
  ['cigna', 'Cigna'],
  ['humana', 'Humana'],
  ['kaiser', 'Kaiser Permanente'],
  ['ambetter', 'Ambetter'],
  ['wellcare', 'Wellcare'],
  [String.raw`health\s?net`, 'Health Net'],
  ['oscar', 'Oscar Health'],
  ['caresource', 'CareSource'],
  [String.raw`hometown\s+health`, 'Hometown Health'],
  ['prominence', 'Prominence Health Plan'],
  [String.raw`sierra\s+health`, 'Sierra Health and Life'],
  ['silversummit', 'SilverSummit Healthplan'],
  [String.raw`blue\s?cross|blue\s?shield|\bbcbs\b`, 'Blue Cross Blue Shield'],
  [String.raw`medicare\s+summary\s+notice|\bmedicare\b`, 'Medicare'],
  ['medicaid', 'Medicaid'],
].map(([words, name]) => [new RegExp(words, 'i'), name]);

const PLAN_LINE = /\b(?:insurance|health\s?plan|healthcare|assurance|health\s+co)\b/i;
const NOT_PLAN_LINE = /\b(?:explanation|not a bill|statement)\b/i;

function eobPlan(lines) {
  const text = lines.join('\n');
  const known = PLANS.find(([words]) => words.test(text));
  if (known) return known[1];
  const line = lines.slice(0, 6).find((candidate) => candidate.length <= 50 && PLAN_LINE.test(candidate)
    && !NOT_PLAN_LINE.test(candidate));
  // ACME HEALTH PLAN reads as Acme Health Plan.
  return line ? line.replace(/\b[A-Z]{2,}\b/g, (word) => word[0] + word.slice(1).toLowerCase()) : '';
}

const EOB_DATE = label(String.raw`\b(?:statement|notice|processed|issue|print|letter)\s*date\b`);

function eobDate(lines) {
  return dateIn(labelledValue(lines, EOB_DATE)) || dateIn(lines.slice(0, 12).join(' '));
}
