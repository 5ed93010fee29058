// A bill's printed totals, the one visit of a summary bill, and the codes a
// bill prints apart from its lines.

const BILL_TOTALS = [
  ['charges', String.raw`\b(?:total\s+charges?|charges\s+total|total\s+billed|gross\s+charges?)\b`],
  ['insPaid', String.raw`\b(?:insurance\s+payments?|insurance\s+paid|plan\s+payments?|payments?\s+from\s+insurance`
    + String.raw`|total\s+insurance)\b`],
  ['adjustments', String.raw`\b(?:total\s+)?(?:adjustments?|discounts?|write-offs?|write\s+offs?|writeoffs?`
    + String.raw`|contractual\s+allowance)\b`],
  ['patientPaid', String.raw`\b(?:patient\s+payments?|your\s+payments?|payments?\s+received|payments?\s*\/\s*credits`
    + String.raw`|total\s+payments?)\b`],
  ['due', String.raw`\b(?:amount\s+due|balance\s+due|total\s+due|please\s+pay(?:\s+this\s+amount)?|pay\s+this\s+amount`
    + String.raw`|patient\s+balance|new\s+balance|your\s+balance|amount\s+owed|current\s+balance|patient\s+responsibility)\b`],
].map(([key, source]) => [key, label(source)]);

function billTotals(lines) {
  const totals = {};
  for (const [key, pattern] of BILL_TOTALS) {
    const value = labelledAmount(lines, pattern);
    totals[key] = value === null ? null : Math.abs(value);
  }
  return totals;
}

const SERVICE_DATE_LABEL = label(String.raw`\b(?:dates?\s+of\s+service|date\(s\)\s+of\s+service|service\s+dates?|dos`
  + String.raw`|admit\s+date|admission\s+date|visit\s+date)\b`);

// A hospital's summary bill prints one date of service and totals, no lines.
function summaryVisit(lines, totals) {
  const dos = dateIn(labelledValue(lines, SERVICE_DATE_LABEL, true));
  if (!dos && totals.charges === null) return null;
  return {
    dos, lines: [], codes: '', charges: totals.charges, insPaid: totals.insPaid, adjustments: totals.adjustments,
    patientPaid: totals.patientPaid,
  };
}

const CODES_LABEL = label(String.raw`\b(?:cpt(?:\s*\/\s*hcpcs)?|procedure\s+codes?)\s*[:#]`);

function printedCodes(lines) {
  const value = labelledValue(lines, CODES_LABEL);
  return distinct(value.match(/\b(?:\d{5}|[A-Z]\d{4})\b/g) || []).join(', ');
}
