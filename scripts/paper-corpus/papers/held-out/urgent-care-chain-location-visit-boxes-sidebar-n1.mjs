// An urgent-care chain's statement: every visit in a ruled box headed by its
// visit number, date, clinic location and provider, its charges and then its
// copay, plan payment and network discount in the same Amount column with a
// minus and a dollar sign, and a visit balance. The account facts and the
// amount due sit in a shaded sidebar at the left.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const PLAN = 'Evergreen Choice HMO';
const visits = [
  {
    no: 'V-88213', date: '2025-08-02', location: 'Riverside', doctor: 'Tessa Morrow, PA-C',
    items: [
      { code: '99203', desc: 'Office visit, new patient, low', charge: 248.00 },
      { code: '87880', modifiers: ['QW'], desc: 'Rapid strep test', charge: 42.00 },
      { date: '2025-08-02', desc: 'Copay collected at visit', patientPaid: 75.00 },
      { date: '2025-08-19', desc: `${PLAN} payment`, insPaid: 96.31 },
      { date: '2025-08-19', desc: 'Network discount', adjustment: 118.69, adjLabel: 'Network discount' },
    ],
  },
  {
    no: 'V-90457', date: '2025-08-27', location: 'Northgate', doctor: 'Luis Ferreira, MD',
    items: [
      { code: '99214', modifiers: ['25'], desc: 'Office visit, established, moderate', charge: 312.00 },
      { code: '12001', desc: 'Simple repair of wound, 2.5 cm or less', charge: 285.00 },
      { code: '90715', desc: 'Tdap vaccine, 7 yrs and older', charge: 78.00 },
      { code: '90471', desc: 'Immunization administration', charge: 36.00 },
      { date: '2025-08-27', desc: 'Copay collected at visit', patientPaid: 75.00 },
      { date: '2025-09-15', desc: `${PLAN} payment`, insPaid: 286.52 },
      { date: '2025-09-15', desc: 'Network discount', adjustment: 236.48, adjLabel: 'Network discount' },
    ],
  },
  {
    no: 'V-92630', date: '2025-09-20', location: 'Eastgate', doctor: 'Aisha Khan, NP',
    items: [
      { code: '99213', desc: 'Office visit, established, low', charge: 196.00 },
      { code: '73610', modifiers: ['RT'], desc: 'X-ray ankle, 3 views', charge: 165.00 },
      { code: 'L1906', modifiers: ['RT'], desc: 'Ankle orthosis, prefabricated', charge: 64.00 },
      { date: '2025-09-20', desc: 'Copay collected at visit', patientPaid: 75.00 },
    ],
  },
];
// The visit heading's date and provider belong to its charges.
for (const visit of visits) {
  for (const item of visit.items) {
    if (item.charge) Object.assign(item, { date: visit.date, doctor: visit.doctor });
  }
}
const items = visits.flatMap((visit) => visit.items);
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'BrightDoor Urgent Care',
    practiceAddress: ['Central Billing Office', '700 Commerce Way, Suite 12', 'Tacoma, WA 98402'],
    practicePhone: '253-555-0178',
    guarantor: 'Naomi Ferris-Obi',
    patient: 'Naomi Ferris-Obi',
    account: '61-0449721',
    statementDate: '2025-10-01',
    dueDate: '2025-10-25',
    insurance: PLAN,
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, dollar: true });
  const credit = (item) => money(item.insPaid || item.adjustment || item.patientPaid, { comma: true, dollar: true, credit: 'minus' }, true);
  const boxes = visits.map((visit) => {
    const left = statementTotals(visit.items).balanceDue;
    return `<div class="visit"><div class="vh"><b>Visit ${esc(visit.no)}</b><span>${date(visit.date, 'dmony')}</span><span>${esc(visit.location)} location</span><span>Seen by ${esc(visit.doctor)}</span></div>
<table><tr class="ch"><th>Date</th><th>Code</th><th>What was done</th><th class="amt">Amount</th></tr>
${visit.items.map((item) => (item.charge
    ? `<tr><td></td><td>${esc(item.code)}${item.modifiers ? `-${esc(item.modifiers.join('-'))}` : ''}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td></tr>`
    : `<tr class="cr"><td>${date(item.date, 'dmony')}</td><td></td><td>${esc(item.desc)}</td><td class="amt">${credit(item)}</td></tr>`)).join('\n')}
<tr class="vb"><td colspan="3">Visit balance${visit.items.some((item) => item.insPaid) ? '' : ' (sent to your plan 09/24/2025, waiting for its answer)'}</td><td class="amt">${m(left)}</td></tr></table></div>`;
  }).join('\n');
  const body = `<div class="wrap"><div class="side">
<div class="brand">BrightDoor<br>Urgent Care</div><div class="small">Riverside &middot; Northgate &middot; Eastgate &middot; Lakewood &middot; Fircrest</div>
<div class="f"><span>Statement date</span>${date(h.statementDate, 'dmony')}</div>
<div class="f"><span>Account</span>${esc(h.account)}</div>
<div class="f"><span>Patient / Guarantor</span>${esc(h.patient)}</div>
<div class="f"><span>Health plan</span>${esc(h.insurance)}</div>
<div class="f"><span>Charges on this statement</span>${m(h.totalCharges)}</div>
<div class="due"><span>Amount due</span>${m(h.balanceDue)}<div class="by">Due ${date(h.dueDate, 'dmony')}</div></div>
<div class="f small">${h.practiceAddress.map(esc).join('<br>')}<br>${esc(h.practicePhone)}</div>
</div><div class="main">
<div class="addr">${esc(h.guarantor)}<br>1517 N Proctor St<br>Tacoma, WA 98406</div>
<p>Here is what happened on your account since your last statement. Each visit shows what was done, what you paid at the desk and what your health plan did.</p>
${boxes}
<p class="small">Your plan's share of a visit usually arrives 2 to 4 weeks after the visit. The visit balance at Northgate is your coinsurance. Pay online at brightdoor.example/pay or call ${esc(h.practicePhone)}.</p>
</div></div>`;
  return page({
    title: 'BrightDoor Statement', font, size: '8.5pt', margin: '0.45in', body, css: `
  .wrap { display: flex; gap: 14pt; } .side { width: 1.9in; background: #e6eef2; padding: 8pt; } .main { flex: 1; }
  .brand { font-size: 15pt; font-weight: bold; color: #0c5a74; line-height: 1.05; margin-bottom: 3pt; } .small { font-size: 7pt; }
  .f { margin-top: 8pt; } .f span, .due span { display: block; font-size: 7pt; color: #0c5a74; font-weight: bold; }
  .due { margin-top: 10pt; background: #0c5a74; color: #fff; padding: 6pt; font-size: 14pt; font-weight: bold; } .due span { color: #cfe3ea; } .by { font-size: 8pt; font-weight: normal; }
  .addr { margin: 4pt 0 10pt; }
  .visit { border: 1px solid #7a9aa6; margin-bottom: 9pt; } .vh { background: #f3f6f7; border-bottom: 1px solid #7a9aa6; padding: 3pt 5pt; display: flex; gap: 14pt; }
  .visit table { width: 100%; } .visit th { font-size: 7pt; text-transform: uppercase; color: #555; padding: 2pt 5pt; } .visit td { padding: 1.5pt 5pt; }
  .cr td { color: #333; } .vb td { border-top: 1px solid #7a9aa6; font-weight: bold; }`,
  });
}

export default {
  name: 'urgent-care-chain-location-visit-boxes-sidebar-n1',
  font: 'URW Gothic',
  features: 'urgent-care chain statement: shaded left sidebar with brand, locations, statement date, account, patient/guarantor, plan, charges and a dark amount-due box with its date; one ruled box per visit headed by visit number, date, location and provider; charge rows without a date, code-modifier joined by a hyphen; copay, plan payment and network discount as dated rows in the one Amount column with -$; visit balance per box; a pending visit; DD-Mon-YY',
  content,
  layout,
};
