// A record model with a fake document store, and hand-made read downloads,
// for the tests of the portal import and its Undo.
import { modelContext, household } from './model-context.mjs';
import { plain } from './harness.mjs';

export { plain, household };

// ctx.documents: the stored documents by reference; ctx.deleted: the deletes;
// ctx.failSave(n): the nth document store from now fails; ctx.failWrite():
// every state write from now fails.
export function importContext(saved = null) {
  const documents = new Map();
  const deleted = [];
  let storesLeft = Infinity;
  let writeFails = false;
  let written = null;
  let count = 0;
  const ctx = modelContext(saved, {
    // The queue's own: a write that begins says so, then writes the saved form.
    save(state) {
      if (writeFails) {
        ctx.run('lastWriteFailed = true');
        return;
      }
      this.emit('writing');
      written = state;
    },
    flush: () => Promise.resolve(),
    async saveDocument(name, bytes) {
      storesLeft -= 1;
      if (storesLeft === 0) throw new Error('That file is too large (over 100 MB).');
      count += 1;
      const ref = `stored:1700000000-0000000${count}-${name.replace(/[^A-Za-z0-9.]/g, '_')}`;
      documents.set(ref, bytes.length);
      return ref;
    },
    async deleteDocument(ref) {
      deleted.push(ref);
      documents.delete(ref);
    },
  });
  ctx.run('if (D.activeProfileId != null) applyProfile(D.activeProfileId)');
  Object.assign(ctx, {
    documents, deleted,
    failSave: (n) => { storesLeft = n; },
    failWrite: () => { writeFails = true; },
    written: () => written,
    model: () => plain(ctx.run('({ providers: D.providers, householdData: D.householdData, profiles: D.profiles })')),
  });
  return ctx;
}

// Patients with households: [{ id, name, dob, ...lists }].
export function savedModel(people, providers = []) {
  const householdData = {};
  for (const person of people) {
    const { id, name, dob, ...lists } = person;
    householdData[id] = household({ patient: { name, dob }, ...lists });
  }
  return {
    profiles: people.map(({ id, name, dob }) => ({ id, uid: `k${id}`, name, relationship: 'Self', dob })),
    activeProfileId: people[0] ? people[0].id : null,
    providers,
    householdData,
  };
}

export function visit(fields = {}) {
  return {
    sourceId: '', num: '', date: '2026-03-01', type: 'Office Visit', cpt: '99213', doctor: 'Dana Cruz MD', doctorNpi: '',
    doctorSpecialty: '', location: '', diagnoses: [], ...fields,
  };
}

export function payer(fields = {}) {
  return {
    name: 'Good Health', member: 'M100', relationship: 'Self', holderName: '', sequence: '', start: '2025-01-01', end: '',
    phone: '', planType: '', group: '', ...fields,
  };
}

export function ccdaDoc(fields = {}) {
  return {
    fileName: 'summary.xml', docTitle: 'Visit Summary', docDate: '2026-03-01', ehr: 'Epic',
    patient: { name: 'Ann Lee', dob: '1980-02-03' },
    org: { name: 'Valley Clinic', phone: '555-0100', address: '1 Main St', npi: '1234567893', tin: '' },
    sections: [{ key: 'problems', title: 'Problems', tables: [{ caption: '', headers: ['Problem', 'Status'], rows: [['Asthma', 'Active']] }], paras: ['Reviewed.'], items: [], notes: [] }],
    encounters: [visit()],
    payers: [],
    records: [{ category: 'Office / Clinic Notes', name: 'Progress Note', date: '2026-03-01', provider: 'Dana Cruz MD', text: 'Seen for asthma.' }],
    doctors: [{ name: 'Dana Cruz MD', npi: '1111111111', specialty: 'Family Medicine' }],
    ...fields,
  };
}

// A read download as readFiles gives it (bytes as plain arrays of numbers).
export function portalFiles(docs, { pdfs = [], originals = [{ name: 'download.zip', bytes: [1, 2, 3] }] } = {}) {
  return { docs, pdfs: pdfs.map((pdf) => ({ top: false, ...pdf })), images: [], originals, skipped: [] };
}


export async function runImport(ctx, files, values = {}) {
  ctx.__files = files;
  ctx.run('globalThis.__lists = previewLists(globalThis.__files)');
  const lists = ctx.__lists;
  const start = plain(ctx.run(`(() => {
    const lists = globalThis.__lists;
    return {
      patient: String(lists.guess),
      visit: lists.visits.filter(visitStartsTicked).map((v) => v.key),
      comm: lists.visits.filter((v) => COMM_TYPE.test(v.e.type)).map((v) => v.key),
      org: lists.orgs.map((o, i) => String(i)).filter((i) => !findPractice(lists.orgs[i])),
      payer: lists.plans.map((p, i) => String(i)),
    };
  })()`));
  ctx.__values = { ...start, ...values };
  const result = await ctx.run('importApply(globalThis.__values, globalThis.__lists, globalThis.__files)');
  if (result && result.released) await result.released;
  return { result: plain({ ...result, released: undefined }), lists: plain(lists), values: start };
}
