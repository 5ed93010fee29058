// A plan's quarterly claims statement for a family: one row a claim and no
// service lines, twenty-two claims grouped under a row naming each family
// member (the patient only there), a subtotal per member and a grand total
// that are no boxes, each claim's processed date and status in columns, a
// denied cosmetic claim the member owes, a claim still in process with only
// its billed amount, letter-digit note codes explained under the table.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const NOTES = {
  D1: 'Amount applied to your calendar-year deductible.',
  P1: 'Preventive care paid in full when you use a network provider.',
  C7: 'Cosmetic services are not covered under your plan. You are responsible for the billed amount.',
  PND: 'This claim is still being reviewed. We will send you a notice when it is processed.',
};
const MEMBERS = [['Desmond Achterberg', 'Subscriber'], ['Lucia Achterberg', 'Spouse'], ['Noor Achterberg', 'Dependent'], ['Felix Achterberg', 'Dependent']];
// patient index, claim, provider, date of service, processed, billed, allowed, your share, note
const ROWS = [
  [0, '26011400318', 'Harbor Point Family Medicine', '2026-01-06', '2026-01-14', 215.00, 128.40, 30.00],
  [0, '26012200977', 'Tidewater Imaging Associates', '2026-01-15', '2026-01-22', 1480.00, 412.66, 412.66, 'D1'],
  [0, '26020300455', 'Coastal Physical Therapy', '2026-01-27', '2026-02-03', 340.00, 188.25, 40.00],
  [0, '26021000412', 'Coastal Physical Therapy', '2026-02-03', '2026-02-10', 340.00, 188.25, 40.00],
  [0, '26021800873', 'Coastal Physical Therapy', '2026-02-10', '2026-02-18', 340.00, 188.25, 40.00],
  [0, '26030200196', 'Bayshore Orthopedic Group', '2026-02-24', '2026-03-02', 685.00, 301.70, 60.34],
  [1, '26010900551', "Bayshore Women's Health", '2026-01-05', '2026-01-09', 392.00, 245.10, 0.00, 'P1'],
  [1, '26011600230', 'Meridian Diagnostic Labs', '2026-01-05', '2026-01-16', 286.00, 74.32, 0.00, 'P1'],
  [1, '26020500718', 'Pelican Dermatology', '2026-01-29', '2026-02-05', 260.00, 0, 260.00, 'C7'],
  [1, '26031900064', 'Tidewater Urgent Care', '2026-03-12', '2026-03-19', 310.00, 165.00, 75.00],
  [1, '26032700301', 'Pelican Dermatology', '2026-03-20', null, 425.00, null, null, 'PND'],
  [2, '26011300088', 'Little Harbor Pediatrics', '2026-01-08', '2026-01-13', 198.00, 121.45, 30.00],
  [2, '26012800440', 'Little Harbor Pediatrics', '2026-01-22', '2026-01-28', 145.00, 96.80, 30.00],
  [2, '26021200635', 'Harbor ENT Specialists', '2026-02-06', '2026-02-12', 420.00, 208.90, 50.00],
  [2, '26022500920', 'Tidewater Regional Hospital', '2026-02-17', '2026-02-25', 2940.00, 1118.36, 223.67],
  [2, '26022600121', 'Coastal Emergency Physicians', '2026-02-17', '2026-02-26', 1050.00, 402.18, 80.44],
  [2, '26030900562', 'Little Harbor Pediatrics', '2026-03-03', '2026-03-09', 145.00, 96.80, 30.00],
  [3, '26012000333', 'Little Harbor Pediatrics', '2026-01-14', '2026-01-20', 230.00, 152.60, 0.00, 'P1'],
  [3, '26021700705', 'Meridian Diagnostic Labs', '2026-02-11', '2026-02-17', 64.00, 18.42, 0.00, 'P1'],
  [3, '26031000840', 'Harbor Point Family Medicine', '2026-03-04', '2026-03-10', 215.00, 128.40, 30.00],
  [3, '26031700244', 'Sound Allergy & Asthma Center', '2026-03-11', '2026-03-17', 540.00, 287.15, 57.43],
  [3, '26033000019', 'Tidewater Urgent Care', '2026-03-24', '2026-03-30', 310.00, 165.00, 75.00],
];

