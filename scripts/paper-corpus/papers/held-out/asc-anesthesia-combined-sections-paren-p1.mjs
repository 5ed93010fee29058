// One bill for a day of surgery from a company that runs both the surgery
// center and its anesthesia group: a facility section and an anesthesia
// section (the anesthesiologist in its heading), each with its charges,
// its credits in parentheses in the same Amount column and its balance, and
// a box at the foot that adds the two balances.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const dos = '2025-06-05';
const anesthesiologist = 'Dmitri Halvorsen, MD';
const sections = [
  {
    title: 'SURGERY CENTER (FACILITY) SERVICES',
    rows: [
      { date: dos, rev: '0360', code: '29881', modifiers: 'RT', desc: 'Knee arthroscopy w/ meniscectomy', qty: 1, charge: 6480.00 },
      { date: dos, rev: '0278', code: 'C1713', desc: 'Anchor/screw for bone fixation', qty: 2, charge: 1230.00 },
      { date: dos, code: '0250', desc: 'Pharmacy', qty: 1, charge: 312.40 },
      { date: dos, code: '0710', desc: 'Recovery room', qty: 1, charge: 840.00 },
      { date: dos, code: '0272', desc: 'Sterile supplies', qty: 1, charge: 455.60 },
      { date: dos, desc: 'Patient payment - pre-op', patientPaid: 250.00 },
      { date: '2025-07-01', desc: 'Evergreen Mutual payment', insPaid: 3128.44 },
      { date: '2025-07-01', desc: 'Evergreen Mutual contractual adj', adjLabel: 'Evergreen Mutual contractual adj', adjustment: 5689.56 },
    ],
  },
  {
    title: `ANESTHESIA SERVICES &mdash; Anesthesiologist: ${esc(anesthesiologist)}`,
    rows: [
      { date: dos, code: '01400', modifiers: 'AA, P1', desc: 'Anesthesia, knee joint procedure', start: '07:42', stop: '08:56', base: 4, time: 5, qty: 9, charge: 828.00, doctor: anesthesiologist },
      { date: dos, code: '64447', modifiers: '59', desc: 'Femoral nerve block, single injection', qty: 1, charge: 385.00, doctor: anesthesiologist },
      { date: '2025-07-08', desc: 'Evergreen Mutual payment', insPaid: 512.30 },
      { date: '2025-07-08', desc: 'Evergreen Mutual contractual adj', adjLabel: 'Evergreen Mutual contractual adj', adjustment: 560.70 },
    ],
  },
];
const items = sections.flatMap((s) => s.rows);
const totals = statementTotals(items);
const balances = sections.map((s) => statementTotals(s.rows).balanceDue);

