// A dermatology and dermatopathology practice's account ledger: Tran Date |
// Post Date | CPT (modifier joined with a hyphen) | Dx (ICD-10 codes, two on
// some rows) | Units | Charges | Credits | Balance. Credits sit in their own
// column without a sign, on rows whose description names who paid or what was
// written off; charges posted days after the service, so the two dates
// differ. The dermatologist for the whole bill in the heading; MM/DD/YYYY.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, runningBalances } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const PLAN = 'Keystone Allied Health PPO';
// [tran, post, item, dx]
const rows = [
  ['2025-04-14', '2025-04-16', { code: '99203', modifiers: '25', desc: 'NEW PT OFFICE VISIT', qty: 1, charge: 228.00 }, 'L57.0, D22.5'],
  ['2025-04-14', '2025-04-16', { code: '17000', desc: 'DESTRUCT PREMALG LESION 1ST', qty: 1, charge: 142.00 }, 'L57.0'],
  ['2025-04-14', '2025-04-16', { code: '17003', desc: 'DESTRUCT PREMALG LES 2-14', qty: 6, charge: 96.00 }, 'L57.0'],
  ['2025-04-14', '2025-04-16', { code: '11102', desc: 'TANGNTL BX SKIN SINGLE LES', qty: 1, charge: 165.00 }, 'D22.5'],
  ['2025-04-14', '2025-04-14', { desc: 'COPAY - VISA x4471', patientPaid: 50.00 }, ''],
  ['2025-04-15', '2025-04-17', { code: '88305', modifiers: '26', desc: 'DERMPATH TISSUE EXAM LVL IV', qty: 1, charge: 154.00 }, 'D22.5'],
  ['2025-05-09', '2025-05-12', { desc: 'KEYSTONE ALLIED PMT EFT#88310452', insPaid: 352.40 }, ''],
  ['2025-05-09', '2025-05-12', { desc: 'KEYSTONE ALLIED CONTRACT ADJ', adjLabel: 'KEYSTONE ALLIED CONTRACT ADJ', adjustment: 228.60 }, ''],
  ['2025-05-20', '2025-05-21', { desc: 'KEYSTONE ALLIED PMT EFT#88327719', insPaid: 71.12 }, ''],
  ['2025-05-20', '2025-05-21', { desc: 'KEYSTONE ALLIED CONTRACT ADJ', adjLabel: 'KEYSTONE ALLIED CONTRACT ADJ', adjustment: 64.18 }, ''],
  ['2025-06-02', '2025-06-02', { code: '99213', desc: 'EST PT OFFICE VISIT', qty: 1, charge: 148.00 }, 'L57.0'],
  ['2025-06-02', '2025-06-02', { desc: 'COPAY - CASH', patientPaid: 30.00 }, ''],
];
const items = rows.map(([day, , item]) => ({ date: day, ...item }));
const balances = runningBalances(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Allegheny Skin & Dermatopathology Associates',
    doctor: 'Marguerite Osei-Bonsu, MD, FAAD',
    practiceAddress: ['4750 Baum Blvd, Suite 300', 'Pittsburgh, PA 15213'],
    practicePhone: '412-555-0175',
    npi: '1639284051',
    patient: 'Wendell Przybylski',
    guarantor: 'Wendell Przybylski',
    account: '55091',
    statementDate: '2025-06-16',
    insurance: PLAN,
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const body = `<div class="org">${esc(h.practice.toUpperCase())}</div>
<div class="c">${esc(h.practiceAddress.join('  *  '))}  *  ${esc(h.practicePhone)}</div>
<div class="c">${esc(h.doctor)}  *  NPI ${esc(h.npi)}</div>
<div class="title">ACCOUNT LEDGER / STATEMENT OF ACCOUNT</div>
<table class="id"><tr><td>ACCT#: ${esc(h.account)}</td><td>PATIENT: ${esc(h.patient.toUpperCase())}</td><td>STMT DATE: ${date(h.statementDate)}</td></tr>
<tr><td>PRIMARY: ${esc(h.insurance)}</td><td>GUARANTOR: ${esc(h.guarantor.toUpperCase())}</td><td></td></tr></table>
<table class="items"><thead><tr><th>Tran Date</th><th>Post Date</th><th>CPT</th><th>Dx</th><th>Description</th><th class="amt">Units</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Balance</th></tr></thead>
<tbody>${rows.map(([tran, post, , dx], i) => {
    const item = c.lines[i];
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(tran)}</td><td>${date(post)}</td><td>${esc(item.code || '')}${item.modifiers ? `-${esc(item.modifiers)}` : ''}</td><td>${esc(dx)}</td><td>${esc(item.desc)}</td>`
      + `<td class="amt">${item.qty || ''}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit ? m(credit) : ''}</td><td class="amt">${m(balances[i])}</td></tr>`;
  }).join('\n')}
<tr class="tot"><td colspan="6">ACCOUNT TOTALS</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid + h.totalAdjustments + h.totalPatientPaid)}</td><td class="amt">${m(h.balanceDue)}</td></tr></tbody></table>
<table class="sum"><tr><td>INSURANCE PAYMENTS</td><td class="amt">${m(h.totalInsPaid)}</td><td>PATIENT PAYMENTS</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr><td>ADJUSTMENTS</td><td class="amt">${m(h.totalAdjustments)}</td><td><b>BALANCE DUE</b></td><td class="amt"><b>${m(h.balanceDue)}</b></td></tr></table>
<p class="msg">Dx codes are the diagnoses sent to your insurance for each service. Dermatopathology (88305-26) is read in our own laboratory and billed on this account. The 06/02/2025 visit has been filed with ${esc(PLAN)}.</p>`;
  return page({
    title: 'Account Ledger', font, size: '7.8pt', margin: '0.5in', body, css: `
  .org { text-align: center; font-size: 11pt; font-weight: bold; } .c { text-align: center; }
  .title { text-align: center; margin: 10pt 0 6pt; font-weight: bold; border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt; }
  .id { width: 100%; margin-bottom: 8pt; } .id td { padding: 1pt 4pt 1pt 0; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 3pt; } .items td { padding: 1.5pt 3pt; white-space: nowrap; }
  .tot td { border-top: 1px solid #000; font-weight: bold; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1.5pt 8pt; }
  .msg { margin-top: 12pt; }`,
  });
}

export default {
  name: 'dermatology-tran-post-dx-units-credits-ledger',
  font: 'Nimbus Mono PS',
  features: 'ledger of Tran Date and Post Date, CPT with a joined modifier (99203-25, 88305-26), Dx column of ICD-10 codes (L57.0, D22.5, two joined by a comma), Units, Charges, unsigned Credits column with the payer named in the description, running Balance; one dermatologist with NPI for the bill; totals row and a summary grid; MM/DD/YYYY',
  content,
  layout,
};
