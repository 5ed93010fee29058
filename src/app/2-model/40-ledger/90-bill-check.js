// A ledger line's bill compared with its EOB: what the patient should ask the
// billing office about.

// Whole cents, so that the 0.01 tolerance is not lost to binary fractions.
const toCents = (amount) => Math.round(amount * 100);

// The line's amounts are just what its bill made of them: no allowed amount,
// the bill's insurance payments, and its balance plus what it shows paid.
function amountsFromBill(line) {
  const bill = line.bill;
  if (!bill || typeof bill !== 'object') return false;
  const due = readAmount(bill.due);
  const owed = due === null ? null : roundCents(due + (readAmount(bill.patientPaid) ?? 0));
  return readAmount(line.allowed) === null && readAmount(line.insurancePaid) === readAmount(bill.insPaid)
    && readAmount(line.patientResp) === owed;
}

// The line holds an EOB's amounts, read from the EOB or typed into the line's
// form: a bill never takes them away, and is checked against them.
function holdsEobAmounts(line) {
  if (!line || !line.eobReceived) return false;
  if (line.eob && typeof line.eob === 'object') return true;
  const amounts = [line.allowed, line.insurancePaid, line.patientResp].map(readAmount);
  return amounts.some((amount) => amount !== null) && !amountsFromBill(line);
}

// The messages, in order, or null when the bill and the EOB agree (or the
// line has no bill). Only the papers are compared.
function billCheck(line) {
  const bill = line && line.bill;
  if (!bill || typeof bill !== 'object') return null;
  const hasEob = holdsEobAmounts(line);
  const messages = [];
  const due = readAmount(bill.due);
  if (hasEob && due !== null) {
    // What the papers say: the EOB's share less what the bill itself shows
    // paid. A payment recorded here afterwards changes neither paper.
    const paid = readAmount(bill.patientPaid) ?? 0;
    const owed = Math.max(0, roundCents((readAmount(line.patientResp) ?? 0) - paid));
    if (toCents(due) > toCents(owed) + 1) {
      messages.push(`The bill asks for ${fmt(due)}, but the EOB says you owe ${fmt(owed)}`
        + `${paid > 0 ? ' after your payments' : ''}. Call the billing office and ask them to correct the bill`
        + " to match the EOB (have the EOB's claim number ready).");
    }
  }
  const charges = readAmount(bill.charges);
  const billed = hasEob && line.eob && typeof line.eob === 'object' ? readAmount(line.eob.billed) : null;
  if (charges !== null && billed !== null && Math.abs(toCents(charges) - toCents(billed)) > 1) {
    messages.push(`The bill shows charges of ${fmt(charges)}, but the EOB shows ${fmt(billed)} billed to the plan.`
      + ' Ask the billing office why they differ.');
  }
  return messages.length > 0 ? messages : null;
}
