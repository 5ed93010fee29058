// The ledger lines a bill or EOB may belong to: the same claim number first,
// then the same date of service (the same practice first), and the one to
// propose. The caller decides whether the proposal is taken.

const sameClaim = (a, b) => !blank(a) && !blank(b) && asText(a).trim().toLowerCase() === asText(b).trim().toLowerCase();

// Whether one of the line's amounts is the paper's, to the cent.
function lineHasAmount(line, amount) {
  const amounts = [line.charge, line.eob && line.eob.billed, line.bill && line.bill.charges];
  return amounts.some((value) => {
    const known = readAmount(value);
    return known !== null && Math.abs(known - amount) < 0.01;
  });
}

// household: a patient's Household; practice: a Practice or none; amount: a number or none.
function visitChoices(household, dos, practice, claim, amount) {
  const lines = objectsIn(household && household.encounters);
  const byClaim = blank(claim) ? [] : lines.filter((line) => sameClaim(line.claim, claim));
  const sameDay = blank(dos) ? [] : lines.filter((line) => line.dos === dos && !byClaim.includes(line));
  const ofPractice = (line) => Boolean(practice) && Number(line.providerId) === Number(practice.id);
  const list = [...byClaim, ...sameDay.filter(ofPractice), ...sameDay.filter((line) => !ofPractice(line))];
  const known = readAmount(amount);
  const sameAmount = known === null ? [] : sameDay.filter((line) => lineHasAmount(line, known));
  let pick = byClaim[0] || sameDay.find(ofPractice) || null;
  if (!pick && sameAmount.length === 1) [pick] = sameAmount;
  if (!pick && sameDay.length === 1) {
    const [only] = sameDay;
    if (!practice || !Number(only.providerId) || !practiceById(only.providerId)) pick = only;
  }
  return { list, pick };
}
