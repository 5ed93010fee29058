// "Ready To Add — From Your Health Plan": what the pasted page holds, where
// each part will go, and what is already there. Every pasted value is escaped.

const planCount = (n, one) => counted(n, one);

function planHeaderCard(parsed, groups) {
  const lines = objectsIn(parsed.claims).length;
  const stays = objectsIn(parsed.stays).length;
  const auths = objectsIn(parsed.auths).length;
  const parts = [
    groups.length && `${planCount(groups.length, 'claim')}${lines !== groups.length ? ` (${lines} lines, counting reprocessed and adjusted versions)` : ''}`,
    stays && `${planCount(stays, 'hospital/ER event')} from ${Number(parsed.stayRows) || 0} lines`,
    auths && planCount(auths, 'authorization'),
  ].filter(Boolean);
  const member = blank(parsed.memberId) ? '' : `<div class="small">Member ID on the page: ${esc(parsed.memberId)}</div>`;
  return `<div class="card split"><div><b>${esc(parsed.planName || 'Health plan website')}</b><div class="small">${parts.join(' · ')}</div></div>`
    + `<div><div class="small muted">Patient</div><div>${shownPatientName()}</div>${member}</div></div>`;
}

function planMissingCallout(parsed) {
  const short = planShortfalls(parsed);
  if (short.length) {
    return '<div class="callout danger"><strong>Not everything was copied</strong><p>On your plan\'s website, '
      + `${short.join('; ')}. Go back, scroll to the bottom, and click Show More (or Load More) until it goes away.`
      + ' Then copy the page again and paste it here.</p>'
      + "<p class=\"small\">Or add what was copied now. Pasting the full page later adds only what's missing.</p></div>";
  }
  const gaveNumber = Object.values(parsed.expected || {}).some((n) => Number.isFinite(n));
  if (!gaveNumber && parsed.showMore) {
    return '<div class="callout warn"><strong>The page you copied has a Show More button</strong>'
      + '<p>If not everything was showing, go back, click Show More until it goes away, and copy the page again.</p></div>';
  }
  return '';
}

function planChooser(household, parsed) {
  const chosen = planPlanGuess(household, parsed.planName, parsed.memberId);
  const options = objectsIn(household.insurance).map((plan) => {
    const member = blank(plan.member) ? '' : ` · ${asText(plan.member)}`;
    return `<option value="${esc(plan.id)}"${String(plan.id) === chosen ? ' selected' : ''}>${esc(`${asText(plan.name)} (${asText(plan.role)}${member})`)}</option>`;
  }).join('');
  return '<h3 class="import-h">Which Insurance Plan Are These Claims From?</h3>'
    + `<div class="field"><select id="plan-pick" name="plan">${options}`
    + `<option value="new"${chosen === 'new' ? ' selected' : ''}>Add a new plan to Insurance Master…</option></select></div>`
    + `<div class="field" id="plan-new"${chosen === 'new' ? '' : ' hidden'}><label for="plan-new-name">New plan name</label>`
    + `<input id="plan-new-name" name="planName" value="${esc(parsed.planName)}" placeholder="Example: Molina Healthcare"></div>`;
}

function versionsText(group) {
  return group.versions.map((claim) => {
    const state = claim.status === 'Denied' ? `<span class="flag">${esc(claim.status)}</span>` : esc(claim.status);
    return `${esc(claim.version || 'Original')}: ${state}`;
  }).join(' → ');
}

const NOTE_OF_CLAIM = {
  update: ' · <b>Already on the ledger — the status will be updated</b>',
  there: ' · <b>Already on the ledger — nothing new</b>',
  new: '',
};

// A ticked box, or a dimmed "✓" for what is already there.
function planItem(name, value, there, main, under) {
  const mark = there ? '<span class="plan-there">✓</span>' : `<input type="checkbox" name="${name}" value="${esc(value)}" checked>`;
  return `<label class="import-check${there ? ' muted' : ''}">${mark}<span>${main}<br><small>${under}</small></span></label>`;
}

