// The tax-deductible expense form.

const TAX_REVIEW_CHOICES = ['Unreviewed', 'Include', 'Exclude', 'Ask Tax Professional'];

function taxExpenseForm() {
  const categories = Array.isArray(D.taxExpenseCategories) ? D.taxExpenseCategories : [];
  const body = field('Date', 'date', 'date', today(), 'required')
    + selectField('General Description', 'category', categories)
    + field('Specific Details', 'detail', 'text', '', 'required')
    + field('Provider / Payee', 'payee', 'text', '')
    + field('Amount', 'amount', 'number', '', `${CENTS} required`)
    + field('Reimbursed Amount', 'reimbursed', 'number', '0', CENTS)
    + selectField('Tax Deductible / Include In Package', 'deductible', ['Yes', 'No'])
    + selectField('Tax Review Status', 'review', TAX_REVIEW_CHOICES);
  formWrap('Add Tax-Deductible Expense', body, 'tax-expense', 'Add Expense');
}

ACTIONS['add-tax-expense'] = () => taxExpenseForm();
