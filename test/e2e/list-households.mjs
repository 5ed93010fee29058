// Households the list-page tests plant, and what those tests run inside the
// page (in Chromium through page.evaluate, in the window as its source text).

import { after, before } from 'node:test';
import { launchBrowser, startProgram } from './program.mjs';
import { plantRows } from './records.mjs';

export const HOSTILE = '<img src=x onerror=window.__pwned=1>" data-action="undo-import';

// The Search count: a key shows its whole result, however long the list.
export async function searchCount(page) {
  const handle = await page.waitForFunction(() => document.getElementById('search-count').textContent);
  return handle.jsonValue();
}

// The menu pages that show record values.
export const SHOWING_RECORDS = ['profiles', 'dashboard', 'ledger', 'providerMaster', 'providers', 'appointments', 'insurance',
  'auth', 'records', 'appeals', 'resources', 'contacts', 'reps', 'taxLedger', 'tax'];

const SEEN = { rightsSeen: '2026-01-01T00:00:00.000Z', providerRepairReviewed: true };

const EMPTY_LISTS = {
  insurance: [], encounters: [], payments: [], appointments: [], authorizations: [], records: [],
  communications: [], contacts: [], reps: [], taxExpenses: [],
};

function rows(global, households) {
  return [
    { key: 'global', data: JSON.stringify({ ...SEEN, ...global }) },
    ...Object.entries(households).map(([id, household]) => ({
      key: `household:${id}`, data: JSON.stringify({ selfPay: false, ...EMPTY_LISTS, ...household }),
    })),
  ];
}

// Ann Lee with nothing on file but one practice the household shares.
export function emptyPatientRows() {
  return rows({
    profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }],
    activeProfileId: 1,
    providers: [{ id: 1, uid: 'k1', name: 'Lakeside Clinic', type: 'Clinic', doctors: [] }],
    resources: [],
  }, { 1: { patient: { name: 'Ann Lee', dob: '' } } });
}

