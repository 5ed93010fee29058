// Reading a box from its printed label: the labels' words, the kinds of
// value they give, and the paper's letterhead (the name it is printed under,
// its address and telephone number).

// A label's source: any of its spellings, a whole word, with the ":" or "#" after it.
// A possessive goes on to another label ("Provider's charges").
const labelSource = (spellings) => String.raw`(?:${spellings.join('|')})(?![\w-]|['’]s\b)\s*[:#]?`;

// What a person is to the member, printed by their name ("(Son)", "— Dependent").
const RELATION = String.raw`(?:self|spouse|child|dependent|son|daughter|subscriber|member|patient|employee|policy\s*holder|wife|husband|(?:domestic\s+)?partner|step(?:child|son|daughter))`;
// "Abigail Torvalds (self)": who the person is to the member is no part of the name.
const RELATIONSHIP_AFTER = new RegExp(String.raw`\s*\(${RELATION}\)\s*$`, 'i');

// A doctor's label on any paper: their part in the care, the kind of clinician, or who gave the care
// ("Treating oncologist", "Seen by", "Sleep Physician", "Chiropractor").
const DOCTOR_LABELS = [
  // Told for which care before its colon ("Treating podiatrist for all visits listed: …").
  String.raw`(?:treating|rendering|attending|servicing|examining|interpreting|reading|performing|supervising)\s+(?:doctor|provider|physician|dentist|therapist|clinician|practitioner|surgeon|[a-z]+ologist|[a-z]+iatrist)(?:\s+(?:for|on)\s+(?:all|each|every|this|these|the)\b[^:.\t]{0,40}(?=:))?`,
  String.raw`rendering(?:\s+(?:provider|physician|doctor))?`, String.raw`(?:rendered|performed|treated|seen|examined)\s+by`,
  // "Attending: Samuel Okonkwo-Reyes, MD": the part alone before its colon.
  String.raw`(?:attending|treating|servicing)(?=\s*:)`,
  // The doctor named by the care the paper is of ("Sleep Physician", "Primary Care Provider").
  String.raw`(?:sleep|primary\s+care|pain|family|your|eye\s+care)\s+(?:physician|doctor|provider|specialist)`,
  String.raw`(?:doctor|physician|dentist|therapist|clinician|chiropractor|optometrist|podiatrist|audiologist|psychologist|counsell?or|acupuncturist|anesthesiologist|radiologist)(?:'s)?(?:\s+name)?`,
  // The clinician a patient is under by their field ("Your obstetrician", "Your child's pediatrician").
  String.raw`your\s+(?:child[’']s\s+)?(?:obstetrician|pediatrician|paediatrician|midwife|surgeon|orthodontist|[a-z]+ologist|[a-z]+iatrist)`,
];

