// The agencies and other places to file, in the order every list shows them.

// The agencies' public pages, in one table so that they can be checked
// together; each is the agency's own https address.
const AGENCY_ADDRESSES = {
  ocr: 'https://ocrportal.hhs.gov/ocr/smartscreen/main.jsf',
  infoblock: 'https://inquiry.healthit.gov/support/plugins/servlet/desk/portal/6',
  doi: 'https://content.naic.org/state-insurance-departments',
  ebsa: 'https://www.askebsa.dol.gov/',
  medicare: 'https://www.medicare.gov/providers-services/claims-appeals-complaints/complaints',
  macomplaint: 'https://www.medicare.gov/my/medicare-complaint',
  nsa: 'https://www.cms.gov/medical-bill-rights/help/submit-a-complaint',
  ag: 'https://www.naag.org/find-my-ag/',
  board: 'https://www.fsmb.org/contact-a-state-medical-board/',
  oig: 'https://oig.hhs.gov/fraud/report-fraud/',
};

const HEALTH_IT_SITE = 'HealthIT.gov';

const isPlan = (context) => context.orgKind === 'plan';
const planTypeIn = (context, types) => types.includes(context.planType);
const hasItem = (context, key) => Array.isArray(context.items) && context.items.includes(key);

const AGENCIES = Object.freeze([
  {
    id: 'grievance', name: 'Written Grievance To The Organization', how: 'letter', days: 30, always: true,
    what: 'Goes to their privacy officer (or member services / grievances for a health plan). States what wasn\'t provided, the legal standard, and the dates.',
  },
  {
    id: 'ocr', name: 'HHS Office For Civil Rights (HIPAA Right Of Access)', how: 'online', days: 60,
    fits: (context) => context.access, cite: '45 CFR 160.306(b)(3)',
    what: 'Enforces your right to your records from providers and health plans. File within 180 days of when you knew; OCR may extend that for good cause.',
    urlText: 'OCR Complaint Portal',
  },
  {
    id: 'infoblock', name: `Information Blocking Claim (${HEALTH_IT_SITE})`, how: 'online', days: 60,
    fits: (context) => context.access && (context.orgKind === 'provider' || hasItem(context, 'electronic')),
    cite: '45 CFR 171.103',
    what: 'For electronic records that are being withheld, delayed, or made hard to get.',
    urlText: 'Information Blocking Claim form',
  },
  {
    id: 'doi', name: 'State Insurance Department', how: 'online', days: 30,
    fits: (context) => isPlan(context) && planTypeIn(context, ['insured', 'marketplace', 'unknown']),
    what: 'Handles complaints about insured plans and Marketplace plans.',
    urlText: 'Find your state\'s insurance department (NAIC map)',
  },
  {
    id: 'ebsa', name: 'U.S. Department Of Labor (EBSA) — Employer Plans', how: 'phone', days: 30,
    fits: (context) => isPlan(context) && planTypeIn(context, ['employer', 'unknown']),
    cite: '29 CFR 2560.503-1',
    what: 'Handles employer (job-based) health plans. Have your name, a daytime phone number, a short description, and proof you asked or filed a claim.',
    phone: '1-866-444-3272',
    urlText: AGENCY_ADDRESSES.ebsa.replace(/^https:\/\//, '').replace(/\/$/, ''),
  },
  {
    id: 'medicare', name: 'Medicare (1-800-MEDICARE)', how: 'phone', days: 30,
    fits: (context) => planTypeIn(context, ['medicare', 'ma']), cite: 'Social Security Act §1806(b)',
    what: 'For Original Medicare problems, including an itemized statement that wasn\'t provided within 30 days. TTY 1-877-486-2048.',
    phone: '1-800-633-4227', urlText: 'Medicare: File A Complaint',
  },
  {
    id: 'macomplaint', name: 'Medicare Complaint Form (Medicare Advantage Or Drug Plan)', how: 'online', days: 30,
    fits: (context) => context.planType === 'ma',
    what: 'For a Medicare Advantage or Medicare drug plan. Also file the plan\'s own grievance (the number is on your plan card).',
    urlText: 'Medicare Complaint Form',
  },
  {
    id: 'medicaid', name: 'State Medicaid Agency And Fair Hearing', how: 'phone', days: 30,
    fits: (context) => context.planType === 'medicaid',
    what: 'Call the number on your Medicaid card and ask for the complaint line and how to request a fair hearing. If you are in a Medicaid health plan, the plan\'s own appeal may have to come first: OVL starts it the same day.',
    firstStep: 'Your Medicaid plan\'s own appeal (started today, same packet)',
  },
  {
    id: 'nsa', name: 'No Surprises Help Desk', how: 'phone', days: 30,
    fits: (context) => Boolean(context.surprise || context.selfPay), cite: '45 CFR 149.610; 149.620',
    what: 'Surprise bills, out-of-network bills you didn\'t choose, and Good Faith Estimate problems.',
    phone: '1-800-985-3059', urlText: 'CMS: Submit A Complaint',
  },
  {
    id: 'ag', name: 'State Attorney General (Consumer Protection)', how: 'online', days: 30, always: true,
    what: 'Consumer complaints about billing and businesses that won\'t follow the rules.',
    urlText: 'National Association of Attorneys General — find your state\'s Attorney General',
    unconfirmedLink: true,
  },
  {
    id: 'board', name: 'State Licensing Board', how: 'online', days: 30,
    fits: (context) => context.orgKind === 'provider',
    what: 'For a doctor or practice (medical board); hospitals and other licensed facilities have their own state licensing office.',
    urlText: 'Contact A State Medical Board (FSMB)',
  },
  {
    id: 'oig', name: 'HHS Office Of Inspector General — Fraud Only', how: 'online', days: 60,
    fits: (context) => Boolean(context.fraud),
    what: 'Only for possible fraud, like being billed for things you never got. OIG usually can\'t help with refunds or getting your records.',
    phone: '1-800-HHS-TIPS (1-800-447-8477)', urlText: 'OIG Hotline',
  },
  {
    id: 'firststep', name: 'Plan Appeal (Required First Step)', how: 'letter', days: 30,
    fits: (context) => isPlan(context) && hasItem(context, 'denied'),
    cite: '29 CFR 2560.503-1(h); 45 CFR 147.136',
    what: 'For a health plan denial, some later steps (like an outside review or a lawsuit for employer plans) require the plan\'s own appeal first. It is started today, together with everything else.',
  },
].map((action) => Object.freeze({
  ...action,
  ...(AGENCY_ADDRESSES[action.id] ? { url: AGENCY_ADDRESSES[action.id] } : {}),
})));

// The actions that fit the context, in table order. Sets the context's
// access: whether anything asked for was about getting the records.
function actionsFor(context) {
  const items = Array.isArray(context.items) ? context.items : [];
  context.access = items.some((key) => ACCESS_ITEMS.includes(key));
  return AGENCIES.filter((action) => action.always || Boolean(action.fits && action.fits(context)));
}
