// An EOB as the EOB form, one form a claim: the EOB's own boxes in every
// form, then the claim's identity, lines and printed totals.

// "We sent a payment of $153.60 to Northgate Internal Medicine": who was paid.
// "Check 50092214 for $739.60 has been mailed to Anselm Dufresne": the payment named before its verb.
// Whom a person paid is called on the plan ("Paid to employee Gregory T. Lindqvist") is no part of their name; an
// initial's period ends no name.
const PAYMENT_SENT = /\b(?:sent|made|mailed|issued|paid)(?:\s+(?:a\s+)?(?:payment|check|cheque))?(?:\s+(?:of\s+)?\$?[\d,]+\.\d{2})?\s+to +(?!(?:the|your?)\b)(?:(?:employee|member|subscriber|insured|participant|enrollee|patient)\s+(?=\p{Lu}))?((?:[^,.;()\t]|(?<=\b\p{Lu})\.)+?)(?=\s+(?:by|on|for|via|in|at)\b|(?<!\b\p{Lu})[.]|\s*\(|[,;\t]|$)/iu;
// "…appeal … by March 3, 2026", "…appeal must reach us no later than …", "You have until March 3, 2026 to appeal".
const APPEAL_SENTENCE = new RegExp(String.raw`\bappeal\b[^.]{0,120}?\b(?:by|until|before|no\s+later\s+than|on\s+or\s+before)\s+(${PRINTED_DATE_SRC})`
  + String.raw`|\b(?:until|by|before|no\s+later\s+than)\s+(${PRINTED_DATE_SRC})\s+to\s+(?:file\s+|request\s+|ask\s+for\s+)?(?:an?\s+)?appeal`, 'i');
// A line asking for an appeal that ends where its address begins ("If you disagree … send a written appeal to:",
// "Send your appeal to:"), the address set as a block of lines under it.
// A review asked for of the decision is an appeal; a review the plan makes of claims is none.
const APPEAL_CUE = String.raw`\b(?:appeals?|grievances?|redetermination|disagree|(?:ask|request|file)\s+(?:for\s+)?an?\s+(?:review|reconsideration)|(?:review|reconsideration)\s+of\s+(?:this|the|our)\s+(?:decision|determination))\b`;
// The appeal may be asked for in the sentence before ("… you may appeal in writing by …. Send your letter and" over
// "any records to:").
const APPEAL_TO = new RegExp(String.raw`${APPEAL_CUE}[^.]*?(?:\.\s+[^.]*?)?\b(?:to|at)\s*:?\s*$`, 'i');
// "Write to:", "Mailing address:" alone on a line, under a sentence asking for an appeal.
const ADDRESS_TO = /^(?:(?:write|mail|send)(?:\s+(?:it|them|us|your\s+\w+))?\s+to|(?:mailing\s+)?address|where\s+to\s+(?:write|send\s+it))\s*:?$/i;
// "…appeal this decision: write to Plan Name, Attn: Appeals, PO Box 19088, Boise, ID 83726 by …": the address written to.
// A review of the decision asked for is an appeal, where to write told in its sentence or the next
// ("... ask for a review of this decision within 180 days. Write to ...").
// The address ends at its ZIP code, before what the sentence goes on with ("…, VA 23510, or call …").
// "Write to us (within 180 days …) at …": the address follows the last "at".
const APPEAL_WRITE_TO = new RegExp(String.raw`${APPEAL_CUE}[^.]{0,100}?(?:\.\s+)?\b(?:write|send|mail)\s+(?:it\s+|your\s+appeal\s+|us\s+)?(?:to\s+us\s+(?:(?:within|by|before|no\s+later\s+than)\s+[^.]{0,80}?\s+)?at|to|at):?\s+(.+?\b\d{5}(?:-\d{4})?)(?=\s+(?:by|until|before|within|no\s+later)\b|,?\s+(?:or|and)\b|\s*\(|[.;]|$)`, 'i');
// Or asked in plain words: "What the notes mean".
// Or told for which claims ("Notes for claims above", "Remark code explanations", "Explanation of reason codes").
const REMARKS_HEADING_SRC = String.raw`(?:(?:remarks?|reason|adjustment|explanation|message|notes?|denial)(?:\s+codes?)?(?:\s+(?:explained|legend|key|explanations?|descriptions?|meanings?))?`
  + String.raw`|(?:code\s+)?legend|key\s+to\s+(?:the\s+)?(?:remark\s+)?codes|explanations?\s+of\s+(?:the\s+)?(?:remark|reason|adjustment|message|denial)?\s*codes`
  + String.raw`|what\s+(?:the|these|our)\s+(?:claim\s+|remark\s+|reason\s+)?(?:notes?|codes?|remarks?|messages?)\s+mean)`
  + String.raw`(?:\s+(?:for|on|about)\s+(?:the\s+|your\s+|these\s+|this\s+)?(?:claims?|services?|lines?|notice|statement)(?:\s+(?:above|below|listed|shown))?)?`;
// A paper set out in numbered sections numbers it too ("Section 3: Notes about your claims", "4. Notes").
const REMARKS_HEADING = new RegExp(`^(?:(?:section|part)\\s+\\d{1,2}\\s*[:.–—-]?\\s+|\\d{1,2}[.)]\\s+)?${REMARKS_HEADING_SRC}\\s*:?$`, 'i');
// The heading run into its explanations on one line ("What the notes mean: 1 Applied to your deductible.").
const REMARKS_HEADING_LEAD = new RegExp(`^${REMARKS_HEADING_SRC}\\s*:\\s+`, 'i');
// A code: letters and digits, a hyphen between maybe ("A2", "CO-97", "12"); a dash or a colon may set it apart.
const NOTE_CODE = String.raw`(?:[A-Z]{1,3}-?\d{1,4}|[A-Z]{1,3}|\d{1,3})(?:\s*[-–—:])?`;
// Its first explanation starts with its code ("Note: This is not a bill" is no explanation).
const CODE_FIRST = new RegExp(String.raw`^${NOTE_CODE}\s+\p{Lu}`, 'u');
const REMARK_LINE = /^([A-Z]{1,2}\d{1,4}|\d{1,3}):?$/;
const REMARK_LETTERS = /^[A-Z]{1,3}[:=)–-]?$/;

// A member's name printed before the member's number without a label of its
// own: "Winifred O. Mbeki · Beneficiary number 2KL9-RT4-QM81", or alone on the
// line right over it, set flush with the label's left or right edge.
function nameBeforeMemberId(layout) {
  const label = new RegExp(`(?:^|\\t|[·•|]\\s*)${labelSource(EOB_LABELS.memberId)}`, 'i');
  const lines = labelLines(layout);
  for (const [i, line] of lines.entries()) {
    const found = label.exec(line.text);
    if (!found) continue;
    // The label starting a cell of its own: the name over that cell.
    const starts = new RegExp(`^${labelSource(EOB_LABELS.memberId)}`, 'i');
    const cell = line.cells.find((other) => starts.test(other.text.trim()));
    if (cell) {
      const above = lines[i - 1];
      const close = above && !above.table && above.page === line.page && line.top - above.bottom < line.height;
      const over = close ? above.cells.find((other) => Math.min(Math.abs(other.left - cell.left), Math.abs(other.right - cell.right)) < line.height) : null;
      const name = over && !/:/.test(over.text) ? personValue(over.text) : '';
      if (name) return name;
    }
    if (!found.index) continue;
    const before = line.text.slice(0, found.index).split(/\t|\s[·•|]\s?/).map(collapse).filter(Boolean).pop();
    const name = before ? personValue(before) : '';
    if (name) return name;
  }
  return '';
}

// The day claims were processed, under its label; a period there ("Claims processed Jun 1 – Aug 31, 2025") is no
// one day, nor is a date in a sentence ("Claims processed after 21-DEC-2025 will appear on your next statement").
const PERIOD = /\s[–—-]\s|\b(?:through|thru)\b/i;
const PROCESSED_VERB = /\b(?:was|were|been|be|is|are|being|gets?|got)\s+processed\s*:?$/i;
// A period's label over the day's ("Claims processed Sep 1 – Sep 30" over "Date processed: 9/26/25") is passed by.
function processedOn(layout, lines) {
  const found = labelledValues(layout, labelSource(EOB_LABELS.processedDate), { lines: lines || labelLines(layout), isLabel: isEobLabel });
  for (const item of found) {
    const text = VALUE_OF.text(item.value);
    // A sentence's verb ends the cell, no label ("Your claim was processed" as a mail's subject, its time beside it).
    if (!text || (item.cell && PROCESSED_VERB.test(collapse(item.cell.text)))) continue;
    const sentence = (text.match(/(?:^|\s)\p{Ll}{2,}\b/gu) || []).length >= 2;
    // A date set after a word of time ("after 05/11/2025") bounds claims to come, and is no day they were processed.
    if (PERIOD.test(text) || sentence || /^(?:after|before|until|since|by|from|through|prior\s+to)\b/i.test(text)) continue;
    const date = VALUE_OF.date(item.value);
    if (date) return date;
  }
  return '';
}

function signedIn(layout) {
  for (const line of layout.lines.filter((candidate) => candidate.page === 0 && !candidate.table).slice(0, 4)) {
    if (!isMenu(line.text)) continue;
    const name = line.cells.map((cell) => /^(.+?)\s*[▾▼⌄]$/u.exec(collapse(cell.text))).find(Boolean);
    if (name && personValue(name[1])) return personValue(name[1]);
  }
  return '';
}

// The lines of an address set as a block at one left edge under the line that asks for it, close under each
// other, up to its city's line: one address, its lines joined. '' when no city's line ends it.
const ADDRESS_BLOCK_LINES = 5;
function addressBlockUnder(layout, line) {
  const parts = [];
  let above = line;
  let left = null;
  for (const next of layout.lines.slice(line.index + 1, line.index + 1 + ADDRESS_BLOCK_LINES)) {
    if (next.page !== line.page || next.table || next.top - bottomOf(above) > 1.2 * next.height) break;
    // Its first line starts under the asking line, never in a column beside it.
    const cell = left === null ? next.cells.find((other) => other.left > line.cells[0].left - 0.5 * next.height && other.left < line.right)
      : next.cells.find((other) => Math.abs(other.left - left) < 0.5 * next.height);
    if (!cell) break;
    left = cell.left;
    const text = beforeContacts(collapse(cell.text.split(/\s+[·|•]\s+/)[0]));
    if (!text || /^[^:]{1,30}:\s*$/.test(text)) break;
    // The address ends at its ZIP code, where its paragraph goes on ("… PA 17106. Your request must be received by …").
    const city = CITY_LINE.exec(text);
    parts.push((city ? text.slice(0, city.index + city[0].length) : text).replace(/[,.;]+$/, ''));
    if (city) return KIND_READERS.address(parts.join(', '));
    above = next;
  }
  return '';
}

// Where an appeal is sent: the block of lines under the line that asks for one and ends where the address
// begins, or under an address's own label set under such a sentence.
// A deadline told right after the appeal's address, in its paragraph ("… PA 17106. Your request must be
// received by 08/31/2025."): the sentence that follows the address says by when it must arrive.
const DEADLINE_AFTER_ADDRESS = new RegExp(String.raw`^[.,;]?\s*[^.]{0,60}?\b(?:must|should)\s+(?:be\s+)?(?:received|postmarked|filed|submitted|sent|made)\b[^.]{0,30}?\b(?:by|before|no\s+later\s+than|on\s+or\s+before)\s+(${PRINTED_DATE_SRC})`, 'i');
function deadlineAfterAddress(text, address) {
  const last = address.split(', ').pop();
  // The same city may stand in the letterhead too: each place it is printed.
  for (let at = text.indexOf(last); at >= 0; at = text.indexOf(last, at + 1)) {
    const found = DEADLINE_AFTER_ADDRESS.exec(text.slice(at + last.length));
    if (found && dateIn(found[1])) return dateIn(found[1]);
  }
  return '';
}

function appealBlock(layout) {
  for (const line of layout.lines) {
    if (line.table) continue;
    const text = collapse(line.text);
    const above = layout.lines[line.index - 1];
    const close = above && above.page === line.page && !above.table && line.top - bottomOf(above) < line.height;
    const asked = APPEAL_TO.test(close && !/[.!?:]$/.test(collapse(above.text)) ? `${collapse(above.text)} ${text}` : text)
      || (ADDRESS_TO.test(text) && close && new RegExp(APPEAL_CUE, 'i').test(above.text));
    const found = asked ? addressBlockUnder(layout, line) : '';
    if (found) return found;
    }
  return '';
}

