import { test } from 'node:test';
import assert from 'node:assert/strict';
import { modelContext } from './model-context.mjs';

// The repairs as they were written step by step, one walk of every patient per
// step: what the page's repairs must still give, key order included (it is the
// stored text). Names it does not define are the page's own, unchanged since.
const STEP_BY_STEP_REPAIRS = `(() => {
  function repairHouseholdLists(household) {
    for (const key of HOUSEHOLD_LISTS) {
      if (!Array.isArray(household[key])) household[key] = [];
      for (const item of household[key]) if (item && typeof item === 'object' && !item.uid) item.uid = newUid();
    }
  }
  function migrateLines(household) {
    const paidLines = new Set();
    for (const payment of household.payments) if (payment) paidLines.add(payment.encounterId);
    for (const line of household.encounters) {
      if (!line || typeof line !== 'object') continue;
      const oldStatus = asText(line.status);
      if (line.eobReceived === undefined) line.eobReceived = !oldStatus.startsWith('Awaiting');
      if (line.holdStatus === undefined) {
        line.holdStatus = oldStatus && !['Open', 'Resolved', 'Awaiting EOB', 'Awaiting Bill', 'Credit Due'].includes(oldStatus) ? oldStatus : '';
      }
      if (line.paymentsMigrated !== true) {
        const paid = readAmount(line.patientPaid) ?? 0;
        if (paid > 0 && !paidLines.has(line.id)) {
          household.payments.push({ uid: newUid(), encounterId: line.id, date: line.dos ? line.dos : today(),
            amount: paid, method: 'Other', note: 'Recorded before payment tracking' });
          paidLines.add(line.id);
        }
        line.paymentsMigrated = true;
      }
    }
  }
  function linkCommunications(household) {
    const lineByClaim = new Map();
    for (const line of household.encounters) {
      if (line && !lineByClaim.has(line.claim)) lineByClaim.set(line.claim, line);
    }
    for (const note of household.communications) {
      if (!note || typeof note !== 'object' || note.encounterUid !== undefined) continue;
      const related = note.related;
      const line = related != null && related !== '' ? lineByClaim.get(related) : undefined;
      note.encounterUid = line ? line.uid : '';
    }
  }
  function assignMissingRefs(each) {
    const missing = [];
    each((household) => {
      for (const line of household.encounters) {
        if (line && typeof line === 'object' && (line.ref == null || line.ref === '')) {
          missing.push({ line, date: line.dos == null ? '\\uffff' : String(line.dos), id: line.id });
        }
      }
    });
    if (!missing.length) return;
    missing.sort((a, b) => compareText(a.date, b.date) || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));
    let number = highestRef();
    for (const { line } of missing) line.ref = formatRef(++number);
  }
  function clearMadeUpClaims(household) {
    for (const line of household.encounters) {
      if (!line || typeof line !== 'object' || line.claimChecked === true) continue;
      if (typeof line.claim === 'string' && /^(CLM-DEMO-|CLM-|SELF-)\\d{6}$/.test(line.claim)) line.claim = '';
      line.claimChecked = true;
    }
  }
  function repairDoctorNames(each) {
    const clean = typeof OVL_CCDA === 'object' && OVL_CCDA ? OVL_CCDA.cleanPerson : null;
    if (typeof clean !== 'function') return;
    tidyPracticeDoctors(clean);
    each((household) => {
      for (const line of household.encounters) {
        if (line && line.doctor && hasCredentialInMiddle(line.doctor)) line.doctor = clean(line.doctor);
      }
    });
  }
  function repairPractices(each) {
    if (!Array.isArray(D.providers)) D.providers = [];
    const practiceIds = new Set();
    const byKey = new Map();
    for (const practice of D.providers) {
      if (!practice) continue;
      practiceIds.add(Number(practice.id));
      const key = normName(practice.name);
      if (!byKey.has(key)) byKey.set(key, practice);
    }
    const notPractices = ['insurance master', 'patient portal', 'health plan', 'self', 'unknown', 'not sure'];
    each((household) => {
      for (const listName of ['records', 'encounters', 'appointments', 'authorizations']) {
        for (const item of household[listName]) {
          if (!item || typeof item !== 'object') continue;
          if (hasPracticeId(item) && practiceIds.has(Number(item.providerId))) continue;
          const name = asText(item.provider).trim();
          if (!name || notPractices.includes(name.toLowerCase())) continue;
          const key = normName(name);
          let practice = byKey.get(key);
          if (!practice) {
            practice = newPractice({ name, type: 'Other', npi: '', phone: '', fax: '', website: '',
              billingContact: '', recordsContact: '', portal: '', address: '', status: 'Active', balance: 0, doctors: [] });
            practiceIds.add(practice.id);
            byKey.set(key, practice);
          }
          item.providerId = practice.id;
          if (item.doctor) addDoctor(practice.id, item.doctor);
        }
      }
    });
  }
  function recalcAll(each) {
    each((household) => {
      if (!Array.isArray(household.encounters)) return;
      const sums = new Map();
      for (const payment of household.payments) {
        if (payment) sums.set(payment.encounterId, (sums.get(payment.encounterId) ?? 0) + (readAmount(payment.amount) ?? 0));
      }
      for (const line of household.encounters) {
        if (line && typeof line === 'object') deriveLine(line, sums.get(line.id) ?? 0);
      }
    });
  }
  return function normalizeAll(households) {
    const wanted = households && new Set(Array.from(households, String));
    const each = (fn) => eachHousehold((household, id) => { if (!wanted || wanted.has(String(id))) fn(household, id); });
    repairContainers();
    repairTextFields(each);
    repairCategories();
    repairSharedUids();
    repairMissingHouseholds();
    each((household) => {
      repairHouseholdLists(household);
      migrateLines(household);
    });
    each(linkCommunications);
    assignMissingRefs(each);
    each(clearMadeUpClaims);
    repairDoctorNames(each);
    repairPractices(each);
    recalcAll(each);
  };
})()`;

