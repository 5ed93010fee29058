// The patients' rights texts (OVL_RIGHTS): fixed words with their citations,
// and plain functions that build the letters, complaint words and the rights
// page from a context. Nothing here touches the page or the records.

const VERIFIED = 'October 13, 2026';
const UNCONFIRMED = 'Unconfirmed. Please seek independent confirmation.';
const STATE_LINE = 'Your state may give you more rights. Check your state resources and the OVL Resources Section.';

// What was not provided, in the order every list shows it.
const ITEM_KEYS = ['records', 'billing', 'claims', 'electronic', 'sendto', 'fee', 'noanswer', 'amend', 'denied', 'itemized'];

const ITEM_WORDS = {
  records: 'my medical records (designated record set)',
  billing: 'an itemized bill showing every service with its CPT/HCPCS code, revenue code, ICD-10 diagnosis code, units, dates, and charges',
  claims: 'every claim sent to my health plan(s) and every Explanation of Benefits / remittance, with claim adjustment and remark (reason) codes',
  electronic: 'an electronic copy in the form I asked for',
  sendto: 'sending a copy to the person I named in writing',
  fee: 'a reasonable, cost-based fee (I was charged more than that)',
  noanswer: 'any answer to my request',
  amend: 'a decision on my request to correct my records',
  denied: 'a proper written denial, the documents relevant to my claim, and the diagnosis and treatment codes with their meanings',
  itemized: 'a Medicare itemized statement of items and services',
};

const ITEM_CITES = {
  records: '45 CFR 164.524(a)(1)',
  billing: '45 CFR 164.501; 164.524(a)(1)',
  claims: '45 CFR 164.501; 164.524(a)(1)',
  electronic: '45 CFR 164.524(c)(2)(ii)',
  sendto: '45 CFR 164.524(c)(3)(ii)',
  fee: '45 CFR 164.524(c)(4)',
  noanswer: '45 CFR 164.524(b)(2)',
  amend: '45 CFR 164.526',
  denied: '29 CFR 2560.503-1(g), (h)(2)(iii); 45 CFR 147.136(b)(2)(ii)(E)',
  itemized: 'Social Security Act §1806(b)',
};

// Every item not about a denial or Medicare's statement is about access.
const ACCESS_ITEMS = ['records', 'billing', 'claims', 'electronic', 'sendto', 'fee', 'noanswer', 'amend'];
