// A dental plan's pre-treatment estimate (predetermination) as its claims
// system prints it for the subscriber: the proposed services have no dates,
// only the tooth and the code; each is priced on the PPO fee schedule with
// the deductible, the patient's coinsurance, the estimated plan benefit and
// the estimated patient cost; an occlusal guard is not covered. The estimate
// totals stand in a panel at the top right before the services, the annual
// maximum left after the treatment and the estimate's term in sentences, and
// the note that it is no guarantee of payment in a ruled box.
import { date, money, esc } from '../../format.mjs';
import { eobClaim } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe'];
const NOTES = {
  A1: 'Allowance is the Tidewater PPO fee schedule; a network dentist may not charge you more than the allowance.',
  D5: 'The $50.00 annual deductible remaining on this patient was applied.',
  F3: 'Occlusal guards are not a covered benefit under this plan.',
};
// Tooth or area and the plan's share print beside each service but fill no box.
const line = (tooth, pct, row) => ({ tooth, pct, ...row, coinsurance: Math.round((row.allowed - (row.deductible || 0)) * (100 - pct)) / 100 });
const rows = [
  line('19', 50, { code: 'D2950', desc: 'Core buildup, including any pins', billed: 310.00, allowed: 228.00, deductible: 50.00, reasonCodes: 'A1, D5' }),
  line('19', 50, { code: 'D2740', desc: 'Crown - porcelain/ceramic', billed: 1350.00, allowed: 1012.00, reasonCodes: 'A1' }),
  line('19', 80, { code: 'D3330', desc: 'Endodontic therapy, molar tooth', billed: 1180.00, allowed: 884.00, reasonCodes: 'A1' }),
  line('UR', 80, { code: 'D4341', desc: 'Periodontal scaling and root planing, 4+ teeth per quadrant', billed: 265.00, allowed: 198.00, reasonCodes: 'A1' }),
  { tooth: '', pct: 0, code: 'D9944', desc: 'Occlusal guard - hard appliance, full arch', billed: 525.00, allowed: 0, notCovered: 525.00, reasonCodes: 'F3' },
];
const claim = eobClaim({
  claim: 'PTE-26-0518833', patient: 'Mateo Ferreira-Dunn', practice: 'Lindqvist Family Dentistry', doctor: 'Soren Lindqvist, DDS',
  npi: '1467290385', network: 'In network', remarks: Object.entries(NOTES).map(([code, text]) => `${code} ${text}`).join(' '),
}, rows.map(({ pct, ...row }) => row), KEPT);

const content = {
  kind: 'eob',
  header: {
    plan: 'Tidewater Dental Alliance',
    member: 'Rosalind K. Ferreira-Dunn',
    memberId: 'TDA 330 918 226',
    group: '04417-PPO',
    processedDate: '2026-05-14',
  },
  claims: [claim],
};

