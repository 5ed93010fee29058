// A claim table's own arithmetic: billed less the discount is the allowed amount, the allowed amount is
// the plan's payment and the member's shares, what the member owes is their shares. Billing systems differ
// in which of these they print and what each sum holds, so a table's sums are learned from its own rows.
// A row that breaks them stands under columns read wrongly; where the headings leave open which column is
// which, or make the sums fail, the sums say it, or no column fills the box.

// Each sum: the roles on its left come to those on its right. A role under `maybe` is in the sum or not, as
// the table's system counts it (`maybeLeft` on the left side); `unless`: a role whose column the sum
// is not kept beside (another sum says more).
const EOB_SUMS = [
  { left: ['billed'], right: ['allowed'], maybe: ['discount', 'notCovered'] },
  { left: ['allowed'], right: ['paid'], maybe: ['deductible', 'copay', 'coinsurance', 'notCovered'] },
  { left: ['owe'], right: [], maybe: ['deductible', 'copay', 'coinsurance', 'notCovered'] },
  { left: ['allowed'], right: ['paid', 'owe'], maybe: [], maybeLeft: ['notCovered'] },
  { left: ['billed'], right: ['paid', 'owe'], maybe: ['discount', 'notCovered'], unless: 'allowed' },
];
// The sums every billing system keeps, however few rows a table has to learn its own from: what was billed is the
// allowed amount and the discount printed (and what was not covered, where the allowed amount leaves it out); the
// allowed amount is the plan's payment and some of the member's shares, or, where a share goes unprinted, the payment
// and what the member owes. Only another payer's part, where a column prints it, stands outside them.
const KEPT_SUMS = [
  { sum: { left: ['billed'], right: ['allowed', 'discount'], maybe: ['notCovered'] }, or: [] },
  { sum: EOB_SUMS[1], or: [EOB_SUMS[3]] },
];
// Figures may be a cent apart where a share was rounded.
const SUM_SLACK = 1;

const subsetsOf = (items) => items.reduce((all, item) => [...all, ...all.map((subset) => [...subset, item])], [[]]);

// Each sum the table's roles allow, with the ways it may be counted. A way adds up on a row where two of its
// parts print figures; a row tells of a sum where two of all its parts do. Where a member's shares are all
// nothing, the allowed amount is the plan's payment whatever a system counts in its sums: such rows tell of none.
function sumsFor(present, sums = EOB_SUMS) {
  const has = (role) => present.includes(role);
  return sums.filter((sum) => [...sum.left, ...sum.right].every(has) && !(sum.unless && has(sum.unless))).map((sum) => {
    const rights = subsetsOf(sum.maybe.filter(has)).map((more) => [...sum.right, ...more]).filter((right) => right.length);
    const lefts = subsetsOf((sum.maybeLeft || []).filter(has)).map((more) => [...sum.left, ...more]);
    const parts = [...sum.right, ...[...sum.maybe, ...(sum.maybeLeft || [])].filter(has)];
    const tells = (figures) => parts.filter((role) => figures[role]).length >= 2;
    return Object.assign(lefts.flatMap((left) => rights.map((right) => ({ left, right, parts: [...right, ...left.slice(1)] }))), { tells });
  }).filter((ways) => ways.length);
}

// figures: cents by role, a blank as nothing.
const sideOf = (roles, figures) => roles.reduce((all, role) => all + (figures[role] || 0), 0);
const wayHolds = (way, figures) => Math.abs(sideOf(way.left, figures) - sideOf(way.right, figures)) <= SUM_SLACK;
const wayAdds = (way, figures) => way.parts.filter((role) => figures[role]).length >= 2;
const addsUpOn = (way, rows) => rows.filter((figures) => wayAdds(way, figures) && wayHolds(way, figures)).length;

// The ways of each sum that add up on two rows at least and hold on most rows that tell of it: the table's own.
function learnedSums(present, rows) {
  return sumsFor(present).map((ways) => {
    const telling = rows.filter(ways.tells);
    return ways.filter((way) => addsUpOn(way, rows) >= 2 && 2 * telling.filter((figures) => wayHolds(way, figures)).length > telling.length);
  }).filter((ways) => ways.length);
}

