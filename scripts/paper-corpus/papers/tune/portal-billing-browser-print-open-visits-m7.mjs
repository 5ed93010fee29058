// A health system's patient portal "Billing" page as a browser prints it:
// the browser's own date and page title at the top of each sheet, the URL
// and "Page n of 2" at the foot; the site's menu and breadcrumbs; account
// cards; each visit a row shown open with its charges and the credits posted
// to it as rows of their own; buttons' text printed as plain words.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';

const visits = [
  {
    date: '2025-02-11', what: 'Office Visit', doctor: 'Priya Raman, MD', dept: 'Northfield Family Medicine - Elm Street',
    rows: [
      { code: '99214', desc: 'Office/outpatient visit, established patient', charge: 248.00 },
      { code: '36415', desc: 'Routine venipuncture', charge: 22.00 },
      { code: '80053', desc: 'Comprehensive metabolic panel', charge: 96.00 },
      { posted: '2025-03-04', desc: 'Insurance payment - Crestline Health Plan', insPaid: 172.36 },
      { posted: '2025-03-04', desc: 'Contractual adjustment', adjustment: 143.64 },
      { posted: '2025-03-19', desc: 'Payment - MyNorthfield online', patientPaid: 25.00 },
    ],
  },
  {
    date: '2025-03-06', what: 'Imaging', doctor: 'Marcus Feld, MD', dept: 'Northfield Imaging - Riverside',
    rows: [
      { code: '73030', modifiers: 'RT', desc: 'X-ray shoulder, 2+ views', charge: 184.00 },
      { posted: '2025-03-27', desc: 'Insurance payment - Crestline Health Plan', insPaid: 61.20 },
      { posted: '2025-03-27', desc: 'Contractual adjustment', adjustment: 92.50 },
    ],
  },
  {
    date: '2025-03-24', what: 'Physical Therapy', doctor: 'Dana Kowalczyk, PT', dept: 'Northfield Rehab Services',
    rows: [
      { code: '97161', desc: 'PT evaluation, low complexity', charge: 210.00 },
      { code: '97110', desc: 'Therapeutic exercise, each 15 min', qty: 2, charge: 164.00 },
    ],
  },
];

