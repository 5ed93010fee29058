// Tax-Deductible Expenses: what the patient may claim, and what they checked.

const TAX_YEAR = '2026';
const IRS_TOPIC_502 = 'https://www.irs.gov/taxtopics/tc502';

// What was paid and not paid back; never below nothing.
function taxNet(expense) {
  const amount = readAmount(expense && expense.amount) ?? 0;
  const reimbursed = readAmount(expense && expense.reimbursed) ?? 0;
  return Math.max(0, roundCents(amount - reimbursed));
}

// The current patient's checked expenses, net of what was paid back.
function taxIncludedTotal() {
  return roundCents(checkedExpenses().reduce((sum, expense) => sum + taxNet(expense), 0));
}

function checkedExpenses() {
  return objectsIn(D.taxExpenses).filter((expense) => expense.deductible === true);
}

function expenseRow(expense) {
  return `<tr><td>${esc(fmtDate(expense.date))}</td><td>${esc(expense.category)}</td><td>${esc(expense.detail)}</td>`
    + `<td>${esc(expense.payee)}</td><td class="money">${fmt(expense.amount)}</td><td class="money">${fmt(expense.reimbursed)}</td>`
    + `<td class="money">${fmt(taxNet(expense))}</td><td>${expense.deductible === true ? '✓ Yes' : 'No'}</td>`
    + `<td>${esc(expense.review)}</td><td>${rowActions('tax', expense.uid)}</td></tr>`;
}

renderers.taxLedger = () => {
  const expenses = objectsIn(D.taxExpenses);
  return pageHead(`Tax-Deductible Expenses Ledger — ${shownPatientName()}`, 'Track potential medical and dental expenses for IRS Topic 502'
    + ' review. The user—not the software—controls the Tax Deductible checkbox.', actionButton('add-tax-expense', '+ Add Expense'))
    + '<div class="grid kpi" style="margin-bottom: 16px">'
    + kpi('Checked For Tax Package', fmt(taxIncludedTotal()), 'Net unreimbursed amount')
    + kpi('Expense Records', String(expenses.length), 'Anything can be entered')
    + kpi('Marked Tax Deductible', String(checkedExpenses().length), 'User-selected')
    + kpi('Tax Year', TAX_YEAR, 'Professional review recommended')
    + '</div>'
    + listTable('tax', ['Date', 'General Description', 'Specific Details', 'Payee', moneyHeader('Amount'), moneyHeader('Reimbursed'),
      moneyHeader('Net'), 'Tax Deductible', 'Review', ''], expenses, expenseRow, `No expenses recorded yet for ${shownPatientName()}.`, undefined,
    amountChars(expenses, ['amount', 'reimbursed', 'net'], (expense, field) => (field === 'net' ? taxNet(expense) : readAmount(expense[field]))))
    + '<div class="callout" style="margin-top: 16px"><strong>IRS Topic 502 Resource</strong>'
    + `${outsideLink(IRS_TOPIC_502, 'Open IRS Topic No. 502 ↗')}</div>`;
};
