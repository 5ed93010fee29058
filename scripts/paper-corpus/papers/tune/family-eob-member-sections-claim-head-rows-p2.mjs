// A family EOB for a subscriber: claims grouped under each family member's
// name bar; each claim opened by a one-row table of headings over values
// (claim no., provider, treating provider, network, received) and closed by
// its totals; the patient's share split into Copay / Deductible / Coins.;
// a family summary across claims at the end; MM/DD/YYYY.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sums } from '../../amounts.mjs';
import { page, table, amountCells, amountColumns } from '../../html.mjs';

const KEPT = ['billed', 'discount', 'allowed', 'copay', 'deductible', 'coinsurance', 'notCovered', 'paid', 'owe'];
const REMARKS = {
  A1: 'Amount above the network rate; you are not responsible for it.',
  P3: 'Office visit copay.',
  P5: 'Applied to deductible.',
  P6: 'Coinsurance after deductible.',
  X9: 'Service not covered under your plan: cosmetic.',
};
const remarksOf = (codes) => codes.map((code) => `${code} ${REMARKS[code]}`).join(' ');

// Received date and relationship are printed but fill no box.
const withFacts = (received, relation, header, items) => ({ ...eobClaim(header, items, KEPT), received, relation });
const claims = [
  withFacts('2026-03-04', 'Self', { claim: '26-0311-450062', patient: 'Nadia Ferreira-Holt', practice: 'Lakeshore Dermatology Group', doctor: 'Anita Rosborough, MD', network: 'In network', remarks: remarksOf(['A1', 'P3', 'X9']) }, [
    { date: '2026-02-26', code: '99213', desc: 'Office visit, est. patient', billed: 210.00, allowed: 118.72, copay: 40.00, reasonCodes: 'A1, P3' },
    { date: '2026-02-26', code: '17110', desc: 'Destruction of benign lesions', billed: 245.00, allowed: 0.00, notCovered: 245.00, reasonCodes: 'X9' },
  ]),
  withFacts('2026-03-11', 'Self', { claim: '26-0318-452718', patient: 'Nadia Ferreira-Holt', practice: 'Mercy Valley Imaging', doctor: 'Graham Whitcombe, MD', network: 'In network', remarks: remarksOf(['A1', 'P5', 'P6']) }, [
    { date: '2026-03-02', code: '76642', desc: 'Ultrasound, breast, limited', billed: 395.00, allowed: 164.30, deductible: 120.00, coinsurance: 8.86, reasonCodes: 'A1, P5, P6' },
  ]),
  withFacts('2026-03-13', 'Son', { claim: '26-0320-453390', patient: 'Eli Ferreira-Holt', practice: 'Bayfield Pediatric Partners', doctor: 'Rosa Tamburini, DO', network: 'In network', remarks: remarksOf(['A1', 'P3']) }, [
    { date: '2026-03-09', code: '99214', desc: 'Office visit, est. patient', billed: 265.00, allowed: 152.18, copay: 25.00, reasonCodes: 'A1, P3' },
    { date: '2026-03-09', code: '87880', desc: 'Strep test, rapid', billed: 42.00, allowed: 16.04, reasonCodes: 'A1' },
  ]),
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Northbrook Health Cooperative',
    member: 'Nadia Ferreira-Holt',
    memberId: 'NHC-310-77-5092',
    group: 'G-40017',
    processedDate: '2026-03-19',
  },
  claims,
};

