// How a pasted health-plan page fits what is on file: its claims grouped by
// claim, the ledger line that already holds one, the events and
// authorizations already there, and the practice each name means.

const STAYS_TITLE = 'Hospital Stays & ER Visits (From Your Health Plan)';
const STAYS_CAPTION = "From the health plan's Admissions and ER Visits page. The plan repeats each event on many lines; they are combined here.";
const STAYS_HEADERS = ['Type', 'Facility', 'Admit / Visit Date', 'Discharge Date', 'Primary Diagnosis (as the plan lists it)', "Lines On The Plan's Page"];
const NO_DESCRIPTION = 'Facility Claim (no description';

// One group per claim (all its versions), newest service date first; on one
// date a doctor's claim before a facility's.
function planGroups(parsed) {
  const byBase = new Map();
  for (const claim of objectsIn(parsed && parsed.claims)) {
    if (!byBase.has(claim.base)) byBase.set(claim.base, []);
    byBase.get(claim.base).push(claim);
  }
  const groups = [...byBase.entries()].map(([base, claims]) => {
    const first = claims[0];
    const versions = [...claims].sort((a, b) => compareText(asText(a.version), asText(b.version)));
    const described = versions.filter((claim) => !blank(claim.desc));
    return {
      base, versions,
      provider: asText(first.provider), providerRaw: asText(first.providerRaw), isPerson: first.isPerson === true,
      practice: asText(first.practice), doctor: asText(first.doctor), npi: asText(first.npi), tin: asText(first.tin),
      dos: asText(first.serviceDate),
      desc: described.length ? described[described.length - 1].desc : '',
      latest: planLatest({ planClaims: versions }),
    };
  });
  return groups.sort((a, b) => compareText(b.dos, a.dos) || Number(b.isPerson) - Number(a.isPerson));
}

// The patient's line that already carries the claim: by its claim number or a version.
function planOnLedger(household, base) {
  return objectsIn(household && household.encounters)
    .find((line) => asText(line.claim) === base || objectsIn(line.planClaims).some((version) => version.base === base)) || null;
}

// "new", "update" (a version missing on the line, or another status or
// finalized date) or "there".
function claimState(household, group) {
  const line = planOnLedger(household, group.base);
  if (!line) return 'new';
  const held = objectsIn(line.planClaims);
  const changed = group.versions.some((claim) => {
    const version = held.find((item) => item.id === claim.id);
    return !version || version.status !== claim.status || asText(version.finalized) !== asText(claim.finalized);
  });
  return changed ? 'update' : 'there';
}

// The discharge date is not part of an event's key: the plan fills it in later.
function stayKey(stay) {
  return rowKey([stay.type, stay.facility, stay.dx, stay.admit]);
}

const TYPE_GUESSES = [
  [/\b(hospital|medical center|emergency|er)\b/i, 'Hospital'],
  [/\b(lab|labs|laboratory|pathology|diagnostics?)\b/i, 'Laboratory'],
  [/\b(radiology|imaging|mri|x-?ray)\b/i, 'Radiology / Imaging'],
  [/\b(therapy|rehab|rehabilitation|physical|chiropractic)\b/i, 'Therapy'],
  [/\b(pharmacy|drug|rx)\b/i, 'Pharmacy'],
  [/\b(surgery|surgical|surgeons?)\b/i, 'Surgeon'],
  [/\b(family|primary|internal medicine|pediatrics?)\b/i, 'Primary Care'],
  [/\b(center|centre|facility|urgent care|campus)\b/i, 'Facility'],
];

// The kind of practice a name suggests.
function practiceTypeGuess(name) {
  const found = TYPE_GUESSES.find(([pattern]) => pattern.test(asText(name)));
  return found ? found[1] : 'Other';
}

// The Health Summary's plan events: each row's own event, or for an older
// row what its cells say; rows without an admit date left out.
function knownStays(clinical) {
  const section = clinical && clinical.sections && Object.hasOwn(clinical.sections, 'planStays') ? clinical.sections.planStays : null;
  const stays = [];
  for (const table of objectsIn(section && section.tables)) {
    for (const row of objectsIn(table.rows)) {
      const cells = Array.isArray(row.c) ? row.c.map(asText) : [];
      const stay = row.stay && typeof row.stay === 'object' ? row.stay
        : { type: cells[0], facility: cells[1], dx: cells[4], admit: asText(row.iso) || dateOf(cells[2]) };
      if (!blank(stay.admit)) stays.push(stay);
    }
  }
  return stays;
}

const DAY = 86400000;
const dayOf = (iso) => (/^\d{4}-\d{2}-\d{2}$/.test(asText(iso)) ? Date.parse(`${iso}T00:00:00Z`) : NaN);

