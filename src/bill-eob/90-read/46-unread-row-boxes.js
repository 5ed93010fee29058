// A row shown as not read still tells the day, the code and what was done, whatever layout kept its money
// from being read: a row that leads with its day of service or its code gives those boxes from its words.
// Its amounts stay shown as not read, for no heading says which is the charge and which a payment.

// Words of figures at the description's end are a quantity or units, not what was done.
const FIGURES_WORD = /^\d{1,3}(?:\.\d+)?$/;
const COUNTING_WORD = /^(?:of|per|x|to|over)$/i;
// A payment plan set up is an arrangement, not a payment.
const ARRANGEMENT_WORDS = /\b(?:payment|installment)\s+(?:plan|arrangement|agreement|schedule)\b/i;
const MODIFIER_WORD = /^(?:[A-Z0-9]{2}),?$/;
const bareWord = (word) => word.text.replace(/[,;:]+$/, '');
// Words ended by a full stop, most of them small, are a sentence about the account, not a service.
const sentenceLike = (text) => /\p{Ll}{2}\.$/u.test(text) && (text.match(/(?:^|\s)\p{Ll}+/gu) || []).length >= 4;
const descOf = (words) => {
  const ends = words.findIndex((word) => word.amount || word.date || CODE_WITH_MODIFIERS.test(bareWord(word)));
  const own = words.slice(0, ends < 0 ? words.length : ends);
  // "month 4 of 13" counts in its words: a figure after "of" or "per" is the description's.
  while (own.length > 1 && FIGURES_WORD.test(own[own.length - 1].text) && !COUNTING_WORD.test(own[own.length - 2].text)) own.pop();
  const text = joinWords(own).replace(/\s*[,;:–—-]+$/, '');
  return /\p{L}{3}/u.test(text) && !sentenceLike(text) ? text : '';
};

// Services run together on one row (a visit's band of codes, each with its figures): a code after an amount
// starts the next.
function runTogether(words) {
  const parts = [[]];
  for (const word of words) {
    const part = parts[parts.length - 1];
    if (CODE_WITH_MODIFIERS.test(bareWord(word)) && part.some((one) => one.amount)) parts.push([word]);
    else part.push(word);
  }
  return parts;
}

// The boxes of one service's words up to its figures: its code, modifiers and description.
function codedBoxes(own, dated) {
  const at = own.findIndex((word) => CODE_WITH_MODIFIERS.test(bareWord(word)));
  if (at < 0 || own.filter((word) => CODE_WITH_MODIFIERS.test(bareWord(word))).length > 1) return null;
  let after = at + 1;
  while (after < own.length && MODIFIER_WORD.test(own[after].text) && /[A-Z]|^\d{2}$/.test(bareWord(own[after]))) after += 1;
  const found = codeAndModifiers(joinWords(own.slice(at, after)));
  // What was done is printed after the code, or before it where nothing but figures follows the code.
  const desc = descOf(own.slice(after)) || (at > 0 && dated ? descOf(own.slice(0, at)) : '');
  return { code: found.code, ...(found.modifiers ? { modifiers: found.modifiers } : {}), ...(desc ? { desc } : {}) };
}

// A side box's label and value set beside the table run into its row's text ("NETWORK In network 11/18/2026
// 90834 …"): words of no figure before the row's day, where a code follows the day, are not the row's.
const serviceDay = (word) => word.date && word.date !== 'none' && !word.birth;
function sideLabelDropped(words) {
  const line = makeLine(words, 0);
  const at = line.words.findIndex((word) => /\d/.test(word.text));
  if (at < 1 || !serviceDay(line.words[at]) || !line.words[at + 1] || !CODE_WITH_MODIFIERS.test(bareWord(line.words[at + 1]))) return words;
  return line.words.slice(at);
}

