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
// over. Goal: normalizeAll, which is what the start runs (it derives every
// line once its payments are known), within 2x of the parse. normalizeAll
// followed by recalcAll, which this measured before, is printed beside it.
import vm from 'node:vm';
import { SRC } from '../test/page/harness.mjs';
import { scriptSource } from '../scripts/build-page.mjs';
import { largeHouseholdState, stateRows } from './household.mjs';

const rounds = Number(process.argv[2]) || 15;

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
for (const name of ['sample-data', 'import-records', 'app']) vm.runInThisContext(scriptSource(SRC, name, { open: name === 'app' }), { filename: `${name}.js` });
const run = (code) => vm.runInThisContext(code);
run('function persist() {}');

// With --expose-gc, the garbage of one step is not collected in another's time.
const collectGarbage = () => globalThis.gc && globalThis.gc();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`.padStart(9);
const count = (list) => run(`(() => { let n = 0; eachHousehold((h) => { n += h.${list}.length; }); return n; })()`);

function measure(label, rows) {
  const parseTimes = [];
  const repairTimes = [];
  const modelTimes = [];
  for (let round = 0; round < rounds; round++) {
    collectGarbage();
    let start = performance.now();
    const saved = parseRows(rows);
    parseTimes.push(performance.now() - start);
    globalThis.OVL_SAVED = saved;
    collectGarbage();
    start = performance.now();
    run('D = desktopInitialState(); activeProfileId = 1; normalizeAll()');
    repairTimes.push(performance.now() - start);
    start = performance.now();
    run('recalcAll()');
    modelTimes.push(repairTimes.at(-1) + performance.now() - start);
  }
  const bytes = rows.reduce((sum, row) => sum + row.data.length, 0);
  const parse = median(parseTimes);
  const model = median(modelTimes);
  console.log(`${label}: ${rows.length} rows, ${(bytes / 1048576).toFixed(1)} MiB of JSON; ${count('encounters')} ledger lines, ` +
    `${count('payments')} payments, ${count('records')} records, ${run('D.providers.length')} practices afterwards`);
  console.log(`  JSON.parse of the rows      ${ms(parse)}`);
  const repairs = median(repairTimes);
  console.log(`  normalizeAll, as the start  ${ms(repairs)}   ${(repairs / parse).toFixed(2)}x the parse (goal: within 2x)`);
  console.log(`  with recalcAll after it     ${ms(model)}   ${(model / parse).toFixed(2)}x the parse (it changes nothing more)`);
}

console.log(`median of ${rounds} rounds, node ${process.version}${globalThis.gc ? ', garbage collected between steps' : ''}`);
measure('as saved now', stateRows(largeHouseholdState()));
measure('as an older version saved it', stateRows(olderState(largeHouseholdState())));
