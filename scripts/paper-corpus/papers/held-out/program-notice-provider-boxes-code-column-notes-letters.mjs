// A government health program's quarterly summary notice grouped by provider:
// a glance box of totals on top, then each provider in a bordered box (name
// and address, claim number, referring doctor) with its services in a table
// whose code is a column of its own, amounts charged / approved / paid to the
// provider / the most you can be billed, a Yes/No column, note letters, and a
// claim total. Dates as DD-MON-YYYY; the notice date is no processed date.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const NOTES = {
  a: 'a. This service was approved; you may owe 20% of the approved amount.',
  b: 'b. Screening services are paid in full; you do not owe anything for them.',
  c: 'c. Your claim information has been sent to your supplemental insurer, Granite State Retirees Plan.',
};
const SHOWN = ['billed', 'allowed', 'paid', 'owe'];
const group = (practice, address, claim, referred, rows) => {
  const lines = printedAmounts(rows.map(([day, code, desc, billed, allowed, coinsurance, notes]) => ({
    ...eobLine({ date: day, code, desc, billed, allowed, coinsurance }), reasonCodes: notes.join(', '),
  })), SHOWN);
  const letters = [...new Set(rows.flatMap((row) => row[6]))].sort();
  return {
    address, referred, letters,
    header: { claim, practice, remarks: letters.map((letter) => NOTES[letter]).join(' '), ...claimTotals(lines) },
    lines,
  };
};

const content = {
  kind: 'eob',
  header: {
    plan: 'National Senior Health Coverage Program',
    member: 'Philippa Ormsby',
    memberId: '7KW2-TQ8-MN41',
    appealBy: '2025-07-30',
  },
  claims: [
    group('Seaview Cardiology Group', '400 Harbor Blvd, Portsmouth, NH 03801', '12-25-088-41920-000', 'Dr. Alden Pike', [
      ['2025-01-14', '99214', 'Office/outpatient visit, established', 265.00, 131.70, 26.34, ['a', 'c']],
      ['2025-01-14', '93000', 'Electrocardiogram, complete', 72.00, 16.92, 3.38, ['a', 'c']],
      ['2025-02-06', '93306', 'Echocardiography, complete', 890.00, 214.77, 42.95, ['a', 'c']],
    ]),
    group('Pelican Bay Imaging LLC', '12 Marsh Rd, Dover, NH 03820', '12-25-091-00573-000', 'Dr. Alden Pike', [
      ['2025-02-19', '71046', 'Chest x-ray, 2 views', 180.00, 32.15, 6.43, ['a', 'c']],
      ['2025-02-19', '77067', 'Screening mammography, bilateral', 410.00, 136.40, 0, ['b']],
    ]),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const d = (iso) => date(iso, 'dmon');
  const all = c.claims.flatMap((k) => k.lines);
  const boxes = c.claims.map((k) => {
    const rows = k.lines.map((l) => `<tr><td class="nowrap">${d(l.date)}</td><td>${esc(l.code)}</td><td>${esc(l.desc)}</td><td>Yes</td>`
      + `<td class="amt">${m(l.billed)}</td><td class="amt">${m(l.allowed)}</td><td class="amt">${m(l.paid)}</td><td class="amt">${m(l.owe)}</td><td>${esc(l.reasonCodes)}</td></tr>`).join('\n');
    return `<div class="prov"><div class="pn"><b>${esc(k.header.practice)}</b>, ${esc(k.address)}</div>
<div class="pm">Claim number ${esc(k.header.claim)} &nbsp;·&nbsp; Referred by ${esc(k.referred)}</div>
<table class="svc"><thead><tr><th>Date</th><th>Code</th><th>Service Provided</th><th>Approved?</th><th class="amt">Amount<br>Charged</th><th class="amt">Program<br>Approved</th>
<th class="amt">Program Paid<br>Provider</th><th class="amt">Most You Can<br>Be Billed</th><th>Notes</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="4">Total for this claim</td><td class="amt">${m(k.header.totalBilled)}</td><td class="amt">${m(k.header.totalAllowed)}</td><td class="amt">${m(k.header.totalPaid)}</td><td class="amt">${m(k.header.totalOwe)}</td><td></td></tr>
</tbody></table>
<div class="notes"><b>Notes for this claim</b>${k.letters.map((letter) => `<div>${esc(NOTES[letter])}</div>`).join('')}</div></div>`;
  }).join('\n');
  const body = `<div class="head"><div><div class="t">${esc(h.plan)}</div><div class="s">Quarterly Summary Notice · Outpatient and Doctor Services</div></div>
<div class="who"><div>${esc(h.member)}</div><div>Program Number ${esc(h.memberId)}</div><div>Notice Date ${d('2025-04-01')}</div><div>Covers claims processed ${d('2025-01-01')} through ${d('2025-03-31')}</div></div></div>
<div class="glance"><b>Your claims at a glance.</b> Providers charged ${m(sum(all, 'billed'))} in total; the program paid ${m(sum(all, 'paid'))};
the most you can be billed is ${m(sum(all, 'owe'))}. You have met the $257.00 deductible for 2025.</div>
<h3>Your claims, by provider</h3>
${boxes}
<p class="fine">If you disagree with a decision on this notice, you may ask for a redetermination. Your request must reach us by ${d(h.appealBy)}.</p>`;
  return page({
    title: 'Quarterly Summary Notice', font, size: '8.5pt', margin: '0.5in 0.6in', body, css: `
  .head { display: flex; justify-content: space-between; border-bottom: 2px solid #2a4d69; padding-bottom: 4pt; }
  .t { font-size: 14pt; font-weight: bold; color: #2a4d69; } .who { text-align: right; }
  .glance { background: #e8eef3; padding: 5pt 8pt; margin: 8pt 0; }
  h3 { font-size: 10pt; margin: 8pt 0 4pt; }
  .prov { border: 1px solid #2a4d69; padding: 4pt 6pt; margin-bottom: 8pt; } .pm { margin: 2pt 0 4pt; }
  .svc { width: 100%; } .svc th { font-size: 7.5pt; border-bottom: 1px solid #2a4d69; padding: 2pt 3pt; vertical-align: bottom; } .svc td { padding: 2pt 3pt; }
  .svc .tot td { font-weight: bold; border-top: 0.5px solid #2a4d69; }
  .notes { margin-top: 3pt; font-size: 8pt; } .notes div { margin-left: 8pt; } .fine { font-size: 7.5pt; margin-top: 8pt; }`,
  });
}

export default {
  name: 'program-notice-provider-boxes-code-column-notes-letters',
  font: 'Nimbus Sans',
  features: 'government program summary notice: a glance box of totals, each provider a bordered box with claim number and referring doctor, a Code column, Approved? Yes/No, "Most You Can Be Billed", note letters joined, claim totals; notice date and processing period no processed date; DD-MON-YYYY',
  content,
  layout,
};
