// A university student health insurance plan's EOB: one table for the whole
// mailing, its lines grouped under a provider-and-date row that holds the
// claim, rendering clinician and network, a subtotal after each group with
// the payment made to that provider, a grand total, remark codes on the
// lines and explained after; referral and accumulator notes in fine print;
// MM-DD-YYYY.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];

const groups = [
  {
    day: '2025-09-22',
    header: { claim: 'SH25-0922-04417', practice: 'Cardinal Ridge Student Health Center', doctor: 'Priya Nandakumar, NP', network: 'In network', payee: 'Cardinal Ridge Student Health Center', checkNo: '60018842' },
    items: [
      { code: '99213', desc: 'Office visit, established patient', billed: 120.00, allowed: 120.00, reasonCodes: 'S01' },
      { code: '87880', modifiers: 'QW', desc: 'Rapid strep test', billed: 28.00, allowed: 28.00, reasonCodes: 'S01' },
    ],
  },
  {
    day: '2025-10-03',
    header: { claim: 'SH25-1003-11860', practice: 'Lakeshore UrgentCare - Midtown', doctor: 'Owen T. Radcliffe, MD', npi: '1730486152', network: 'In network', payee: 'Lakeshore UrgentCare', checkNo: '60019377' },
    items: [
      { code: 'S9083', desc: 'Urgent care global fee', billed: 245.00, allowed: 168.00, copay: 35.00 },
      { code: '73610', desc: 'X-ray ankle, 3 views', billed: 190.00, allowed: 54.16, deductible: 54.16, reasonCodes: 'D02' },
      { code: 'L4361', desc: 'Walking boot, pneumatic', billed: 165.00, allowed: 118.90, coinsurance: 23.78 },
    ],
  },
  {
    day: '2025-10-09',
    header: { claim: 'SH25-1009-12205', practice: 'Harborview Orthopedic Group', doctor: 'Lydia Ferreira-Chang, MD', npi: '1396027745', network: 'In network', payee: 'Harborview Orthopedic Group', checkNo: '60019630' },
    items: [
      { code: '99203', desc: 'New patient visit', billed: 260.00, allowed: 139.55, copay: 40.00, coinsurance: 29.86, reasonCodes: 'R11' },
    ],
  },
];

const REMARKS = {
  S01: 'Services at the Student Health Center are paid at 100%. You owe nothing.',
  D02: 'Applied to your plan-year deductible.',
  R11: 'Seen without a Student Health Center referral. Coinsurance is 30% instead of 20%.',
};

const claims = groups.map((group) => {
  const lines = printedAmounts(group.items.map((item) => eobLine({ date: group.day, ...item })), AMOUNTS);
  const codes = [...new Set(lines.map((line) => line.reasonCodes).filter(Boolean))];
  return {
    header: { ...group.header, patient: 'Tomasz J. Wieczorek', ...(codes.length ? { remarks: codes.map((code) => `${code} ${REMARKS[code]}`).join(' ') } : {}), ...claimTotals(lines) },
    lines,
  };
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Cardinal Ridge University Student Health Insurance Plan',
    member: 'Tomasz J. Wieczorek',
    memberId: 'CRU2204719',
    group: 'SHIP-2025-26-0318',
    processedDate: '2025-10-20',
  },
  claims,
};

