// A record's Edit and Delete buttons; the edit and delete handlers read the
// kind and the uid back from the attribute.
function rowActions(kind, uid) {
  const target = esc(`${asText(kind)}|${asText(uid)}`);
  return `<span class="row-actions"><button type="button" class="btn small ghost" data-edit="${target}">Edit</button>`
    + `<button type="button" class="btn small ghost row-del" data-del="${target}">Delete</button></span>`;
}
