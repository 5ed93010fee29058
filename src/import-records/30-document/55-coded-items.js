// The items a list section codes in its entries: each medication,
// immunization, problem, allergy or procedure with its name, dates and status.

const LIST_KINDS = {
  medications: 'Medication',
  dischargeMeds: 'Medication',
  administeredMeds: 'Medication',
  orderedRx: 'Medication',
  immunizations: 'Immunization',
  problems: 'Problem',
  pastHistory: 'Problem',
  concerns: 'Concern',
  admitDx: 'Diagnosis',
  dischargeDiagnosis: 'Diagnosis',
  postProcedureDx: 'Diagnosis',
  complications: 'Diagnosis',
  allergies: 'Allergy',
  procedures: 'Procedure',
};

const PROBLEM_STATUS_CODE = '33999-4';
const STATUS_WORDS = {
  active: 'Active', completed: 'Completed', aborted: 'Stopped', suspended: 'Suspended', held: 'On Hold', cancelled: 'Cancelled', new: 'New',
};

// Names that name no item: the kind itself, or "No known allergies" and the like.
const GENERIC_NAME = /^(?:problems?|health concerns?|concerns?|allerg(?:y|ies)|substances?|medications?|drugs?|procedures?|vaccinations?|immunizations?|vaccines?|diagnos[ie]s|conditions?|findings?|disorders?|other)$|^(?:no|none)\b/i;

function isItemName(name) {
  return Boolean(name) && /\p{L}/u.test(name) && !isEmptyText(name) && !GENERIC_NAME.test(name);
}

const negated = (element) => attr(element, 'negationInd') === 'true';

// The entry's observations one level down (a concern act's problem or allergy).
function childObservations(element) {
  return kids(element, 'entryRelationship').map((relation) => kid(relation, 'observation')).filter(Boolean);
}

// The first effectiveTime that holds a date range or a point (a medication
// also writes its frequency as one).
function itemDates(element) {
  for (const time of kids(element, 'effectiveTime')) {
    const start = hl7Date(attr(time, 'value')) || hl7Date(attr(kid(time, 'low'), 'value'));
    const end = hl7Date(attr(kid(time, 'high'), 'value'));
    if (start || end) return { start, end };
  }
  return { start: '', end: '' };
}

function statusWord(element) {
  return STATUS_WORDS[attr(kid(element, 'statusCode'), 'code').toLowerCase()] || '';
}

// A problem's or allergy's own status observation, else its concern's status.
function observedStatus(observation, concern, ids) {
  const status = childObservations(observation).find((inner) => attr(kid(inner, 'code'), 'code') === PROBLEM_STATUS_CODE);
  return (status && codeName(kid(status, 'value'), ids)) || statusWord(concern);
}

function substanceItem(top, ids) {
  const given = top.localName === 'substanceAdministration' ? top : all(top, 'substanceAdministration')[0];
  if (!given || negated(given)) return null;
  const material = path(given, 'consumable/manufacturedProduct/manufacturedMaterial');
  const name = codeName(kid(material, 'code'), ids) || textOf(kid(material, 'name'));
  return { name, ...itemDates(given), status: statusWord(given) };
}

function problemItem(top, ids) {
  const observation = top.localName === 'observation' ? top : childObservations(top).find((inner) => isItemName(codeName(kid(inner, 'value'), ids)));
  if (!observation || negated(observation)) return null;
  const dates = itemDates(observation);
  return {
    name: codeName(kid(observation, 'value'), ids),
    ...(dates.start || dates.end ? dates : itemDates(top)),
    status: observedStatus(observation, top, ids),
  };
}

function allergyItem(top, ids) {
  const observation = top.localName === 'observation' ? top : childObservations(top)[0];
  if (!observation || negated(observation)) return null;
  const allergen = kids(observation, 'participant').find((participant) => attr(participant, 'typeCode') === 'CSM');
  const entity = path(allergen, 'participantRole/playingEntity');
  const name = codeName(kid(entity, 'code'), ids) || textOf(kid(entity, 'name'));
  return { name, ...itemDates(observation), status: observedStatus(observation, top, ids) };
}

function procedureItem(top, ids) {
  if (negated(top)) return null;
  return { name: codeName(kid(top, 'code'), ids), ...itemDates(top), status: statusWord(top) };
}

const ITEM_READERS = {
  Medication: substanceItem,
  Immunization: substanceItem,
  Problem: problemItem,
  Concern: problemItem,
  Diagnosis: problemItem,
  Allergy: allergyItem,
  Procedure: procedureItem,
};

// An entry's act, observation, substance administration or procedure.
function entryTop(entry) {
  for (let child = entry.firstElementChild; child; child = child.nextElementSibling) {
    if (child.localName !== 'templateId') return child;
  }
  return null;
}

// One item per entry that names one, in entry order.
function codedItems(section, key, ids) {
  const kind = LIST_KINDS[key];
  if (!kind) return [];
  const items = [];
  for (const entry of kids(section, 'entry')) {
    const top = entryTop(entry);
    const item = top && ITEM_READERS[kind](top, ids);
    if (item && isItemName(item.name)) items.push(item);
  }
  return items;
}
