// A group accident policy's claim payment statement: a fixed amount for each
// scheduled event (emergency room, X-ray, fracture, follow-up visits, an
// appliance) whatever the provider charged, so the table has Amount charged
// and Benefit payable and nothing between; several providers in one claim,
// so no provider is the claim's own; the insured's certificate and the
// employer's policy stand in for the member and group; a drug is no
// scheduled benefit; the check to the insured in a boxed sentence.
import { date, money, esc } from '../../format.mjs';
import { sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const NOTES = {
  A1: 'A1 Paid at the scheduled amount for this event. Benefits are paid regardless of any other coverage you have.',
  A4: 'A4 Follow-up visit benefit: up to 6 visits per accident. 4 visits remain for this accident.',
  A9: 'A9 Prescription drugs are not a scheduled benefit under this policy.',
};
const items = [
  { date: '2025-08-09', desc: 'Emergency room treatment', provider: 'Harbor Point Medical Center', code: '99284', billed: 1480.00, paid: 200.00, reasonCodes: 'A1' },
  { date: '2025-08-09', desc: 'X-ray', provider: 'Harbor Point Medical Center', code: '73110', billed: 265.00, paid: 50.00, reasonCodes: 'A1' },
  { date: '2025-08-09', desc: 'Fracture, forearm, closed reduction', provider: 'Harbor Point Medical Center', code: '25600', billed: 1150.00, paid: 1000.00, reasonCodes: 'A1' },
  { date: '2025-08-16', desc: 'Follow-up visit', provider: 'Coastal Pediatric Orthopedics', code: '99213', billed: 190.00, paid: 50.00, reasonCodes: 'A1, A4' },
  { date: '2025-08-16', desc: 'Medical appliance (wrist brace)', provider: 'Coastal Pediatric Orthopedics', code: 'L3908', billed: 145.00, paid: 75.00, reasonCodes: 'A1' },
  { date: '2025-08-17', desc: 'Prescription drug', provider: 'Seabrook Pharmacy #112', billed: 24.60, paid: 0, reasonCodes: 'A9' },
  { date: '2025-08-30', desc: 'Follow-up visit', provider: 'Coastal Pediatric Orthopedics', code: '99213', billed: 190.00, paid: 50.00, reasonCodes: 'A1, A4' },
];
const lines = items.map(({ provider, ...line }) => line);

const content = {
  kind: 'eob',
  header: {
    plan: 'Trillium Group Accident Insurance',
    member: 'Corinne A. Baptiste',
    memberId: '5520-918-347',
    group: 'GA-448102',
    processedDate: '2025-09-12',
    appealAddress: 'Trillium Life & Accident Company, Claim Appeals, PO Box 9140, Portland, ME 04104',
  },
  claims: [{
    header: {
      claim: 'ACC-2025-0771942',
      patient: 'Julien Baptiste',
      payee: 'Corinne A. Baptiste',
      checkNo: '2250918',
      remarks: Object.values(NOTES).join(' '),
      totalBilled: sum(lines, 'billed'),
      totalPaid: sum(lines, 'paid'),
    },
    lines,
  }],
  items,
};

function layout(c, font) {
  const h = c.header;
  const k = c.claims[0].header;
  const m = (v) => money(v, { comma: true, dollar: true });
  const rows = c.items.map((l) => `<tr><td>${date(l.date, 'mon')}</td><td><b>${esc(l.desc)}</b><div class="pv">${esc(l.provider)}</div></td><td>${esc(l.code || '')}</td><td class="amt">${m(l.billed)}</td><td class="amt">${m(l.paid)}</td><td class="nt">${esc(l.reasonCodes)}</td></tr>`).join('\n');
  const body = `<div class="lh"><div><div class="co">Trillium Life &amp; Accident Company</div><div class="pr">${esc(h.plan)}</div></div><div class="rt"><div class="t">Claim Payment Statement</div><div>Date processed: ${date(h.processedDate, 'month')}</div></div></div>
<div class="addr">CORINNE A BAPTISTE<br>27 GULL ROCK LANE<br>SCARBOROUGH ME 04074</div>
<table class="info"><tr><td><span>Insured</span>${esc(h.member)}</td><td><span>Certificate No.</span>${esc(h.memberId)}</td><td><span>Policyholder</span>Northgate Logistics, Inc.</td><td><span>Group Policy No.</span>${esc(h.group)}</td></tr>
<tr><td><span>Claimant</span>${esc(k.patient)} (child)</td><td><span>Claim No.</span>${esc(k.claim)}</td><td><span>Date of accident</span>${date('2025-08-09', 'month')}</td><td><span>Coverage</span>Family &middot; Plan 2</td></tr></table>
<p>Dear Corinne A. Baptiste,</p>
<p>We have reviewed the claim for ${esc(k.patient)}'s injury of August 9, 2025. This policy pays a set amount for each covered event listed in your schedule of benefits. The benefit does not depend on what the provider charged, and it is paid to you, not to the provider. Keep this statement with your medical bills: you remain responsible for paying your providers.</p>
<h3>Benefit detail</h3>
<table class="bd"><thead><tr><th>Date</th><th>Scheduled benefit / provider</th><th>Code</th><th class="amt">Amount charged</th><th class="amt">Benefit payable</th><th>Note</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="3">Total for this claim</td><td class="amt">${m(k.totalBilled)}</td><td class="amt">${m(k.totalPaid)}</td><td></td></tr></tbody></table>
<div class="notes">${Object.values(NOTES).map((n) => `<div>${esc(n)}</div>`).join('')}</div>
<div class="pay">A check for <b>${m(k.totalPaid)}</b> (check no. ${esc(k.checkNo)}) has been mailed to ${esc(k.payee)}. Your accident benefits paid this year: $1,475.00 of the $10,000.00 accident medical expense maximum.</div>
<p class="fine">If you disagree with this decision you may appeal within 180 days of receiving this statement. Send your appeal and any records to ${esc(h.appealAddress)}. This is not a health insurance explanation of benefits; it does not change what your health plan pays. Coverage is subject to the policy's terms, exclusions and limitations.</p>`;
  return page({
    title: 'Claim Payment Statement', font, size: '9pt', margin: '0.55in 0.65in', body, css: `
  .lh { display: flex; justify-content: space-between; align-items: flex-start; } .co { font-size: 15pt; font-weight: bold; color: #00665e; } .pr { font-size: 9.5pt; }
  .rt { text-align: right; } .t { font-size: 13pt; font-weight: bold; }
  .addr { margin: 14pt 0 10pt; }
  .info { width: 100%; background: #e6f2f0; } .info td { padding: 3pt 6pt; width: 25%; } .info span { display: block; font-size: 6.8pt; color: #00665e; text-transform: uppercase; }
  h3 { color: #00665e; margin: 10pt 0 3pt; font-size: 10.5pt; }
  .bd { width: 100%; } .bd th { border-bottom: 2px solid #00665e; padding: 2pt 4pt; } .bd td { padding: 3pt 4pt; border-bottom: 0.5px solid #bbb; } .pv { font-size: 7.5pt; color: #555; }
  .nt { white-space: nowrap; } .tot td { font-weight: bold; border-top: 1.5px solid #00665e; border-bottom: none; }
  .notes { font-size: 7.8pt; margin: 6pt 0; } .pay { border: 1.5px solid #00665e; padding: 6pt 8pt; margin: 8pt 0; } .fine { font-size: 7.5pt; color: #444; }`,
  });
}

export default {
  name: 'accident-fixed-benefit-schedule-payment-r5',
  font: 'URW Gothic',
  features: "group accident policy's claim payment statement: fixed scheduled benefits per event paid to the insured; insured, certificate no., policyholder and group policy no. over claimant, claim no., date of accident in a tinted grid of small labels; letter prose; Benefit detail with the provider in small type under each benefit, Code, Amount charged and Benefit payable only; a drug not scheduled at $0.00; several providers in one claim; note codes explained; check to the insured and the yearly maximum in a boxed sentence; appeal address in fine print without a date; \"Aug 9, 2025\" and \"September 12, 2025\"",
  content,
  layout,
};
