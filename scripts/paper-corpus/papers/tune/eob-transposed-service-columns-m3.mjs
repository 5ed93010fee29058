// A point-of-service plan's EOB that turns the grid on its side: each
// service is a column headed by its date, code and description, the amounts
// are rows labelled at the left (charged down to what you owe), and a Claim
// Total column closes each claim; claim facts in a bordered two-row box
// above; remark codes in a row of their own and explained under the claim;
// payee and check number at the foot of each claim; "9 October 2025"
// dates in the heading and MM/DD/YYYY in the columns.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const ROWS = [
  ['Amount charged', 'billed'],
  ['Network discount', 'discount'],
  ['Allowed amount', 'allowed'],
  ['Not covered', 'notCovered'],
  ['Deductible', 'deductible'],
  ['Copay', 'copay'],
  ['Coinsurance', 'coinsurance'],
  ['Plan paid', 'paid'],
  ['You owe', 'owe'],
];
const AMOUNTS = ROWS.map(([, key]) => key);

const REMARKS = {
  A12: 'Covered under your specialist copay.',
  B40: 'Allergy serum is limited to 2 vials a plan year; this vial is over the limit and not covered.',
  C03: 'Applied to your deductible.',
};

const allergyLines = printedAmounts([
  eobLine({ date: '2025-09-11', code: '99243', desc: 'Office consultation', billed: 340.00, allowed: 171.25, copay: 60.00, reasonCodes: 'A12' }),
  eobLine({ date: '2025-09-11', code: '95004', desc: 'Percutaneous allergy tests', billed: 420.00, allowed: 112.80, coinsurance: 22.56 }),
  eobLine({ date: '2025-09-25', code: '95165', desc: 'Allergen immunotherapy vial', billed: 275.00, allowed: 0, notCovered: 275.00, reasonCodes: 'B40' }),
], AMOUNTS);

const sleepLines = printedAmounts([
  eobLine({ date: '2025-09-30', code: '95806', desc: 'Home sleep study', billed: 610.00, allowed: 188.44, deductible: 188.44, reasonCodes: 'C03' }),
  eobLine({ date: '2025-09-30', code: 'E0601', modifiers: 'RR', desc: 'CPAP device, rental', billed: 145.00, allowed: 86.30, coinsurance: 17.26 }),
], AMOUNTS);

const remarksOf = (items) => [...new Set(items.map((item) => item.reasonCodes).filter(Boolean))].map((code) => `${code} ${REMARKS[code]}`).join(' ');

const content = {
  kind: 'eob',
  header: {
    plan: 'Cascade Heritage POS Plan',
    member: 'Henrietta V. Szabo',
    memberId: 'W58-331-9047',
    group: 'POS-11873',
    processedDate: '2025-10-09',
  },
  claims: [
    {
      header: {
        claim: 'C2510-0066721', patient: 'Henrietta V. Szabo', practice: 'Timberline Allergy & Asthma Clinic',
        doctor: 'Bernard K. Oyelaran, MD', npi: '1265093318', network: 'In network', payee: 'Timberline Allergy & Asthma Clinic', checkNo: '7100458823',
        remarks: remarksOf(allergyLines), ...claimTotals(allergyLines),
      },
      lines: allergyLines,
    },
    {
      header: {
        claim: 'C2510-0069054', patient: 'Henrietta V. Szabo', practice: 'Restwell Sleep Diagnostics',
        npi: '1831752046', tin: '47-3390218', network: 'In network', payee: 'Restwell Sleep Diagnostics', checkNo: '7100459107',
        remarks: remarksOf(sleepLines), ...claimTotals(sleepLines),
      },
      lines: sleepLines,
    },
  ],
};