// The visit heading's clinician belongs to every row under it; a credit keeps its own posting date.
const items = visits.flatMap((visit) => visit.rows.map(({ posted, ...row }) => ({
  date: posted || visit.date, ...row, ...(row.adjustment ? { adjLabel: row.desc } : {}), doctor: visit.doctor,
})));
const starts = visits.map((_, i) => visits.slice(0, i).reduce((n, visit) => n + visit.rows.length, 0));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Northfield Health',
    practicePhone: '(608) 555-0192',
    patient: 'Helena Voss',
    guarantor: 'Martin Voss',
    account: '700418823',
    dueDate: '2025-04-15',
    insurance: 'Crestline Health Plan PPO',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const cr = (value) => money(value, { dollar: true, credit: 'minus' }, true).replace('-', '\u2212');
  const printed = '4/2/25, 9:41 AM';
  const url = 'https://my.northfieldhealth.org/portal/billing/account/700418823';
  const sheet = (n, inner) => `<section class="sheet"><div class="bh"><span>${printed}</span><span>Billing | MyNorthfield</span></div>
${inner}
<div class="bf"><span>${url}</span><span>Page ${n} of 2</span></div></section>`;
  const visitRow = (i) => {
    const visit = visits[i];
    const mine = c.lines.slice(starts[i], starts[i] + visit.rows.length);
    const owed = mine.reduce((sum, line) => sum + (line.charge || 0) - (line.insPaid || 0) - (line.adjustment || 0) - (line.patientPaid || 0), 0);
    const body = mine.map((line) => (line.charge
      ? `<tr><td>${esc(line.code)}${line.modifiers ? ` <span class="mod">${esc(line.modifiers)}</span>` : ''}</td><td>${esc(line.desc)}${line.qty ? ` <span class="qty">Qty ${line.qty}</span>` : ''}</td><td class="amt">${m(line.charge)}</td></tr>`
      : `<tr class="cr"><td>${date(line.date, 'mdy')}</td><td>${esc(line.desc)}</td><td class="amt">${cr(line.insPaid || line.adjustment || line.patientPaid)}</td></tr>`)).join('\n');
    return `<div class="visit"><div class="vhead"><span class="chev">&#9662;</span><div class="vdate">${date(visit.date, 'mon')}</div>
<div class="vwhat"><b>${esc(visit.what)}</b><div class="sub">${esc(visit.doctor)} &middot; ${esc(visit.dept)}</div></div>
<div class="vdue">${owed > 0.005 ? `You owe<br><b>${m(owed)}</b>` : 'Paid in full<br><b>$0.00</b>'}</div></div>
<table class="vt"><tbody>${body}</tbody></table></div>`;
  };
  const site = `<div class="site"><span class="logo">MyNorthfield</span><span class="menu">Home &nbsp; Messages &nbsp; Visits &nbsp; Test Results &nbsp; <u>Billing</u> &nbsp; Settings</span><span class="who">Signed in as Martin V. &#9662;</span></div>`;
  const page1 = `${site}
<div class="crumbs">Home &rsaquo; Billing &rsaquo; Account details</div>
<h1>Billing</h1>
<div class="sub">Guarantor ${esc(h.guarantor)} &middot; Account #${esc(h.account)} &middot; Patient: ${esc(h.patient)}</div>
<div class="cards">
<div class="card big"><div class="cl">Amount due</div><div class="cv">${m(h.balanceDue)}</div><div class="sub">Due ${date(h.dueDate, 'mon')}</div><div class="btn">Pay now</div></div>
<div class="card"><div class="cl">Coverage on file</div><div class="cv2">${esc(h.insurance)}</div><div class="sub">Member ID CHP 55 810 447</div><div class="link">Update coverage</div></div>
<div class="card"><div class="cl">Questions?</div><div class="cv2">Patient Financial Services</div><div class="sub">${esc(h.practicePhone)}, Mon-Fri 8-5</div><div class="link">Send a billing message</div></div>
</div>
<div class="sumline"><span>Charges <b>${m(h.totalCharges)}</b></span><span>Insurance payments <b>${m(h.totalInsPaid)}</b></span><span>Adjustments <b>${m(h.totalAdjustments)}</b></span><span>Your payments <b>${m(h.totalPatientPaid)}</b></span></div>
<h2>Visits on this account <span class="tools">Expand all &middot; Collapse all</span></h2>
${visitRow(0)}
${visitRow(1)}`;
  const page2 = `${visitRow(2)}
<div class="note">This visit has been sent to Crestline Health Plan PPO. Your share will be shown after your plan processes the claim.</div>
<h2>Ways to pay</h2>
<div class="ways"><div class="btn">Pay now</div><div class="btn ghost">Set up a payment plan</div><div class="btn ghost">Apply for financial assistance</div></div>
<p class="fine">Amounts shown are as of the time this page was loaded and may not include recent payments. Hospital and physician services of
Northfield Health are billed together on this account.</p>
<div class="foot">&copy; 2025 Northfield Health &nbsp;|&nbsp; Privacy &nbsp;|&nbsp; Terms of use &nbsp;|&nbsp; Accessibility</div>`;
  const body = `${sheet(1, page1)}\n${sheet(2, page2)}`;
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Billing | MyNorthfield</title>
<style>
  @page { size: Letter; margin: 0; }
  * { box-sizing: border-box; }
  body { margin: 0; font-family: "${font}"; font-size: 8.5pt; color: #222; }
  table { border-collapse: collapse; } td { vertical-align: top; text-align: left; } .amt { text-align: right; white-space: nowrap; }
  .sheet { position: relative; height: 11in; padding: 0.55in 0.55in 0.6in; page-break-after: always; overflow: hidden; }
  .sheet:last-child { page-break-after: auto; }
  .bh, .bf { position: absolute; left: 0.3in; right: 0.3in; display: flex; justify-content: space-between; font-family: "${font}"; font-size: 7pt; color: #444; }
  .bh { top: 0.2in; } .bf { bottom: 0.22in; }
  .site { display: flex; justify-content: space-between; align-items: center; border-bottom: 1px solid #cfd8dc; padding-bottom: 6pt; }
  .logo { font-size: 14pt; font-weight: bold; color: #00695c; } .menu { color: #37474f; } .who { color: #607d8b; font-size: 7.5pt; }
  .crumbs { color: #607d8b; font-size: 7.5pt; margin: 8pt 0 2pt; }
  h1 { font-size: 18pt; margin: 2pt 0; font-weight: normal; } h2 { font-size: 11pt; margin: 14pt 0 6pt; font-weight: normal; }
  .tools { font-size: 7.5pt; color: #00796b; margin-left: 14pt; }
  .sub { color: #607d8b; font-size: 7.5pt; }
  .cards { display: flex; gap: 10pt; margin: 10pt 0; } .card { flex: 1; border: 1px solid #cfd8dc; border-radius: 6pt; padding: 8pt 10pt; }
  .card.big { background: #e0f2f1; border-color: #80cbc4; } .cl { font-size: 7.5pt; color: #546e7a; } .cv { font-size: 20pt; margin: 2pt 0; } .cv2 { font-size: 10pt; margin: 3pt 0; }
  .btn { display: inline-block; margin-top: 6pt; background: #00796b; color: #fff; border-radius: 14pt; padding: 3pt 12pt; font-weight: bold; }
  .btn.ghost { background: #fff; color: #00796b; border: 1px solid #00796b; } .link { color: #00796b; margin-top: 6pt; }
  .sumline { display: flex; gap: 22pt; color: #455a64; border-top: 1px solid #eceff1; border-bottom: 1px solid #eceff1; padding: 5pt 0; }
  .visit { border: 1px solid #cfd8dc; border-radius: 6pt; margin-bottom: 9pt; }
  .vhead { display: flex; gap: 12pt; align-items: flex-start; background: #f5f7f8; padding: 6pt 10pt; border-bottom: 1px solid #e0e0e0; }
  .chev { color: #00796b; } .vdate { width: 70pt; font-weight: bold; } .vwhat { flex: 1; } .vdue { text-align: right; font-size: 7.5pt; color: #546e7a; }
  .vdue b { font-size: 10pt; color: #222; }
  .vt { width: 100%; margin: 3pt 0; } .vt td { padding: 3pt 10pt; } .vt td:first-child { width: 80pt; } .cr td { color: #2e7d32; }
  .mod { font-size: 7pt; border: 1px solid #b0bec5; border-radius: 3pt; padding: 0 2pt; } .qty { color: #78909c; font-size: 7.5pt; }
  .note { background: #fff8e1; border-left: 3px solid #ffb300; padding: 5pt 8pt; margin: 4pt 0 10pt; }
  .ways { display: flex; gap: 8pt; } .fine { font-size: 7pt; color: #607d8b; margin-top: 14pt; }
  .foot { border-top: 1px solid #cfd8dc; margin-top: 14pt; padding-top: 5pt; font-size: 7pt; color: #78909c; }
</style></head>
<body>
${body}
</body></html>
`;
}

export default {
  name: 'portal-billing-browser-print-open-visits-m7',
  font: 'Nimbus Sans',
  features: 'patient portal billing page printed by a browser: date/time and page title at the top, URL and "Page n of 2" at the foot; site menu, breadcrumbs, account cards; visits as open rows with date, kind, clinician and department, each with its charges and dated credit rows with a typographic minus; modifier as a small tag; Qty after the description; summary line of four totals; button text',
  content,
  layout,
};
