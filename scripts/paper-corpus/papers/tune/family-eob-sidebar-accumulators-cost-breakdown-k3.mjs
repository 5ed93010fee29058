// A family EOB in two columns: a narrow sidebar holds the subscriber, the
// family's members with their deductible and out-of-pocket progress and the
// plan's phone numbers; the wide column holds one compact claim per member,
// each with a single "Your cost" column explained in a sentence under it
// (copay, deductible, coinsurance), the payment sent, and note codes
// explained at the very end.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums, cents } from '../../amounts.mjs';
import { page, table, amountColumns } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'notCovered', 'paid', 'owe'];
const SHARES = ['copay', 'deductible', 'coinsurance'];

// The paper prints no column for the shares: they are told in the sentence
// under each claim, so they leave the lines and the truth.
const strip = (items) => printedAmounts(items, AMOUNTS);

const sonRaw = [
  eobLine({ date: '2026-01-31', code: 'S9083', desc: 'Urgent care visit', billed: 210.00, allowed: 142.00, copay: 50.00 }),
  eobLine({ date: '2026-01-31', code: '87880', modifiers: 'QW', desc: 'Strep test, rapid', billed: 48.00, allowed: 16.35 }),
];
const spouseRaw = [
  eobLine({ date: '2026-02-07', code: '99284', desc: 'Emergency room visit, physician', billed: 690.00, allowed: 268.90, deductible: 268.90 }),
  eobLine({ date: '2026-02-07', code: '12002', desc: 'Simple wound repair, up to 7.5 cm', billed: 455.00, allowed: 171.44, deductible: 81.10, coinsurance: 18.07 }),
];
const memberRaw = [
  eobLine({ date: '2026-02-12', code: '99243', desc: 'Office consultation', billed: 330.00, allowed: 0.00, notCovered: 330.00, reasonCodes: 'NC4' }),
  eobLine({ date: '2026-02-12', code: '93000', desc: 'Electrocardiogram, complete', billed: 95.00, allowed: 22.18, coinsurance: 4.44, reasonCodes: 'CO2' }),
  eobLine({ date: '2026-02-12', code: '93306', desc: 'Echocardiogram, complete', billed: 1280.00, allowed: 402.77, coinsurance: 80.55, reasonCodes: 'CO2' }),
];

const NOTES = [
  ['CO2', 'Your coinsurance is 20% of the allowed amount after the deductible is met.'],
  ['NC4', 'Consultation codes are not a covered benefit under this plan. You are responsible for this amount.'],
];

const claim = (raw, header) => {
  const lines = strip(raw);
  return { header: { ...header, ...claimTotals(lines) }, lines, shares: sums(raw, SHARES) };
};

const content = {
  kind: 'eob',
  header: {
    plan: 'Bluewater Family Health Plan',
    member: 'Anders Lind',
    memberId: 'BWF 70318842 01',
    group: 'ORCA-22841',
    processedDate: '2026-02-27',
  },
  claims: [
    claim(sonRaw, { claim: 'BW26-031-55810', patient: 'Jonah Reyes-Lind', practice: 'QuickPath Urgent Care - Fremont', network: 'In network', payee: 'QuickPath Urgent Care', checkNo: '3309142' }),
    claim(spouseRaw, { claim: 'BW26-038-60127', patient: 'Marisol Reyes-Lind', practice: 'Cascade Emergency Physicians', doctor: 'Dana Whitcomb, DO', network: 'In network', payee: 'Cascade Emergency Physicians', checkNo: '3309177' }),
    claim(memberRaw, {
      claim: 'BW26-043-61952', patient: 'Anders Lind', practice: 'Puget Heart & Vascular', doctor: 'Ines Carvalho, MD', network: 'In network',
      payee: 'Puget Heart & Vascular', checkNo: '3309203', remarks: NOTES.map(([code, text]) => `${code} ${text}`).join(' '),
    }),
  ],
  // Plan-year progress shown in the sidebar; no box takes it.
  family: [
    { name: 'Anders Lind', role: 'Subscriber', deductible: '$1,500.00 of $1,500.00', oop: '$1,620.41 of $4,000.00' },
    { name: 'Marisol Reyes-Lind', role: 'Spouse', deductible: '$350.00 of $1,500.00', oop: '$368.07 of $4,000.00' },
    { name: 'Jonah Reyes-Lind', role: 'Son', deductible: '$0.00 of $1,500.00', oop: '$50.00 of $4,000.00' },
  ],
};

