// A dental plan's EOB for two visits, each its own claim under a heading
// with the visit's date: Submitted, Fee Reduction, Allowed, then the
// patient's parts and the benefit; an alternate-benefit note and a frequency
// note in italics under the lines they explain, and the yearly maximum and
// deductible as a two-row table at the foot.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sums } from '../../amounts.mjs';
import { page, table, amountCells, amountColumns } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe'];
const REMARKS = {
  AB: 'AB Benefit for tooth-colored filling on a back tooth is based on the allowance for a silver (amalgam) filling, D2150. You pay the difference up to the network fee.',
  FQ: 'FQ Cleanings are covered twice per benefit year. Two cleanings were already paid this year (01/08/26 and 06/15/26).',
  DD: 'DD Applied to your annual deductible.',
};

const dentist = { practice: 'Seaview Family Dentistry', doctor: 'Marco Bellini, DDS', npi: '1669203847', tin: '46-3318270', network: 'In network' };
const content = {
  kind: 'eob',
  header: {
    plan: 'Crestline Dental Benefits',
    member: 'Priya S. Venkataraman',
    memberId: 'CDB44018273',
    group: '770215-0002',
    processedDate: '2026-12-04',
  },
  claims: [
    eobClaim({ claim: 'D26-338-00417', patient: 'Priya S. Venkataraman', ...dentist, remarks: `${REMARKS.AB} ${REMARKS.DD}` }, [
      { date: '2026-11-10', code: 'D0140', tooth: '', desc: 'Limited oral evaluation', billed: 95.00, allowed: 64.00, deductible: 50.00, coinsurance: 2.80, reasonCodes: 'DD' },
      { date: '2026-11-10', code: 'D0220', tooth: '30', desc: 'Periapical, first film', billed: 38.00, allowed: 27.00, coinsurance: 5.40 },
      { date: '2026-11-10', code: 'D2392', tooth: '30', surface: 'MO', desc: 'Resin composite, two surfaces, posterior', billed: 245.00, allowed: 121.00, notCovered: 57.00, coinsurance: 24.20, reasonCodes: 'AB' },
    ], AMOUNTS),
    eobClaim({ claim: 'D26-338-00418', patient: 'Arjun Venkataraman', ...dentist, remarks: REMARKS.FQ }, [
      { date: '2026-11-24', code: 'D0120', desc: 'Periodic oral evaluation', billed: 68.00, allowed: 46.00 },
      { date: '2026-11-24', code: 'D1120', desc: 'Prophylaxis, child', billed: 88.00, allowed: 0.00, notCovered: 71.00, reasonCodes: 'FQ' },
      { date: '2026-11-24', code: 'D1208', desc: 'Topical fluoride', billed: 42.00, allowed: 29.00 },
    ], AMOUNTS),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value);
  const columns = [
    { head: 'Procedure', value: (l) => l.code },
    { head: 'Tooth', value: (l) => l.tooth },
    { head: 'Surf.', value: (l) => l.surface },
    { head: 'Service', value: (l) => l.desc },
    ...amountColumns([['Submitted', 'billed'], ['Fee<br>Reduction', 'discount'], ['Allowed', 'allowed'], ['Not<br>Payable', 'notCovered'],
      ['Deductible', 'deductible'], ['Co-<br>insurance', 'coinsurance'], ['Plan<br>Benefit', 'paid'], ['Patient<br>Pays', 'owe']], m),
    { head: 'Note', value: (l) => l.reasonCodes },
  ];
  const noteRow = (l) => (l.reasonCodes && l.reasonCodes !== 'DD'
    ? [{ html: `<tr class="note"><td></td><td colspan="13">${esc(REMARKS[l.reasonCodes].slice(3))}</td></tr>` }] : []);
  const claim = (k, n) => {
    const t = k.header;
    const tot = sums(k.lines, AMOUNTS);
    return `<h3>Visit of ${date(k.lines[0].date, 'dmonth')} &mdash; ${esc(t.patient)}</h3>
<div class="sub">Claim ${esc(t.claim)} &nbsp;&nbsp; Claim ${n} of 2</div>
${table(columns, [...k.lines.flatMap((l) => [l, ...noteRow(l)]), { html: `<tr class="tot"><td colspan="4">Claim total</td>${amountCells(tot, AMOUNTS, m)}<td></td></tr>` }], { cls: 'items' })}`;
  };
  const body = `<table class="mast"><tr><td class="name">${esc(h.plan)}</td><td class="r">Dental Explanation of Benefits<br><span>This is not a bill</span></td></tr></table>
<table class="facts"><tr><td>Subscriber<br><b>${esc(h.member)}</b></td><td>Subscriber ID<br><b>${esc(h.memberId)}</b></td><td>Group<br><b>${esc(h.group)}</b></td><td>Processed on<br><b>${date(h.processedDate, 'dmonth')}</b></td></tr>
<tr><td>Dentist<br><b>${esc(dentist.doctor)}</b></td><td>Office<br><b>${esc(dentist.practice)}</b></td><td>NPI / TIN<br><b>${esc(dentist.npi)} / ${esc(dentist.tin)}</b></td><td>Network<br><b>${esc(dentist.network)}</b></td></tr></table>
${c.claims.map((k, i) => claim(k, i + 1)).join('\n')}
<h4>Notes</h4>${Object.values(REMARKS).map((text) => `<div class="rm">${esc(text)}</div>`).join('')}
<table class="acc"><tr><th></th><th>Benefit year</th><th>Used to date</th><th>Remaining</th></tr>
<tr><td>Annual maximum (per person)</td><td>$1,500.00</td><td>$1,212.60</td><td>$287.40</td></tr>
<tr><td>Deductible (per person)</td><td>$50.00</td><td>$50.00</td><td>$0.00</td></tr></table>
<p class="fine">We paid the dentist for both claims. If you disagree with a decision, you may ask for a review within 180 days of getting this notice. Write to Crestline Dental Benefits, Attn: Appeals, 400 Harbor Point Dr, Tacoma, WA 98402.</p>`;
  return page({
    title: 'Dental EOB', font, size: '8pt', body, css: `
  .mast { width: 100%; border-bottom: 2px solid #1b4d5c; } .name { font-size: 16pt; font-weight: bold; color: #1b4d5c; } .r { text-align: right; font-size: 11pt; font-weight: bold; } .r span { font-size: 8pt; font-weight: normal; }
  .facts { width: 100%; margin: 8pt 0; } .facts td { padding: 3pt 6pt; border: 0.5px solid #9bb; font-size: 7.5pt; } .facts b { font-size: 8.5pt; }
  h3 { font-size: 10pt; margin: 12pt 0 0; } .sub { font-size: 7.5pt; margin-bottom: 3pt; }
  .items { width: 100%; } .items th { vertical-align: bottom; border-bottom: 1px solid #1b4d5c; padding: 2pt; font-size: 7.5pt; } .items td { padding: 2pt; }
  .note td { font-style: italic; font-size: 7.5pt; padding-top: 0; color: #333; }
  .tot td { font-weight: bold; border-top: 1px solid #1b4d5c; }
  h4 { margin: 10pt 0 2pt; } .rm { margin-bottom: 2pt; }
  .acc { margin-top: 8pt; } .acc th, .acc td { padding: 2pt 8pt; border-bottom: 0.5px solid #9bb; } .acc td + td { text-align: right; }
  .fine { font-size: 7pt; margin-top: 8pt; }`,
  });
}

export default {
  name: 'dental-alternate-benefit-note-rows-two-visits-p3',
  font: 'P052',
  features: 'held out',
  content,
  layout,
};
