// The whole statement as a Prefill of the statement entry form.

const ACCOUNT_ANYWHERE = /(?<![A-Za-z0-9_])(?:account|acct)\.?\s*(?:number|no\b\.?|#)\s*[:#]?\s*([A-Za-z0-9-]{4,})/i;

function accountNote(heading) {
  const title = heading.title ? ` (${heading.title})` : '';
  const dates = heading.from ? `${heading.from} to ${heading.to} ` : '';
  return `Account ${heading.number}${title}: ${dates}(as printed).`;
}

function read(value) {
  const lines = tidyLines(value);
  const text = rawLines(value).join('\n');
  const header = readHeader(text, lines);
  const { formLines, headings, totalNotes } = readLines(lines);

  if (headings.length === 1) {
    header.account = heardAs(headings[0].number);
  } else if (headings.length === 0) {
    const found = ACCOUNT_ANYWHERE.exec(text);
    if (found) header.account = heardAs(found[1], found[0]);
  }
  const froms = headings.map((h) => h.from).filter(Boolean).sort();
  const tos = headings.map((h) => h.to).filter(Boolean).sort();
  if (froms.length) header.visitFrom = heardAs(froms[0]);
  if (tos.length) header.visitTo = heardAs(tos[tos.length - 1]);

  const notes = [...headings.map(accountNote).reverse(), ...totalNotes];
  const withoutAccount = formLines.filter((line) => !line.fields.account).length;
  if (headings.length && withoutAccount) {
    const lines = withoutAccount === 1 ? '1 line was' : `${withoutAccount} lines were`;
    notes.push(`${lines} printed without an account number heading (for example, doctors who bill `
      + `separately). ${withoutAccount === 1 ? 'It is' : 'They are'} kept as printed, with no account.`);
  }
  return { header, lines: formLines, notPlaced: [], notes };
}
