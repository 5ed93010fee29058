// An air medical (helicopter) transport company's statement: the amount due
// large at the top right, the flight's times as a strip of steps, the rotor
// base rate and loaded statute miles by HCPCS with the scene-to-hospital
// modifier, the plan's payment and the out-of-network protection adjustment
// as rows in one unsigned credits column, the cost share the law allows told
// in a boxed sentence, and the account's totals as one line of arithmetic at
// the foot.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2026-01-17', code: 'A0431', modifiers: 'SH', desc: 'Rotary wing air transport, base rate', qty: 1, charge: 38460.00 },
  { date: '2026-01-17', code: 'A0436', modifiers: 'SH', desc: 'Rotary wing air mileage, per loaded statute mile', qty: 46, charge: 14352.00 },
  { date: '2026-03-02', desc: 'Payment - Rocky Basin Health Plan', insPaid: 31240.55 },
  { date: '2026-03-02', desc: 'Out-of-network protection adjustment', adjLabel: 'Out-of-network protection adjustment', adjustment: 20071.45 },
  { date: '2026-03-19', desc: 'Patient payment - card by phone', patientPaid: 250.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'SkyReach Air Medical',
    practiceAddress: ['Patient Billing Office', 'PO Box 66120', 'Grand Mesa, CO 81505'],
    practicePhone: '(970) 555-0188',
    npi: '1730548821',
    tin: '84-3017752',
    patient: 'Delphine Rask',
    account: 'SR-26-00417',
    statementDate: '2026-04-01',
    dueDate: '2026-04-25',
    insurance: 'Rocky Basin Health Plan',
    visitFrom: '2026-01-17',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const credit = (l) => (l.insPaid || 0) + (l.adjustment || 0) + (l.patientPaid || 0);
  const rows = c.lines.map((l) => (l.charge
    ? `<tr><td>${date(l.date, 'mdy')}</td><td>${esc(l.code)}</td><td>${esc(l.modifiers)}</td><td>${esc(l.desc)}</td><td class="amt">${l.qty}</td><td class="amt">${m(l.charge)}</td><td></td></tr>`
    : `<tr class="cr"><td>${date(l.date, 'mdy')}</td><td></td><td></td><td>${esc(l.desc)}</td><td></td><td></td><td class="amt">${m(credit(l))}</td></tr>`)).join('\n');
  const steps = [['Call received', '14:02'], ['Lift-off', '14:09'], ['At patient', '14:31'], ['Depart scene', '14:58'], ['At hospital', '15:21']];
  const body = `<div class="top">
<div><div class="logo">SKYREACH<span>AIR MEDICAL</span></div><div class="office"><b>${esc(h.practice)}</b>${lines(c.header.practiceAddress)}<div>${esc(h.practicePhone)} &middot; Mon-Fri 7am-6pm MT</div><div class="ids">NPI ${esc(h.npi)} &nbsp; Federal Tax ID ${esc(h.tin)}</div></div></div>
<div class="due"><div class="lbl">Amount Due</div><div class="big">$${m(h.balanceDue)}</div><div>Please pay by ${date(h.dueDate, 'mon')}</div><div class="sm">Statement date ${date(h.statementDate, 'mon')}</div><div class="sm nowrap">Account no. ${esc(h.account)}</div></div>
</div>
<div class="mail">DELPHINE RASK<br>88 PINON RIDGE RD<br>CRAIG CO 81625-2207</div>
<h2>Flight Record</h2>
<div class="strip">${steps.map(([t, v]) => `<div><span>${t}</span>${v}</div>`).join('<div class="arrow">&#9654;</div>')}</div>
<table class="facts"><tr><td><span>Patient</span>${esc(h.patient)}</td><td><span>Date of transport</span>${date(h.visitFrom, 'mon')}</td><td><span>Aircraft</span>Rotor wing N417SR</td></tr>
<tr><td><span>Picked up at</span>Scene &ndash; Hwy 13, mile 88, Moffat County</td><td><span>Taken to</span>St. Ignatius Regional Trauma Center</td><td><span>Loaded statute miles</span>46</td></tr>
<tr><td><span>Insurance billed</span>${esc(h.insurance)}</td><td><span>Network status</span>Out of network</td><td><span>Crew</span>Flight nurse, flight paramedic</td></tr></table>
<h2>Charges, Payments and Adjustments</h2>
<table class="t"><tr><th>Date</th><th>HCPCS</th><th>Mod</th><th>Description</th><th class="amt">Units</th><th class="amt">Charges</th><th class="amt">Payments &amp;<br>Adjustments</th></tr>
${rows}
</table>
<div class="nsa"><b>Your protection from surprise air ambulance bills.</b> Because this transport was out of your plan&rsquo;s network, federal law
limits what you pay to the cost sharing you would owe in network. ${esc(h.insurance)} set your cost share for this flight at $1,500.00
(deductible $1,000.00 and coinsurance $500.00). We have adjusted off the rest and will not bill you for it.</div>
<div class="eq"><span>Charges ${m(h.totalCharges)}</span> &minus; <span>Insurance payments ${m(h.totalInsPaid)}</span> &minus; <span>Adjustments ${m(h.totalAdjustments)}</span> &minus; <span>Your payments ${m(h.totalPatientPaid)}</span> = <b>Balance ${m(h.balanceDue)}</b></div>
<p class="fine">Pay online at skyreach-pay.example with your account number, or call us to set up monthly payments with no interest. Members of the SkyReach
Flight Membership program should call so we can apply their benefit. If you have other insurance that may cover this flight, please send us a copy of both sides of the card.</p>`;
  return page({
    title: 'Air Medical Statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-start; }
  .logo { font-size: 20pt; font-weight: bold; color: #b3261e; letter-spacing: 2pt; } .logo span { display: block; font-size: 9pt; color: #333; letter-spacing: 4pt; }
  .office { margin-top: 4pt; line-height: 1.3; } .ids { font-size: 7.5pt; color: #555; }
  .due { border: 2px solid #b3261e; padding: 6pt 12pt; text-align: right; width: 190pt; } .due .lbl { font-size: 8pt; text-transform: uppercase; color: #b3261e; }
  .due .big { font-size: 20pt; font-weight: bold; } .due .sm { font-size: 7.5pt; color: #555; margin-top: 3pt; }
  .mail { margin: 14pt 0 4pt 30pt; line-height: 1.3; }
  h2 { font-size: 9.5pt; color: #b3261e; text-transform: uppercase; letter-spacing: 1pt; border-bottom: 1px solid #b3261e; margin: 12pt 0 4pt; }
  .strip { display: flex; align-items: center; gap: 6pt; margin-bottom: 6pt; } .strip div { text-align: center; } .strip span { display: block; font-size: 7pt; color: #666; }
  .strip .arrow { color: #b3261e; font-size: 7pt; }
  .facts { width: 100%; } .facts td { width: 33%; padding: 2pt 6pt 3pt 0; } .facts span { display: block; font-size: 7pt; color: #666; text-transform: uppercase; }
  .t { width: 100%; } .t th { border-bottom: 1px solid #333; padding: 2pt 4pt; vertical-align: bottom; font-size: 8pt; } .t td { padding: 2.5pt 4pt; border-bottom: 1px dotted #bbb; }
  .cr td { font-style: italic; }
  .nsa { margin-top: 10pt; border: 1px solid #777; background: #f6f1ef; padding: 6pt 8pt; line-height: 1.35; }
  .eq { margin-top: 10pt; padding: 5pt 0; border-top: 2px solid #333; border-bottom: 2px solid #333; font-size: 9pt; text-align: center; } .eq span { white-space: nowrap; }
  .fine { font-size: 7.5pt; color: #444; margin-top: 10pt; }`,
  });
}

export default {
  name: 'air-medical-flight-strip-equation-recap-s1',
  font: 'URW Gothic',
  features: 'air medical (helicopter) transport bill: amount due large in a red-ruled box at the top right with pay-by, statement date and account under it; NPI and tax ID in the letterhead; flight times as a strip of steps (no boxes); flight facts as small upper-case labels over values in three columns (date of transport, picked up at, taken to, loaded statute miles, insurance billed, network status); HCPCS rotor base rate and mileage with the SH origin/destination modifier, 46 miles as Units; plan payment, an out-of-network protection adjustment and a phone payment as italic rows in an unsigned Payments & Adjustments column; cost share the law allows in a boxed sentence with amounts; account totals as one line of arithmetic between heavy rules (Charges − Insurance payments − Adjustments − Your payments = Balance); MM/DD/YYYY and "Apr 1, 2026"',
  content,
  layout,
};
