// Text pasted from a doctor's portal: one item in a batch of its own.

function pasteRecordStart() {
  openModal("<h2>Paste Text From A Doctor's Portal</h2>"
    + '<p>In the doctor\'s patient portal, select the visit note or results (click and drag, or press Ctrl+A), copy it (Ctrl+C), '
    + 'then click in the box below and paste (Ctrl+V).</p>'
    + '<form id="paste-rec"><textarea name="text" rows="12" required placeholder="Paste here…"></textarea>'
    + '<div id="paste-rec-err" class="callout danger" hidden></div>'
    + '<div class="top-actions"><button type="submit" class="btn">Continue</button>'
    + '<button type="button" class="btn ghost" data-action="import-records">Back</button></div></form>', true);
}

function pasteRecordContinue(form) {
  const pasted = asText(form.elements.text ? form.elements.text.value : '');
  const tooLong = pasteTooLong(pasted);
  const error = $('#paste-rec-err');
  if (error) {
    error.textContent = tooLong;
    error.hidden = !tooLong;
  }
  const text = tooLong ? '' : pasted.trim();
  if (!text) return;
  const item = { kind: 'paste', name: 'Pasted text', text };
  filingBatch = newBatch([item], { pasted: true, startedOn: pageOnScreen() });
  const suggestion = templateOfKind(OVL_BILLS.kindOf({ text }));
  if (suggestion) {
    paperChoice(item, suggestion);
    return;
  }
  recordConfirm(item);
}

ACTIONS['paste-record'] = () => pasteRecordStart();
FORM_SUBMITS['paste-rec'] = (form) => pasteRecordContinue(form);
