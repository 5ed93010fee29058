// A general-dentistry office's ledger statement as its practice-management
// program prints it: a report header line (printed time, page), the
// guarantor block with billing type and last payments run in at the right,
// then one ledger of the period: a balance forward row, Prov (clinician as
// the ledger abbreviates), Code, Th (a tooth number or a quadrant), Surf, one
// Amount column with credits after a leading minus, and a running Balance.
// Claim events (sent, received, estimate) print as italic rows with amounts
// inside their text and bill nothing. The totals of the period, the aging and
// the insurance estimate come last in ruled boxes.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DDS = 'P. Castellanos DMD';
const RDH = 'L. Ferreira RDH';
const forward = 42.00;
const rows = [
  { date: '2026-01-12', doctor: DDS, code: 'D0120', desc: 'Periodic oral evaluation', charge: 62.00 },
  { date: '2026-01-12', doctor: RDH, code: 'D1110', desc: 'Prophylaxis - adult', charge: 118.00 },
  { date: '2026-01-12', doctor: RDH, code: 'D0274', desc: 'Bitewings - four radiographic images', charge: 84.00 },
  { date: '2026-01-12', desc: 'Patient Payment - Visa x4417', patientPaid: 42.00 },
  { note: '2026-01-12', text: 'Primary Dental Claim sent - Cascadia Dental PPO - 3 procedures, total 264.00' },
  { date: '2026-02-03', doctor: DDS, code: 'D2740', tooth: '30', desc: 'Crown - porcelain/ceramic', charge: 1285.00 },
  { date: '2026-02-03', doctor: DDS, code: 'D2950', tooth: '30', desc: 'Core buildup, including any pins', charge: 295.00 },
  { date: '2026-02-03', doctor: DDS, code: 'D2392', tooth: '14', surface: 'MO', desc: 'Resin composite - two surfaces, posterior', charge: 210.00 },
  { date: '2026-02-03', desc: 'Patient Payment - Check #1187 (est. portion)', patientPaid: 350.00 },
  { note: '2026-02-03', text: 'Primary Dental Claim sent - Cascadia Dental PPO - 3 procedures, total 1,790.00, est. ins 911.60' },
  { date: '2026-02-19', desc: 'Dental Ins Payment - Cascadia Dental Chk #500221', insPaid: 186.40 },
  { date: '2026-02-19', desc: 'PPO Write-off - Cascadia contracted fee', adjustment: 77.60 },
  { note: '2026-02-19', text: 'Claim of 01/12/26 received - paid 186.40, closed' },
  { date: '2026-03-10', desc: 'Dental Ins Payment - Cascadia Dental Chk #507734', insPaid: 681.60 },
  { date: '2026-03-10', desc: 'PPO Write-off - Cascadia contracted fee', adjustment: 518.00 },
  { note: '2026-03-10', text: 'Claim of 02/03/26 received - paid 681.60 (est. 911.60), closed' },
  { date: '2026-04-07', doctor: RDH, code: 'D4341', tooth: 'UL', desc: 'Periodontal scaling & root planing, 4+ teeth per quad', charge: 265.00 },
  { note: '2026-04-07', text: 'Primary Dental Claim sent - Cascadia Dental PPO - 1 procedure, total 265.00, est. ins 132.50' },
];
const items = rows.filter((row) => !row.note).map((row) => (row.adjustment ? { ...row, adjLabel: row.desc } : row));
const balances = runningBalances(items, forward);
const totals = statementTotals(items, forward);
const estIns = 132.50;

