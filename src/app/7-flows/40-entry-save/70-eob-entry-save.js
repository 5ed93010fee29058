// An EOB entered in the form (one claim a form), filed through eobSave, with
// the EOB's other header values and an appeal deadline to follow up.

// "CO45, PR1 N130" gives CO45, PR1 and N130; words and long numbers are no codes.
function remarkCodesOf(text) {
  return asText(text).split(/[\s,]+/).filter((part) => /^[A-Za-z]{1,2}\d{1,4}$/.test(part));
}

const amountText = (amount) => (amount === null ? '' : String(amount));

function eobTotals(filled) {
  const h = filled.header;
  const total = (box, lineBox) => num(h[box]) ?? sumOf(filled.lines, lineBox);
  return { billed: total('totalBilled', 'billed'), allowed: total('totalAllowed', 'allowed'), paid: total('totalPaid', 'paid'), owe: total('totalOwe', 'owe') };
}

function eobEntryValues(filled, totals, dos, target) {
  const h = filled.header;
  const lines = filled.lines;
  const sums = (id) => amountText(sumOf(lines, id));
  return {
    claim_0: asText(h.claim), prov_0: asText(h.practice), doctor_0: asText(h.doctor), npi_0: asText(h.npi), tin_0: asText(h.tin),
    dos_0: dos, codes_0: distinctTexts(lines.map((line) => line.code)).join(', '),
    billed_0: amountText(totals.billed), allowed_0: amountText(totals.allowed), paid_0: amountText(totals.paid),
    patient_0: amountText(totals.owe), deductible_0: sums('deductible'), copay_0: sums('copay'),
    coinsurance_0: sums('coinsurance'), notCovered_0: sums('notCovered'), discount_0: sums('discount'),
    target_0: target,
  };
}

function eobEntryParsed(filled) {
  const h = filled.header;
  return {
    plan: asText(h.plan), statementDate: asText(h.processedDate), memberId: asText(h.memberId),
    claims: [{
      claim: asText(h.claim), remarks: remarkCodesOf(h.remarks), denied: false, splitPatient: false,
      lines: filled.lines.map((line) => ({
        date: asText(line.date), code: asText(line.code), desc: asText(line.desc), billed: num(line.billed), amount: num(line.billed),
        allowed: num(line.allowed), paid: num(line.paid), patient: num(line.owe), reasonCodes: asText(line.reasonCodes), modifiers: asText(line.modifiers),
      })),
    }],
  };
}

async function eobEntrySave(filled, item, batch) {
  const household = householdOf();
  const h = filled.header;
  const dos = asText((filled.lines.find((line) => !blank(line.date)) || {}).date);
  const totals = eobTotals(filled);
  if (!blank(h.doctor) && blank(h.practice)) {
    throw new Error("Fill in the Practice / Facility for the doctor (it's on the EOB as Provider or Paid To). Nothing was saved.");
  }
  const found = OVL_PROVIDERS.match(D.providers, { practice: asText(h.practice), tin: asText(h.tin), npi: asText(h.npi) }) || matchPractice(h.practice);
  const [target] = await askVisitDate('EOB', [{ dos, practice: found, claim: asText(h.claim), amount: totals.billed }]);
  await storeEntryPaper(item);
  item.parsed = eobEntryParsed(filled);
  await eobSave(item, eobEntryValues(filled, totals, dos, target));
  fileEobEntryExtras(household, batch, h);
}