const claims = ROWS.map(([who, claim, practice, day, processed, billed, allowed, owe, note]) => {
  const line = { date: day, billed };
  if (processed) {
    const denied = allowed === 0;
    Object.assign(line, { discount: denied ? 0 : cents(billed - allowed), allowed, paid: denied ? 0 : cents(allowed - owe), owe });
  }
  if (note) line.reasonCodes = note;
  return {
    header: { claim, patient: MEMBERS[who][0], practice, processedDate: processed || undefined, remarks: note ? NOTES[note] : undefined },
    lines: [line],
    who,
    status: !processed ? 'IN PROCESS' : allowed === 0 ? 'DENIED' : 'PAID',
  };
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Tidewater Health Plan',
    member: 'Desmond Achterberg',
    memberId: 'TWH884120376',
    group: '0047215-0002',
    appealAddress: ['Tidewater Health Plan Appeals Unit', 'PO Box 25510', 'Norfolk, VA 23541'],
  },
  claims: claims.map(({ header, lines }) => ({ header, lines })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '&mdash;' : money(value, { comma: true }));
  const row = (claim) => {
    const [line] = claim.lines;
    return `<tr><td>${esc(claim.header.claim)}</td><td>${esc(claim.header.practice)}</td><td>${date(line.date, 'mdyy')}</td>`
      + `<td>${claim.header.processedDate ? date(claim.header.processedDate, 'mdyy') : '&mdash;'}</td><td>${claim.status}</td>`
      + `<td class="amt">${m(line.billed)}</td><td class="amt">${m(line.discount)}</td><td class="amt">${m(line.allowed)}</td>`
      + `<td class="amt">${m(line.paid)}</td><td class="amt">${m(line.owe)}</td><td class="note">${esc(line.reasonCodes || '')}</td></tr>`;
  };
  const sub = (label, items, cls) => `<tr class="${cls}"><td colspan="5">${label}</td>${['billed', 'discount', 'allowed', 'paid', 'owe'].map((key) => `<td class="amt">${money(sum(items, key), { comma: true })}</td>`).join('')}<td></td></tr>`;
  const groups = MEMBERS.map(([name, rel], i) => {
    const mine = claims.filter((claim) => claim.who === i);
    return `<tr class="grp"><td colspan="11">${esc(name.toUpperCase())} &nbsp;<span>(${rel})</span></td></tr>${mine.map(row).join('')}${sub(`Subtotal for ${esc(name.split(' ')[0])} &ndash; ${mine.length} claims`, mine.map((claim) => claim.lines[0]), 'sub')}`;
  }).join('\n');
  const all = claims.map((claim) => claim.lines[0]);
  const legend = Object.entries(NOTES).map(([code, text]) => `<tr><td class="code">${code}</td><td>${esc(text)}</td></tr>`).join('');
  const body = `<div class="head"><div><div class="plan">${esc(h.plan)}</div><div>PO Box 25500 &middot; Norfolk, VA 23541 &middot; Member Services 1-800-555-0143</div></div>
<div class="title"><div class="t">Quarterly Claims Statement</div><div>Claims processed January 1 &ndash; March 31, 2026 &middot; Statement date ${date('2026-04-06', 'mdy')}</div><div class="nb">THIS IS NOT A BILL</div></div></div>
<div class="idrow"><div><span>Subscriber</span>${esc(h.member)}</div><div><span>Member ID</span>${esc(h.memberId)}</div><div><span>Group</span>${esc(h.group)}</div>
<div><span>Plan</span>Tidewater Choice PPO 1500</div><div><span>Claims on this statement</span>${claims.length}</div></div>
<table class="reg"><thead><tr><th>Claim Number</th><th>Provider</th><th>Service<br>Date</th><th>Processed</th><th>Status</th><th class="amt">Amount<br>Billed</th>
<th class="amt">Network<br>Discount</th><th class="amt">Allowed<br>Amount</th><th class="amt">Plan<br>Paid</th><th class="amt">Your<br>Share</th><th>Notes</th></tr></thead>
<tbody>${groups}
${sub('Family total for this quarter', all, 'tot')}</tbody></table>
<div class="below"><div class="legend"><div class="lt">Notes</div><table>${legend}</table></div>
<div class="acc"><div class="lt">Where you stand for 2026</div>
<p>Family deductible: ${money(412.66, { dollar: true })} met of ${money(3000, { dollar: true, comma: true })}. Family out-of-pocket: ${money(sum(all, 'owe'), { dollar: true, comma: true })} of ${money(9000, { dollar: true, comma: true })}.
Your network discounts this quarter saved your family ${money(sum(all, 'discount'), { dollar: true, comma: true })}.</p></div></div>
<p class="fine">Your Share is what the provider may bill you; you may have paid some of it at the time of service. To see the service lines of any claim, sign in at
tidewaterhealth.example or call Member Services. If you disagree with how a claim was processed you may ask for an appeal within 180 days of the date it was processed. Write to
Tidewater Health Plan Appeals Unit, PO Box 25510, Norfolk, VA 23541, and include the claim number.</p>`;
  return page({
    title: 'Quarterly Claims Statement', font, size: '7.8pt', margin: '0.45in', paper: 'Letter landscape', body, css: `
  .head { display: flex; justify-content: space-between; border-bottom: 2pt solid #0b5394; padding-bottom: 4pt; }
  .plan { font-size: 15pt; font-weight: bold; color: #0b5394; } .title { text-align: right; } .t { font-size: 12pt; font-weight: bold; }
  .nb { font-weight: bold; letter-spacing: 1pt; margin-top: 2pt; }
  .idrow { display: flex; gap: 26pt; margin: 6pt 0; } .idrow span { display: block; font-size: 6.5pt; color: #555; }
  table.reg { width: 100%; } .reg th { background: #0b5394; color: #fff; padding: 2pt 4pt; vertical-align: bottom; font-size: 7pt; }
  .reg td { padding: 1.3pt 4pt; border-bottom: 0.4pt solid #ccd; } .reg .grp td { background: #dde7f3; font-weight: bold; padding-top: 3pt; }
  .grp span { font-weight: normal; } .reg .sub td { font-style: italic; border-bottom: 1pt solid #0b5394; }
  .reg .tot td { font-weight: bold; border-top: 1.5pt solid #0b5394; border-bottom: none; } .note { text-align: center; }
  .below { display: flex; gap: 20pt; margin-top: 8pt; } .legend { flex: 1.4; } .acc { flex: 1; border: 0.8pt solid #0b5394; padding: 3pt 6pt; }
  .lt { font-weight: bold; margin-bottom: 2pt; } .legend td { padding: 0.5pt 4pt 0.5pt 0; } .legend .code { font-weight: bold; }
  .acc p { margin: 0; } .fine { font-size: 6.8pt; margin-top: 8pt; }`,
  });
}

export default {
  name: 'eob-quarterly-claims-register-member-groups-landscape-w3',
  font: 'Liberation Sans',
  features: 'family quarterly claims statement, landscape: one row a claim with no service lines, twenty-two claims grouped under shaded rows naming each family member and relationship (the patient only in that row); Claim Number, Provider, Service Date, Processed, Status, then Amount Billed / Network Discount / Allowed Amount / Plan Paid / Your Share and a Notes column; italic subtotals per member and a family total row; a denied cosmetic claim at 0.00 allowed and paid that the member owes; a claim in process with only its billed amount and dashes; note codes explained under the table beside a boxed deductible and out-of-pocket sentence; appeal address in small print; MM/DD/YY',
  content,
  layout,
};
