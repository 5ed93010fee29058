// A statement or itemized bill entered in the form: the visit date asked,
// the paper stored, then the statement filed.

async function statementSave(filled, item, batch) {
  const household = householdOf();
  const header = filled.header;
  const groups = statementParts(header, filled.lines);
  const found = findIdentity({ practice: header.practice, npi: header.npi, tin: header.tin });
  const targets = await askVisitDate('Statement', groups.map((group) => ({
    dos: group.date, practice: found, claim: '', amount: sumOf(group.lines, 'charge'),
  })));
  const ref = await storeEntryPaper(item);
  fileStatementEntry(household, batch, filled, item, { groups, targets, ref });
}
