// The warning under a code box whose codes fit none of the usual shapes. It
// only warns: the value is never changed or refused.

// Boxes of kind code that hold other things than procedure or diagnosis codes.
const UNCHECKED_CODE_LABELS = [
  'modifier', 'pointer', 'condition', 'claim codes', 'type of bill', 'place', 'priority', 'origin', 'status', 'pps',
];

const CODE_SHAPES = [
  /^\d{5}$/, // CPT
  /^[A-V]\d{4}$/, // HCPCS
  /^\d{4}[A-Z]$/, // CPT category II and III
  /^[A-TV-Z]\d[A-Z0-9](\.[A-Z0-9]{1,4})?$/, // ICD-10
  /^\d{3,4}$/, // revenue code
  /^\d{8}$/,
];

// The flag text for a box's value, or empty.
function codeFlag(field, value) {
  if (!field || field.kind !== 'code' || !asText(value)) return '';
  const label = asText(field.label).toLowerCase();
  if (UNCHECKED_CODE_LABELS.some((word) => label.includes(word))) return '';
  const odd = asText(value).split(',').map((part) => part.trim()).filter(Boolean)
    .filter((part) => !CODE_SHAPES.some((shape) => shape.test(part.toUpperCase())));
  if (!odd.length) return '';
  return `⚠ ${odd.join(', ')} doesn't look like a valid code. It's kept exactly as entered. Check it against the paper.`;
}
