// A hospital-run urgent-care center's facility bill: a shaded payment panel
// down the left side holds the slip, the charges of the one visit sit at the
// right under revenue and HCPCS codes with a side modifier, and the copay,
// the plan's payment and its adjustment follow as rows with CR in one
// Payments & Adjustments column.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-06-14', rev: '0456', code: 'G0463', desc: 'Urgent care facility visit', qty: 1, charge: 386.00 },
  { date: '2025-06-14', rev: '0320', code: '73610', modifiers: 'RT', desc: 'X-ray ankle, 3+ views', qty: 1, charge: 298.00 },
  { date: '2025-06-14', rev: '0761', code: '29540', modifiers: 'RT', desc: 'Strapping of ankle and/or foot', qty: 1, charge: 142.00 },
  { date: '2025-06-14', rev: '0274', code: 'L4361', modifiers: 'RT', desc: 'Walking boot, pneumatic, prefab', qty: 1, charge: 165.00 },
  { date: '2025-06-14', desc: 'Copay paid at visit', patientPaid: 75.00 },
  { date: '2025-07-02', desc: 'Insurance payment - Prairie Shield', insPaid: 402.35 },
  { date: '2025-07-02', desc: 'Insurance contractual adjustment', adjLabel: 'Insurance contractual adjustment', adjustment: 398.15 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Mercy Plains Urgent Care - Westgate',
    practiceAddress: ['7021 W Dodge Road', 'Omaha, NE 68114'],
    practicePhone: '402-555-0115',
    patient: 'Tamsin Hollowell',
    guarantor: 'Tamsin Hollowell',
    account: '83306129',
    statementDate: '2025-07-08',
    dueDate: '2025-08-02',
    insurance: 'Prairie Shield Blue Select',
    visitFrom: '2025-06-14',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const d = (iso) => date(iso, 'short');
  const rows = c.lines.map((item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${d(item.date)}</td><td>${item.rev || ''}</td><td>${esc(item.code || '')}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit ? money(credit, { comma: true, credit: 'cr' }, true) : ''}</td></tr>`;
  }).join('\n');
  const body = `<div class="wrap"><aside>
<div class="pt">PAY YOUR BILL</div>
<div class="lbl">Amount Due</div><div class="big">$${m(h.balanceDue)}</div>
<div class="lbl">Due Date</div><div>${d(h.dueDate)}</div>
<div class="lbl">Account #</div><div>${esc(h.account)}</div>
<div class="lbl">Online</div><div>mercyplains.example/pay</div>
<div class="lbl">By phone</div><div>${esc(h.practicePhone)}</div>
<div class="cut">&#9986; - - - - - - - - - - -</div>
<div class="lbl">Amount enclosed</div><div class="box">$</div>
<div class="lbl">Guarantor</div><div>${esc(h.guarantor)}<br>2290 S 118th Street<br>Omaha, NE 68144</div>
<div class="lbl">Remit to</div><div>Mercy Plains Health<br>PO Box 3318<br>Omaha, NE 68103</div>
</aside><main>
<div class="hd"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>A department of Mercy Plains Health</div></div><div class="doc">FACILITY STATEMENT<br><span>Statement Date ${d(h.statementDate)}</span></div></div>
<table class="info"><tr><td>Patient</td><td>${esc(h.patient)}</td><td>Date of Service</td><td>${d(h.visitFrom)}</td></tr>
<tr><td>Account #</td><td>${esc(h.account)}</td><td>Primary Insurance</td><td>${esc(h.insurance)}</td></tr></table>
<p class="note">This bill is for the use of the urgent care center: its rooms, equipment, supplies and staff. The provider who saw you bills separately for professional services.</p>
<table class="items"><tr><th>Date</th><th>Rev</th><th>HCPCS</th><th>Mod</th><th>Description</th><th class="amt">Charges</th><th class="amt">Payments &amp;<br>Adjustments</th></tr>
${rows}
<tr class="tot"><td colspan="5">Account Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${money(h.totalInsPaid + h.totalAdjustments + h.totalPatientPaid, { credit: 'cr' }, true)}</td></tr>
<tr class="bal"><td colspan="5">Balance Due</td><td></td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<div class="recap"><span>Charges $${m(h.totalCharges)}</span><span>Insurance Paid $${m(h.totalInsPaid)}</span><span>Adjustments $${m(h.totalAdjustments)}</span><span>You Paid $${m(h.totalPatientPaid)}</span></div>
<p class="note">${esc(h.insurance)} applied $115.50 of this visit to your deductible. If you have questions about how your plan processed the claim, call the member services number on your insurance card.</p>
</main></div>`;
  return page({
    title: 'Facility Statement', font, size: '8.5pt', body, margin: '0.5in', css: `
  .wrap { display: flex; gap: 14pt; } aside { width: 130pt; background: #ececec; padding: 8pt; font-size: 8pt; min-height: 9.5in; } main { flex: 1; }
  .pt { font-weight: bold; font-size: 10pt; margin-bottom: 4pt; } .lbl { font-size: 6.8pt; text-transform: uppercase; margin-top: 6pt; color: #444; } .big { font-size: 15pt; font-weight: bold; }
  .cut { margin: 10pt 0 2pt; } .box { border: 1px solid #000; background: #fff; height: 16pt; padding: 2pt; }
  .hd { display: flex; justify-content: space-between; } .name { font-size: 12.5pt; font-weight: bold; } .doc { text-align: right; font-weight: bold; font-size: 11pt; } .doc span { font-size: 8.5pt; font-weight: normal; }
  .info { margin: 10pt 0 4pt; width: 100%; border: 1px solid #999; } .info td { padding: 2pt 4pt; } .info td:nth-child(odd) { font-weight: bold; }
  .note { font-size: 8pt; } .items { width: 100%; } .items th { border-top: 1.5px solid #000; border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; } .items td { padding: 2pt 3pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; } .bal td { font-weight: bold; font-size: 10pt; border-top: 1px solid #000; border-bottom: 1.5px solid #000; }
  .recap { margin-top: 10pt; display: flex; gap: 14pt; font-size: 8pt; border: 1px dotted #666; padding: 4pt; }`,
  });
}

export default {
  name: 'urgent-care-facility-left-pay-panel-cr-rows-m1',
  font: 'Liberation Sans',
  features: 'urgent-care facility statement: shaded pay panel down the left side (amount due, due date, account, slip, guarantor, remit-to); facility statement with one date of service and primary insurance in a bordered grid; professional billing apart in a note; Rev, HCPCS and Mod columns; copay, plan payment and adjustment as rows with a spaced CR; account totals and balance due rows; a dotted recap strip; M/D/YY',
  content,
  layout,
};