const content = {
  kind: 'statement',
  header: {
    practice: 'Larchmont Family Dentistry',
    practiceAddress: ['5120 SE Division Street', 'Portland, OR 97206'],
    practicePhone: '(503) 555-0127',
    patient: 'Renata Vasquez-Lindqvist',
    guarantor: 'RENATA VASQUEZ-LINDQVIST',
    account: '10447',
    statementDate: '2026-05-04',
    insurance: 'Cascadia Dental PPO',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const d = (iso) => date(iso, 'mdyy');
  let k = 0;
  const body = rows.map((row) => {
    if (row.note) return `<tr class="note"><td>${d(row.note)}</td><td></td><td></td><td></td><td></td><td colspan="3">${esc(row.text)}</td></tr>`;
    const line = c.lines[k];
    const bal = balances[k];
    k += 1;
    const amount = line.charge ?? -(line.insPaid ?? line.adjustment ?? line.patientPaid);
    return `<tr><td>${d(line.date)}</td><td class="nowrap">${esc(row.doctor || '')}</td><td>${esc(line.code || '')}</td><td class="c">${esc(row.tooth || '')}</td><td class="c">${esc(row.surface || '')}</td><td>${esc(line.desc)}</td><td class="amt">${m(amount)}</td><td class="amt">${m(bal)}</td></tr>`;
  }).join('\n');
  const box = (label, value) => `<td><div class="bl">${label}</div><div class="bv">${value}</div></td>`;
  const html = `<div class="rep"><span>Larchmont Family Dentistry &middot; Ledger Statement</span><span>Printed 05/04/2026 9:42 AM &middot; Op: KRW &middot; Page 1 of 1</span></div>
<div class="head"><div><div class="pn">${esc(h.practice)}</div>${esc(h.practiceAddress.join(', '))}<br>${esc(h.practicePhone)} &middot; larchmontdental.example</div>
<div class="ttl">LEDGER STATEMENT<div class="per">Activity 01/05/2026 through 05/04/2026</div></div></div>
<div class="acct"><div class="g"><b>Guarantor:</b> ${esc(h.guarantor)}<br>2716 SE Clinton St Apt 3<br>Portland, OR 97202</div>
<table class="kv">
<tr><td>Account #</td><td>${esc(h.account)}</td><td>Statement Date</td><td>${d(h.statementDate)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td><td>Billing Type</td><td>Standard - Ins Pending</td></tr>
<tr><td>Prim Dental Ins</td><td>${esc(h.insurance)}</td><td>Last Ins Pmt</td><td>03/10/26 &nbsp;681.60</td></tr>
<tr><td>Sub ID</td><td>CDP-39920471</td><td>Last Pt Pmt</td><td>02/03/26 &nbsp;350.00</td></tr>
</table></div>
<table class="t"><thead><tr><th>Date</th><th>Prov</th><th>Code</th><th class="c">Th</th><th class="c">Surf</th><th>Description</th><th class="amt">Amount</th><th class="amt">Balance</th></tr></thead>
<tbody><tr class="note"><td>${d('2026-01-05')}</td><td></td><td></td><td></td><td></td><td>Balance Forward</td><td></td><td class="amt">${m(forward)}</td></tr>
${body}</tbody></table>
<table class="boxes"><tr>${box('Charges', m(h.totalCharges))}${box('Pt Payments', m(h.totalPatientPaid))}${box('Ins Payments', m(h.totalInsPaid))}${box('Adjustments', m(h.totalAdjustments))}${box('Balance Due', m(h.balanceDue))}</tr></table>
<table class="boxes aging"><tr>${box('0-30', m(265.00))}${box('31-60', '0.00')}${box('61-90', m(240.40))}${box('91+', '0.00')}${box('Est. Dental Ins', m(estIns))}${box('Est. Pt Portion', m(h.balanceDue - estIns))}</tr></table>
<div class="fine"><p>Your insurance estimate is not a guarantee of payment. Cascadia Dental PPO paid less than estimated on your crown because your plan covers major services at 50% after the waiting period; the difference of $230.00 has been added to your portion.</p>
<p>Payment is due on receipt. A balance of $240.40 is more than 60 days old; please pay it or call us to set up a plan. Accounts over 90 days may be charged a $10.00 rebilling fee.</p>
<p>Provider key: ${esc(DDS)} (general dentist); ${esc(RDH)} (dental hygienist). Th: tooth number or quadrant (UR, UL, LL, LR). Surf: M mesial, O occlusal, D distal, B buccal, L lingual.</p></div>`;
  return page({
    title: 'Ledger Statement', font, size: '7.8pt', margin: '0.5in', body: html, css: `
  .rep { display: flex; justify-content: space-between; font-size: 6.8pt; color: #555; border-bottom: 0.5px solid #888; padding-bottom: 2pt; }
  .head { display: flex; justify-content: space-between; margin-top: 6pt; } .pn { font-size: 13pt; font-weight: bold; color: #0e5a6e; }
  .ttl { font-size: 13pt; font-weight: bold; text-align: right; } .per { font-size: 7.6pt; font-weight: normal; }
  .acct { display: flex; gap: 16pt; margin: 8pt 0; border: 1px solid #0e5a6e; padding: 5pt; } .g { width: 2.5in; }
  .kv td { padding: 0.5pt 6pt 0.5pt 0; } .kv td:nth-child(odd) { color: #0e5a6e; font-weight: bold; }
  .t { width: 100%; } .t th { background: #0e5a6e; color: #fff; padding: 2pt 3pt; } .t td { padding: 1.6pt 3pt; border-bottom: 0.5px solid #d6e3e7; }
  .t tr.note td { font-style: italic; color: #444; } .c { text-align: center; }
  .boxes { width: 100%; margin-top: 8pt; } .boxes td { border: 1px solid #0e5a6e; padding: 2pt 5pt; text-align: right; }
  .bl { font-size: 6.6pt; color: #0e5a6e; } .bv { font-weight: bold; font-size: 9pt; } .aging { margin-top: 4pt; } .aging .bv { font-size: 8pt; font-weight: normal; }
  .fine { font-size: 7pt; margin-top: 8pt; } .fine p { margin: 0 0 3pt; }`,
  });
}

export default {
  name: 'dental-ledger-statement-claim-events-aging-v2',
  font: 'Liberation Sans',
  features: 'general-dentistry ledger statement from its practice program: small report line (printed time, operator, page); guarantor in upper case with a bordered facts grid (account, statement date, patient, billing type, insurance, subscriber ID, last insurance and patient payments with amounts); a balance forward row; Prov column of abbreviated clinicians (dentist, hygienist); Code, Th (tooth or quadrant) and Surf columns; one Amount column with credits after a leading minus; running balance; claim sent and received events as italic rows with amounts in their text; period totals as a row of bordered boxes, an aging and estimate row under it; estimate, aging and a rebilling fee in sentences; provider key; MM/DD/YY',
  content,
  layout,
};
