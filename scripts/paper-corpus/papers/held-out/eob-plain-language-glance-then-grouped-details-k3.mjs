// A modern plain-language EOB: page 1 greets the member and sums up each
// claim in a row of three big figures (billed, plan paid, you may owe); page 2
// gives each claim's service lines under two-level headings (savings, the
// plan's share, the member's share split in three), then how the plan paid,
// a protection notice for an out-of-network ambulance and the note codes.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums, cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'notCovered', 'allowed', 'paid', 'deductible', 'copay', 'coinsurance', 'owe'];

const ambulance = printedAmounts([
  eobLine({ date: '2026-03-14', code: 'A0427', desc: 'Ambulance, advanced life support, emergency', billed: 2150.00, allowed: 1096.50, copay: 150.00, reasonCodes: 'SB1' }),
  eobLine({ date: '2026-03-14', code: 'A0425', desc: 'Ground mileage, 9 miles', billed: 297.00, allowed: 118.80, reasonCodes: 'SB1' }),
], AMOUNTS);

const cardiology = printedAmounts([
  eobLine({ date: '2026-03-20', code: '99214', desc: 'Follow-up visit with specialist', billed: 265.00, allowed: 128.74, copay: 40.00 }),
  eobLine({ date: '2026-03-20', code: '93224', desc: 'Heart rhythm monitor, 48 hours', billed: 410.00, allowed: 164.20, deductible: 120.00, coinsurance: 8.84, reasonCodes: 'DD' }),
  eobLine({ date: '2026-03-20', code: '93798', desc: 'Cardiac rehab with monitoring', billed: 180.00, allowed: 0.00, notCovered: 180.00, reasonCodes: 'PA3' }),
], AMOUNTS);

const NOTES = [
  ['SB1', 'This out-of-network emergency ambulance is covered as if it were in network. You pay only your in-network share; the ambulance company may not bill you for more.'],
  ['DD', 'Part of this amount went toward your deductible.'],
  ['PA3', 'Cardiac rehabilitation needs approval before it starts. We did not receive a request, so this service is not covered.'],
];
const notesOf = (items) => {
  const used = new Set(items.map((item) => item.reasonCodes).filter(Boolean));
  return NOTES.filter(([code]) => used.has(code)).map(([code, text]) => `${code} ${text}`).join(' ');
};

const content = {
  kind: 'eob',
  header: {
    plan: 'Lumen Health Plan',
    member: 'Marguerite Osei-Bonsu',
    memberId: 'LHP-7730-2291-04',
    group: 'SUNWARD-4410',
    processedDate: '2026-04-02',
  },
  claims: [
    {
      header: {
        claim: 'LH2603C55812', patient: 'Marguerite Osei-Bonsu', practice: 'Metro Regional Ambulance Service', npi: '1508846213',
        network: 'Out of network', payee: 'Metro Regional Ambulance Service', checkNo: 'EFT 20260402-88314', remarks: notesOf(ambulance),
        ...claimTotals(ambulance),
      },
      lines: ambulance,
    },
    {
      header: {
        claim: 'LH2603C61077', patient: 'Marguerite Osei-Bonsu', practice: 'Lakeview Cardiology Group', doctor: 'Dr. Tomas Ferreira', npi: '1831127740',
        network: 'In network', payee: 'Lakeview Cardiology Group', checkNo: 'EFT 20260402-88361', remarks: notesOf(cardiology),
        ...claimTotals(cardiology),
      },
      lines: cardiology,
    },
  ],
};