function layout(c, font) {
  const { header: h } = c;
  const n = (value) => money(value, { comma: true });
  const claimBlock = ({ header: ch, lines: items }, i) => {
    const totals = sums(items, AMOUNTS);
    const head = `<tr class="svc"><th class="lab">Claim line</th>${items.map((item, k) => `<th class="amt">${k + 1}<br>${date(item.date)}<br>${esc(item.code)}${item.modifiers ? ` ${esc(item.modifiers)}` : ''}<br><span class="desc">${esc(item.desc)}</span></th>`).join('')}<th class="amt tc">Claim<br>Total</th></tr>`;
    const rows = ROWS.map(([label, key]) => `<tr class="${key === 'owe' ? 'owe' : key === 'paid' ? 'paid' : ''}"><td class="lab">${label}</td>${items.map((item) => `<td class="amt">${n(item[key])}</td>`).join('')}<td class="amt tc">${n(totals[key])}</td></tr>`).join('\n');
    const codes = `<tr class="rc"><td class="lab">Remark code</td>${items.map((item) => `<td class="amt">${esc(item.reasonCodes || '')}</td>`).join('')}<td class="tc"></td></tr>`;
    const facts = `<table class="facts"><tr><td><span>Claim</span>${esc(ch.claim)}</td><td><span>Patient</span>${esc(ch.patient)}</td><td><span>Provider</span>${esc(ch.practice)}</td><td><span>Network</span>${esc(ch.network)}</td></tr>
<tr><td><span>Provider NPI</span>${esc(ch.npi)}</td><td>${ch.doctor ? `<span>Treating physician</span>${esc(ch.doctor)}` : ''}</td><td>${ch.tin ? `<span>Tax ID</span>${esc(ch.tin)}` : ''}</td><td></td></tr></table>`;
    const codesUsed = [...new Set(items.map((item) => item.reasonCodes).filter(Boolean))];
    return `<h2>Claim ${i + 1}</h2>${facts}
<table class="tx">${head}\n${rows}\n${codes}</table>
<div class="rmk">${codesUsed.map((code) => `<div><b>${esc(code)}</b>&ensp;${esc(REMARKS[code])}</div>`).join('')}</div>
<div class="foot">Payee: ${esc(ch.payee)} &emsp; Check number: ${esc(ch.checkNo)} &emsp; Amount: ${money(ch.totalPaid, { dollar: true })}</div>`;
  };
  const body = `<div class="mast"><div><div class="logo">CASCADE HERITAGE</div><div class="tag">Health Cooperative</div></div>
<div class="who">${esc(h.member)}<br>1187 Larkspur Terrace<br>Bend, OR 97702</div>
<table class="ids"><tr><td>Statement of benefits</td><td>${date(h.processedDate, 'dmonth')}</td></tr><tr><td>Plan</td><td>${esc(h.plan)}</td></tr><tr><td>Subscriber</td><td>${esc(h.member)}</td></tr><tr><td>Subscriber ID</td><td>${esc(h.memberId)}</td></tr><tr><td>Group</td><td>${esc(h.group)}</td></tr><tr><td>Processed</td><td>${date(h.processedDate)}</td></tr></table></div>
<p class="nb">THIS IS NOT A BILL. Read each claim from top to bottom: the amount charged, less the network discount, is the allowed amount; the plan pays the allowed amount after your deductible, copay and coinsurance.</p>
${c.claims.map(claimBlock).join('\n')}
<p class="fine">As of ${date(h.processedDate, 'dmonth')} you have paid ${money(1188.44, { dollar: true })} toward your ${money(1500, { dollar: true })} deductible and ${money(1663.70, { dollar: true })} toward your ${money(6350, { dollar: true })} out-of-pocket limit. To appeal, write within 180 days to Cascade Heritage Member Appeals, PO Box 2210, Portland, OR 97208.</p>`;
  return page({
    title: 'Statement of Benefits', font, size: '7.8pt', body, css: `
  .mast { display: flex; justify-content: space-between; gap: 20pt; border-bottom: 1px solid #000; padding-bottom: 6pt; }
  .logo { font-size: 15pt; font-weight: bold; letter-spacing: 2pt; white-space: nowrap; } .tag { font-style: italic; }
  .who { margin-top: 24pt; white-space: nowrap; } .ids td { padding: 1pt 6pt; white-space: nowrap; } .ids td:first-child { color: #555; }
  .nb { font-size: 7.2pt; margin: 6pt 0; }
  h2 { font-size: 10pt; margin: 10pt 0 3pt; border-bottom: 2px solid #000; }
  .facts { width: 100%; border: 1px solid #000; } .facts td { border: 0.5px solid #888; padding: 2pt 4pt; width: 25%; }
  .facts span { display: block; font-size: 6.5pt; color: #555; }
  .tx { width: 100%; margin-top: 4pt; } .tx th, .tx td { padding: 1.5pt 5pt; border-bottom: 0.5px solid #ccc; }
  .svc th { vertical-align: bottom; border-bottom: 1px solid #000; } .desc { font-weight: normal; font-size: 7pt; }
  .lab { width: 110pt; } .tc { border-left: 1px solid #000; font-weight: bold; background: #f0f0f0; }
  .paid td { border-top: 1px solid #000; } .owe td { font-weight: bold; } .rc td { font-size: 7pt; border-bottom: none; }
  .rmk { margin: 3pt 0 0 6pt; font-size: 7pt; } .foot { margin-top: 3pt; font-style: italic; }
  .fine { font-size: 6.8pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'eob-transposed-service-columns-m3',
  font: 'URW Bookman',
  features: 'grid on its side: one column per service headed by line number, date, code and description, amount rows labelled at the left from charged to you owe, a shaded Claim Total column; a remark code row; claim facts in a bordered box of small labels over values; payee, check number and amount at each claim\'s foot; "9 October 2025" and MM/DD/YYYY',
  content,
  layout,
};