// A repeatable pseudo-random sequence.
function randomFrom(seed) {
  let state = seed;
  return () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
}

// An older household where every repair has work to do: lines without uids,
// flags or references, older statuses and typed paid figures, made-up claims,
// communications naming lines by claim, doctor names with the credential in
// the middle, practices named only by text (some missing, some not practices),
// odd elements, and lists that are missing or not lists.
function olderHousehold() {
  const random = randomFrom(7);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const maybe = (share, value) => (random() < share ? value : undefined);
  const statuses = ['Awaiting EOB', 'Awaiting Bill', 'Appeal', 'Open', 'Resolved', 'Credit Due', 'In Review', '', undefined];
  const claims = ['A1001', 'A1002', 'CLM-123456', 'CLM-DEMO-000123', 'SELF-000001', 'clm-123456', 'CLM-1234567', 'B77', ''];
  const doctors = ['Jane Q MD Smith', 'Jane Smith MD', 'Smith, Jane MD', 'Jane Md Smith', 'Raj Patel', 'RN Ann Lee DO', '', undefined];
  const practiceNames = ['Valley Clinic, PLLC', 'The Valley Clinic', 'Northside Cardiology LLC', 'northside cardiology',
    'Lakeside Pediatrics', 'Patient Portal', ' NOT SURE ', 'Self', '', undefined];
  const dates = ['2024-01-10', '2024-01-10', '2024-05-01', '2023-12-31', '2024-03-05', '', undefined];
  const householdData = {};
  let nextId = 1;
  for (const patientId of [2, 10, 1]) {
    const encounters = [];
    const payments = [];
    for (let i = 0; i < 120; i++) {
      const id = random() < 0.05 ? nextId : ++nextId; // a few ids twice
      const dos = pick(dates);
      const line = {
        id, ...(dos === undefined ? {} : { dos }), claim: pick(claims) + (random() < 0.5 ? String(i % 9) : ''),
        doctor: pick(doctors), provider: pick(practiceNames), providerId: pick([1, 2, 99, 0, '', '2', undefined, undefined]),
        patientPaid: pick([0, 25, '12.50', 10.1, null, undefined, 'text']), patientResp: pick([null, 0, 40, 80.5, '35']),
        status: pick(statuses), selfPay: random() < 0.1,
        ref: maybe(0.15, pick(['OVL-0007', 'X-7', '17', '', null, 'OVL-41'])),
        uid: maybe(0.1, pick(['', `kept-${patientId}-${i}`])),
        eobReceived: maybe(0.2, random() < 0.5), holdStatus: maybe(0.1, pick(['', 'Appeal'])),
        paymentsMigrated: maybe(0.1, true), claimChecked: maybe(0.1, true),
        eob: maybe(0.3, { denied: random() < 0.3 }), bill: maybe(0.2, { due: pick([60, 99.99, null]), patientPaid: maybe(0.5, 20) }),
        planClaims: maybe(0.2, [{ status: pick(['Paid', 'Denied', 'In Process', '']), finalized: '2024-02-01', version: '1' }]),
      };
      encounters.push(line);
      if (random() < 0.2) payments.push({ encounterId: id, amount: pick([5, '7.25', 10.1]), date: '2024-02-02', ...maybe(0.5, { uid: `pay-${id}` }) });
    }
    encounters.splice(7, 0, null, 'a line that is text');
    const claimOf = (i) => encounters[i] && encounters[i].claim;
    householdData[patientId] = {
      patient: { name: `Patient ${patientId}`, dob: '1980-01-01' }, selfPay: false,
      insurance: [{ id: 5, name: 'Acme PPO' }],
      encounters: patientId === 10 ? 'not a list' : encounters,
      payments: patientId === 1 ? undefined : payments,
      appointments: Array.from({ length: 20 }, () => ({ provider: pick(practiceNames), doctor: pick(doctors), providerId: pick([2, 99, undefined]) })),
      authorizations: Array.from({ length: 10 }, () => ({ provider: pick(practiceNames), doctor: pick(doctors) })),
      records: [...Array.from({ length: 60 }, (_, i) => ({ name: `Note ${i}`, provider: pick(practiceNames), doctor: pick(doctors),
        providerId: pick([undefined, 1, 77, '']), uid: maybe(0.3, `rec-${patientId}-${i}`) })), null],
      communications: Array.from({ length: 30 }, (_, i) => ({ subject: `Call ${i}`,
        related: pick([claimOf(i * 3), claimOf(i * 3), 'A10013', '', undefined, 'CLM-123456']), ...maybe(0.2, { encounterUid: 'kept' }) })),
      contacts: [{ name: 'Desk' }], reps: 'not a list',
    };
  }
  return {
    profiles: [{ id: 2, name: 'Patient 2' }, { id: 10, name: 'Patient 10' }, { id: 1, name: 'Patient 1' }],
    providers: [
      { id: 1, name: 'Valley Clinic, PLLC', doctors: ['Jane Q MD Smith', 'Ann Lee, MD', 'ann lee, md', 'Jane Smith MD'] },
      { id: 2, name: 'Northside Cardiology', doctors: 'not a list' },
    ],
    resources: [{ name: 'Link' }],
    householdData,
  };
}

