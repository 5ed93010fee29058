// Personal Resources: the current patient's professional contacts.

function contactCard(contact) {
  const related = blank(contact.related) ? '' : `<p><span class="tag">${esc(contact.related)}</span></p>`;
  return `<div class="card"><h3>${asWritten(contact.name)}</h3><p><b>${esc(contact.role)}</b><br>${esc(contact.org)}</p>`
    + `<p>${esc(contact.phone)}<br>${esc(contact.email)}</p>${related}${rowActions('contact', contact.uid)}</div>`;
}

renderers.contacts = () => {
  const contacts = objectsIn(D.contacts);
  const body = contacts.length > 0 ? cardLines('contacts', contacts, contactCard)
    : emptyCard(`No professional contacts yet for ${shownPatientName()}.`);
  return pageHead(`Personal Resources — ${shownPatientName()}`, '', actionButton('add-contact', '+ Add Contact')) + body;
};