// How many of the sums hold one way on every row, adding up on two rows at least.
const sumsKept = (sums, rows) => sums.filter((ways) => ways.some((way) => addsUpOn(way, rows) >= 2 && rows.every((figures) => wayHolds(way, figures)))).length;

// A charge the plan denied (nothing allowed, nothing paid) may fall to the member whole, outside the
// shares the table prints: it breaks no sum.
const denied = (figures) => figures.allowed === 0 && figures.paid === 0;
const breaksSums = (learned, figures, holds = wayHolds) => !denied(figures) && learned.some((ways) => !ways.some((way) => holds(way, figures)));
// Each kept sum the table's roles allow, with the ways it may be counted, a row telling of it as of its first sum.
function keptSums(present) {
  return KEPT_SUMS.flatMap(({ sum, or }) => {
    const [ways] = sumsFor(present, [sum]);
    return ways ? [Object.assign([...ways, ...sumsFor(present, or).flat()], { tells: ways.tells })] : [];
  });
}
// A row that tells of a sum every system keeps and holds it no way.
const breaksKept = (kept, figures, holds = wayHolds) => !denied(figures) && kept.some((ways) => ways.tells(figures) && !ways.some((way) => holds(way, figures)));

// Where another payer is in play and its part goes unprinted, the allowed amount is this plan's payment, the
// member's shares and that payer's part: a sum of the allowed amount holds where it is no less than the rest.
const holdsBesideOtherPayer = (way, figures) => wayHolds(way, figures)
  || (way.left[0] === 'allowed' && sideOf(way.left, figures) - sideOf(way.right, figures) >= -SUM_SLACK);

// A line's figures in cents, by role, where it prints two at least.
function lineFigures(line) {
  const figures = Object.fromEntries(EOB_MONEY.filter((role) => line.fields[role] !== undefined).map((role) => [role, cents(line.fields[role])]));
  return Object.keys(figures).length >= 2 ? figures : null;
}

// The lines of one claim's table, each that breaks the sums its other lines keep, or one every system keeps, shown
// as not read. roles: the table's columns' (by default, the boxes its lines fill). otherPayer: the paper tells of
// another payer on the claim (a label of the other plan, of coordinated benefits) though no column prints its part.
function arithmeticChecked(lines, roles = lines.flatMap((line) => Object.keys(line.fields)), otherPayer = false) {
  const read = lines.filter((line) => !(line.unplaced && line.unplaced.length)).map((line) => ({ line, figures: lineFigures(line) }))
    .filter((item) => item.figures);
  const present = [...new Set(roles.filter((role) => EOB_MONEY.includes(role)))];
  const learned = learnedSums(present, read.map((item) => item.figures));
  const kept = roles.includes('otherPayer') ? [] : keptSums(present);
  for (const { line, figures } of read) {
    const holds = otherPayer ? holdsBesideOtherPayer : wayHolds;
    if (breaksSums(learned, figures, holds) || breaksKept(kept, figures, holds)) Object.assign(line, withoutMoney(line, EOB_MONEY));
  }
}

// The figure printed in each cell of a service's row, in cents (null where none): a table's rows of services, each
// printing two figures at least, its group and total rows left out.
function serviceFigures(table, roles) {
  return table.rows.filter((row) => !row.group && !(row.line && (row.line.group || isSumRow(row.line))) && !CLAIM_TOTAL_ROW.test(collapse(row.cells.join(' '))))
    .map((row) => row.words.map((cell, c) => {
      const word = EOB_MONEY.includes(roles[c]) ? cell.find((candidate) => candidate.amount) : null;
      const value = word ? amountOf(word.text) : null;
      return value === null || value === undefined ? null : cents(Math.abs(value));
    }))
    .filter((cells) => cells.filter((value) => value !== null).length >= 2);
}

// A row's figures by role, each role in the column given it.
const figuresBy = (columnOf, cells) => Object.fromEntries(Object.entries(columnOf).map(([role, c]) => [role, cells[c] || 0]));


