// A freestanding emergency department's facility bill: its name and the
// amount due in a band across the top, patient and insurance in two ruled
// boxes, a notice that the physician bills apart, and one row a service
// with revenue code, CPT/HCPCS, units and credits in their own columns
// beside a line balance.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const rows = [
  ['0450', '99285', 'Emergency Room Visit Level 5', 1, 4860.00, 1944.00, 2416.00, 250.00],
  ['0350', '70450', 'CT Head/Brain w/o Contrast', 1, 3275.00, 1020.40, 2004.60, 0],
  ['0300', '85025', 'CBC w/ Auto Differential', 1, 186.00, 22.15, 158.85, 0],
  ['0301', '80053', 'Comprehensive Metabolic Panel', 1, 298.00, 31.60, 261.40, 0],
  ['0260', '96374', 'IV Push, Single/Initial Drug', 1, 712.00, 188.30, 493.70, 0],
  ['0636', 'J2405', 'Ondansetron HCl Inj per 1 mg', 4, 96.00, 14.80, 81.20, 0],
  ['0730', '93005', 'Electrocardiogram Tracing', 1, 455.00, 96.50, 328.50, 0],
];
const items = rows.map(([rev, code, desc, qty, charge, insPaid, adjustment, patientPaid]) => ({
  date: '2025-04-19', rev, code, desc, qty, charge, insPaid, adjustment, patientPaid,
  balance: cents(charge - insPaid - adjustment - patientPaid),
}));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Redstone Emergency Center - Westlake',
    practiceAddress: ['2750 Ranch Road 620 N', 'Austin, TX 78734'],
    practicePhone: '512-555-0138',
    npi: '1730592846',
    patient: 'Priya Lindqvist',
    account: 'WL2504190063',
    statementDate: '2025-05-06',
    dueDate: '2025-05-31',
    insurance: 'Lone Star Choice PPO',
    visitFrom: '2025-04-19',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const d = (iso) => date(iso, 'dmony');
  const amt = (v) => (v ? m(v) : '0.00');
  const body = `<div class="band"><div><div class="nm">${esc(h.practice)}</div><div class="tag">Freestanding Emergency Department &middot; Open 24/7</div>${lines(h.practiceAddress)}<div>Billing Office ${esc(h.practicePhone)} &middot; NPI ${esc(h.npi)}</div></div>
<div class="due"><div class="dl">AMOUNT DUE</div><div class="dv">$${m(h.balanceDue)}</div><div>Due by ${d(h.dueDate)}</div><div class="sm">Statement date ${d(h.statementDate)}</div></div></div>
<table class="two"><tr><td><div class="cap">Patient Information</div><table class="kv"><tr><td>Patient</td><td>${esc(h.patient)}</td></tr><tr><td>Account #</td><td>${esc(h.account)}</td></tr>
<tr><td>Visit Date</td><td>${d(h.visitFrom)}</td></tr><tr><td>Arrival / Depart</td><td>21:42 / 02:15</td></tr></table></td>
<td><div class="cap">Insurance Information</div><table class="kv"><tr><td>Plan</td><td>${esc(h.insurance)}</td></tr><tr><td>Subscriber</td><td>Lindqvist, Priya</td></tr>
<tr><td>Claim Status</td><td>Processed ${d('2025-05-02')}</td></tr><tr><td>Network</td><td>In-network facility</td></tr></table></td></tr></table>
<div class="note">This bill is for the emergency facility's services only (room, nursing, imaging, lab and supplies). Your emergency physician's services are billed separately by Westlake Emergency Physicians, PLLC.</div>
<table class="t"><tr><th>Date</th><th>Rev</th><th>CPT/<br>HCPCS</th><th>Service Description</th><th class="amt">Units</th><th class="amt">Billed</th><th class="amt">Plan<br>Paid</th><th class="amt">Plan<br>Adj</th><th class="amt">You<br>Paid</th><th class="amt">Balance</th></tr>
${c.lines.map((l) => `<tr><td>${d(l.date)}</td><td>${l.rev}</td><td>${esc(l.code)}</td><td>${esc(l.desc)}</td><td class="amt">${l.qty}</td><td class="amt">${m(l.charge)}</td><td class="amt">${amt(l.insPaid)}</td><td class="amt">${amt(l.adjustment)}</td><td class="amt">${amt(l.patientPaid)}</td><td class="amt">${m(l.balance)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="5">Visit Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalPatientPaid)}</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p>Your plan's in-network emergency benefit left you a $250.00 copay, which you paid at check-in, and coinsurance that makes up the balance above. Questions about how your plan processed this visit go to ${esc(h.insurance)} at the number on your member ID card.</p>
<div class="pay"><b>Ways to pay:</b> online at redstoneer.example/pay with your account number &middot; by phone at ${esc(h.practicePhone)} &middot; by mail to PO Box 16204, Austin, TX 78761-6204</div>`;
  return page({
    title: 'Emergency Facility Bill', font, size: '8.5pt', body, css: `
  .band { display: flex; justify-content: space-between; border-bottom: 3px solid #8a1c1c; padding-bottom: 6pt; } .nm { font-size: 14pt; font-weight: bold; color: #8a1c1c; } .tag { font-weight: bold; margin-bottom: 2pt; }
  .due { border: 2px solid #8a1c1c; padding: 5pt 12pt; text-align: center; min-width: 140pt; } .dl { font-weight: bold; letter-spacing: 1pt; } .dv { font-size: 17pt; font-weight: bold; } .sm { font-size: 7.5pt; margin-top: 2pt; }
  .two { width: 100%; margin: 8pt 0; } .two > tbody > tr > td { width: 50%; padding-right: 10pt; } .cap { font-weight: bold; border-bottom: 1px solid #000; margin-bottom: 2pt; }
  .kv td { padding: 1pt 8pt 1pt 0; } .kv td:first-child { color: #444; width: 80pt; }
  .note { background: #f1e6e6; padding: 5pt; margin-bottom: 8pt; } .t { width: 100%; } .t th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; } .t td { padding: 2pt 3pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; } .pay { border-top: 1px dashed #000; margin-top: 10pt; padding-top: 5pt; }`,
  });
}

export default {
  name: 'freestanding-er-facility-due-band-line-balance-p1',
  font: 'Nimbus Sans',
  features: 'freestanding emergency department facility bill: letterhead with the facility NPI and an amount-due box at the right of a coloured rule; patient and insurance in two boxes of small labels (arrival/depart times, claim processed date that is no box); shaded notice that the physician bills apart; Date, Rev, CPT/HCPCS, Units, Billed and two-line credit headings (Plan Paid, Plan Adj, You Paid) with 0.00 in empty credit cells and a line Balance; visit totals row; copay in a sentence; DD-Mon-YY',
  content,
  layout,
};
