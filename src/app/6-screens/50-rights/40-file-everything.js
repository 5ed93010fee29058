// File Everything Now: every action that fits, built at once and filed as
// letters, complaint words and follow-ups under one Import History entry.

// The context of the last Build Everything; File The Checked Ones files against it.
let rightsCtx = null;

const HOW_FILED = {
  letter: '📄 Letter (in your printed packet)',
  online: '🌐 Online form (words ready to paste)',
  phone: '📞 Phone (words ready to read)',
};
const unconfirmedTag = () => ` <span class="unconfirmed">${esc(OVL_RIGHTS.UNCONFIRMED)}</span>`;

function fileEverything() {
  openRightsForm('file', {
    noPatientTitle: 'File Everything Now',
    heading: '⚖️ File Everything Now',
    intro: 'Tell OVL what happened. It builds <b>every</b> action that fits — a written grievance to them and every agency'
      + ' complaint — all checked. You can uncheck any before filing.',
    buttons: '<button type="button" class="btn" data-action="file-build">Build Everything</button>',
  });
}

function fileActionRow(action) {
  const cite = action.cite ? ` (${esc(action.cite)})` : '';
  const firstStep = action.firstStep ? ` <b>Required first step:</b> ${esc(action.firstStep)}.` : '';
  return `<label class="file-all-row"><input type="checkbox" name="act" value="${esc(action.id)}" checked>`
    + `<span><b>${esc(action.name)}</b> — ${esc(HOW_FILED[action.how])}`
    + `<br><small class="muted">${esc(action.what)}${cite}${firstStep}${action.unconfirmedLink ? unconfirmedTag() : ''}</small></span></label>`;
}

function fileBuild() {
  const context = rightsCtxFromForm();
  if (!context) return;
  rightsCtx = context;
  const actions = OVL_RIGHTS.actionsFor(context);
  const deadline = context.asked ? addDays(context.asked, 30) : '';
  const early = deadline && deadline > today()
    ? '<div class="callout warn"><strong>The 30 days aren\'t up yet</strong>'
      + `You asked on ${esc(OVL_RIGHTS.fmtD(context.asked))}; their legal deadline is ${esc(OVL_RIGHTS.fmtD(deadline))}.`
      + ' You can still file now, or wait until then.</div>'
    : '';
  openModal(`<h2>⚖️ File Everything Now — ${esc(context.org)}</h2>${early}`
    + '<p>Everything below fits your situation and is checked. Uncheck anything you don\'t want. Each one gets its own'
    + ' follow-up date in <b>Appeals &amp; Communications</b>.</p>'
    + `<div id="file-acts">${actions.map(fileActionRow).join('')}</div>`
    + '<p class="muted">Medical Bill Error Database — Coming Soon.</p>'
    + '<div class="top-actions">'
    + '<button type="button" class="btn" data-action="file-go">File The Checked Ones</button>'
    + '<button type="button" class="btn ghost" data-action="file-everything">Back</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Cancel</button></div>', true);
}

function packetComplaint({ action, text }) {
  const where = [];
  if (action.url) where.push(`Go to: ${outsideLink(action.url, action.urlText || action.url)} (${esc(action.url)})`);
  if (action.phone) where.push(`Call: <b>${esc(action.phone)}</b>`);
  return `<h3>${esc(action.name)}</h3><p>${where.join(' · ')}${action.unconfirmedLink ? unconfirmedTag() : ''}</p>`
    + `<p class="no-print">${action.how === 'phone' ? 'Read this when you call:' : 'Copy this and paste it into their form:'}</p>`
    + `<textarea class="paste-ready" rows="6" readonly>${esc(text)}</textarea>`
    + `<button type="button" class="btn ghost small no-print" data-action="copy-text" data-text="${esc(text)}">📋 Copy</button>`;
}

function fileGo() {
  const context = rightsCtx;
  if (!context) return;
  const ticked = new Set([...document.querySelectorAll('#file-acts input[name="act"]:checked')].map((box) => box.value));
  const picked = OVL_RIGHTS.AGENCIES.filter((action) => ticked.has(action.id));
  if (!picked.length) return;
  const packet = fileRightsActions(context, picked);
  const patient = activeProfile();
  openModal(`<div class="print-area"><h2>Your File Everything Now Packet — ${esc(context.org)}</h2>`
    + `<p>${esc(OVL_RIGHTS.fmtD(today()))} · Patient: ${esc(patient ? patient.name : '')}</p>`
    + packet.letters.map(({ action, text }) => `<h3>${esc(action.name)}</h3><div class="packet-letter">${letterBlock(text)}</div>`).join('')
    + packet.complaints.map(packetComplaint).join('')
    + `<p class="verified">Rules last verified ${esc(OVL_RIGHTS.VERIFIED)}. ${esc(OVL_RIGHTS.STATE_LINE)}</p></div>`
    + `<div class="callout no-print"><strong>${counted(picked.length, 'Action', 'Actions')} Logged In Appeals &amp; Communications</strong>`
    + 'Each has its own follow-up date. The letters are also in Medical Records (Correspondence).'
    + ' To take all of this back: Health Summary → Import History → Undo.</div>'
    + '<div class="top-actions no-print">'
    + '<button type="button" class="btn" data-action="print-page">🖨️ Print The Packet</button>'
    + '<button type="button" class="btn ghost" data-action="go-appeals">Open Appeals &amp; Communications</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Done</button></div>', true);
}

ACTIONS['file-everything'] = () => fileEverything();
ACTIONS['file-build'] = () => fileBuild();
ACTIONS['file-go'] = () => fileGo();
