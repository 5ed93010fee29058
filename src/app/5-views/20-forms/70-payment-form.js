// The payment form: a payment against one of the current patient's ledger
// lines, new or edited.

const PAYMENT_METHODS = ['Card', 'Check', 'Cash', 'HSA/FSA', 'Other'];

// The form's fields for a line (its id, or none) and, for an edit, the payment.
function paymentFormBody(lineId, payment) {
  const box = fieldsFor(Boolean(payment));
  return (payment ? `<input type="hidden" name="uid" value="${esc(payment.uid)}">` : '')
    + lineChoiceField(currentLine(lineId))
    + box('Payment Amount', 'amount', 'number', payment ? payment.amount : '', 'step="0.01" min="0.01" required')
    + box('Payment Date', 'date', 'date', payment ? payment.date : today(), 'required')
    + selectField('Payment Method', 'method', PAYMENT_METHODS, payment ? payment.method : undefined)
    + '<div class="field full"><label for="f-note">Note</label><textarea id="f-note" name="note"'
    + ` placeholder="Example: Paid provider portal">${esc(payment ? payment.note : '')}</textarea></div>`;
}

function paymentForm(lineId, payment) {
  if (!(Array.isArray(D.encounters) ? D.encounters : []).some(Boolean)) {
    openModal('<h2>Record Payment</h2><div class="callout"><strong>Nothing Is Owed</strong>'
      + `${shownPatientName()} has no encounters yet. Add an encounter first, then record payments against it.</div>`
      + '<button type="button" class="btn" data-close-modal>OK</button>');
    return;
  }
  if (payment) formWrap('Edit Payment', paymentFormBody(lineId, payment), 'payment-edit', 'Save Changes');
  else formWrap('Record Payment', paymentFormBody(lineId, null), 'payment', 'Record Payment');
}

function paymentMessage(line, amount, editing) {
  let message = editing ? 'The payment was updated' : `A payment of ${fmt(amount)} was recorded`;
  message += ` on ${esc(encLabel(line))}. `;
  if (line.eobReceived && line.balance !== null) {
    if (line.credit > 0) {
      message += `That's <b>${fmt(line.credit)}</b> more than the patient owes, so it's tracked as a <b>credit / refund due</b>.`;
    } else {
      message += `Remaining balance: <b>${fmt(line.balance)}</b>.`;
    }
  } else {
    message += `This encounter is still <b>${esc(line.status)}</b>. The payment will count once the EOB amounts are entered.`;
  }
  return message;
}

function paymentBranch(values, editing) {
  const saved = savePayment(values, editing);
  if (saved.missing) return nothingSaved(saved.missing);
  if (saved.notAbove) return { nothingSaved: 'Nothing was saved: a payment must be more than $0.00.' };
  return paymentMessage(saved.line, saved.amount, editing);
}

FORM_ACTIONS.payment = (values) => paymentBranch(values, false);
FORM_ACTIONS['payment-edit'] = (values) => paymentBranch(values, true);

ACTIONS['add-payment'] = () => paymentForm('', null);
ACTIONS['pay-encounter'] = (button) => {
  if (currentLine(button.dataset.id)) paymentForm(button.dataset.id, null);
};
