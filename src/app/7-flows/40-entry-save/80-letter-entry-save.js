// A plan letter entered in the form, filed through letterFlowSave on the
// authorization with its number, else on the row it was added from.

const NO_LETTER_AUTH = 'Nothing was saved. Check the authorization number in the form, then click Yes, Save It.';

// The answer waiting for the question on screen.
let letterAuthAnswer = null;

// A letter added on a row whose authorization has another number: resolves to
// 'new', 'row', or null when the question is closed.
function askLetterAuth(number, rowNumber) {
  return new Promise((resolve) => {
    openModal('<h2>Which Authorization Is This Letter About?</h2>'
      + `<p>${esc(`This letter is about authorization ${number}, not ${rowNumber}. File it as a new authorization, or on this row anyway?`)}</p>`
      + '<div class="top-actions"><button type="button" class="btn" data-action="letter-auth-new">File As A New Authorization</button>'
      + '<button type="button" class="btn ghost" data-action="letter-auth-row">File On This Row Anyway</button></div>');
    const answer = (where) => {
      letterAuthAnswer = null;
      whenDialogLeft(null);
      resolve(where);
    };
    letterAuthAnswer = answer;
    whenDialogLeft(() => answer(null));
  });
}

ACTIONS['letter-auth-new'] = () => {
  if (letterAuthAnswer) letterAuthAnswer('new');
};
ACTIONS['letter-auth-row'] = () => {
  if (letterAuthAnswer) letterAuthAnswer('row');
};

function letterKind(decision) {
  return decision === 'Approved' || decision === 'Denied' ? decision : 'Letter';
}

async function letterEntrySave(filled, item) {
  const household = householdOf();
  const h = filled.header;
  const kind = letterKind(h.decision);
  const authNo = asText(h.authNo).trim();
  const auths = objectsIn(household.authorizations);
  const byNumber = authNo ? auths.find((candidate) => sameClaim(candidate.id, authNo)) : null;
  // Added on a row: that row's authorization, unless the letter names another on file.
  let auth = byNumber || (item.authUid ? auths.find((candidate) => candidate.uid === item.authUid) : null) || null;
  if (auth && !byNumber && authNo && !blank(auth.id) && !sameClaim(auth.id, authNo)) {
    const where = await askLetterAuth(authNo, asText(auth.id));
    if (!where) throw new Error(NO_LETTER_AUTH);
    if (where === 'new') auth = null;
  }
  const letterDay = asText(h.letterDate).trim() || today();
  const attached = auth && objectsIn(auth.letters).some((letter) => letter.date === letterDay && letter.kind === kind
    && (!filled.paper || letter.name === asText(item.name)));
  if (attached) throw new Error(`This letter is already attached to authorization ${asText(auth.id)}, so it wasn't added again.`);
  if (!blank(h.doctor) && blank(h.practice)) throw new Error('Fill in the Requested Practice / Facility for the doctor. Nothing was saved.');
  await storeEntryPaper(item);
  item.parsed = { plan: asText(h.plan), reason: asText(h.reason), noPay: asText(h.noPay), appealBy: asText(h.appealBy), appealDays: 0, kind };
  await letterFlowSave(item, {
    kind, authNo, service: asText(h.service), units: asText(h.units), from: asText(h.from), to: asText(h.to),
    provider: asText(h.practice), doctor: asText(h.doctor), npi: asText(h.npi), tin: asText(h.tin),
    requestedBy: asText(h.requestedBy), letterDate: asText(h.letterDate), auth: auth ? auth.uid : 'new', comm: true,
  });
}
