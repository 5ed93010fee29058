// An EOB's claim table as the EOB form's lines: each amount in the box its
// column's heading names. A total row gives the claim's totals; a row that
// cannot be placed is kept, unread, with its printed text.

// Whom a plan's papers call the person covered, under any of their names.
const PERSON = 'patient|member|pt|pat|mbr|employee|subscriber|participant|enrollee|insured|beneficiary|recipient|client|claimant|clmt';

// A service's most the plan pays, as a plan that reimburses heads it.
const LIMIT_HEADING = /^(?:(?:reimbursement|reimb\.?|benefit|plan|allowance|coverage|out[\s-]of[\s-]network|oon)\s+)?limit$|^(?:reimbursement|reimb\.?|allowance)\s+max(?:imum)?$|^max(?:imum)?\s+(?:reimbursement|reimbursable|allowance)$|^(?:(?:plan|we)\s+(?:pays?|reimburses?)|covered|reimbursed|payable)\s+up\s+to$/;
const EOB_ROLES = [
  ...plainRoles({ asked: 'billed', agreed: 'allowed', takenOff: 'discount', planPaid: 'paid', writerPaid: 'paid', toDeductible: 'deductible', youPaid: 'ignore',
    leftForYou: 'owe', percentShare: 'coinsurance', notCovered: 'notCovered', done: 'desc', when: 'date' }),
  // A tooth's column holds no money; a code's column printing the tooth beside the code is the code's.
  ['ignore', /^(?!.*\b(?:proc(?:edure)?|codes?|cpt|cdt)\b).*\b(?:tooth|surfaces?)\b/],
  // What the member pays beyond the plan's allowance is theirs, not what they already paid.
  ['notCovered', new RegExp(String.raw`\b(?:${PERSON}|you|your)\b.*\b(?:over|above|beyond|exceed\w*)\s+(?:the\s+)?(?:plan\s+)?(?:allow\w*|max(?:imum)?)\b`)],
  // What an out-of-network provider may bill beyond the allowance ("Balance bill", "Potential balance billing") is the
  // part the plan did not cover.
  ['notCovered', /\bbalance[\s-]+bill(?:s|ed|ing)?\b/],
  // The person's share at a rate ("CLMT 20%", "Pt 20%") is their coinsurance, not a column of rates.
  ['coinsurance', new RegExp(String.raw`^(?:${PERSON})\.?\s+\d{1,2}\s?%$`)],
  ['ignore', /%|(?<!network)\?|\bpos\b|place of service|(?<!network\s)\bstatus\b|\bunits?\b|\bqty\b|\bdays\b|\blevel\b|\bpct\b|\bpercent\b/],
  ['ignore', /\bunit\s+(?:price|cost|charge|rate|fee|amount)\b|\bprice\s+(?:per|each)\b/],
  ['ignore', /\b(?:est(?:imated)?|expected|anticipated|pending)\b/],
  // What a second plan would have paid were it the only one ("Normal Benefit") is no payment made.
  ['ignore', /\b(?:normal|regular|standard)\s+(?:benefit|liability|payment)\b/],
  // A benchmark the plan's share was worked out from (a qualifying payment amount, a median rate) is no share.
  ['ignore', /\bqualifying\s+payment\b|\bqpa\b|\bmedian\s+(?:in-network\s+|contracted\s+)?rate\b/],
  // What is left open, a year's running figures, a check's whole amount, a stub's box: no line's share.
  ['ignore', /^(?!.*\b(?:responsib\w*|owes?|you\s+may)\b).*\b(?:outstanding|remaining|unpaid|open|net(?!\s+(?:paid|payment|pmt|benefit))|enclosed|collected|ytd|year-to-date|accumulat\w*|met)\b|\bcheck\s+(?:amount|amt|total)\b/],
  ['ignore', /(?<!co-?)\b(?:ins(?:urance)?|plan|payer|carrier)\.?\s+(?:amount|amt|portion)\b|\bcredits?\b/],
  // What the member's own account paid toward their share (an HRA, HSA or FSA beside the plan) is no payment of the plan's;
  // a union's fund is the plan itself.
  ['ignore', /\b(?:hra|hsa|fsa|msa|hras|hsas)\b|\b(?:reimbursement|savings|spending|health)\s+(?:account|arrangement)\b|\baccount\s+(?:paid|payments?|pays|pd|pmt)\b|\bpaid\s+(?:from|by)\s+(?:your\s+|the\s+)?account\b/],
  // What the plan paid on the claim before (an adjusted claim's earlier payment), interest added for paying late,
  // a withhold, a sequestration or a penalty taken off the payment: none is this claim's charge, share or payment.
  ['ignore', /\b(?:previous(?:ly)?|earlier)\s+(?:paid|payments?|pmts?|pd)\b|\bpaid\s+(?:previously|before|earlier)\b|\bsequest\w*|\bwithh[oe]ld\w*|\binterest\b|\bpenalt(?:y|ies)\b/],
  // What another insurer or the patient already paid is no payment of this plan's.
  // Another payer's figures, printed beside this plan's, are an EOB's own kind of column.
  ['otherPayer', /\b(?:other|primary|prior|previous|secondary)\s+(?:ins(?:urance)?|carriers?|payers?|plans?|coverage)\b|\b(?:other|primary|prior|secondary)\s+(?:paid|pays|payment|pmt|pd|approved|allowed|allowance|allowable)\b|\bcob\b|coordination/],
  ['ignore', new RegExp(String.raw`\b(?:${PERSON}|you)\.?\s+(?:already\s+)?paid\b|\bpaid\s+by\s+(?:you|${PERSON})\b`)],
  ['rev', /\brev(?:enue)?\b/],
  // The claim's number under any of its names: claim, ICN/DCN/TCN, a reference or document number.
  ['claim', /^(?!.*\b(?:line|paid|pays|payment|amount|total|status|date|code|type)\b).*\b(?:claim|icn|dcn|tcn|ccn|ref(?:erence)?|document|doc|transaction\s+control)\b/],
  ['processed', /\bprocessed\b|\bprocess date\b|\bpaid date\b/],
  ['date', /\bdates?\b|\bdos\b|\bdt\b|^(?!.*\b(?:amount|amt|due|paid|balance)\b).*\bfrom\b/],
  // Or asked in plain words: "Who got care", "Who received services".
  ['patient', /^(?:patient|member|(?:patient|pt\.?)\s+name|dependent(?:\s+name)?|who\s+(?:got|received|had)\s+(?:the\s+)?(?:care|services?))$/],
  // The provider who gave the care, under its qualifiers ("Servicing Provider", "Rendering Physician").
  ['practice', /^(?:(?:servicing|rendering|treating|attending|performing)\s+)?(?:provider|doctor|physician)(?:\s+name)?$|^(?:provider\s+of\s+service|facility|payee)$|^(?:dispensing\s+)?pharmacy(?:\s+name)?$/],
  // Who the plan paid (the provider, or the member when the provider is out of network), and the network.
  ['payee', /^(?:paid|pay|payment|check|benefit)\s+(?:sent\s+|made\s+|issued\s+)?to$|^pay[\s-]+to\s+provider$/],
  ['network', /^(?:network|network\s+status|in\s+network\??)$/],
  ['checkNo', /^(?:check|cheque|eft)(?:\s*(?:\/|or)\s*(?:check|cheque|eft))?(?:\s*(?:number|no\.?|#))?$/],
  // What the member's receipt shows is what was charged.
  ['billed', /^(?:receipt|invoice)\s+(?:amount|amt|total)$|^amount\s+(?:on\s+)?(?:receipt|invoice)$/],
  ['owe', new RegExp(String.raw`(?:${PERSON}|your?)\.?\s+bal(?:ance)?\b|\bowe[sd]?\b|\byou\s+(?:may\s+|might\s+|could\s+|will\s+)?pay\b|\bdue\s+from\s+(?:you|${PERSON})\b|(?:${PERSON}|your?)\.?\s+(?:cost\s+share|liab(?:ility)?\b)|^(?:cost\s+share|liability)$|(?:${PERSON}|your?)\.? (?:total )?(?:amount|amt|portion|payment|pmt)\b|^(?:${PERSON}|your?)\s+total$|(?:you|${PERSON})\s+(?:may|can|could)\s+be\s+(?:billed|charged)|(?:may|can)\s+bill\s+you|responsib|your (?:total )?(?:share|cost|resp)\b|(?:${PERSON})\.? (?:total )?(?:pays?|share|cost|resp)\b`)],
  ['notCovered', /\bexcess\b|not covered|\bnot\s+cov(?:r?d|er)?\b\.?|\bnon[\s-]?cov\b\.?|non[\s-]covered|\bdenied\s+(?:amount|amt|charges?)\b|\bamount\s+denied\b|^denied$|not eligible|non-?allowed|not approved|not payable|disallowed|non-?covered|noncovered|excluded|\bnot allowed\b|ineligible/],
  // A discounted rate or price is what the plan allows, not what it took off.
  ['discount', /discount(?!ed\s+(?:rate|price|fee)s?\b)|\bdisc\b|savings|\bsaved\b|\badj(?:ust\w*)?\b(?!.*\b(?:reason|codes?|remarks?|rsn|grp|group)\b)|write-?off|contractual|\bother amount|reduct(?:ion)?\b/],
  ['deductible', /deduct|\bded\b/],
  ['copay', /co-?pay/],
  ['coinsurance', /co-?ins/],
  // What the fee passes the plan's maximum by is taken off, as a discount.
  ['discount', /\b(?:over|above|exceeds?|exceeding)\s+(?:the\s+)?(?:plan\s+)?(?:max(?:imum)?|allow\w*|fee schedule|limits?)\b/],
  // What a plan that reimburses pays at most for the service ("Reimbursement Limit", "Plan Max") is its allowance.
  ['allowed', LIMIT_HEADING],
  // What it would not reimburse is what it did not cover.
  ['notCovered', /\b(?:not|non)[\s-]*reimburs\w*|\bineligible\s+for\s+reimbursement\b/],
  ['owe', /^(?:your\s+|member\s+)?out[\s-]+of[\s-]+pocket(?:\s+(?:costs?|amount|expenses?))?$/],
  // What the plan agreed to pay for the service, under its many names, before a heading's "charge" or "amount".
  ['allowed', /\b(?:ppo|network|in-network|contract(?:ed)?|negotiated|scheduled?|maximum|max|plan|participating|par|allowable|approved|ucr|reasonable|covered|eligible|discounted)\s+fees?\b|\bfee\s+(?:schedule|allowance|maximum|max|allowed)\b|\brepriced\b|\bnegotiated\b|\bcontract(?:ed)?\s+(?:rate|amount|fee)\b|\b(?:network|plan'?s?|our|agreed|discounted|allowed|approved|member)\s+(?:rate|price)\b|\bucr\b|usual\s*(?:&|and)\s*customary|\breasonable\s+(?:charge|amount|fee)\b|\baccepted\s+(?:amount|charges?)\b|\bcovered\s+(?:charges?|amount|amt)\b|\b(?:amount|amt)\s+covered\b|^covered$|\b(?:considered|recogni[sz]ed)\b/],
  // What the plan paid, under its other names, before a heading's "amount".
  ['paid', /\bpayable\b|\breimburs\w*|\bplan'?s?\s+(?:share|liability|portion)\b|\bnet\s+(?:paid|payment|pmt|benefit)\b/],
  ['allowed', /allow|approved|eligible|covered amount|plan allowance|maximum|\bmax\b|\bplan\s+fee\b|fee\s+schedule/],
  ['paid', /\bpaid\b|\bpays\b|payment|\bpd\b|\bpmts?\b|\bpymts?\b|benefit/],
  // A drug's whole price, before the plan's and the member's parts of it.
  ['billed', /billed|charge|\b(?:full|retail|list|standard|provider'?s?)\s+(?:price|rate)\b|\bchgs?\b|submitted|\bfees?\b|amount|\b(?:full|total|drug|retail)\s+(?:drug\s+)?costs?\b|\bcost\s+of\s+(?:the\s+)?(?:drug|prescription|fill)\b/],
  ['reasonCodes', /remark|reason|\bcodes\b|\brmk\b|\brsn\b|\bcarc\b|\brarc\b|\bexplanation\b|\bexpl\b/],
  // A column pointing to notes ("See Notes", "Msg") holds codes with digits, or a single letter a note under the table explains.
  ['noteCodes', /\bnotes?\b|\bmsg\b|\bmessage/],
  ['discount', /\badj(?:ust\w*)?\b/],
  ['desc', /descr|services? provided|services? rendered|services? performed/],
  ['code', /\bcodes?\b|\bcpt\b|\bcdt\b|\bada\b|hcpcs|\bproc(?:edure)?\b/],
  ['modifiers', /\bmod(?:ifiers?|s)?\b/],
  ['desc', /service|item|test|name|detail|\bprescription\b|\bdrug\b|\bmedication\b|\bmedicine\b/],
];
// A column of what the plan did not allow that is, on every line, the billed amount less the allowed one is
// only their difference: it says not who bears it (a write-off or the member's), and fills no box.
const NOT_ALLOWED_HEADING = /\bnot\s+(?:approved|allowed)\b|\bdisallowed\b|\bnon-?allowed\b/;
// What a fee is over the plan's allowance is taken off as a discount, unless, on every line, it is part of
// what the member pays: then it is the member's share the plan did not cover (a frame over its allowance).
function overAllowanceRoles(table, roles) {
  const c = table.columns.findIndex((column, k) => roles[k] === 'discount' && OVER_ALLOWANCE.test(collapse(column.heading || '').toLowerCase()));
  if (c < 0 || !roles.includes('owe')) return roles;
  const shares = ['deductible', 'copay', 'coinsurance', 'notCovered'].filter((role) => roles.includes(role));
  const rows = table.rows.filter((row) => !isSumRow(row.line)).map((row) => {
    const over = row.words[c].find((word) => word.amount);
    return { over: over ? cents(Math.abs(amountOf(over.text))) : null, owe: amountOfRole(row, roles, 'owe'),
      rest: shares.reduce((all, role) => all + cents(Math.abs(amountOfRole(row, roles, role) || 0)), 0) };
  });
  const holds = rows.length && rows.every((row) => row.over !== null && row.owe !== null && cents(Math.abs(row.owe)) === row.over + row.rest)
    && rows.some((row) => row.over > 0);
  return holds && !roles.includes('notCovered') ? roles.map((role, k) => (k === c ? 'notCovered' : role)) : roles;
}
const OVER_ALLOWANCE = /\b(?:over|above|exceeds?|exceeding)\s+(?:the\s+)?(?:plan\s+)?(?:max(?:imum)?|allow\w*|limits?)\b/;

// A limit is the service's allowance only where every row shows it so: never above the charge, never below what
// the plan paid. A yearly limit printed beside the services is neither, and fills no box.
function limitRoles(table, roles) {
  const c = table.columns.findIndex((column, k) => roles[k] === 'allowed' && LIMIT_HEADING.test(collapse(column.heading || '').toLowerCase()));
  if (c < 0) return roles;
  const rows = table.rows.filter((row) => !isSumRow(row.line)).map((row) => ['billed', 'allowed', 'paid'].map((role) => amountOfRole(row, roles, role)))
    .filter(([, limit]) => limit !== null).map((figures) => figures.map((value) => (value === null ? null : cents(Math.abs(value)))));
  const holds = rows.length && rows.every(([billed, limit, paid]) => billed !== null && limit <= billed && (paid === null || paid <= limit));
  return holds ? roles : roles.map((role, k) => (k === c ? 'ignore' : role));
}

// A column headed "Benefit" that prints no amount holds the kind of benefit a row draws on (Exam, Lenses,
// Frame), no payment.
const BENEFIT_KIND = /^(?:benefits?|benefit\s+(?:type|category|name)|type\s+of\s+benefit)$/;
const benefitKindRoles = (table, roles) => roles.map((role, k) => (role === 'paid' && BENEFIT_KIND.test(collapse(table.columns[k].heading || '').toLowerCase())
  && table.rows.every((row) => !row.words[k].some((word) => word.amount)) ? 'benefit' : role));

// A group of columns headed as another payer's ("PRIMARY CARRIER" over "Allowed  Paid") holds that payer's figures.
const OTHER_PAYER_GROUP = /\b(?:primary|other|prior|previous)\s+(?:carriers?|ins(?:urance|urers?)?|payers?|plans?|coverage)\b/i;

// This plan's figure beside another payer's of the same kind ("Program Paid" beside "We Paid"): the column
// that names this plan is its own, and the other payer's name word heads the other's figures ("Program
// Approved", "Program Deductible", "Program Paid"), none of them this plan's.
const OWN_PAYER = /^(?:we|our|this\s+plan(?:'s)?)\b/i;
const NO_PAYER = /^(?:amount|amt|total|net|line|service|claim|patient|member|pt|you|your|plan|plan's|ins|insurance)$/i;
function otherPayerRoles(table, roles) {
  const headings = table.columns.map((column) => collapse(column.heading || ''));
  const payerOf = (k) => {
    const words = headings[k].split(' ');
    return words.length > 1 && !NO_PAYER.test(words[0]) && !roleOf(words[0], EOB_ROLES) ? words[0].toLowerCase() : '';
  };
  const others = new Set(roles.flatMap((role, c) => (EOB_MONEY.includes(role) && OWN_PAYER.test(headings[c])
    ? roles.map((other, k) => (k !== c && other === role && !OWN_PAYER.test(headings[k]) ? payerOf(k) : '')).filter(Boolean) : [])));
  return others.size ? roles.map((role, k) => (EOB_MONEY.includes(role) && others.has(payerOf(k)) ? 'otherPayer' : role)) : roles;
}

// A table of a drug plan's fills: the member pays their share at the counter, so what they paid is what the
// fill cost them, not a payment made apart from it.
const FILL_HEADING = /\b(?:date\s+filled|fill\s+date|prescription|pharmacy|drug|medication|rx)\b/;
const MEMBER_PAID = new RegExp(String.raw`^(?:you|your|${PERSON})\s+paid$`);
function fillRoles(table, roles) {
  const headings = table.columns.map((column) => collapse(column.heading || '').toLowerCase());
  if (roles.includes('owe') || headings.filter((heading) => FILL_HEADING.test(heading)).length < 2) return roles;
  return roles.map((role, k) => (role === 'ignore' && MEMBER_PAID.test(headings[k]) ? 'owe' : role));
}

// Each table's roles, worked out once.
const EOB_ROLES_OF = new WeakMap();
function eobRolesOf(table) {
  if (!EOB_ROLES_OF.has(table)) EOB_ROLES_OF.set(table, rolesBySums(table, sameRoleColumns(table, headingRoles(table))));
  return EOB_ROLES_OF.get(table);
}

// A column of two names set one over the other ("Facility / Type of Stay"): the provider on the row's line, the
// service on the lines under it.
const PROVIDER_OVER_SERVICE = /^(?:facility|provider|physician|doctor|pharmacy)(?:\s+name)?\s*\/\s*(?:type\s+of\s+(?:stay|service|care|visit)|services?|descriptions?)$/;
const providerOverServiceRoles = (table, roles) => roles.map((role, k) => (!role && PROVIDER_OVER_SERVICE.test(collapse(table.columns[k].heading || '').toLowerCase()) ? 'providerOverService' : role));
const overServiceWords = (row, roles) => row.words[roles.indexOf('providerOverService')] || [];
// The provider's name: the cell's words on the row's own line.
const providerOverService = (row, roles) => organisationValue(cellText(overServiceWords(row, roles).filter((word) => !word.line || word.line === row.line)));
// The service: the words under it, but a claim's number printed there.
const serviceUnderProvider = (row, roles) => collapse(cellText(overServiceWords(row, roles).filter((word) => word.line && word.line !== row.line && !claimNumberOf(word.line))));

function headingRoles(table) {
  const grouped = fillRoles(table, providerOverServiceRoles(table, rolesOf(table, EOB_ROLES))).map((role, c) => (OTHER_PAYER_GROUP.test(table.columns[c].group || '') ? 'otherPayer' : role));
  const read = otherPayerRoles(table, grouped);
  const roles = overAllowanceRoles(table, limitRoles(table, benefitKindRoles(table, foreignCurrencyColumns(table, read, EOB_MONEY))));
  const c = roles.indexOf('notCovered');
  if (c < 0 || !NOT_ALLOWED_HEADING.test(collapse(table.columns[c].heading || '').toLowerCase())) return roles;
  const rows = table.rows.map((row) => ['billed', 'allowed', 'notCovered'].map((role) => amountOfRole(row, roles, role)))
    .filter((figures) => figures.every((value) => value !== null)).map((figures) => figures.map((value) => cents(Math.abs(value))));
  const difference = rows.length && rows.every(([billed, allowed, not]) => billed - allowed === not) && rows.some(([, allowed, not]) => allowed > 0 && not > 0);
  return difference ? roles.map((role, k) => (k === c ? 'ignore' : role)) : roles;
}

const EOB_MONEY = ['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const CLAIM_TOTAL_BOX = { billed: 'totalBilled', allowed: 'totalAllowed', paid: 'totalPaid', owe: 'totalOwe' };

// A code printed in a description's parentheses: "Echocardiogram (93306)".
// Its modifiers may follow it inside ("(99284 25)").
const CODE_IN_PARENS = new RegExp(String.raw`\(\s*(${CODE_SRC}(?:\s+[A-Z0-9]{2})*)\s*\)`);
// A code on a line of its own with its modifiers named: "93306 · Modifier 26", "97110 - Mods GP, 59".
const CODE_NAMED_MODIFIERS = new RegExp(String.raw`^(${CODE_SRC})(?:\s*[·•|,;–—-]?\s*(?:[Mm]odifiers?|[Mm]ods?|MODS?|MODIFIERS?)\s*[:#]?\s*([A-Z0-9]{2}(?:\s*[,\s]\s*[A-Z0-9]{2})*))?$`);
const LABELLED_CODE = new RegExp(String.raw`\b(?:procedure|proc\.?|cpt|hcpcs|code)\s*(?:code\s*)?[:#]?\s*(${CODE_SRC})`, 'i');
// Remark codes as printed: CO45, PR1, N781, MA01, or bare numbers in a column of them.
// In a column of them, letters alone are codes too ("B", "F", "AB").
const REMARK_WORD = /^(?:[A-Z]{1,2}\d{1,4}|\d{1,3}|[A-Z]{1,3})$/;
// Or two or three capitals ("DA", "NC"), never a yes or no.
const NOTE_WORD = /^(?:[A-Z]{1,2}\d{1,4}|\d{1,3}|[A-Za-z]|(?!(?:YES|NO|NA|N\/A)$)[A-Z]{2,3})$/;

// Under the benefit's name on the row's line, its cell may go on with the service's words ("Exam" over
// "Comprehensive eye exam"): where no column holds the description, they are it.
function benefitService(row, roles) {
  const c = roles.indexOf('benefit');
  if (c < 0) return '';
  const under = row.words[c].filter((word) => word.line && word.line !== row.line);
  return /\p{L}{3}/u.test(joinWords(under)) ? collapse(cellText(under)) : '';
}

// A service's date and code set on a line under its description, a dot between ("Oct 6, 2026 · 99214"),
// where no column holds them: each piece is a date or a code, and nothing else.
function underDescription(row, roles) {
  const under = row.words.filter((_, c) => roles[c] === 'desc').flat().filter((word) => word.line && word.line !== row.line);
  for (const line of new Set(under.map((word) => word.line))) {
    const text = collapse(joinWords(under.filter((word) => word.line === line)));
    const pieces = text.split(/\s+[·|•]\s+/);
    const dates = pieces.map(dateOf);
    const codes = pieces.map((piece) => (CODE_WITH_MODIFIERS.test(piece.replace(/\s+/g, '-')) ? codeAndModifiers(piece) : null));
    if (pieces.length > 1 && pieces.every((piece, k) => dates[k] || codes[k])) {
      return { text, date: dates.find(Boolean) || '', ...(codes.find(Boolean) || { code: '', modifiers: '' }) };
    }
  }
  return null;
}

// Such a line set as a row of its own under its service's (a date starts it), with no figure: the row
// above is its service's when that row prints figures and no date or code of its own.
function dateLinesJoined(rows, roles) {
  if (roles.includes('date') && roles.includes('code')) return rows;
  const out = [];
  for (const row of rows) {
    const above = out[out.length - 1];
    const descOnly = !row.group && row.words.every((cell, c) => !cell.length || roles[c] === 'desc') && !row.words.flat().some((word) => word.amount);
    if (above && descOnly && !above.group && rowHasAmountIn(above, roles, EOB_MONEY) && !rowDate(above, roles)
      && !codeAndModifiers(cellsOfRole(above, roles, 'code')).code) {
      const words = above.words.map((cell, c) => (roles[c] === 'desc' ? [...cell, ...row.words[c]] : cell));
      const joined = { ...above, words, cells: words.map(cellText) };
      if (underDescription(joined, roles)) {
        out[out.length - 1] = joined;
        continue;
      }
    }
    out.push(row);
  }
  return out;
}

function eobLineOf(row, roles, claim) {
  const fields = {};
  const under = roles.includes('date') && roles.includes('code') ? null : underDescription(row, roles);
  const date = rowDate(row, roles) || (under && under.date) || claim.serviceDate;
  if (date) fields.date = date;
  let desc = descriptionOf(row, roles) || benefitService(row, roles) || serviceUnderProvider(row, roles);
  if (under) desc = collapse(desc.replace(under.text, ' '));
  const codeCell = cellsOfRole(row, roles, 'code');
  let { code, modifiers } = codeAndModifiers(codeCell);
  if (!code && under && under.code) ({ code, modifiers } = under);
  if (!code && codeCell && /^[A-Z0-9]{4,7}$/.test(codeCell)) code = codeCell;
  // Or set in smaller type under it ("Annual wellness visit" over "(G0439)").
  const inParens = CODE_IN_PARENS.exec(desc) || CODE_IN_PARENS.exec(cellsOfRole(row, roles, 'desc'));
  if (inParens) {
    if (!code) ({ code, modifiers } = codeAndModifiers(inParens[1]));
    desc = collapse(desc.replace(inParens[0], ' '));
  }
  // A line with only a revenue code takes it.
  const rev = cellsOfRole(row, roles, 'rev');
  if (!code && !codeCell && /^\d{3,4}$/.test(rev)) code = rev;
  const lead = !code && leadingCode(desc);
  if (lead) ({ code, modifiers, desc } = lead);
  // A code printed with its label in the description's cell, in smaller type under it ("Procedure 99223").
  const labelled = !code && LABELLED_CODE.exec(cellsOfRole(row, roles, 'desc'));
  if (labelled) ({ code, modifiers } = codeAndModifiers(labelled[1]));
  // A column headed "Procedure" beside the code's own holds the service's words.
  if (code && !desc) {
    const rest = collapse(codeCell.replace(/[()]/g, ' ').split(/\s+/).filter((word) => word !== code && !(modifiers || '').split(', ').includes(word)).join(' '));
    if (/\p{L}{3}/u.test(rest)) desc = rest;
  }
  // A code set in another cell of the row, as a narrow column's words run together ("3/18/25 D2331 8",
  // "20610 RT" under "Mod" when "Proc" ran into the date's heading).
  if (!code) {
    const loose = row.cells.filter((_, c) => ['date', '', 'ignore', 'modifiers'].includes(roles[c])).join(' ').split(/\s+/).map((word) => CODE_WITH_MODIFIERS.exec(word)).find(Boolean);
    if (loose) ({ code, modifiers } = codeAndModifiers(loose[0]));
  }
  // A code set on a line of its own under the description, in the description's cell ("Service Provided & Billing Code").
  if (!code) {
    const under = row.words.filter((_, c) => roles[c] === 'desc').flat().filter((word) => word.line && word.line !== row.line);
    const alone = under.filter((word) => under.filter((other) => other.line === word.line).length === 1 && CODE_WITH_MODIFIERS.test(word.text));
    if (alone.length === 1) {
      ({ code, modifiers } = codeAndModifiers(alone[0].text));
      desc = collapse(desc.split(' ').filter((part) => part !== alone[0].text).join(' '));
    }
    // Or with its modifiers named after it ("93306 · Modifier 26").
    const named = [...new Set(under.map((word) => word.line))].map((line) => under.filter((word) => word.line === line))
      .map((words) => ({ words, found: CODE_NAMED_MODIFIERS.exec(joinWords(words)) })).filter((item) => item.found);
    if (!code && named.length === 1) {
      const [, own, mods] = named[0].found;
      ({ code, modifiers } = codeAndModifiers(own));
      if (mods) modifiers = modifiersOf(mods);
      const text = joinWords(named[0].words);
      desc = collapse(desc.replace(text, ' '));
    }
  }
  if (code) fields.code = code;
  // A description set after its code with a dash ("D0140 – Limited oral evaluation") starts after it.
  desc = desc.replace(/^[-–—:]\s+/, '');
  const modifierCell = cellsOfRole(row, roles, 'modifiers');
  if (modifierCell) modifiers = modifiersOf(modifierCell) || modifiers;
  if (modifiers) fields.modifiers = modifiers;
  if (desc) fields.desc = desc;
  const reasons = [...cellsOfRole(row, roles, 'reasonCodes').split(/[\s,;]+/).filter((word) => REMARK_WORD.test(word)),
    ...cellsOfRole(row, roles, 'noteCodes').split(/[\s,;]+/).filter((word) => NOTE_WORD.test(word))];
  if (reasons.length) fields.reasonCodes = reasons.join(', ');
  for (const role of EOB_MONEY) {
    const value = amountOfRole(row, roles, role);
    if (value !== null) fields[role] = Math.abs(value);
  }
  return fields;
}

// A plan's share of a service is never more than what was billed for it, nor what the plan paid more
// than it allowed: figures that break this stand under columns read wrongly, and fill no box.
// Nor do the plan's payment and the patient's share come to more than was billed, nor the patient's
// shares of the allowed amount (deductible, copay, coinsurance) with the payment to more than was allowed.
function eobMoneyHolds(fields) {
  const shares = EOB_MONEY.filter((role) => role !== 'billed' && fields[role] !== undefined);
  const sum = (roles) => roles.reduce((all, role) => all + cents(fields[role] || 0), 0);
  if (fields.billed !== undefined && shares.some((role) => cents(fields[role]) > cents(fields.billed))) return false;
  if (fields.billed !== undefined && sum(['paid', 'owe']) > cents(fields.billed)) return false;
  if (fields.allowed !== undefined && sum(['paid', 'deductible', 'copay', 'coinsurance']) > cents(fields.allowed)) return false;
  return fields.paid === undefined || fields.allowed === undefined || cents(fields.paid) <= cents(fields.allowed);
}

// The printed text of each line read, for showing it as not read when its figures turn out unsure.
const PRINTED_ROW = new WeakMap();

// The line's boxes but those of the given roles, its printed text shown as not read.
function withoutMoney(line, roles) {
  const fields = Object.fromEntries(Object.entries(line.fields).filter(([id]) => !roles.includes(id)));
  const unplaced = line.unplaced && line.unplaced.length ? line.unplaced : unreadLine(PRINTED_ROW.get(line) || '').unplaced;
  return { fields, unplaced };
}

// Whether each of the row's amounts stands alone under a heading that names what it is: two amounts in one
// column's cell, or an amount under a heading of no known meaning ("Plan" parted from "Paid"), show that the
// row's figures and the headings may not line up.
function rowLinesUp(row, table) {
  const roles = eobRolesOf(table);
  return row.words.every((cell, c) => {
    const amounts = cell.filter((word) => word.amount).length;
    return !amounts || (amounts === 1 && collapse(table.columns[c].heading || '') && roles[c] !== '');
  });
}

// The line as read, or, when its figures do not hold together, its other boxes with its printed text shown as not read.
function eobLineChecked(fields, text, row = null, table = null) {
  const line = { fields };
  PRINTED_ROW.set(line, text);
  return eobMoneyHolds(fields) && (!row || rowLinesUp(row, table)) ? line : withoutMoney(line, EOB_MONEY);
}

// A claim's printed total that its lines do not add up to is a sign that a column was read as another's:
// that column's figures fill no box, its lines shown as not read. A line not read may hold what is missing.
// sums: the printed totals of the columns that fill no box of the form's.
function checkedAgainstTotals(form, sums = {}) {
  const unread = form.lines.some((line) => line.unplaced && line.unplaced.length);
  const printed = [...Object.entries(CLAIM_TOTAL_BOX).map(([role, box]) => [role, box, form.header[box]]),
    ...Object.entries(sums).map(([role, value]) => [role, '', value])];
  outsideTotals(form.lines, printed.filter(([role, , value]) => value !== undefined && form.lines.some((line) => line.fields[role] !== undefined)));
  for (const [role, box, value] of printed) {
    if (value === undefined || !form.lines.some((line) => line.fields[role] !== undefined)) continue;
    const sum = form.lines.reduce((all, line) => all + cents(line.fields[role] || 0), 0);
    const total = cents(value);
    if (sum === total || (sum < total && unread)) continue;
    form.lines = form.lines.map((line) => (line.fields[role] === undefined ? line : withoutMoney(line, [role])));
    if (box) delete form.header[box];
  }
  return form;
}

// A line that the claim's printed totals leave out, where the other lines add up to every one of them (two
// at least): its figures are no part of the claim's, and it is shown as not read.
function outsideTotals(lines, printed) {
  const sumOf = (role, but = null) => lines.reduce((all, line) => all + (line === but ? 0 : cents(line.fields[role] || 0)), 0);
  if (printed.length < 2 || printed.every(([role, , value]) => sumOf(role) === cents(value))) return;
  const placed = lines.filter((line) => EOB_MONEY.some((role) => line.fields[role] !== undefined));
  const outside = placed.filter((line) => printed.every(([role, , value]) => sumOf(role, line) === cents(value)));
  if (outside.length === 1 && placed.length > 1) Object.assign(outside[0], withoutMoney(outside[0], EOB_MONEY));
}

const CLAIM_TOTAL_ROW = /\b(?:sub-?)?totals?\b/i;

// The lines and printed totals of a claim's tables.
// A box's sentence run into a service's row ("Deductible Amount: $350.00 met of"): every amount of the
// row goes on into lower-case words, so none of them is the service's.
function everyAmountRunsOn(row) {
  const words = (row.line && row.line.words) || row.words.flat().sort((a, b) => a.left - b.left);
  const amounts = words.map((word, i) => [word, words[i + 1]]).filter(([word]) => word.amount);
  return amounts.length > 0 && amounts.every(([, next]) => next && /^[a-z][a-z'’,.;:]*$/.test(next.text));
}

// The line read from each row, by the row's first layout line.
const LINE_OF_ROW = new WeakMap();

function eobTableLines(tables, claim, within = null) {
  const lines = [];
  // Whose care each service was, where a column names them: the claim's patient when every line names the same.
  const patients = new Set();
  // Who gave the care, where a column names them over the service: the claim's provider when every line names the same.
  const practices = new Set();
  const claimLines = [];
  const totals = {};
  const sums = {};
  // Boxes of amounts under the same labels printed again with other figures (a service's each, its name not read, a
  // strip of sums run in under the last) are no one total of the claim's: their figures are shown as not read.
  const gridFirst = (table) => table.rows.length > 0 && isSummaryGrid({ ...table, rows: [table.rows[0]] }, eobRolesOf(table));
  const grids = tables.map((whole) => (within ? { ...whole, rows: whole.rows.filter((row) => within.has(row.line)) } : whole)).filter(gridFirst);
  const headingOf = (table) => collapse(table.columns.map((column) => column.heading || '').join(' | ')).toLowerCase();
  const figuresUnder = new Map();
  for (const table of grids) figuresUnder.set(headingOf(table), new Set([...(figuresUnder.get(headingOf(table)) || []), collapse(table.rows[0].cells.join(' '))]));
  // So are a grid's own labels printed twice across it (two services' boxes side by side, read as one row).
  const labelledTwice = (table) => {
    const labels = table.columns.map((column) => collapse(column.heading || '').toLowerCase()).filter(Boolean);
    return new Set(labels).size < labels.length;
  };
  const printedAgain = (table) => labelledTwice(table) || (figuresUnder.get(headingOf(table)) || new Set()).size > 1;
  for (const whole of tables) {
    // A table that holds several claims gives each claim the rows of its own block.
    let table = within ? { ...whole, rows: whole.rows.filter((row) => within.has(row.line)) } : whole;
    const roles = eobRolesOf(table);
    if (!roles.some((role) => EOB_MONEY.includes(role))) continue;
    if (gridFirst(table) && printedAgain(table)) {
      lines.push(unreadLine(collapse(table.rows[0].cells.join(' '))));
      table = { ...table, rows: table.rows.slice(1) };
    }
    if (isSummaryGrid(table, roles)) {
      // A box of the claim's amounts over their labels: its totals.
      for (const [role, box] of Object.entries(CLAIM_TOTAL_BOX)) {
        const value = amountOfRole(table.rows[0], roles, role);
        if (value !== null && totals[box] === undefined) totals[box] = Math.abs(value);
      }
      continue;
    }
    let totalled = false;
    let relabelled = false;
    let since = [];
    const tableLines = [];
    // A row of neither date nor code whose figures are each their column's sum over the lines above is their total,
    // whatever its words ("Claim Summary" over "Total", wrapped).
    const sumOfAbove = (row) => {
      const figures = EOB_MONEY.map((role) => [role, amountOfRole(row, roles, role)]).filter(([, value]) => value !== null);
      return since.length > 0 && figures.length >= 2 && figures.every(([role, value]) => since.some((line) => line.fields[role] !== undefined)
        && since.reduce((all, line) => all + cents(line.fields[role] || 0), 0) === cents(Math.abs(value)));
    };
    for (const row of dateLinesJoined(table.rows, roles)) {
      const text = collapse(row.cells.join(' '));
      const amounts = rowHasAmountIn(row, roles, EOB_MONEY);
      const dated = Boolean(rowDate(row, roles) || codeAndModifiers(cellsOfRole(row, roles, 'code')).code || underDescription(row, roles));
      if (!amounts) {
        // A service's row whose figures stand under no column of money is shown, not dropped.
        if (dated && row.words.flat().some((word) => word.amount)) lines.push(unreadLine(text));
        // A label of money set inside the table ("Your cost", a grid wrapped onto a second row) heads the figures
        // under it, not the columns' headings above.
        if (!dated && !row.words.flat().some((word) => word.amount) && EOB_MONEY.includes(roleOf(text, EOB_ROLES))) relabelled = true;
        continue;
      }
      if (dated) relabelled = false;
      else if (relabelled) {
        lines.push(unreadLine(text));
        continue;
      }
      // Fine print set in the table ("Your share of $666.00 includes …") fills no box; shown as not read.
      if ((!dated || everyAmountRunsOn(row)) && inSentence(row)) {
        lines.push(unreadLine(text));
        continue;
      }
      if (!dated && (CLAIM_TOTAL_ROW.test(text) || sumOfAbove(row))) {
        totalled = true;
        // In a table whose rows are several claims', a total of all of them ("Totals for this notice"), or one the claim's lines
        // above print figures of and do not add up to, is no total of this claim's.
        const figuresOf = EOB_MONEY.map((role) => [role, amountOfRole(row, roles, role)]).filter(([, value]) => value !== null);
        // The lines since the last total, or all the claim's lines read so far (its rows begun in a table on the page before).
        const sumsOf = (above) => figuresOf.every(([role, value]) => !above.some((line) => line.fields[role] !== undefined)
          || above.reduce((all, line) => all + cents(line.fields[role] || 0), 0) === cents(Math.abs(value)));
        const others = within && whole.rows.some((other) => !within.has(other.line)) && (SEVERAL_CLAIMS_TOTAL.test(text) || !(sumsOf(since) || sumsOf(claimLines)));
        since = [];
        if (others) continue;
        // Two figures in one column's cell ("831.00 344.55"): the row's figures stand off their columns, and give no total.
        if (row.words.some((cell) => cell.filter((word) => word.amount).length > 1)) continue;
        // "Total billed  5,390.00": a total that names its figure gives it to that box alone, wherever it stands.
        // Beside figures under many columns the label's words ("Claim total — paid to …") name none of them.
        const figures = row.words.flat().filter((word) => word.amount);
        const named = figures.length === 1 ? roleOf(collapse(withoutAmounts(text).replace(CLAIM_TOTAL_ROW, ' ')), EOB_ROLES) : '';
        if (EOB_MONEY.includes(named)) {
          const box = CLAIM_TOTAL_BOX[named];
          if (box && figures.length === 1 && totals[box] === undefined) totals[box] = Math.abs(amountOf(figures[0].text));
          continue;
        }
        for (const [role, box] of Object.entries(CLAIM_TOTAL_BOX)) {
          const value = amountOfRole(row, roles, role);
          if (value !== null && totals[box] === undefined) totals[box] = Math.abs(value);
        }
        // The other columns' totals, which fill no box, check their lines all the same.
        for (const role of EOB_MONEY.filter((money) => !CLAIM_TOTAL_BOX[money])) {
          const value = amountOfRole(row, roles, role);
          if (value !== null && sums[role] === undefined) sums[role] = Math.abs(value);
        }
        continue;
      }
      // Past the claim's totals, a row of neither date nor code is no service (a grid of the year's figures under it);
      // nor is one that prints a single figure after its label ("Plan paid to provider  381.98").
      const figures = row.words.flat().filter((word) => word.amount);
      const label = collapse(withoutAmounts(text));
      const named = figures.length === 1 ? roleOf(label, EOB_ROLES) : '';
      if (!dated && !totalled && EOB_MONEY.includes(named)) {
        // A short label names the claim's total ("Plan paid"); one that says to whom ("Plan paid to provider") is a part of it.
        const box = CLAIM_TOTAL_BOX[named];
        if (box && totals[box] === undefined && label.split(' ').length <= 3 && !/\b(?:to|by|from|for)\b/i.test(label)) totals[box] = Math.abs(amountOf(figures[0].text));
        lines.push(unreadLine(text));
        continue;
      }
      if (!dated && totalled) {
        lines.push(unreadLine(text));
        continue;
      }
      const fields = eobLineOf(row, roles, claim);
      if (!fields.date && !fields.code && !fields.desc) {
        lines.push(unreadLine(text));
        continue;
      }
      const line = eobLineChecked(fields, text, row, table);
      if (roles.includes('patient')) patients.add(personValue(cellsOfRole(row, roles, 'patient')));
      if (roles.includes('providerOverService')) practices.add(providerOverService(row, roles));
      LINE_OF_ROW.set(row.line, line);
      lines.push(line);
      since.push(line);
      claimLines.push(line);
      tableLines.push(line);
    }
    arithmeticChecked(tableLines, roles, Boolean(claim.otherPayer));
  }
  const [patient] = patients.size === 1 ? [...patients] : [''];
  const [practice] = practices.size === 1 ? [...practices] : [''];
  return { lines, totals, sums, patient, practice };
}
