// An EOB's own boxes (the plan, the member, the processed date, the appeal
// deadline and address) and each claim's (the patient, the practice and its
// doctor, identity numbers, the network, the payment sent), each from its
// printed label.

// Who gave the care may be a doctor or the practice: the value's kind decides.
const WHO_GAVE_CARE = String.raw`who\s+(?:gave|provided|performed)\s+(?:the\s+|your\s+)?(?:care|services?|treatment)`;
const EOB_LABELS = {
  // A military family's plan covers the service member's family: its sponsor is the member.
  member: [String.raw`sponsor(?:'s)?(?:\s+name)?`, String.raw`(?:primary\s+|plan\s+|named\s+)?(?:member|subscriber|insured|employee|policy\s*holder|enrollee|beneficiary|recipient|participant|cardholder|covered\s+person|client)(?:'s)?(?:\s+name)?`, String.raw`(?:your\s+)?name`,
    String.raw`(?:prepared|statement)\s+for`],
  memberId: [String.raw`(?:your\s+)?(?:member(?:ship)?|subscriber|employee|insured|enrollee|client|case|beneficiary|recipient|participant|cardholder|policy(?:holder)?|cert(?:ificate)?|medicare|medicaid|program)\s*(?:id|identification|number|no\.?|#)(?:\s*(?:number|#|no\.?))?`,
    String.raw`id\s*(?:number|no\.?|#)?`, String.raw`identification\s*(?:number|no\.?|#)`],
  // A union fund names the member's local where a plan names the group.
  group: [String.raw`(?:your\s+)?(?:(?:plan|employer|policy)(?:\s*\/\s*|\s+))?(?:group|grp\.?|scheme|(?:union\s+)?local)(?:\s*(?:number|no\.?|#|id))?`],
  // Or in plain words: "We processed these claims on", "Date we processed your claim", "We finished this claim on".
  processedDate: [String.raw`(?:date\s+)?(?:statement\s+|claims?\s+)?processed(?:\s+(?:date|on))?`,
    String.raw`(?:date\s+)?(?:we\s+)?(?:processed|finished(?:\s+processing)?|completed|finali[sz]ed)(?:\s+(?:these|this|the|your)\s+(?:claims?|services?))?(?:\s+on)?`, String.raw`process(?:ing)?\s+date`, String.raw`date\s+of\s+processing`,
    // The day the plan paid is the day it processed the claim ("Paid date", "Date paid"); "Paid" alone heads an amount.
    String.raw`(?:date\s+paid|paid\s+(?:date|on)|payment\s+date)`, String.raw`(?:claim\s+)?(?:date\s+)?adjudicated(?:\s+(?:date|on))?`, String.raw`adjudication\s+date`],
  appealBy: [String.raw`appeal\s+(?:deadline|by|due(?:\s+date)?)`, String.raw`deadline\s+(?:to|for)\s+(?:appeal|file\s+an\s+appeal)`],
  appealAddress: [String.raw`(?:send|mail)\s+(?:your\s+|written\s+)?appeals?\s+to`, String.raw`appeals?\s+address`, String.raw`appeal\s+mailing\s+address`],
  patient: [String.raw`patient(?:'s)?(?:\s+name)?`, String.raw`pt\.?\s+name`, 'claimant', String.raw`injured\s+(?:person|party|worker|employee)`, String.raw`dependent(?:'s)?(?:\s+name)?`, String.raw`(?:person|member)\s+(?:treated|served)`, String.raw`(?:services?|care)\s+(?:for|provided\s+to|received\s+by)`,
    String.raw`who\s+(?:got|received|had)\s+(?:the\s+)?(?:care|services?|treatment)`, String.raw`(?:member|person|patient)\s+receiving\s+(?:the\s+)?(?:care|services?|treatment)`],
  practice: [String.raw`(?:billing\s+|servicing\s+|service\s+|health\s*care\s+|medical\s+|community\s+|network\s+|participating\s+)?provider(?:\s+(?:name|of\s+service))?`, String.raw`paid\s+to`, 'payee', String.raw`pay[\s-]+to(?:\s+provider)?`,
    String.raw`facility(?:\s+name)?`, String.raw`(?:dental\s+|medical\s+|doctor's\s+)?office`, String.raw`(?:hospital|clinic|practice|laboratory|lab|supplier)(?:\s+name)?`,
    String.raw`(?:provider|practice)\s+group`,
    // Where and by whom, in plain words ("Where you got care", "Who gave care").
    String.raw`where\s+you\s+(?:got|received|had)\s+(?:the\s+|your\s+)?(?:care|services?|treatment)`, WHO_GAVE_CARE,
    String.raw`(?:care|services?|treatment)\s+(?:provided|given|rendered)\s+by`, String.raw`billed\s+by`],
  doctor: [...DOCTOR_LABELS, String.raw`surgeon(?:'s)?(?:\s+name)?`, WHO_GAVE_CARE],
  // A plan's "Provider ID" is the provider's NPI where it prints one (ten digits).
  npi: [String.raw`(?:provider|facility|rendering|billing)?\s*npi(?:\s*(?:number|no\.?|#))?`, String.raw`provider\s+id(?:\s*(?:number|no\.?|#))?`],
  tin: [String.raw`(?:provider\s+)?(?:federal\s+)?tax\s*id(?:\s*(?:number|no\.?|#))?`, 'tin', 'ein'],
  network: [String.raw`network(?:\s+status)?`, String.raw`in\s+or\s+out\s+of\s+network`],
  // "Check / EFT No.", "EFT or check number": the two ways a payment is sent, either first.
  checkNo: [String.raw`(?:check|cheque|eft|ach|payment|remittance|remit)(?:\s*(?:\/|or)\s*(?:check|cheque|eft|ach))?\s*(?:number|no\.?|#|id|reference|trace(?:\s+(?:number|no\.?|#))?)`, String.raw`trace\s*(?:number|no\.?|#)`],
};