function layout(c, font) {
  const { header: h, claims, family } = c;
  const m = (value) => money(value, { dollar: true });
  const columns = [
    { head: 'Date', cls: 'nowrap', value: (item) => date(item.date, 'mdy-dash') },
    { head: 'Code', cls: 'nowrap', value: (item) => [item.code, item.modifiers].filter(Boolean).join('-') },
    { head: 'What was done', value: (item) => item.desc },
    ...amountColumns([['Billed', 'billed'], ['Plan allows', 'allowed'], ['Not covered', 'notCovered'], ['Plan paid', 'paid'], ['Your cost', 'owe']], m),
    { head: 'Note', value: (item) => item.reasonCodes },
  ];
  const block = (one) => {
    const k = one.header;
    const t = sums(one.lines, AMOUNTS);
    const total = { html: `<tr class="tot"><td colspan="3">Total for this claim</td><td class="amt">${m(t.billed)}</td><td class="amt">${m(t.allowed)}</td><td class="amt">${m(t.notCovered)}</td><td class="amt">${m(t.paid)}</td><td class="amt">${m(t.owe)}</td><td></td></tr>` };
    const parts = [['copay', one.shares.copay], ['deductible', one.shares.deductible], ['coinsurance', one.shares.coinsurance]]
      .filter(([, value]) => value > 0).map(([word, value]) => `${m(value)} ${word}`);
    const notCovered = t.notCovered > 0 ? ` and ${m(t.notCovered)} not covered` : '';
    const sentence = parts.length || notCovered
      ? `Your cost is made up of ${parts.join(', ') || 'nothing from your benefits'}${notCovered}.` : 'You owe nothing for this claim.';
    return `<div class="claim"><div class="ch"><b>${esc(k.patient)}</b><span>Claim # ${esc(k.claim)}</span></div>
<div class="prov">${esc(k.practice)}${k.doctor ? `, ${esc(k.doctor)}` : ''} &middot; ${esc(k.network)} provider</div>
${table(columns, [...one.lines, total], { cls: 'items' })}
<div class="say">${sentence} We sent ${m(k.totalPaid)} to ${esc(k.payee)}, check no. ${esc(k.checkNo)}.</div></div>`;
  };
  const owed = cents(claims.reduce((total, one) => total + one.header.totalOwe, 0));
  const side = `<aside>
<div class="brand">${esc(h.plan)}</div>
<div class="sb"><small>Subscriber</small><br><b>${esc(h.member)}</b><br><small>Member ID</small><br>${esc(h.memberId)}<br><small>Group</small><br>${esc(h.group)}<br><small>Processed</small><br>${date(h.processedDate, 'mdy-dash')}</div>
<div class="sb"><b>Your family this plan year</b>${family.map((one) => `<div class="fm"><b>${esc(one.name)}</b> (${esc(one.role)})<br>Deductible: ${esc(one.deductible)}<br>Out-of-pocket: ${esc(one.oop)}</div>`).join('')}</div>
<div class="sb"><b>Questions?</b><br>Member Services<br>1-800-555-0142<br>TTY 711<br>Mon-Fri 7am-7pm</div>
</aside>`;
  const body = `<div class="wrap">${side}
<main><h1>Explanation of Benefits</h1><div class="nb">This is not a bill. Across these ${claims.length} claims your family's cost is ${m(owed)}.</div>
${claims.map(block).join('\n')}
<div class="notes"><b>Notes</b>${NOTES.map(([code, text]) => `<p><b>${esc(code)}</b> ${esc(text)}</p>`).join('')}</div>
</main></div>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', margin: '0.5in', body, css: `
  .wrap { display: flex; gap: 12pt; } aside { width: 128pt; flex: none; background: #eef3ef; padding: 8pt; } main { flex: 1; }
  .brand { font-size: 12pt; font-weight: bold; color: #2f5d3a; margin-bottom: 8pt; } .sb { margin-bottom: 10pt; line-height: 1.35; } .sb small { color: #555; }
  .fm { margin-top: 5pt; font-size: 7.5pt; }
  h1 { font-size: 15pt; margin: 0; color: #2f5d3a; } .nb { margin: 2pt 0 8pt; }
  .claim { border-top: 2px solid #2f5d3a; padding-top: 3pt; margin-bottom: 10pt; } .ch { display: flex; justify-content: space-between; font-size: 9.5pt; } .prov { color: #333; margin: 1pt 0 3pt; }
  .items { width: 100%; } .items th { font-size: 7pt; border-bottom: 1px solid #999; padding: 2pt; } .items td { padding: 2pt; } .tot td { font-weight: bold; border-top: 1px solid #999; }
  .say { font-size: 7.5pt; margin-top: 3pt; } .notes p { margin: 2pt 0; }`,
  });
}

export default {
  name: 'family-eob-sidebar-accumulators-cost-breakdown-k3',
  font: 'Liberation Sans',
  features: 'family EOB in two columns: a shaded sidebar (subscriber, ID, group, processed date, each member\'s deductible and out-of-pocket progress, phone numbers) and one compact claim per member; a single "Your cost" column with copay, deductible and coinsurance told in a sentence under each claim; payee and check in a sentence; code with modifier joined by a hyphen; notes explained at the end; MM-DD-YYYY',
  content,
  layout,
};