function layout(c, font) {
  const { header: h, claims } = c;
  const m = (value) => money(value, { dollar: true });
  const owed = cents(claims.reduce((total, one) => total + one.header.totalOwe, 0));
  const glance = claims.map((one) => {
    const k = one.header;
    return `<div class="gl"><div class="gp"><b>${esc(k.practice)}</b><br>${date(one.lines[0].date, 'month')}<br><span class="net">${esc(k.network)}</span></div>
<div class="big"><small>Provider billed</small>${m(k.totalBilled)}</div><div class="big"><small>Your plan paid</small>${m(k.totalPaid)}</div><div class="big owe"><small>You may owe</small>${m(k.totalOwe)}</div></div>`;
  }).join('\n');
  const detail = (one) => {
    const k = one.header;
    const t = sums(one.lines, AMOUNTS);
    const cells = (item) => AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('');
    return `<h3>${esc(k.practice)}${k.doctor ? ` &mdash; ${esc(k.doctor)}` : ''}</h3>
<div class="meta">Patient: ${esc(k.patient)} &nbsp;|&nbsp; Claim number: ${esc(k.claim)} &nbsp;|&nbsp; Provider NPI: ${esc(k.npi)} &nbsp;|&nbsp; ${esc(k.network)}</div>
<table class="d"><thead>
<tr class="g1"><th colspan="3"></th><th class="amt">Provider</th><th colspan="2" class="grp">Savings and not covered</th><th colspan="2" class="grp">Your plan</th><th colspan="4" class="grp">Your share</th><th></th></tr>
<tr class="g2"><th>Date</th><th>Service</th><th>Code</th><th class="amt">billed</th><th class="amt">Savings</th><th class="amt">Not covered</th><th class="amt">Allowed</th><th class="amt">Paid</th>
<th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coinsurance</th><th class="amt">Total you owe</th><th>Note</th></tr></thead>
<tbody>${one.lines.map((item) => `<tr><td class="nowrap">${date(item.date, 'mon')}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td>${cells(item)}<td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="3">Claim total</td>${cells(t)}<td></td></tr></tbody></table>
<p class="how">How we paid: ${m(k.totalPaid)} to ${esc(k.payee)} by electronic transfer, reference ${esc(k.checkNo)}.</p>`;
  };
  const body = `<section class="p1">
<div class="brand">${esc(h.plan)}</div>
<div class="idbox"><div>Member: <b>${esc(h.member)}</b></div><div>Member ID: <b>${esc(h.memberId)}</b></div><div>Group: <b>${esc(h.group)}</b></div><div>Processed on: <b>${date(h.processedDate, 'month')}</b></div></div>
<h1>Your Explanation of Benefits</h1>
<p class="lead">Hi ${esc(h.member.split(' ')[0])}, here is what happened with ${claims.length} claims we recently processed. This is not a bill &mdash; wait for a bill from your provider and compare it with what you see here.</p>
<h2>Your claims at a glance</h2>
${glance}
<div class="sumup">Altogether, you may owe <b>${m(owed)}</b> to your providers.</div>
<p class="small">Details for each claim, including what each service cost and why, are on the next page.</p>
</section>
<section class="p2"><h2>Claim details</h2>
${claims.map(detail).join('\n')}
<div class="protect"><b>You are protected from surprise bills.</b> Emergency care and emergency ambulance rides from out-of-network providers are covered at your in-network cost share. If you get a bill for more than ${m(claims[0].header.totalOwe)} from ${esc(claims[0].header.practice)}, call us at 1-888-555-0163.</div>
<h3>What the notes mean</h3>
<dl>${NOTES.map(([code, text]) => `<dt>${esc(code)}</dt><dd>${esc(text)}</dd>`).join('')}</dl>
</section>`;
  return page({
    title: 'Explanation of Benefits', font, size: '9pt', body, css: `
  .p2 { break-before: page; }
  .brand { font-size: 16pt; color: #6a3d8f; font-weight: bold; } .idbox { display: flex; flex-wrap: wrap; gap: 4pt 22pt; margin: 8pt 0; padding: 6pt 0; border-top: 1px solid #ccc; border-bottom: 1px solid #ccc; }
  h1 { font-size: 18pt; margin: 12pt 0 4pt; } h2 { font-size: 13pt; color: #6a3d8f; margin: 14pt 0 6pt; } .lead { font-size: 10pt; }
  .gl { display: flex; align-items: center; border: 1px solid #d8cfe2; border-radius: 8pt; padding: 8pt 10pt; margin-bottom: 8pt; }
  .gp { flex: 1.4; } .net { font-size: 8pt; color: #555; } .big { flex: 1; font-size: 14pt; text-align: right; } .big small { display: block; font-size: 8pt; color: #555; } .owe { color: #6a3d8f; font-weight: bold; }
  .sumup { font-size: 11pt; margin-top: 10pt; } .small { font-size: 8pt; color: #555; }
  h3 { font-size: 10.5pt; margin: 12pt 0 2pt; } .meta { font-size: 8pt; color: #444; margin-bottom: 4pt; }
  .d { width: 100%; font-size: 7pt; } .d th { padding: 1.5pt 2.5pt; vertical-align: bottom; } .g1 .grp { text-align: center; border-bottom: 1px solid #6a3d8f; color: #6a3d8f; }
  .g2 th { border-bottom: 1px solid #999; } .d td:nth-child(2) { min-width: 100pt; } .d td { padding: 2pt 2.5pt; border-bottom: 1px solid #eee; } .tot td { font-weight: bold; }
  .how { font-size: 8pt; margin: 3pt 0 0; } .protect { border-left: 4pt solid #6a3d8f; background: #f4eff8; padding: 6pt 8pt; margin-top: 12pt; }
  dl { display: grid; grid-template-columns: 30pt 1fr; gap: 2pt 6pt; margin: 0; } dt { font-weight: bold; } dd { margin: 0; }`,
  });
}

export default {
  name: 'eob-plain-language-glance-then-grouped-details-k3',
  font: 'C059',
  features: 'plain-language EOB: page 1 greeting and one rounded row per claim with three big figures; page 2 claim details under two-level grouped headings; out-of-network ambulance protected from balance billing; EFT reference; notes as a definition list; "Mar 14, 2026" dates',
  content,
  layout,
};
