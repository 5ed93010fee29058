#!/usr/bin/env node
// Times the record model's repairs and ledger arithmetic on a large household
// next to JSON.parse of the same stored rows, in the same run.
//
//   node --expose-gc bench/model.mjs [ROUNDS]
//
// A household of 10 patients with 20,000 ledger lines (with payments) and 5,000
// medical records, stored twice: as this version saves it, and as an older
// version did (no uids, references or flags, paid figures typed on the lines,
// records naming their practice only by text), which every migration then runs
// over. Goal: normalizeAll + recalcAll within 2x of the parse.
import vm from 'node:vm';
import { SRC } from '../test/page/harness.mjs';
import { scriptSource } from '../scripts/build-page.mjs';

const PATIENTS = 10;
const LINES = 20000;
const RECORDS = 5000;
const PRACTICES = 40;
const rounds = Number(process.argv[2]) || 15;

// A repeatable pseudo-random sequence, so every run times the same records.
let seed = 42;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};
const pick = (list) => list[Math.floor(random() * list.length)];
const money = (max) => Math.round(random() * max * 100) / 100;
const date = (i) => new Date(Date.UTC(2019, 0, 1) + (i % 2500) * 86400000).toISOString().slice(0, 10);

function buildState() {
  seed = 42;
  const providers = Array.from({ length: PRACTICES }, (_, i) => ({
    id: i + 1, uid: `k${i + 1}`, name: `Practice ${i + 1} Medical Group`, type: 'Specialist',
    npi: String(1000000000 + i), tin: String(100000000 + i), phone: '555-0100', status: 'Active', balance: 0,
    doctors: [`Doctor ${i} Alpha, MD`, `Doctor ${i} Beta, DO`],
  }));
  const profiles = [];
  const householdData = {};
  let ref = 0;
  for (let p = 1; p <= PATIENTS; p++) {
    profiles.push({ id: p, uid: `k${p}`, name: `Patient ${p}`, relationship: p === 1 ? 'Self' : 'Child', dob: '1990-01-01' });
    const encounters = [];
    const payments = [];
    for (let i = 0; i < LINES / PATIENTS; i++) {
      const practice = pick(providers);
      const id = 1600000000000 + p * 1000000 + i;
      const received = random() < 0.8;
      encounters.push({
        id, uid: `e${p}x${i}`, ref: `OVL-${String(++ref).padStart(4, '0')}`, dos: date(i), providerId: practice.id,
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
    const records = Array.from({ length: RECORDS / PATIENTS }, (_, i) => {
      const practice = pick(providers);
      return {
        uid: `r${p}x${i}`, type: 'Office / Clinic Notes', name: `Visit note ${i}`, dos: date(i),
        providerId: practice.id, provider: practice.name, doctor: practice.doctors[1],
        text: 'Assessment and plan. '.repeat(10), file: '', fileName: '',
      };
    });
    const communications = Array.from({ length: 50 }, (_, i) => ({
      uid: `c${p}x${i}`, date: date(i), type: 'Insurance Call', subject: 'Claim question',
      related: encounters[i * 7].claim, encounterUid: encounters[i * 7].uid, status: 'Waiting', notes: '',
    }));
    householdData[p] = {
      patient: { name: `Patient ${p}`, dob: '1990-01-01' }, selfPay: false,
      insurance: [{ id: 1700000000000, uid: `i${p}`, name: 'Acme Health PPO', role: 'Primary', status: 'Active' }],
      encounters, payments, appointments: [], authorizations: [], records,
      communications, contacts: [], reps: [], taxExpenses: [],
    };
  }
  return { profiles, activeProfileId: 1, providers, resources: [], householdData };
}

// The same records as an older version stored them.
function olderState(state) {
  for (const profile of state.profiles) delete profile.uid;
  for (const practice of state.providers) delete practice.uid;
  for (const household of Object.values(state.householdData)) {
    const paid = new Map();
    for (const payment of household.payments) paid.set(payment.encounterId, (paid.get(payment.encounterId) ?? 0) + payment.amount);
    household.payments = [];
    delete household.taxExpenses;
    for (const line of household.encounters) {
      for (const key of ['uid', 'ref', 'eobReceived', 'holdStatus', 'paymentsMigrated', 'claimChecked', 'billLower']) delete line[key];
      line.patientPaid = Math.round((paid.get(line.id) ?? 0) * 100) / 100;
      line.status = line.patientResp === null ? 'Awaiting EOB' : 'Open';
    }
    for (const record of household.records) delete record.providerId;
    for (const note of household.communications) delete note.encounterUid;
  }
  return state;
}

function toRows(state) {
  const { householdData, ...global } = state;
  return [
    { key: 'global', data: JSON.stringify(global) },
    ...Object.entries(householdData).map(([id, household]) => ({ key: `household:${id}`, data: JSON.stringify(household) })),
  ];
}

// The saved state rebuilt from the rows, as the storage bridge does.
function parseRows(rows) {
  const saved = { householdData: {} };
  for (const row of rows) {
    const data = JSON.parse(row.data);
    if (row.key === 'global') Object.assign(saved, data);
    else saved.householdData[row.key.slice('household:'.length)] = data;
  }
  return saved;
}

// The page's scripts run in this realm, as in the page: a vm context would slow
// every global lookup and time the sandbox, not the model.
globalThis.window = globalThis;
globalThis.document = { getElementById: () => null }; // the start-up fragment looks for its element
for (const name of ['import-records', 'app']) vm.runInThisContext(scriptSource(SRC, name), { filename: `${name}.js` });
const run = (code) => vm.runInThisContext(code);
run('function persist() {}');

// With --expose-gc, the garbage of one step is not collected in another's time.
const collectGarbage = () => globalThis.gc && globalThis.gc();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`.padStart(9);
const count = (list) => run(`(() => { let n = 0; eachHousehold((h) => { n += h.${list}.length; }); return n; })()`);

function measure(label, rows) {
  const parseTimes = [];
  const modelTimes = [];
  for (let round = 0; round < rounds; round++) {
    collectGarbage();
    let start = performance.now();
    const saved = parseRows(rows);
    parseTimes.push(performance.now() - start);
    globalThis.OVL_SAVED = saved;
    collectGarbage();
    start = performance.now();
    run('D = desktopInitialState(); activeProfileId = 1; normalizeAll(); recalcAll()');
    modelTimes.push(performance.now() - start);
  }
  const bytes = rows.reduce((sum, row) => sum + row.data.length, 0);
  const parse = median(parseTimes);
  const model = median(modelTimes);
  console.log(`${label}: ${rows.length} rows, ${(bytes / 1048576).toFixed(1)} MiB of JSON; ${count('encounters')} ledger lines, ` +
    `${count('payments')} payments, ${count('records')} records, ${run('D.providers.length')} practices afterwards`);
  console.log(`  JSON.parse of the rows      ${ms(parse)}`);
  console.log(`  normalizeAll + recalcAll    ${ms(model)}   ${(model / parse).toFixed(2)}x the parse (goal: within 2x)`);
}

console.log(`median of ${rounds} rounds, node ${process.version}${globalThis.gc ? ', garbage collected between steps' : ''}`);
measure('as saved now', toRows(buildState()));
measure('as an older version saved it', toRows(olderState(buildState())));