// Columns given the same role: another payer's figures beside the plan's, or a group of columns printed twice.
// Where they print the same figures, either is the role's. Otherwise the sums tell which is this plan's: after
// another payer, this plan pays out of what that payer left the member (its member's share, or the shares it
// counted), and the member owes the rest. What was billed, and what takes it down (a reduction), are no payer's
// own: of such columns, the one that keeps the sums on every row.
// A role they do not tell fills no box.
const CHARGE_ROLES = ['billed', 'discount', 'notCovered'];
function sameRoleColumns(table, headed) {
  if (!EOB_MONEY.some((role) => headed.filter((other) => other === role).length > 1)) return headed;
  const printed = serviceFigures(table, headed);
  // A column that prints no figure on any service's row holds none of them.
  const roles = headed.map((role, c) => (EOB_MONEY.includes(role) && printed.every((cells) => cells[c] === null) ? 'ignore' : role));
  const repeated = EOB_MONEY.filter((role) => roles.filter((other) => other === role).length > 1);
  if (!repeated.length) return roles;
  const rows = serviceFigures(table, roles);
  const columnsOf = (role) => roles.flatMap((other, c) => (other === role ? [c] : []));
  const chosen = {};
  for (const role of repeated) {
    const [first, ...rest] = columnsOf(role);
    if (rows.length && rows.every((cells) => rest.every((c) => cells[c] === cells[first]))) chosen[role] = first;
  }
  const open = repeated.filter((role) => chosen[role] === undefined && columnsOf(role).length === 2);
  // Every way of giving each open role one of its columns, the other column to the other payer.
  const choices = open.reduce((all, role) => all.flatMap((choice) => columnsOf(role).map((c) => ({ ...choice, [role]: c }))), [{}]);
  const single = Object.fromEntries(EOB_MONEY.filter((role) => columnsOf(role).length === 1).map((role) => [role, columnsOf(role)[0]]));
  const agreed = (told) => Object.fromEntries(open.filter((role) => told.length && told.every((choice) => choice[role] === told[0][role])).map((role) => [role, told[0][role]]));
  if (rows.length >= 2 && open.includes('paid')) {
    const shares = ['deductible', 'copay', 'coinsurance', 'notCovered'];
    const otherOf = (choice, role) => columnsOf(role).find((c) => c !== choice[role]);
    const told = choices.filter((choice) => {
      const own = { ...single, ...chosen, ...choice };
      const left = (cells) => (open.includes('owe') ? cells[otherOf(choice, 'owe')] || 0
        : shares.reduce((all, role) => all + (open.includes(role) ? cells[otherOf(choice, role)] || 0 : own[role] !== undefined ? cells[own[role]] || 0 : 0), 0));
      const counted = open.includes('owe') || shares.some((role) => own[role] !== undefined || open.includes(role));
      const pays = (cells) => (cells[own.paid] || 0) + (own.owe !== undefined ? cells[own.owe] || 0 : 0);
      return counted && rows.every((cells) => Math.abs(left(cells) - pays(cells)) <= SUM_SLACK) && rows.some((cells) => left(cells) > 0);
    });
    const decided = agreed(told);
    for (const role of ['paid', 'owe', ...shares]) if (decided[role] !== undefined) chosen[role] = decided[role];
  }
  const charged = open.filter((role) => CHARGE_ROLES.includes(role) && chosen[role] === undefined);
  if (rows.length >= 2 && charged.length) {
    const present = [...new Set(roles.filter((role) => EOB_MONEY.includes(role)))];
    const sums = sumsFor(present);
    const told = choices.filter((choice) => charged.every((role) => choice[role] !== undefined)).filter((choice) => {
      const columnOf = { ...single, ...chosen, ...choice };
      const figures = rows.map((cells) => figuresBy(columnOf, cells));
      return charged.every((role) => sums.some((ways) => ways.some((way) => [...way.left, ...way.right].includes(role) && addsUpOn(way, figures) >= 2
        && figures.every((row) => wayHolds(way, row)))));
    });
    const decided = agreed(told);
    for (const role of charged) if (decided[role] !== undefined) chosen[role] = decided[role];
  }
  return roles.map((role, c) => (!repeated.includes(role) ? role : chosen[role] === c ? role : chosen[role] === undefined ? 'ignore' : 'otherPayer'));
}

