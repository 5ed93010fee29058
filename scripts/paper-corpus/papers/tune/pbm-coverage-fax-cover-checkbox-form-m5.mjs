// A pharmacy benefit manager's coverage determination sent to the prescriber
// by fax: a cover sheet on page 1, then the determination as a boxed form with
// check boxes, the drug, the quantity limit and the approval period.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Calder Ridge Health Plan',
    decision: 'Approved',
    letterDate: '2026-03-09',
    authNo: 'CD-26-0418830',
    service: 'Semaglutide 1 mg/0.75 mL pen injector',
    from: '2026-03-09',
    to: '2027-03-08',
    requestedBy: 'Dr. Lucinda Ferreira-Holm',
    npi: '1730482296',
  },
  fax: { pbm: 'NorthArc Pharmacy Solutions', to: 'Ferreira-Holm Family Medicine', toFax: '(608) 555-0193', fromFax: '(866) 555-0148', phone: '(866) 555-0147', time: '14:22' },
  member: { name: 'Gerald P. Amundsen', id: 'CRH40918276', dob: '1961-11-02', group: 'RX4471' },
  quantity: '3 mL (4 pens) per 28 days',
};

const box = (on, text) => `<span class="cb">${on ? '&#10003;' : '&nbsp;'}</span> ${esc(text)}`;

function layout(c, font) {
  const h = c.header;
  const f = c.fax;
  const m = c.member;
  const stamp = `<div class="stamp">${date(h.letterDate, 'mdy')} ${f.time} FROM: ${esc(f.fromFax)} TO: ${esc(f.toFax)} P. `;
  const body = `${stamp}1/2</div>
<h1>FAX</h1>
<table class="cover">
<tr><td class="k">To:</td><td>${esc(f.to)}</td><td class="k">From:</td><td>${esc(f.pbm)}, Coverage Review</td></tr>
<tr><td class="k">Fax:</td><td>${esc(f.toFax)}</td><td class="k">Fax:</td><td>${esc(f.fromFax)}</td></tr>
<tr><td class="k">Attn:</td><td>${esc(h.requestedBy)}</td><td class="k">Phone:</td><td>${esc(f.phone)}</td></tr>
<tr><td class="k">Date:</td><td>${date(h.letterDate, 'mdy')}</td><td class="k">Pages:</td><td>2 (including cover)</td></tr>
<tr><td class="k">Re:</td><td colspan="3">Coverage determination for your patient</td></tr>
</table>
<div class="urgent">${box(false, 'Urgent')} &nbsp; ${box(true, 'For Review')} &nbsp; ${box(false, 'Please Comment')} &nbsp; ${box(false, 'Please Reply')}</div>
<p class="conf"><b>CONFIDENTIALITY NOTICE:</b> This facsimile contains protected health information that is privileged and confidential.
It is intended only for the use of the recipient named above. If you have received this fax in error, please notify the sender
at ${esc(f.phone)} and destroy all copies. Any review, disclosure or distribution by others is strictly prohibited.</p>
<div class="break"></div>
${stamp}2/2</div>
<div class="formhead"><div><b>${esc(f.pbm)}</b><br>on behalf of ${esc(h.plan)}</div><div class="ttl">COVERAGE DETERMINATION<br>NOTICE TO PRESCRIBER</div></div>
<table class="form">
<tr><td colspan="2"><span class="l">Case ID</span>${esc(h.authNo)}</td><td colspan="2"><span class="l">Determination date</span>${date(h.letterDate, 'mdy')}</td></tr>
<tr><td colspan="2"><span class="l">Member name</span>${esc(m.name)}</td><td><span class="l">Member ID</span>${esc(m.id)}</td><td><span class="l">Date of birth</span>${date(m.dob, 'mdy')}</td></tr>
<tr><td colspan="2"><span class="l">Prescriber</span>${esc(h.requestedBy)}</td><td><span class="l">Prescriber NPI</span>${esc(h.npi)}</td><td><span class="l">Rx group</span>${esc(m.group)}</td></tr>
<tr><td colspan="4"><span class="l">Medication requested</span>${esc(h.service)}</td></tr>
<tr><td colspan="4" class="dec"><span class="l">Determination</span>
${box(true, 'Approved')} &nbsp;&nbsp; ${box(false, 'Approved with changes')} &nbsp;&nbsp; ${box(false, 'Denied')} &nbsp;&nbsp; ${box(false, 'Pending: information needed')}</td></tr>
<tr><td colspan="2"><span class="l">Effective date</span>${date(h.from, 'mdy')}</td><td colspan="2"><span class="l">Expiration date</span>${date(h.to, 'mdy')}</td></tr>
<tr><td colspan="4"><span class="l">Quantity limit</span>${esc(c.quantity)}</td></tr>
</table>
<p>The approval applies at any network pharmacy. Claims over the quantity limit will reject at the pharmacy; request a quantity
exception by fax to ${esc(f.fromFax)}. A new request is needed to continue therapy after the expiration date.</p>
<p>The member has been notified by mail. Questions: Prescriber Services ${esc(f.phone)}, Monday–Friday 7 a.m.–8 p.m. CT.</p>
<p class="small">This determination is not a guarantee of payment. Benefits are subject to eligibility on the date the prescription is filled.</p>`;
  return page({
    title: 'Fax', font, size: '9pt', body, css: `
  .stamp { font-size: 7.5pt; color: #444; margin-bottom: 10pt; }
  h1 { font-size: 40pt; letter-spacing: 8pt; margin: 10pt 0 16pt; }
  .cover td { padding: 5pt 8pt 5pt 0; font-size: 11pt; } .cover .k { font-weight: bold; width: 50pt; }
  .cover { width: 100%; border-top: 3px solid #000; border-bottom: 3px solid #000; }
  .urgent { margin: 14pt 0; font-size: 10pt; }
  .cb { display: inline-block; width: 10pt; height: 10pt; border: 1px solid #000; font-size: 8pt; line-height: 9pt; text-align: center; }
  .conf { margin-top: 200pt; font-size: 7.5pt; border: 1px solid #000; padding: 6pt; }
  .break { break-after: page; }
  .formhead { display: flex; justify-content: space-between; margin-bottom: 8pt; } .ttl { font-weight: bold; font-size: 12pt; text-align: right; }
  .form { width: 100%; margin-bottom: 10pt; } .form td { border: 1px solid #000; padding: 3pt 5pt; width: 25%; }
  .l { display: block; font-size: 7pt; text-transform: uppercase; } .dec { padding: 5pt; }
  .small { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'pbm-coverage-fax-cover-checkbox-form-m5',
  font: 'Liberation Sans',
  features: 'pharmacy benefit coverage determination faxed to the prescriber: fax cover sheet on page 1 with a fax header stamp; page 2 a bordered form of small labels in cells, determination as check boxes, effective and expiration dates, a quantity limit, prescriber NPI; MM/DD/YYYY',
  content,
  layout,
};
