// What kind of paper it is, from its words: what it calls itself, the
// columns of its tables and the labels it prints. A paper that shows too
// little of any kind is none of them, and gives no boxes.

// What a bill calls itself, in its title or a label ("STATEMENT", "Statement Date"); fine print's "… not be
// shown on this statement." names it in running words, in lower case after a word of the sentence, and counts less.
const BILL_TITLE = /\b(?:(?<!\b(?:benefits?|claims?(?:\s+(?:summary|detail))?)\s)statement(?:\s+of\s+account)?(?!\s+of\s+(?:(?:dental|medical|health|vision|your)\s+)?(?:benefits|claims))|itemi[sz]ed\s+(?:bill|statement)|(?:patient|summary|hospital|medical|final|your)\s+bill|detail(?:ed)?\s+bill|invoice|billing\s+statement|account\s+(?:ledger|activity|history))\b/i;
// A later page's running head ("Statement continued") repeats a word for whatever came before: it titles nothing.
const CONTINUED = /^\s*[(\-–—]?\s*(?:continued|cont(?:[’']d|\.))/i;
const titledAnywhere = (text) => [...text.matchAll(new RegExp(BILL_TITLE.source, 'gi'))]
  .filter((found) => !CONTINUED.test(text.slice(found.index + found[0].length, found.index + found[0].length + 16)))
  .some((found) => /\p{Lu}/u.test(found[0]) || !/\p{Ll}[,;]?[ \t]+$/u.test(text.slice(Math.max(0, found.index - 30), found.index)));

// The plan telling in its own voice what it did or asks of a claim or a request ("We have approved", "we have
// adjusted the claim", "we are requesting a refund"); what it did only if so ("If we denied …") tells nothing.
const PLAN_ACT = /(?<!\b(?:if|when|where|unless|once)\s+)\bwe\s+(?:have\s+|had\s+|are\s+|will\s+(?:now\s+)?|must\s+)?(?:adjusted|re-?processed|re-?adjudicated|processed\s+(?:\w+\s+){0,3}again|reconsidered|denied|approved|authorized|certified|recover(?:ed|ing)?|recoup(?:ed|ing)?|offset(?:ting)?|overpaid|reversed|request(?:ing|ed)?\s+(?:a\s+)?(?:refund|repayment|(?:additional|more)\s+information|records))\b/i;

// A letter's greeting to whom it is written.
const ADDRESSED = /\bdear\b/i;

const KIND_SIGNS = {
  eob: [
    [3, /\bstatement\s+of\s+(?:(?:dental|medical|health|vision|your)\s+)?(?:benefits|claims)\b|\bexplanation\s+of\s+(?:your\s+)?(?:(?:medical|dental|vision|health|hospital|drug|pharmacy)\s+)?(?:benefits|payment)\b|\beob\b|\bsummary\s+notice\b|\bclaims?\s+(?:summary|detail)\s+statement\b|\bbenefits?\s+statement\b|\bremittance\s+advice\b|\bnotice\s+of\s+(?:benefits|(?:claims?\s+)?payment)\b/i],
    // What plans call a notice of claims processed, in their other words.
    [2, /\b(?:claims?|benefits?)\s+(?:summary|activity\s+(?:statement|summary)|payment\s+summary)\b|\bsummary\s+of\s+(?:your\s+)?(?:claims|benefits\s+paid)\b|\bexplanation\s+of\s+(?:review|coverage\s+and\s+payment)\b|\b(?:dental|medical|health\s+care)\s+claims?\s+(?:statement|notice|summary)\b|\bclaims?\s+notice\b/i],
    // "This is not a bill from the hospital" says whose bill it is not: a bill from another says so.
    [2, /\b(?:this|it)\s+(?:\w+\s+){0,2}is\s+not\s+a\s+bill\b(?!\s+(?:from|by)\b)/i],
    [1, /\b(?:member|subscriber|insured)\s+(?:id\b|number\b|no\b\.?|#)/i],
    [1, /\b(?:claim|icn|tcn|dcn|ccn)\s*(?:number|no\.?|#|id\b|ref(?:erence)?\b|:)/i],
    [1, /\b(?:date\s+)?processed\b|\bprocess\s+date\b|\bdate\s+finali[sz]ed\b/i],
  ],
  statement: [
    // A plan's "Statement of Dental Benefits" or "Benefits Statement" is no bill's statement.
    [3, BILL_TITLE],
    [2, /\b(?:amount|balance|total)\s+due\b|\bplease\s+pay\b|\bpay(?:ment)?\s+(?:by|due)\b|\bamount\s+enclosed\b|\bpayable\s+to\b|\bremit\s+to\b|\bpay\s+(?:online|now|(?:my|your)\s+bill)\b|\bpay\s+this\s+amount\b|\bamount\s+owed\b|\bplease\s+remit\b/i],
    // Whoever answers for the account, under either of its names ("Guarantor", "Account Holder").
    [1, /\b(?:statement|bill)\s+date\b|\bguarantor\b|\baccount\s+holder\b|\baccount\s*(?:number\b|no\b\.?|#)/i],
    // A bill written as a letter says so, and has its slip returned with the payment.
    [2, /\bthis\s+(?:letter\s+)?is\s+(?:the|your)\s+bill\b|(?<!\batt(?:n|ention)\b\.?:?\s*)\b(?:our\s+)?billing\s+(?:office|department|questions)\b/i],
    // What it calls itself in running words: "This bill is for the services of …".
    [2, /\bthis\s+bill\s+(?:is|covers|includes|shows)\s+(?!not\b)/i],
    [1, /\breturn\s+(?:this\s+(?:part|portion|stub|slip)|it)\s+with\s+your\s+payment\b|\bamount\s+enclosed\b/i],
  ],
  letter: [
    [3, /\bnotice\s+of\s+(?:claim\s+)?(?:denial|approval|action|adverse|authorization|(?:non-?)?certification|determination|coverage\s+decision)\b|\bclaim\s+denial\b|\bwe\s+(?:have\s+)?denied\s+(?:this|your|the)\s+(?:claim|request)\b|\b(?:prior\s+)?authorization\s+(?:approval|denial|decision)\b|\badverse\s+benefit\s+determination\b/i],
    [3, /\b(?:prior\s+authorization|pre-?certification|authorization|service|referral)\s+(?:request|number)\b[\s\S]{0,400}?\b(?:approved|denied|denial|pending|decision)\b|\b(?:has|have|we[’']ve)\s+(?:been\s+)?(?:approved|denied|authorized|certified|not\s+(?:approved|authorized|certified))\b|\b(?:request|service|item|claim|stay|admission|procedure|surgery|treatment|equipment)s?\s+(?:has\s+been|have\s+been|is|are|was|were)\s+(?:approved|denied|not\s+approved|authorized|not\s+authorized)\b|\bnotice\s+of\s+(?:approved|denied|authorized)\b|\bcannot\s+approve\b/i],
    [3, /\b(?:prior\s+)?authorization\s*(?:number|no\.?|#)\s*:?\s*[A-Z0-9]/i],
    // A decision's notice as plans title it: "Approval Notice", "Denial of Payment", "Precertification Determination".
    [3, /\b(?:approval|authorization|denial|certification|adverse\s+determination)\s+(?:notice|letter)\b|\bdenial\s+of\s+(?:claim|payment|coverage)\b|\bnotice\s+of\s+(?:medicare\s+)?non-?coverage\b|\b(?:pre-?certification|precert|pre-?authorization|prior\s+approval|utilization\s+(?:review|management))\s+(?:approval|denial|decision|determination|notice|letter)\b/i],
    [3, /\b(?:coverage|benefit|authorization|review)\s+(?:decision|determination)\s*:/i],
    // A plan's answer to an appeal: "Appeal Decision", "our earlier decision is upheld", "the denial was overturned".
    [3, /\b(?:appeal|grievance|reconsideration|redetermination)\s+(?:decision|determination)\b|\b(?:decision|denial)\s+(?:is|was|has\s+been)\s+(?:upheld|overturned|reversed)\b/i],
    // A plan telling the member it processed a claim again ("We processed your claim again", "Claim Adjustment
    // Notice"), or in its own voice what it did to a claim or a request (PLAN_ACT).
    [3, new RegExp(`${/\b(?:re-?processed|re-?adjudicated|processed\s+(?:it\s+|(?:this|your|the)\s+claim\s+)?again)\b[\s\S]{0,40}?\bclaim\b|\bclaim\b[\s\S]{0,20}?\b(?:re-?processed|re-?adjudicated|processed\s+again)\b|\bclaim\s+(?:reprocessing|adjustment|correction)\s+(?:notice|letter)\b/.source}|${PLAN_ACT.source}`, 'i')],
    // A plan telling a practice it paid too much and will take it back ("Overpayment Notice", "Notice of Recoupment").
    [3, OVERPAYMENT_TITLE],
    // A plan asking for what it needs to decide a request.
    [3, /\brequest\s+for\s+(?:additional|more)\s+information\b|\b(?:services?|requests?|items?)\s+under\s+review\b|\b(?:finish|complete)\s+(?:our|the)\s+review\b/i],
    // A decision under its label: "Determination  Certified", "Status: Not approved".
    [3, /\b(?:determination|decision|outcome|review\s+result)\s*:?\s+(?:approved|certified|authorized|denied|partially\s+approved|non-?certified|not\s+(?:approved|certified|authorized|covered))\b/i],
    [2, /\b(?:denial|denied)\s+reason\b|\breason\s+for\s+(?:the\s+|this\s+)?denial\b/i],
    // A plan's title for its decision: "Authorization Determination Summary", "Claim Determination".
    [2, /\b(?:claim|authorization|coverage|benefit|pre-?certification|precert|utilization\s+review|medical\s+necessity)\s+(?:determination|decision)s?\b/i],
    [2, /\brequesting\s+(?:provider|physician|doctor|practitioner)\b/i],
    // The plan's office that decides requests signs its letters.
    [2, /\b(?:utilization|medical)\s+(?:management|review)\b|\bprior\s+(?:authorization|approval)\s+(?:department|unit|team)\b/i],
  ],
};
// Words every letter has: they count for a plan's letter only beside a word of one (a practice's
// letter, a welcome letter or a reminder that says "Dear" and "request" is none).
const LETTER_WORDS = [
  [2, /\bdear\b/i],
  [1, /\bsincerely\b/i],
  [1, /\bappeal\b/i],
  [1, /\brequest(?:ed)?\b/i],
];
const DECIDED = /^(?:(?:partially\s+|fully\s+)?(?:approved|authorized|certified|denied|granted|overturned|reversed)|(?:not|non)[\s-]?(?:approved|authorized|certified|covered)|adverse|(?:denial\s+)?upheld)\b/i;
// Columns only a plan's explanation prints, and those of a practice's bill.
const EOB_ONLY_ROLES = ['allowed', 'deductible', 'copay', 'coinsurance', 'notCovered', 'owe', 'discount', 'otherPayer'];
const BILL_ROLES = ['insPaid', 'adjustment', 'patientPaid', 'credit', 'insCredit', 'payment', 'balance'];
const ACCOUNT_ROLES = ['charge', 'insPaid', 'adjustment', 'balance'];
const KIND_LEAST = 4;
const STRUCTURE_WEIGHT = 3;
const LETTER_STRUCTURE_WEIGHT = 2;
// A paper that calls itself, at its head, an estimate of costs or a plan's invoice for its premium bills no care
// and explains no claim, whatever its table of amounts and its due date ("Good Faith Estimate", "Premium Invoice").
// A bill that only mentions an estimate further down ("… more than your Good Faith Estimate") stays a bill.
const NOT_BILLED = /\b(?:good\s+faith\s+estimate|(?:cost|price|treatment|surgery|surgical|procedure|service|pricing)\s+estimate|estimate\s+of\s+(?:your\s+)?(?:costs?|charges|out[\s-]of[\s-]pocket)|premium\s+(?:invoice|bill|billing\s+(?:statement|notice)|statement|notice|due\s+notice|payment\s+(?:coupon|notice))|(?:invoice|bill)\s+for\s+(?:your\s+)?(?:monthly\s+)?(?:health\s+(?:plan|insurance)\s+|insurance\s+|coverage\s+)?premiums?)\b/i;
const HEAD_LINES = 3;
// Papers of care that bill nothing and explain no claim, titled so at their head: a visit's or a stay's summary
// for the patient, an application for coverage or aid, a plan's book or summary of what it covers, a list of prices.
// Whatever amounts they print (a copay taken, a premium, a drug's price), their rows are no services billed.
const OTHER_PAPER = /\b(?:after[\s-]+visit\s+summary|discharge\s+(?:instructions|summary)|(?:enrollment|membership|coverage|benefits?|(?:financial|charity)\s+(?:assistance|care))\s+application|application\s+for\s+(?:\w+\s+){0,3}(?:coverage|assistance|aid|services|care|enrollment|benefits)|summary\s+of\s+benefits\s+and\s+coverage|evidence\s+of\s+coverage|annual\s+notice\s+of\s+changes|price\s+list|(?:drug|prescription|medication)\s+prices?\b(?!\s+(?:paid|billed))|formulary)\b/i;
// A savings or spending account's own statement (an HSA's contributions and distributions) bills no care either:
// its name at the head, the money put in or taken out in the text. A plan's notice naming its HSA plan stays one.
const SAVINGS_ACCOUNT = /\b(?:hsa|fsa|hra|health\s+savings\s+account|flexible\s+spending\s+account|health\s+reimbursement\s+(?:account|arrangement))\b/i;
const headOf = (layout) => layout.lines.filter((line) => line.page === layout.lines[0].page).slice(0, HEAD_LINES).map((line) => collapse(line.text)).join('\n');
const FUND_MOVES = /\b(?:contribut(?:ions?|ed)|deposits?|distributions?|withdrawals?)\b/i;
const savingsAccount = (head, text, eobWords) => SAVINGS_ACCOUNT.test(head) && FUND_MOVES.test(text) && eobWords < 3;
// Such an account's table, whatever the paper's title: headed by money put in and taken out ("Deposits
// Withdrawals  Balance", "Contributions  Distributions"), on a paper with no table of what care was charged.
const FUND_COLUMN = /^(?:deposit|contribution|withdrawal|distribution|transfers?\s+(?:in|out))$/i;
const fundHeading = (line) => new Set(line.cells.map((cell) => collapse(cell.text).toLowerCase().replace(/s$/, '')).filter((text) => FUND_COLUMN.test(text))).size >= 2;
const chargedTable = (table) => rolesOf(table, EOB_ROLES).includes('billed') || netAsCharge(table, rolesOf(table, STATEMENT_ROLES)).includes('charge');
// "It is not a bill and not an Explanation of Benefits": a paper that says it is no plan's notice names
// none by those words, and its "not a bill" then says it is neither.
const NOT_EOB = /\bnot\s+(?:an?\s+|your\s+)?(?:explanation\s+of\s+(?:\w+\s+)?benefits|eob)\b/gi;
// "You will also get a new Explanation of Benefits for this claim": a notice still to come is another paper.
// "The offset will appear on your remittance advice": so is one where an amount will show later.
const EOB_TO_COME = /\b(?:will|to)\s+(?:also\s+)?(?:(?:get|receive|be\s+sent|send\s+you|mail\s+you)\s+(?:a\s+|an\s+|your\s+)?(?:new|updated|corrected|revised|separate)|(?:appear|show|be\s+(?:shown|listed))\s+on\s+(?:a\s+|an\s+|your\s+|the\s+)?(?:next\s+|future\s+|later\s+)?)\s*(?:explanation\s+of\s+(?:\w+\s+)?benefits|eob|remittance\s+advice)s?\b/gi;
const eobSignsText = (whole) => {
  const text = whole.replace(EOB_TO_COME, ' ');
  return text.replace(NOT_EOB, ' ') === text ? text : text.replace(NOT_EOB, ' ').replace(/\bnot\s+a\s+bill\b/gi, ' ');
};

// What a bill or a plan's notice sets out, whatever its words: services with money, as a table with a column of
// what was charged, blocks of a service's labelled figures, a journal's postings with a charge, an account's
// labelled totals or dated lines of coded services. A paper with none of them (an account's payments summed for the taxes, a list of dates and figures)
// bills no care and explains no claim, unless it calls itself a bill or a notice in its first lines ("Statement",
// "This is not a bill").
const SELF_NAMES = {
  eob: [KIND_SIGNS.eob[0][1], KIND_SIGNS.eob[1][1], KIND_SIGNS.eob[2][1]],
  statement: [BILL_TITLE, KIND_SIGNS.statement[3][1], KIND_SIGNS.statement[4][1]],
};
// A practice's invoice, titled so at its head, that says it is not a bill says only that nothing is owed; a head
// that speaks of benefits or claims is a plan's ("Statement of Health Care Benefits").
const billHead = (head) => BILL_TITLE.test(head) && titledAnywhere(head) && !/\b(?:benefits?|claims?|eob)\b/i.test(head);
const eobWordsOf = (text, head) => (billHead(head) ? eobSignsText(text).replace(/\bnot\s+a\s+bill\b/gi, ' ') : eobSignsText(text));
const namedAtHead = (head, kind) => SELF_NAMES[kind].some((pattern) => pattern.test(kind === 'eob' ? eobWordsOf(head, head) : head));
const HEAD_NAME_WEIGHT = 2;
const CODED_SERVICES_LEAST = 2;
const billsCare = (layout) => layout.tables.some(chargedTable) || serviceBlocks(layout).length > 0 || labelledAccount(layout)
  || journalStanzas(layout).some((stanza) => stanza.figures.some((figure) => figure.role === 'charge'))
  || layout.lines.map(withoutSentenceCells).filter((line) => serviceRow(line) && CODE_RX.test(withoutAmounts(line.text))).length >= CODED_SERVICES_LEAST;

const ACCOUNT_TOTALS = [['totalInsPaid'], ['totalAdjustments', 'totalPatientPaid'], ['balanceDue']];
const labelledAccount = (layout) => ACCOUNT_TOTALS.every((ids) => ids.some((id) => readLabel(layout, STATEMENT_LABELS[id], 'money') !== null));

// A fixed-benefit plan's notice (hospital indemnity, accident, critical illness) prints no allowed amount and no
// member's share: only the benefit it pays for each dated event, under a heading no bill uses ("Benefit Paid",
// "Benefit Amount").
const BENEFIT_PAID = /\bbenefits?\s+(?:paid|payable|amount|amt|payment)\b|\b(?:amount|amt)\s+of\s+benefit\b/i;
const benefitsPaid = (table, roles) => roles.includes('date') && table.rows.filter((row) => row.line.amountWords.length).length >= 1
  && table.columns.some((column, c) => roles[c] === 'paid' && BENEFIT_PAID.test(collapse(column.heading || '')));

// Each kind's score: what the paper says of itself (words), and its tables.
// A bill or an EOB shows at least one of its words besides a table of its
// columns: a table of prices alone (a receipt) is none.
function kindScores(layout) {
  // A label wrapped in its cell beside others ("Balance" over "Due", "Stmt" over "Date:") reads whole.
  const text = [...layout.lines.map((line) => collapse(line.text)), ...cellTexts(layout)].join('\n');
  const squeezed = text.replace(/\s+/g, '').toLowerCase();
  const words = { eob: 0, statement: 0, letter: 0 };
  const head = headOf(layout);
  const eobText = eobWordsOf(text, head);
  for (const [kind, signs] of Object.entries(KIND_SIGNS)) {
    for (const [weight, pattern] of signs) if (pattern.test(kind === 'eob' ? eobText : text)) words[kind] += pattern === BILL_TITLE && !titledAnywhere(text) ? 1 : weight;
  }
  if (/explanationofbenefits/.test(squeezed) && !/explanation\s+of\s+benefits/i.test(text)) words.eob += 3;
  // A decision under its label in any arrangement ("OUTCOME" over "Approved", a ticked "[X] Denied").
  if (DECIDED.test(labelledDecision(layout))) words.letter += 3;
  // A plan's letter about a request or a claim, under a subject line of its own words.
  if (!words.letter && planLetter(layout, text)) words.letter += LETTER_STRUCTURE_WEIGHT;
  if (words.letter > 0) for (const [weight, pattern] of LETTER_WORDS) if (pattern.test(text)) words.letter += weight;
  const actedOn = PLAN_ACT.test(text) && ADDRESSED.test(text);
  // What its figures set out names a plan's notice or a bill that calls itself neither, or by a name of its own.
  // A plan's letter sets out the claim it speaks of in the same figures.
  const structure = actedOn || words.letter >= KIND_LEAST ? '' : structuralKind(layout);
  if (structure) words[structure] += STRUCTURE_WEIGHT;
  const scores = { ...words };
  // A practice's account of a claim: a charge with the plan's payment, the write-off and what is left, row by row.
  let account = false;
  // What tables tell counts once for each kind: a notice's many claims set out alike say no more than one.
  const tabled = { eob: 0, statement: 0, letter: 0 };
  const notABill = KIND_SIGNS.eob[2][1].test(eobText);
  for (const table of layout.tables) {
    const eobRoles = rolesOf(table, EOB_ROLES);
    // Without a column of charges, a row's net amount is what it charges.
    const billRoles = netAsCharge(table, rolesOf(table, STATEMENT_ROLES));
    const rows = table.rows.filter((row) => row.line.amountWords.length).length;
    if (!rows) continue;
    if (ACCOUNT_ROLES.every((role) => billRoles.includes(role)) && !eobRoles.includes('allowed')) account = true;
    const eobOnly = new Set(eobRoles.filter((role) => EOB_ONLY_ROLES.includes(role))).size;
    // A lab's or a practice's bill may print a plan's columns beside its own credits ("Billed  Plan Payment
    // Network Discount  You Owe"): without what the plan allowed, such a table counts for both kinds, and the
    // paper's words decide.
    const billed = billRoles.includes('charge') && billRoles.some((role) => BILL_ROLES.includes(role) && role !== 'balance')
      && !eobRoles.includes('allowed');
    // What the plan paid beside what the patient owes, on a paper that says it is not a bill, is a plan's share.
    if (eobOnly >= 2 || (notABill && ['billed', 'paid', 'owe'].every((role) => eobRoles.includes(role))) || benefitsPaid(table, eobRoles)) {
      tabled.eob = 4;
      if (billed) tabled.statement = 4;
    } else if (billRoles.includes('charge') && (billRoles.some((role) => BILL_ROLES.includes(role)) || rows >= 2)) tabled.statement = 4;
    else if (billRoles.includes('charge')) tabled.statement = Math.max(tabled.statement, 2);
    // A letter may set out the one claim or service it decides as a row under headings; one addressed to its
    // reader that tells what the plan did may set out the claim's lines too.
    if (!actedOn) tabled.letter = Math.min(tabled.letter, rows >= 2 ? -4 : -2);
  }
  for (const kind of Object.keys(tabled)) scores[kind] += tabled[kind];
  // Such an account set out as labelled totals instead: the plan's payments, a write-off or the patient's own, what is left due.
  // A member ID alone (a bill's coverage box prints it) says nothing of a plan's notice.
  if (!account && words.eob <= 1 && words.letter <= 0 && labelledAccount(layout)) {
    account = true;
    scores.statement += 4;
  }
  // Services set out as blocks of labelled figures, a charge with the plan's payment or a discount under it, are a bill's table.
  // A plan's notice sets its service cards out so too: blocks count only on a paper that says nothing of a plan's notice.
  const blocks = words.eob ? [] : serviceBlocks(layout).filter((block) => ['insPaid', 'adjustment', 'patientPaid'].some((role) => block.roles[role] !== undefined));
  if (blocks.length) {
    scores.statement += blocks.length >= 2 ? 4 : 2;
    scores.letter -= blocks.length >= 2 ? 4 : 2;
  }
  // Such a table is a bill's whatever words it uses, on a paper that says nothing of a plan's notice or letter.
  const billedAlone = account && !words.eob && words.letter <= 0;
  const funds = words.eob < 3 && layout.lines.some(fundHeading) && !layout.tables.some(chargedTable);
  const otherPaper = NOT_BILLED.test(head) || OTHER_PAPER.test(head) || savingsAccount(head, text, words.eob) || funds;
  let cared;
  const caredFor = () => (cared ??= Boolean(structure) || billsCare(layout));
  for (const kind of ['eob', 'statement']) {
    if ((!words[kind] && !(kind === 'statement' && billedAlone)) || otherPaper || !(namedAtHead(head, kind) || caredFor())) scores[kind] = 0;
  }
  // A paper that reads as both a bill and a plan's notice is more the one it calls itself at its head.
  if (scores.eob >= KIND_LEAST && scores.statement >= KIND_LEAST) {
    for (const kind of ['eob', 'statement']) if (namedAtHead(head, kind)) scores[kind] += HEAD_NAME_WEIGHT;
  }
  // Titled so at its head, such a notice is a letter whatever the claim's columns it sets out (what was billed,
  // allowed and paid): its rows are the claim it speaks of, no lines of a plan's notice or a bill.
  if (OVERPAYMENT_TITLE.test(head)) Object.assign(scores, { eob: 0, statement: 0, letter: Math.max(scores.letter, KIND_LEAST) });
  return scores;
}

// A paper whose words decide no kind may still print rows of services with money, a code or a date beside
// their figures (a portal's page printed from a browser, a ledger with no title): it is read by the kind its
// rows and words lean to, a bill's payments and adjustments posted as rows or under their labels, or a plan's
// allowed and plan-paid words. Where they lean both ways or neither it stays none, and read as a kind the person
// picks shows its rows as not read. A paper that says it is neither, or names itself an estimate, stays none.
const SERVICE_ROWS_LEAST = 3;
const CODED_ROWS_LEAST = 2;
const PLAN_SHARE_WORDS = /\b(?:allowed|allowable|deductible|co-?insurance|plan\s+(?:paid|pays|payment|discount)|paid\s+by\s+(?:your\s+)?plan|not\s+covered)\b/gi;
// A plan's notice labels its payment as a bill does ("Plan paid"): only the write-offs and the patient's own payments lean.
const CREDIT_LABELS = ['totalAdjustments', 'totalPatientPaid'];

function leaningKind(layout, text) {
  // Words alone having decided nothing, an estimate named anywhere (a plan of treatment's "Cost Estimate" under its letterhead) is enough.
  if (NOT_BILLED.test(text) || OTHER_PAPER.test(headOf(layout))) return '';
  const rows = layout.lines.map(withoutSentenceCells).filter(serviceRow);
  if (rows.length < SERVICE_ROWS_LEAST || rows.filter((line) => CODE_RX.test(withoutAmounts(line.text))).length < CODED_ROWS_LEAST) return '';
  const bill = /\bnot\s+a\s+bill\b/i.test(text) ? 0 : rows.filter((line) => creditKind(line.text)).length
    + CREDIT_LABELS.filter((id) => readLabel(layout, STATEMENT_LABELS[id], 'money') !== null).length;
  const eobText = eobSignsText(text);
  const eob = eobText !== text ? 0 : new Set((text.match(PLAN_SHARE_WORDS) || []).map((word) => collapse(word.toLowerCase()))).size;
  if (bill && !eob) return 'statement';
  return eob && !bill ? 'eob' : '';
}

// A paper that names both claim forms speaks of claim forms (a list of records to release, a billing office's
// instructions): it is neither of them. So is one that names a claim form only in brackets ("Insurance claims
// (UB-04)").
const CLAIM_FORM_1500 = /\b(?:CMS|HCFA)[\s-]?1500\b/i;
const BRACKETED = /\([^()\n]*\)/g;

// 'statement', 'eob', 'letter', 'cms1500', 'ub04' or 'none'.
function paperKind(layout, boxes = []) {
  const text = layout.lines.map((line) => line.text).join('\n');
  const claimForm = claimFormOf(text, boxes);
  if (claimForm) return claimForm;
  const scores = kindScores(layout);
  const [kind, score] = Object.entries(scores).sort((a, b) => b[1] - a[1])[0];
  if (score >= KIND_LEAST) return kind;
  if (CLAIM_FORM_UB.test(text.replace(BRACKETED, '')) && !CLAIM_FORM_1500.test(text)) return 'ub04';
  return leaningKind(layout, text) || 'none';
}
