// Totals printed as a sum: "Charges 52,812.00 − Insurance payments 31,240.55 − Adjustments 20,071.45 = Balance
// 1,250.00" on one line, as lines each opening with its sign, or as a row of labels over (or under) a row of
// figures with the signs between them. Only a sum that comes out to the cent is taken: its terms, each a label,
// a sign and a figure, for each kind of paper to give the boxes its labels name where their signs fit them.

const RECAP_SIGN = { '−': -1, '–': -1, '—': -1, '-': -1, minus: -1, less: -1, '+': 1, plus: 1, '=': 0, equals: 0 };
const signOf = (text) => RECAP_SIGN[text.toLowerCase()];
// A figure printed with its sign run on ("−3,900.00"): the sign, then the figure.
const SIGN_RUN_ON = /^([−–])(\$?\(?\d[\d,]*\.\d{2}\)?)$/;

// Words as tokens: a sign, a figure, or a label's word.
function recapTokens(words) {
  return words.flatMap((word) => {
    const runOn = SIGN_RUN_ON.exec(word.text);
    if (runOn) return [{ sign: -1 }, { figure: runOn[2] }];
    if (signOf(word.text) !== undefined) return [{ sign: signOf(word.text) }];
    return [word.amount ? { figure: word.text } : { word: word.text }];
  });
}

// Terms of a sum from its tokens: [{ sign, label, figure }], the last after "="; null where they make none.
function recapTerms(tokens) {
  const terms = [];
  let term = { sign: 1, words: [], figure: null };
  let signed = false;
  for (const token of tokens) {
    if (token.sign !== undefined) {
      if (!term.words.length || term.figure === null) {
        // A sign before the first term's words, or between a label and its figure ("Insurance − 3,900.00").
        if (signed || (terms.length === 0 && !term.words.length && token.sign !== 1)) return null;
        term.sign = token.sign;
        signed = true;
        continue;
      }
      terms.push(term);
      term = { sign: token.sign, words: [], figure: null };
      signed = true;
      continue;
    }
    signed = false;
    if (token.figure !== undefined) {
      if (term.figure !== null) return null;
      term.figure = token.figure;
    } else if (term.figure !== null) return null;
    else term.words.push(token.word);
  }
  terms.push(term);
  return terms;
}

// The terms of a sum that comes out to the cent, each with its value: [{ sign, label, value, result }], else null.
function sumThatHolds(terms) {
  if (!terms || terms.length < 3 || terms.some((term) => term.figure === null || !/\p{L}{3}/u.test(term.words.join(' ')))) return null;
  const last = terms[terms.length - 1];
  if (last.sign !== 0 || terms.slice(0, -1).some((term) => term.sign === 0)) return null;
  const values = terms.map((term) => amountOf(term.figure));
  if (values.some((value) => value === null)) return null;
  const sum = terms.slice(0, -1).reduce((all, term, i) => all + term.sign * cents(Math.abs(values[i])), 0);
  if (sum !== cents(values[values.length - 1])) return null;
  return terms.map((term, i) => ({ sign: term.sign, label: collapse(term.words.join(' ')), figure: term.figure, value: values[i], first: i === 0, result: term === last }));
}

// A row of labels over or under a row of figures, one of each per term, the signs set between the terms on
// either row: the terms in order across.
function stackedRecapTerms(labels, figures) {
  const words = [...labels.words, ...figures.words];
  const figureWords = figures.words.filter((word) => word.amount || SIGN_RUN_ON.test(word.text));
  const labelCells = labels.cells.filter((cell) => cell.words.some((word) => signOf(word.text) === undefined));
  if (figureWords.length < 3 || labelCells.length !== figureWords.length || labels.amountWords.length
    || figures.words.some((word) => !word.amount && !SIGN_RUN_ON.test(word.text) && signOf(word.text) === undefined)) return null;
  const centre = (item) => (item.left + item.right) / 2;
  // Each label over its own figure.
  if (labelCells.some((cell, k) => figureWords[k].right < cell.left - cell.height || figureWords[k].left > cell.right + cell.height)) return null;
  const tokens = [];
  labelCells.forEach((cell, k) => {
    if (k) {
      const from = Math.max(centre(labelCells[k - 1]), centre(figureWords[k - 1]));
      const to = Math.min(centre(cell), centre(figureWords[k]));
      const signs = words.filter((word) => signOf(word.text) !== undefined && centre(word) > from && centre(word) < to);
      const runOn = SIGN_RUN_ON.test(figureWords[k].text);
      if (signs.length + (runOn ? 1 : 0) !== 1) return;
      tokens.push({ sign: signs.length ? signOf(signs[0].text) : -1 });
    }
    tokens.push(...cell.words.filter((word) => signOf(word.text) === undefined).map((word) => ({ word: word.text })));
    tokens.push(...recapTokens([figureWords[k]]).filter((token) => token.figure !== undefined));
  });
  // A gap without its one sign makes no sum.
  return tokens.filter((token) => token.sign !== undefined).length === labelCells.length - 1 ? recapTerms(tokens) : null;
}

// Every sum that holds among the lines given (all the paper's by default).
function sumStrips(layout, within = layout.lines) {
  const own = new Set(within);
  const found = [];
  for (const line of within) {
    if (line.hasDate || !line.words.some((word) => signOf(word.text) !== undefined)) continue;
    // On one line, or wrapped onto the lines set close under it, within its width (flush or centred: "… − Your
    // payments 250.00 =" over "Balance 1,250.00").
    const wrapped = [line];
    for (const next of layout.lines.slice(line.index + 1, line.index + 3)) {
      const last = wrapped[wrapped.length - 1];
      if (!own.has(next) || next.page !== line.page || next.hasDate || next.top - last.bottom > 0.5 * last.height
        || next.left < line.left - 0.5 * line.height || next.right > line.right + 0.5 * line.height) break;
      wrapped.push(next);
    }
    wrapped.forEach((_, k) => {
      const words = wrapped.slice(0, k + 1).flatMap((one) => one.words);
      if (words.some((word) => signOf(word.text) === 0)) found.push(sumThatHolds(recapTerms(recapTokens(words))));
    });
    if (!line.words.some((word) => signOf(word.text) === 0)) continue;
    // Lines each opening with its sign, the last with "=".
    const run = [line];
    const signed = (one) => one.words.some((word) => signOf(word.text) !== undefined || SIGN_RUN_ON.test(word.text));
    for (let i = line.index - 1; i >= 0 && run.length < 8; i -= 1) {
      const above = layout.lines[i];
      if (!own.has(above) || above.page !== line.page || above.amountWords.length !== 1 || above.hasDate || run[0].top - above.bottom > above.height) break;
      run.unshift(above);
      if (!signed(above)) break;
    }
    if (run.length >= 3) found.push(sumThatHolds(recapTerms(recapTokens(run.flatMap((one) => one.words)))));
    // Labels over or under figures.
    for (const other of [layout.lines[line.index - 1], layout.lines[line.index + 1]]) {
      if (!other || !own.has(other) || other.page !== line.page || Math.abs(other.top - line.top) > 2.5 * Math.max(line.height, other.height)) continue;
      const [labels, figures] = line.amountWords.length ? [other, line] : [line, other];
      found.push(sumThatHolds(stackedRecapTerms(labels, figures)));
    }
  }
  return found.filter(Boolean);
}