// Where the headings' roles keep none of the table's sums on most rows, the way of giving the same columns the
// same roles that keeps more sums on every row than they do (two at least) is taken: of those that keep the most,
// the one that moves the fewest columns off their headings' roles, where it is the only one.
const MOST_COLUMNS_SHUFFLED = 7;
function permutationsOf(items) {
  if (items.length <= 1) return [items];
  return items.flatMap((item, i) => permutationsOf([...items.slice(0, i), ...items.slice(i + 1)]).map((rest) => [item, ...rest]));
}
function rolesBySums(table, roles) {
  const money = roles.flatMap((role, c) => (EOB_MONEY.includes(role) ? [c] : []));
  const present = money.map((c) => roles[c]);
  if (money.length < 3 || money.length > MOST_COLUMNS_SHUFFLED || new Set(present).size < present.length) return roles;
  const sums = sumsFor(present);
  const rows = serviceFigures(table, roles);
  const columnsFor = (order) => Object.fromEntries(order.map((role, k) => [role, money[k]]));
  const figuresFor = (order) => rows.map((cells) => figuresBy(columnsFor(order), cells));
  if (sums.length < 2 || rows.length < 2 || learnedSums(present, figuresFor(present)).length) return roles;
  const least = Math.max(2, sumsKept(sums, figuresFor(present)) + 1);
  let best = { kept: least, moved: Infinity, ways: new Map() };
  for (const order of permutationsOf(present)) {
    const figures = figuresFor(order);
    const kept = sumsKept(sums, figures);
    const moved = order.filter((role, k) => role !== present[k]).length;
    if (kept < least || kept < best.kept || (kept === best.kept && moved > best.moved)) continue;
    if (kept > best.kept || moved < best.moved) best = { kept, moved, ways: new Map() };
    // Ways that give the same figures to the same roles (columns of like figures swapped) are one.
    best.ways.set(JSON.stringify(figures), order);
  }
  if (best.ways.size !== 1) return roles;
  const [order] = best.ways.values();
  const columnOf = columnsFor(order);
  return roles.map((role, c) => (EOB_MONEY.includes(role) ? Object.keys(columnOf).find((other) => columnOf[other] === c) : role));
}

// What the member owes takes in their shares of the allowed amount. Where it is never more than the shares printed
// and less on two rows at least, someone else paid them: the shares are another payer's, and so
// are the allowed amount and the payment they come to. None of them fills a box.
const MEMBER_SHARES = ['deductible', 'copay', 'coinsurance'];
function sharesOfAnotherPayer(forms) {
  const read = forms.flatMap((form) => form.lines).filter((line) => !(line.unplaced && line.unplaced.length) && line.fields.owe !== undefined
    && MEMBER_SHARES.some((role) => line.fields[role] !== undefined)).map((line) => ({ line, figures: lineFigures(line) }));
  const shares = (figures) => sideOf(MEMBER_SHARES, figures);
  const sharing = read.filter(({ figures }) => shares(figures) > 0);
  const short = sharing.filter(({ figures }) => figures.owe + SUM_SLACK < shares(figures));
  if (short.length < 2 || !sharing.every(({ figures }) => figures.owe <= shares(figures) + SUM_SLACK)) return;
  const theirs = [...MEMBER_SHARES];
  const paysShares = { left: ['allowed'], right: ['paid', ...MEMBER_SHARES] };
  if (sharing.every(({ figures }) => figures.allowed !== undefined && figures.paid !== undefined && wayHolds(paysShares, figures))) theirs.push('allowed', 'paid');
  for (const { line } of read) Object.assign(line, withoutMoney(line, theirs));
  for (const form of forms) for (const role of theirs) if (CLAIM_TOTAL_BOX[role]) delete form.header[CLAIM_TOTAL_BOX[role]];
}

// A total of every claim on the paper (printed after the last one, as a sum of its claims) is no one claim's: where a
// claim's total is what all the claims' lines come to and not what its own do, it is left out, and its lines stand.
function paperTotalsApart(forms) {
  if (forms.length < 2) return;
  for (const [role, box] of Object.entries(CLAIM_TOTAL_BOX)) {
    const sumOf = (lines) => lines.reduce((all, line) => all + cents(line.fields[role] || 0), 0);
    const all = sumOf(forms.flatMap((form) => form.lines));
    for (const form of forms) {
      if (form.header[box] === undefined || !form.lines.some((line) => line.fields[role] !== undefined)) continue;
      if (cents(form.header[box]) === all && all !== sumOf(form.lines)) delete form.header[box];
    }
  }
}
