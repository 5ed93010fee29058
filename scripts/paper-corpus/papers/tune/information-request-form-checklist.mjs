// A plan's request for more information laid out as a form: a grid of ruled
// cells each holding a small label over its value, a checklist of the
// records wanted with ticked and empty boxes, and a return-by date that is
// no appeal deadline. It decides nothing yet.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Bluestem Prairie Health',
    decision: 'Other letter',
    letterDate: '2026-06-24',
    authNo: 'RFI-0624-77215',
    service: 'Continuous glucose monitor and sensors',
    requestedBy: 'Dr. Imani Castellanos',
    practice: 'Heartland Medical Supply',
    npi: '1538846120',
  },
};

function layout(c, font) {
  const h = c.header;
  const cell = (label, value, span = 1) => `<td colspan="${span}"><div class="l">${esc(label)}</div><div class="v">${esc(value)}</div></td>`;
  const items = [
    [true, 'Office notes from the last 6 months that describe how diabetes is treated'],
    [true, 'A log of blood sugar readings, or test results from the last 3 months'],
    [false, 'A signed order (prescription) for the device'],
    [true, 'A list of the insulin medicines and doses the member takes'],
  ];
  const body = `<table class="hd"><tr><td class="plan">${esc(h.plan)}</td><td class="form">REQUEST FOR ADDITIONAL INFORMATION<br><span>Form UM-14 &middot; Page 1 of 1</span></td></tr></table>
<table class="grid">
<tr>${cell('Date of request', date(h.letterDate, 'mdy'))}${cell('Case number', h.authNo)}${cell('Request received', date('2026-06-19', 'mdy'))}</tr>
<tr>${cell('Member name', 'Eldon R. Fairweather')}${cell('Member ID', 'BPH-7714-20391')}${cell('Date of birth', date('1958-11-02', 'mdy'))}</tr>
<tr>${cell('Service under review', h.service, 3)}</tr>
<tr>${cell('Requesting provider', h.requestedBy)}${cell('Supplier', h.practice)}${cell('Supplier NPI', h.npi)}</tr>
<tr>${cell('Status', 'Pending: more information needed', 3)}</tr>
</table>
<p>We cannot finish our review of this request yet. Please send the items checked below.</p>
<table class="list">${items.map(([wanted, text]) => `<tr><td class="box">${wanted ? '&#9746;' : '&#9744;'}</td><td>${esc(text)}</td></tr>`).join('')}</table>
<table class="grid ret"><tr>${cell('Please return by', date('2026-07-08', 'mdy'))}${cell('Fax to', '1-866-555-0138')}${cell('Or mail to', 'Bluestem Prairie Health, Clinical Review, PO Box 4410, Topeka, KS 66601')}</tr></table>
<p class="fine">If we do not receive these items by the return date, we will make a decision using the records we already have. This letter is not a denial.
A copy has been sent to the requesting provider.</p>`;
  return page({
    title: 'Request for Additional Information', font, size: '8.8pt', margin: '0.4in 0.45in', body, css: `
  .hd { width: 100%; border-bottom: 2px solid #000; } .plan { font-size: 15pt; font-weight: bold; } .form { text-align: right; font-weight: bold; font-size: 10pt; } .form span { font-weight: normal; font-size: 7pt; }
  .grid { width: 100%; margin-top: 10pt; } .grid td { border: 1px solid #000; padding: 2pt 5pt 4pt; width: 33%; }
  .l { font-size: 6.5pt; } .v { font-size: 10pt; margin-top: 1pt; }
  .list { margin-left: 12pt; } .list td { padding: 2pt 4pt; } .box { font-size: 12pt; }
  .ret td { background: #f0f0f0; } .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'information-request-form-checklist',
  font: 'DejaVu Sans',
  features: 'request for more information as a form: ruled cells of small labels over values (date, case number, received date, member, birth date, service, requesting provider, supplier and its NPI, status pending); a checklist with ticked and empty boxes; a "Please return by" date that is no appeal deadline; MM/DD/YYYY',
  content,
  layout,
};
