// A dental PPO's explanation of benefits: the member's plan, name, ID and
// group in a rounded box drawn like the ID card at the top right; the claim's
// facts (patient, dentist, office, claim number, date processed) in a ruled
// strip of small labels over values; a PPO Discount column between the
// dentist's fee and the allowed fee; tooth numbers in a column that is no
// box; the payment told in one sentence naming the payee and check number.
import { date, money, esc } from '../../format.mjs';
import { eobClaim } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-05-20';
const AMOUNTS = ['billed', 'discount', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
const claim = eobClaim({
  claim: 'DP-2514-0088316',
  patient: 'Theodora Vasquez-Moreland',
  practice: 'Lakeshore Family Dental Group',
  doctor: 'Rafael Okonkwo, DMD',
  npi: '1992075461',
  network: 'In network',
  checkNo: '00731846',
  payee: 'Lakeshore Family Dental Group',
  remarks: 'P1 Preventive and diagnostic services are paid at 100% of the PPO fee. B2 Basic services are paid at 80% after the deductible. M3 Major services are paid at 50%.',
}, [
  { date: DAY, code: 'D0150', desc: 'Comprehensive oral evaluation', billed: 112.00, allowed: 71.00, reasonCodes: 'P1' },
  { date: DAY, code: 'D0210', desc: 'Intraoral complete series of images', billed: 168.00, allowed: 104.00, reasonCodes: 'P1' },
  { date: DAY, code: 'D2331', tooth: '8', desc: 'Resin composite, three surfaces, anterior', billed: 236.00, allowed: 148.00, deductible: 50.00, coinsurance: 19.60, reasonCodes: 'B2' },
  { date: DAY, code: 'D2950', tooth: '14', desc: 'Core buildup, including any pins', billed: 318.00, allowed: 196.00, coinsurance: 98.00, reasonCodes: 'M3' },
], AMOUNTS);

const content = {
  kind: 'eob',
  header: {
    plan: 'Northshore Dental PPO Plus',
    member: 'Gregory Moreland',
    memberId: 'NDP 884 210 557',
    group: 'GRP-40772',
    processedDate: '2025-06-03',
    appealAddress: ['Northshore Dental Appeals', 'PO Box 8815', 'Chicago, IL 60680'],
  },
  claims: [claim],
};

function layout(c, font) {
  const h = c.header;
  const cl = c.claims[0].header;
  const items = c.claims[0].lines;
  const m = (value) => money(value);
  const d = (iso) => date(iso, 'mdy');
  const rows = items.map((item) => `<tr><td>${d(item.date)}</td><td>${esc(item.code)}</td><td class="c">${esc(item.tooth || '')}</td><td>${esc(item.desc)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td class="c">${esc(item.reasonCodes)}</td></tr>`).join('\n');
  const remarks = cl.remarks.split(/ (?=[PBM]\d )/).map((text) => `<div>${esc(text)}</div>`).join('');
  const strip = (label, value) => `<td><div class="l">${esc(label)}</div><div class="v">${esc(value)}</div></td>`;
  const body = `<div class="head"><div><div class="plan">${esc(h.plan)}</div><div class="sub">Dental Explanation of Benefits &middot; This is not a bill</div>
<div class="addr">Gregory Moreland<br>2290 Birchwood Terrace<br>Evanston, IL 60201</div></div>
<div class="card"><div class="ct">${esc(h.plan)}</div><div class="cl">Member</div><div class="cv">${esc(h.member)}</div>
<div class="row"><div><div class="cl">Member ID</div><div class="cv id">${esc(h.memberId)}</div></div><div><div class="cl">Group</div><div class="cv">${esc(h.group)}</div></div></div>
<div class="cf">PPO network &middot; Claims: PO Box 8802, Chicago, IL 60680</div></div></div>
<table class="strip"><tr>${strip('Patient', cl.patient)}${strip('Treating dentist', cl.doctor)}${strip('Dental office', cl.practice)}</tr>
<tr>${strip('Claim number', cl.claim)}${strip('Date processed', d(h.processedDate))}${strip('Office NPI / network', `${cl.npi} · PPO participating`)}</tr></table>
<table class="t"><thead><tr><th>Service date</th><th>Code</th><th class="c">Tooth</th><th>Procedure</th><th class="amt">Dentist's<br>Fee</th><th class="amt">PPO<br>Discount</th><th class="amt">Allowed<br>Fee</th><th class="amt">Deductible</th><th class="amt">Coinsurance</th><th class="amt">Plan<br>Pays</th><th class="amt">You<br>Pay</th><th class="c">Note</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="4">Claim totals</td><td class="amt">${m(cl.totalBilled)}</td><td class="amt">${m(items.reduce((s, i) => s + i.discount, 0))}</td><td class="amt">${m(cl.totalAllowed)}</td><td class="amt">${m(50)}</td><td class="amt">${m(117.60)}</td><td class="amt">${m(cl.totalPaid)}</td><td class="amt">${m(cl.totalOwe)}</td><td></td></tr></tbody></table>
<p class="pay">A payment of $${m(cl.totalPaid)} was sent to ${esc(cl.payee)} by check number ${esc(cl.checkNo)}. Your dentist has agreed to accept the allowed fee; please pay only the $${m(cl.totalOwe)} shown under You Pay.</p>
<div class="notes"><b>Notes</b>${remarks}</div>
<div class="acc"><b>Benefit year 2025 for ${esc(cl.patient)}:</b> annual maximum $1,500.00; used to date $${m(cl.totalPaid + 215.00)}; deductible $50.00, met in full with this claim.</div>
<p class="small">You may ask for a review of this decision within 180 days of the date processed. Write to ${esc(h.appealAddress.join(', '))}.</p>`;
  return page({
    title: 'Dental EOB', font, size: '8.2pt', margin: '0.5in', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-start; } .plan { font-size: 15pt; font-weight: bold; color: #134f7a; } .sub { font-size: 9pt; } .addr { margin-top: 16pt; }
  .card { width: 2.9in; border: 1.5px solid #134f7a; border-radius: 10pt; padding: 6pt 10pt; background: #eef5fb; }
  .ct { font-weight: bold; color: #134f7a; border-bottom: 1px solid #134f7a; margin-bottom: 4pt; } .cl { font-size: 6.4pt; text-transform: uppercase; color: #134f7a; } .cv { font-weight: bold; margin-bottom: 3pt; }
  .id { font-size: 11pt; letter-spacing: 1pt; } .row { display: flex; gap: 18pt; } .cf { font-size: 6.4pt; margin-top: 2pt; }
  .strip { width: 100%; margin: 12pt 0 8pt; border-top: 2px solid #134f7a; border-bottom: 2px solid #134f7a; } .strip td { padding: 3pt 6pt; width: 33%; }
  .strip .l { font-size: 6.5pt; text-transform: uppercase; color: #444; } .strip .v { font-weight: bold; }
  .t { width: 100%; } .t th { background: #134f7a; color: #fff; padding: 2pt 3pt; font-size: 7.4pt; vertical-align: bottom; } .t td { padding: 2pt 3pt; border-bottom: 0.5px solid #bbb; }
  .c { text-align: center; } .tot td { font-weight: bold; border-top: 1.5px solid #134f7a; border-bottom: none; }
  .pay { margin-top: 10pt; font-size: 8.8pt; } .notes, .acc { margin-top: 8pt; font-size: 7.6pt; } .small { font-size: 7pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'dental-ppo-eob-id-card-box-check-sentence-q1',
  font: 'URW Bookman',
  features: 'dental PPO EOB: the plan, member, member ID and group in a rounded card-like box at the top right; claim facts (patient, treating dentist, dental office, claim number, date processed, office NPI and network) in a ruled strip of small labels over values; Dentist\'s Fee / PPO Discount / Allowed Fee / Deductible / Coinsurance / Plan Pays / You Pay with 0.00 printed; Tooth column; Note column of letter-digit remark codes explained below; payee and check number in one sentence; benefit-year maximum in a sentence; appeal address in a sentence without a deadline date; MM/DD/YYYY',
  content,
  layout,
};
