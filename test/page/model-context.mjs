// A page context with the record model loaded, for the model's unit tests.
import { loadScripts, plain, storeStandIn } from './harness.mjs';

// Stands in for the sample-data script's first-run lists while that script is absent.
const SAMPLE_STAND_IN = {
  resources: [
    { name: 'CDC ICD-10-CM Browser', type: 'Coding Reference', url: 'https://icd10cmtool.cdc.gov/?fy=FY2026' },
    { name: 'State Insurance Department', type: 'Appeals / Consumer Help', url: '#' },
  ],
  recordCategories: ['Office / Clinic Notes', 'Correspondence', 'Other'],
  taxExpenseCategories: ['Acupuncture treatments', 'Other'],
};

// saved: the state as the storage bridge rebuilt it from the rows (null: first start).
// The model is built from it; `ctx.saves()` counts the saves queued since.
// store: OVL_STORE members to put over the stand-in's (documents, a save that writes).
export function modelContext(saved = null, store = {}) {
  let saves = 0;
  // Answers the save's ticket, as the queue does.
  const queueSave = () => {
    saves += 1;
    return saves;
  };
  const ctx = loadScripts(['sample-data', 'import-records', 'plan-paste', 'provider-links', 'app'], {
    // The temporary start-up fragment looks for its element at load.
    document: { getElementById: () => null },
    OVL_STORE: storeStandIn({ save: queueSave, ...store }),
  });
  if (ctx.run('typeof OVL_SAMPLE') === 'undefined') ctx.OVL_SAMPLE = SAMPLE_STAND_IN;
  ctx.run(`OVL_SAVED = ${JSON.stringify(saved)}; D = desktopInitialState();`);
  ctx.saves = () => saves;
  return ctx;
}

// The model as plain data, without the current patient's names (never stored).
export function storedModel(ctx) {
  return plain(ctx.run(`(() => {
    const copy = { ...D };
    for (const key of ['patient', ...HOUSEHOLD_LISTS]) delete copy[key];
    return copy;
  })()`));
}

// A Household with every list, holding the given lists.
export function household(lists = {}) {
  return {
    patient: { name: 'Ann Lee', dob: '1980-02-03' },
    selfPay: false,
    insurance: [], encounters: [], payments: [], appointments: [], authorizations: [],
    records: [], communications: [], contacts: [], reps: [], taxExpenses: [],
    ...lists,
  };
}
