// A plan's policyholder as the screens show it, and the plan form's policyholder fields.

const HOLDER_RELATIONSHIPS = ['Self', 'Spouse / Partner', 'Parent', 'Former Spouse', 'Other'];

// " (via NAME)" when someone else holds the plan and is named; escaped.
function holderVia(plan) {
  if (holdsOwnPlan(plan) || !plan.holderName) return '';
  return ` (via ${esc(plan.holderName)})`;
}

// "Self", or "NAME (RELATIONSHIP)" with " · in this app" for a linked patient; escaped.
function holderLabel(plan) {
  if (holdsOwnPlan(plan)) return 'Self';
  const name = plan.holderName ? esc(plan.holderName) : 'Not entered';
  return `${name} (${esc(plan.holderRel)})${plan.holderProfileId ? ' · in this app' : ''}`;
}

// The policyholder block of a plan form, empty; an edit form fills it afterwards.
function holderFields() {
  const patients = (D.profiles || []).map((p) => ({ value: String(p.id), label: p.name }));
  return '<div class="field full"><small class="muted"><b>Insured / Policyholder</b> — the person whose plan this is.'
    + " For a child covered through a parent's employer plan, that's the parent.</small></div>"
    + selectField('Policyholder Relationship To Patient', 'holderRel', HOLDER_RELATIONSHIPS)
    + field('Policyholder Name', 'holderName', 'text', '', 'placeholder="Leave blank if Self"')
    + field('Policyholder Date Of Birth (optional)', 'holderDob', 'date', '')
    + field('Policyholder Employer (optional)', 'holderEmployer', 'text', '')
    + selectField('Policyholder In This App?', 'holderLink', [{ value: '', label: 'Not in this app' }, ...patients]);
}
