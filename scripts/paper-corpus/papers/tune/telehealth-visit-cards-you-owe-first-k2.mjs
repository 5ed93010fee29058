// A telehealth company's bill in the plain words of its app: what you owe
// and by when in large type first, then one card for each visit with the
// clinician in the card's heading, its charges, the plan's payment and
// discount and a copay taken at booking as rows with a typographic minus,
// and notes in the card where the plan did not pay; a summary at the end.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const visits = [
  {
    title: 'Video visit', doctor: 'Camille Ferreira, MD',
    items: [
      { date: '2025-06-02', code: '99213', modifiers: '95', desc: 'Visit, established patient, low complexity', charge: 165.00 },
      { date: '2025-06-02', code: 'G2211', desc: 'Visit complexity add-on', charge: 28.00 },
      { date: '2025-06-02', desc: 'Copay paid at booking - card ending 7731', patientPaid: 20.00 },
      { date: '2025-06-18', desc: 'Harborline Health paid', insPaid: 96.14 },
      { date: '2025-06-18', desc: 'Harborline Health network discount', adjLabel: 'Harborline Health network discount', adjustment: 58.86 },
    ],
  },
  {
    title: 'Message visit', doctor: 'Jordan Whitaker, NP',
    items: [
      { date: '2025-06-05', code: '99421', desc: 'Online message visit, 5-10 minutes', charge: 45.00 },
    ],
    note: 'Harborline Health does not cover message visits under your plan. The full charge is yours to pay.',
  },
];
const items = visits.flatMap((visit) => visit.items.map((item) => (item.charge ? { ...item, doctor: visit.doctor } : item)));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Northwind Virtual Care',
    practiceAddress: ['PO Box 55821', 'Portland, OR 97238'],
    practicePhone: '(503) 555-0194',
    patient: 'Simone Achterberg',
    account: 'NVC-77120458',
    statementDate: '2025-06-23',
    dueDate: '2025-07-23',
    insurance: 'Harborline Health',
    ...totals,
  },
  lines: items,
  visits,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, dollar: true });
  const minus = (value) => `\u2212${m(value)}`;
  const row = (item) => {
    if (item.charge !== undefined) {
      const code = `${esc(item.code)}${item.modifiers ? `<div class="mod">modifier ${esc(item.modifiers)}</div>` : ''}`;
      return `<tr><td class="d">${date(item.date, 'mon')}</td><td>${code}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td></tr>`;
    }
    const credit = item.insPaid ?? item.adjustment ?? item.patientPaid;
    return `<tr class="cr"><td class="d">${date(item.date, 'mon')}</td><td></td><td>${esc(item.desc)}</td><td class="amt">${minus(credit)}</td></tr>`;
  };
  const cards = c.visits.map((visit) => `<div class="card"><div class="ct">${esc(visit.title)} with ${esc(visit.doctor)}</div>
<table class="rows">${visit.items.map((item) => row(c.lines.find((line) => line.date === item.date && line.desc === item.desc))).join('\n')}</table>
${visit.note ? `<div class="note">${esc(visit.note)}</div>` : ''}</div>`).join('\n');
  const body = `<div class="brand">${esc(h.practice)}</div>
<div class="hello">Hi ${esc(h.patient.split(' ')[0])}, here is your bill.</div>
<div class="owe"><div><div class="lbl">You owe</div><div class="big">${m(h.balanceDue)}</div></div>
<div><div class="lbl">Due by</div><div class="mid">${date(h.dueDate, 'month')}</div></div>
<div class="ids"><div>Patient: ${esc(h.patient)}</div><div>Account: ${esc(h.account)}</div><div>Bill date: ${date(h.statementDate, 'month')}</div><div>Insurance: ${esc(h.insurance)}</div></div></div>
<h2>Your visits</h2>
${cards}
<h2>Summary</h2>
<table class="sum"><tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance paid</td><td class="amt">${minus(h.totalInsPaid)}</td></tr>
<tr><td>Insurance discounts</td><td class="amt">${minus(h.totalAdjustments)}</td></tr>
<tr><td>You paid</td><td class="amt">${minus(h.totalPatientPaid)}</td></tr>
<tr class="tot"><td>You owe</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="help">Pay in the app or at northwindcare.example/pay. Questions? Call ${esc(h.practicePhone)} or send us a message in the app. Mail checks to ${esc(h.practice)}, ${esc(h.practiceAddress.join(', '))}.</p>`;
  return page({
    title: 'Your bill', font, size: '9pt', margin: '0.7in', body, css: `
  .brand { font-size: 12pt; font-weight: bold; color: #0b6e6e; } .hello { font-size: 13pt; margin: 10pt 0; }
  .owe { display: flex; gap: 28pt; align-items: flex-end; background: #eef6f6; border-radius: 6pt; padding: 10pt; }
  .lbl { font-size: 8pt; color: #555; } .big { font-size: 22pt; font-weight: bold; } .mid { font-size: 12pt; } .ids { margin-left: auto; font-size: 8pt; }
  h2 { font-size: 10.5pt; margin: 16pt 0 6pt; }
  .card { border: 1px solid #c9d9d9; border-radius: 6pt; padding: 6pt 8pt; margin-bottom: 8pt; } .ct { font-weight: bold; margin-bottom: 4pt; }
  .rows { width: 100%; } .rows td { padding: 2pt 4pt; } .d { width: 80pt; color: #555; } .mod { font-size: 7pt; color: #555; }
  .cr td { color: #0b6e6e; } .note { font-size: 8pt; background: #fff6e0; padding: 3pt 5pt; margin-top: 4pt; }
  .sum { width: 50%; } .sum td { padding: 2pt 4pt; } .sum .tot td { font-weight: bold; border-top: 1px solid #333; }
  .help { font-size: 8pt; color: #444; margin-top: 14pt; }`,
  });
}

export default {
  name: 'telehealth-visit-cards-you-owe-first-k2',
  font: 'DejaVu Sans',
  features: 'telehealth bill in app words: "You owe" and due date in large type first; one card per visit with the clinician in its heading; modifier in small type under the code; plan payment, network discount and copay as rows with a typographic minus; a not-covered note in a card; summary at the end; Mon D, YYYY and Month D, YYYY',
  content,
  layout,
};
