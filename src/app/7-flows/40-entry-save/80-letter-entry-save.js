// A plan letter entered in the form, filed through letterFlowSave on the
// authorization with its number, else on the row it was added from.

function letterKind(decision) {
  return decision === 'Approved' || decision === 'Denied' ? decision : 'Letter';
}

async function letterEntrySave(filled, item) {
  const household = hhOf();
  const h = filled.header;
  const kind = letterKind(h.decision);
  const authNo = asText(h.authNo).trim();
  const auths = objectsIn(household.authorizations);
  const byNumber = authNo ? auths.find((candidate) => sameClaim(candidate.id, authNo)) : null;
  // Added on a row: that row's authorization, unless the letter names another on file.
  const auth = byNumber || (item.authUid ? auths.find((candidate) => candidate.uid === item.authUid) : null) || null;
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
