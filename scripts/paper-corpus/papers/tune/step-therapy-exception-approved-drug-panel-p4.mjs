// A plan pharmacy department approving a step-therapy and formulary
// exception: a letter with the approved drug in a shaded panel and the drugs
// already tried in a small table (their dates are history, not the approval).
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Pinecrest Health Plan',
    decision: 'Approved',
    letterDate: '2026-02-12',
    authNo: 'EX-26-0048817',
    service: 'Dupilumab 300 mg/2 mL prefilled pen',
    from: '2026-02-12',
    to: '2027-02-11',
    requestedBy: 'Dr. Helena Vasquez-Rourke',
    reason: 'The member tried two preferred topical treatments and one preferred systemic drug for at least 12 weeks each without adequate response. Criteria met under Pinecrest step therapy policy RX-ST-112 (Atopic dermatitis biologics).',
  },
  tried: [['Triamcinolone 0.1% cream', '2025-03-04', '2025-06-10', 'Inadequate response'],
    ['Tacrolimus 0.1% ointment', '2025-06-12', '2025-09-15', 'Inadequate response'],
    ['Methotrexate 15 mg weekly', '2025-09-20', '2026-01-05', 'Stopped: liver enzymes raised']],
};

function layout(c, font) {
  const h = c.header;
  const tried = c.tried.map(([drug, start, stop, outcome]) => `<tr><td>${esc(drug)}</td><td>${date(start, 'mon')}</td><td>${date(stop, 'mon')}</td><td>${esc(outcome)}</td></tr>`).join('');
  const body = `<div class="head"><div class="logo">${esc(h.plan)}</div><div class="dept">Pharmacy Services · Coverage Review Unit<br>PO Box 4410, Spokane, WA 99220 · Fax 1-866-555-0192</div></div>
<div class="addr">${date(h.letterDate, 'month')}<br><br>Nathaniel Okonkwo-Berg<br>2217 W Riverside Ave, Apt 4<br>Spokane, WA 99201</div>
<table class="ids"><tr><td>Member ID</td><td>PHP 60 449 1183</td></tr><tr><td>Exception number</td><td>${esc(h.authNo)}</td></tr><tr><td>Prescriber</td><td>${esc(h.requestedBy)}</td></tr></table>
<p class="re">RE: Your request for a formulary and step therapy exception — APPROVED</p>
<p>Dear Nathaniel Okonkwo-Berg:</p>
<p>We reviewed the request that ${esc(h.requestedBy)} sent us for the drug below. This drug is not on the Pinecrest formulary and has a step therapy rule. We have approved an exception, so your plan will cover it at the non-preferred specialty tier.</p>
<div class="panel"><div class="ptitle">Approved drug</div>
<table><tr><td class="l">Drug and strength</td><td>${esc(h.service)}</td></tr>
<tr><td class="l">Quantity limit</td><td>2 pens per 28 days</td></tr>
<tr><td class="l">Coverage begins</td><td>${date(h.from, 'month')}</td></tr>
<tr><td class="l">Coverage ends</td><td>${date(h.to, 'month')}</td></tr>
<tr><td class="l">Dispensing pharmacy</td><td>Any Pinecrest network specialty pharmacy</td></tr></table></div>
<p class="sub">Why we approved this request</p><p>${esc(h.reason)}</p>
<p class="sub">Drugs you have already tried (from your prescriber's notes)</p>
<table class="tried"><tr><th>Drug</th><th>Started</th><th>Stopped</th><th>Result</th></tr>${tried}</table>
<p>Your share for each fill is the specialty tier coinsurance of 25%, up to $250 a fill. If your prescriber changes the dose, a new request may be needed. Ask for a renewal at least 30 days before coverage ends.</p>
<p>Questions? Call Pharmacy Services at 1-800-555-0163 (TTY 711), 24 hours a day.</p>
<p>Sincerely,<br><br>Clinical Pharmacist, Coverage Review Unit<br>${esc(h.plan)}</p>
<p class="cc">cc: ${esc(h.requestedBy)}, Spokane Dermatology Group</p>`;
  return page({
    title: 'Exception approved', font, size: '9.5pt', body, css: `
  .head { display: flex; justify-content: space-between; border-bottom: 2pt solid #2e5d3b; padding-bottom: 6pt; }
  .logo { font-size: 16pt; font-weight: bold; color: #2e5d3b; } .dept { font-size: 8pt; text-align: right; }
  .addr { margin: 16pt 0 8pt; } .ids { float: right; margin-top: -70pt; font-size: 8.5pt; } .ids td { padding: 1pt 6pt; } .ids td:first-child { color: #555; }
  .re { font-weight: bold; margin-top: 18pt; clear: both; }
  .panel { background: #e8f0ea; border-left: 4pt solid #2e5d3b; padding: 6pt 10pt; margin: 10pt 0; } .ptitle { font-weight: bold; margin-bottom: 4pt; }
  .panel td { padding: 2pt 10pt 2pt 0; } .l { color: #444; width: 130pt; }
  .sub { font-weight: bold; margin-bottom: 2pt; }
  .tried th { border-bottom: 1px solid #333; padding: 2pt 12pt 2pt 0; font-size: 8.5pt; } .tried td { padding: 2pt 12pt 2pt 0; font-size: 8.5pt; }
  .cc { font-size: 8pt; color: #444; }`,
  });
}

export default {
  name: 'step-therapy-exception-approved-drug-panel-p4',
  font: 'URW Bookman',
  features: 'formulary and step therapy exception approved by a plan pharmacy department: ids table at the right of the address, shaded drug panel (drug, quantity limit, coverage begins and ends), reason under a heading, drugs already tried with their dates in a small table, cc line; "February 12, 2026" and "Mar 4, 2025" dates',
  content,
  layout,
};
