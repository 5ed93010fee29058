// One claim of an EOB from the lines of its block (readEobClaim): the claim,
// and where each of its amounts came from.

function readEobClaim(lines, claim) {
  const texts = lines.map((line) => line.text);
  const tables = readTables(lines);
  const { amounts, sources } = claimAmounts(texts, tables);
  const dos = labelledServiceDate(texts) || tables.firstDate || fallbackServiceDate(texts);
  const read = {
    claim,
    practice: '', doctor: '', npi: '', tin: '',
    dos,
    codes: claimCodes(texts, tables.lines),
    lines: tables.lines,
    remarks: claimRemarks(texts, tables.lines),
    ...amounts,
  };
  return { claim: read, sources };
}
