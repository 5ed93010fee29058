// An explanation of benefits (parseEob): the plan, the EOB's date and its claims.

const sameDigits = (a, b) => providers().digits(a) === providers().digits(b);
const sameName = (a, b) => providers().nameKey(a) === providers().nameKey(b);

// A claim's own identity, completed from the one printed at the top of the
// EOB. The header's doctor and NPI belong to the header's practice only.
function settleIdentity(own, header) {
  const conflict = (own.practice && header.practice && !sameName(own.practice, header.practice))
    || (own.tin && header.tin && !sameDigits(own.tin, header.tin));
  const practice = own.practice || (conflict ? '' : header.practice);
  const tin = own.tin || (conflict ? '' : header.tin);
  const related = !conflict && ((tin && header.tin && sameDigits(tin, header.tin))
    || (practice && header.practice && sameName(practice, header.practice)));
  return {
    practice,
    doctor: own.doctor || (related ? header.doctor : ''),
    npi: own.npi || (related ? header.npi : ''),
    tin,
  };
}

function hasAnything(claim) {
  return Boolean(claim.claim || claim.lines.length
    || [claim.billed, claim.allowed, claim.paid, claim.patient].some((value) => value !== null));
}

const IDENTITY_FIELDS = ['practice', 'doctor', 'npi', 'tin'];
const codeList = (codes) => (codes ? codes.split(', ') : []);

// The later part of a claim put into its first part. What the later part
// prints fills what the first lacks; an amount that the first part only
// added up from its own rows takes the later part's printed total (the total
// of the whole claim), or adds the later part's rows. Codes and remark codes
// are united.
function mergeClaimPart(first, later) {
  const [claim, more] = [first.claim, later.claim];
  claim.lines.push(...more.lines);
  for (const key of IDENTITY_FIELDS) if (!claim[key]) claim[key] = more[key];
  for (const key of AMOUNT_KEYS) {
    if (more[key] === null) continue;
    const [source, moreSource] = [first.sources[key], later.sources[key]];
    if (claim[key] === null) {
      claim[key] = more[key];
      first.sources[key] = moreSource;
    } else if (source === 'rows' && moreSource === 'rows') {
      claim[key] = roundCents(claim[key] + more[key]);
    } else if ((source === 'rows' || source === 'parts') && moreSource === 'printed') {
      claim[key] = more[key];
      first.sources[key] = moreSource;
    }
  }
  if (first.sources.patient === 'parts') claim.patient = patientFromParts(claim);
  claim.patientExplicit = first.sources.patient === 'rows' || first.sources.patient === 'printed';
  claim.codes = distinct([...codeList(claim.codes), ...codeList(more.codes)]).join(', ');
  claim.remarks = distinct([...claim.remarks, ...more.remarks]);
}

// A page break can print a claim's heading again: parts with the same claim
// number are one claim, kept where it first appeared. Claims without a
// number are never merged.
function mergeRepeatedClaims(parts) {
  const merged = [];
  const byNumber = new Map();
  for (const part of parts) {
    const number = part.claim.claim;
    if (number && byNumber.has(number)) {
      mergeClaimPart(byNumber.get(number), part);
      continue;
    }
    if (number) byNumber.set(number, part);
    merged.push(part);
  }
  return merged.map((part) => part.claim);
}

function emptyEob() {
  return { plan: '', statementDate: '', member: '', memberId: '', group: '', patientName: '', claims: [] };
}

function parseEobText(value) {
  const texts = pageLines(value);
  const eob = emptyEob();
  if (!texts.length) return eob;
  const lines = texts.map(eobLine);
  eob.plan = eobPlan(texts);
  eob.statementDate = eobDate(texts);
  Object.assign(eob, eobMember(texts));
  const { headerEnd, blocks } = claimBlocks(lines);
  const header = identityOf(texts.slice(0, headerEnd));
  const parts = blocks.map((block) => {
    const part = readEobClaim(lines.slice(block.from, block.to), block.claim);
    // Without claim numbers the one block's identity is the header's.
    const own = block.claim ? identityOf(texts.slice(block.ownFrom, block.to)) : header;
    Object.assign(part.claim, settleIdentity(own, header));
    part.claim.patientName = claimPatient(texts.slice(block.ownFrom, block.to), eob);
    return part;
  });
  eob.claims = mergeRepeatedClaims(parts.filter((part) => hasAnything(part.claim)));
  return eob;
}