const GREETING = /^(?:Hello|Hi|Dear|HELLO|DEAR)\s+(?:(?:Mr|Mrs|Ms|Miss|Mx)\.?\s+)?(\p{Lu}[^,:!]+?)\s*[,:!]?$/u;
function greeted(layout) {
  for (const line of layout.lines.filter((candidate) => candidate.page === 0 && !candidate.table).slice(0, 20)) {
    const found = GREETING.exec(collapse(line.cells[0].text));
    const name = found ? personValue(found[1]) : '';
    // A name of one word ("Dear Member,") names no one.
    if (name && name.includes(' ')) return name;
  }
  return '';
}

const BENEFICIARY_LABEL = String.raw`beneficiary(?:'s)?(?:\s+name)?`;
// A practice named a group ("Northridge Cardiology Group" beside its check number) ends in no group's label.
const endsNameGroup = (cell) => /^(?!(?:your|employer|plan|policy|union|member)\b)(?:\S+\s+){2,}group$/i.test(collapse(cell.text))
  && providers().readsAsOrganisation(collapse(cell.text));
function eobOwn(layout) {
  const own = {
    plan: planName(layout),
    member: readEobLabel(layout, 'member', null, 'person'),
    memberId: readEobLabel(layout, 'memberId', null, 'memberId'),
    group: readLabel(layout, EOB_LABELS.group, 'id', { isLabel: isEobLabel, anywhere: true, lines: labelLines(layout).filter((line) => !line.cells.some(endsNameGroup)) }),
    processedDate: processedOn(layout, null),
    appealBy: readEobLabel(layout, 'appealBy', null, 'date'),
    appealAddress: readEobLabel(layout, 'appealAddress', null, 'address'),
  };
  // A letter's greeting names whom it is written to ("Hello Odessa Carrow,", "Dear Ms. Carrow:").
  if (!own.member) own.member = greeted(layout);
  if (!own.member && own.memberId) own.member = nameBeforeMemberId(layout);
  // Where the plan names the sponsor as its member, the beneficiary named beside is the one cared for.
  if (own.member && readLabel(layout, [EOB_LABELS.member[0]], 'person', { isLabel: isEobLabel }) === own.member) {
    own.patient = readLabel(layout, [BENEFICIARY_LABEL], 'person', { isLabel: isEobLabel });
  }
  // An EOB mailed to its member names them in the envelope's window.
  if (!own.member) own.member = addressee(layout);
  // A page printed from the plan's website names whom it is signed in as beside the site's menu ("Grace Liu ▾").
  if (!own.member) own.member = signedIn(layout);
  const texts = layout.lines.map((line) => collapse(line.text));
  if (!own.appealBy) {
    const found = APPEAL_SENTENCE.exec(texts.join(' '));
    if (found) own.appealBy = dateIn(found[1] || found[2]);
  }
  if (!own.appealAddress) own.appealAddress = appealBlock(layout);
  if (!own.appealBy && own.appealAddress) own.appealBy = deadlineAfterAddress(texts.join(' '), own.appealAddress);
  if (!own.appealAddress) {
    const found = APPEAL_WRITE_TO.exec(texts.join(' '));
    if (found) own.appealAddress = KIND_READERS.address(found[1]);
  }
  return own;
}

// Explanations run on in one paragraph, each at its code after the sentence before ("… deductible. 2 Your 20%
// coinsurance."): each apart.
const runOnNotes = (text) => text.split(new RegExp(String.raw`(?<=[.!?])\s+(?=${NOTE_CODE}\s+\p{Lu})`, 'u')).map(collapse).filter(Boolean);

// The lines of a paragraph from line at on: each set close under the one before, no table's row.
function paragraphFrom(lines, at) {
  const own = [lines[at]];
  for (const next of lines.slice(at + 1)) {
    const last = own[own.length - 1];
    if (next.table || next.page !== last.page || next.top - last.bottom > 1.2 * last.height || REMARKS_HEADING.test(collapse(next.text))) break;
    // A line set out left of the paragraph's own edge (the page's fine print under a claim's indented notes) is none of it.
    if (next.cells[0].left < own[0].cells[0].left - own[0].height) break;
    own.push(next);
  }
  return own;
}

// The lines whose notes' heading runs into their explanations.
const notesLed = (lines) => lines.filter((line) => {
  const lead = !line.table && REMARKS_HEADING_LEAD.exec(collapse(line.text));
  return lead && CODE_FIRST.test(collapse(line.text).slice(lead[0].length));
});

// The notes' heading alone on its line, their paragraph set close under it ("What the claim notes mean" over "A This
// is your copay. B …").
function headsNotes(lines, i) {
  const line = lines[i];
  const next = lines[i + 1];
  if (!line || line.table || !REMARKS_HEADING.test(collapse(line.text))) return false;
  return Boolean(next && !next.table && next.page === line.page && next.top - line.bottom < 1.5 * line.height && CODE_FIRST.test(collapse(next.text)));
}
// The indexes of the lines that start notes' paragraphs, either kind.
const notesHeads = (lines) => lines.map((line, i) => (notesLed([line]).length || headsNotes(lines, i) ? i : -1)).filter((i) => i >= 0);

// The explanations run on after their heading from line at on, each apart.
function notesRunOn(lines, at) {
  const from = headsNotes(lines, at) ? at + 1 : at;
  const text = paragraphFrom(lines, from).map((own) => collapse(own.text.replace(/\t/g, ' '))).join(' ');
  return runOnNotes(text.replace(REMARKS_HEADING_LEAD, ''));
}

// The index of the first line after a claim's number whose notes' heading runs into them, -1 where another claim's
// number comes first.
function notesAfterClaim(layout, claim) {
  const at = layout.lines.findIndex((line) => line.text.includes(claim));
  for (let i = at + 1; at >= 0 && i < layout.lines.length; i += 1) {
    const line = layout.lines[i];
    const number = claimNumberOf(line) || claimUnderLabel(layout.lines, i);
    if (number && number !== claim) return -1;
    if (notesLed([line]).length || headsNotes(layout.lines, i)) return i;
  }
  return -1;
}

const RUN_ON_NOTES = new WeakSet();

// A claim's notes told after its number under the heading ("Claim H26-1006-448170: A This is your copay. B …").
const NOTES_OF_CLAIM = new WeakMap();

// The remark codes' explanations printed under their heading: "CO45: Charges exceed ...", one a code.
function remarkExplanations(layout) {
  const parts = [];
  const byClaim = new Map();
  NOTES_OF_CLAIM.set(parts, byClaim);
  let under = false;
  let claimOpen = '';
  const heads = notesHeads(layout.lines);
  for (const [i, line] of layout.lines.entries()) {
    const text = collapse(line.text);
    if (line.table) continue;
    // One such paragraph for the paper; where each claim prints its own, each is its claim's.
    if (!parts.length && heads.length > 1) break;
    if (!parts.length && heads.length === 1 && notesLed([line]).length) {
      parts.push(...notesRunOn(layout.lines, i));
      RUN_ON_NOTES.add(parts);
      break;
    }
    // Its notes printed once, in the plan's words, go to a claim of several only by its codes.
    if (heads[0] === i) RUN_ON_NOTES.add(parts);
    if (REMARKS_HEADING.test(text)) {
      under = true;
      continue;
    }
    if (!under) continue;
    const claim = claimNumberOf(line);
    const after = claim ? new RegExp(`^claim\\s*(?:number|no\\.?|#)?\\s*:?\\s*${claim.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}\\s*[:–—-]\\s+(\\S.*)$`, 'i').exec(text) : null;
    if (after) {
      byClaim.set(claim, collapse(after[1].replace(/\t/g, ' ')));
      claimOpen = /[.!?]$/.test(after[1]) ? '' : claim;
      continue;
    }
    // Its notes wrapped to the next line go on there.
    if (claimOpen && !claimNumberOf(line)) {
      byClaim.set(claimOpen, `${byClaim.get(claimOpen)} ${text}`);
      if (/[.!?]$/.test(text)) claimOpen = '';
      continue;
    }
    if (byClaim.size) break;
    const first = line.cells[0].words[0].text;
    // An explanation wrapped to the next line goes on there ("…you may be billed" / "for it.", "… the remaining" / "80%.").
    if (parts.length && (/^[a-z]/.test(text) || /^\$?\d[\d,.]*%?[.,;]?\s/.test(text)) && !/[.!?]$/.test(parts[parts.length - 1])) {
      parts[parts.length - 1] += ` ${text}`;
      continue;
    }
    // A code of letters alone ("B: Major services …") is set apart by its mark or its own cell, unlike a sentence's first word.
    const letters = REMARK_LETTERS.test(first) && (/[:=)–-]$/.test(first) || collapse(line.cells[0].text) === first);
    if ((!REMARK_LINE.test(first) && !letters) || line.cells.length > 3) {
      if (parts.length) break;
      continue;
    }
    parts.push(remarkText(line.text));
  }
  return parts;
}

// An explanation as the remarks box holds it: its code and its words, a dash printed between them only a mark
// of the layout ("A1 – Amount above the network rate").
const remarkText = (text) => collapse(text.replace(/\t/g, ' ')).replace(/^([A-Z]{0,3}\d{0,4}|\d{1,3})\s+[–—-]\s+(?=\S)/, '$1 ');

// Of the explanations printed for the whole EOB, those of the codes a claim's lines print, where it is one
// claim of several and its lines print any of them.
// Notes run on in one paragraph after their heading go to a claim of several only by the codes its lines print.
function claimRemarks(parts, formLines, several) {
  const codes = new Set(formLines.flatMap((line) => (line.fields.reasonCodes || '').split(', ')).filter(Boolean));
  const own = several ? parts.filter((part) => codes.has(part.split(/[\s:=–—-]+/)[0])) : [];
  if (several && !own.length && RUN_ON_NOTES.has(parts)) return '';
  return (own.length ? own : parts).join(' ');
}

// A claim's notes listed after its number printed again ("CLAIM 25163A04471 01 AMOUNT APPLIED TO MEMBER
// DEDUCTIBLE. 02 …"): each starts with its code, and a note wrapped to the next line goes on there.
function notesAfterNumber(lines, claim) {
  const at = lines.findIndex((line) => !line.table && claimNumberOf(line).startsWith(`${claim} `));
  if (at < 0) return '';
  const text = collapse(lines[at].text.replace(/\t/g, ' '));
  const found = new RegExp(`${claim.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}\\s+((?:[A-Z]{1,2}\\d{1,4}|\\d{1,3})\\s+\\p{Lu}.*)$`, 'u').exec(text);
  if (!found) return '';
  const parts = [found[1]];
  for (const line of lines.slice(at + 1)) {
    if (line.table || /[.!?]$/.test(parts[parts.length - 1]) || claimNumberOf(line) || line.page !== lines[at].page) break;
    parts.push(collapse(line.text.replace(/\t/g, ' ')));
  }
  return parts.join(' ');
}

// Without a heading over them, the explanations of the codes a claim's lines print, each line
// starting with its code ("PR1: Deductible amount. You owe this amount to the provider.").
// Or told in plain words ("About this claim: C1 …").
const NOTES_LEAD = /^(?:notes?|remarks?|messages?|explanations?|(?:reason|remark|message)\s+codes?|about\s+(?:this|the|your)\s+(?:claim|services?|visit|care))\s*:\s+/i;
function codesExplained(lines, formLines) {
  const codes = new Set(formLines.flatMap((line) => (line.fields.reasonCodes || '').split(', ')).filter(Boolean));
  const explains = (text) => {
    // Its sentence may start with a word of one letter ("A2 A copayment applies …").
    const found = /^([A-Z]{0,3}\d{0,4}|[a-z])(?:\s*[:=–—-]\s+\S|\s+(?=[A-Z](?:[a-z]|\s+[a-z])))/.exec(text);
    return Boolean(found && codes.has(found[1]));
  };
  const parts = [];
  // open: where the explanation being read goes on, the whole line or a box's cell beside another's (a box of
  // notes beside a box of amounts).
  let open = null;
  // A box set beside the notes ("Payment sent to:" over its payee) is none of them: it starts past a note's
  // sentence ended in its cell, with a label, or where it started on the lines above.
  let besideAt = Infinity;
  for (const line of lines) {
    // A note set close under a table's last row may have been taken into the table: a line of no figure that
    // explains a code is none of its rows.
    const notRow = !line.table || (!line.amountWords.length && CODE_EXPLAINED.test(line.text.trim()));
    const cut = notRow ? line.cells.findIndex((cell, k) => k > 0 && (/[.!?]$/.test(line.cells[k - 1].text.trim()) || /:$/.test(cell.text.trim())
      || cell.left >= besideAt - line.height)) : -1;
    if (cut > 0) besideAt = Math.min(besideAt, line.cells[cut].left);
    const ownText = cut > 0 ? line.cells.slice(0, cut).map((cell) => cell.text).join(' ') : line.text;
    // The heading run into the first explanation ("Notes: X42 Stress test …") is none of it.
    const text = collapse(ownText.replace(/\t/g, ' ')).replace(NOTES_LEAD, '');
    if (notRow && explains(text)) {
      parts.push(remarkText(text));
      open = /[.!?]$/.test(text) ? null : { line: true, left: line.cells[0].left };
      continue;
    }
    // A code set at the end of a line has its words on the next ("… primary plan. C2" over "The primary carrier …").
    const codeLast = parts.length && /(?:^|[.!?]\s)([A-Z]{0,3}\d{0,4})$/.exec(parts[parts.length - 1]);
    if (open && open.line && notRow && (/^[a-z]/.test(text) || (codeLast && codes.has(codeLast[1]) && /^[A-Z]/.test(text)))) {
      parts[parts.length - 1] += ` ${text}`;
      if (/[.!?]$/.test(text)) open = null;
      continue;
    }
    const beside = line.cells.slice(1).find((cell) => explains(collapse(cell.text)) || (open && open.left !== undefined
      && Math.abs(cell.left - open.left) < line.height && /^[a-z]/.test(cell.text)));
    if (!beside) {
      open = null;
      continue;
    }
    const own = collapse(beside.text);
    if (explains(own)) parts.push(own);
    else parts[parts.length - 1] += ` ${own}`;
    open = /[.!?]$/.test(own) ? null : { left: beside.left };
  }
  return onceEach(parts);
}