function layout(c, font) {
  const { header: h } = c;
  const m = (v) => money(v, { comma: true });
  const columns = [
    { head: 'Date of<br>Service', value: (i) => date(i.date) },
    { head: 'Service', value: (i) => `${i.code} ${i.desc}` },
    ...amountColumns([['Amount<br>Billed', 'billed'], ['Network<br>Savings', 'discount'], ['Allowed', 'allowed'], ['Copay', 'copay'],
      ['Deductible', 'deductible'], ['Coins.', 'coinsurance'], ['Not<br>Covered', 'notCovered'], ['Plan<br>Paid', 'paid'], ['Your<br>Share', 'owe']], m),
    { head: 'Note', value: (i) => i.reasonCodes },
  ];
  const members = [...new Set(c.claims.map((k) => k.header.patient))];
  const section = (name) => {
    const own = c.claims.filter((k) => k.header.patient === name);
    return `<div class="who">${esc(name)} <span>(${esc(own[0].relation)})</span></div>${own.map(({ header: k, lines: items, received }) => `
<table class="head"><tr><th>Claim No.</th><th>Provider</th><th>Treating Provider</th><th>Network</th><th>Received</th></tr>
<tr><td>${esc(k.claim)}</td><td>${esc(k.practice)}</td><td>${esc(k.doctor)}</td><td>${esc(k.network)}</td><td>${date(received)}</td></tr></table>
${table(columns, [...items, { html: `<tr class="tot"><td></td><td>Claim totals</td>${amountCells(sums(items, KEPT), KEPT, m)}<td></td></tr>` }], { cls: 'items' })}`).join('')}`;
  };
  const all = c.claims.flatMap((k) => k.lines);
  const fam = sums(all, ['billed', 'discount', 'paid', 'owe']);
  const body = `<div class="top"><div><div class="logo">Northbrook <i>Health Cooperative</i></div>Member Services 1-866-555-0190 · northbrookhc.example</div>
<div class="right"><b>Family Explanation of Benefits</b><br>This is not a bill</div></div>
<table class="ids"><tr><td>Subscriber: <b>${esc(h.member)}</b></td><td>ID: <b>${esc(h.memberId)}</b></td><td>Group: <b>${esc(h.group)}</b></td><td>Processed: <b>${date(h.processedDate)}</b></td></tr></table>
${members.map(section).join('')}
<div class="sum"><b>Family summary for this statement</b>
<table><tr><td>Billed by providers</td><td class="amt">${money(fam.billed, { dollar: true })}</td></tr><tr><td>Network savings</td><td class="amt">${money(fam.discount, { dollar: true })}</td></tr>
<tr><td>Paid by your plan</td><td class="amt">${money(fam.paid, { dollar: true })}</td></tr><tr><td>Your family's share</td><td class="amt">${money(fam.owe, { dollar: true })}</td></tr></table></div>
<div class="notes"><b>Notes</b>${Object.entries(REMARKS).map(([code, text]) => `<div>${code} – ${esc(text)}</div>`).join('')}</div>`;
  return page({
    title: 'Family EOB', font, size: '8pt', body, css: `
  .top { display: flex; justify-content: space-between; font-size: 7.5pt; } .logo { font-size: 15pt; font-weight: bold; color: #0b5d4b; } .right { text-align: right; font-size: 10pt; }
  .ids { width: 100%; margin: 8pt 0 4pt; border: 0.75pt solid #0b5d4b; } .ids td { padding: 4pt 6pt; }
  .who { background: #0b5d4b; color: #fff; font-weight: bold; padding: 3pt 6pt; margin-top: 12pt; font-size: 9.5pt; } .who span { font-weight: normal; }
  .head { width: 100%; margin-top: 6pt; background: #eef5f2; } .head th { font-size: 6.5pt; color: #333; padding: 2pt 5pt 0; } .head td { padding: 0 5pt 2pt; font-weight: bold; }
  .items { width: 100%; } .items th { font-size: 7pt; vertical-align: bottom; border-bottom: 0.75pt solid #777; padding: 2pt 3pt; } .items td { padding: 2pt 3pt; }
  .tot td { font-style: italic; border-top: 0.5pt solid #777; }
  .sum { margin-top: 14pt; width: 45%; border: 1pt solid #0b5d4b; padding: 5pt; } .sum table { width: 100%; } .sum td { padding: 1pt 0; }
  .notes { margin-top: 10pt; } .notes div { margin: 1pt 0 0 8pt; }`,
  });
}

export default {
  name: 'family-eob-member-sections-claim-head-rows-p2',
  font: 'P052',
  features: 'family EOB: claims grouped under dark member bars with relationship; each claim headed by a one-row table of headings over values; code and description in one Service cell; Copay before Deductible and Coins., Not Covered after; a cosmetic line denied; family summary box; notes legend at the end; MM/DD/YYYY',
  content,
  layout,
};
