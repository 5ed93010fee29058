// The kinds of record that the edit and delete buttons reach through one
// table: the list that holds each, the action that opens its form, and the
// word the dialogs use for it. Ledger lines, payments and patients are edited
// and deleted on their own terms.
const KINDS = {
  provider: { list: () => D.providers, add: 'add-provider', label: 'provider' },
  insurance: { list: () => D.insurance, add: 'add-insurance', label: 'insurance plan' },
  appointment: { list: () => D.appointments, add: 'add-appointment', label: 'appointment' },
  auth: { list: () => D.authorizations, add: 'add-auth', label: 'authorization / referral' },
  record: { list: () => D.records, add: 'simulate-document', label: 'medical record' },
  communication: { list: () => D.communications, add: 'add-communication', label: 'communication' },
  contact: { list: () => D.contacts, add: 'add-contact', label: 'contact' },
  rep: { list: () => D.reps, add: 'add-rep', label: 'authorized representative' },
  resource: { list: () => D.resources, add: 'add-resource', label: 'resource' },
  tax: { list: () => D.taxExpenses, add: 'add-tax-expense', label: 'expense' },
};

function editKind(kind) {
  return Object.hasOwn(KINDS, kind) ? KINDS[kind] : null;
}

// The kind's list as it stands (empty when there is none).
function kindList(kind) {
  const entry = editKind(kind);
  const list = entry ? entry.list() : null;
  return Array.isArray(list) ? list : [];
}

// The record of that kind with that uid, or undefined. No uid names nothing.
function kindRecord(kind, uid) {
  if (blank(uid)) return undefined;
  return kindList(kind).find((item) => item && typeof item === 'object' && item.uid === uid);
}

// The record an Edit or Delete button names: a ledger line, a payment or a
// patient, or a record of the table; undefined when it is gone.
function recordOf(kind, uid) {
  if (kind === 'encounter') return currentLineByUid(uid);
  if (kind === 'payment') return currentPaymentByUid(uid);
  if (kind === 'profile') return blank(uid) ? undefined : patients().find((p) => p.uid === uid);
  return kindRecord(kind, uid);
}

// "kind|uid" as the Edit and Delete buttons carry it.
function editTargetOf(text) {
  const value = asText(text);
  const bar = value.indexOf('|');
  return bar < 0 ? [value, ''] : [value.slice(0, bar), value.slice(bar + 1)];
}
