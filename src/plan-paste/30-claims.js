// Claims History: each claim is a provider line, a status line and the
// claim's labels and values up to the next claim's provider line.

const CLAIM_ID = /^[A-Za-z0-9-]{6,}$/;
const FIVE_DIGITS = /\d{5}/;
const DESC_CAPITALS = /\b(?:Ct|Ecg|Us|Iv|Mdm|Ip|Obs|Px|Sf|Gt|Nos)\b/g;

// "123456789R1": the base "123456789" and the version "R1" (reprocessed, adjusted, ...).
function claimVersion(id) {
  let end = id.length;
  while (end > 0 && /\d/.test(id[end - 1])) end -= 1;
  let start = end;
  while (start > 0 && /[A-Z]/.test(id[start - 1])) start -= 1;
  if (start === end || start === 0 || !/\d/.test(id[start - 1])) return { base: id, version: '' };
  return { base: id.slice(0, start), version: id.slice(start) };
}

function claimDescription(words) {
  return titleCase(words)
    .replace(DESC_CAPITALS, (word) => word.toUpperCase())
    .replace(/W\/(\p{Ll})/gu, (_, letter) => `W/${letter.toUpperCase()}`);
}

// The provider line above a status line, past the website's noise, dates and labels.
function providerLineAbove(lines, statusAt) {
  let at = statusAt - 1;
  while (at > 0) {
    const line = lines[at];
    if (!(isNoise(line) || looksLikeDate(line) || isClaimLabel(line) || isStayLabel(line))) break;
    at -= 1;
  }
  return lines[at];
}

function readClaim(lines, statusAt, claimLines) {
  if (!claimLines.some((line) => /^claim/i.test(line))) return null;
  const values = claimLines.filter((line) => !isClaimLabel(line) && !isNoise(line));
  const idAt = values.findIndex((value) => CLAIM_ID.test(value) && FIVE_DIGITS.test(value) && !looksLikeDate(value));
  if (idAt < 0) return null;
  const dateAt = values.findIndex((value, i) => i > idAt && looksLikeDate(value));
  if (dateAt < 0) return null;
  const dates = values.slice(dateAt).filter(looksLikeDate).map(dateOf);
  const id = values[idAt].toUpperCase();
  const providerRaw = providerLineAbove(lines, statusAt);
  const identity = identityOf(claimLines);
  const shown = identity.doctor ? { name: identity.doctor, isPerson: true } : shownName(providerRaw);
  return {
    id,
    ...claimVersion(id),
    providerRaw,
    provider: shown.name,
    isPerson: shown.isPerson,
    status: cleanStatus(lines[statusAt]),
    desc: claimDescription(values.slice(idAt + 1, dateAt).join(' ')),
    serviceDate: dates[0] || '',
    receivedDate: dates[1] || '',
    finalized: dates[2] || '',
    ...identity,
  };
}

function parseClaims(lines) {
  const starts = [];
  lines.forEach((line, i) => {
    if (i === 0 || !isStatus(line)) return;
    const before = lines[i - 1];
    if (!isClaimLabel(before) && !isStatus(before) && !looksLikeDate(before)) starts.push(i);
  });
  const claims = [];
  const seen = new Set();
  starts.forEach((statusAt, k) => {
    // The line before the next status line is the next claim's provider.
    const end = k + 1 < starts.length ? starts[k + 1] - 1 : lines.length;
    const claimLines = [];
    for (let i = statusAt + 1; i < end && !isTypeLine(lines[i]); i += 1) claimLines.push(lines[i]);
    const claim = readClaim(lines, statusAt, claimLines);
    if (!claim || seen.has(claim.id)) return;
    seen.add(claim.id);
    claims.push(claim);
  });
  return claims;
}
