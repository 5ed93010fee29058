// A plan's notice certifying an inpatient stay: the facts across one ruled
// row (reference, admit date, level of care, days certified, certified
// through, next review), the facility and attending doctor in an address
// block with the facility's NPI and tax ID, and a note on the next review.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Keystone Valley Health Plan',
    decision: 'Approved',
    letterDate: '2025-11-05',
    authNo: 'IP-5582190',
    service: 'Inpatient admission, acute medical',
    units: 4,
    from: '2025-11-03',
    to: '2025-11-06',
    practice: 'St. Odile Regional Medical Center',
    doctor: 'Farid Haddad, DO',
    npi: '1093847561',
    tin: '25-6034418',
  },
  nextReview: '2025-11-06',
};

function layout(c, font) {
  const h = c.header;
  const heads = ['Reference #', 'Admit Date', 'Level of Care', 'Days<br>Certified', 'Certified<br>Through', 'Next Review<br>Date'];
  const cells = [h.authNo, date(h.from, 'mdy'), 'Acute / Medical', String(h.units), date(h.to, 'mdy'), date(c.nextReview, 'mdy')];
  const body = `<div class="top"><div><div class="plan">${esc(h.plan)}</div><div>Inpatient Care Management</div><div>1400 Foundry Street, Suite 300 · Harrowgate, PA 17112</div><div>Phone 1-888-555-0133 · Fax 1-888-555-0134</div></div>
<div class="date">${date(h.letterDate, 'mdy')}</div></div>
<div class="addr">Desmond Albrecht-Foy<br>418 Quarry Hill Road<br>Marrow Springs, PA 17044</div>
<h1>NOTIFICATION OF INPATIENT CERTIFICATION</h1>
<table class="ids"><tr><td>Member:</td><td>Desmond Albrecht-Foy</td><td>Member #:</td><td>KVH 0067 2231 9</td><td>Group:</td><td>55120-A</td></tr></table>
<table class="grid"><tr>${heads.map((x) => `<th>${x}</th>`).join('')}</tr><tr>${cells.map((x) => `<td>${esc(x)}</td>`).join('')}</tr></table>
<table class="fac"><tr><td class="k">Facility</td><td>${esc(h.practice)}<br>2900 Canal Boulevard, Marrow Springs, PA 17044</td><td class="k">Facility NPI</td><td>${esc(h.npi)}</td></tr>
<tr><td class="k">Attending</td><td>${esc(h.doctor)}</td><td class="k">Facility TIN</td><td>${esc(h.tin)}</td></tr>
<tr><td class="k">Admission type</td><td>Emergency</td><td class="k">Diagnosis</td><td>J18.9 Pneumonia, unspecified organism</td></tr>
<tr><td class="k">Service</td><td colspan="3">${esc(h.service)}</td></tr></table>
<p>Dear Member:</p>
<p>Keystone Valley Health Plan has reviewed the information the hospital sent us about your stay. Based on that review, the stay
listed above is certified as medically necessary for the number of days shown. The hospital has been told of this decision.</p>
<p>If you are still in the hospital after the last certified day, the hospital must send us updated clinical information by the
next review date. We will then decide whether more days are medically necessary and send you a new notice.</p>
<p class="small">Certification is not a guarantee of payment. Payment is subject to your eligibility on the dates of service, the terms of your
benefit plan, and any deductible, copayment or coinsurance that applies. This notice does not certify services of physicians or other
professionals billed apart from the facility.</p>
<p>Care Manager: Josette Kiplagat, RN &nbsp; Ext. 4471</p>
<div class="cc">CC: ${esc(h.practice)} Utilization Review Department; ${esc(h.doctor)}</div>`;
  return page({
    title: 'Notification of Inpatient Certification', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; font-size: 8pt; } .plan { font-size: 13pt; font-weight: bold; }
  .addr { margin: 18pt 0 14pt; } h1 { font-size: 11pt; text-align: center; margin: 8pt 0; }
  .ids td { padding: 2pt 8pt 2pt 0; } .ids td:nth-child(odd) { font-weight: bold; }
  .grid { width: 100%; margin: 8pt 0; } .grid th { background: #d9d9d9; border: 1px solid #000; padding: 3pt; text-align: center; vertical-align: bottom; font-size: 8pt; }
  .grid td { border: 1px solid #000; padding: 4pt; text-align: center; font-size: 10pt; }
  .fac { width: 100%; margin-bottom: 8pt; } .fac td { padding: 2pt 6pt 2pt 0; border-bottom: 1px dotted #888; } .fac .k { font-weight: bold; width: 80pt; }
  .small { font-size: 7.5pt; } .cc { font-size: 8pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'inpatient-certification-grid-across-k5',
  font: 'Liberation Sans',
  features: 'inpatient stay certification: one ruled row across (reference, admit date, level of care, days certified, certified through, next review date) with two-line headings; facility, attending, NPI, TIN and diagnosis in a dotted label table; next review date that is no box; MM/DD/YYYY',
  content,
  layout,
};