// Whether an authorization's practice is the one a plan's name means.
function authAtPractice(auth, name) {
  const key = normName(name);
  if (key && (normName(practiceNameOf(auth)) === key || normName(auth.provider) === key)) return true;
  const found = planMatchPractice(name, false);
  return Boolean(found && hasPracticeId(auth) && Number(found.providerId) === Number(auth.providerId));
}

// How a listed authorization fits the patient's: { how: "same" | "fill" |
// "combine" | "new", auth }.
function authPlan(household, listed) {
  const auths = objectsIn(household && household.authorizations);
  const id = asText(listed.id).toUpperCase();
  const same = auths.find((auth) => asText(auth.id).toUpperCase() === id);
  if (same) {
    const lacks = (!blank(listed.submitted) && blank(same.submitted)) || (!blank(listed.from) && blank(same.requestedBy))
      || (!blank(listed.specialty) && blank(same.specialty)) || (!blank(listed.to) && !hasPracticeId(same));
    return { how: lacks ? 'fill' : 'same', auth: same };
  }
  const submitted = dayOf(listed.submitted);
  if (!Number.isNaN(submitted) && !blank(listed.to)) {
    const combine = auths.find((auth) => asText(auth.id).startsWith('LETTER-') && objectsIn(auth.letters).length > 0
      && authAtPractice(auth, listed.to)
      && objectsIn(auth.letters).some((letter) => {
        const date = dayOf(letter.date);
        return date >= submitted - 2 * DAY && date <= submitted + 45 * DAY;
      }));
    if (combine) return { how: 'combine', auth: combine };
  }
  return { how: 'new', auth: null };
}

// Every name of the paste: the claims' providers, then the authorizations'
// "Referred To" names not yet listed, each with the practice it matches.
function planPasteNames(parsed, groups) {
  const names = [];
  const byRaw = new Map();
  const take = (raw, shown, isPerson, identity) => {
    if (!byRaw.has(raw)) {
      const name = { raw, name: shown, isPerson, ...identity, match: null, count: 0, authCount: 0 };
      name.match = planNameMatch(name);
      byRaw.set(raw, name);
      names.push(name);
    }
    return byRaw.get(raw);
  };
  const identityOf = (item) => ({ practice: asText(item.practice), doctor: asText(item.doctor), npi: asText(item.npi), tin: asText(item.tin) });
  for (const group of groups) take(group.providerRaw, group.provider, group.isPerson, identityOf(group)).count += 1;
  for (const auth of objectsIn(parsed && parsed.auths)) {
    if (blank(auth.toRaw)) continue;
    take(auth.toRaw, asText(auth.to), auth.toIsPerson === true, identityOf(auth)).authCount += 1;
  }
  return names;
}

// By the name's own identity first, else by the plan's way of naming.
function planNameMatch(name) {
  const practice = OVL_PROVIDERS.match(D.providers, { practice: name.practice, doctor: name.doctor, npi: name.npi, tin: name.tin });
  if (practice) return { providerId: practice.id, doctor: name.doctor || (name.isPerson ? name.name : '') };
  return planMatchPractice(name.name, name.isPerson);
}

// The patient's plan the page is from: the one with the page's member ID,
// else by the first word of the page's plan name, else the main plan, else
// the first; "new" without any plan. A medical and a dental plan of one
// insurer share its name, never a member ID.
function planPlanGuess(household, planName, memberId) {
  const plans = objectsIn(household && household.insurance);
  if (!plans.length) return 'new';
  const member = memberKey(memberId);
  const byMember = member ? plans.find((plan) => memberKey(plan.member) === member) : null;
  const word = normName(planName).split(' ')[0];
  const named = word ? plans.find((plan) => normName(plan.name).includes(word)) : null;
  const chosen = byMember || named || mainPlan(plans) || plans[0];
  return String(chosen.id);
}

// What the page says it holds against what was read: the shortfalls.
function planShortfalls(parsed) {
  const expected = (parsed && parsed.expected) || {};
  const short = [];
  const check = (want, got, words) => {
    if (Number.isFinite(want) && got < want) short.push(words(want, got));
  };
  check(expected.claims, objectsIn(parsed.claims).length, (n, m) => `the Claims page says <b>${n}</b> claims, but only <b>${m}</b> were copied`);
  check(expected.stays, Number(parsed.stayRows) || 0, (n, m) => `the Admissions and ER Visits page says <b>${n}</b> results, but only <b>${m}</b> were copied`);
  check(expected.auths, objectsIn(parsed.auths).length, (n, m) => `the Service Authorizations page says <b>${n}</b>, but only <b>${m}</b> were copied`);
  return short;
}
