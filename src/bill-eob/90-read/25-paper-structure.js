// What a paper sets out, whatever it calls itself: the words its figures stand under or beside tell whose
// money they are. A plan's notice splits a service's price into what the plan allowed and paid and the
// member's share of it; a bill posts payments and write-offs against its charges and asks for what is left;
// a plan's letter answers someone about a request or a claim.

// The words over a table's column of amounts, and the words a figure is set beside on its line ("Plan paid
// $98.20  $694.91", "Allowed amount  171.25"): a claim set out in columns or in rows, or as labelled figures.
const LABEL_WORDS_MOST = 7;
// A cell of an amount, a credit's mark after it or not ("$44.48 CR").
const figureCell = (cell) => cell.words.some((word) => word.amount) && cell.words.every((word) => word.amount || /^(?:cr|dr)$/i.test(word.text));
function moneyLabels(layout) {
  const labels = [];
  for (const table of layout.tables) {
    table.columns.forEach((column, k) => {
      if (column.heading && table.rows.some((row) => row.words[k] && row.words[k].some((word) => word.amount))) labels.push(column.heading);
    });
  }
  return [...labels, ...figureLabels(layout), ...stackedHeadings(layout)].map((label) => collapse(label).replace(/:$/, ''));
}
const figureLabels = (layout) => layout.lines.flatMap((line) => line.cells.filter((cell, c) => line.cells[c + 1] && figureCell(line.cells[c + 1])
  && !cell.words.some((word) => word.amount || word.date) && /\p{L}/u.test(cell.text) && cell.words.length <= LABEL_WORDS_MOST).map((cell) => cell.text));

// Headings wrapped over lines above a run of rows that no table holds ("What your" over "plan paid"): the
// nearest line of short cells over the rows heads them, and each short cell set close over one of its cells
// adds to that heading, read top down. A label with its value ("Member ID: W58-331"), a number or a line of
// other words ends the heading; lines of such words between the heading and the rows (a provider's name) do not.
// Cells set unevenly over the line under them name what they head on their own too.
const HEADING_LINES_MOST = 5;
const HEADING_CELL_WORDS = 6;
const HEADING_GAP = 1.5;
const headingCell = (cell) => cell.words.length <= HEADING_CELL_WORDS && !/[:\d]/.test(cell.text);
// Headings set close run into one cell ("What the provider asked Price we agreed"): each starts with a capital.
function headingCells(line) {
  return line.cells.flatMap((cell) => {
    if (cell.words.length <= HEADING_CELL_WORDS) return [cell];
    const parts = [];
    for (const word of cell.words) {
      if (!parts.length || /^\p{Lu}/u.test(word.text)) parts.push([]);
      parts[parts.length - 1].push(word);
    }
    return parts.map((words) => ({ words, left: words[0].left, right: words[words.length - 1].right, text: joinWords(words) }));
  });
}
function stackedHeadings(layout) {
  const headings = [];
  layout.lines.forEach((line, i) => {
    if (!serviceRow(line) || (i > 0 && serviceRow(layout.lines[i - 1]))) return;
    let stacks = [];
    let top = 0;
    for (let k = i - 1, seen = 0; k >= 0 && seen < HEADING_LINES_MOST; k -= 1, seen += 1) {
      const above = layout.lines[k];
      if (above.page !== line.page || above.amountWords.length || (above.cells.length <= 2 && isSentence(above))) break;
      const cells = headingCells(above);
      const headed = cells.every(headingCell);
      if (!stacks.length) {
        if (headed) stacks = cells.map((cell) => ({ left: cell.left, right: cell.right, texts: [cell.text] }));
      } else {
        if (!headed || top - above.bottom > HEADING_GAP * above.height) break;
        for (const cell of cells) {
          const under = stacks.filter((stack) => stack.left < cell.right && cell.left < stack.right);
          if (under.length === 1) under[0].texts.unshift(cell.text);
        }
        headings.push(...cells.map((cell) => cell.text));
      }
      top = above.top;
    }
    headings.push(...stacks.map((stack) => stack.texts.join(' ')));
  });
  return headings;
}

