// Resource Center: the rights cards, notes on recording and the phone, and the
// household's reference links.

// The rights texts' cards: what the patient is owed, and the rights script's
// own price-transparency markup, built from its constant texts.
function rightsCards() {
  return '<div class="card" style="margin-bottom: 16px"><h3>⚖️ Know Your Rights</h3>'
    + '<p>Your medical and billing records belong to you — electronically, within 30 days, for a cost-based fee at most.'
    + " What you're entitled to, how to get it now, and where to go when they don't comply.</p>"
    + `<div class="top-actions">${actionButton('rights-open', 'Know Your Rights')}`
    + actionButton('rights-letters', '📨 Get My Records (Request Letter)', '', 'btn ghost')
    + actionButton('file-everything', '⚖️ File Everything Now', '', 'btn ghost') + '</div>'
    + `<p class="muted verified">Last verified ${esc(OVL_RIGHTS.VERIFIED)}. ${esc(OVL_RIGHTS.STATE_LINE)}</p></div>`
    + `<div class="card" style="margin-bottom: 16px">${OVL_RIGHTS.priceTransparencyHtml()}</div>`;
}

// A link only for a web address; "#" is a place the user fills in later; any
// other address is shown, not followed.
function resourceLink(url) {
  if (url === '#') return '<span class="tag">User-configurable</span>';
  if (webAddress(url) !== null) return outsideLink(url, 'Open Resource ↗');
  return `<small class="muted">${esc(url)}</small>`;
}

function resourceRow(resource) {
  return `<div class="resource-link"><div><strong>${esc(resource.name)}</strong> <small>${esc(resource.type)}</small></div>`
    + `<div>${resourceLink(resource.url)}${rowActions('resource', resource.uid)}</div></div>`;
}

renderers.resources = () => rightsCards()
  + '<div class="grid two" style="margin-bottom: 16px">'
  + '<div class="card"><h3>🎤 Recording Other People</h3><p>Recording a phone call or a conversation with a doctor or a plan'
  + ' is covered by state laws that differ; some states require everyone\'s permission. Recording your own summary'
  + ' afterward is always fine.</p></div>'
  + '<div class="card"><h3>📱 Phone Companion App</h3><p>Coming later: an optional Android app for documenting a bill away'
  + ' from home. Until then, use 📱 Use My Phone on any form at home on Wi-Fi.</p></div></div>'
  + '<div class="callout"><strong>Trusted Resources</strong>Official resources are linked below. You can also add your own.</div>'
  + `<div class="list">${objectsIn(D.resources).map(resourceRow).join('')}</div>`
  + `<div class="top-actions" style="margin-top: 14px">${actionButton('add-resource', '+ Add Resource')}</div>`;