// Ann (current) and Ben, a line each, so the household view has two patients.
export function familyRows() {
  const line = (id, dos, claim, patientResp) => ({
    id, uid: `e${id}`, ref: `OVL-000${id}`, dos, providerId: 1, desc: 'Office visit', claim, eobReceived: true, patientResp,
  });
  return rows({
    profiles: [
      { id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' },
      { id: 2, uid: 'k2', name: 'Ben Lee', relationship: 'Child', dob: '2012-05-06' },
    ],
    activeProfileId: 1,
    providers: [{ id: 1, uid: 'k1', name: 'Lakeside Clinic', doctors: [] }],
  }, {
    1: { patient: { name: 'Ann Lee', dob: '1980-02-03' }, encounters: [line(1, '2026-01-10', 'CLM-ANN', 40)] },
    2: { patient: { name: 'Ben Lee', dob: '2012-05-06' }, encounters: [line(2, '2026-02-20', 'CLM-BEN', 25)] },
  });
}

// Every field the list pages show holds the hostile text; the resource
// addresses are ones a link must never carry.
export function hostileRows() {
  const h = HOSTILE;
  const stored = `stored:${h}`;
  const line = (id, fields) => ({
    id, uid: `e${id}`, dos: '2026-01-0' + id, providerId: 1, provider: h, doctor: h, desc: h, codes: h, claim: h, ref: h,
    charge: h, allowed: 100, insurancePaid: 50, patientResp: 30, eobReceived: true, holdStatus: h,
    planClaims: [{ id: h, version: '', status: h, finalized: h }],
    bill: { due: 10, charges: 90, patientPaid: 0, practice: h, lines: [] }, eob: { billed: 100, denied: true, plan: h },
    ...fields,
  });
  const household = (name) => ({
    patient: { name, dob: h },
    insurance: [
      { id: 5, uid: h, name: h, role: 'Primary', status: 'Active', member: h, group: h, start: h, end: h,
        deductible: 500, dedMet: h, oopMax: 1000, oopMet: h, holderRel: h, holderName: h, holderDob: h, holderEmployer: h },
      { id: 6, uid: 'p6', name: h, role: h, status: h, member: h, deductible: null, oopMax: null },
    ],
    encounters: [line(1), line(2, { providerId: 0, bill: { due: 80, lines: [] }, eob: { billed: 100 } })],
    payments: [{ uid: 'y1', encounterId: 1, date: h, amount: 5, method: h, note: h }],
    appointments: [{ uid: h, date: h, time: h, providerId: 0, provider: h, doctor: h, type: h, auth: h, copay: h }],
    authorizations: [{
      uid: h, id: h, submitted: h, providerId: 0, provider: h, doctor: h, requestedBy: h, service: h, detail: h, codes: h,
      start: h, end: h, approved: h, used: h, status: h, noPay: h, file: stored,
    }],
    records: [{ uid: h, type: h, name: h, importId: h, dos: h, providerId: 1, doctor: h, file: stored, fileName: h, text: h }],
    communications: [
      { uid: h, date: h, type: 'Appeal', subject: h, notes: h, status: h, followup: h, file: stored, encounterUid: 'e1', related: h },
      { uid: 'c2', date: h, type: h, subject: h, notes: '', status: h, followup: '', file: h, related: h },
    ],
    contacts: [{ uid: h, name: h, role: h, org: h, phone: h, email: h, related: h }],
    reps: [{ uid: h, name: h, role: h, scope: h, effective: h, expires: h, status: h }],
    taxExpenses: [{ uid: h, date: h, category: h, detail: h, payee: h, amount: h, reimbursed: h, deductible: true, review: h }],
  });
  return rows({
    profiles: [
      { id: 1, uid: 'k1', name: `Ann ${h}`, relationship: h, dob: h },
      { id: 2, uid: 'k2', name: `Ben ${h}`, relationship: h, dob: h },
    ],
    activeProfileId: 1,
    providers: [{
      id: 1, uid: h, name: h, type: h, npi: h, tin: h, phone: h, billingContact: h, recordsContact: h, status: h,
      doctors: [h], doctorInfo: { [h]: { credentials: h, specialty: h, npi: h } },
    }],
    resources: [
      { uid: h, name: h, type: h, url: h },
      { uid: 'r2', name: h, type: h, url: 'javascript:window.__pwned=1' },
      { uid: 'r3', name: h, type: h, url: ' JavaScript:window.__pwned=1' },
      { uid: 'r4', name: h, type: h, url: 'data:text/html,<script>window.__pwned=1</script>' },
      { uid: 'r5', name: h, type: h, url: 'file:///etc/passwd' },
      { uid: 'r6', name: h, type: h, url: `https://example.org/?q=${h}` },
    ],
    recordCategories: [h],
  }, { 1: household(`Ann ${h}`), 2: household(`Ben ${h}`) });
}

// In the page: each menu page drawn through its menu button, with its title,
// its content's text and its content's markup, and the errors the page
// reported meanwhile.
export function drawEveryPage() {
  const errors = [];
  const heard = (event) => errors.push(String(event.message || event.reason));
  window.addEventListener('error', heard);
  window.addEventListener('unhandledrejection', heard);
  const drawn = {};
  try {
    for (const button of document.querySelectorAll('#nav [data-page]')) {
      button.click();
      const content = document.querySelector('#content');
      drawn[button.dataset.page] = {
        title: document.querySelector('#page-title').textContent, text: content.innerText, html: content.innerHTML,
      };
    }
  } finally {
    window.removeEventListener('error', heard);
    window.removeEventListener('unhandledrejection', heard);
  }
  return { drawn, errors };
}

// In the page: every list page, the household ledger, a practice's ledger
// and the tax preview drawn in turn, each with what a hostile value managed to
// become there: an element or attribute of its own, a link that is no web
// address, or script that ran. Leaves the one-patient ledger off.
export function injectedInEveryView() {
  const injected = () => {
    const found = [];
    for (const root of document.querySelectorAll('#content, #modal-body')) {
      for (const element of root.querySelectorAll('*')) {
        if (['IMG', 'SCRIPT', 'IFRAME'].includes(element.tagName)) found.push(element.outerHTML);
        for (const attribute of element.attributes) {
          if (attribute.name.startsWith('on') || attribute.name === 'src') found.push(`${element.tagName} ${attribute.name}`);
          if (attribute.name === 'data-action' && attribute.value === 'undo-import') found.push(`${element.tagName} data-action`);
        }
        if (element.tagName === 'A' && element.hasAttribute('href')) {
          const protocol = new URL(element.getAttribute('href'), location.href).protocol;
          if (protocol !== 'http:' && protocol !== 'https:') found.push(`link to ${element.getAttribute('href')}`);
        }
      }
    }
    if (window.__pwned !== undefined) found.push('script ran');
    return found;
  };
  const seen = {};
  for (const button of document.querySelectorAll('#nav [data-page]')) {
    render(button.dataset.page);
    seen[button.dataset.page] = injected();
  }
  showHouseholdLedger(true);
  render('ledger');
  seen.household = injected();
  showHouseholdLedger(false);
  render('providers');
  document.querySelector('#content [data-provider]').click();
  seen.providerLedger = injected();
  OVL_TEST.act('export-tax', document.body);
  seen.taxPreview = injected();
  closeModal();
  return seen;
}

// One browser for a test file, and openOn(rows): a page on each planted
// household, its program stopped with the browser after the file's tests.
export function plantedPages(password) {
  let browser;
  const programs = [];
  before(async () => {
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    for (const program of programs) await program.stop();
  });
  return async (rows) => {
    const { program, page, errors } = await openPlanted(browser, rows, password);
    programs.push(program);
    return { page, errors };
  };
}

// The rows planted in a new data folder, and a page of the program unlocked on
// them; the caller stops the program.
export async function openPlanted(browser, rows, password, viewport = { width: 1400, height: 900 }) {
  const program = await startProgram();
  await program.invoke('set_password', { password, hint: '' });
  plantRows(program.home, rows);
  await program.invoke('lock');
  const page = await (await browser.newContext({ viewport })).newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  await page.goto(program.url);
  await page.fill('#ovl-auth input[name="p"]', password);
  await page.click('#ovl-auth form button[type="submit"]');
  await page.waitForSelector('#patient-select', { timeout: 120000 });
  return { program, page, errors };
}
