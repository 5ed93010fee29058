// Provider Master: every practice with its identity numbers, contacts and doctors.

const DASH = '<span class="muted">—</span>';

const doctorsOf = (practice) => (Array.isArray(practice.doctors) ? practice.doctors.filter((name) => !blank(name)) : []);

// The line under a doctor's name: the details the practice keeps.
function doctorDetails(practice, name) {
  const info = doctorInfoOf(practice, name) || {};
  const details = [info.credentials, info.specialty].filter((value) => !blank(value)).map(asText);
  if (!blank(info.npi)) details.push(`NPI ${asText(info.npi)}`);
  return details.join(' · ');
}

// Each doctor on a line of their own, with the details the practice keeps.
function doctorsCell(practice) {
  const doctors = doctorsOf(practice);
  if (doctors.length === 0) return DASH;
  return doctors.map((name) => {
    const details = doctorDetails(practice, name);
    const under = details ? `<br><small class="muted">${esc(details)}</small>` : '';
    return `<div>${esc(name)}${under}</div>`;
  }).join('');
}

// A value or a dash when there is none; a number in it stays whole.
const orDash = (value) => (blank(value) ? '—' : esc(value));

function practiceRow(practice) {
  return `<tr><td><button type="button" class="btn small ghost" data-action="provider-detail" data-pid="${esc(practice.id)}">`
    + `${esc(practice.name)}</button></td>`
    + `<td>${esc(practice.type)}</td><td>${doctorsCell(practice)}</td>`
    + `<td>${orDash(practice.npi)}</td><td>${orDash(practice.tin)}</td><td>${orDash(practice.phone)}</td>`
    + `<td>${orDash(practice.billingContact)}</td><td>${orDash(practice.recordsContact)}</td>`
    + `<td>${status(blank(practice.status) ? 'Active' : practice.status)}</td>`
    + `<td>${rowActions('provider', practice.uid)}</td></tr>`;
}

renderers.providerMaster = () => {
  const review = repairCandidates().length > 0 ? actionButton('repair-providers', 'Review Doctor Entries', '', 'btn ghost') : '';
  const headers = ['Provider / Facility', 'Type / Specialty', 'Doctors', 'Practice NPI', 'TIN / Tax ID', 'Phone',
    'Billing Contact', 'Records Contact', 'Status', ''];
  return pageHead('Provider Master', 'Add each provider once, then pick them anywhere: ledgers, appointments,'
    + ' authorizations, records, and communications.', review + actionButton('add-provider', '+ Add Provider'))
    + listTable('practices', headers, practiceList(), practiceRow, undefined, undefined, practiceChars(practiceList()));
};

// How wide Provider Master's columns are made: its names, phones and texts at
// least as wide as their longest word.
function practiceChars(practices) {
  const doctorsText = (practice) => doctorsOf(practice).map((name) => `${name} ${doctorDetails(practice, name)}`).join(' ');
  return {
    name: longestPieceChars(practices, (practice) => practice.name, 24),
    type: longestPieceChars(practices, (practice) => practice.type, 24),
    phone: longestPieceChars(practices, (practice) => practice.phone, 20),
    texts: Math.max(longestPieceChars(practices, doctorsText, 24),
      longestPieceChars(practices, (practice) => `${asText(practice.billingContact)} ${asText(practice.recordsContact)}`, 24)),
  };
}
