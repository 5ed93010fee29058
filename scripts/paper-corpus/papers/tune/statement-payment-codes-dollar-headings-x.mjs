// A statement whose Code column holds payment codes for its credits (PMT,
// ADJ), headings with "($)" units, long descriptions without codes set close
// to their amounts, and a visit's date given once in a group row.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-07-08', code: '99395', desc: 'Annual preventive medicine visit for an established patient aged 18 to 39', charge: 265.00 },
  { date: '2025-07-08', code: '36415', desc: 'Collection of venous blood by venipuncture', charge: 25.00 },
  { date: '2025-07-08', code: '80061', desc: 'Lipid panel including cholesterol and triglycerides', charge: 71.00 },
  { date: '2025-07-30', code: 'PMT', desc: 'Insurance payment Meridian Choice Plan', insPaid: 214.60 },
  { date: '2025-07-30', code: 'ADJ', desc: 'Contractual adjustment Meridian Choice Plan', adjLabel: 'Contractual adjustment Meridian Choice Plan', adjustment: 121.40 },
];
const content = {
  kind: 'statement',
  header: {
    practice: 'Greenway Internal Medicine',
    practiceAddress: ['410 Greenway Blvd', 'Austin, TX 78745'],
    patient: 'Tobias Ferreira',
    account: '2207781',
    statementDate: '2025-08-05',
    totalCharges: statementTotals(items).totalCharges,
    balanceDue: statementTotals(items).balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const row = (item) => `<tr><td></td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td>`
    + `<td class="amt">${(item.insPaid || item.adjustment) ? money(item.insPaid || item.adjustment, { credit: 'trailing' }, true) : ''}</td></tr>`;
  const body = `<div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div>
<p>Statement date: ${date(h.statementDate)} &nbsp; Account: ${esc(h.account)} &nbsp; Patient: ${esc(h.patient)}</p>
<table class="items"><tr><th>Date</th><th>Code</th><th>Description</th><th>Charge ($)</th><th>Credit ($)</th></tr>
<tr><td colspan="5"><b>Visit ${date('2025-07-08')}</b></td></tr>
${c.lines.slice(0, 3).map(row).join('\n')}
<tr><td colspan="5"><b>Payments ${date('2025-07-30')}</b></td></tr>
${c.lines.slice(3).map(row).join('\n')}</table>
<p>Total charges: ${m(h.totalCharges)} · Total credits: ${m(statementTotals(items).totalInsPaid + statementTotals(items).totalAdjustments)} · Balance due: ${m(h.balanceDue)}</p>`;
  return page({
    title: 'Statement', font, size: '9pt', body, css: `
  .name { font-size: 15pt; font-weight: bold; } .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 4pt; } .items td { padding: 1pt 4pt; }`,
  });
}

export default {
  name: 'statement-payment-codes-dollar-headings-x',
  font: 'DejaVu Sans',
  features: 'statement whose Code column holds PMT and ADJ for its credits; headings with "($)"; long descriptions; the date only in group rows ("Visit 07/08/2025", "Payments 07/30/2025"); credits with a trailing minus in a Credit column; labels and values inline in one sentence line',
  content,
  layout,
};
