// The plan's own documents: the Coverage Documents dialog of a plan's card,
// and the form that files one among the medical records.

const PLAN_DOC_KINDS = [
  'Evidence of Coverage', 'Summary Plan Description', 'Summary of Benefits and Coverage', 'Medical Policy', 'Formulary',
  'Amendment / Rider',
];

function planDocsDialog() {
  openModal('<h2>Coverage Documents</h2><div class="callout"><strong>Plan Documents</strong>'
    + 'Record your plan documents here (Evidence of Coverage, Summary Plan Description, SBC, policies, formularies,'
    + ' amendments). Attaching the files themselves is coming in a later update. Saved entries appear under Medical Records.'
    + '</div><button type="button" class="btn" data-action="simulate-plan-doc">+ Add A Plan Document</button>');
}

function planDocumentForm() {
  const body = field('Document Name', 'name', 'text', '', 'required')
    + field('Effective Date', 'date', 'date', today())
    + selectField('Document Type', 'type', PLAN_DOC_KINDS);
  formWrap('Add Plan Document', body, 'plan-document', 'Add Document');
}

ACTIONS['plan-docs'] = () => planDocsDialog();
ACTIONS['simulate-plan-doc'] = () => planDocumentForm();
