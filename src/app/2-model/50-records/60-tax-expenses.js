// Tax-deductible expenses of the current patient. Amounts left empty are 0.

/**
 * @param {FormValues} values
 * @returns {TaxExpense} what the expense form's values say, without its id
 */
function taxExpenseFromForm(values) {
  return {
    ...textsOf(values, ['date', 'category', 'detail', 'payee']),
    amount: typedAmount(values.amount) ?? 0,
    reimbursed: typedAmount(values.reimbursed) ?? 0,
    deductible: values.deductible === 'Yes',
    review: asText(values.review),
  };
}

/** @param {TaxExpense} change */
function addTaxExpense(change) {
  const household = householdOf();
  if (!Array.isArray(household.taxExpenses)) household.taxExpenses = [];
  const expense = { id: unusedTimeId('taxExpenses'), ...change };
  household.taxExpenses.unshift(expense);
  commitRecord(expense, currentHousehold());
  return expense;
}
