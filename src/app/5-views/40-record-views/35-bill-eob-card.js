// A ledger line's bill and EOB side by side, with what differs between them.

// A row of the card, left out when there is no value.
function cardRow(label, value, isMoney = false) {
  if (value === null || value === undefined || asText(value).trim() === '') return '';
  if (isMoney) {
    const amount = readAmount(value);
    return amount === null ? '' : detailRow(label, esc(fmt(amount)));
  }
  return detailRow(label, esc(value));
}

function openPaperButton(ref, title) {
  if (blank(ref) || !asText(ref).startsWith('stored:')) return '';
  return `<button type="button" class="btn small ghost" data-action="open-file" data-ref="${esc(ref)}" data-title="${esc(title)}">Open ${asWritten(title)}</button>`;
}

function eobColumn(line) {
  const { eob } = line;
  if (!(line.eobReceived && eob && typeof eob === 'object')) {
    return '<div><h4>EOB</h4><p class="muted">Not added yet. When it comes, add it with Add Records and OVL compares it to the bill.</p></div>';
  }
  const plan = asText(eob.plan).trim();
  const share = eob.splitPatient
    ? cardRow('Applied To Deductible', eob.deductible, true) + cardRow('Non-Covered Amount', eob.notCovered, true)
    : cardRow('You Owe', eob.patient, true);
  const remarks = Array.isArray(eob.remarks) ? eob.remarks.map(asText).filter(Boolean).join(', ') : '';
  return `<div><h4>${esc(`EOB${plan ? ` — ${plan}` : ''}`)}</h4>`
    + cardRow('Claim', eob.claim) + cardRow('Billed', eob.billed, true) + cardRow('Allowed', eob.allowed, true)
    + cardRow('Plan paid', eob.paid, true) + share
    + cardRow('Doctor', line.doctor) + cardRow('Provider ID / NPI', line.npi) + cardRow('TIN / Tax ID', line.tin)
    + cardRow('Remark codes', remarks)
    + (eob.denied ? '<p class="muted">The plan denied this claim. Ask the plan for the reason in writing; you may be able to appeal.</p>' : '')
    + openPaperButton(eob.ref, 'EOB') + '</div>';
}

function billColumn(line) {
  const { bill } = line;
  if (!bill || typeof bill !== 'object') return '<div><h4>Bill</h4><p class="muted">No bill added yet.</p></div>';
  const practice = asText(bill.practice).trim();
  return `<div><h4>${esc(`Bill${practice ? ` — ${practice}` : ''}`)}</h4>`
    + cardRow('Doctor', bill.doctor) + cardRow('Provider ID / NPI', bill.npi) + cardRow('TIN / Tax ID', bill.tin)
    + cardRow('Statement date', blank(bill.date) ? '' : fmtDate(bill.date)) + cardRow('Account', bill.account)
    + cardRow('Charges', bill.charges, true) + cardRow('Insurance paid', bill.insPaid, true)
    + cardRow('Adjustments', bill.adjustments, true) + cardRow('You already paid', bill.patientPaid, true)
    + cardRow('Bill asks for', bill.due, true)
    + openPaperButton(bill.ref, 'Bill') + '</div>';
}

// Empty text for a line with neither a bill nor an EOB.
function billEobCard(line) {
  const hasBill = Boolean(line && line.bill && typeof line.bill === 'object');
  const hasEob = Boolean(line && line.eobReceived && line.eob && typeof line.eob === 'object');
  if (!hasBill && !hasEob) return '';
  let notes = '';
  if (line.billLower && hasBill) {
    notes += '<div class="callout"><strong>The bill asks for less than the EOB allows</strong>'
      + `<p>${esc(`The EOB lets the provider bill you up to ${fmt(line.patientResp)}; the bill asks for ${fmt(line.bill.due)}. The ledger uses the bill's lower amount.`)}</p></div>`;
  }
  const messages = billCheck(line) || [];
  for (const message of messages) notes += `<div class="callout warn"><strong>These don't match</strong><p>${esc(message)}</p></div>`;
  if (!messages.length && hasBill && hasEob && !line.billLower) {
    notes += '<div class="callout"><strong>The bill matches the EOB</strong><p>What the bill asks for is what the EOB says you owe.</p></div>';
  }
  return `<div class="card"><h3>Bill And EOB</h3>${notes}<div class="grid two even">${eobColumn(line)}${billColumn(line)}</div></div>`;
}
