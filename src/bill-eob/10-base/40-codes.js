// Procedure codes: CPT 99213 and HCPCS J1100, with a modifier after a hyphen.
const CODE_SRC = String.raw`\b(?:\d{5}|[A-V]\d{4})\b(?:-?[A-Z0-9]{2})?`;
const CODE_RX = new RegExp(CODE_SRC);
