// The statement's lines, read in order. A statement may hold several accounts,
// each with its charges and its payments and adjustments, and parts with
// totals of their own; every line keeps the account, part and doctor it was
// printed under.

const ACCOUNT_IN_PARENS = /\((?:acct|account)\.?\s*#\s*([A-Za-z0-9-]+)\s*\)/i;
const ACCOUNT_LINE = /^(?:account|acct)\.?\s*(?:number|#)\s*[:#]?\s*([A-Za-z0-9-]{4,})$/i;
const PAGE_OF = /page\s+\d+\s+of\s+\d+/i;
const PAYMENTS_ONLY = /^(?:payments|payments and credits|adjustments)$/i;
const PAYMENTS_START = /^(?:insurance )?payments? and adjustments/i;
const DOCTOR_HEADING = /^charges for visit with\s+(.+)$/i;
const TOTAL_LINE = new RegExp(`^(?:total charges|total insurance payments and adjustments|total payments|total adjustments):? (?:${PRINTED_AMOUNT_SRC})$`, 'i');
const NOT_A_WRAPPED_DESCRIPTION = /total|page \d|guarantor|please|balance|insurance|charges|payments|adjustments|acct|account/i;
const PATIENT_PAYMENT = /patient payment|payment.*patient|you paid/i;
const WRAP_LIMIT = 40;

// A wrapped piece joins what came before with a blank, except after a hyphen
// or an opening parenthesis.
function joinWrapped(before, piece) {
  return before.endsWith('-') || before.endsWith('(') ? before + piece : `${before} ${piece}`;
}

function readLines(lines) {
  const state = {
    section: 'charges', account: '', doctor: '', part: 1, totalSeen: false,
    partTitles: new Map(), headings: [], last: null, pending: null,
  };
  const formLines = [];
  const totalNotes = [];

  const newPartAfterTotal = () => {
    if (!state.totalSeen) return;
    state.part += 1;
    state.totalSeen = false;
  };

  const accountHeading = (line, i) => {
    const found = ACCOUNT_IN_PARENS.exec(line) || ACCOUNT_LINE.exec(line);
    if (!found) return false;
    newPartAfterTotal();
    state.account = found[1];
    state.doctor = '';
    state.section = 'charges';
    const dates = longDateRange(lines[i + 1] || '') || { from: '', to: '' };
    if (!state.headings.some((heading) => heading.number === found[1])) {
      const title = found.index > 0 && found[0].startsWith('(') ? line.slice(0, found.index).trim() : '';
      state.headings.push({ number: found[1], title, ...dates });
    }
    state.last = null;
    return true;
  };

  const partTitle = () => {
    if (state.account) {
      const heading = state.headings.find((h) => h.number === state.account);
      return heading.title || `Account ${state.account}`;
    }
    return state.doctor ? 'Doctors who bill separately' : 'No account heading';
  };

  const addFormLine = (read) => {
    if (!state.partTitles.has(state.part)) state.partTitles.set(state.part, partTitle());
    const fields = { date: dateAsPrinted(read.date), code: heardAs(read.code), desc: heardAs(read.desc) };
    if (read.qty) fields.qty = heardAs(read.qty);
    if (state.account) fields.account = heardAs(state.account);
    fields.section = heardAs(`Part ${state.part} (${state.partTitles.get(state.part)})`);
    const amount = heardAs(copyAmount(read.amount), read.amount);
    if (state.section === 'charges') {
      fields.charge = amount;
      if (state.doctor) fields.doctor = heardAs(state.doctor);
    } else if (PATIENT_PAYMENT.test(read.desc)) {
      fields.patientPaid = amount;
    } else if (/payment|paid/i.test(read.desc)) {
      fields.insPaid = amount;
    } else {
      fields.adjustment = amount;
      fields.adjLabel = heardAs(read.desc);
    }
    const formLine = { n: formLines.length + 1, fields, unplaced: [] };
    formLines.push(formLine);
    state.last = formLine;
  };

  // The description of the last line read goes on over this line; like a
  // pending line, it never grows past a line's limit.
  const wrapDescription = (line) => {
    const { fields } = state.last;
    const desc = joinWrapped(fields.desc.value, line);
    if (desc.length > LINE_LIMIT) {
      state.last = null;
      return;
    }
    fields.desc = heardAs(desc);
    if (fields.adjLabel) fields.adjLabel = heardAs(desc);
  };

  // Rules that end with the line taken; false when none applies.
  const headingRules = (line, i) => {
    if (line === '') {
      state.last = null;
      return true;
    }
    if (accountHeading(line, i)) return true;
    if (PAGE_OF.test(line)) {
      state.account = '';
      state.doctor = '';
      state.last = null;
      state.pending = null;
      return true;
    }
    if (/^charges$/i.test(line)) {
      state.section = 'charges';
      newPartAfterTotal();
      state.last = null;
      return true;
    }
    if (PAYMENTS_START.test(line) || PAYMENTS_ONLY.test(line)) {
      state.section = 'payments';
      state.doctor = '';
      state.last = null;
      return true;
    }
    const doctor = DOCTOR_HEADING.exec(line);
    if (doctor) {
      state.doctor = doctor[1].trim();
      state.last = null;
      return true;
    }
    if (TOTAL_LINE.test(line)) {
      totalNotes.push(`Printed (part ${state.part}): ${line}`);
      state.totalSeen = true;
      state.last = null;
      state.pending = null;
      return true;
    }
    return false;
  };

  const lineRules = (line) => {
    const read = statementLine(line);
    if (!read && startsLikeLine(line)) {
      state.pending = line;
      state.last = null;
    } else if (read) {
      addFormLine(read);
    } else if (state.last && line.length <= WRAP_LIMIT && !NOT_A_WRAPPED_DESCRIPTION.test(line)
      && !startsWithDate(line)) {
      wrapDescription(line);
    } else {
      state.last = null;
    }
  };

  lines.forEach((line, i) => {
    if (headingRules(line, i)) return;
    if (state.pending !== null) {
      const pending = state.pending;
      if (QUANTITY_AND_AMOUNT.test(line)) {
        // The wrapped line, whole again, is read in place of the pair.
        state.pending = null;
        lineRules(`${pending} ${line}`);
        return;
      }
      const joined = line.length <= WRAP_LIMIT && !startsWithDate(line) ? joinWrapped(pending, line) : null;
      // A pending line never grows past a line's limit, whatever the paste holds.
      if (joined !== null && joined.length <= LINE_LIMIT) {
        state.pending = joined;
        return;
      }
      state.pending = null;
    }
    lineRules(line);
  });
  return { formLines, headings: state.headings, totalNotes };
}
