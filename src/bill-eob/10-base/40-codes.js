// Procedure codes: CPT 99213, CPT's tracking and emerging-technology codes (0502F, 0596T) and HCPCS J1100,
// with a modifier after a hyphen.
const CODE_BODY_SRC = String.raw`\d{5}|\d{4}[FT]|[A-V]\d{4}`;
const CODE_SRC = String.raw`\b(?:${CODE_BODY_SRC})\b(?:-?[A-Z0-9]{2})?`;
const CODE_RX = new RegExp(CODE_SRC);
