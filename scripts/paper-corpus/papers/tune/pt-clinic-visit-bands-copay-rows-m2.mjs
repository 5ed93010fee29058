// A physical-therapy clinic's statement from its practice-management system:
// one shaded band per visit (date, visit number of the plan of care, the
// therapist who saw the patient), the timed codes under it with minutes and
// units, and the copay taken at the front desk as a row of its own under
// each visit. The claims are still with the plan, so the insurance columns
// of a later statement are not there yet: only a status note under a visit.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const visits = [
  { date: '2025-05-05', n: 1, doctor: 'Ines Kowalczyk, PT, DPT', note: null, rows: [
    { code: '97163', desc: 'PT evaluation, high complexity', minutes: 50, qty: 1, charge: 245.00 },
    { code: '97110', modifiers: 'GP', desc: 'Therapeutic exercise', minutes: 23, qty: 2, charge: 118.00 },
  ] },
  { date: '2025-05-08', n: 2, doctor: 'Ines Kowalczyk, PT, DPT', note: 'Claim 2 of your plan of care sent to plan 05/09/2025.', rows: [
    { code: '97110', modifiers: 'GP', desc: 'Therapeutic exercise', minutes: 30, qty: 2, charge: 118.00 },
    { code: '97140', modifiers: 'GP', desc: 'Manual therapy techniques', minutes: 15, qty: 1, charge: 64.00 },
    { code: '97530', modifiers: 'GP', desc: 'Therapeutic activities', minutes: 10, qty: 1, charge: 71.00 },
  ] },
  { date: '2025-05-12', n: 3, doctor: 'Dorian Bellweather, PTA', note: null, rows: [
    { code: '97110', modifiers: 'GP, CQ', desc: 'Therapeutic exercise', minutes: 38, qty: 3, charge: 177.00 },
    { code: '97112', modifiers: 'GP, CQ', desc: 'Neuromuscular re-education', minutes: 8, qty: 1, charge: 68.00 },
  ] },
  { date: '2025-05-15', n: 4, doctor: 'Ines Kowalczyk, PT, DPT', note: 'Patient arrived late; session shortened.', rows: [
    { code: '97140', modifiers: 'GP', desc: 'Manual therapy techniques', minutes: 25, qty: 2, charge: 128.00 },
    { code: '97010', modifiers: 'GP', desc: 'Hot or cold packs therapy', minutes: null, qty: 1, charge: 22.00 },
  ] },
];
const copay = 35.00;

const items = visits.flatMap((visit) => [
  ...visit.rows.map((row) => ({ date: visit.date, doctor: visit.doctor, ...row })),
  { date: visit.date, desc: 'Copay - front desk, card', patientPaid: copay },
]);
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Larchmont Physical Therapy & Sports Rehab',
    practiceAddress: ['2280 Dunmore Ave, Suite 4', 'Bellhaven, WA 98226'],
    practicePhone: '(360) 555-0187',
    npi: '1386620457',
    patient: 'Corwin T. Aldana',
    guarantor: 'Corwin T. Aldana',
    account: '40-118276',
    statementDate: '2025-05-20',
    insurance: 'Cascadia Employers Health Trust',
    totalCharges: totals.totalCharges,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: 0,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: false });
  let at = 0;
  const bands = visits.map((visit) => {
    const rows = c.lines.slice(at, at + visit.rows.length + 1);
    at += visit.rows.length + 1;
    const charges = rows.filter((row) => row.charge);
    const paid = rows.find((row) => row.patientPaid);
    return `<tr class="band"><td colspan="7">${date(visit.date, 'mon')} &nbsp;&middot;&nbsp; Visit ${visit.n} of 12 &nbsp;&middot;&nbsp; Treating therapist: ${esc(visit.doctor)}</td></tr>
${charges.map((row) => `<tr><td></td><td>${esc(row.code)}</td><td>${esc(row.modifiers || '')}</td><td>${esc(row.desc)}</td><td class="num">${row.minutes ?? ''}</td><td class="num">${row.qty}</td><td class="amt">${m(row.charge)}</td></tr>`).join('\n')}
<tr class="pay"><td></td><td colspan="5">${esc(paid.desc)}</td><td class="amt">${money(paid.patientPaid, { credit: 'paren' }, true)}</td></tr>
${visit.note ? `<tr class="note"><td></td><td colspan="6">&#9656; ${esc(visit.note)}</td></tr>` : ''}`;
  }).join('\n');
  const body = `<div class="head"><div><div class="clinic">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing: ${esc(h.practicePhone)} &middot; NPI ${esc(h.npi)}</div></div>
<div class="box"><div class="ttl">PATIENT STATEMENT</div><table>
<tr><td>Statement date</td><td>${date(h.statementDate, 'mdy')}</td></tr>
<tr><td>Account no.</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td>Primary insurance</td><td>${esc(h.insurance)}</td></tr></table></div></div>
<p class="intro">Plan of care: right shoulder, 12 visits authorized. Timed services are billed in 15-minute units; minutes are the minutes of direct one-on-one care recorded by your therapist.</p>
<table class="items"><thead><tr><th></th><th>Code</th><th>Mod</th><th>Service</th><th class="num">Min</th><th class="num">Units</th><th class="amt">Amount</th></tr></thead>
<tbody>${bands}</tbody></table>
<table class="sum"><tr><td>Charges this period</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Copays received</td><td class="amt">${money(h.totalPatientPaid, {}, true)}</td></tr>
<tr><td>Account balance</td><td class="amt">${m(cents(h.totalCharges - h.totalPatientPaid))}</td></tr>
<tr><td>Less: pending with insurance</td><td class="amt">${money(cents(h.totalCharges - h.totalPatientPaid), {}, true)}</td></tr>
<tr class="due"><td>Amount due now</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<p class="fine">Your copay of $${m(copay)} per visit is collected at check-in. After ${esc(h.insurance)} processes each claim, any deductible or coinsurance will appear on your next statement. Questions? Call ${esc(h.practicePhone)}, Mon-Fri 8-5.</p>`;
  return page({
    title: 'Patient Statement', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-start; } .clinic { font-size: 13pt; font-weight: bold; margin-bottom: 2pt; }
  .box { border: 1px solid #333; padding: 4pt 6pt; } .box .ttl { font-weight: bold; letter-spacing: 1pt; border-bottom: 1px solid #333; margin-bottom: 3pt; } .box td { padding: 0 8pt 0 0; }
  .intro { margin: 10pt 0 6pt; font-style: italic; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 2pt 4pt; } .items td { padding: 1.5pt 4pt; } .num { text-align: right; }
  .band td { background: #dcdcdc; font-weight: bold; padding-top: 4pt; } .pay td { font-style: italic; } .note td { font-size: 7.5pt; color: #444; }
  .sum { margin: 10pt 0 0 auto; border-top: 1px solid #000; } .sum td { padding: 1.5pt 6pt; } .due td { font-weight: bold; border-top: 1px solid #000; }
  .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'pt-clinic-visit-bands-copay-rows-m2',
  font: 'URW Bookman',
  features: 'physical-therapy clinic: a shaded band per visit (Mon D, YYYY date, visit n of 12, treating therapist) with the lines under it; Mod column with two modifiers (GP, CQ); minutes and units columns; a copay row in parentheses under every visit; notes under some visits; summary with amount awaiting insurance and $0.00 due; MM/DD/YYYY in the box',
  content,
  layout,
};
