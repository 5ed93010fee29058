// A made-up C-CDA health summary of about the given size, shaped like a busy
// patient-portal download: problems, medications, visits with their codes,
// grouped lab panels, progress notes referenced by Note Activity entries, and
// a payer. Every name and number in it is invented.
const NS = 'urn:hl7-org:v3';

const escapeXml = (text) => String(text).replace(/[&<>"]/g, (ch) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[ch]);
const day = (n) => {
  const date = new Date(Date.UTC(2020, 0, 1) + n * 86400000);
  return { hl7: date.toISOString().slice(0, 10).replace(/-/g, ''), us: `${date.getUTCMonth() + 1}/${date.getUTCDate()}/${date.getUTCFullYear()}` };
};

function section(code, title, text, entries = '') {
  return `<component><section><templateId root="2.16.840.1.113883.10.20.22.2.1"/>`
    + `<code code="${code}" codeSystem="2.16.840.1.113883.6.1" displayName="${escapeXml(title)}"/>`
    + `<title>${escapeXml(title)}</title><text>${text}</text>${entries}</section></component>`;
}

function problems(count) {
  const rows = Array.from({ length: count }, (_, i) => `<tr><td>Condition number ${i} of the body</td><td>Active</td><td>${day(i).us}</td><td>Dr Lane</td></tr>`).join('');
  return section('11450-4', 'Problems', `<table><thead><tr><th>Problem</th><th>Status</th><th>Onset</th><th>Last Modified By</th></tr></thead><tbody>${rows}</tbody></table>`);
}

function medications(count) {
  const rows = Array.from({ length: count }, (_, i) => `<tr><td>Medicine ${i} 10 mg tablet</td><td>Take 1 tablet by mouth daily</td><td>${day(i).us}</td><td>Active</td></tr>`).join('');
  return section('10160-0', 'Medications', `<table><thead><tr><th>Medication</th><th>Sig</th><th>Start Date</th><th>Status</th></tr></thead><tbody>${rows}</tbody></table>`);
}

function encounters(count) {
  const rows = [];
  const entries = [];
  for (let i = 0; i < count; i++) {
    rows.push(`<tr><td ID="enc${i}">Office Visit</td><td>Dr Ana Lane</td><td>Valley Clinic</td><td>${day(i * 7).us}</td></tr>`);
    entries.push(`<entry><encounter classCode="ENC" moodCode="EVN"><id root="2.16.840.1.113883.19" extension="V${1000 + i}"/>`
      + `<code code="99213" codeSystem="2.16.840.1.113883.6.12"><originalText><reference value="#enc${i}"/></originalText></code>`
      + `<effectiveTime value="${day(i * 7).hl7}0930-0500"/>`
      + `<performer><assignedEntity><id root="2.16.840.1.113883.4.6" extension="1234567893"/><assignedPerson><name><given>Ana</given><family>Lane</family><suffix>MD</suffix></name></assignedPerson></assignedEntity></performer>`
      + `<participant typeCode="LOC"><participantRole><playingEntity><name>Valley Clinic</name></playingEntity></participantRole></participant>`
      + `<entryRelationship typeCode="RSON"><observation classCode="OBS" moodCode="EVN"><code code="29308-4"/>`
      + `<value code="44054006" codeSystem="2.16.840.1.113883.6.96"><translation code="E11.9" codeSystem="2.16.840.1.113883.6.90"/></value></observation></entryRelationship>`
      + `</encounter></entry>`);
  }
  return section('46240-8', 'Encounters', `<table><thead><tr><th>Type</th><th>Provider</th><th>Location</th><th>Date</th></tr></thead><tbody>${rows.join('')}</tbody></table>`, entries.join(''));
}

function results(panels) {
  const rows = [];
  for (let p = 0; p < panels; p++) {
    rows.push(`<tr><td colspan="5">COMPREHENSIVE METABOLIC PANEL ${p}<footnote>Order date: ${day(p * 30).us} Result date: ${day(p * 30 + 1).us}</footnote></td></tr>`);
    for (let c = 0; c < 12; c++) {
      rows.push(`<tr><td>Component ${c}</td><td>${(c * 3.1).toFixed(1)}</td><td>mg/dL</td><td>1.0 - 40.0</td><td>${c % 5 ? '' : 'H'}</td></tr>`);
    }
  }
  return section('30954-2', 'Results', `<table><thead><tr><th>Component</th><th>Value</th><th>Units</th><th>Reference Range</th><th>Flag</th></tr></thead><tbody>${rows.join('')}</tbody></table>`);
}

function progressNotes(count) {
  const text = [];
  const entries = [];
  const sentence = 'Patient seen for follow up of chronic conditions, doing well on current medicines. ';
  for (let i = 0; i < count; i++) {
    text.push(`<list><item ID="note${i}"><paragraph>Office Visit</paragraph><paragraph>${sentence.repeat(6)}</paragraph>`
      + `<paragraph>ASSESSMENT: E11.9: Type 2 diabetes mellitus without complications. PLAN: continue metformin.</paragraph></item></list>`);
    entries.push(`<entry><act classCode="ACT" moodCode="EVN"><templateId root="2.16.840.1.113883.10.20.22.4.202"/>`
      + `<code code="34109-9" codeSystem="2.16.840.1.113883.6.1"/><text><reference value="#note${i}"/></text>`
      + `<effectiveTime value="${day(i * 7).hl7}"/><author><time value="${day(i * 7).hl7}"/><assignedAuthor><id root="2.16.840.1.113883.4.6" extension="1234567893"/>`
      + `<assignedPerson><name><given>Ana</given><family>Lane</family></name></assignedPerson>`
      + `<representedOrganization><name>Valley Clinic</name></representedOrganization></assignedAuthor></author>`
      + `<entryRelationship typeCode="COMP"><encounter classCode="ENC" moodCode="EVN"><id extension="V${1000 + i}"/></encounter></entryRelationship></act></entry>`);
  }
  return section('11506-3', 'Progress Notes', text.join(''), entries.join(''));
}

function payers() {
  return section('48768-6', 'Insurance', '<paragraph>Valley Health Plan. Group #: VH-2210. Effective 1/1/2024 - 12/31/2026</paragraph>',
    '<entry><act classCode="ACT" moodCode="EVN"><templateId root="2.16.840.1.113883.10.20.22.4.60"/><entryRelationship typeCode="COMP"><sequenceNumber value="1"/>'
    + '<act classCode="ACT" moodCode="EVN"><templateId root="2.16.840.1.113883.10.20.22.4.61"/><code code="HM" displayName="HMO"/>'
    + '<performer typeCode="PRF"><templateId root="2.16.840.1.113883.10.20.22.4.87"/><assignedEntity><representedOrganization><name>Valley Health Plan</name></representedOrganization></assignedEntity></performer>'
    + '<participant typeCode="COV"><participantRole><id extension="M-778812"/><code code="SELF" displayName="Self"/></participantRole></participant></act></entryRelationship></act></entry>');
}

export function largeCcd(targetBytes = 1 << 20) {
  const head = `<?xml version="1.0" encoding="UTF-8"?><ClinicalDocument xmlns="${NS}" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">`
    + '<code code="34133-9" displayName="Summarization of Episode Note"/><title>Health Summary</title><effectiveTime value="20260301"/>'
    + '<recordTarget><patientRole><patient><name use="L"><given>Rosa</given><family>Quill</family></name><birthTime value="19800214"/></patient>'
    + '<providerOrganization><id root="2.16.840.1.113883.4.6" extension="1234567893"/><name>Valley Clinic</name></providerOrganization></patientRole></recordTarget>'
    + '<component><structuredBody>';
  const tail = '</structuredBody></component></ClinicalDocument>';
  // One unit of each kind of section; repeated until the size is reached.
  const unit = [problems(40), medications(40), encounters(40), results(8), progressNotes(25), payers()].join('');
  const copies = Math.max(1, Math.round((targetBytes - head.length - tail.length) / unit.length));
  return head + unit.repeat(copies) + tail;
}