function layout(c, font) {
  const h = c.header;
  const k = c.claims[0].header;
  const m = (v) => money(v, { comma: true, dollar: true });
  const MAX = 2000;
  const USED = 312;
  const lines = c.claims[0].lines.map((l, i) => `<tr><td>${esc(rows[i].tooth || '—')}</td><td>${esc(l.code)}</td><td>${esc(l.desc)}</td>${['billed', 'allowed', 'notCovered', 'deductible'].map((key) => `<td class="amt">${m(l[key])}</td>`).join('')}
<td class="amt">${rows[i].pct}%</td>${['coinsurance', 'paid', 'owe'].map((key) => `<td class="amt">${m(l[key])}</td>`).join('')}<td class="nowrap">${esc(l.reasonCodes)}</td></tr>`).join('\n');
  const sumOf = (key) => c.claims[0].lines.reduce((s, l) => s + l[key], 0);
  const body = `<table class="top"><tr><td class="brand"><div class="logo">${esc(h.plan)}</div><div class="sm">Dental Benefits Administration · PO Box 6630 · Norfolk, VA 23508<br>Customer Service 1-877-555-0164 · tidewaterdental.example</div>
<div class="to">Rosalind K. Ferreira-Dunn<br>38 Mallory Point Rd<br>Hampton, VA 23669</div></td>
<td class="panel"><div class="ph">Pre-Treatment Estimate Summary</div><table>
<tr><td>Dentist's submitted fees</td><td class="amt">${m(k.totalBilled)}</td></tr>
<tr><td>Plan allowance</td><td class="amt">${m(k.totalAllowed)}</td></tr>
<tr><td>Estimated plan benefit</td><td class="amt">${m(k.totalPaid)}</td></tr>
<tr class="b"><td>Estimated patient cost</td><td class="amt">${m(k.totalOwe)}</td></tr></table></td></tr></table>
<h1>PRE-TREATMENT ESTIMATE</h1>
<table class="facts"><tr><td><span>Subscriber</span>${esc(h.member)}</td><td><span>Subscriber ID</span>${esc(h.memberId)}</td><td><span>Group</span>${esc(h.group)}</td><td><span>Estimate No.</span>${esc(k.claim)}</td></tr>
<tr><td><span>Patient</span>${esc(k.patient)} (son)</td><td><span>Treating dentist</span>${esc(k.doctor)}</td><td><span>Dental office</span>${esc(k.practice)}</td><td><span>Date processed</span>${date(h.processedDate, 'month')}</td></tr>
<tr><td><span>Office NPI</span>${esc(k.npi)}</td><td><span>Network</span>${esc(k.network)} (PPO)</td><td><span>Date received</span>${date('2026-05-06', 'month')}</td><td><span>Dates of service</span>Proposed</td></tr></table>
<table class="svc"><thead><tr><th>Tooth/<br>Area</th><th>Proc</th><th>Proposed service</th><th class="amt">Submitted<br>Fee</th><th class="amt">Plan<br>Allowance</th><th class="amt">Not<br>Covered</th><th class="amt">Deductible</th><th class="amt">Plan<br>Pays %</th><th class="amt">Patient<br>Coinsurance</th><th class="amt">Est. Plan<br>Benefit</th><th class="amt">Est. Patient<br>Cost</th><th>Note</th></tr></thead><tbody>
${lines}
<tr class="tot"><td colspan="3">Estimate totals</td>${['billed', 'allowed', 'notCovered', 'deductible'].map((key) => `<td class="amt">${m(sumOf(key))}</td>`).join('')}<td></td>${['coinsurance', 'paid', 'owe'].map((key) => `<td class="amt">${m(sumOf(key))}</td>`).join('')}<td></td></tr></tbody></table>
<div class="notes"><b>Notes</b>${Object.entries(NOTES).map(([code, text]) => `<div><b>${code}</b> ${esc(text)}</div>`).join('')}</div>
<p>Mateo's benefit year runs January 1 to December 31. He has used $312.00 of his $2,000.00 annual maximum. If this treatment is completed as proposed and paid as estimated, about $${money(MAX - USED - k.totalPaid, { comma: true })} of the annual maximum would remain.</p>
<div class="warn">THIS IS NOT A GUARANTEE OF PAYMENT. Benefits are figured on the date the claim for completed treatment is processed and depend on eligibility, plan provisions, frequency limits and the maximum left at that time. This estimate is valid for services completed by ${date('2026-11-14', 'month')}. After treatment, your dentist should submit a claim with the estimate number above.</div>`;
  return page({
    title: 'Pre-Treatment Estimate', font, size: '8.5pt', margin: '0.55in', body, css: `
  .top { width: 100%; } .logo { font-size: 15pt; font-weight: bold; color: #0d5c63; } .sm { font-size: 7pt; } .to { margin-top: 12pt; }
  .panel { width: 42%; border: 1.5px solid #0d5c63; padding: 0; } .ph { background: #0d5c63; color: #fff; font-weight: bold; padding: 2pt 5pt; }
  .panel table { width: 100%; } .panel td { padding: 2pt 5pt; } .panel .b td { font-weight: bold; border-top: 1px solid #0d5c63; }
  h1 { font-size: 12pt; letter-spacing: 2pt; margin: 10pt 0 4pt; border-bottom: 1px solid #0d5c63; color: #0d5c63; }
  .facts { width: 100%; margin-bottom: 8pt; } .facts td { padding: 2pt 6pt 2pt 0; width: 25%; } .facts span { display: block; font-size: 6.5pt; color: #0d5c63; text-transform: uppercase; }
  .svc { width: 100%; font-size: 7.8pt; } .svc th { background: #dcebec; padding: 2pt 3pt; vertical-align: bottom; font-size: 7pt; } .svc td { padding: 3pt 3pt; border-bottom: 0.5px solid #bbb; }
  .tot td { font-weight: bold; border-top: 1px solid #0d5c63; }
  .notes { margin-top: 8pt; font-size: 7.5pt; } .warn { border: 1px solid #000; padding: 4pt 6pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'dental-pretreatment-estimate-summary-panel-proposed-x4',
  font: 'C059',
  features: 'dental plan pre-treatment estimate (predetermination): estimate totals in a captioned panel at the top right beside the mailing address (submitted fees, plan allowance, estimated plan benefit, estimated patient cost); a letter-spaced title; subscriber, ID, group, estimate no., patient, treating dentist, dental office, date processed, NPI, network and "Dates of service: Proposed" as small capital labels over values in four columns; proposed services without dates, tooth or area first; Submitted Fee / Plan Allowance / Not Covered / Deductible / Plan Pays % / Patient Coinsurance / Est. Plan Benefit / Est. Patient Cost with $ on every amount; a not-covered occlusal guard; estimate totals row; note codes explained; annual maximum used and left in a sentence; no-guarantee box with the estimate\'s term date; "May 14, 2026"',
  content,
  layout,
};
