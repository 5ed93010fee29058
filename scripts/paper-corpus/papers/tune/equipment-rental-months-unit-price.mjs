// A home medical equipment supplier's invoice on legal paper: HCPCS codes
// with their modifiers in a column of their own (RR rental, NU new, KX), the
// rental month ("3 of 13"), quantity times unit price, amounts without a
// dollar sign; the plan's payments and write-offs as rows in parentheses in
// the Amount column; remit box at the bottom right; "Jan 5, 2025" dates.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const rows = [
  [{ date: '2025-08-05', code: 'E0601', modifiers: 'RR, KX', desc: 'CPAP device, rental', qty: 1 }, '3 of 13', 96.40],
  [{ date: '2025-08-05', code: 'A7030', modifiers: 'NU', desc: 'Full face mask', qty: 1 }, '', 164.75],
  [{ date: '2025-08-05', code: 'A7031', modifiers: 'NU', desc: 'Face mask cushion, replacement', qty: 2 }, '', 58.20],
  [{ date: '2025-08-05', code: 'A7038', modifiers: 'NU', desc: 'Filter, disposable', qty: 6 }, '', 4.15],
  [{ date: '2025-08-05', code: 'A7037', modifiers: 'NU', desc: 'Tubing, standard', qty: 1 }, '', 31.90],
  [{ date: '2025-09-05', code: 'E0601', modifiers: 'RR, KX', desc: 'CPAP device, rental', qty: 1 }, '4 of 13', 96.40],
  [{ date: '2025-09-05', code: 'E0562', modifiers: 'RR', desc: 'Humidifier, heated, rental', qty: 1 }, '4 of 13', 27.35],
];
const charges = rows.map(([item, , unit]) => ({ ...item, charge: cents(item.qty * unit) }));
const credits = [
  { date: '2025-09-22', desc: 'Ins pmt - Keystone Valley Health - 08/05 claim', insPaid: 289.76 },
  { date: '2025-09-22', desc: 'Contract write-off', adjLabel: 'Contract write-off', adjustment: 82.68 },
];
const items = [...charges, ...credits];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Allegheny Home Respiratory Supply',
    practiceAddress: ['4410 Liberty Avenue', 'Pittsburgh, PA 15224'],
    practicePhone: '412-555-0139',
    npi: '1659321874',
    patient: 'Bartholomew Ngata',
    account: 'AHR-700381',
    statementDate: '2025-10-01',
    dueDate: '2025-10-31',
    insurance: 'Keystone Valley Health',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const unitOf = new Map(rows.map(([item, month, unit], i) => [i, { month, unit }]));
  const row = (item, i) => {
    if (item.charge === undefined) {
      return `<tr><td>${date(item.date, 'mon')}</td><td></td><td></td><td>${esc(item.desc)}</td><td></td><td></td><td></td><td class="amt">${money(item.insPaid || item.adjustment, { comma: true, credit: 'paren' }, true)}</td></tr>`;
    }
    const { month, unit } = unitOf.get(i);
    return `<tr><td>${date(item.date, 'mon')}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers.replace(', ', ' '))}</td><td>${esc(item.desc)}</td><td>${esc(month)}</td><td class="amt">${item.qty}</td><td class="amt">${m(unit)}</td><td class="amt">${m(item.charge)}</td></tr>`;
  };
  const body = `<table class="mast"><tr><td><div class="nm">${esc(h.practice)}</div><div>${esc(h.practiceAddress[0])}</div><div>${esc(h.practiceAddress[1])}</div><div>Phone ${esc(h.practicePhone)} · NPI ${esc(h.npi)}</div></td>
<td class="r"><div class="t">INVOICE / STATEMENT</div><div>Date: ${date(h.statementDate, 'mon')}</div></td></tr></table>
<table class="two"><tr><td><b>Bill To / Patient</b><div>${esc(h.patient)}</div><div>918 Greenfield Ave Apt 2</div><div>Pittsburgh, PA 15217</div></td>
<td><b>Primary Payer</b><div>${esc(h.insurance)}</div><b class="sp">Customer No.</b><div>${esc(h.account)}</div></td></tr></table>
<table class="items"><tr><th>DOS</th><th>HCPCS</th><th>Mod</th><th>Item Description</th><th>Rental Mo.</th><th class="amt">Qty</th><th class="amt">Unit Price</th><th class="amt">Amount</th></tr>
${c.lines.map(row).join('\n')}
</table>
<table class="sum"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Payments &amp; Credits</td><td class="amt">${money(cents(totals.totalInsPaid + totals.totalAdjustments), { comma: true, credit: 'paren' }, true)}</td></tr>
<tr class="due"><td>Balance Due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="note">Rental items: your plan pays a monthly rental for 13 months, after which the equipment belongs to you. The 09/05 claim is pending with your plan.</p>
<div class="remit"><div><b>REMIT TO</b></div><div>${esc(h.practice)}</div><div>PO Box 38810, Pittsburgh, PA 15238</div>
<table><tr><td>Customer No.</td><td>${esc(h.account)}</td></tr><tr><td>Due By</td><td>${date(h.dueDate, 'mon')}</td></tr><tr><td>Amount Due</td><td>${m(h.balanceDue)}</td></tr><tr><td>Amount Paid</td><td>__________</td></tr></table></div>`;
  return page({
    title: 'Invoice', font, size: '9.5pt', paper: 'Legal', margin: '0.7in 0.75in', body, css: `
  .mast { width: 100%; } .nm { font-size: 14pt; font-weight: bold; } .r { text-align: right; } .t { font-size: 12pt; font-weight: bold; }
  .two { width: 100%; margin: 12pt 0; } .two td { width: 50%; border: 1px solid #000; padding: 5pt; } .sp { display: block; margin-top: 4pt; }
  .items { width: 100%; } .items th { border: 1px solid #000; padding: 3pt; background: #eee; } .items td { border-left: 1px solid #000; border-right: 1px solid #000; padding: 3pt; }
  .items tr:last-child td { border-bottom: 1px solid #000; }
  .sum { margin: 8pt 0 0 auto; } .sum td { padding: 2pt 8pt; } .due td { font-weight: bold; border-top: 1px solid #000; }
  .note { font-size: 8pt; } .remit { margin: 40pt 0 0 auto; width: 45%; border: 2px dashed #000; padding: 8pt; } .remit td { padding: 2pt 8pt 2pt 0; }`,
  });
}

export default {
  name: 'equipment-rental-months-unit-price',
  font: 'Nimbus Roman',
  features: 'home medical equipment invoice on legal paper: HCPCS and Mod columns (RR KX apart by a space), Rental Mo. ("3 of 13"), Qty and Unit Price before the Amount; plan payment and write-off as rows in parentheses in Amount; no dollar signs; bill-to and payer boxes side by side; remit box at the bottom right; "Aug 5, 2025" dates',
  content,
  layout,
};