function layout(c, font) {
  const { header: h } = c;
  const n = (value) => money(value, { comma: true });
  const d = (iso) => date(iso, 'mdy-dash');
  const span = 2 + AMOUNTS.length + 1;
  const rows = c.claims.map(({ header: ch, lines: items }) => {
    const where = [`<b>${esc(ch.practice)}</b>`, esc(ch.doctor), ch.npi ? `NPI ${esc(ch.npi)}` : '', esc(ch.network)].filter(Boolean).join(' &middot; ');
    const group = `<tr class="grp"><td colspan="${span - 4}">${d(items[0].date)} &nbsp; ${where}</td><td colspan="4" class="cl">Claim ${esc(ch.claim)}</td></tr>`;
    const lineRows = items.map((item) => `<tr><td class="in">${esc(item.desc)}</td><td>${esc(item.code)}${item.modifiers ? `-${esc(item.modifiers)}` : ''}</td>${amountCells(item, AMOUNTS, n)}<td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n');
    const sub = `<tr class="sub"><td colspan="2">Subtotal &nbsp;<span class="pay">paid to ${esc(ch.payee)}, check ${esc(ch.checkNo)}</span></td>${amountCells(sums(items, AMOUNTS), AMOUNTS, n)}<td></td></tr>`;
    return [group, lineRows, sub].join('\n');
  }).join('\n');
  const grand = sums(c.claims.flatMap((claim) => claim.lines), AMOUNTS);
  const body = `<div class="mast"><div><div class="school">CARDINAL RIDGE UNIVERSITY</div><div>Student Health Insurance Plan &middot; underwritten by Meridian Collegiate Assurance Co.</div></div>
<div class="eob">Explanation of Benefits<br><span>This is not a bill</span></div></div>
<table class="who"><tr><td>Insured student<br><b>${esc(h.member)}</b></td><td>Student ID / Member ID<br><b>${esc(h.memberId)}</b></td><td>Group/Policy No.<br><b>${esc(h.group)}</b></td><td>Plan year<br><b>08-15-2025 to 08-14-2026</b></td><td>Date processed<br><b>${d(h.processedDate)}</b></td></tr></table>
<table class="grid"><thead><tr><th>Service</th><th>Code</th><th class="amt">Billed</th><th class="amt">PPO<br>Savings</th><th class="amt">Covered<br>Amount</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coinsurance</th><th class="amt">Paid by<br>Plan</th><th class="amt">Your<br>Share</th><th>Rmk</th></tr></thead>
<tbody>${rows}
<tr class="grand"><td colspan="2">Total for this statement</td>${amountCells(grand, AMOUNTS, n)}<td></td></tr></tbody></table>
<div class="rmk"><b>Remarks</b>${Object.entries(REMARKS).map(([code, text]) => `<div>${esc(code)} &ndash; ${esc(text)}</div>`).join('')}</div>
<p class="fine">Plan-year accumulators as of ${d(h.processedDate)}: deductible ${money(54.16, { dollar: true })} of ${money(350, { dollar: true })} met; out-of-pocket ${money(182.80, { dollar: true })} of ${money(3500, { dollar: true })} met. Visit the Student Health Center first for a referral to keep your coinsurance at 20%. Questions: Meridian Collegiate Assurance, Student Plans Unit, 1-888-555-0147. You may appeal any decision within 180 days of this notice.</p>`;
  return page({
    title: 'Student Health Insurance Plan - Explanation of Benefits', font, size: '7.8pt', body, css: `
  .mast { display: flex; justify-content: space-between; border-bottom: 2px solid #8b1a1a; padding-bottom: 3pt; }
  .school { font-size: 13pt; font-weight: bold; color: #8b1a1a; letter-spacing: 1pt; }
  .eob { text-align: right; font-size: 11pt; font-weight: bold; } .eob span { font-size: 7.5pt; font-weight: normal; }
  .who { width: 100%; margin: 6pt 0 8pt; } .who td { border: 0.5px solid #999; padding: 2pt 4pt; font-size: 7pt; } .who b { font-size: 8.5pt; }
  .grid { width: 100%; } .grid th { border-top: 1.5px solid #000; border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; }
  .grid td { padding: 1.5pt 2pt; } .in { padding-left: 12pt !important; }
  .grp td { background: #f1e4e4; padding-top: 4pt !important; border-top: 0.5px solid #8b1a1a; } .cl { text-align: right; font-weight: bold; white-space: nowrap; }
  .sub td { border-top: 0.5px dotted #000; font-style: italic; } .pay { font-size: 7pt; }
  .grand td { border-top: 1.5px double #000; font-weight: bold; padding-top: 3pt; }
  .rmk { margin-top: 8pt; } .rmk div { margin-left: 8pt; }
  .fine { font-size: 6.8pt; margin-top: 8pt; }`,
  });
}

export default {
  name: 'student-plan-provider-date-groups-m3',
  font: 'DejaVu Serif',
  content,
  layout,
};
