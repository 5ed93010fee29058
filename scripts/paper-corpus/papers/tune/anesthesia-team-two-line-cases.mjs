// An anesthesia bill whose every case prints over two lines: the
// anesthesiologist's line with the date, the code and the case's
// description, and under it the CRNA's line with the same code and only
// the modifier and charge of its own; base units, time units and the
// conversion factor in columns of their own; a combined "Pmt/Adj" column
// of credits with a trailing minus on lines of their own; an estimate of the
// plan's payment in the last column.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const CF = 62.50;
const cases = [
  { date: '2025-06-03', code: '00840', desc: 'Anesthesia, intraperitoneal procedures lower abdomen', base: 6, time: 5,
    team: [{ doctor: 'Priya Ramaswamy, MD', modifiers: 'QK', charge: 343.75 }, { doctor: 'Dale Whitcomb, CRNA', modifiers: 'QX', charge: 343.75 }],
    credits: [{ desc: 'Ins Payment - Cumberland Health Plan', insPaid: 412.20, code: 'IPMT' }, { desc: 'Contractual Adjustment', adjustment: 206.30, code: 'CADJ' }] },
  { date: '2025-06-17', code: '01480', desc: 'Anesthesia, open procedures lower leg and ankle', base: 3, time: 7,
    team: [{ doctor: 'Priya Ramaswamy, MD', modifiers: 'QK', charge: 312.50 }, { doctor: 'Dale Whitcomb, CRNA', modifiers: 'QX', charge: 312.50, estimate: 268.00 }],
    credits: [] },
];
const items = cases.flatMap((c) => [
  ...c.team.map((member) => ({ date: c.date, code: c.code, modifiers: member.modifiers, desc: c.desc, charge: member.charge, doctor: member.doctor })),
  ...c.credits.map((credit) => ({ date: c.date, ...credit, ...(credit.adjustment ? { adjLabel: credit.desc } : {}) })),
]);

const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Blue Ridge Anesthesia Partners',
    practiceAddress: ['PO Box 11873', 'Roanoke, VA 24022'],
    practicePhone: '(540) 555-0148',
    patient: 'Augustin Pelletier',
    account: 'BRA-7710452',
    statementDate: '2025-07-15',
    insurance: 'Cumberland Health Plan',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const t = (value) => money(-value, { comma: true, credit: 'trailing' });
  const rows = cases.map((item) => {
    const [md, crna] = item.team;
    const first = `<tr class="first"><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code)}</td><td>${esc(md.modifiers)}</td><td class="desc">${esc(item.desc)}<div class="who">${esc(md.doctor)}</div></td>`
      + `<td class="amt">${item.base}</td><td class="amt">${item.time}</td><td class="amt">${CF.toFixed(2)}</td><td class="amt">${m(md.charge)}</td><td></td><td class="amt"></td></tr>`;
    const second = `<tr><td></td><td>${esc(item.code)}</td><td>${esc(crna.modifiers)}</td><td class="desc"><div class="who">${esc(crna.doctor)}</div></td>`
      + `<td></td><td></td><td></td><td class="amt">${m(crna.charge)}</td><td></td><td class="amt">${crna.estimate ? m(crna.estimate) : ''}</td></tr>`;
    const credits = item.credits.map((credit) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(credit.code)}</td><td></td><td class="desc">${esc(credit.desc)}</td>`
      + `<td></td><td></td><td></td><td></td><td class="amt">${t(credit.insPaid || credit.adjustment)}</td><td></td></tr>`).join('\n');
    return [first, second, credits].join('\n');
  }).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<div class="facts"><div><span>Statement Date</span> ${date(h.statementDate, 'mdyy')}</div><div><span>Account</span> ${esc(h.account)}</div>
<div><span>Patient</span> ${esc(h.patient)}</div><div><span>Primary Ins</span> ${esc(h.insurance)}</div></div></div>
<table class="items"><tr><th>DOS</th><th>CPT</th><th>Mod</th><th>Description / Provider</th><th class="amt">Base<br>Units</th><th class="amt">Time<br>Units</th>
<th class="amt">Conv<br>Factor</th><th class="amt">Charge</th><th class="amt">Pmt/Adj</th><th class="amt">Est. Ins<br>Payment</th></tr>
${rows}
<tr class="tot"><td colspan="7">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${t(totals.totalInsPaid + totals.totalAdjustments)}</td><td></td></tr></table>
<div class="due">Balance Due &nbsp; ${m(h.balanceDue)}</div>
<p class="fine">Anesthesia charges are (base units + time units) × conversion factor, split between the supervising anesthesiologist and the CRNA. Time units are 15 minutes each.</p>`;
  return page({
    title: 'Anesthesia Statement', font, size: '8pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 12pt; } .name { font-size: 13pt; font-weight: bold; }
  .facts span { display: inline-block; width: 80pt; font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 2pt 4pt; vertical-align: bottom; } .items td { padding: 2pt 4pt; }
  .first td { border-top: 0.5px solid #999; padding-top: 5pt; } .desc { width: 34%; } .who { font-style: italic; }
  .tot td { font-weight: bold; border-top: 1.5px solid #000; } .due { text-align: right; font-weight: bold; font-size: 11pt; margin-top: 8pt; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'anesthesia-team-two-line-cases',
  font: 'C059',
  features: 'anesthesia bill: each case over two rows, the anesthesiologist\'s with date, code, description and charge, the CRNA\'s under it with the code, its own modifier and charge but no date; provider names under the description; base units, time units and a conversion factor column; combined Pmt/Adj column with trailing-minus credits on lines of their own carrying payment codes; an estimated insurance payment column; totals row',
  content,
  layout,
};
