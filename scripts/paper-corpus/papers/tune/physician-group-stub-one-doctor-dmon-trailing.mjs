// A cardiology group's statement for one physician: a narrow remit stub on
// top (label/value lines, no boxes), the patient's box on the right with the
// guarantor under it, the code joined to its modifier ("93306-26"), credits
// as lines with a trailing minus in a Credits column, and DD-MON-YYYY dates.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-02-18', code: '99204', desc: 'NEW PT OFFICE VISIT', charge: 335.00 },
  { date: '2025-02-18', code: '93000', desc: 'ECG ROUTINE W INTERPRETATION', charge: 88.00 },
  { date: '2025-03-04', code: '93306', modifiers: '26', desc: 'ECHO TTE COMPLETE PROF COMP', charge: 410.00 },
  { date: '2025-03-04', code: '93880', modifiers: '26', desc: 'DUPLEX CAROTID BILATERAL PROF', charge: 195.00 },
  { date: '2025-03-27', desc: 'PAYMENT GULF STAR MEDICARE ADV', insPaid: 512.36 },
  { date: '2025-03-27', desc: 'ADJ GULF STAR CONTRACT', adjLabel: 'ADJ GULF STAR CONTRACT', adjustment: 387.64 },
  { date: '2025-03-27', desc: 'ADJ SMALL BALANCE', adjLabel: 'ADJ SMALL BALANCE', adjustment: 4.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Coastal Bend Heart Specialists',
    doctor: 'Anand Ramaswamy, MD, FACC',
    practiceAddress: ['5202 Ocean Drive, Suite 410', 'Corpus Christi, TX 78412'],
    practicePhone: '361-555-0185',
    npi: '1326094471',
    patient: 'Delphine Achterberg',
    guarantor: 'Delphine Achterberg',
    account: 'CB-118845',
    statementDate: '2025-04-07',
    dueDate: '2025-05-02',
    insurance: 'Gulf Star Medicare Advantage',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const tr = (value) => money(value, { comma: true, credit: 'trailing' }, true);
  const row = (item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(item.date, 'dmon')}</td><td>${esc(item.code ? `${item.code}${item.modifiers ? `-${item.modifiers}` : ''}` : '')}</td><td>${esc(item.desc)}</td>`
      + `<td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit ? tr(credit) : ''}</td></tr>`;
  };
  const body = `<div class="stub"><div class="l">${esc(h.practice)}<br>P.O. BOX 270119<br>CORPUS CHRISTI TX 78427-0119</div>
<div class="r"><div>ACCOUNT NUMBER ........ ${esc(h.account)}</div><div>STATEMENT DATE ........ ${date(h.statementDate, 'dmon')}</div>
<div>PAYMENT DUE BY ........ ${date(h.dueDate, 'dmon')}</div><div><b>PLEASE PAY .......... $${m(h.balanceDue)}</b></div><div>AMOUNT ENCLOSED ....... $________</div></div></div>
<hr class="perf">
<div class="mid"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.doctor)}</div>${lines(h.practiceAddress)}<div>PHONE ${esc(h.practicePhone)} &nbsp; NPI ${esc(h.npi)}</div></div>
<div class="box"><div class="cap">PATIENT</div><div>${esc(h.patient)}</div><div class="cap">RESPONSIBLE PARTY</div><div>${esc(h.guarantor)}</div><div>19 Pelican Shoals Dr, Port Aransas, TX 78373</div></div></div>
<div class="ins">INSURANCE: ${esc(h.insurance)}</div>
<table class="items"><thead><tr><th>DATE</th><th>CPT-MOD</th><th>DESCRIPTION</th><th class="amt">CHARGES</th><th class="amt">CREDITS</th></tr></thead>
<tbody>${c.lines.map(row).join('\n')}</tbody></table>
<table class="tot"><tr><td>TOTAL CHARGES</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>INSURANCE PAYMENTS</td><td class="amt">${tr(h.totalInsPaid)}</td></tr>
<tr><td>ADJUSTMENTS</td><td class="amt">${tr(h.totalAdjustments)}</td></tr><tr><td>PATIENT PAYMENTS</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>BALANCE DUE</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<p class="msg">A MINUS SIGN AFTER AN AMOUNT SHOWS A CREDIT. THE BALANCE IS YOUR COINSURANCE AFTER YOUR PLAN PAID.</p>`;
  return page({
    title: 'Statement', font, size: '8.6pt', paper: 'Letter', margin: '0.4in 0.8in', body, css: `
  .stub { display: flex; justify-content: space-between; font-size: 8pt; } .r div { white-space: pre; }
  .perf { border: 0; border-top: 2px dotted #000; margin: 10pt 0; }
  .mid { display: flex; justify-content: space-between; } .name { font-size: 12pt; font-weight: bold; }
  .box { border: 1px solid #000; padding: 5pt 8pt; width: 210pt; } .cap { font-size: 6.5pt; color: #444; margin-top: 2pt; }
  .ins { margin: 10pt 0 4pt; } .items { width: 100%; } .items th { background: #000; color: #fff; padding: 2pt 4pt; } .items td { padding: 2.5pt 4pt; }
  .tot { margin: 8pt 0 0 auto; } .tot td { padding: 1pt 0 1pt 24pt; } .due td { font-weight: bold; } .msg { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'physician-group-stub-one-doctor-dmon-trailing',
  font: 'P052',
  features: 'one-physician group statement; remit stub on top as dotted label/value lines, no boxes; patient box on the right with the responsible party under it; code and modifier joined ("93306-26"); Charges and Credits columns, credits as rows with a trailing minus; upper case; DD-MON-YYYY; doctor and NPI under the group name',
  content,
  layout,
};