// A code's explanation printed again under each line it explains is told once for the claim.
const onceEach = (parts) => [...new Set(parts)].join(' ');

const LABEL_LAST_WORD = /\s(?:amount|amt|date|number|no\.?|total|id)$/i;
// "Pay-to provider" names whom the plan pays; "Paid to provider" may head the amount paid.
const PAYEE_LABELS = [String.raw`(?:payment|benefits?)\s+(?:sent\s+|made\s+|issued\s+)?to`, String.raw`check\s+(?:sent\s+|issued\s+|made\s+)?(?:to|payable\s+to)`, String.raw`paid\s+to`,
  String.raw`pay[\s-]+to(?:\s+provider)?`, 'payee'];

// A doctor's name: a person with a title or a credential.
function doctorValue(text) {
  const name = personValue(text);
  return name && (/^Dr\.?\s/i.test(name) || /,?\s+(?:MD|DO|DDS|DMD|DPM|DC|NP|PA(?:-C)?|PT|DPT|OD|PhD|RN|CRNA|LCSW)\.?$/i.test(name)) ? name : '';
}

// A practice's name with its doctor in brackets after it ("Wyndham Internal Medicine (Dr. Celeste Aranda)").
function bracketedDoctor(text) {
  const bracketed = /^(.+?)\s*\(([^()]+)\)$/.exec(text || '');
  const doctor = bracketed ? doctorValue(bracketed[2]) : '';
  return doctor ? { practice: organisationValue(bracketed[1]), doctor } : { practice: text, doctor: '' };
}

const SEEN_BY = /^(.+?)[,;]?\s+(?:seen|treated|examined)\s+by(?:\s+(.+))?$/i;
const seenDoctor = (text) => (text ? doctorValue(text) || personValue(text) : '');

// A text's parts set apart by a dot or a bar ("Brightwater Primary Care · Dr. Lorenzo Abatangelo").
const dotted = (text) => String(text || '').split(/\s+[·|•]\s+/).map(collapse).filter(Boolean);

// A practice's name under its label: a word alone that names no organisation ("Maximum" under a wrapped
// label's last word, "provider") is none, nor are words in lower case after a label's word ("Hospital days used").
// A paper's title after a label's word ("Hospital Indemnity Claim Statement") names what the paper is, not who gave care.
const PAPER_TITLE_END = /\b(?:statement|notice|summary|(?:claims?|benefits?)\s+payment|explanation\s+of\s+(?:\w+\s+)?benefits|eob)$/i;
function practiceName(text) {
  const name = organisationValue(text);
  return name && !PAPER_TITLE_END.test(name.trim()) && /[\p{Lu}\d]/u.test(name) && (/\s/.test(name.trim()) || providers().readsAsOrganisation(name)) ? name : '';
}

// The doctor named first on one of the two lines under a practice's name, at the name's left edge.
function doctorUnder(lines, practice) {
  const first = practice.split(' ')[0];
  for (const [i, line] of lines.entries()) {
    const at = line.words.findIndex((word, w) => word.text === first && cellText(line.words.slice(w, w + practice.split(' ').length)) === practice);
    if (at < 0) continue;
    const { left } = line.words[at];
    for (const next of lines.slice(i + 1, i + 3)) {
      if (next.page !== line.page || next.top - line.top > 3 * line.height) break;
      const cell = next.cells.find((other) => Math.abs(other.left - left) < 0.5 * line.height);
      const doctor = cell ? doctorValue(dotted(cell.text)[0]) : '';
      if (doctor) return doctor;
    }
  }
  return '';
}

// A line's cells, each with its words wrapped to the line under it in narrow type ("Riverbend Community Health" over
// "Center", "Dr. Yolanda Ferreira-" over "Boone"): that line prints no figure, date or address, and each of its cells
// stands under one of these.
function cellsWrapped(layout, line) {
  const texts = line.cells.map((cell) => collapse(cell.text));
  const next = layout.lines[line.index + 1];
  if (!next || next.table || next.page !== line.page || next.amountWords.length || next.hasDate || next.top - line.bottom > line.height
    || next.cells.some((cell) => isAddressPart(collapse(cell.text)) || /:/.test(cell.text))) return texts;
  const under = next.cells.map((cell) => line.cells.findIndex((own) => Math.abs(own.left - cell.left) < 0.5 * line.height));
  if (under.some((k) => k < 0) || new Set(under).size !== under.length) return texts;
  next.cells.forEach((cell, c) => {
    const k = under[c];
    texts[k] = /\p{L}-$/u.test(texts[k]) ? `${texts[k]}${collapse(cell.text)}` : `${texts[k]} ${collapse(cell.text)}`;
  });
  return texts;
}

const STATUS_AFTER_NAME = /\s*(?:[,;]|\s[-–—·|•]|\s)\s*((?:in|out[\s-]+of)[\s-]+network)\s*\.?$/i;

