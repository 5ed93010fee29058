// The portal-download reader (OVL_CCDA) loaded as the page loads it, with
// jsdom's DOMParser standing in for the web view's, and the documents its
// tests read: the shared fixtures and small hand-made ones.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { JSDOM } from 'jsdom';
import { loadScripts, plain } from './harness.mjs';
import { makeZip } from './zip-writer.mjs';

export const FIXTURES = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'shared', 'fixtures', 'ccda');

// Every single document of the shared set (the ZIP files are the intake's).
export const fixtureNames = () => fs.readdirSync(FIXTURES).filter((name) => !/\.(zip|md)$/i.test(name)).sort();

// A file's text as UTF-8, byte-order mark kept: the reader copes with it.
export const fixtureText = (name) => new TextDecoder('utf-8', { ignoreBOM: true }).decode(fs.readFileSync(path.join(FIXTURES, name)));

// Small documents we wrote, each showing what some real exports do.
export const FAULTS = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures', 'ccda-faults');
export const faultText = (name) => fs.readFileSync(path.join(FAULTS, name), 'utf8');

// jsdom's XML parser (saxes) fetches nothing: no DTD, no external entity.
// The window runs no scripts and loads no resources.
export function ccdaReader() {
  const { window } = new JSDOM('');
  const ctx = loadScripts(['import-records'], { DOMParser: window.DOMParser });
  return (text, name = 'test.xml') => plain(ctx.OVL_CCDA.parseCcda(text, name));
}

const NS = 'xmlns="urn:hl7-org:v3" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"';

// A whole document around the given header elements and sections.
export function ccd({ header = '', sections = '', date = '20260301' } = {}) {
  return `<?xml version="1.0" encoding="UTF-8"?><ClinicalDocument ${NS}><title>Visit Summary</title>`
    + `<effectiveTime value="${date}"/>${header}<component><structuredBody>${sections}</structuredBody></component></ClinicalDocument>`;
}

export function section(code, title, text, entries = '') {
  return `<component><section><code code="${code}" codeSystem="2.16.840.1.113883.6.1"/><title>${title}</title>`
    + `<text>${text}</text>${entries}</section></component>`;
}

export const patientHeader = (patient) => `<recordTarget><patientRole><patient>${patient}</patient></patientRole></recordTarget>`;

// The fragments that the window and Chromium read too, where engines differ.
export const SPAN_FRAGMENT = ccd({
  sections: section('11450-4', 'Problems', '<table><thead><tr><th>Problem</th><th>Status</th><th>Since</th><th>Note</th></tr></thead><tbody>'
    + '<tr><td rowspan="3">Asthma</td><td>Active</td><td>1/2/2020</td><td>mild</td></tr>'
    + '<tr><td>Resolved</td><td>3/4/2021</td><td>after  therapy</td></tr>'
    + '<tr><td></td><td></td><td></td></tr>'
    + '<tr><td colspan="1000">Reviewed with patient</td></tr>'
    + '</tbody></table>'),
});

export const UNIT_FRAGMENT = ccd({
  sections: section('8716-3', 'Vital Signs', '<table><thead><tr><th>Measure</th><th>Value</th></tr></thead><tbody>'
    + '<tr><td>Weight</td><td>70 kg</td></tr><tr><td>Tissue</td><td>500 g</td></tr>'
    + '<tr><td>Birth weight</td><td>3500 g</td></tr><tr><td>Height</td><td>175 cm</td></tr>'
    + '<tr><td>Temperature</td><td>98.6  [degF]</td></tr><tr><td>Blood pressure</td><td>120/80 mm[Hg]</td></tr>'
    + '</tbody></table>'),
});

// Texts refused before any parser sees them, and texts no parser accepts.
export const REFUSED_TEXTS = [
  ['a document type', `<?xml version="1.0"?><!DOCTYPE ClinicalDocument><ClinicalDocument ${NS}/>`],
  ['an entity that reads a file', `<?xml version="1.0"?><!DOCTYPE x [<!ENTITY secret SYSTEM "file:///etc/passwd">]><ClinicalDocument ${NS}><title>&secret;</title></ClinicalDocument>`],
  ['an entity declaration alone', `<!ENTITY lol "lol"><ClinicalDocument ${NS}/>`],
  ['a tag left open', ccd().replace('</title>', '')],
  ['text after the root', `${ccd()}<extra/>`],
  ['another root', `<?xml version="1.0"?><Bundle ${NS}><title>x</title></Bundle>`],
  ['no XML at all', 'Patient: Ann Lee'],
  ['nothing', ''],
];

// A portal package: 13 documents, copied under several folders, some saved
// without an ending, some with a byte-order mark or CRLF line ends.
export function portalPackage() {
  const docs = Array.from({ length: 13 }, (_, i) => ccd({
    date: `202401${String(i + 10)}`,
    header: patientHeader('<name><given>Ann</given><family>Lee</family></name><birthTime value="19800203"/>'),
    sections: section('11450-4', 'Problems', `<paragraph>Problem number ${i + 1} of the list</paragraph>`)
      + section('34109-9', 'Notes', `<paragraph>Visit ${i + 1}: the patient was seen for a follow-up and is doing well on the current plan.</paragraph>`),
  }));
  const files = docs.map((text, i) => ({ name: `IHE_XDM/SUBSET01/DOC${String(i + 1).padStart(4, '0')}.XML`, data: text }));
  for (let i = 0; i < 8; i++) files.push({ name: `Export/Copies/summary-${i + 1}.xml`, data: Buffer.from(`\uFEFF${docs[i]}`) });
  for (let i = 8; i < 12; i++) files.push({ name: `raw/document${i + 1}`, data: docs[i].replace(/></g, '>\r\n<') });
  for (let i = 0; i < 4; i++) files.push({ name: `Patient Export/${i + 1}/CCD`, data: docs[12 - i] });
  return makeZip(files);
}
