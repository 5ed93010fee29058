// The kinds of record that the edit and delete buttons reach through one
// table: the list that holds each, and the word the dialogs use for it.
// Ledger lines, payments and patients are edited and deleted on their own
// terms. A shared kind is no one patient's: its edit may touch every Household.
const KINDS = {
  provider: { list: () => D.providers, label: 'provider', shared: true },
  insurance: { list: () => D.insurance, label: 'insurance plan' },
  appointment: { list: () => D.appointments, label: 'appointment' },
  auth: { list: () => D.authorizations, label: 'authorization / referral' },
  record: { list: () => D.records, label: 'medical record' },
  communication: { list: () => D.communications, label: 'communication' },
  contact: { list: () => D.contacts, label: 'contact' },
  rep: { list: () => D.reps, label: 'authorized representative' },
  resource: { list: () => D.resources, label: 'resource', shared: true },
  tax: { list: () => D.taxExpenses, label: 'expense' },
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