// A claim's identity from the lines of its block.
// head: the EOB's own lines, above its claims, where no block is headed by a provider's name.
function claimIdentity(layout, lines, head = false) {
  const inBlock = labelLines(layout).filter((line) => lines.includes(line));
  const read = (id, kind) => readEobLabel(layout, id, inBlock, kind);
  const identity = {
    patient: read('patient', 'person'),
    practice: read('practice', 'organisation'),
    doctor: read('doctor', 'person'),
    npi: read('npi', 'npi'),
    tin: read('tin', 'tin'),
    network: read('network', 'network'),
    checkNo: read('checkNo', 'id'),
  };
  // The provider's network status after its name and a comma or a dash ("Provider: Lakeview Clinic (Dr. Ann Cho),
  // in network") is the claim's network, no part of the name.
  // So under a doctor's label, where the name is an organisation's ("Treating provider: Lakeview Clinic, in network").
  for (const id of identity.practice ? [] : ['practice', 'doctor']) {
    const text = read(id, 'text');
    const status = STATUS_AFTER_NAME.exec(text);
    // Only a name right before it: a run of facts set apart by dots ("… · NPI 1386204957 · In network") is another's.
    const before = status ? text.slice(0, status.index) : '';
    const name = before && !/[·•|\t]|\d{3}/.test(before) ? organisationValue(before) : '';
    if (!name || (id === 'doctor' && !providers().readsAsOrganisation(bracketedDoctor(name).practice))) continue;
    identity.practice = name;
    if (!identity.network) identity.network = KIND_READERS.network(status[1]);
    break;
  }
  // A practice printed with its doctor beside it ("Provider: Brookside Family Medicine   Dr. Wendell Ames"),
  // or over them (a provider's box: its name, its doctor, its address).
  // A label's word after another label ("Facility Claim" in a title) names no practice.
  if (identity.practice && isEobLabel(identity.practice)) identity.practice = '';
  if (identity.practice && !practiceName(identity.practice)) identity.practice = '';
  // A doctor printed where the provider is named is the claim's doctor, not its practice.
  if (identity.practice && doctorValue(identity.practice)) {
    if (!identity.doctor) identity.doctor = doctorValue(identity.practice);
    identity.practice = '';
  }
  for (const item of labelledValues(layout, labelSource(EOB_LABELS.practice), { lines: inBlock, isLabel: isEobLabel, paragraph: true })) {
    // Its doctor may stand in brackets in a cell of their own ("(Anselm Kovac, MD)").
    const pieces = (item.pieces || [item.value]).map((piece) => piece.replace(/^\(([^()]+)\)$/, '$1'));
    const seen = SEEN_BY.exec(pieces[0]);
    const name = practiceName(seen ? seen[1] : pieces[0]);
    if (name && !doctorValue(name)) {
      identity.practice = identity.practice || name;
      if (!identity.doctor) identity.doctor = (seen && seenDoctor(seen[2])) || pieces.slice(1).map(doctorValue).find(Boolean) || '';
    } else if (!identity.doctor && doctorValue(pieces[0])) {
      identity.doctor = doctorValue(pieces[0]);
    }
  }
  // A doctor's label over a practice's name ("Treating Provider" over "Cornerstone Rehab", its doctor under it) names the practice.
  if (!identity.practice) {
    for (const item of labelledValues(layout, labelSource(EOB_LABELS.doctor), { lines: inBlock, isLabel: isEobLabel, paragraph: true })) {
      const pieces = item.pieces || [item.value];
      const name = organisationValue(pieces[0]);
      if (!name || doctorValue(name) || !providers().readsAsOrganisation(name)) continue;
      identity.practice = name;
      if (!identity.doctor || identity.doctor === personValue(pieces[0])) identity.doctor = pieces.slice(1).map(doctorValue).find(Boolean) || '';
      break;
    }
  }
  // A doctor printed with their practice after them ("Dentist: Dr. Owen Baptiste, Canyon Ridge Family Dentistry").
  if (!identity.doctor) {
    const both = providers().splitPractice(read('doctor', 'text'));
    if (both.doctor && both.practice && personValue(both.doctor) && organisationValue(both.practice)) {
      identity.doctor = personValue(both.doctor);
      if (!identity.practice) identity.practice = organisationValue(both.practice);
    }
  }
  // A network status printed after the practice's name ("Harbor Point Endodontics (Out of Network)") is the claim's network.
  const status = /\s*[([]\s*((?:in|out[\s-]+of)[\s-]+network)\s*[)\]]\s*$/i.exec(identity.practice) || STATUS_AFTER_NAME.exec(identity.practice);
  if (status) {
    identity.practice = identity.practice.slice(0, status.index).trim();
    if (!identity.network) identity.network = KIND_READERS.network(status[1]);
  }
  // Its doctor after words that say so ("Brightwater Primary Care, seen by Dr. Lorenzo Abatangelo").
  const seen = SEEN_BY.exec(identity.practice || '');
  if (seen && organisationValue(seen[1])) {
    identity.practice = organisationValue(seen[1]);
    if (!identity.doctor) identity.doctor = seenDoctor(seen[2]);
  }
  const inBrackets = bracketedDoctor(identity.practice);
  if (inBrackets.doctor) {
    identity.practice = inBrackets.practice;
    if (!identity.doctor) identity.doctor = inBrackets.doctor;
  }
  // A doctor set after the practice's name with a dot between ("Lakeside Allergy Center · Dr. Henrietta Moffat").
  if (identity.practice && !identity.doctor) identity.doctor = dotted(read('practice', 'text')).slice(1).map(doctorValue).find(Boolean) || '';
  // A provider's box: the doctor's name under the practice's, set at its left edge, their number and network
  // after it with dots between ("Dana Veltri, DC · NPI 1386204957 · In network").
  if (identity.practice && !identity.doctor) identity.doctor = doctorUnder(inBlock, identity.practice);
  // A practice and its doctor set apart by a slash ("TRI-COUNTY PHYSICAL THERAPY / L. VENKATARAMAN"), the doctor's
  // credential maybe wrapped to the start of the next line ("PT  NPI 1902846173").
  const slashed = /^(.+?)\s+\/(?:\s+(.+))?$/.exec(identity.practice || '');
  if (slashed && providers().readsAsOrganisation(slashed[1]) && (!slashed[2] || personValue(slashed[2]))) {
    identity.practice = slashed[1];
    const at = slashed[2] ? lines.findIndex((line) => collapse(line.text).includes(slashed[2])) : -1;
    const next = at >= 0 ? lines[at + 1] : null;
    const credential = next && next.page === lines[at].page && /^(?:MD|DO|DDS|DMD|DPM|DC|NP|PA|PT|DPT|OD|PhD|RN|CRNA|LCSW)$/.test(next.words[0].text) ? next.words[0].text : '';
    if (!identity.doctor && slashed[2]) identity.doctor = doctorValue(`${slashed[2]} ${credential}`) || personValue(slashed[2]);
  }
  // A doctor's name printed beside the practice's is taken apart.
  const named = providers().splitPractice(identity.practice);
  if (named.doctor) {
    identity.practice = named.practice;
    if (!identity.doctor) identity.doctor = personValue(named.doctor);
  }
  let leadingDate = '';
  if (!identity.practice) {
    // The provider named on the claim number's own line: "Bayfront Clinical Laboratory — Claim # 31-25-4410-0093".
    const claimLine = lines.find((line) => claimNumberOf(line));
    // Its doctor may stand in a cell of their own between ("Riverbend Health Center  — Dr. Yolanda Boone  Claim 2026…").
    // A claim's count set before the name ("Claim 1 · Harborview Pediatric Associates") is no part of it.
    // So are the count, a dot or the day of care set in cells of their own before it ("Claim 1 | · | Harborview …").
    const cells = claimLine ? cellsWrapped(layout, claimLine).map((text, k) => (k ? text : text.replace(CLAIM_COUNT_BEFORE, ''))) : [];
    const lead = cells.findIndex((text) => !CLAIM_COUNT_ALONE.test(collapse(text)) && !/^[·•|–—-]$/.test(collapse(text)) && !DATE_ALONE.test(collapse(text)));
    const ahead = lead > 0 && lead < cells.length - 1 ? cells.slice(0, lead) : [];
    const before = claimLine && /^([^\t]+?)(?:\s+[—–·|•-]\s+|\s*\t\s*)(?:([—–-]?\s*[^\t]+?)\t\s*)?(?:claim|icn)\b/i.exec(cells.slice(ahead.length).join('\t').trim());
    const dayAhead = ahead.map((text) => (DATE_ALONE.test(collapse(text)) ? dateOf(text) : '')).find(Boolean);
    if (before && dayAhead) leadingDate = dayAhead;
    if (!identity.npi) identity.npi = KIND_READERS.npi(cells.find((text) => new RegExp(`^(?:${EOB_LABELS.npi.join('|')})\\s*:?\\s*\\d`, 'i').test(text)) || '');
    const between = before && before[2] ? doctorValue(before[2].replace(/^[—–-]\s*/, '')) : '';
    // The day of care set before the name, a group's heading in a table of visits ("October 27, 2026  Lakeshore
    // Physical Therapy  Claim CCN-…"), is the claim's date, no part of the name.
    const day = before ? LEADING_DATE.exec(before[1]) : null;
    if (day && dateOf(day[1])) leadingDate = dateOf(day[1]);
    // Its name before its address ("Hollis Family Medicine, 14 Elm St, Keene, NH 03431 · Claim 26079-114402").
    const name = before && (!before[2] || between) ? givenBy(before[1].slice(day ? day[0].length : 0)).split(/,\s*(?=\d)/)[0] : '';
    if (name && organisationValue(name) && providers().readsAsOrganisation(name)) {
      identity.practice = organisationValue(name);
      if (between && !identity.doctor) identity.doctor = between;
    }
  }
  // A person named on the claim number's own line, with no label ("Priya Owusu-Lindqvist   Claim 6C0917-4402"): its patient.
  if (!identity.patient && lines !== layout.lines) {
    const claimLine = lines.find((line) => claimNumberOf(line));
    const before = claimLine && /^([^\t]+?)(?:\s+[—–·|•-]\s+|\s*\t\s*|\s+)(?:claim|icn)\b/i.exec(claimLine.text.trim());
    // "For Renata J. Okafor · Claim …": whom the claim is for.
    // A count of visits set there ("Visit 19 of 20") names no one: a name prints no figure.
    const person = before && !/[:\d]/.test(before[1]) ? personValue(before[1].replace(/^for\s+/i, '')) : '';
    if (person) identity.patient = person;
  }
  if (!identity.practice && lines !== layout.lines && !head) {
    // A claim block headed by its provider's name (a notice grouped by provider).
    for (const [k, line] of lines.entries()) {
      // The claim's own line may head the block, its patient on it, the provider's line under it.
      if ((line.table && !line.group) || (claimNumberOf(line) && k > 0)) break;
      if (claimNumberOf(line)) continue;
      // A band's number before it ("1  Prairie Ridge Internal Medicine") is no part of its name.
      const first = line.cells.find((cell) => !/^#?\d{1,2}[.)]?$/.test(cell.text.trim()));
      if (!first) continue;
      // Or the heading says whose care it was and who gave it ("Care for Noor Halvorsen from Lakeshore Pediatric Partners").
      const careFor = CARE_FOR.exec(collapse(first.text));
      if (careFor) {
        const person = personValue(careFor[1]);
        const from = organisationValue(careFor[2]);
        if (person && !identity.patient) identity.patient = person;
        if (from && providers().readsAsOrganisation(from)) identity.practice = from;
        break;
      }
      // Its name before its address and claim number ("Hollis Family Medicine, 14 Elm St · Claim 26079-114402").
      let name = organisationValue(first.text.split(/\s+[·|•]\s+|,\s*(?=\d)|\s+[—–]\s+/)[0]);
      let { doctor } = bracketedDoctor(name);
      if (doctor) name = bracketedDoctor(name).practice;
      // Or after it with a comma ("Cascade Emergency Physicians, Dana Whitcomb, DO").
      const apart = !doctor && name ? providers().splitPractice(name) : {};
      if (apart.doctor && apart.practice && personValue(apart.doctor) && organisationValue(apart.practice)) {
        doctor = personValue(apart.doctor);
        name = organisationValue(apart.practice);
      }
      if (name && providers().readsAsOrganisation(name)) {
        identity.practice = name;
        if (doctor && !identity.doctor) identity.doctor = doctor;
        // After a dot or a dash ("Bayou Ridge Dermatology – Dr. Carmen Whitlock").
        if (!identity.doctor) identity.doctor = first.text.split(/\s+[·|•—–]\s+/).map(collapse).slice(1).map(doctorValue).find(Boolean) || '';
        // Or on the line under it, before the network ("Priya Nandakumar, MD · In network").
        const next = lines[k + 1];
        if (!identity.doctor && next && !next.table) identity.doctor = doctorValue(dotted(next.cells[0].text)[0]);
        break;
      }
    }
  }
  // "For Delphine Arceneaux · In network" at the head of a claim's own block: whom the claim is for.
  if (!identity.patient && lines !== layout.lines && !head) {
    const top = lines.slice(0, Math.max(0, lines.findIndex((line) => line.table)) || lines.length).slice(0, 4);
    const person = top.flatMap((line) => line.cells).map((cell) => /^for\s+([^·•|]+?)(?:\s+[·•|]\s+|$)/i.exec(collapse(cell.text)))
      .map((found) => (found ? personValue(found[1]) : '')).find(Boolean);
    if (person) identity.patient = person;
  }
  // Cells kept apart: a label's run of cells ("Payment issued to | Check / EFT No.") is no sentence.
  const blockText = runningText(lines);
  // "We paid Bayou Ridge Dermatology by electronic transfer (EFT 771043982)": whom, with how, no "to".
  // "We sent check 3318820 to you, Delphine Arceneaux, because …": the member paid, named after "you".
  const byTransfer = PAID_BY_TRANSFER.exec(blockText) || SENT_TO_YOU.exec(blockText);
  // A copy of a letter sent to someone is no payment to them.
  const sent = PAYMENT_SENT.exec(blockText);
  const paid = (sent && paymentSentenceHolds(blockText, sent[0]) ? sent : null) || byTransfer;
  const sentTo = paid ? payeeInCells(lines, lastFirstOn(collapse(paid[1]), blockText.slice(paid.index + paid[0].length))) : '';
  const payee = sentTo ? payeeOf(layout, identity, sentTo) : '';
  if (payee) identity.payee = payee;
  // "Check 50092214 for $739.60 has been mailed to …": the check's number inside the sentence.
  if (!identity.checkNo) {
    const check = CHECK_IN_SENTENCE.exec(blockText);
    if (check) identity.checkNo = check[1];
  }
  // "… to Keystone Labs by EFT 6610042871", "… to Puget Heart, check no. 3309203", "… (EFT 4410928)": how the payment went, after whom it went to.
  if (!identity.checkNo && paid) {
    const how = CHECK_AFTER_PAYEE.exec(blockText.slice(paid.index + paid[0].length));
    if (how) identity.checkNo = how[1] || /^eft$/i.test(how[2]) ? `EFT ${how[3]}` : how[3];
  }
  // "We sent check 3318820 to …": the check's number before whom it went to.
  if (!identity.checkNo && paid) {
    const sent = CHECK_SENT.exec(blockText);
    if (sent) identity.checkNo = sent[1];
  }
  // "Payment  Check 00418827 to Lindenfield Orthopedic Associates": how the payment went and to whom, under its label.
  if (!head && (!identity.payee || !identity.checkNo)) {
    const sent = CHECK_TO.exec(readLabel(layout, [String.raw`payment(?:\s+(?:sent|made|issued|details?))?`], 'text', { lines: inBlock, isLabel: isEobLabel }) || '');
    const payee = sent ? organisationValue(sent[3]) : '';
    if (payee && !identity.payee && (providers().readsAsOrganisation(payee) || (identity.patient && personValue(payee) === identity.patient))) identity.payee = payee;
    if (sent && !identity.checkNo) identity.checkNo = /^eft$/i.test(sent[1]) ? `EFT ${sent[2]}` : sent[2];
  }
  // "Payment to: Maple Terrace Dental Arts": who the plan paid, under its label.
  // The next label of a row of labels over their values ("PAYEE  CHECK AMOUNT"), set in capitals like a name, names no payee.
  const paidLines = [...inBlock, ...paymentLabelRows(lines)].sort((a, b) => a.index - b.index);
  const payeeLabel = { lines: paidLines, isLabel: (text) => isEobLabel(text) || LABEL_LAST_WORD.test(text.trim()) };
  if (!identity.payee) identity.payee = readLabel(layout, PAYEE_LABELS, 'name', payeeLabel);
  if (!identity.checkNo) identity.checkNo = readEobLabel(layout, 'checkNo', paidLines, 'id');
  // "Paid to  Lakeside Regional Hospital — Check 7730418": the way it was paid run on after the name.
  if (!identity.payee || !identity.checkNo) {
    const way = payeeWithWay(readLabel(layout, PAYEE_LABELS, 'text', payeeLabel));
    if (way.payee && !identity.payee) identity.payee = way.payee;
    if (way.checkNo && !identity.checkNo) identity.checkNo = way.checkNo;
  }
  // Told in other words than those above ("Benefits of $64.20 were deposited to Harbor Dental by ACH 55120877").
  // Only from a claim block's own number on: a sentence over it closes the claim above.
  const from = lines === layout.lines || head ? 0 : Math.max(0, lines.findIndex((line) => claimNumberOf(line)));
  const told = paymentTold(lines.slice(from).map((line) => line.text.replace(/ +/g, ' ').trim()).join('\n'), (name) => payeeOf(layout, identity, name), [identity.practice, identity.patient]);
  if (!identity.payee && told.payee) identity.payee = told.payee;
  // A label's sentence read as its value ("The check number is 0048813") is no number; the sentence's own is.
  if (told.checkNo && (!identity.checkNo || /\p{Ll}{2}/u.test(identity.checkNo))) identity.checkNo = told.checkNo;
  // A doctor's box (their name over their practice's and its address) names the practice too.
  if (!identity.practice && identity.doctor) {
    for (const item of labelledValues(layout, labelSource(EOB_LABELS.doctor), { lines: inBlock, isLabel: isEobLabel, paragraph: true })) {
      const pieces = item.pieces || [];
      const at = pieces.findIndex((piece) => personValue(piece) === identity.doctor);
      const practice = at >= 0 && pieces[at + 1] ? organisationValue(pieces[at + 1]) : '';
      if (practice && providers().readsAsOrganisation(practice)) {
        identity.practice = practice;
        break;
      }
    }
  }
  const serviceDate = readLabel(layout, STATEMENT_LABELS.visitFrom, 'date', { lines: inBlock, isLabel: isEobLabel }) || leadingDate;
  // "Received Jun 12, 2025 Processed Jun 19, 2025 In network": a claim's facts run together in one cell, each word before its value.
  // A group's row heading the claim's rows in its table is the claim's own too.
  const own = inBlock.filter((line) => !line.table || line.group).map((line) => line.text);
  const runTogether = own.map((text) => PROCESSED_IN_RUN.exec(text)).find(Boolean);
  const processed = processedOn(layout, inBlock) || (runTogether ? dateOf(runTogether[1]) : '');
  if (processed) identity.processedDate = processed;
  if (!identity.network) {
    const status = own.map((text) => NETWORK_ALONE.exec(text)).find(Boolean);
    if (status) identity.network = KIND_READERS.network(status[1]);
  }
  const ownLines = lines.filter((line) => !line.table || line.group);
  if (!identity.network && !head) identity.network = ownLines.map((line) => networkTold(collapse(line.text))).find(Boolean) || '';
  // A heading naming the visit's provider ("Your visit to Lindenmoor Podiatry", "Your stay at Mercy General").
  if (!identity.practice || !identity.doctor) {
    const visited = ownLines.flatMap((line) => line.cells).map((cell) => VISIT_TO.exec(collapse(cell.text))).find(Boolean);
    const name = visited ? visited[1].replace(/[.:]$/, '') : '';
    if (name && doctorValue(name)) identity.doctor = identity.doctor || doctorValue(name);
    else if (name && !identity.practice && practiceName(name) && providers().readsAsOrganisation(practiceName(name))) identity.practice = practiceName(name);
  }
  // What the claim's caption tells by the pieces' own kinds, where no label or rule above read it.
  // A paper of one claim: its caption is the row opening it under the services table's heading.
  const numberAt = lines === layout.lines ? lines.findIndex((line) => claimNumberOf(line)) : -1;
  const opening = numberAt > 1 && lines.slice(0, numberAt - 1).some((line) => line.table) ? lines.slice(numberAt - 1) : null;
  if (!head && (lines !== layout.lines || opening)) {
    const caption = captionFacts(opening || lines);
    for (const id of ['practice', 'doctor', 'patient', 'network', 'npi']) if (!identity[id] && caption[id]) identity[id] = caption[id];
  }
  // The network status a caption runs on after the practice's name ("Northgate Internal Medicine, In network").
  const statusAfter = STATUS_AFTER_NAME.exec(identity.practice || '');
  if (statusAfter && statusAfter.index) {
    identity.practice = identity.practice.slice(0, statusAfter.index).trim();
    if (!identity.network) identity.network = KIND_READERS.network(statusAfter[1]);
  }
  return { identity, serviceDate };
}

// A block's lines as running text. A line of a box set beside (wholly right or left of the line's last cell) that
// stands between that cell and its rest wrapped under it ("Payment sent to Crestmoor Imaging" over "Associates",
// "Provider billed $186.00" beside between them) is read after the rest, apart from it.
function runningText(lines) {
  const list = [...lines];
  const apart = new Set();
  for (let i = 0; i + 2 < list.length; i += 1) {
    const [line, beside, rest] = list.slice(i, i + 3);
    const last = line.cells[line.cells.length - 1];
    if (beside.page === line.page && rest.page === line.page && rest.top - line.top <= WRAPPED_PITCH * line.height
      && beside.cells.every((cell) => cell.left > last.right + line.height || cell.right < last.left)
      && rest.cells.length === 1 && Math.abs(rest.cells[0].left - last.left) < 0.5 * line.height) {
      list[i + 1] = rest;
      list[i + 2] = beside;
      apart.add(beside);
    }
  }
  return list.map((line) => `${apart.has(line) ? '\t' : ' '}${line.text.replace(/ +/g, ' ').trim()}`).join('').trim();
}

// A payee told in a sentence: an organisation's name, or a person the paper names elsewhere (the patient or
// the member), else ''.
function payeeOf(layout, identity, told) {
  const payee = organisationValue(told.trim());
  if (payee && providers().readsAsOrganisation(payee)) return payee;
  const person = personValue(told.trim());
  const named = person && [identity.patient, ...labelLines(layout).map((line) => line.text)].some((text) => text && providers().nameKey(text).includes(providers().nameKey(person)));
  return named ? person : '';
}

const CLAIM_COUNT_ALONE = /^claim\s+\d{1,2}(?:\s+of\s+\d{1,2})?$/i;
const DATE_ALONE = new RegExp(String.raw`^(?:${PRINTED_DATE_SRC})$`, 'i');
const CLAIM_COUNT_BEFORE = /^claim\s+\d{1,2}(?:\s+of\s+\d{1,2})?\s*[·•|:–—-]\s*(?=\p{Lu})/iu;
const LEADING_DATE = new RegExp(String.raw`^(${PRINTED_DATE_SRC})\s+(?=\p{L})`, 'iu');
// A sentence's "was processed" runs into no fact ("Your claim was processed  3/12/26, 6:48 AM", a mail's subject and its time).
const PROCESSED_IN_RUN = new RegExp(String.raw`(?<!\b(?:was|were|been|be|is|are|being|gets?|got)\s+)\b(?:date\s+)?(?:processed|adjudicated|finali[sz]ed)(?:\s+(?:on|date))?\s*:?\s+(${PRINTED_DATE_SRC})`, 'i');
// The network printed alone, not inside a sentence: a cell of its own, or the end of a run of facts after a date.
// A carrier's word for it: a participating provider ("PAR") is in its network, a non-participating one out of it.
const NETWORK_ALONE = /(?:^|\t|\s[·•|]\s|\d[,;]?\s+)((?:in|out[\s-]+of)[\s-]+network|(?:non[\s-]?)?par(?:ticipating)?)(?:\s+(?:provider|dentist|doctor|physician|facility|pharmacy))?\s*(?=$|\t|\s[·•|]\s)/i;

const VISIT_TO = /^(?:[Yy]our\s+)?(?:[Vv]isit|[Aa]ppointment|[Ss]tay|[Cc]are|[Ss]ervices?|[Tt]reatment)\s+(?:to|at|with)\s+(\p{Lu}.+)$/u;

// The network told of the provider in a sentence ("This provider is in network for your plan", "Your dentist is not
// in our network", "The facility was a participating provider").
const NETWORK_SENTENCE = /\b(?:this|the|your)\s+(?:provider|doctor|dentist|facility|practice|pharmacy|physician|clinician|therapist|clinic|hospital|laboratory|lab|supplier)(?:\s+you\s+saw)?\s+(?:is|was)\s+(not\s+)?(?:an?\s+)?(in|out[\s-]+of|non[\s-]?participating|participating)(?:[\s-]+(?:(?:the|your|our)\s+)?(?:plan's\s+)?network)?\b/i;
// A condition's sentence ("If the provider is not in our network, …") tells no claim's.
const CONDITION_BEFORE = /\b(?:if|when|whether|unless|where|whenever|in\s+case)\b[^.!?]*$/i;
function networkTold(text) {
  const found = NETWORK_SENTENCE.exec(text);
  if (!found || (/^(?:in|out)/i.test(found[2]) && !/network/i.test(found[0])) || CONDITION_BEFORE.test(text.slice(0, found.index))) return '';
  const out = /^(?:out|non)/i.test(found[2]);
  return Boolean(found[1]) !== out ? 'Out of network' : 'In network';
}

const PAID_BY_TRANSFER = /\b[Ww]e\s+paid\s+(?!(?:the|your?|our)\b)(\p{Lu}[^,.;()\t]+?)(?=\s+(?:by|via)\s+(?:electronic\s+(?:funds\s+)?transfer|direct\s+deposit|eft|check|cheque)\b)/u;
const SENT_TO_YOU = /\b(?:sent|mailed|issued)\s+(?:a\s+)?(?:payment|check|cheque)(?:\s+(?:number\s+|no\.?\s*|#\s*)?[A-Z]{0,3}\d{5,})?(?:\s+(?:of\s+|for\s+)?\$?[\d,]+\.\d{2})?\s+to\s+you,\s+(\p{Lu}[^,.;()]+?)(?=,)/u;
const CHECK_TO = /^(check|cheque|eft)\s+(?:number\s+|no\.?\s*|#\s*)?([A-Z]{0,3}\d{5,})\s+(?:(?:sent|issued|paid|mailed)\s+)?to\s+(.+)$/i;
const CHECK_SENT = /\b(?:sent|mailed|issued)\s+(?:you\s+)?(?:a\s+)?(?:check|cheque)\s+(?:number\s+|no\.?\s*|#\s*)?([A-Z]{0,3}\d{5,})\b/i;
// The transfer spelled out ("by electronic funds transfer, reference EFT 7730915") is an EFT.
const CHECK_AFTER_PAYEE = /^\s*[,(]?\s*(?:(?:by|via|with|on)\s+)?(?:(electronic\s+(?:funds?\s+)?transfer|direct\s+deposit)\s*[,(]?\s*(?:(?:reference|ref\.?|trace|confirmation)(?:\s+(?:number|no\.?|#))?\s*)?(?:eft\s+)?|(check|cheque|eft)\s+(?:number\s+|no\.?\s*|#\s*)?)([A-Z]{0,3}\d{5,})\b/i;
const CHECK_IN_SENTENCE = /\b(?:check|cheque|eft)\s+(?:number\s+|no\.?\s*|#\s*)?([A-Z]{0,3}\d{5,})\s+(?:for|in\s+the\s+amount\s+of)\s+\$?[\d,]+\.\d{2}/i;

// A line made of a claim's labelled amounts, for a claim printed without a table.
const LABELLED_LINE = {
  billed: [String.raw`(?:amount\s+|amt\.?\s+|total\s+)?billed(?:\s+(?:amount|amt\.?|charges?))?`, String.raw`(?:total\s+|submitted\s+|billed\s+)?charges?`, String.raw`(?:total\s+)?amount\s+(?:charged|submitted)`, String.raw`total\s+(?:charged|submitted)`,
    String.raw`(?:your\s+)?provider\s+(?:billed|charged?)`, String.raw`amount\s+(?:the\s+|your\s+)?provider\s+(?:billed|charged)`, 'submitted',
    String.raw`billed\s+by\s+(?:the\s+|your\s+)?provider`, String.raw`charges?\s+(?:submitted|billed)`],
  discount: [String.raw`(?:plan|network|provider|member|your|total|negotiated|contract(?:ual)?)\s+(?:discount|savings|reduction)`, 'discount', String.raw`amount\s+not\s+allowed`, 'savings', String.raw`amount\s+saved`,
    String.raw`contractual\s+adjustment`],
  allowed: [String.raw`(?:plan\s+)?allowed(?:\s+amount)?`, String.raw`(?:amount|approved)\s+(?:allowed|amount)`, String.raw`plan\s+allowance`,
    String.raw`(?:medicare|medicaid|plan|program|state)[-\s]+approved(?:\s+amount)?`, String.raw`amount\s+approved`, 'allowable', String.raw`eligible\s+(?:amount|expense)`,
    String.raw`(?:negotiated|repriced|contracted)\s+(?:rate|amount)`, String.raw`usual\s*(?:&|and)\s*customary(?:\s+(?:fee|amount|charge))?`, String.raw`ucr(?:\s+(?:fee|amount))?`],
  paid: [String.raw`(?:plan|insurance|insurer|carrier|benefit|amount|medicare|medicaid|program)\s+paid(?:\s+(?:provider|to\s+provider))?`, String.raw`paid\s+by\s+(?:the\s+)?(?:plan|insurance|insurer|program)`, String.raw`plan\s+payment`, String.raw`plan(?:'s)?\s+(?:share|portion|pays)`,
    String.raw`we\s+paid`, String.raw`amount\s+we\s+paid`, String.raw`benefit\s+amount`, String.raw`total\s+benefits?`, String.raw`benefits?\s+(?:payable|paid)`, String.raw`(?:amount|total)\s+payable`, String.raw`reimburs(?:ed|ement)(?:\s+amount)?`],
  deductible: [String.raw`(?:(?:applied\s+to|towards?)\s+(?:your\s+|the\s+)?)?deductible(?:\s+applied)?`],
  copay: [String.raw`(?:your\s+|office\s+|visit\s+)?co-?pay(?:ment)?`],
  coinsurance: [String.raw`(?:your\s+)?co-?insurance(?:\s+share)?`],
  notCovered: [String.raw`(?:amount\s+)?not\s+covered`, String.raw`non-?covered(?:\s+(?:amount|charges?))?`, String.raw`excluded(?:\s+amount)?`, String.raw`(?:amount\s+denied|denied\s+amount)`, String.raw`ineligible(?:\s+amount)?`],
  owe: [String.raw`(?:amount\s+|what\s+)?you\s+(?:may\s+)?(?:owe|pay)`, String.raw`(?:amount\s+)?(?:the\s+|your\s+)?provider\s+may\s+bill\s+you`, String.raw`your\s+(?:total\s+)?(?:responsibility|share|cost|portion|liability|cost\s+share)`,
    String.raw`(?:${PERSON})\s+(?:responsibility|resp\.?|owes|share|liability|pays|portion|cost\s+share|balance)`, String.raw`your\s+balance`, String.raw`(?:maximum\s+)?you\s+may\s+be\s+(?:billed|charged)`],
};

// A claim's totals printed as a sum ("Billed $191.00 − Network discount $87.90 − Plan paid $83.10 = You owe $20.00"):
// what was billed or allowed opens it, the plan's payment is taken off, what the member owes or the allowed amount
// is what it comes to.
const CLAIM_SUM_FITS = { billed: (term) => term.first && term.sign === 1, allowed: (term) => (term.first && term.sign === 1) || term.result,
  paid: (term) => term.sign === -1, owe: (term) => term.result };
let claimSumLabels = null;
function claimSumTotals(layout, lines) {
  claimSumLabels = claimSumLabels || Object.keys(CLAIM_SUM_FITS).map((role) => [role, new RegExp(`^(?:${LABELLED_LINE[role].join('|')})(?![\\w-])\\s*:?$`, 'i')]);
  const totals = {};
  for (const terms of sumStrips(layout, lines)) {
    for (const term of terms) {
      const found = claimSumLabels.find(([role, pattern]) => pattern.test(term.label) && CLAIM_SUM_FITS[role](term));
      const box = found ? CLAIM_TOTAL_BOX[found[0]] : '';
      if (box && totals[box] === undefined) totals[box] = Math.abs(term.value);
    }
  }
  return totals;
}

// A text that is one of the labels of a claim's amounts ("Medicaid-approved amount").
const AMOUNT_LABEL = new RegExp(`^(?:${Object.values(LABELLED_LINE).flat().join('|')})\\s*[:#]?$`, 'i');
const isAmountLabel = (text) => AMOUNT_LABEL.test(collapse(text));

// The figures printed under a label among the lines, each as read.
function labelledFigures(layout, spellings, lines, isLabel = isEobLabel) {
  return labelledValues(layout, labelSource(spellings), { lines, isLabel })
    .filter((item) => !MORE_LABEL.test(item.value)).map((item) => VALUE_OF.money(item.value)).filter((value) => value !== '' && value !== null);
}

function labelledLine(layout, lines, serviceDate) {
  const inBlock = labelLines(layout).filter((line) => lines.includes(line) && !line.table);
  // A label before figures in cells of their own ("Amount charged | 340.00 | 420.00 | 760.00") names no one figure:
  // such rows, where nothing read them as a grid, are shown as not read.
  const rows = inBlock.filter((line) => gridRow(line) && gridRowBox(gridRow(line).label));
  if (rows.length) return { fields: {}, unread: rows };
  const fields = {};
  let several = false;
  for (const [box, spellings] of Object.entries(LABELLED_LINE)) {
    // "Total allowed 2,489.70": a sum's label names its figure the same.
    const labels = spellings.map((spelling) => String.raw`(?:total\s+)?(?:${spelling})`);
    const value = readLabel(layout, labels, 'money', { lines: inBlock, isLabel: isEobLabel });
    if (value === null) continue;
    // A label printed again with other figures (each service's card) names no one figure of the claim's.
    if (new Set(labelledFigures(layout, labels, inBlock).map((figure) => cents(Math.abs(figure)))).size > 1) {
      if (CLAIM_TOTAL_BOX[box]) several = true;
      continue;
    }
    fields[box] = Math.abs(value);
  }
  const figureLines = inBlock.filter((line) => line.amountWords.length && !inSentence({ line, words: [line.words] }));
  // Several services set out by their labels: the lines of figures, to be shown as not read, never one line made of them.
  if (several) return { fields, unread: figureLines };
  if (!Object.keys(fields).length) return null;
  if (serviceDate) fields.date = serviceDate;
  const line = { fields };
  PRINTED_ROW.set(line, collapse(figureLines.map((figures) => figures.text).join(' ')));
  return line;
}

// A label of another payer on the claim or over the paper ("Primary Carrier  Northway Health", "Coordination of
// Benefits (Secondary)"): a short line, never a question, a sentence asking to be told of other cover, or a label
// saying there is none ("Other Insurance  None").
const OTHER_PAYER_LABEL = /^(?:(?:other|primary|prior)\s+(?:ins(?:urance|urer)?|carrier|payer|plan|coverage)\b|(?:.*\b)?coordination\s+of\s+benefits\b|cob\b)/i;
function otherPayerTold(layout, lines) {
  const told = (line) => line.words.length <= 12 && !/[?]|\b(?:if|tell|let us|notify|call)\b|\b(?:none|no|n\/a)\W*$/i.test(line.text)
    && OTHER_PAYER_LABEL.test(collapse(line.text).replace(/^[^\p{L}]+/u, ''));
  return lines.some(told) || layout.lines.slice(0, Math.min(...lines.map((line) => layout.lines.indexOf(line)).filter((at) => at >= 0), layout.lines.length)).some(told);
}

// The printed totals of a claim's columns that fill no box (deductible, copay, …), by its form.
const COLUMN_SUMS = new WeakMap();

function claimForm(layout, own, claim, lines, remarks) {
  const { identity, serviceDate } = claimIdentity(layout, lines);
  // In page order: a claim's rows run on over a page break into a table found after others.
  let tables = layout.tables.filter((table) => table.lines.some((line) => lines.includes(line)))
    .sort((a, b) => a.lines[0].index - b.lines[0].index);
  // Services each set as a block over a grid of its figures: those grids are read as its lines.
  const blocks = serviceGrids(layout, tables, serviceDate);
  if (blocks) tables = tables.filter((table) => !blocks.tables.includes(table));
  const read = eobTableLines(tables, { serviceDate, otherPayer: otherPayerTold(layout, lines) }, lines === layout.lines ? null : new Set(lines));
  if (blocks) Object.assign(read, { lines: [...blocks.lines, ...read.lines], totals: { ...blocks.totals, ...read.totals } });
  // Cards of services beside a table of no service's line (the claim's totals, its headings not told apart) are the claim's lines.
  // Services set as columns, their amounts in labelled rows.
  const grid = read.lines.length ? null : serviceColumns(layout, lines);
  if (grid) Object.assign(read, { lines: grid.lines, totals: { ...grid.totals, ...read.totals } });
  if (grid) arithmeticChecked(grid.lines);
  const placed = read.lines.some((line) => EOB_MONEY.some((role) => line.fields[role] !== undefined));
  let cards = placed ? [] : serviceCards(layout, lines);
  // Services as blocks of labelled figures, one under each service's name.
  const labelBlocks = placed || cards.length ? null : serviceLabelBlocks(layout, lines, serviceDate) || serviceFigureTiles(layout, lines, serviceDate);
  if (labelBlocks) Object.assign(read, { totals: { ...labelBlocks.totals, ...read.totals } });
  if (labelBlocks) cards = labelBlocks.lines;
  arithmeticChecked(cards);
  if (cards.length) read.lines = [];
  const labelled = read.lines.length || cards.length ? null : labelledLine(layout, lines, serviceDate);
  if (labelled && !labelled.unread) arithmeticChecked([labelled]);
  const formLines = read.lines.length ? read.lines : cards.length ? cards
    : labelled && labelled.unread ? labelled.unread.map((line) => unreadLine(line.text)) : [labelled].filter(Boolean);
  // A claim of its own block whose sums are printed beside its number, each under its label ("Total charged  $375.00"),
  // above or below its table: its totals.
  // A paper of one claim may print them too, apart from its table; there they count only where its lines add up to them.
  const single = lines === layout.lines;
  // The grid's own labelled rows are no sums set apart from it.
  const apart = read.lines.length ? labelledLine(layout, grid ? lines.filter((line) => !grid.rows.includes(line)) : lines, '') : null;
  const totals = { ...read.totals };
  for (const [role, box] of Object.entries(CLAIM_TOTAL_BOX)) {
    if (!apart || apart.fields[role] === undefined || totals[box] !== undefined) continue;
    const sum = read.lines.reduce((all, line) => all + cents(line.fields[role] || 0), 0);
    // Where no line prints that figure (a patient's share printed only as the claim's), nothing checks it but its label.
    const unchecked = !read.lines.some((line) => line.fields[role] !== undefined);
    if (!single || sum === cents(apart.fields[role]) || unchecked) totals[box] = apart.fields[role];
  }
  for (const [box, value] of Object.entries(claimSumTotals(layout, lines))) if (totals[box] === undefined) totals[box] = value;
  const header = { ...own, claim, ...withoutEmpty(identity), ...totals };
  // Where the sponsor is the member, the beneficiary each claim names is whose care that claim was.
  const beneficiary = own.patient && !identity.patient && lines !== layout.lines ? readLabel(layout, [BENEFICIARY_LABEL], 'person', { lines, isLabel: isEobLabel }) : '';
  if (beneficiary) header.patient = beneficiary;
  if (!header.patient && read.patient) header.patient = read.patient;
  if (!header.practice && read.practice && providers().readsAsOrganisation(read.practice)) header.practice = read.practice;
  const underRows = remarksUnderRows(lines);
  const told = claim && NOTES_OF_CLAIM.has(remarks) ? NOTES_OF_CLAIM.get(remarks).get(claim) : '';
  // Each claim printing its notes' paragraph after its number: the first after it, before another claim's number.
  const ledAfter = lines !== layout.lines && claim && notesHeads(layout.lines).length > 1 ? notesAfterClaim(layout, claim) : -1;
  const inBlock = ledAfter >= 0 ? notesRunOn(layout.lines, ledAfter).join(' ') : '';
  const explained = underRows || told || inBlock || claimRemarks(remarks, formLines, lines !== layout.lines) || codesExplained(lines, formLines);
  if (explained) header.remarks = explained;
  const form = { claim, header, lines: formLines };
  COLUMN_SUMS.set(form, read.sums);
  return form;
}

// Remarks printed under their rows ("Remark CO-97: This service is part of …"): each code goes to the line of the
// row right above it, and the remarks, as "CO-97 This service …", are the claim's.
function remarksUnderRows(lines) {
  const parts = [];
  let row = null;
  let open = false;
  for (const line of lines) {
    if (line.table) {
      // A total's row closes the rows a remark may follow.
      const read = LINE_OF_ROW.get(line);
      if (read || line.amountWords.length) row = read || null;
      open = false;
      continue;
    }
    const text = collapse(line.text.replace(/\t/g, ' '));
    const found = LINE_REMARK.exec(text);
    if (found && row) {
      const codes = (row.fields.reasonCodes || '').split(', ').filter(Boolean);
      if (!codes.includes(found[1])) row.fields.reasonCodes = [...codes, found[1]].join(', ');
      parts.push(`${found[1]} ${found[2]}`);
      open = true;
    } else if (open && /^\p{Ll}/u.test(text)) {
      parts[parts.length - 1] += ` ${text}`;
    } else {
      open = false;
    }
  }
  return onceEach(parts);
}

// A store's name with its number after it ("Carraway Pharmacy #212"): the number is part of it.
function storeName(text) {
  const found = /^(.*\p{L}.*?)\s+(#\s?\d{1,6})$/u.exec(text);
  const name = organisationValue(found ? found[1] : text);
  return name && found ? `${name} ${found[2].replace(/\s/g, '')}` : name;
}

// A table grouped by provider, each provider's cell spanning its rows and
// printing its claim number under its name and town ("Redstone Family Medicine"
// over "Huntsville, AL" over "Claim FH25-2204-01183"): each row's claim and
// practice, or null when not every group prints its number.
const CLAIM_IN_CELL = new RegExp(`(?:^|\\s)${CLAIM_LABEL}\\s*([A-Za-z0-9][A-Za-z0-9-]*\\d[A-Za-z0-9-]*)`, 'i');
function providerColumnClaims(table, roles) {
  const c = roles.indexOf('practice');
  if (c < 0 || roles.includes('claim')) return null;
  const groups = [];
  const byRow = new Map();
  const cellLines = (row) => {
    const byLine = new Map();
    for (const word of row.words[c]) byLine.set(word.line, [...(byLine.get(word.line) || []), word]);
    return [...byLine.values()].map((words) => cellText(words));
  };
  for (const [r, row] of table.rows.entries()) {
    const texts = cellLines(row);
    const claimAt = texts.findIndex((text) => CLAIM_IN_CELL.test(text));
    const nameLines = [];
    for (const text of claimAt < 0 ? texts : texts.slice(0, claimAt)) {
      if (isAddressPart(text) || /,\s*[A-Z]{2}\b/.test(text)) break;
      nameLines.push(text);
    }
    const practice = nameLines.length ? storeName(collapse(nameLines.join(' '))) : '';
    let claim = '';
    if (claimAt >= 0) {
      claim = CLAIM_IN_CELL.exec(texts[claimAt])[1];
      // A number wrapped at its hyphen goes on in the cell's next line, or the next row's first when the row ends there.
      const rest = /-$/.test(claim) ? (claimAt + 1 < texts.length ? texts[claimAt + 1] : table.rows[r + 1] && cellLines(table.rows[r + 1])[0]) : '';
      if (rest && /^[A-Za-z0-9][A-Za-z0-9-]*$/.test(rest) && /\d/.test(rest)) claim += rest;
    }
    // A row whose cell prints a name over a number of its own is a claim of its own, the name under the column's
    // heading its provider's (a pharmacy's trade name).
    const own = claim && practice && groups.length && groups[groups.length - 1].claim && groups[groups.length - 1].claim !== claim;
    if (practice && (own || providers().readsAsOrganisation(practice))) groups.push({ practice, claim: '' });
    const group = groups[groups.length - 1];
    if (!group) continue;
    if (claim) {
      if (group.claim && group.claim !== claim) return null;
      group.claim = claim;
    }
    if (rowDate(row, roles) || codeAndModifiers(cellsOfRole(row, roles, 'code')).code) byRow.set(row, group);
  }
  return groups.length && groups.every((group) => group.claim) ? byRow : null;
}

// Claims printed as rows of one table with a column of claim numbers: a row
// of its own for each claim (a claims summary), or its service lines under
// one number, a subtotal row giving its totals.
// A total of every claim: "Grand totals", "Totals for all claims", "Total this quarter".
const SEVERAL_CLAIMS_TOTAL = /\bgrand\b|\ball\s+claims\b|\bthis\s+(?:period|quarter|month|year|notice|statement)\b/i;

function summaryClaims(layout, own) {
  const forms = [];
  const unplacedRows = [];
  // Who and whose care, printed once above a table of every claim, is each claim's.
  let shared = null;
  const sharedIdentity = () => {
    shared = shared || withoutEmpty(claimIdentity(layout, layout.lines.filter((line) => !line.table), true).identity);
    return shared;
  };
  for (const table of layout.tables) {
    const roles = eobRolesOf(table);
    const grouped = providerColumnClaims(table, roles);
    if ((!roles.includes('claim') && !grouped) || !roles.some((role) => EOB_MONEY.includes(role))) continue;
    let current = null;
    let since = new Set();
    const grandRows = [];
    const tableLines = new Set();
    // A row of no figures right under a claim's row goes on with its cells, wrapped in narrow type ("6625-118-" over "004471").
    // A number goes on only past its hyphen; a name only on a row of no claim number of its own.
    const cellOf = (row, role) => {
      const next = table.rows[table.rows.indexOf(row) + 1];
      const own = cellsOfRole(row, roles, role);
      const more = next && !next.group && !rowHasAmountIn(next, roles, EOB_MONEY) ? cellsOfRole(next, roles, role) : '';
      if (!more || !own) return role === 'claim' ? own.replace(/-\s+(?=\w)/g, '-') : own;
      if (/-$/.test(own)) return `${own}${more}`.replace(/-\s+(?=\w)/g, '-');
      const continued = /-$/.test(cellsOfRole(row, roles, 'claim')) || !/\d{4}/.test(cellsOfRole(next, roles, 'claim'));
      return role === 'claim' || !continued ? own : `${own} ${more}`;
    };
    // A group row naming the provider of the claims under it ("Servicing Provider: … NPI No.: …"), or the family
    // member whose claims they are ("LUCIA ACHTERBERG (Spouse)").
    let group = {};
    for (const row of table.rows) {
      if (row.line.group) {
        const practice = readEobLabel(layout, 'practice', [row.line], 'organisation');
        const npi = readEobLabel(layout, 'npi', [row.line], 'npi');
        const patient = groupPatient(layout, row.line, own.member);
        group = withoutEmpty({ practice: practice && providers().readsAsOrganisation(practice) ? practice : '', npi, patient });
        continue;
      }
      if (!rowHasAmountIn(row, roles, EOB_MONEY)) {
        // A claim's row whose figures stand under no column of money is shown, not dropped.
        if (current && rowDate(row, roles) && row.words.flat().some((word) => word.amount)) current.lines.push(unreadLine(collapse(row.cells.join(' '))));
        continue;
      }
      // Words of a name run into the claim's cell in narrow type ("Surgeons E25-2874410") are no part of the number.
      let claim = grouped ? (grouped.get(row) || {}).claim || '' : cellOf(row, 'claim').replace(/^(?:[^\d\s]+\s+)+(?=\S*\d)/, '');
      // A service's row under its claim's first, the number printed once.
      const service = !CLAIM_TOTAL_ROW.test(collapse(row.cells.join(' '))) && (rowDate(row, roles) || codeAndModifiers(cellsOfRole(row, roles, 'code')).code);
      if (!claim && current && service) claim = current.claim;
      if (!/\d{4}/.test(claim)) {
        const text = collapse(row.cells.join(' '));
        // A row of a service whose claim number could not be read is shown, not dropped.
        if (!CLAIM_TOTAL_ROW.test(text)) {
          if (rowDate(row, roles) || codeAndModifiers(cellsOfRole(row, roles, 'code')).code) unplacedRows.push(unreadLine(text));
          since.add('');
          continue;
        }
        // A claim's subtotal row, after its own rows only: its totals (a total of several claims is none).
        const ownRows = since.size === 1 && since.has(current && current.claim) && !SEVERAL_CLAIMS_TOTAL.test(text);
        if (!ownRows) grandRows.push(row);
        since = new Set();
        if (current && ownRows) {
          for (const [role, box] of Object.entries(CLAIM_TOTAL_BOX)) {
            const value = amountOfRole(row, roles, role);
            if (value !== null && current.header[box] === undefined) current.header[box] = Math.abs(value);
          }
        }
        continue;
      }
      if (!current || current.claim !== claim) {
        const header = { ...own, ...sharedIdentity(), ...group, claim };
        // Patient over provider in one cell ("Patient / Provider"): the row's own line names the patient, the lines under it the provider.
        const c = roles.indexOf('patient');
        let below = c < 0 ? [] : row.words[c].filter((word) => word.line && word.line !== row.line);
        let person = c < 0 ? '' : cellText(row.words[c].filter((word) => !below.includes(word)));
        // A name wrapped at its hyphen ("Fenwick-" over "Abara") goes on in the next line.
        if (/[A-Za-z]-$/.test(person) && below.length) {
          const rest = below.filter((word) => word.line === below[0].line);
          person += cellText(rest);
          below = below.filter((word) => !rest.includes(word));
        }
        const provider = below.length && personValue(person) ? organisationValue(cellText(below)) : '';
        const split = provider && providers().readsAsOrganisation(provider);
        const patient = personValue(split ? person : cellOf(row, 'patient'));
        // A provider's cell may print its number and network after its name ("Cobalt Imaging NPI 1730418862 · In network").
        const providerCell = cellOf(row, 'practice');
        const named = providerCell.split(/\s+[·|•]\s+|\s+(?=NPI\b)/)[0];
        const practice = grouped ? grouped.get(row).practice : organisationValue(providerCell) || organisationValue(named) || (split ? provider : '');
        if (named !== providerCell && practice) {
          const npi = KIND_READERS.npi(providerCell.slice(named.length));
          const status = KIND_READERS.network(providerCell.slice(named.length));
          if (npi) header.npi = npi;
          if (status) header.network = status;
        }
        const processed = datesIn(cellsOfRole(row, roles, 'processed'))[0];
        if (patient) header.patient = patient;
        if (practice) header.practice = practice;
        const payee = nameValue(cellsOfRole(row, roles, 'payee'));
        if (payee) header.payee = payee;
        const network = KIND_READERS.network(cellsOfRole(row, roles, 'network'));
        if (network) header.network = network;
        const check = cellsOfRole(row, roles, 'checkNo');
        if (/\d{4}/.test(check) && /^[A-Za-z0-9 #-]+$/.test(check)) header.checkNo = check;
        if (processed) header.processedDate = processed;
        current = { claim, header, lines: [], table };
        forms.push(current);
      }
      since.add(claim);
      const line = eobLineChecked(eobLineOf(row, roles, {}), collapse(row.cells.join(' ')), row, table);
      tableLines.add(line);
      current.lines.push(line);
    }
    arithmeticChecked([...tableLines], roles);
    // A total of every claim that the claims' rows do not add up to is a sign that a column was read as another's:
    // that column's figures fill no box.
    // A total row of one figure names it in its label ("Total charges $1,590.00"), wherever the figure stands: not so.
    if (grandRows.length === 1 && grandRows[0].words.flat().filter((word) => word.amount).length >= 2 && !unplacedRows.length && ![...tableLines].some((line) => line.unplaced && line.unplaced.length)) {
      for (const role of EOB_MONEY) {
        const value = amountOfRole(grandRows[0], roles, role);
        const placed = [...tableLines].filter((line) => line.fields[role] !== undefined);
        if (value === null || !placed.length) continue;
        if (placed.reduce((all, line) => all + cents(line.fields[role]), 0) === cents(Math.abs(value))) continue;
        for (const form of forms) form.lines = form.lines.map((line) => (tableLines.has(line) && line.fields[role] !== undefined ? withoutMoney(line, [role]) : line));
      }
    }
  }
  // Rows whose claim could not be read make a form of their own, shown as not read.
  if (forms.length && unplacedRows.length) forms.unshift({ claim: '', header: { ...own }, lines: unplacedRows });
  // A table continued on the next page goes on with the claim it broke off in.
  return mergedClaims(forms);
}

const withoutEmpty = (values) => Object.fromEntries(Object.entries(values).filter(([, value]) => !emptyValue(value)));
const emptyValue = (value) => value === '' || value === null || value === undefined;

// A claim printed again after a page break is one claim.
// The count each claim's block opens with ("Claim 2 of 2"): claims counted apart stay apart, even under one number.
// So do claims of one number that name different providers (their NPI or tax ID): a claim run on over a page
// names its provider again or not at all.
const CLAIM_COUNT = new WeakMap();
const countedApart = (a, b) => Boolean(CLAIM_COUNT.get(a) && CLAIM_COUNT.get(b) && CLAIM_COUNT.get(a) !== CLAIM_COUNT.get(b));
const providersApart = (a, b) => ['npi', 'tin'].some((id) => a.header[id] && b.header[id] && a.header[id] !== b.header[id]);
function mergedClaims(forms) {
  const merged = [];
  const byNumber = new Map();
  for (const form of forms) {
    const known = form.claim && byNumber.get(form.claim);
    const apart = known && (countedApart(form, known) || providersApart(form, known));
    if (!known || apart) {
      if (form.claim) byNumber.set(form.claim, form);
      merged.push(form);
      continue;
    }
    known.lines.push(...form.lines);
    // The notes of the lines it goes on with are its notes too.
    const more = form.header.remarks;
    if (more && known.header.remarks && !known.header.remarks.includes(more)) known.header.remarks = `${known.header.remarks} ${more}`;
    for (const [id, value] of Object.entries(form.header)) if (emptyValue(known.header[id])) known.header[id] = value;
  }
  return merged;
}

// A claim of a claims table whose totals are set out apart, under its number ("Claim C25035-00412"
// over "Billed 379.00", "Plan paid 108.22"): each total from its label.
const TOTAL_OF_LINE = { billed: 'totalBilled', allowed: 'totalAllowed', paid: 'totalPaid', owe: 'totalOwe' };
const FINE_PRINT_LINES = 6;
function claimTotalsApart(layout, form) {
  const head = layout.lines.find((line) => !line.table && claimNumberOf(line) === form.claim);
  if (!head) return;
  // The lines set under the number, wherever the page's lines list them (a block beside a table).
  const under = layout.lines.filter((line) => !line.table && line.page === head.page && line.top > head.top
    && overlapOf(line, head) > 0).sort((a, b) => a.top - b.top);
  const block = [];
  let between = 0;
  let from = head.top;
  for (const line of under) {
    if (claimNumberOf(line) || block.length >= 8 || line.top - from >= 10 * head.height) break;
    // Fine print set between the number and its sums, a few lines of running words and no figure, is stepped over.
    if (!line.amountWords.length) {
      between += 1;
      if (block.length || between > FINE_PRINT_LINES || line.cells.length > 1) break;
      from = line.top;
      continue;
    }
    block.push(line);
  }
  for (const [box, total] of Object.entries(TOTAL_OF_LINE)) {
    const value = readLabel(layout, LABELLED_LINE[box], 'money', { lines: block, isLabel: isEobLabel });
    if (value !== null && form.header[total] === undefined) form.header[total] = Math.abs(value);
  }
}

// Claims listed in a summary table, one row each, and set out again below it each with its own
// table of services: each claim's lines from its own table, the summary row giving its totals
// and what its own block does not print. null when not every claim is set out so.
const SUMMARY_TOTAL_OF = { billed: 'totalBilled', allowed: 'totalAllowed', paid: 'totalPaid', owe: 'totalOwe' };
function detailedClaims(layout, own, remarks, summary) {
  if (!summary.length || summary.some((form) => !form.claim || form.lines.length !== 1)) return null;
  const { blocks } = claimBlocks(layout);
  const key = (claim) => claim.replace(/[^A-Za-z0-9]/g, '').toUpperCase();
  const detailed = [];
  for (const row of summary) {
    // The claim's block, and those it runs on into over page breaks ("Claim 25302-118904 (continued)"), each
    // ending where the summary's own table begins below it.
    const summaryTop = row.table ? layout.lines.find((line) => line.table === row.table) : null;
    const [block, ...runOn] = blocks.filter((candidate) => candidate.claim && key(candidate.claim) === key(row.claim))
      .map((part) => (summaryTop && summaryTop.index > part.lines[0].index ? { ...part, lines: part.lines.filter((line) => line.index < summaryTop.index) } : part));
    // One claim summed up in its row over a table of services that prints no claim number: the services are its.
    const alone = !block && summary.length === 1 && row.table ? layout.lines.filter((line) => line.table !== row.table) : null;
    if (!block && !(alone && layout.tables.some((table) => table !== row.table && alone.includes(table.lines[0])))) return null;
    // A number printed under the summary's own row (a fill's line of details) sets out nothing apart from it.
    if (block && row.table && block.lines.some((line) => line.table === row.table)) return null;
    const runOnLines = runOn.flatMap((part) => part.lines);
    const form = block ? claimForm(layout, own, block.claim, [...block.lines, ...runOnLines], remarks) : claimForm(layout, own, row.claim, alone, remarks);
    // Who and whose care the summary's row prints is the claim's, whatever the lines round the services say.
    if (!block) Object.assign(form.header, withoutEmpty(row.header));
    // Its own rows, even those whose figures could not be placed: the summary's row is no service of it.
    if (!form.lines.length) return null;
    for (const [id, value] of Object.entries(row.header)) if (emptyValue(form.header[id])) form.header[id] = value;
    const [line] = row.lines;
    for (const [role, box] of Object.entries(SUMMARY_TOTAL_OF)) {
      if (line.fields[role] !== undefined && form.header[box] === undefined) form.header[box] = line.fields[role];
    }
    detailed.push(form);
  }
  return detailed;
}

// A family's EOB sets each member's claims under a band of their name and what they are to the subscriber
// ("Eli Ferreira-Holt (Son)", "ELI FERREIRA-HOLT — DEPENDENT") or of whose claims follow ("Claims for Eli
// Ferreira-Holt"): the last band above a claim's block names its patient.
const MEMBER_BAND = new RegExp(String.raw`^(?:(.+?)\s*\(${RELATION}\)|(.+?)\s+[-–—·|]\s+${RELATION}|(?:claims?|services?|care)\s+(?:for|of)\s+(.+?)(?:\s*\(${RELATION}\))?)$`, 'i');
function memberBandOver(layout, block) {
  const top = block.top === undefined ? 0 : block.top;
  const bands = layout.lines.filter((line) => !line.table && line.cells.length === 1 && MEMBER_BAND.test(collapse(line.text)));
  const firstRow = block.lines.find((line) => line.table);
  const over = bands.filter((line) => line.index <= top || (block.lines.includes(line) && (!firstRow || line.index < firstRow.index))).pop();
  return over ? memberBandName(over.text) : '';
}
// A group row of a register naming whose claims follow: as a band does, under its label ("Patient: Lucia
// Achterberg"), or by the name alone where it is of the member's family (the member's surname).
function groupPatient(layout, line, member) {
  const band = memberBandName(line.text);
  if (band) return band;
  const labelled = readEobLabel(layout, 'patient', [line], 'person');
  if (labelled) return labelled;
  const name = line.cells.length === 1 && !line.amountWords.length ? personValue(line.text) : '';
  const surname = (text) => (text.includes(',') ? text.split(',')[0] : text.split(/\s+/).pop() || '').trim().toLowerCase();
  return name && member && name.includes(' ') && surname(name) === surname(member) && !providers().readsAsOrganisation(name) ? name : '';
}
function memberBandName(text) {
  const found = MEMBER_BAND.exec(collapse(text));
  return found ? personValue(found[1] || found[2] || found[3]) : '';
}

// A claim's totals hold together as its lines' figures do: the plan allows no more than was billed and
// pays no more than it allowed, and its payment and the member's share come to no more than was billed;
// its payment and the member's shares of the allowed amount (the printed totals of those columns) to no more
// than it allowed. Totals that break this were read from boxes they are not: none of them fills a box.
const TOTALS_HOLD = [
  [['totalAllowed', 'totalBilled'], (h) => h.totalAllowed <= h.totalBilled],
  [['totalPaid', 'totalAllowed'], (h) => h.totalPaid <= h.totalAllowed],
  [['totalPaid', 'totalBilled'], (h) => h.totalPaid <= h.totalBilled],
  [['totalOwe', 'totalBilled'], (h) => h.totalOwe <= h.totalBilled],
  [['totalPaid', 'totalOwe', 'totalBilled'], (h) => h.totalPaid + h.totalOwe <= h.totalBilled],
  [['totalPaid', 'totalAllowed'], (h) => h.totalPaid + (h.deductible || 0) + (h.copay || 0) + (h.coinsurance || 0) <= h.totalAllowed],
];
function claimTotalsChecked(header, sums = {}) {
  const figures = Object.fromEntries(Object.entries({ ...sums, ...header }).filter(([, value]) => typeof value === 'number').map(([id, value]) => [id, cents(value)]));
  const broken = TOTALS_HOLD.filter(([boxes, holds]) => boxes.every((box) => box in figures) && !holds(figures)).flatMap(([boxes]) => boxes);
  for (const box of broken) delete header[box];
}

function eobForms(layout) {
  const own = eobOwn(layout);
  const remarks = remarkExplanations(layout);
  let forms = claimColumns(layout, own) || summaryClaims(layout, own);
  forms = detailedClaims(layout, own, remarks, forms) || forms;
  for (const form of forms) claimTotalsApart(layout, form);
  if (!forms.length) {
    const { blocks, shared: noticeClaim } = claimBlocks(layout);
    const single = blocks.length === 1;
    forms = blocks.map((block) => {
      const form = claimForm(layout, own, block.claim, single ? layout.lines : block.lines, remarks);
      // Its notes may wrap past where the next claim's block is taken to start.
      const notes = block.again ? notesAfterNumber(layout.lines.slice(block.lines[0].index), block.claim) : '';
      if (notes) form.header.remarks = notes;
      // Claims set under a band naming the family member whose care they were ("Eli Ferreira-Holt (Son)").
      const band = !form.header.patient && memberBandOver(layout, block);
      if (band) form.header.patient = band;
      if (block.count) CLAIM_COUNT.set(form, block.count);
      return form;
    });
    forms = mergedClaims(forms).filter((form) => form.claim || form.lines.length);
    // The notice's one number is each of its counted claims'.
    if (noticeClaim) for (const form of forms) Object.assign(form, { claim: noticeClaim, header: { ...form.header, claim: noticeClaim } });
    // A provider named once above every claim (in the member's box) gave the care of each claim that names none.
    if (blocks.length > 1 && blocks[0].claim) {
      const { identity } = claimIdentity(layout, layout.lines.slice(0, blocks[0].lines[0].index), true);
      const shared = withoutEmpty({ practice: identity.practice, doctor: identity.doctor, npi: identity.npi, tin: identity.tin, network: identity.network });
      // So of each claim that names that practice again ("Paid to …" under each claim).
      const same = (form) => !form.header.practice || providers().nameKey(form.header.practice) === providers().nameKey(shared.practice);
      if (shared.practice) for (const form of forms) if (same(form)) Object.assign(form.header, { ...shared, ...withoutEmpty(form.header) });
    }
  }
  // Rows of services that no table took (a heading not told apart) are shown as not read, never dropped.
  // Each goes to the claim whose block it stands in. Beside rows a table took, only rows set as a service's
  // (a date and a code), not a label's values.
  {
    const some = forms.some((form) => form.lines.length);
    const rows = layout.lines.filter((line) => !line.table && line.amountWords.length >= 2 && (line.hasDate || CODE_RX.test(withoutAmounts(line.text)))
      && !isSumRow(line) && !inSentence({ line, words: [line.words] })
      && (!some || (line.hasDate && CODE_RX.test(withoutAmounts(line.text)) && !isLabelledLine(line) && !isLabelValueRun(line) && !/:/.test(line.text))));
    const { blocks } = rows.length && forms.length > 1 ? claimBlocks(layout) : { blocks: [] };
    // A row printing a claim number in the same shape as the claims' read ("C25042-01187" beside "C25035-00412") is that claim's.
    const shape = (text) => text.replace(/\d/g, '9').replace(/[A-Za-z]/g, 'A');
    const shapes = new Set(forms.map((form) => form.claim).filter((claim) => /\d{4}/.test(claim)).map(shape));
    for (const line of rows) {
      const number = shapes.size ? line.words.map((word) => word.text).find((text) => shapes.has(shape(text))) : '';
      let form = number && forms.find((candidate) => candidate.claim === number);
      if (number && !form) {
        form = { claim: number, header: { ...own, claim: number }, lines: [] };
        forms.push(form);
      }
      const block = !form && blocks.find((candidate) => candidate.claim && candidate.lines.includes(line));
      form = form || (block && forms.find((candidate) => candidate.claim === block.claim)) || forms[0];
      if (form) form.lines.push(unreadLine(line.text));
    }
    if (rows.length && !forms.length) forms.push({ claim: '', header: { ...own }, lines: rows.map((line) => unreadLine(line.text)) });
  }
  // Notes whose codes the other claims' lines all point to are theirs: a claim whose lines point to none has none of them.
  if (forms.length > 1 && remarks.length) {
    const codesOf = (form) => form.lines.flatMap((line) => (line.fields.reasonCodes || '').split(', ')).filter(Boolean);
    const printed = new Set(forms.flatMap(codesOf));
    const theirs = remarks.every((part) => printed.has(part.split(/[\s:=–—-]+/)[0]));
    for (const form of forms) if (theirs && !codesOf(form).length && form.header.remarks === remarks.join(' ')) delete form.header.remarks;
  }
  // A note's letter printed alike on every line of the paper points to a note on the whole notice, not to a line's own reason.
  const marked = forms.flatMap((form) => form.lines).filter((line) => Object.keys(line.fields).length);
  if (marked.length >= 3 && marked.every((line) => /^[A-Za-z]$/.test(line.fields.reasonCodes || '') && line.fields.reasonCodes === marked[0].fields.reasonCodes)) {
    for (const line of marked) delete line.fields.reasonCodes;
  }
  sharesOfAnotherPayer(forms);
  paperTotalsApart(forms);
  for (const form of forms) {
    for (const [id, value] of Object.entries(form.header)) if (emptyValue(value)) delete form.header[id];
    checkedAgainstTotals(form, COLUMN_SUMS.get(form));
    claimTotalsChecked(form.header, COLUMN_SUMS.get(form));
  }
  if (forms.length > 1) {
    forms.forEach((form, i) => {
      const follows = i + 1 < forms.length ? ' After you save it, the next claim opens in a new form.' : '';
      form.notes = [`This EOB has ${forms.length} claims. This form is claim ${i + 1} of ${forms.length} (${form.claim || 'no number'}).${follows}`];
      form.claimCount = forms.length;
    });
  } else if (forms.length) {
    forms[0].claimCount = 1;
  }
  return forms;
}
