// A dental office's statement from its practice-management system: each
// procedure with the tooth and surfaces, the dentist or hygienist who did it,
// the fee and the office's estimate of the insurance portion; the insurance's
// check and a write-off posted later as rows of their own with a trailing
// minus; the claim's status printed as a note between the rows; the totals
// as a row of boxes under the table and the estimate in a sentence.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const dentist = 'Dr. Tobias Lindqvist, DDS';
const hygienist = 'Maren Costa, RDH';
const items = [
  { date: '2025-01-14', doctor: hygienist, code: 'D0120', desc: 'Periodic oral evaluation', charge: 62.00, est: 49.60 },
  { date: '2025-01-14', doctor: hygienist, code: 'D1110', desc: 'Prophylaxis - adult', charge: 118.00, est: 94.40 },
  { date: '2025-01-14', doctor: hygienist, code: 'D0274', desc: 'Bitewings - four films', charge: 84.00, est: 54.00 },
  { date: '2025-01-14', desc: 'Patient payment - check #2214', patientPaid: 40.00 },
  { date: '2025-02-07', doctor: dentist, code: 'D2392', tooth: '30', surface: 'MO', desc: 'Resin composite - two surfaces, posterior', charge: 265.00, est: 148.40 },
  { date: '2025-02-07', doctor: dentist, code: 'D2740', tooth: '19', desc: 'Crown - porcelain/ceramic', charge: 1385.00, est: 540.00 },
  { date: '2025-02-28', desc: 'Insurance payment - Keystone Dental', insPaid: 198.00 },
  { date: '2025-02-28', desc: 'PPO write-off', adjLabel: 'PPO write-off', adjustment: 26.00 },
];
const totals = statementTotals(items);
const estimatePending = cents(148.40 + 540.00);

const content = {
  kind: 'statement',
  header: {
    practice: 'Harbor Point Family Dentistry',
    practiceAddress: ['415 Wharf Road, Suite 3', 'Portsmouth, NH 03801'],
    practicePhone: '(603) 555-0172',
    guarantor: 'Gwendolyn Pryce',
    patient: 'Elliot Pryce',
    account: '2718',
    statementDate: '2025-03-05',
    insurance: 'Keystone Dental PPO',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: totals.balanceDue,
  },
  lines: items.map(({ est, ...item }) => item),
  estimates: items.map((item) => item.est),
  notes: {
    3: 'Claim #1 sent to Keystone Dental PPO 01/15/2025 - paid 02/28/2025',
    5: 'Claim #2 sent to Keystone Dental PPO 02/08/2025 - pending',
  },
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, credit: 'trailing' });
  const credit = (value) => money(value, { comma: true, credit: 'trailing' }, true);
  const rows = c.lines.map((item, i) => {
    const est = c.estimates[i];
    const cells = item.charge !== undefined
      ? `<td>${date(item.date, 'mdyy')}</td><td>${esc(item.doctor)}</td><td>${esc(item.code)}</td><td class="c">${esc(item.tooth || '')}</td><td class="c">${esc(item.surface || '')}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${est === undefined ? '' : m(est)}</td>`
      : `<td>${date(item.date, 'mdyy')}</td><td></td><td></td><td></td><td></td><td>${esc(item.desc)}</td><td class="amt">${credit(item.insPaid ?? item.adjustment ?? item.patientPaid)}</td><td></td>`;
    const note = c.notes[i] ? `<tr class="note"><td></td><td colspan="7">*** ${esc(c.notes[i])} ***</td></tr>` : '';
    return `<tr>${cells}</tr>${note}`;
  });
  const body = `<table class="top"><tr><td class="office"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></td>
<td class="acct"><table><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdyy')}</td></tr><tr><td>Account #</td><td>${esc(h.account)}</td></tr><tr><td>Balance</td><td>${m(h.balanceDue)}</td></tr></table></td></tr></table>
<div class="to">${esc(h.guarantor)}<br>88 Pleasant Street<br>Portsmouth, NH 03801</div>
<table class="pt"><tr><td>Patient: <b>${esc(h.patient)}</b></td><td>Primary Dental Ins: ${esc(h.insurance)}</td><td>Guarantor: ${esc(h.guarantor)}</td></tr></table>
<table class="items"><thead><tr><th>Date</th><th>Provider</th><th>Code</th><th class="c">Tth</th><th class="c">Surf</th><th>Description</th><th class="amt">Amount</th><th class="amt">Est. Ins.<br>Portion</th></tr></thead>
<tbody>${rows.join('\n')}</tbody></table>
<table class="boxes"><tr><th>Charges</th><th>Ins. Payments</th><th>Adjustments</th><th>Pt. Payments</th><th>Balance</th><th>Est. Ins. Pending</th><th>Est. Pt. Portion</th></tr>
<tr><td>${m(h.totalCharges)}</td><td>${m(h.totalInsPaid)}</td><td>${m(h.totalAdjustments)}</td><td>${m(h.totalPatientPaid)}</td><td>${m(h.balanceDue)}</td><td>${m(estimatePending)}</td><td>${m(cents(h.balanceDue - estimatePending))}</td></tr></table>
<p>Your insurance is expected to pay about ${m(estimatePending)} on the pending claim. Estimates are based on the benefits your plan reported and are not a guarantee of payment. Please pay the estimated patient portion of ${m(cents(h.balanceDue - estimatePending))} now; we will bill you for any difference once your insurance pays.</p>
<p class="appt">Next appointment: Elliot - 07/15/25 9:00 AM with ${esc(hygienist)} (recall)</p>`;
  return page({
    title: 'Dental Statement', font, size: '8pt', body, css: `
  .top { width: 100%; } .name { font-size: 12pt; font-weight: bold; } .acct { text-align: right; } .acct table { margin-left: auto; border: 1px solid #000; } .acct td { padding: 1pt 5pt; }
  .to { margin: 14pt 0 12pt 30pt; } .pt { width: 100%; border-top: 1px solid #000; border-bottom: 1px solid #000; margin-bottom: 6pt; } .pt td { padding: 2pt 4pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; } .items td { padding: 1.5pt 3pt; } .c { text-align: center; }
  .note td { font-size: 7.5pt; padding-bottom: 4pt; }
  .boxes { width: 100%; margin-top: 10pt; } .boxes th, .boxes td { border: 1px solid #000; text-align: center; padding: 2pt; } .boxes th { font-size: 7pt; background: #eee; }
  .appt { font-style: italic; }`,
  });
}

export default {
  name: 'dental-office-tooth-provider-ins-estimate-k2',
  font: 'Liberation Serif',
  features: 'dental office statement: Provider column (hygienist, dentist); Tth and Surf columns; D codes; Amount and Est. Ins. Portion columns; insurance check, write-off and patient check as rows with a trailing minus; claim status notes between rows; totals as a row of bordered boxes with estimates; estimate in sentences; guarantor apart from the patient; MM/DD/YY',
  content,
  layout,
};