const content = {
  kind: 'statement',
  header: {
    practice: 'Harborview Surgical Partners, LLC',
    practiceAddress: ['3300 Marina Vista Drive', 'Tacoma, WA 98402'],
    practicePhone: '253-555-0115',
    patient: 'Ansel Whitcombe',
    account: 'HSP-60518-2',
    statementDate: '2025-07-15',
    insurance: 'Evergreen Mutual',
    visitFrom: dos,
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
  sections,
  balances,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const p = (v) => money(v, { comma: true, credit: 'paren' }, true);
  const d = (iso) => date(iso, 'dmon');
  const codeCell = (r) => (r.rev ? `${r.rev} / ${esc(r.code)}` : esc(r.code || ''));
  const sect = c.sections.map((s, i) => {
    const rows = s.rows.map((r) => {
      if (!r.charge) return `<tr><td>${d(r.date)}</td><td></td><td></td><td class="cr">${esc(r.desc)}</td><td></td><td class="amt">${p(r.insPaid || r.adjustment || r.patientPaid)}</td></tr>`;
      const times = r.start ? `<div class="tm">Start ${r.start} Stop ${r.stop} (74 min) &middot; Base ${r.base} + Time ${r.time} = ${r.qty} units @ ${m(92)}</div>` : '';
      return `<tr><td>${d(r.date)}</td><td>${codeCell(r)}</td><td>${esc((r.modifiers || '').replace(', ', ' '))}</td><td>${esc(r.desc)}${times}</td><td class="amt">${r.qty}</td><td class="amt">${m(r.charge)}</td></tr>`;
    }).join('\n');
    return `<tr class="sh"><td colspan="6">${s.title}</td></tr>\n${rows}\n<tr class="sb"><td colspan="5">Balance &mdash; ${i === 0 ? 'Facility' : 'Anesthesia'}</td><td class="amt">${m(c.balances[i])}</td></tr>`;
  }).join('\n');
  const body = `<div class="lh"><div class="nm">${esc(h.practice)}</div><div>Harborview Surgery Center &middot; Harborview Anesthesia Associates</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<div class="ttl">STATEMENT OF ACCOUNT</div>
<table class="row4"><tr><th>Statement Date</th><th>Account</th><th>Patient</th><th>Date of Surgery</th><th>Insurance</th></tr>
<tr><td>${d(h.statementDate)}</td><td>${esc(h.account)}</td><td>${esc(h.patient)}</td><td>${d(h.visitFrom)}</td><td>${esc(h.insurance)}</td></tr></table>
<p>This statement combines the surgery center's facility charges and the anesthesia charges for your procedure. Your surgeon bills separately.</p>
<table class="t"><tr><th>Date</th><th>Rev / Code</th><th>Mod</th><th>Description</th><th class="amt">Units</th><th class="amt">Amount</th></tr>
${sect}</table>
<table class="box"><tr><td>Facility balance</td><td class="amt">${m(c.balances[0])}</td></tr><tr><td>Anesthesia balance</td><td class="amt">${m(c.balances[1])}</td></tr>
<tr><td>Total charges this statement</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr class="due"><td>TOTAL AMOUNT DUE</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="fine">Amounts in parentheses are payments and adjustments. Payment is due within 30 days of the statement date. Call ${esc(h.practicePhone)} to ask about a payment plan.</p>`;
  return page({
    title: 'Statement of Account', font, size: '8pt', body, css: `
  .lh { text-align: right; } .nm { font-size: 12pt; font-weight: bold; } .ttl { font-size: 11pt; font-weight: bold; margin: 8pt 0 4pt; border-bottom: 2px solid #000; }
  .row4 { width: 100%; border: 1px solid #000; } .row4 th { font-size: 7pt; background: #eee; padding: 2pt 4pt; border: 1px solid #000; } .row4 td { padding: 3pt 4pt; border: 1px solid #000; }
  .t { width: 100%; margin-top: 6pt; } .t th { border-bottom: 1px solid #000; padding: 2pt 4pt; } .t td { padding: 2pt 4pt; }
  .sh td { font-weight: bold; background: #dcdcdc; padding-top: 3pt; } .cr { padding-left: 14pt !important; } .tm { font-size: 7pt; color: #333; }
  .sb td { font-weight: bold; border-top: 1px solid #000; padding-bottom: 6pt; } .box { margin: 10pt 0 0 auto; border: 2px solid #000; } .box td { padding: 2pt 8pt; }
  .due td { font-weight: bold; font-size: 10pt; border-top: 1px solid #000; } .fine { font-size: 7pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'asc-anesthesia-combined-sections-paren-p1',
  font: 'DejaVu Sans',
  features: 'combined surgery center and anesthesia statement: letterhead at the right; bordered five-cell row of small headings over values; a facility section and an anesthesia section under shaded headings (the anesthesiologist in the heading), rev and code in one cell as "0360 / 29881", revenue code only for pharmacy, recovery and supplies; Mod column with two modifiers apart by a space; anesthesia start, stop, base and time units in small type under the description; credits as rows in the Amount column in parentheses; a balance per section; box at the foot adding the two balances; DD-MON-YYYY',
  content,
  layout,
};