function planClaimItem(group, state) {
  const main = `${esc(fmtDate(group.dos))} · ${esc(group.provider)} · ${blank(group.desc) ? 'Facility claim (no description shown)' : esc(group.desc)}`;
  return planItem('claim', group.base, state === 'there', main, `Claim ${esc(group.base)} · ${versionsText(group)}${NOTE_OF_CLAIM[state]}`);
}

function planClaimsPart(household, groups) {
  if (!groups.length) return '';
  const states = groups.map((group) => claimState(household, group));
  const tally = (state) => states.filter((s) => s === state).length;
  const denied = groups.filter((group, i) => states[i] === 'new' && group.latest && group.latest.status === 'Denied').length;
  return '<h3 class="import-h">Claims → Master Ledger</h3>'
    + `<p>${tally('new')} new · ${tally('update')} to update · ${tally('there')} already there. Each new claim becomes a ledger line with its claim`
    + ' number and the plan\'s status, marked Awaiting EOB because the website shows no dollar amounts. If a visit is already on the ledger'
    + ' from a patient-portal import, the claim is matched to it instead of adding a second line. Reprocessed (R1) and adjusted (A1)'
    + ` versions stay together with their original claim.${denied ? `<span class="flag"> ${denied} denied.</span>` : ''}</p>`
    + `<details><summary>Show the claims</summary>${groups.map((group, i) => planClaimItem(group, states[i])).join('')}</details>`;
}

const AUTH_NOTES = {
  same: 'already there',
  fill: 'already there — the missing details will be filled in',
  combine: 'will be combined with the letter you already added',
  new: '',
};

function planAuthsPart(household, parsed) {
  const auths = objectsIn(parsed.auths);
  if (!auths.length) return '';
  const fits = auths.map((auth) => authPlan(household, auth).how);
  const items = auths.map((auth, i) => {
    const main = `${esc(auth.id)} · submitted ${esc(fmtDate(auth.submitted))} · ${esc(auth.service)}`;
    const under = `From ${esc(auth.from)} → ${esc(auth.to)}${blank(auth.specialty) ? '' : ` (${esc(auth.specialty)})`}`
      + `${AUTH_NOTES[fits[i]] ? ` · ${AUTH_NOTES[fits[i]]}` : ''}`;
    return planItem('auth', auth.id, fits[i] === 'same', main, under);
  }).join('');
  const fresh = fits.filter((how) => how === 'new').length;
  return '<h3 class="import-h">Authorizations → Authorizations &amp; Referrals</h3>'
    + `<p>${fresh} new · ${auths.length - fresh} already there. The plan's list doesn't say whether each was approved.`
    + ' Add the plan\'s letter afterward (📄 Add A Plan Letter) and OVL fills in the status and dates.</p>' + items;
}

function planNameRow(name, i) {
  const counts = [name.count && planCount(name.count, 'claim'), name.authCount && planCount(name.authCount, 'authorization')].filter(Boolean).join(', ');
  const own = practiceById(name.match && name.match.providerId);
  const options = [{ value: 'new', label: name.isPerson ? `Add This Doctor Under A New Practice: ${name.name}` : `Add A New Practice: ${name.name}` },
    ...practiceList().map((p) => ({ value: p.id, label: name.isPerson ? `One of the doctors at: ${asText(p.name)}` : `Same as: ${asText(p.name)}` }))];
  const practice = name.practice || (name.isPerson ? '' : name.name);
  const doctor = name.doctor || (name.isPerson ? name.name : '');
  const input = (label, key, value, placeholder = '') => `<div class="field"><label for="plan-${key}-${i}">${label}</label>`
    + `<input id="plan-${key}-${i}" name="${key}:${i}" value="${esc(value)}"${placeholder ? ` placeholder="${placeholder}"` : ''}></div>`;
  return `<div class="plan-prov"><p><b>${esc(name.name)}</b><br><small class="muted">${name.isPerson ? 'Doctor' : 'Facility / group'}`
    + `${counts ? ` · ${counts}` : ''}${own ? ' · ✓ already in Provider Master' : ''}</small></p>`
    + selectField('Practice / Facility', `prov:${i}`, options, own ? own.id : 'new')
    + input('New Practice Name', 'practice', practice, 'Enter The Billing Practice')
    + input('Doctor / Individual Provider', 'doctor', doctor)
    + input('Provider ID / NPI', 'npi', name.npi)
    + input('TIN / Tax ID', 'tin', name.tin) + '</div>';
}