// The repaired model as its text, each new uid named by where it first shows
// (the repairs may ask for them in another order).
function repairedText(saved, repair) {
  const ctx = modelContext(saved);
  ctx.run(`{ let n = 0; newUid = () => 'uid' + (++n) + '.'; }`);
  ctx.run(`activeProfileId = 2; (${repair})`);
  const text = ctx.run(`(() => {
    const copy = { ...D };
    for (const key of ['patient', ...HOUSEHOLD_LISTS]) delete copy[key];
    return JSON.stringify(copy, null, 1);
  })()`);
  const names = new Map();
  return text.replace(/uid\d+\./g, (uid) => {
    if (!names.has(uid)) names.set(uid, `new-uid-${names.size + 1}`);
    return names.get(uid);
  });
}

test('the repairs give the model the step-by-step repairs gave, in the same key order, for all and for some patients', () => {
  for (const [name, call] of [['all', '()'], ['some', '([10, 1])']]) {
    const expected = repairedText(olderHousehold(), `${STEP_BY_STEP_REPAIRS}${call}`);
    const actual = repairedText(olderHousehold(), `normalizeAll${call}`);
    assert.equal(actual, expected, name);
    // Every repair had work to do.
    for (const text of ['Recorded before payment tracking', '"Lakeside Pediatrics"', '"holdStatus": "Appeal"', '"encounterUid": "new-uid',
      '"Jane Q Smith, MD"', '"ref": "OVL-0042"']) assert.ok(actual.includes(text), `${name}: ${text}`);
  }
});
