// Authorizations & Referrals: the current patient's authorizations with their
// dates, use and letters.

// A plan letter is a PDF or a picture of these kinds only: "image/*" would
// let an .svg (a page that runs scripts) through.
const LETTER_TYPES = '.pdf,.jpg,.jpeg,.png,.heic,.heif,.webp,.gif,.bmp,.tif,.tiff';

// "Requested by" only when it names someone other than the authorization's own
// practice, in the same words or in words that lead to the same practice.
function authShowRequester(auth) {
  const requester = asText(auth && auth.requestedBy).trim();
  if (!requester) return false;
  const shown = practiceNameOf(auth);
  if (normName(requester) === normName(shown)) return false;
  const byRequester = planMatchPractice(requester, false);
  if (!byRequester) return true;
  let own = hasPracticeId(auth) ? auth.providerId : null;
  if (own === null) {
    const byShown = planMatchPractice(shown, false);
    own = byShown ? byShown.providerId : null;
  }
  return own === null || Number(own) !== Number(byRequester.providerId);
}

function authProviderCell(auth) {
  const requester = authShowRequester(auth) ? `<br><small class="muted">Requested by ${esc(auth.requestedBy)}</small>` : '';
  return practiceWithDoctor(auth) + requester;
}

function authServiceCell(auth) {
  const detail = blank(auth.detail) ? '' : `<br><small class="muted">${esc(auth.detail)}</small>`;
  const codes = blank(auth.codes) ? '' : `<br><small class="muted">CPT/HCPCS ${esc(auth.codes)}</small>`;
  return `${esc(auth.service)}${detail}${codes}`;
}

// With an end, the start (or "?") over "to END"; a start alone; else a dash.
function authValidCell(auth) {
  const start = blank(auth.start) ? '' : esc(fmtDate(auth.start));
  if (!blank(auth.end)) return `${start || '?'}<br><small class="muted">to ${esc(fmtDate(auth.end))}</small>`;
  return start || '—';
}

function authRow(auth) {
  const submitted = blank(auth.submitted) ? '' : `<br><small class="muted">Submitted ${esc(fmtDate(auth.submitted))}</small>`;
  const used = blank(auth.used) ? '' : `<br><small class="muted">Used: ${esc(auth.used)}</small>`;
  const noPay = blank(auth.noPay) ? '' : `<small class="flag">${esc(auth.noPay)}</small>`;
  return `<tr><td><b>${esc(auth.id)}</b>${submitted}</td><td>${authProviderCell(auth)}</td><td>${authServiceCell(auth)}</td>`
    + `<td>${authValidCell(auth)}</td><td>${blank(auth.approved) ? '—' : esc(auth.approved)}${used}</td>`
    + `<td>${status(auth.status)}${noPay}</td><td>${authLetters(auth)}</td><td>${rowActions('auth', auth.uid)}</td></tr>`;
}

renderers.auth = () => pageHead(`Authorizations & Referrals — ${shownPatientName()}`,
  "Paste your health plan's authorization list, and add the plan's approval or denial letters (PDF, scan, or photo)."
  + ' OVL reads the letter for you.')
  + '<div class="top-actions" style="margin-bottom: 14px">'
  + actionButton('plan-paste', '📋 Paste From My Health Plan', '', 'btn ghost')
  + actionButton('add-letter', '📄 Add A Plan Letter (PDF Or Photo)', '', 'btn ghost')
  + actionButton('add-auth', '+ Add Authorization / Referral')
  + `</div><input type="file" id="letter-file" accept="${LETTER_TYPES}" hidden>`
  + '<div class="auth-table">'
  + listTable('auth', ['ID', 'Provider', 'Service', 'Valid', 'Approved / Used', 'Status', 'Letters', ''],
    objectsIn(D.authorizations), authRow, `No authorizations or referrals yet for ${shownPatientName()}.`)
  + '</div>';