const EOB_LABEL_CELL = new RegExp(`^(?:${Object.values(EOB_LABELS).flat().join('|')}|claim(?:\\s+(?:number|no\\.?|#|id))?|date\\s+received|received)\\s*[:#]?$`, 'i');
const isEobLabel = (text) => EOB_LABEL_CELL.test(text.trim()) || /:$/.test(text.trim());

// A status cut at its wrap ("Network status: Out" over "of network") says it by its first word.
// A participating provider ("PAR", "Participating", "PPO participating") is in the network, a non-participating
// one ("NON-PAR") out of it.
KIND_READERS.network = (text) => {
  const par = /^\s*(?:(?:ppo|hmo|epo|pos|network|plan)\s+)?(non[\s-]?)?par(?:ticipating)?(?:\s+(?:provider|dentist|doctor|physician|facility|pharmacy))?\s*$/i.exec(text);
  if (par) return par[1] ? 'Out of network' : 'In network';
  const found = /\b(in|out\s+of|out-of)[\s-]*network\b/i.exec(text) || /^\s*(in|out)\s*$/i.exec(text);
  if (!found) return '';
  return /^in$/i.test(found[1]) ? 'In network' : 'Out of network';
};

// A street's address: its number, its name, its kind ("2214 Cottonwood Ave").
const STREET = /^\d+\s+(?:[NSEW]\.?\s+)?(?:[A-Z][a-z]+\s+){1,3}(?:Avenue|Ave|Street|St|Road|Rd|Drive|Dr|Lane|Ln|Boulevard|Blvd|Way|Court|Ct|Place|Pl|Parkway|Pkwy|Highway|Hwy|Circle|Cir|Terrace|Ter|Trail|Loop|Row|Square|Sq)\b/;

