// An orthopaedic group's statement from a small-practice billing program:
// the remit stub on top with the return address on the left and a ruled box
// of labels at the right, the patient in a box at the right under it; an
// account activity ledger where each row is a Txn Date, Svc Dt, Code and
// Activity with one signed Amt column (payments and write-offs printed with
// a leading minus and the payer in the wording), modifiers in a column;
// an aging line instead of totals; MM-DD-YYYY dates.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const DOC = 'Benedikt Aasgaard, MD';
const items = [
  { date: '2025-08-05', code: '99204', modifiers: '25', desc: 'New patient visit level 4', charge: 390.00 },
  { date: '2025-08-05', code: '20610', modifiers: 'RT', desc: 'Arthrocentesis major joint', charge: 245.00 },
  { date: '2025-08-05', code: 'J3301', desc: 'Triamcinolone acetonide 10 mg', qty: 4, charge: 36.00 },
  { date: '2025-08-05', code: '73562', modifiers: 'RT', desc: 'X-ray knee 3 views', charge: 164.00 },
  { date: '2025-09-10', desc: 'Ins pmt - Evergreen Benefit Admin chk 88104', insPaid: 408.27 },
  { date: '2025-09-10', desc: 'W/O contractual - Evergreen', adjLabel: 'W/O contractual - Evergreen', adjustment: 296.73 },
  { date: '2025-09-02', code: '99213', desc: 'Established patient visit level 3', charge: 175.00 },
  { date: '2025-09-02', code: '20610', modifiers: 'RT', desc: 'Arthrocentesis major joint', charge: 245.00 },
  { date: '2025-09-02', desc: 'Copay received - card', patientPaid: 45.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Blue Ridge Orthopaedic Associates',
    doctor: DOC,
    practiceAddress: ['3300 Electric Road, Suite 200', 'Roanoke, VA 24018'],
    practicePhone: '540-555-0173',
    tin: '54-1873306',
    patient: 'Cornelius Vantongeren',
    account: 'BROA-077215',
    statementDate: '2025-10-01',
    dueDate: '2025-10-25',
    insurance: 'Evergreen Benefit Administrators',
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  // The program posts a visit's charges a day later and lists by posting date.
  const post = (item) => (item.charge ? date(item.date === '2025-08-05' ? '2025-08-06' : '2025-09-03', 'mdy-dash') : date(item.date, 'mdy-dash'));
  const row = (item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${post(item)}</td><td>${item.charge ? date(item.date, 'mdy-dash') : ''}</td><td>${esc(item.code || '')}</td><td>${esc(item.modifiers || '')}</td>`
      + `<td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td><td class="amt">${item.charge ? m(item.charge) : money(credit, { comma: true }, true)}</td></tr>`;
  };
  const aging = [['Current', 420.00], ['31-60', 0], ['61-90', h.balanceDue - 420.00], ['91-120', 0], ['Over 120', 0]];
  const body = `<div class="stub"><div>${esc(h.practice)}<br>PO Box 13650<br>Roanoke VA 24036-3650<br><br>ADDRESS SERVICE REQUESTED</div>
<table class="rbox"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdy-dash')}</td></tr><tr><td>Account No.</td><td>${esc(h.account)}</td></tr>
<tr><td>Pay This Amount</td><td>$${m(h.balanceDue)}</td></tr><tr><td>Due Upon Receipt By</td><td>${date(h.dueDate, 'mdy-dash')}</td></tr><tr><td>Amount Enclosed</td><td></td></tr></table></div>
<div class="cut">&#9986; - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -</div>
<div class="mid"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing Office ${esc(h.practicePhone)} · Fed Tax ID ${esc(h.tin)}</div>
<div>Physician: ${esc(h.doctor)}</div></div>
<div class="pbox"><div class="cap">PATIENT</div><div>${esc(h.patient)}</div><div>88 Windy Gap Lane</div><div>Salem, VA 24153</div><div class="cap">PRIMARY INSURANCE</div><div>${esc(h.insurance)}</div></div></div>
<h2>Account Activity</h2>
<table class="items"><thead><tr><th>Txn Date</th><th>Svc Dt</th><th>Code</th><th>Mod</th><th>Activity</th><th class="amt">Units</th><th class="amt">Amt</th></tr></thead>
<tbody>${c.lines.map(row).join('\n')}</tbody></table>
<table class="aging"><tr>${aging.map(([label]) => `<th>${label}</th>`).join('')}<th>Acct Balance</th></tr>
<tr>${aging.map(([, value]) => `<td>${m(value)}</td>`).join('')}<td><b>${m(h.balanceDue)}</b></td></tr></table>
<p>Your insurance has processed the August visit. The September visit is pending with your plan. Amounts shown with a minus are payments or credits.</p>`;
  return page({
    title: 'Statement', font, size: '8.8pt', margin: '0.5in 0.6in', body, css: `
  .stub { display: flex; justify-content: space-between; font-size: 8pt; } .rbox td { border: 1px solid #000; padding: 2pt 6pt; } .rbox td:first-child { font-size: 7pt; }
  .cut { margin: 8pt 0; overflow: hidden; white-space: nowrap; font-size: 7pt; }
  .mid { display: flex; justify-content: space-between; } .name { font-size: 12pt; font-weight: bold; }
  .pbox { border: 1.5px solid #000; padding: 5pt 9pt; width: 190pt; } .cap { font-size: 6.8pt; font-weight: bold; margin-top: 3pt; }
  h2 { font-size: 10pt; margin: 12pt 0 4pt; } .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 4pt; } .items td { padding: 2.5pt 4pt; }
  .aging { width: 100%; margin-top: 12pt; } .aging th, .aging td { border: 0.5px solid #000; padding: 2pt 4pt; text-align: center; }`,
  });
}

export default {
  name: 'physician-group-stub-right-activity-aging-dashes',
  font: 'DejaVu Serif',
  features: 'orthopaedic group: remit stub on top with a ruled label box at the right ("Pay This Amount", "Due Upon Receipt By"); patient and primary insurance in a box on the right; an Account Activity ledger (Txn Date, Svc Dt, Code, Mod, Activity, Units, Amt) with charges and credits in one signed Amt column, credits with a leading minus, payer and check number in the wording; a copay row among the charges; aging buckets and "Acct Balance" in place of totals; MM-DD-YYYY',
  content,
  layout,
};
