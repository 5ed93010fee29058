// A CMS-1500 or UB-04 entered in the form: the visit date asked, the paper
// stored, then the claim form filed.

async function claimFormSave(filled, item, batch) {
  const household = householdOf();
  const form = claimFormValues(filled);
  const found = form.practice ? findIdentity({ practice: form.practice, npi: form.npi, tin: form.tin }) : null;
  const [target] = await askVisitDate('Claim Form', [{ dos: form.dos, practice: found, claim: '', amount: form.charge }]);
  const ref = await storeEntryPaper(item);
  fileClaimFormEntry(household, batch, filled, item, { form, target, ref });
}
