// The pages of the menu and the state of the page on screen.

// The id of the page last drawn: "welcome" while the first-run screen shows.
let currentPage = 'dashboard';

function pageOnScreen() {
  return currentPage;
}
// True while the Master Ledger shows every patient's lines together.
let ledgerAll = false;

function householdLedgerShown() {
  return ledgerAll;
}

// The Master Ledger shows every patient's lines together (true) or the
// current patient's.
function showHouseholdLedger(all) {
  ledgerAll = Boolean(all);
}

// Page id to a function returning that page's markup; each screen adds its own.
const renderers = {};
// Page id to a function that brings the page on screen up to date after a
// change without drawing it anew (a ledger line edited): true when it did.
const redrawnInPlace = {};

// Menu order: id and menu title. Titles are shown exactly as written.
const pages = [
  ['profiles', 'Patient Profiles'],
  ['dashboard', 'Dashboard'],
  ['ledger', 'Master Ledger'],
  ['providerMaster', 'Provider Master'],
  ['providers', 'Provider Ledgers'],
  ['appointments', 'Appointments'],
  ['insurance', 'Insurance Master'],
  ['auth', 'Authorizations & Referrals'],
  ['records', 'Medical Records'],
  ['health', 'Health Summary'],
  ['appeals', 'Appeals & Communications'],
  ['resources', 'Resource Center'],
  ['contacts', 'Personal Resources'],
  ['reps', 'Authorized Representatives'],
  ['taxLedger', 'Tax-Deductible Expenses'],
  ['tax', 'Year-End Tax Package'],
  ['tutorials', 'Tutorials'],
  ['ai', 'AI Connections'],
  ['fieldNames', 'My Own Field Names'],
  ['backup', 'Backup / Export'],
];

const subtitles = {
  profiles: 'Manage separate patient files for members of the household or family.',
  dashboard: "A single view of the patient's financial healthcare activity.",
  ledger: 'Service dates, claims, charges, insurance activity, patient responsibility, and balances.',
  providerMaster: 'Your doctors, hospitals, labs, and other providers, all in one place.',
  providers: 'The same A/R activity grouped by provider.',
  appointments: 'Appointments tied to providers, coverage, referrals, and authorizations.',
  insurance: 'Current and historical coverage with effective date spans.',
  auth: 'Referral and authorization controls tied to services and providers.',
  records: 'Patient-controlled records indexed by type, provider, and date of service.',
  health: 'Problems, medications, allergies, results, and visits imported from patient portals.',
  appeals: 'Track denials, disputes, calls, letters, appeals, and follow-up dates.',
  resources: 'Authoritative references plus patient-added resources.',
  contacts: 'Accountants, advocates, attorneys, counselors, and other support resources.',
  reps: 'Healthcare proxies, POA, authorized insurance representatives, and legal authorities.',
  taxLedger: 'Track potential IRS Topic 502 medical and dental expenses for year-end review.',
  tax: 'A year-end package for review by the patient and their tax professional.',
  tutorials: 'Tutorials you can watch online or save to this computer to view any time.',
  ai: 'Optional patient-controlled third-party AI connections.',
  fieldNames: 'Names you gave things yourself: rename, combine, or move them into a real OVL field.',
  backup: 'Move, back up, or selectively share locally controlled data.',
};

// A page's menu title; "Ovalune" for an id that is not in the menu.
function pageTitle(page) {
  const entry = pages.find(([id]) => id === page);
  return entry ? entry[1] : 'Ovalune';
}

function pageSubtitle(page) {
  return Object.hasOwn(subtitles, page) ? subtitles[page] : '';
}