// An id as a label gives it: letters and digits, spaces between groups kept
// ("LPH 600 418 273", "AUTH 44017-22"), after any words of the sentence it stands in.
KIND_READERS.memberId = (text) => {
  const words = collapse(String(text)).replace(/^[#:]\s*/, '').replace(/[.,;]+$/, '').split(' ');
  const first = words.findIndex((word) => /\d/.test(word));
  if (first < 0) return '';
  const start = first > 0 && /^[A-Z]{1,5}$/.test(words[first - 1]) ? first - 1 : first;
  let end = first + 1;
  // A group of digits that starts a street's address run into the id's cell ("00512877340 2214 Cottonwood Ave") is no part of it.
  while (end < words.length && /^[A-Za-z0-9-]*\d[A-Za-z0-9-]*$/.test(words[end]) && !STREET.test(words.slice(end).join(' '))) end += 1;
  const found = words.slice(start, end).join(' ').replace(/[.,;]+$/, '');
  return /^[A-Za-z0-9][A-Za-z0-9 -]*$/.test(found) && (found.match(/\d/g) || []).length >= 3 ? found : '';
};

KIND_READERS.address = (text) => {
  const value = collapse(String(text).replace(/\t/g, ' ')).replace(/^[:\s]+/, '').replace(/\.$/, '');
  return CITY_LINE.test(value) || ADDRESS_START.test(value) || /\bP\.?\s?O\.?\s+Box\b/i.test(value) ? value : '';
};

// A plan's name: the known name of a government program or a plan among the
// letterhead's lines.
// A label's words ("Medicaid ID", "Plan group number") name no plan.
// A plan's label in a cell of its own ("Plan" beside the plan's name in a table of labels) is no name.
const PLAN_LABEL_ALONE = /^(?:(?:health|benefit|insurance|dental|medical|vision)\s+)?plan(?:\s+name)?\s*:?$/i;
const PLAN_LABEL_END = /\b(?:id|number|no\.?|#|group|date|type|name|status)$/i;

// "Reviewing on behalf of Harborview Select Health Plan": the plan is the one the letterhead acts for.
const ACTING_FOR = /^.*?\bon\s+behalf\s+of\s+(?:the\s+)?/i;

// "Claims administrator for the Halvorsen Employee Health Plan", "as agent for …": an administrator's letterhead
// names the plan it acts for, and that plan, printed as a name, is the paper's.
const ADMINISTERS_FOR = /\b(?:(?:claims?\s+|third[-\s]party\s+)?administrators?|(?:claims?\s+)?agents?|administered|processed)\s+(?:for|on\s+behalf\s+of)\s+(?:the\s+)?(.+)$/i;

const PLAN_TOLD_AFTER = /,\s+(?=(?:an?|the|which|that|who|whose)(?:\s|$))|\s+\((?=\p{Ll})/u;

function planActedFor(layout) {
  for (const line of layout.lines.filter((candidate) => candidate.page === 0 && !candidate.table).slice(0, 14)) {
    for (const cell of line.cells) {
      const found = ADMINISTERS_FOR.exec(collapse(cell.text));
      // What the plan is told after its name ("…Employee Health Plan, a self-funded plan") is none of it.
      const name = found ? planValue(found[1].split(PLAN_TOLD_AFTER)[0]) : '';
      // Only a plan printed as a name: "the Keystone Builders employee plan" describes the plan, the letterhead names it.
      if (name && PLAN_WORDS.test(name) && name.split(' ').every((word) => !/^\p{Ll}{3}/u.test(word) || /^(?:of|and|for|the)$/.test(word))) return name;
    }
  }
  return '';
}

const PLAN_NAME_WORDS = /\b(?:health\w*|plan|insurance|benefits?|mutual|cooperative|assurance|\w*care|program|medicare|medicaid|medi-cal|dental|vision|life|blue|cross|shield|insurer|assurance|assistance|coverage|fund|trust|tricare|chip|hmo|ppo|medical|advantage|rx|pdp|ma-?pd)\b/i;

// A letterhead of a bare name ("BlueRidge Summit") that the paper spells out as a plan's elsewhere ("your
// BlueRidge Summit Health Plan benefits"): the plan's whole name.
function planSpelledOut(layout) {
  const top = layout.lines.filter((line) => line.page === 0 && !line.table).slice(0, 6);
  const tallest = top.flatMap((line) => line.cells).sort((a, b) => Math.max(...b.words.map((word) => word.height)) - Math.max(...a.words.map((word) => word.height)))[0];
  const name = tallest ? collapse(tallest.text) : '';
  if (!/^(?:\p{Lu}[\p{L}'-]*\s?){1,4}$/u.test(name) || TITLE_WORDS.test(name)) return '';
  const spelled = new RegExp(String.raw`(?:^|[^\p{L}])(${name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?:\s+\p{Lu}\p{Ll}+){0,2}\s+(?:Plan|Insurance|Health|Benefits|HMO|PPO|EPO))\b`, 'u');
  for (const line of layout.lines) {
    const found = spelled.exec(collapse(line.text));
    if (found) return planValue(found[1]);
  }
  return '';
}

// A web page's menu ("Dashboard  Claims  Benefits  Find care  ID card  Messages") names no plan.
const MENU_WORDS = /\b(?:dashboard|home|claims|benefits|find\s+(?:care|a\s+doctor)|id\s+cards?|messages|inbox|profile|settings|log\s*out|sign\s*out|account|coverage|help)\b/gi;
const isMenu = (text) => (text.match(MENU_WORDS) || []).length >= 3;

// A page printed from a plan's website: the browser's title line ("7/3/25, 8:12 PM | Claim details - Cascadia
// BlueStar") ends with the site's name, which its own bar prints at the top left.
function siteName(layout) {
  const lines = layout.lines.filter((line) => line.page === 0 && !line.table).slice(0, 4);
  const first = lines[0];
  if (!first || !/\b\d{1,2}:\d{2}\s*(?:AM|PM)\b/i.test(first.text)) return '';
  const title = /\s[-–—|]\s([^-–—|]+)$/.exec(collapse(first.cells[first.cells.length - 1].text));
  const name = title ? collapse(title[1]) : '';
  return name && lines.slice(1).some((line) => collapse(line.cells[0].text) === name) ? planValue(name) : '';
}

// A claim's heading naming whose care it was and who gave it ("Care for Noor Halvorsen from Lakeshore Pediatric Partners").
const CARE_FOR = /^(?:care|services?|claims?|visits?)\s+(?:for|provided\s+to|received\s+by)\s+(.+?)\s+(?:from|by|at|with)\s+(.+)$/i;

// An e-mailed notice printed from the mail program: its sender, a name before its address in angle brackets
// ("From: Brightwater Health Plan <no-reply@notices.example>"), is the plan where the name reads as one.
const MAIL_SENDER = /^(?:from:\s*)?["']?([^"'<>:]+?)["']?\s*<[^\s<>@]+@[^\s<>]+>/i;
function mailSender(layout) {
  for (const line of layout.lines.filter((candidate) => candidate.page === 0 && !candidate.table).slice(0, 12)) {
    const found = MAIL_SENDER.exec(collapse(line.cells[0].text));
    const name = found ? planValue(found[1]) : '';
    if (name && PLAN_NAME_WORDS.test(name)) return name;
  }
  return '';
}

const PLAN_TAIL_WORD = /\s(?:Plan|Insurance|HMO|PPO|EPO|Benefits)$/;

// A letterhead of the one who runs the claims for a plan, not the plan itself.
const ADMINISTRATOR_WORDS = /\b(?:administrators?|administration|tpa|bill\s+review|claims?\s+(?:services|centre|center|office))\b/i;

// The plan as the paper labels it, where the letterhead's name is a part of it ("Travel Medical" of "Meridian Global
// Travel Medical") or the letterhead is an administrator's; '' otherwise.
function planLabelled(layout, head) {
  // The plan's label among the member's facts may be the one word ("PLAN  Meridian Global Travel Medical").
  const labelled = readLabel(layout, [...PLAN_LABELS, 'plan'], 'plan', { isLabel: isEobLabel, lines: labelLines(layout).filter((line) => line.page === 0) });
  if (!labelled || !PLAN_NAME_WORDS.test(labelled) || labelled === head) return '';
  const whole = (name) => new RegExp(String.raw`(?:^|\s)${name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?:\s|$)`, 'i').test(labelled);
  const top = layout.lines.filter((line) => line.page === 0 && !line.table).slice(0, 6).map((line) => line.text).join(' ');
  return (head && whole(head)) || ADMINISTRATOR_WORDS.test(top) ? labelled : '';
}

// A plan's label run into its name's cell ("Plan MOUNTAIN STATES HEALTH" in a rail of facts) is none of it.
const PLAN_LABEL_BEFORE = /^(?:(?:[Hh]ealth|HEALTH|[Bb]enefit|BENEFIT|[Ii]nsurance|INSURANCE|[Mm]edical|MEDICAL|[Dd]ental|DENTAL|[Vv]ision|VISION)\s+)?(?:[Pp]lan|PLAN)(?:\s+(?:[Nn]ame|NAME))?\s*:?\s+(?=\p{Lu})/u;

// A party's label run into its name's cell ("Provider Riverbend Community Health Center" in a rail of facts):
// the name is that party's, no letterhead's.
const PARTY_LABEL_BEFORE = /^(?:provider|patient|member|subscriber|employee|claimant|doctor|physician|payee|paid\s+to)\s+(?=\S)/i;
const partyLabelled = (text) => {
  const found = PARTY_LABEL_BEFORE.exec(collapse(text));
  return Boolean(found) && /\p{Lu}/u.test(collapse(text)[found[0].length]);
};

function planName(layout) {
  const acted = planActedFor(layout);
  if (acted) return acted;
  // A logo's glyphs set among the name's words are none of it.
  const name = collapse(withoutGlyphs(letterheadPlan(layout))).replace(PLAN_LABEL_BEFORE, '');
  return planLabelled(layout, name) || name;
}

function letterheadPlan(layout) {
  const site = siteName(layout);
  if (site) return site;
  const head = letterhead(layout, (text) => PLAN_NAME_WORDS.test(text) && !isMenu(text) && !CARE_FOR.test(text),
    // A claim's label ("Member receiving care") names no plan.
    (text) => (PLAN_LABEL_END.test(text.trim()) || isAmountLabel(text) || PLAN_LABEL_ALONE.test(text.trim()) || EOB_LABEL_CELL.test(text.trim()) || partyLabelled(text) ? '' : planValue(text.replace(ACTING_FOR, ''))));
  if (!head) return planSpelledOut(layout) || mailSender(layout);
  // Words of far smaller type run into the name's cell before or after it (the member's name in a box set close
  // beside it) are no part of it.
  const words = head.cell.words;
  const big = (word) => word.height >= 0.7 * head.height;
  const from = words.findIndex(big);
  const to = words.length - [...words].reverse().findIndex(big);
  const own = from > 0 || to < words.length ? planValue(cellText(words.slice(from, to))) : '';
  const name = own && head.text.includes(own) ? own : head.text.replace(ACTING_FOR, '');
  // The name wrapped in its large type to a line under it, a line of smaller type set between ("Cedar Ridge Dental" over
  // "Indemnity", fine print beside): its rest at the name's left edge, in its type.
  // A name read from a part of its cell ("Travel Medical · Claims Administration") goes on over no line under it.
  const wholeCell = head.text === collapse(head.cell.text);
  // A tier's number wrapped right under the name in its type ("… HSA Bronze" over "3300").
  const under = wholeCell ? layout.lines[head.line.index + 1] : null;
  const tier = under && under.page === head.line.page ? under.cells.find((cell) => Math.abs(cell.left - head.cell.left) < 0.5 * head.height
    && /^\d{3,5}$/.test(collapse(cell.text)) && cell.words.every((word) => word.height >= 0.9 * head.height)) : null;
  if (tier && PLAN_TIER_NUMBER.test(`${name} ${collapse(tier.text)}`)) return `${name} ${collapse(tier.text)}`;
  for (const next of wholeCell ? layout.lines.slice(head.line.index + 2, head.line.index + 3) : []) {
    if (next.page !== head.line.page || next.top - head.line.top > WRAPPED_PITCH * head.height) break;
    const rest = next.cells.find((cell) => Math.abs(cell.left - head.cell.left) < 0.5 * head.height && cell.words.every((word) => word.height >= 0.9 * head.height));
    const whole = rest ? planValue(`${name} ${collapse(rest.text)}`) : '';
    if (whole) return whole;
  }
  // Its rest in other type under it ("Sunwater Health" over "Medicaid Plan"), or its start over it ("GREAT LAKES" over
  // "Regional Health Plan"), where the paper spells the whole name out.
  // A sentence may wrap it over two lines ("… what Sunwater Health" over "Medicaid Plan paid for them").
  // Or printed whole as a cell of its own elsewhere ("MERIDIAN GLOBAL" over "Travel Medical", "Meridian Global Travel
  // Medical" under its label).
  const spelled = (whole, but) => (PLAN_TAIL_WORD.test(whole) && collapse(layout.lines.filter((line) => !but.includes(line)).map((line) => line.text).join(' ')).toLowerCase().includes(whole.toLowerCase()))
    || layout.lines.some((line) => !but.includes(line) && line.cells.some((cell) => collapse(cell.text).toLowerCase() === whole.toLowerCase()));
  const atLeft = (line) => line.cells.find((cell) => Math.abs(cell.left - head.cell.left) < 0.5 * line.height && !/\d|:/.test(cell.text) && !TITLE_WORDS.test(cell.text));
  for (const next of wholeCell ? layout.lines.slice(head.line.index + 2, head.line.index + 3) : []) {
    if (next.page !== head.line.page || next.top - head.line.bottom > head.height) break;
    const rest = atLeft(next);
    const whole = rest ? collapse(`${name} ${rest.text}`) : '';
    if (whole && spelled(whole, [next, head.line])) return planValue(whole) || name;
  }
  for (const above of layout.lines.slice(Math.max(0, head.line.index - 2), head.line.index).reverse()) {
    if (above.page !== head.line.page || head.line.top - above.bottom > head.height) break;
    const start = atLeft(above);
    const whole = start ? collapse(`${start.text} ${name}`) : '';
    if (whole && spelled(whole, [above, head.line])) return planValue(whole) || name;
  }
  return name;
}

function readEobLabel(layout, id, lines, kind) {
  const options = { isLabel: isEobLabel, anywhere: id === 'npi' || id === 'tin' || id === 'checkNo' };
  if (lines) options.lines = lines;
  return readLabel(layout, EOB_LABELS[id], kind, options);
}
