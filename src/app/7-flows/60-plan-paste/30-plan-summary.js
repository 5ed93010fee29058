// "Add To Ovalune": the preview's choices read, the paste added, and the
// summary of what it added with the way to undo it.

function planFormValues(form) {
  const data = new FormData(form);
  const names = (pendingPlan ? pendingPlan.names : []).map((_, i) => ({
    choice: asText(data.get(`prov:${i}`)), practice: asText(data.get(`practice:${i}`)), doctor: asText(data.get(`doctor:${i}`)),
    npi: asText(data.get(`npi:${i}`)), tin: asText(data.get(`tin:${i}`)),
  }));
  return {
    plan: asText(data.get('plan')), planName: asText(data.get('planName')).trim(),
    claims: data.getAll('claim').map(asText), auths: data.getAll('auth').map(asText), stays: data.get('stays') === '1', names,
  };
}

// The previewed paste added with these choices (applyPlanPaste); null while
// none waits. A refused choice keeps the paste waiting.
function planApply(values) {
  const pending = pendingPlan;
  if (!pending) return null;
  const result = applyPlanPaste(pending, values);
  if (!result.error) pendingPlan = null;
  return result;
}

// The page that shows the most of what was added.
function planPageAfter(counts) {
  if (counts.visits || counts.matched || counts.updated || counts.labeled) return 'ledger';
  if (counts.auths || counts.authsUpdated) return 'auth';
  if (counts.rows || counts.providers || counts.plans || counts.doctors) return 'health';
  return pageOnScreen();
}

function submitPlanPaste(form) {
  const result = planApply(planFormValues(form));
  if (!result) return;
  if (result.error === 'plan') {
    showPlanError('#plan-err2', result.title, result.text);
    return;
  }
  if (result.error) {
    const top = $('#plan-top-err');
    top.textContent = result.text;
    top.hidden = false;
    if (typeof top.scrollIntoView === 'function') top.scrollIntoView({ block: 'nearest' });
    return;
  }
  closeModal();
  nav();
  render(planPageAfter(result.counts));
  planSummary(result);
}

const PLAN_SUMMARY_LINES = [
  ['visits', (n) => `${counted(n, 'new claim')} on the Master Ledger, marked Awaiting EOB`],
  ['matched', (n) => `${counted(n, 'claim')} matched to visits already on the ledger (claim number added)`],
  ['updated', (n) => `${counted(n, 'claim')} already on the ledger with an updated status`],
  ['rows', (n) => `${counted(n, 'hospital stay / ER visit event')} in the Health Summary`],
  ['labeled', (n) => `${counted(n, 'facility claim')} on the ledger labeled from the Admissions &amp; ER list`],
  ['auths', (n) => `${counted(n, 'authorization')} in Authorizations &amp; Referrals, marked Submitted until you add the plan's letter`],
  ['authsUpdated', (n) => `${counted(n, 'authorization')} already there filled in or combined with a letter you added`],
  ['providers', (n) => `${counted(n, 'new provider')} in Provider Master`],
  ['doctors', (n) => `${counted(n, 'doctor name')} added to existing providers`],
  ['plans', (n) => `${n} insurance plan added to Insurance Master`],
];

function planSummary(result) {
  const c = result.counts;
  const name = esc(result.patientName);
  const lines = PLAN_SUMMARY_LINES.filter(([key]) => c[key] > 0).map(([key, words]) => `<li>${words(c[key])}</li>`).join('');
  let html = `<h2>${result.done ? 'Added From Your Health Plan' : 'Already Up To Date'}</h2>`
    + `<div class="callout">${savedNote()}<p>${result.done ? `Here's what was added to ${name}'s file:`
      : `Everything you pasted was already in ${name}'s file.`}</p>${lines ? `<ul>${lines}</ul>` : ''}</div>`;
  if (c.denied) {
    html += `<div class="callout danger"><strong>${counted(c.denied, 'claim was', 'claims were')} denied</strong><p>The plan's website doesn't say why. They're marked`
      + " Denied By Plan on the ledger. Ask the plan in writing for each denial reason and EOB, and don't pay a provider's bill for these until you know.</p></div>";
  }
  if (c.inProcess) {
    html += `<div class="callout warn"><strong>${counted(c.inProcess, 'claim is', 'claims are')} still being processed</strong>`
      + '<p>Paste the Claims History page again later. OVL will update just those.</p></div>';
  }
  if (c.visits || c.matched) {
    html += "<p class=\"small muted\">Your health plan's website doesn't show charges or payments. Enter them from each EOB when it arrives.</p>";
  }
  html += '<div class="top-actions"><button type="button" class="btn" data-close-modal>Continue</button>'
    + (result.done ? `<button type="button" class="btn ghost" data-action="undo-import" data-imp="${esc(result.entry.id)}">Undo This Paste</button>` : '')
    + '</div>';
  openModal(html);
}

FORM_SUBMITS['plan-form'] = (form) => submitPlanPaste(form);
