// The one question an entry asks before it is saved: does the visit date on
// the paper look right? It also proposes the ledger line each part of the
// paper belongs to. Closing the question in any way answers No.

// The answer waiting for the question on screen.
let targetAnswer = null;

// Whether a proposed line is taken: the same claim number, or the group's
// practice and date.
function targetFits(line, group) {
  if (sameClaim(line.claim, group.claim)) return true;
  return Boolean(group.practice) && Number(line.providerId) === Number(group.practice.id)
    && !blank(group.dos) && line.dos === group.dos;
}

function proposedTargets(groups) {
  const household = householdOf();
  const taken = new Set();
  return groups.map((group) => {
    const { pick } = visitChoices(household, group.dos, group.practice, group.claim, group.amount);
    if (!pick || taken.has(pick.uid) || !targetFits(pick, group)) return 'new';
    taken.add(pick.uid);
    return pick.uid;
  });
}

function visitDatesText(groups) {
  const dates = [...new Set(groups.map((group) => asText(group.dos)).filter(Boolean))].sort(compareText);
  return dates.length ? dates.map(fmtDate).join(' and ') : 'No visit date was filled in';
}

// groups: {dos, practice, claim, amount}. Resolves to the uid of the line
// for each group (or 'new'), or null for No.
function confirmTarget(title, groups) {
  const targets = proposedTargets(groups);
  return new Promise((resolve) => {
    openModal('<h2>Does The Visit Date Look Correct?</h2>'
      + `<p class="visit-dates"><strong>${esc(visitDatesText(groups))}</strong></p>`
      + '<div class="top-actions"><button type="button" class="btn" data-action="target-yes">✅ Yes</button>'
      + '<button type="button" class="btn ghost" data-action="target-no">✏️ No, Let Me Fix It</button></div>');
    const answer = (yes) => {
      targetAnswer = null;
      whenDialogLeft(null);
      resolve(yes ? targets : null);
    };
    targetAnswer = answer;
    whenDialogLeft(() => answer(false));
  });
}

ACTIONS['target-yes'] = () => {
  if (targetAnswer) targetAnswer(true);
};
ACTIONS['target-no'] = () => {
  if (targetAnswer) targetAnswer(false);
};
