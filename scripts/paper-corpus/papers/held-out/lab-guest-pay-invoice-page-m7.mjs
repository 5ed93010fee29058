// A laboratory's online bill-pay site, the invoice page a patient reaches
// by looking up an invoice number, printed from a browser: a step bar, the
// invoice's facts as cards of small labels over values, an ordering doctor
// who does not bill, the tests with their insurance payment, adjustment and
// patient responsibility in columns, a payment form's fields and buttons.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';

const DAY = '2025-08-19';
const items = [
  { date: DAY, code: '85025', desc: 'CBC with automated differential', charge: 54.00, insPaid: 8.12, adjustment: 41.88 },
  { date: DAY, code: '83036', desc: 'Hemoglobin A1c', charge: 71.00, insPaid: 10.40, adjustment: 52.10 },
  { date: DAY, code: '80061', desc: 'Lipid panel', charge: 96.00, insPaid: 0.00, adjustment: 77.35 },
  { date: DAY, code: '84443', desc: 'Thyroid stimulating hormone (TSH)', charge: 118.00, insPaid: 0.00, adjustment: 94.60 },
  { date: DAY, code: '36415', desc: 'Specimen collection, venipuncture', charge: 19.00, insPaid: 3.00, adjustment: 16.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Pinnacle Clinical Laboratories',
    practicePhone: '1-877-555-0186',
    npi: '1396052874',
    patient: 'Desmond Achterberg',
    account: 'INV 5510-223-908',
    statementDate: '2025-09-22',
    dueDate: '2025-10-17',
    insurance: 'Tri-Rivers Health Cooperative',
    visitFrom: DAY,
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const owes = (item) => cents(item.charge - item.insPaid - item.adjustment);
  const card = (label, value) => `<div class="card"><div class="cl">${esc(label)}</div><div class="cv">${value}</div></div>`;
  const rows = c.lines.map((item) => `<tr><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td>
<td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt b">${m(owes(item))}</td></tr>`).join('\n');
  const body = `<div class="bh"><span>9/30/25, 1:06 PM</span><span>Pinnacle Labs - Pay My Bill</span></div>
<div class="site"><span class="logo">PINNACLE <span>Clinical Laboratories</span></span><span class="menu">Patients &nbsp; Providers &nbsp; Test Menu &nbsp; Locations &nbsp; <b>Pay My Bill</b></span></div>
<div class="steps"><span class="done">1 Find invoice</span><span class="on">2 Review invoice</span><span>3 Payment</span><span>4 Confirmation</span></div>
<h1>Invoice ${esc(h.account.replace('INV ', ''))}</h1>
<div class="cards">
${card('Invoice number', esc(h.account))}${card('Invoice date', date(h.statementDate, 'mdy'))}${card('Patient', esc(h.patient))}
${card('Date of service', date(h.visitFrom, 'mdy'))}${card('Ordering physician', 'Kavita Menon, MD')}${card('Insurance billed', esc(h.insurance))}
</div>
<div class="dueband"><div><div class="cl">Patient balance</div><div class="big">${m(h.balanceDue)}</div></div>
<div>Payment due by <b>${date(h.dueDate, 'mon')}</b><br><span class="cl">Pinnacle Labs NPI ${esc(h.npi)}</span></div></div>
<h2>Tests performed</h2>
<table class="tests"><thead><tr><th>CPT</th><th>Test name</th><th class="amt">Amount<br>billed</th><th class="amt">Insurance<br>paid</th><th class="amt">Insurance<br>adjustment</th><th class="amt">Patient<br>responsibility</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td></td><td>Invoice totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.balanceDue)}</td></tr></tbody></table>
<p class="note">Your plan applied part of these charges to your deductible. Amounts shown as insurance adjustment are discounts under our contract with your plan and are not billed to you.</p>
<h2>Payment amount</h2>
<div class="form"><label><span class="radio on"></span> Pay full balance ${m(h.balanceDue)}</label><label><span class="radio"></span> Pay another amount <span class="field">$</span></label>
<label class="cb"><span class="box"></span> Email my receipt</label></div>
<div class="btns"><span class="btn ghost">Back</span><span class="btn">Continue to payment</span></div>
<p class="help">Need help? Call our billing team at ${esc(h.practicePhone)}, Monday-Friday 7 am-7 pm CT. Payment plans and financial assistance are available.</p>
<div class="bf"><span>https://pay.pinnaclelabs.com/guest/invoice/review</span><span>1/1</span></div>`;
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Pinnacle Labs - Pay My Bill</title>
<style>
  @page { size: Letter; margin: 0; }
  * { box-sizing: border-box; }
  body { margin: 0; font-family: "${font}"; font-size: 8.5pt; color: #263238; position: relative; height: 11in; padding: 0.55in 0.55in; }
  table { border-collapse: collapse; } td, th { text-align: left; vertical-align: top; font-weight: normal; } .amt { text-align: right; white-space: nowrap; }
  .bh, .bf { position: absolute; left: 0.3in; right: 0.3in; display: flex; justify-content: space-between; font-size: 7pt; color: #444; }
  .bh { top: 0.2in; } .bf { bottom: 0.22in; }
  .site { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 1px solid #b0bec5; padding-bottom: 6pt; }
  .logo { font-weight: bold; font-size: 14pt; color: #4a148c; letter-spacing: 1pt; } .logo span { font-size: 8pt; font-weight: normal; letter-spacing: 0; color: #555; }
  .steps { display: flex; gap: 18pt; margin: 10pt 0; color: #90a4ae; } .steps .done { color: #4a148c; } .steps .on { color: #4a148c; font-weight: bold; border-bottom: 2px solid #4a148c; }
  h1 { font-size: 15pt; margin: 6pt 0; } h2 { font-size: 10.5pt; margin: 14pt 0 4pt; }
  .cards { display: grid; grid-template-columns: 1fr 1fr 1fr; gap: 6pt; }
  .card { border: 1px solid #cfd8dc; border-radius: 4pt; padding: 5pt 8pt; } .cl { font-size: 7pt; color: #78909c; text-transform: uppercase; } .cv { font-size: 9.5pt; margin-top: 1pt; }
  .dueband { display: flex; justify-content: space-between; align-items: center; background: #f3e5f5; border-radius: 4pt; padding: 8pt 12pt; margin: 10pt 0; }
  .big { font-size: 18pt; font-weight: bold; color: #4a148c; }
  .tests { width: 100%; } .tests th { color: #546e7a; font-size: 7.5pt; border-bottom: 2px solid #4a148c; padding: 3pt; vertical-align: bottom; }
  .tests td { padding: 4pt 3pt; border-bottom: 1px solid #eceff1; } .b { font-weight: bold; } .tot td { font-weight: bold; border-top: 1px solid #90a4ae; }
  .note { font-size: 7.5pt; color: #546e7a; }
  .form label { display: block; margin: 4pt 0; } .radio, .box { display: inline-block; width: 8pt; height: 8pt; border: 1px solid #546e7a; border-radius: 50%; vertical-align: middle; }
  .radio.on { background: #4a148c; } .box { border-radius: 1pt; } .field { display: inline-block; width: 80pt; border: 1px solid #90a4ae; padding: 1pt 4pt; margin-left: 6pt; }
  .btns { margin-top: 10pt; } .btn { display: inline-block; padding: 4pt 14pt; background: #4a148c; color: #fff; border-radius: 3pt; margin-right: 6pt; }
  .btn.ghost { background: #fff; color: #4a148c; border: 1px solid #4a148c; } .help { margin-top: 14pt; color: #546e7a; }
</style></head>
<body>
${body}
</body></html>
`;
}

export default {
  name: 'lab-guest-pay-invoice-page-m7',
  font: 'URW Gothic',
  features: 'laboratory guest bill-pay invoice page printed by a browser; step bar; invoice facts as cards; ordering physician; patient balance band; tests with Amount billed, Insurance paid, Insurance adjustment, Patient responsibility columns and invoice totals; payment form with radio buttons and buttons; MM/DD/YYYY and Mon D, YYYY',
  content,
  layout,
};