// A member's share of a price as a plan splits it. A write-off or a balance under a bill's words ("Adjustments",
// "Your Balance") is an account's, whatever a plan would call it.
const SHARE_ROLES = [...MEMBER_SHARES, 'notCovered', 'discount', 'owe'];
const ACCOUNT_ROLES_OF_LABELS = ['adjustment', 'credit', 'insCredit'];
// What a network's price saves the member is the plan's word, however a bill would post it.
const NETWORK_SAVINGS = /\b(?:network|ppo|plan|member)\s+(?:discount|savings)\b/i;
const BILL_CREDITS = ['insPaid', 'adjustment', 'patientPaid', 'credit', 'insCredit', 'payment'];
// A bill asks for what is left under a label, not in running words: an amount due, by a date, with its slip.
const ASKED_TO_PAY = /\b(?:balance|amount|total)\s+(?:now\s+)?due\b|\bamount\s+owed\b|\bplease\s+(?:pay|remit)\b|\bpay\s+this\s+amount\b|\bpay(?:ment)?\s+(?:by|due)\b|\bdue\s+date\b|\bamount\s+enclosed\b/i;

// A plan heads its figures in its own voice too ("We paid", "Price we agreed", "Left for you"): what it
// allowed, what it paid and what is the member's.
const PLAN_VOICE = plainRoles({ agreed: 'allowed', writerPaid: 'paid', notCovered: 'notCovered', leftForYou: 'owe', percentShare: 'coinsurance' });
const planRoleOf = (label) => roleOf(label, PLAN_VOICE) || roleOf(label, EOB_ROLES);

// 'eob' where the figures are a plan's split of prices, 'statement' where they are an account's charges, its
// credits and what is left due, '' where they are neither or both.
function structuralKind(layout) {
  const labels = moneyLabels(layout);
  const planRoles = new Set(labels.map(planRoleOf));
  const billRoles = new Set(labels.map((label) => roleOf(label, STATEMENT_ROLES)));
  const shares = new Set(labels.filter((label) => NETWORK_SAVINGS.test(label) || (!ACCOUNT_ROLES_OF_LABELS.includes(roleOf(label, STATEMENT_ROLES)) && !/\bbal(?:ance)?\b/i.test(label)))
    .map(planRoleOf).filter((role) => SHARE_ROLES.includes(role))).size;
  const planSplit = planRoles.has('paid') && shares >= (planRoles.has('allowed') ? 1 : 2);
  // Payments and write-offs posted against dated or coded charges, or set under their columns.
  const rows = layout.lines.filter(serviceRow);
  const credited = rows.some((line) => creditKind(withoutAmounts(line.text))) || BILL_CREDITS.some((role) => billRoles.has(role));
  // Totals alone under their labels are no account's rows: a plan's notice may print a practice's so.
  const charged = rows.some((line) => !creditKind(withoutAmounts(line.text)));
  const asked = layout.lines.some((line) => ASKED_TO_PAY.test(line.text) && !isSentence(line));
  // What is left, asked for or owed to the patient ("Credit balance on your account").
  const left = asked || readLabel(layout, STATEMENT_LABELS.balanceDue, 'money') !== null
    || figureLabels(layout).some((label) => /\bbalance\b/i.test(label) && roleOf(collapse(label), STATEMENT_ROLES) === 'balance');
  const account = charged && credited && left;
  // What a plan allowed, split into the member's parts, or figures the plan heads in its own voice, are no
  // account's, whatever it owes.
  if (planSplit && account && !asked && ((planRoles.has('allowed') && shares >= 3) || labels.some((label) => roleOf(label, PLAN_VOICE)))) return 'eob';
  if (planSplit === account) return '';
  return planSplit ? 'eob' : 'statement';
}

// A plan's letter: written to someone and signed, about a request for care, a claim or an appeal, telling what
// was decided or asked, with few or no rows of money. Its subject line may use any words.
const WRITTEN_TO = /\bdear\b/i;
const SIGNED = /\b(?:sincerely|regards|respectfully)\b/i;
const ABOUT_CARE = /\b(?:asked\s+(?:us|the\s+plan)\s+to\s+(?:cover|approve|pay|review)|request(?:ed|s)?\b|appeal(?:ed|s)?\b|claims?\b)/i;
const TOLD = /\b(?:decision|decided|answer|approv(?:e|ed|al)|den(?:y|ied|ial)|review(?:ed)?|update|look\s+again|more\s+information)\b/i;
const COVERED = /\b(?:cover(?:ed|age)?|benefits?|member)\b/i;
const LETTER_ROWS_MOST = 2;
const planLetter = (layout, text) => WRITTEN_TO.test(text) && SIGNED.test(text) && ABOUT_CARE.test(text) && TOLD.test(text) && COVERED.test(text)
  && layout.lines.filter(serviceRow).length <= LETTER_ROWS_MOST;
