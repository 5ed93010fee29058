// Where each claim of an EOB begins and ends: a claim starts at its printed
// claim number, with the lines just above it that say whose and whose care
// it is (a provider's name and address over its claim number); the lines of
// the EOB before its first claim are the EOB's own.

// "Claim Number", "Claim #", "ICN", and the label a poor copy garbles ("Ciaim Number").
const CLAIM_LABEL = String.raw`(?:claim|[ch][l1i]?[ae][il1]?m|icn|dcn|tcn|ccn|(?:internal|transaction|document)\s+control)(?:\s+(?:control|tracking|ref(?:\.|\b)))?(?:\s+(?:number|no\.?|#|id|reference))?\s*[:#]?`;
const OTHER_PAYER_BEFORE = /\b(?:primary|other|prior|previous)\s+(?:carrier|ins(?:urance|urer)?|payer|plan|coverage)(?:'s)?\s*$/i;
const CLAIM_VALUE = /^[A-Za-z0-9][A-Za-z0-9-]*(?:\s\d[\d-]*)*/;

// The claim number a line prints with its label, or ''. partial: a number cut at a hyphen
// by the line's end ("Claim DX-"), to be joined to its rest, counts too.
function claimNumberOf(line, partial = false) {
  const pattern = new RegExp(`(?:^|\\t|\\s[—–-]\\s|\\s)(${CLAIM_LABEL})\\s*`, 'gi');
  for (const match of line.text.matchAll(pattern)) {
    const rest = line.text.slice(match.index + match[0].length).split('\t')[0].trim();
    if (/^of\s+\d/i.test(rest) || /^\d+\s+of\s+\d/i.test(rest)) continue;
    // Another payer's number for the claim ("Primary carrier claim SPH0525-771403") is not this plan's claim.
    if (OTHER_PAYER_BEFORE.test(line.text.slice(0, match.index + match[0].length - match[1].length).split('\t').pop())) continue;
    const value = CLAIM_VALUE.exec(rest);
    // A sentence's word after the word ("about a claim call 1-877-555-0196") starts no number.
    if (value && /^\p{Ll}+$/u.test(value[0].split(' ')[0])) continue;
    // A figure after the word ("Total for this claim  1931.00") is an amount, no number.
    if (value && /^[.,]\d/.test(rest.slice(value[0].length))) continue;
    if (value && /\d/.test(value[0]) && value[0].replace(/\D/g, '').length >= 4) return value[0].trim();
    if (partial && value && /^[A-Za-z0-9-]+-$/.test(value[0].trim()) && !rest.slice(value[0].length).trim()) return value[0].trim();
  }
  // A claim's count opens its line, its number after a reference's label ("Claim 1 of 2 | Reference CBH2612047781").
  const referred = CLAIM_REFERENCE.exec(collapse(line.text.replace(/\t/g, ' | ')));
  return referred && referred[1].replace(/\D/g, '').length >= 4 ? referred[1] : '';
}
const CLAIM_REFERENCE = /^claim\s+\d{1,2}\s+of\s+\d{1,2}\b.*?\bref(?:erence|\.)?(?:\s+(?:number|no\.?|#))?\s*[:#]?\s*([A-Za-z0-9][A-Za-z0-9-]*\d[A-Za-z0-9-]*)\b/i;

// The claim number printed under its label, in a grid of labels over values ("CLAIM NUMBER" over
// "2515600087214"): the value's cell set under the label's cell on the next line, or ''.
function claimUnderLabel(lines, i) {
  const line = lines[i];
  const next = lines[i + 1];
  if (!next || next.page !== line.page || next.top - line.bottom > line.height) return '';
  const label = new RegExp(`^${CLAIM_LABEL}$`, 'i');
  for (const cell of line.cells) {
    // A claim's count over its number ("Claim 1 of 2" over "KX7-55019-204") labels it too.
    if (!label.test(collapse(cell.text)) && !CLAIM_ORDINAL.test(collapse(cell.text))) continue;
    const under = next.cells.find((other) => overlapOf(other, cell) > 0);
    const value = under && CLAIM_VALUE.exec(under.text.trim());
    if (value && value[0].trim() === under.text.trim() && value[0].replace(/\D/g, '').length >= 4) return value[0].trim();
  }
  return '';
}

// A grid of a claim's labels over its values taken for a table's heading ("PATIENT  CLAIM NO.  PROVIDER" over
// one row of them): the heading names no figure and its first row prints none.
function identityHeading(line, next) {
  if (!line.table || !line.table.headingLines.includes(line) || !next || next.table !== line.table) return false;
  return !next.amountWords.length && !line.table.spans.some((span) => /\b(?:amount|amt|charges?|billed|paid|allowed|balance|total)\b/i.test(span.heading));
}

const CODE_EXPLAINED = /^(?:[A-Z]{1,3}-?\d{1,4}|\d{1,3})\s*[:=–—-]\s+\p{L}/u;
const CODE_SENTENCE = /^[A-Z]{1,3}-?\d{1,4}\s+\p{Lu}[^\t]*\s\p{Ll}[^\t]*\.$/u;

// A line of the lines above a claim number that may still be its own: not a
// table's, not a sentence, not far above the line under it.
function preambleTop(lines, start, limit) {
  let top = start;
  for (let i = start - 1; i >= limit; i -= 1) {
    const line = lines[i];
    const below = lines[i + 1];
    // A group's own heading in a table (its provider over its claim number) is the claim's too.
    if ((line.table && !line.group) || isProse(line) || line.page !== below.page) break;
    if (below.top - line.bottom > 1.6 * Math.max(line.height, below.height)) break;
    if (line.amountWords.length || /\bthis is not a bill\b/i.test(line.text)) break;
    // Whom the claim above was paid to closes that claim ("Paid to Prairie Ridge Medicine by EFT 6610042871").
    if (PAYMENT_SENT.test(line.text) || PAID_BY_TRANSFER.test(line.text) || tellsPayment(line.text)) break;
    // Nor is the rest of a sentence wrapped from above ("check no. 3309177.") a claim's own.
    if (/^\p{Ll}/u.test(line.text.trim()) && /[.!?]$/.test(line.text.trim())) break;
    // A code's explanation ("03 – Office visit copay.") is the note of the claim above, under its table.
    // So is one set after its code with a blank alone ("A2 A copayment applies to this visit.").
    if (CODE_EXPLAINED.test(line.text.trim()) || CODE_SENTENCE.test(collapse(line.text))) break;
    top = i;
  }
  return top;
}

// A claim number wrapped at its hyphen in narrow type ("Claim 6625-118-" over "004471"): the rest is the word
// set under its end on the next line, or alone on it at the left edge.
// A line of another column set between them (a sidebar's sentence) is passed over.
function claimWrapped(lines, i, claim) {
  const line = lines[i];
  const end = line.words.find((word) => word.text.endsWith(claim.split(' ').pop()));
  if (!/-$/.test(claim) || !end) return claim;
  const piece = (word) => /^[A-Za-z0-9][A-Za-z0-9-]*$/.test(word.text) && /\d/.test(word.text);
  // In a narrow box of label lines, set as far apart as the box's lines: first in the next line's cell at its cell's left.
  const own = line.cells.find((cell) => cell.words.includes(end));
  const next = lines[i + 1];
  const back = next && next.page === line.page && next.top - line.top <= 1.7 * line.height
    && next.cells.find((cell) => Math.abs(cell.left - own.left) < 0.5 * line.height);
  if (back && piece(back.words[0]) && back.words.length === 1) return `${claim}${back.words[0].text}`;
  for (const next of lines.slice(i + 1, i + 3)) {
    if (next.page !== line.page || next.top - line.top > WRAPPED_PITCH * line.height) break;
    // Under its end, or alone on the next line, wrapped back to the line's left edge.
    const alone = next === lines[i + 1] && next.words.length === 1 && Math.abs(next.words[0].left - line.words[0].left) < line.height ? next.words[0] : null;
    const rest = next.words.find((word) => word.left < end.right && word.right > end.left - line.height && piece(word)) || (alone && piece(alone) ? alone : null);
    if (rest) return `${claim}${rest.text}`;
  }
  return claim;
}

// A line to cut along ("✂ - - - - detach before depositing"): what is under it is a stub sent back or kept, no
// part of the claim above it.
const isCutLine = (line) => !line.table && line.words.filter((word) => /^[-–—_.·✂]+$/.test(word.text)).length >= 5
  && (line.words.some((word) => word.text.includes('✂')) || /\b(?:detach|tear|cut)\b/i.test(line.text));

const CLAIM_ORDINAL = /^claim\s+\d{1,2}\s+of\s+\d{1,2}$/i;

// A table of one row a claim, each row's number printed under its first cell after the rest of the cell
// (a stay's figures over "Inpatient hospital" over "Claim 21926…"): every number closes the row above it, no
// row opens with one, and the claim starts at that row. Only where every claim of the paper is so printed.
function closingNumbers(lines, starts) {
  const table = lines[starts[0].at].table;
  if (!table || starts.some((start) => lines[start.at].table !== table || lines[start.at].group || table.headingLines.includes(lines[start.at]))) return;
  const rows = starts.map((start, k) => {
    const from = k ? starts[k - 1].at + 1 : lines.indexOf(table.lines.find((line) => !table.headingLines.includes(line)));
    const above = lines.slice(from, start.at);
    const figures = above.filter((line) => line.amountWords.length);
    // The row's figures, then only the rest of its cell under them.
    const last = above.findLastIndex((line) => line.amountWords.length);
    return figures.length === 1 && above.every((line) => line.table === table) && start.at - (from + last) <= 3 ? from + last : -1;
  });
  if (rows.some((at) => at < 0)) return;
  starts.forEach((start, k) => { start.at = rows[k]; });
}

// Claims each headed by its count ("Claim 2 of 3", "BILL 2 OF 2"), some printing no number: each count with no
// number under it before the next opens a claim of its own. A number printed once above the first count, with no
// service between, is the whole notice's (an auto insurer's one claim for an accident, its bills reviewed apart):
// it opens no claim of its own, and is each counted claim's. Returns that number, or ''.
function claimsByCount(lines, starts) {
  const counts = lines.filter((line) => !line.table && CLAIM_COUNT_OPENS.test(collapse(line.text)));
  if (counts.length < 2) return '';
  const above = starts.filter((start) => start.at < counts[0].index);
  const notice = above.length === 1 && !lines.slice(above[0].at, counts[0].index).some((line) => line.table) ? above[0] : null;
  counts.forEach((line, k) => {
    const end = k + 1 < counts.length ? counts[k + 1].index : lines.length;
    if (!starts.some((start) => start.at >= line.index && start.at < end)) starts.push({ at: line.index, claim: '', counted: true });
  });
  starts.sort((a, b) => a.at - b.at);
  if (!notice || !starts.every((start) => start === notice || start.counted)) return '';
  starts.splice(starts.indexOf(notice), 1);
  return notice.claim;
}
const CLAIM_COUNT_OPENS = /^(?:claim|bill|invoice)\s+\d{1,2}\s+of\s+\d{1,2}\b/i;
// The count a claim's block opens with, over its services, in a cell of its own ("Claim 2 of 2"), or set bare
// before its heading ("2 / 2  Care for …"), or ''.
const BARE_COUNT = /^(\d{1,2})\s*(?:\/|of)\s*(\d{1,2})$/i;
function countOf(block) {
  const first = block.findIndex((line) => line.table);
  for (const line of block.slice(0, first < 0 ? block.length : first)) {
    const named = line.cells.map((cell) => CLAIM_COUNT_OPENS.exec(collapse(cell.text))).find(Boolean);
    if (named) return collapse(named[0]).toLowerCase();
    const bare = line.cells.length > 1 && BARE_COUNT.exec(collapse(line.cells[0].text));
    if (bare && Number(bare[1]) >= 1 && Number(bare[1]) <= Number(bare[2])) return `${Number(bare[1])} of ${Number(bare[2])}`;
  }
  return '';
}

// {head: the lines before the first claim, blocks: [{claim, lines}]}.
function claimBlocks(layout) {
  const lines = layout.lines;
  const starts = [];
  lines.forEach((line, i) => {
    // A claim opens outside a table, on a heading, or on a row of a table that opens a group of its rows: one
    // of no figure that starts with the claim's number ("CLAIM 25163A04471  PATIENT …"), whether marked a group or not.
    // Or one of no figure whose cell of its own starts with it ("November 2, 2026  North Bay Imaging | Claim CCN-26-77…").
    const opens = line.group || (!line.amountWords.length && line.cells.some((cell) => new RegExp(`^${CLAIM_LABEL}\\s*\\S*\\d`, 'i').test(cell.text.trim())));
    if (line.table && !line.table.headingLines.includes(line) && !opens) return;
    const claim = claimNumberOf(line);
    const cut = claim ? '' : claimNumberOf(line, true);
    const joined = cut ? claimWrapped(lines, i, cut) : '';
    // A claim's number printed again with a code after it ("CLAIM 25163A04471 01 AMOUNT APPLIED …", its notes
    // listed under it) is that claim's, the code no part of its number.
    const again = claim && starts.find((start) => claim.startsWith(`${start.claim} `));
    if (again) starts.push({ at: i, claim: again.claim, again: true });
    else if (claim) starts.push({ at: i, claim: claimWrapped(lines, i, claim) });
    else if (joined !== cut && joined.replace(/\D/g, '').length >= 4) starts.push({ at: i, claim: joined });
    else if (claimUnderLabel(lines, i) && (!line.table || identityHeading(line, lines[i + 1]))) starts.push({ at: i, claim: claimUnderLabel(lines, i) });
  });
  const shared = claimsByCount(lines, starts);
  if (!starts.length) return { head: lines, blocks: [{ claim: '', lines }] };
  closingNumbers(lines, starts);
  const tops = starts.map((start, k) => {
    const previousEnd = k ? Math.max(starts[k - 1].at + 1, ...lines.slice(starts[k - 1].at, start.at).filter((line) => line.table && !line.group).map((line) => line.index + 1)) : 0;
    // A claim's own heading ("Claim 2 of 2") over a box of its facts, the claim number among them, opens it.
    const top = preambleTop(lines, start.at, previousEnd);
    const heading = lines.slice(previousEnd, top).findLastIndex((line) => !line.table && CLAIM_ORDINAL.test(collapse(line.text)));
    return heading < 0 ? top : previousEnd + heading;
  });
  const head = lines.slice(0, starts[0].at);
  const blocks = starts.map((start, k) => {
    const end = k + 1 < starts.length ? tops[k + 1] : lines.length;
    const cut = lines.slice(start.at + 1, end).find(isCutLine);
    const own = lines.slice(tops[k], cut ? cut.index : end);
    return { claim: start.claim, top: tops[k], lines: own, again: Boolean(start.again), count: countOf(own) };
  });
  return { head, blocks, shared };
}