function planNamesPart(names) {
  if (!names.length) return '';
  const matched = names.filter((name) => practiceById(name.match && name.match.providerId)).length;
  return '<h3 class="import-h">Doctors &amp; Facilities</h3>'
    + "<p>The plan lists doctors by name only, not their practice. OVL matched the ones it could. Change any that are wrong, or leave them as new.</p>"
    + `<details${matched < names.length ? ' open' : ''}><summary>${matched} matched · ${names.length - matched} new</summary>`
    + `${names.map(planNameRow).join('')}</details>`;
}

function planStaysPart(clinical, parsed) {
  const stays = objectsIn(parsed.stays);
  if (!stays.length) return '';
  const known = new Set(knownStays(clinical).map(stayKey));
  const fresh = stays.filter((stay) => !known.has(stayKey(stay))).length;
  const box = fresh
    ? `<label class="import-check"><input type="checkbox" name="stays" value="1" checked><span>Add ${planCount(fresh, 'event')} to the Health Summary`
    : '<label class="import-check muted"><input type="checkbox" name="stays" value="1" disabled><span>All of these are already in the Health Summary';
  const items = stays.map((stay) => `<p>${esc(fmtDate(stay.admit))} · ${esc(stay.type)} · ${esc(stay.facility)}<br><small>${esc(stay.dx)}`
    + ` · Discharge date: ${blank(stay.discharge) ? '<b>not given</b>' : esc(fmtDate(stay.discharge))} · ${counted(stay.rows, 'line')} on the plan's page`
    + `${known.has(stayKey(stay)) ? ' · already in the Health Summary' : ''}</small></p>`).join('');
  return '<h3 class="import-h">Hospital Stays &amp; ER Visits → Health Summary</h3>'
    + `${box}. Repeated lines are combined (the plan showed ${Number(parsed.stayRows) || 0} lines for ${stays.length} events).</span></label>`
    + `<details><summary>Show the events</summary>${items}</details>`;
}

function planPreview() {
  if (!pendingPlan) return;
  const { parsed, groups, names } = pendingPlan;
  const household = householdOf(activeProfileId);
  const clinical = clinicalOf(activeProfileId);
  const safe = [
    groups.length && 'Claims already on the ledger are skipped or just updated.',
    objectsIn(parsed.auths).length && 'Authorizations already in Authorizations &amp; Referrals are skipped or just filled in.',
    objectsIn(parsed.stays).length && 'Hospital and ER visits already in the Health Summary are skipped.',
  ].filter(Boolean).join(' ');
  openModal('<h2>Ready To Add — From Your Health Plan</h2><p id="plan-top-err" class="flag" hidden></p>'
    + planHeaderCard(parsed, groups) + planMissingCallout(parsed) + '<form id="plan-form">'
    + (groups.length ? planChooser(household, parsed) : '') + planClaimsPart(household, groups)
    + planAuthsPart(household, parsed) + planNamesPart(names) + planStaysPart(clinical, parsed)
    + `<div class="callout"><strong>Nothing gets doubled up, and you can undo it</strong><p>${safe}`
    + ' You can undo this whole paste from the Health Summary page (Import History).</p></div>'
    + '<div id="plan-err2" class="callout danger" hidden></div><div class="top-actions"><button type="submit" class="btn">Add To Ovalune</button>'
    + '<button type="button" class="btn ghost" data-action="plan-paste">Back</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Cancel</button></div></form>', true);
}

// The new plan's name box shows only while "new" is chosen.
function showPlanNameBox() {
  const pick = $('#plan-pick');
  const box = $('#plan-new');
  if (pick && box) box.hidden = pick.value !== 'new';
}

CHANGE_ROUTES.push(['#plan-pick', () => showPlanNameBox()]);
