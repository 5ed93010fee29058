// An anesthesia group's bill where each case is a card, not a table row: the
// surgery date, ASA code with its modifiers and the procedure, then a strip of
// small headings over values (start, end, minutes, base, time and physical
// status units, total units, unit rate, fee), then the case's postings as
// signed lines under it. DD-Mon-YY dates; the facility and surgeon no boxes.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const RATE = 68.00;
const CASES = [
  { date: '2025-03-18', code: '00790', modifiers: ['AA', 'P3'], desc: 'Anesth, intraperitoneal upper abdomen, laparoscopic', surgeon: 'Dr. Mateo Ferrand',
    start: '07:42', stop: '09:31', minutes: 109, base: 7, time: 7.3, ps: 1,
    postings: [
      { date: '2025-04-22', desc: 'Tri-County Health payment', insPaid: 655.20 },
      { date: '2025-04-22', desc: 'Contract write-off', adjLabel: 'Contract write-off', adjustment: 221.40 },
    ] },
  { date: '2025-04-03', code: '01400', modifiers: ['AA', 'P1'], desc: 'Anesth, open or arthroscopic knee joint', surgeon: 'Dr. Ilse Marchetti',
    start: '13:05', stop: '13:57', minutes: 52, base: 4, time: 3.5, ps: 0,
    postings: [
      { date: '2025-05-09', desc: 'Tri-County Health payment', insPaid: 301.80 },
      { date: '2025-05-09', desc: 'Contract write-off', adjLabel: 'Contract write-off', adjustment: 108.20 },
      { date: '2025-05-20', desc: 'Card payment - thank you', patientPaid: 50.00 },
    ] },
].map((item) => ({ ...item, qty: cents(item.base + item.time + item.ps), charge: cents((item.base + item.time + item.ps) * RATE) }));
const items = CASES.flatMap(({ postings, surgeon, start, stop, minutes, base, time, ps, ...item }) => [
  { ...item, modifiers: item.modifiers.join(', ') }, ...postings]);

const content = {
  kind: 'statement',
  header: {
    practice: 'Northgate Anesthesia Associates, PC',
    practiceAddress: ['2250 Commerce Pkwy, Suite 410', 'Fort Wayne, IN 46825'],
    practicePhone: '260-555-0114',
    tin: '35-2298174',
    doctor: 'Rosalind Achterberg, MD',
    patient: 'Bartholomew Quince',
    account: 'NAA-118240',
    statementDate: '2025-06-02',
    dueDate: '2025-06-27',
    insurance: 'Tri-County Health',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const d = (iso) => date(iso, 'dmony');
  const m = (value) => money(value, { dollar: true, comma: true });
  const cards = CASES.map((item) => {
    const post = item.postings.map((p) => `<tr><td>${d(p.date)}</td><td>${esc(p.desc)}</td><td class="amt">${money(p.insPaid || p.adjustment || p.patientPaid, { dollar: true, comma: true }, true)}</td></tr>`).join('');
    return `<div class="card">
<div class="top"><b>Date of Surgery ${d(item.date)}</b><span>Surgeon: ${esc(item.surgeon)} · St. Brendan Surgical Pavilion</span></div>
<div class="proc">ASA ${esc(item.code)} &nbsp; Modifiers ${esc(item.modifiers.join(' '))} &nbsp; ${esc(item.desc)}</div>
<table class="strip"><tr><th>Anes Start</th><th>Anes End</th><th>Minutes</th><th>Base Units</th><th>Time Units</th><th>PS Units</th><th>Total Units</th><th>Per Unit</th><th>Fee</th></tr>
<tr><td>${item.start}</td><td>${item.stop}</td><td>${item.minutes}</td><td>${item.base}</td><td>${item.time.toFixed(1)}</td><td>${item.ps}</td><td><b>${item.qty.toFixed(1)}</b></td><td>${m(RATE)}</td><td><b>${m(item.charge)}</b></td></tr></table>
<table class="post">${post}</table></div>`;
  }).join('\n');
  const body = `<div class="head"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress[0])}</div><div>${esc(h.practiceAddress[1])}</div>
<div>Billing office ${esc(h.practicePhone)} · Federal Tax ID ${esc(h.tin)}</div></div>
<div class="acct"><div>Statement of ${d(h.statementDate)}</div><div>Account: ${esc(h.account)}</div><div>Patient: ${esc(h.patient)}</div><div>Carrier: ${esc(h.insurance)}</div></div></div>
<p>Anesthesia care provided by <b>${esc(h.doctor)}</b>. This bill is for anesthesia only; the hospital and the surgeon bill you separately.</p>
${cards}
<div class="foot"><div>Fees ${m(h.totalCharges)} &nbsp;·&nbsp; Insurance ${m(h.totalInsPaid)} &nbsp;·&nbsp; Write-offs ${m(h.totalAdjustments)} &nbsp;·&nbsp; Your payments ${m(h.totalPatientPaid)}</div>
<div class="due">Now due from you by ${d(h.dueDate)}: ${m(h.balanceDue)}</div></div>
<p class="fine">Anesthesia fees are base units for the procedure plus one unit for every 15 minutes of anesthesia time, and any physical status units, times the rate per unit.</p>`;
  return page({
    title: 'Anesthesia Statement', font, size: '8.5pt', margin: '0.4in', body, css: `
  .head { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; }
  .acct { text-align: right; }
  .card { border: 1px solid #555; border-radius: 4pt; padding: 5pt 7pt; margin: 8pt 0; }
  .top { display: flex; justify-content: space-between; } .proc { margin: 3pt 0; }
  .strip { width: 100%; margin: 3pt 0; } .strip th { font-size: 6.5pt; font-weight: normal; text-transform: uppercase; border-bottom: 0.5px solid #999; padding: 1pt 3pt; }
  .strip td { padding: 1pt 3pt; }
  .post { margin-left: 40pt; } .post td { padding: 0.5pt 10pt 0.5pt 0; font-style: italic; }
  .foot { border-top: 2px solid #333; padding-top: 4pt; } .due { font-size: 11pt; font-weight: bold; margin-top: 3pt; }
  .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'anesthesia-case-cards-unit-strip-signed-postings',
  font: 'DejaVu Serif',
  features: 'each case a card: ASA code and modifiers on one line, a strip of small headings (start, end, minutes, base, time, PS units, total units, per unit, fee), postings as signed -$ lines under it; one anesthesiologist for the bill; totals in one run-on line; DD-Mon-YY',
  content,
  layout,
};