// The rows a row shown as not read holds, each { fields, words }: none where it tells no service apart.
function unreadRowBoxes(text) {
  const [words] = textLines(text);
  if (!words) return [];
  const line = makeLine(sideLabelDropped(words), 0);
  const [lead] = line.words;
  const dated = Boolean(lead.date && lead.date !== 'none' && !lead.birth);
  if (!line.amountWords.length || (!dated && !CODE_WITH_MODIFIERS.test(bareWord(lead)))) return [];
  // A sum, a balance carried in or a remit stub is no service's row.
  if (TOTAL_WORDS.test(line.text) || CARRY_OVER.test(line.text) || STUB_WORDS.test(line.text) || /\bbalance\b/i.test(line.text)) return [];
  // A row of two days (posted and of service) does not say which is the service's.
  const days = new Set(line.words.filter((word) => word.date && word.date !== 'none' && !word.birth).map((word) => word.date));
  const date = dated && days.size === 1 ? { date: lead.date } : {};
  const parts = runTogether(line.words);
  const ownOf = (part, p) => {
    const from = p === 0 && dated ? part.findIndex((word) => word.dateFound !== lead.dateFound) : 0;
    const end = part.findIndex((word) => word.amount);
    return part.slice(from, end < 0 ? part.length : end);
  };
  if (parts.length > 1) {
    const rows = parts.map((part, p) => ({ boxes: codedBoxes(ownOf(part, p), dated && p === 0), words: part }));
    if (rows.some((row) => !row.boxes || !row.boxes.desc)) return [];
    return rows.map((row) => ({ fields: { ...date, ...row.boxes }, words: row.words }));
  }
  const own = ownOf(line.words, 0);
  let fields = codedBoxes(own, dated);
  if (!fields && !own.some((word) => CODE_WITH_MODIFIERS.test(bareWord(word)))) {
    // Without a code, a dated row is a service's only as a payment or an adjustment of one; else it is the
    // account's news (a claim filed, a plan opened).
    const desc = dated ? descOf(own) : '';
    fields = desc && creditKind(desc) && !ARRANGEMENT_WORDS.test(desc) ? { desc } : {};
  }
  fields = { ...date, ...(fields || {}) };
  return Object.keys(fields).length >= 2 ? [{ fields, words: line.words }] : [];
}

// A description wrapped in its cell goes on in the lines under the row: words under it and nothing in the
// columns before it (a next row's date or code), nor a figure, a date or a code up to the row's last amount.
const WRAP_LINES = 3;
function wrappedDesc(layout, row, desc) {
  const bare = (text) => text.replace(/[,;:–—-]+$/, '');
  const texts = desc.split(' ');
  const at = row.words.findIndex((word, i) => texts.every((text, k) => row.words[i + k] && bare(row.words[i + k].text) === bare(text)));
  if (at < 0) return desc;
  const left = row.words[at].left;
  const next = row.words[at + texts.length];
  const right = next ? next.left : Infinity;
  const moneyRight = row.amountWords[row.amountWords.length - 1].right;
  const inSpan = (word) => word.left >= left - row.height / 2 && word.right <= right;
  // Words wrapped under the row's first line may be laid out in the row's own line.
  const added = row.words.filter((word) => word.top > row.words[at].top + row.height / 2 && inSpan(word));
  let last = row;
  for (const line of layout.lines.slice(row.index + 1, row.index + 1 + WRAP_LINES)) {
    if (line.page !== row.page || line.top - last.bottom > 0.8 * row.height) break;
    const under = line.words.filter(inSpan);
    const before = line.words.some((word) => word.right <= left - row.height / 2 && word.left >= row.left - row.height);
    const figures = line.words.some((word) => word.left < moneyRight && word.right > left && (word.amount || word.date || CODE_WITH_MODIFIERS.test(bareWord(word))));
    if (!under.length || before || figures) break;
    added.push(...under);
    last = line;
  }
  return added.length ? joinWords([...row.words.slice(at, at + texts.length), ...added]) : desc;
}

const rowLineOf = (layout, printed) => layout.lines.find((one) => collapse(one.text) === printed)
  || layout.lines.find((one) => one.amountWords.length && printed.startsWith(`${collapse(one.text)} `));

// Each row of a form shown as not read, with the boxes its words give.
const UNREAD_MONEY = 'The amounts of this row could not be read into boxes.';
function withUnreadRowBoxes(forms, layout) {
  for (const form of forms) {
    form.lines = (form.lines || []).flatMap((line) => {
      const printed = line.unplaced && line.unplaced.length === 1 ? line.unplaced[0].heard : '';
      if (Object.keys(line.fields || {}).length || !printed) return [line];
      const rows = unreadRowBoxes(printed);
      if (!rows.length) return [line];
      if (rows.length > 1) return rows.map((row) => ({ ...line, fields: row.fields, unplaced: [{ heard: joinWords(row.words), why: UNREAD_MONEY }] }));
      const { fields } = rows[0];
      // The page's line the row was printed on: its printed words are that line's, or start with them where
      // another reader joined the lines under it into the row.
      const row = fields.desc && layout.positioned ? rowLineOf(layout, printed) : null;
      if (row) fields.desc = wrappedDesc(layout, row, fields.desc);
      return [{ ...line, fields, unplaced: [{ heard: printed, why: UNREAD_MONEY }] }];
    });
  }
  return forms;
}
