// An Other entry: the visit date asked when its rows fill a ledger line, the
// paper stored, then the entry filed.

async function otherSave(filled, item, batch) {
  const household = householdOf();
  const values = otherEntryValues(filled);
  let target = null;
  if (values.fillsLine) {
    [target] = await askVisitDate('Other', [{
      dos: values.dos, practice: findIdentity(values.identity), claim: values.value('claim'), amount: values.charge,
    }]);
  }
  const ref = await storeEntryPaper(item);
  fileOtherEntry(household, batch, item, values, { target, ref });
}
