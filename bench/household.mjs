// The large household both start-up benchmarks time: 10 patients, 20,000
// ledger lines with payments, 5,000 medical records and 40 practices, the same
// records at every run.
export const PATIENTS = 10;
export const LINES = 20000;
export const RECORDS = 5000;
export const PRACTICES = 40;

// A repeatable pseudo-random sequence, so every run times the same records.
let seed = 42;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};
const pick = (list) => list[Math.floor(random() * list.length)];
const money = (max) => Math.round(random() * max * 100) / 100;
const date = (i) => new Date(Date.UTC(2019, 0, 1) + (i % 2500) * 86400000).toISOString().slice(0, 10);

// lines: the ledger lines of all patients together (the other counts stay).
export function largeHouseholdState({ lines = LINES } = {}) {
  seed = 42;
  const providers = Array.from({ length: PRACTICES }, (_, i) => ({
    id: i + 1, uid: `k${i + 1}`, name: `Practice ${i + 1} Medical Group`, type: 'Specialist',
    npi: String(1000000000 + i), tin: String(100000000 + i), phone: '555-0100', status: 'Active', balance: 0,
    doctors: [`Doctor ${i} Alpha, MD`, `Doctor ${i} Beta, DO`],
  }));
  const profiles = [];
  const householdData = {};
  const refs = { last: 0 };
  for (let p = 1; p <= PATIENTS; p++) {
    profiles.push(profileOf(p));
    householdData[p] = patientRecords(p, lines / PATIENTS, RECORDS / PATIENTS, providers, refs);
  }
  // Seen and reviewed, so the start shows no first-open screen or repair banner.
  return {
    profiles, activeProfileId: 1, providers, resources: [], householdData,
    rightsSeen: '2026-01-01T00:00:00.000Z', providerRepairReviewed: true,
  };
}

// The same household with one more patient, current, of `lines` ledger lines
// and a tenth as many records; alone: that patient is the only one.
export function withPatientOf(lines, { alone = false } = {}) {
  const state = largeHouseholdState();
  const id = PATIENTS + 1;
  const refs = { last: LINES };
  const records = patientRecords(id, lines, Math.ceil(lines / 10), state.providers, refs);
  if (alone) {
    state.profiles = [];
    state.householdData = {};
  }
  state.profiles.push(profileOf(id));
  state.householdData[id] = records;
  state.activeProfileId = id;
  return state;
}

function profileOf(p) {
  return { id: p, uid: `k${p}`, name: `Patient ${p}`, relationship: p === 1 ? 'Self' : 'Child', dob: '1990-01-01' };
}

// One patient's Household: ledger lines with payments, medical records and
// calls; refs.last is the highest reference number given so far.
function patientRecords(p, lines, recordCount, providers, refs) {
  const encounters = [];
  const payments = [];
  for (let i = 0; i < lines; i++) {
    const practice = pick(providers);
    const id = 1600000000000 + p * 1000000 + i;
    const received = random() < 0.8;
    encounters.push({
      id, uid: `e${p}x${i}`, ref: `OVL-${String(++refs.last).padStart(4, '0')}`, dos: date(i), providerId: practice.id,
      provider: practice.name, doctor: practice.doctors[0], npi: practice.npi, tin: practice.tin,
      desc: 'Office visit', codes: '99213', diagnosis: 'E11.9', claim: `A${id}`,
      charge: money(400), allowed: received ? money(200) : null, insurancePaid: received ? money(150) : null,
      patientResp: received ? money(80) : null, eobReceived: received, planId: 1700000000000, selfPay: false,
      claimChecked: true, paymentsMigrated: true, holdStatus: '',
      patientPaid: 0, balance: 0, credit: 0, status: 'Open', billLower: false,
      ...(random() < 0.3 ? { eob: { billed: 300, allowed: 200, paid: 150, patient: 50, denied: false, lines: [] } } : {}),
      ...(random() < 0.2 ? { bill: { due: money(60), patientPaid: money(20), lines: [] } } : {}),
    });
    for (let k = 0, n = Math.floor(random() * 3); k < n; k++) {
      payments.push({ uid: `p${p}x${i}x${k}`, encounterId: id, date: date(i + 10), amount: money(40), method: 'Card', note: '' });
    }
  }
  const records = Array.from({ length: recordCount }, (_, i) => {
    const practice = pick(providers);
    return {
      uid: `r${p}x${i}`, type: 'Office / Clinic Notes', name: `Visit note ${i}`, dos: date(i),
      providerId: practice.id, provider: practice.name, doctor: practice.doctors[1],
      text: 'Assessment and plan. '.repeat(10), file: '', fileName: '',
    };
  });
  const communications = Array.from({ length: Math.min(50, Math.floor(lines / 7)) }, (_, i) => ({
    uid: `c${p}x${i}`, date: date(i), type: 'Insurance Call', subject: 'Claim question',
    related: encounters[i * 7].claim, encounterUid: encounters[i * 7].uid, status: 'Waiting', notes: '',
  }));
  return {
    patient: { name: `Patient ${p}`, dob: '1990-01-01' }, selfPay: false,
    insurance: [{ id: 1700000000000, uid: `i${p}`, name: 'Acme Health PPO', role: 'Primary', member: 'M1',
      start: '2019-01-01', status: 'Active', holderRel: 'Self', holderName: `Patient ${p}` }],
    encounters, payments, appointments: [], authorizations: [], records,
    communications, contacts: [], reps: [], taxExpenses: [],
  };
}

// The stored rows of a state: one global row and one per patient.
export function stateRows(state) {
  const { householdData, ...global } = state;
  return [
    { key: 'global', data: JSON.stringify(global) },
    ...Object.entries(householdData).map(([id, household]) => ({ key: `household:${id}`, data: JSON.stringify(household) })),
  ];
}

// The same records with every ledger line and payment moved to the first
// patient, who is the only one: one patient holding 20,000 lines.
export function onePatientState() {
  const state = largeHouseholdState();
  const first = state.householdData[1];
  for (let p = 2; p <= PATIENTS; p++) {
    first.encounters.push(...state.householdData[p].encounters);
    first.payments.push(...state.householdData[p].payments);
  }
  return { ...state, profiles: state.profiles.slice(0, 1), householdData: { 1: first } };
}

// That one patient kept to the first `lines` ledger lines, with their
// payments and calls.
export function onePatientOf(lines) {
  const state = onePatientState();
  const first = state.householdData[1];
  first.encounters = first.encounters.slice(0, lines);
  const ids = new Set(first.encounters.map((line) => line.id));
  first.payments = first.payments.filter((payment) => ids.has(payment.encounterId));
  const uids = new Set(first.encounters.map((line) => line.uid));
  first.communications = first.communications.filter((note) => uids.has(note.encounterUid));
  return state;
}