// A name as a label's value gives it: up to a "·" or a second label, without
// trailing marks; '' when it reads as no name (a heading word, an address, a sentence).
// A number with its label run on after a person's name in its cell ("Simone Achterberg, MD NPI 1740028853 PARTICIPATING"),
// the person's own box's next label and value: none of the name, nor a word or two after it (a run of more is
// another box's text, whose label the value ran past).
const NUMBER_LABEL_AFTER = /\s+(?:(?:provider|rendering|billing|federal|tax|member|subscriber|customer|client|claim|account|acct|patient|group|policy|license|lic|eft|ach|check|cheque|payment|trace)\.?\s+){0,2}(?:npi|tin|ein|id|no\.?|number|#|eft|ach|check|cheque|trace|ref\.?|reference)\s*[:#]?\s*[A-Z]{0,4}[-\s]?\d[\d-]{3,}(?:\s+[A-Za-z-]+){0,2}$/i;

function nameValue(text) {
  // A stop that a font's spacing set apart from its initial ("Ignatius P . Moreau") is the initial's.
  let name = collapse(String(text).split(/\s+[·|•]\s+|\t/)[0]).replace(/(\b\p{Lu})\s+\.(?=\s|$)/gu, '$1.').replace(RELATIONSHIP_AFTER, '');
  name = trimEndOf(name, ':;,.-| ').trim();
  // "Provider subtotal": a sum row's word is no name.
  if (!name || /\d{3}/.test(name.replace(PLAN_TIER_NUMBER, '')) || hasAmount(name) || /^(?:sub-?)?totals?\b/i.test(name)) return '';
  if (!providers().readsAsName(name) || !providers().safeName(name)) return '';
  return name;
}

// Words of a paper's titles and headings, never of a person's name ("PATIENT ACCOUNT LEDGER").
const TITLE_NOT_NAME = /\b(?:statement|ledger|account|invoice|summary|history|activity|explanation|notice|detail|itemi[sz]ed|balance|information|details)\b/i;

// A person's name, never an organisation's: two words at least, and not a table's heading
// ("Billed Amt Allowed Amt Medicaid Paid"), most of whose words are heading words.
// A street wrapped on after the name in its box ("Marguerite Oyelaran 61 Juniper Hollow Ln") is none of it.
// So is the person's next label wrapped under the name ("Nora J. Okafor" over "Date of birth 11-Aug-16").
const PERSON_DETAIL_LABEL = /\s+(?=(?:date\s+of\s+birth|birth\s*date|d\.?o\.?b\.?|born|age|sex|gender)(?:\s*:|\s+\d))/i;
// A name told in a sentence ends with its credential, the next sentence after it ("… Petrakis, DPM. The custom …").
let credentialEnd = null;

function personValue(text) {
  credentialEnd = credentialEnd || new RegExp(String.raw`(?<=,?\s(?:${CLINICIAN_CREDENTIALS}))\.\s+(?=\p{Lu}\p{Ll}*\s+\p{Ll})`, 'u');
  const head = String(text).split(credentialEnd)[0].replace(NUMBER_LABEL_AFTER, '').split(PERSON_DETAIL_LABEL)[0].split(/\s+(?=\d+\s+\p{Lu}\p{Ll})/u)[0];
  const name = nameValue(/\d/.test(head) ? text : head);
  const words = name.split(/[\s,]+/).filter(Boolean);
  const heading = words.filter((word) => isHeadingWord(word)).length * 2 > words.length;
  return name && !heading && !providers().readsAsOrganisation(name) && !TITLE_NOT_NAME.test(name) && /\S[\s,]+\S/.test(name) && personFits(name) ? name : '';
}

function organisationValue(text) {
  const name = nameValue(text);
  return name && organisationFits(name) ? name : '';
}

// A plan's name as a bill or letter prints it ("SAGEBRUSH MUTUAL INSURANCE").
// A plan's tier may carry its deductible in its name ("HSA Bronze 3300"); other long numbers are ids.
const PLAN_TIER_NUMBER = /\b(?:bronze|silver|gold|platinum|hsa|hdhp)\s+\d{3,5}$/i;

// A sentence going on after the name ("Buckeye Valley Rx Benefits. Shipments went by courier …") is none of it.
const NEXT_SENTENCE = /\.\s+(?=\p{Lu}\p{Ll}+\s+\p{Ll})/u;

// A logo's glyph set between a name's words ("ClearView ◎ Vision") is no part of it.
const withoutGlyphs = (text) => String(text).replace(/(?<=^|\s)[\p{So}\p{Co}]+(?=\s|$)/gu, ' ');

function planValue(text) {
  // The member's number printed after the plan's name ("Empire Meridian Health ID EMH448207731") is no part of it.
  const name = trimEndOf(collapse(withoutGlyphs(text).split(/\s+[·|•]\s+|\t/)[0].split(NEXT_SENTENCE)[0]).replace(/\s+(?:policy\s+|card\s+|coverage\s+)?on\s+file$/i, '')
    .replace(/\s+(?:(?:member|subscriber|policy|group)\s+)?(?:id|no\.?|number|#)\s*[:#]?\s*[A-Z0-9-]*\d[A-Z0-9-]*$/i, '')
    // Or in brackets after it: "BlueRidge PPO (member ID XJB884190233)".
    .replace(/\s*\(\s*(?:(?:member|subscriber|policy|group)\s+)?(?:id|no\.?|number|#)\s*[:#]?\s*[A-Z0-9-]*\d[A-Z0-9-]*\s*\)$/i, ''),
    ':;,.-| ').trim();
  if (!name || /\d{3}/.test(name.replace(PLAN_TIER_NUMBER, '')) || hasAmount(name) || !/\p{L}{3}/u.test(name) || !providers().readsAsName(name)) return '';
  if (/^(?:payments?|paid|adjustments?|balance|billed|on file|none|n\/a)$/i.test(name) || !organisationFits(name)) return '';
  // A number's label beside it ("Policy No.") names no plan.
  if (/\b(?:no\.?|number|#|id)$/i.test(name)) return '';
  // Paying without a plan is no plan's name.
  if (/^(?:self[-\s]?pay(?:ing)?|private\s+pay|cash(?:\s+pay)?|uninsured|no\s+(?:insurance|coverage))$/i.test(name)) return '';
  // A summary's next label ("Receipts", "Allowances") is no plan's name.
  if (/^(?:receipts?|allowances?|adjustments?|payments?|pmts?|credits?|charges?|balance|paid|remit\w*|resp(?:onsibility|\.)?|portion|share|owes?)(?![\w-])/i.test(name)) return '';
  // A sum's label ("Total the plan approved") names no plan; nor does a section's caption ("Insurance Information").
  if (/^(?:total|amount|your|you|this|what|information|info|details?|summary)\b/i.test(name)) return '';
  // A form's own headings ("Instructions for completing …") name no plan.
  return /^(?:instructions?|how\s+to|please|important)\b|\bfor\s+completing\b/i.test(name) ? '' : name;
}

// The lines a label is looked for on: never a table's heading, whose words
// head columns, unless they are labels themselves ("Previous Balance:").
// A table's rows neither, but for its sums ("Total Charges 666.00").
function labelLines(layout) {
  if (!layout.labelLines) {
    // A sum row printed again for each group of a table ("Patient Balance" under each patient) is the group's, not the paper's.
    // So is one printed under each of several tables with another figure each (a table continued on the next page).
    const labelOf = (line) => `${layout.tables.indexOf(line.table)} ${collapse(withoutAmounts(line.text)).toLowerCase()}`;
    const seen = new Map();
    for (const line of layout.lines) if (line.table && isSumRow(line)) seen.set(labelOf(line), (seen.get(labelOf(line)) || 0) + 1);
    const printed = new Map();
    for (const line of layout.lines) {
      if (!line.table || !isSumRow(line)) continue;
      const label = labelOf(line).replace(/^\S+/, '');
      if (!printed.has(label)) printed.set(label, { tables: new Set(), texts: new Set() });
      printed.get(label).tables.add(line.table);
      printed.get(label).texts.add(collapse(line.text));
    }
    const elsewhere = (line) => {
      const found = printed.get(labelOf(line).replace(/^\S+/, ''));
      return found.tables.size > 1 && found.texts.size > 1;
    };
    layout.labelLines = layout.lines.filter((line) => {
      if (!line.table) return true;
      if (line.table.headingLines.includes(line)) return line.cells.some((cell) => cell.text.endsWith(':'));
      // A credit set under its charge as its sub-row is a line of the table, no sum.
      if (isSumRow(line)) return !line.subRow && seen.get(labelOf(line)) === 1 && !elsewhere(line);
      // A label and its value taken into a table between its groups ("Community provider: Howard Li, MD"), no figure on it.
      return line.group || line.table.rows.length === 1 || (!line.amountWords.length && /^\p{L}[^:\d\t]{1,40}:\s+\S/u.test(line.cells[0].text.trim()));
    });
  }
  return layout.labelLines;
}

// The first value of a label that reads as the kind asked: 'date', 'money',
// 'id', 'name', 'person', 'organisation' or 'text'.
const KIND_READERS = {
  name: nameValue, person: personValue, organisation: organisationValue, plan: planValue,
};

const MORE_LABEL = /^(?:[A-Za-z(][^\d$:]{0,40}:|(?:forward|brought|carried|b\/f|pending|expected|\(?est(?:\.|imated?)?\)?)(?![\w-]))/i;

function readLabel(layout, spellings, kind, options = {}) {
  const source = labelSource(spellings);
  const found = labelledValues(layout, source, { lines: labelLines(layout), ...options });
  for (const item of found) {
    // "Balance Forward: 85.00", "Insurance Paid (Estimated): 612.40": the label goes on past the spelling, and is another.
    if (kind === 'money' && MORE_LABEL.test(item.value)) continue;
    const read = KIND_READERS[kind] ? KIND_READERS[kind](item.value) : (VALUE_OF[kind] || VALUE_OF.text)(item.value);
    if (read !== '' && read !== null) return kind === 'plan' ? `${read}${planWrapped(layout, item, read)}` : /^(?:id|memberId)$/.test(kind) ? `${read}${idWrapped(layout, item, read)}` : read;
  }
  return kind === 'money' ? null : '';
}

// The end of a plan's name wrapped in its box to the line under it ("Piedmont Valley" over "Health Plan").
// The short name a plan goes by, in brackets after it ("(LBH)"), wraps so too.
// A plan's product in brackets after its tier wraps so too ("Choice (HMO-POS)").
const PLAN_TAIL = /^(?:(?:health|dental|medical)\s+)?(?:plan|insurance|company|co\.?|inc\.?|assurance|mutual|cooperative|alliance|network|hmo|ppo|benefits?)(?:\s+(?:plan|inc\.?|co\.?))?$|^\([A-Z]{2,6}\)$|^(?:[A-Z][a-z]+\s+){0,2}\((?:HMO|PPO|EPO|POS|PFFS|MSA|PDP|SNP|[CDI]-SNP)(?:[\s-](?:HMO|PPO|POS|SNP|[CDI]-SNP))*\)$/i;
// The name as read decides: a member's number after it in the cell ("… Health Plan Member ID …") is none of it.
// A name ending in a tail word goes on only with a tail word of another kind ("SAGEBRUSH MUTUAL" over "INSURANCE").
const PLAN_LAST_TAIL = /^(?:insurance|company|co\.?|inc\.?|plan)$/i;
function planWrapped(layout, item, read = item.value) {
  const cell = item.cell;
  const last = read.trim().split(/\s+/).pop();
  const ended = PLAN_TAIL.test(last);
  if (!cell || (ended && PLAN_LAST_TAIL.test(last))) return '';
  // The line under may be a box's beside it, set a little higher: the tail is on the first line under the value.
  for (let i = item.line.index + 1; i < layout.lines.length; i += 1) {
    const next = layout.lines[i];
    if (next.page !== item.line.page || next.top - item.line.top > WRAPPED_PITCH * item.line.height) return '';
    const under = next.cells.filter((other) => other.left > cell.left - 0.5 * next.height && other.left < cell.right);
    if (!under.length) continue;
    const tail = under.find((other) => (ended ? PLAN_LAST_TAIL : PLAN_TAIL).test(collapse(other.text)));
    return tail ? ` ${collapse(tail.text)}` : '';
  }
  return '';
}

// The rest of a number wrapped at its hyphen ("BHC-60018-" over "2274"): a word of letters and digits alone
// in its cell on a line close under it, set under the value or back at its label's left edge.
const ID_PIECE = /^[A-Za-z0-9][A-Za-z0-9-]*$/;
function idWrapped(layout, item, read) {
  const cell = item.cell;
  if (!/-$/.test(read) || !cell || typeof cell !== 'object' || !/-$/.test(cell.text.trim())) return '';
  const label = item.line.cells[item.line.cells.indexOf(cell) - 1];
  for (const next of layout.lines.slice(item.line.index + 1, item.line.index + 3)) {
    if (next.page !== item.line.page || next.top - item.line.top > WRAPPED_PITCH * item.line.height) break;
    const piece = next.cells.find((other) => ID_PIECE.test(other.text.trim()) && /\d/.test(other.text)
      && (overlapOf(other, cell) > 0 || (label && Math.abs(other.left - label.left) < 0.5 * next.height)));
    if (piece) return piece.text.trim();
  }
  return '';
}

// Telephone numbers as printed: (509) 555-0177, 307-555-0108, 1-888-555-0164.
const PHONE = /(?:\b1-)?(?:\(\d{3}\)\s?|\b\d{3}[-.\s])\d{3}[-.]\d{4}\b|\+1[\s.-]?\d{3}[\s.-]\d{3}[\s.-]\d{4}\b/;
const ADDRESS_START = /^(?:\d+\s+\S|p\.?\s?o\.?\s+box\b|suite\b|ste\.?\s)/i;
const CITY_LINE = /\b[A-Z]{2}\s+\d{5}(?:-\d{4})?\b/;
const isAddressPart = (text) => ADDRESS_START.test(text) || CITY_LINE.test(text);
// An address line without the office's name before its street ("Patient Financial Services, 4000 Valley Crest Blvd, …").
function fromStreet(text) {
  const parts = text.split(/,\s*/);
  const street = parts.findIndex((part) => ADDRESS_START.test(part));
  return street > 0 ? parts.slice(street).join(', ') : text;
}

// An address line without the telephone number or tax number printed after it.
function beforeContacts(text) {
  const phone = PHONE.exec(text);
  const label = /\s(?:tel\.?|ph\.?|phone|fax|tax\s*id|tin|npi|ein)\b/i.exec(text);
  const cut = Math.min(phone ? phone.index : text.length, label ? label.index : text.length);
  return cut > 0 ? text.slice(0, cut).replace(/[\s,;·|]+$/, '') : text;
}

// Titles a letterhead prints beside the name, never the name itself.
const TITLE_WORDS = /\b(?:statement|bill|invoice|explanation|summary|notice|detail|itemi[sz]ed|receipt|page|please|detach|portion|remit|this\s+is\s+not)\b/i;

// The name a paper is printed under: among the first lines of its first
// page, the tallest cell that reads as an organisation's name.
// The cells of the lines under a letterhead's cell that go on with its name, wrapped in the same type
// ("Olympic Harbor Outreach" over "Laboratory"), at its left or set in under it as a hanging indent
// ("Riverbend" over "  Physical" over "  Therapy"); [] when none.
// An office of the organisation under its name ("Behavioral Health Claims", "Member Services") is no part of the name.
// So is the office that checks or takes back payments ("Provider Payment Integrity", "Cost Containment").
const OFFICE_LINE = /\b(?:claims?|member\s+services?|customer\s+(?:service|care)|appeals?|billing|(?:payment|program)\s+integrity|provider\s+(?:relations|services)|utilization\s+management|cost\s+containment|(?:overpayment\s+)?recovery|subrogation)(?:\s+(?:correspondence|review|operations|support|resolution))?(?:\s+(?:center|centre|department|dept\.?|unit|office|division|processing))?$/i;
function nameGoesOn(layout, line, cell) {
  // A line of parts set apart by a dot ("Licensed Clinical Social Worker · VT Lic. 089.0134221") is whole.
  if (/\s[·|•]\s/.test(cell.text)) return [];
  const height = Math.max(...cell.words.map((word) => word.height));
  const more = [];
  // Measured between the name's own words: a line of smaller type beside it sets its line's top apart.
  let above = cell;
  for (const next of layout.lines.slice(line.index + 1, line.index + 7)) {
    if (next.page !== line.page || next.table || next.top - above.words[0].top > 2 * height) break;
    const at = more.length ? more[0].left : cell.left;
    const under = next.cells.find((other) => Math.abs(other.left - at) < 0.5 * height || (!more.length && hangsUnder(cell, other, height)));
    // A line of a block set beside the name, wholly to its right, is stepped over.
    if (!under && next.cells.every((other) => other.left > cell.right + height)) continue;
    if (!under || under.words[0].top - above.words[0].top > WRAPPED_PITCH * height) break;
    if (/\d/.test(under.text) || TITLE_WORDS.test(under.text) || /:/.test(under.text) || OFFICE_LINE.test(collapse(under.text))) break;
    if (Math.abs(Math.max(...under.words.map((word) => word.height)) - height) > 0.05 * height) break;
    // At the name's own left edge, a line goes on with it once, or again while the line above is full: the
    // name set in a narrow column ("Summit" over "Ridge" over "Anesthesia" over "Associates").
    const word = under.words[0];
    const right = Math.max(cell.right, under.right, ...more.map((item) => item.right));
    if (more.length && Math.abs(under.left - cell.left) < 0.5 * height && above.right + 0.3 * height + (word.right - word.left) <= right) break;
    more.push(under);
    above = under;
  }
  return more;
}

function letterhead(layout, isName = (text) => providers().readsAsOrganisation(text), valueOf = nameValue) {
  let best = null;
  const top = layout.lines.filter((line) => line.page === 0).slice(0, 14);
  const goesOn = new Set();
  for (const line of top) {
    if (line.table) continue;
    line.cells.forEach((cell, c) => {
      if (goesOn.has(cell)) return;
      const more = nameGoesOn(layout, line, cell);
      const wrapped = more.length ? [cell, ...more].map((item) => item.text).join(' ') : '';
      if (more.length && !TITLE_WORDS.test(cell.text) && isName(collapse(wrapped)) && valueOf(collapse(wrapped))) {
        more.forEach((item) => goesOn.add(item));
        const height = Math.max(...cell.words.map((word) => word.height));
        if (!best || height > best.height + 1) best = { text: collapse(wrapped), line, cell, c, height };
        return;
      }
      const fits = (text) => text && !TITLE_WORDS.test(text) && !/\d{3}/.test(text.replace(PLAN_TIER_NUMBER, '')) && isName(text) && valueOf(text);
      let text = collapse(cell.text.split(/\s+[·|•]\s+|:\s/)[0]).replace(/[:,]$/, '');
      // A title in smaller type set close after the name runs into its cell ("… Plan G  Explanation of Benefits"):
      // the name is the words of the cell's larger type that open it.
      if (!fits(text)) {
        const top = Math.max(...cell.words.map((word) => word.height));
        const run = cell.words.findIndex((word) => word.height < 0.9 * top);
        text = run > 0 && cell.words.slice(run).every((word) => word.height < 0.9 * top) ? collapse(cellText(cell.words.slice(0, run))) : '';
      }
      if (!fits(text)) return;
      const height = Math.max(...cell.words.map((word) => word.height));
      if (!best || height > best.height + 1) best = { text, line, cell, c, height };
    });
  }
  return best;
}

// A name no person has: an ampersand in it, or more words than a person's name has.
const notPersonName = (text) => !/\b(?:Dr|MD|DO|DDS|NP|PA)\b/.test(text) && (/&/.test(text) || text.split(/\s+/).length >= 4);

// A bill's letterhead: the name that reads as an organisation's, or the name printed far larger
// than any such at the paper's very top ("Lakeshore Ear Nose & Throat"), which is no person's.
function billLetterhead(layout) {
  const best = letterhead(layout);
  const bodyHeight = Math.min(...layout.lines.slice(0, 20).map((line) => line.height));
  // A remit stub printed first sets the letterhead further down.
  const title = layout.lines.slice(0, 14).filter((line) => line.page === 0 && !line.table)
    .flatMap((line) => line.cells.map((cell, c) => ({ text: collapse(cell.text.split(/\s+[·|•]\s+|:\s/)[0]).replace(/[:,]$/, ''), line, cell, c,
      height: Math.max(...cell.words.map((word) => word.height)) })))
    .filter((item) => item.text && !TITLE_WORDS.test(item.text) && !/\d{3}/.test(item.text) && nameValue(item.text) && item.height >= 1.4 * bodyHeight)
    .map((item) => spelledOutUnder(layout, item) || item)
    .filter((item) => notPersonName(item.text) || (item.mark && providers().readsAsOrganisation(item.text)))
    .sort((a, b) => b.height - a.height)[0];
  return title && (!best || title.height >= 1.3 * best.height) ? title : best;
}

// A letterhead's name set large as a mark ("SKYREACH", "Cascade") and printed whole in plain type just under
// it ("SkyReach Air Medical"): the plain line is the name, at the mark's height.
const lettersOf = (text) => text.toUpperCase().replace(/[^\p{L}\p{N}&]/gu, '');
function spelledOutUnder(layout, item) {
  const mark = lettersOf(item.text);
  if (mark.length < 3) return null;
  for (const line of layout.lines.slice(item.line.index + 1, item.line.index + 8)) {
    if (line.page !== item.line.page || line.table || line.top - item.line.top > 3 * item.height) break;
    for (const cell of line.cells) {
      const text = collapse(cell.text.split(/\s+[·|•]\s+|:\s/)[0]).replace(/[:,]$/, '');
      const letters = lettersOf(text);
      if (letters.length > mark.length && letters.startsWith(mark) && text.split(/\s+/).length > item.text.split(/\s+/).length
        && overlapOf(cell, item.cell) > 0 && !TITLE_WORDS.test(text) && !/\d{3}/.test(text) && nameValue(text)) {
        return { text, line, cell, c: line.cells.indexOf(cell), height: item.height, mark: item };
      }
    }
  }
  return null;
}

// The address printed under (or beside) the letterhead's name, its lines
// joined by ", ".
const REMIT_LEAD = /^(?:remit(?:\s+(?:payments?\s+)?to)?|(?:please\s+)?(?:send|mail)\s+(?:your\s+|all\s+)?payments?(?:\s+to)?|make\s+checks?\s+payable|payments?\s+(?:to|address))\b/i;
const DEPARTMENT_LINE = /^(?:[A-Z][A-Za-z&'’-]*\s+){0,3}(?:Office|Services|Department|Dept\.?)$/;
function letterheadAddress(layout, head) {
  if (!head) return '';
  const parts = [];
  // Parts of a letterhead set apart by a dot, a bar or a star ("Suite 300 * Pittsburgh, PA 15213 * 412-555-0175").
  const rest = head.line.cells[head.c].text.split(/\s+[·|•*]\s+|:\s/).slice(1).map(collapse);
  parts.push(...rest.filter(isAddressPart));
  let above = head.line;
  for (let i = head.line.index + 1; i < layout.lines.length && parts.length < 3; i += 1) {
    const line = layout.lines[i];
    if (line.page !== head.line.page || line.top - above.bottom > 1.2 * line.height) break;
    const cell = line.cells.find((candidate) => overlapOf(candidate, head.cell) > 0);
    if (!cell) continue;
    // Where payments go ("Send payments to PO Box 60418, …") is no address of the practice's.
    if (REMIT_LEAD.test(collapse(cell.text))) break;
    // "PO Box 77120 - Milwaukee, WI 53207": a dash between an address's parts parts them as a comma does.
    const pieces = cell.text.split(/\s+[·|•*]\s+/).flatMap((piece) => (ADDRESS_START.test(piece) ? piece.split(/\s+[-–—]\s+(?=\D)/) : [piece]))
      .map(collapse).filter(isAddressPart).map(fromStreet).map(beforeContacts);
    if (!pieces.length) {
      if (parts.length) break;
      // The office a bill comes from, set over the street ("Business Office", "Patient Financial Services"), is
      // the first line of its address.
      // Lines of a box set beside the letterhead ("Page 1 of 2") are stepped over.
      const next = layout.lines.slice(i + 1, i + 4).find((other) => other.page === line.page && other.cells.some((candidate) => overlapOf(candidate, head.cell) > 0));
      const street = next && next.cells.find((candidate) => overlapOf(candidate, head.cell) > 0);
      if (DEPARTMENT_LINE.test(collapse(cell.text)) && street && ADDRESS_START.test(collapse(street.text))) parts.push(collapse(cell.text));
      above = line;
      continue;
    }
    parts.push(...pieces);
    above = line;
  }
  return parts.join(', ');
}

// The lines of a letterhead from its name down: the next few, and past them the lines that go on at
// the name's left edge with no wider blank between them (a box beside the letterhead sets its own
// lines between the letterhead's).
function letterheadLines(layout, head) {
  const lines = [];
  let last = head.line;
  for (let i = head.line.index; i < layout.lines.length && i < head.line.index + 12; i += 1) {
    const line = layout.lines[i];
    if (line.page !== head.line.page) break;
    const aligned = line.cells.some((cell) => Math.abs(cell.left - head.cell.left) < line.height / 2);
    if (i < head.line.index + 5) lines.push(line);
    else if (aligned && line.top - last.bottom < 1.5 * line.height) lines.push(line);
    else if (aligned) break;
    if (aligned) last = line;
  }
  return lines;
}

// The first telephone number of the letterhead's lines (a fax number is none).
// A number printed as the value of an account's or another id's label is none ("Account  900-448-2761").
const ID_LABEL_BEFORE = /\b(?:account|acct|invoice|claim|member|policy|group|id|number|no\.?|#|mrn|guarantor)\s*[:#]?\s*$/i;
// head: the letterhead read, whose own lines are looked at too (one set under a remit stub).
// grids: lines of tables that are grids of labels, read as lines of their own.
function letterheadPhone(layout, head = null, grids = new Set()) {
  const top = layout.lines.filter((candidate) => candidate.page === 0).slice(0, 12);
  const own = head ? letterheadLines(layout, head).filter((line) => !top.includes(line)) : [];
  for (const line of [...top, ...own]) {
    if (line.table && !grids.has(line)) continue;
    for (const [c, cell] of line.cells.entries()) {
      const found = PHONE.exec(cell.text);
      if (!found || /\bfax\b[^\d]*$/i.test(cell.text.slice(0, found.index))) continue;
      const before = !found.index && c ? line.cells[c - 1].text : '';
      if (ID_LABEL_BEFORE.test(cell.text.slice(0, found.index)) || ID_LABEL_BEFORE.test(before) || /\bfax\b[^\d]*$/i.test(before)) continue;
      return found[0];
    }
  }
  return '';
}

// The person a paper is mailed to: a name set over its street and city (the
// window of an envelope), on the first page, under no label of its own
// ("Make checks payable to:", "Remit to:"). '' when there is none.
function addressee(layout) {
  const lines = layout.lines.filter((line) => line.page === 0 && !line.table);
  for (let i = 0; i + 1 < lines.length; i += 1) {
    const line = lines[i];
    const above = lines[i - 1];
    for (const cell of line.cells) {
      // A courtesy title before the name ("Mrs. Ingrid Brandt") is none of it.
      const name = personValue(cell.text.replace(/^\s*(?:Mr|Mrs|Ms|Miss|Mx)\.?\s+(?=\p{Lu})/u, ''));
      if (!name || (above && line.top - above.bottom < line.height && above.cells.some((other) => /:\s*$/.test(other.text) && overlapOf(other, cell) > 0))) continue;
      const street = [];
      let last = line;
      for (let k = i + 1; k < lines.length && street.length < 3; k += 1) {
        const next = lines[k];
        if (next.top - last.bottom > 1.2 * next.height) break;
        const under = next.cells.find((other) => Math.abs(other.left - cell.left) < 0.5 * next.height);
        if (!under) continue;
        street.push(under.text);
        last = next;
      }
      if (street.length && ADDRESS_START.test(street[0]) && street.some((text) => CITY_LINE.test(text))) return name;
    }
  }
  return '';
}
