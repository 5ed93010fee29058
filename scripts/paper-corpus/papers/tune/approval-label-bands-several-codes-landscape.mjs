// An authorization summary printed landscape: the request's facts as bands of
// small labels over values (Authorization ID, Decision Date, Outcome,
// Service Category, Authorized Period as one "from through" cell), then a
// ruled table of several approved procedure codes (Seq, Code, Service
// Description, Req'd, Auth'd, Auth From, Auth To, Line Status) and a total of
// the units authorized. The form's service is the category its label names
// and its number of services that printed total.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const codes = [
  { code: '97161', text: 'PT evaluation, low complexity', requested: 1, authorized: 1 },
  { code: '97110', text: 'Therapeutic exercise, each 15 minutes', requested: 12, authorized: 12 },
  { code: '97140', text: 'Manual therapy techniques, each 15 minutes', requested: 12, authorized: 8 },
  { code: '97530', text: 'Therapeutic activities, each 15 minutes', requested: 6, authorized: 6 },
];

const content = {
  kind: 'letter',
  header: {
    plan: 'Prairie Crossing Health Alliance',
    decision: 'Approved',
    letterDate: '2025-05-28',
    authNo: 'PCA-A-25148-0093',
    service: 'Outpatient physical therapy',
    units: codes.reduce((sum, row) => sum + row.authorized, 0),
    from: '2025-06-02',
    to: '2025-08-29',
    requestedBy: 'Dr. Imogen Castellano-Reyes',
    practice: 'Northfork Rehabilitation Clinic',
    npi: '1366540921',
  },
};

function layout(c, font) {
  const h = c.header;
  const band = (cells) => `<table class="band"><tr class="l">${cells.map(([label]) => `<td>${esc(label)}</td>`).join('')}</tr>
<tr class="v">${cells.map(([, value]) => `<td>${esc(value)}</td>`).join('')}</tr></table>`;
  const period = `${date(h.from, 'mdy')} through ${date(h.to, 'mdy')}`;
  const rows = codes.map((row, i) => `<tr><td>${i + 1}</td><td>${row.code}</td><td>${esc(row.text)}</td><td class="n">${row.requested}</td><td class="n">${row.authorized}</td>
<td>${date(h.from, 'mdy')}</td><td>${date(h.to, 'mdy')}</td><td>Approved</td></tr>`).join('\n');
  const body = `<div class="head"><span class="plan">${esc(h.plan)}</span><span class="title">Authorization Determination Summary</span></div>
${band([['Authorization ID', h.authNo], ['Decision Date', date(h.letterDate, 'mdy')], ['Patient', 'Augustin Belvedere'], ['Subscriber ID', 'PCX3308812-02'], ['Outcome', 'Approved']])}
${band([['Ordering Clinician', h.requestedBy], ['Servicing Facility', h.practice], ['Facility NPI', h.npi], ['Service Category', h.service], ['Authorized Period', period]])}
<table class="codes"><tr><th>Seq</th><th>Code</th><th>Service Description</th><th>Req'd</th><th>Auth'd</th><th>Auth From</th><th>Auth To</th><th>Line Status</th></tr>
${rows}
<tr class="tot"><td colspan="4">Total units authorized</td><td class="n">${h.units}</td><td colspan="3"></td></tr></table>
<p class="note">Units are 15-minute units except the evaluation. Line 3 was approved for fewer units than requested under the plan's therapy
visit guidelines; the other lines were approved as requested. Authorization confirms medical necessity only and does not guarantee payment.</p>`;
  return page({
    title: 'Authorization Determination Summary', font, size: '9pt', paper: 'Letter landscape', margin: '0.5in 0.6in', body, css: `
  .head { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 3px double #000; margin-bottom: 8pt; }
  .plan { font-size: 15pt; font-weight: bold; } .title { font-size: 12pt; }
  .band { width: 100%; table-layout: fixed; margin-bottom: 6pt; } .band .l td { font-size: 7pt; font-weight: bold; text-transform: uppercase; padding: 0 6pt; }
  .band .v td { font-size: 10pt; padding: 1pt 6pt 4pt; border-bottom: 1px solid #999; }
  .codes { width: 100%; margin-top: 8pt; } .codes th, .codes td { border: 1px solid #555; padding: 2pt 5pt; } .codes th { background: #ddd; }
  .n { text-align: right; } .tot td { font-weight: bold; } .note { font-size: 8pt; }`,
  });
}

export default {
  name: 'approval-label-bands-several-codes-landscape',
  font: 'Nimbus Roman',
  features: 'landscape authorization summary: bands of small upper-case labels over values (Authorization ID, Decision Date, Outcome, Ordering Clinician, Servicing Facility, Facility NPI, Service Category, Authorized Period "from through" in one cell); a ruled table of four procedure codes with units requested and authorized, dates and a line status; a total of units authorized; one line approved for fewer units than asked',
  content,
  layout,
};
