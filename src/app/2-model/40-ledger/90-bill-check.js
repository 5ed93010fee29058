// A ledger line's bill compared with its EOB: what the patient should ask the
// billing office about.

// Whole cents, so that the 0.01 tolerance is not lost to binary fractions.
const toCents = (amount) => Math.round(amount * 100);

// The messages, in order, or null when the bill and the EOB agree (or the
// line has no bill).
function billCheck(line) {
  const bill = line && line.bill;
  if (!bill || typeof bill !== 'object') return null;
  const hasEob = Boolean(line.eobReceived && line.eob && typeof line.eob === 'object');
  const messages = [];
  const due = readAmount(bill.due);
  if (hasEob && due !== null) {
    const paid = readAmount(line.patientPaid) ?? 0;
    const owed = Math.max(0, roundCents((readAmount(line.patientResp) ?? 0) - paid));
    if (toCents(due) > toCents(owed) + 1) {
      messages.push(`The bill asks for ${fmt(due)}, but the EOB says you owe ${fmt(owed)}`
        + `${paid > 0 ? ' after your payments' : ''}. Call the billing office and ask them to correct the bill`
        + " to match the EOB (have the EOB's claim number ready).");
    }
  }
  const charges = readAmount(bill.charges);
  const billed = hasEob ? readAmount(line.eob.billed) : null;
  if (charges !== null && billed !== null && Math.abs(toCents(charges) - toCents(billed)) > 1) {
    messages.push(`The bill shows charges of ${fmt(charges)}, but the EOB shows ${fmt(billed)} billed to the plan.`
      + ' Ask the billing office why they differ.');
  }
  return messages.length > 0 ? messages : null;
}
