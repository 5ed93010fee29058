// A third-party administrator's EOB for a self-funded employer plan that
// prices hospital care by reference to the public program's rates: totals of
// the whole mailing in a strip before anything else, each claim's totals in
// a small boxed grid beside its facts (above its lines, not under them), a
// Rev column on the hospital claim, a Repricing reduction column, an
// ineligible take-home drug, letter remark codes, and a member-advocacy note
// about balance bills with amounts in sentences.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const NOTES = {
  RB: 'RB Plan allowance is the reference price: 140% of the public program rate for this service in your area.',
  NC: 'NC Take-home drugs are not covered under the medical plan. Fill prescriptions at a pharmacy under your drug benefit.',
  DC: 'DC Paid at the direct-contract rate agreed with this provider. The provider may not bill you above your share.',
};
const notes = (codes) => codes.map((code) => NOTES[code]).join(' ');

const REV = [['0610', '0636', '0300', '0250'], ['', '', '']];
const claims = [
  eobClaim({ claim: '26-014-0093851', patient: 'Odalys M. Ferreira', practice: 'Lakeside Regional Hospital', doctor: 'Karl Jensen, MD', npi: '1649302275',
    network: 'Out of network', payee: 'Lakeside Regional Hospital', checkNo: '7730418', remarks: notes(['RB', 'NC']) }, [
    { date: '2026-01-14', code: '70553', desc: 'MRI brain without and with contrast', billed: 4860.00, allowed: 1132.60, deductible: 750.00, coinsurance: 76.52, reasonCodes: 'RB' },
    { date: '2026-01-14', code: 'A9579', desc: 'Gadolinium contrast, per mL (15)', billed: 412.50, allowed: 21.84, coinsurance: 4.37, reasonCodes: 'RB' },
    { date: '2026-01-14', code: '80048', desc: 'Basic metabolic panel', billed: 186.00, allowed: 15.33, coinsurance: 3.07, reasonCodes: 'RB' },
    { date: '2026-01-14', code: '0250', desc: 'Pharmacy - take-home medication', billed: 38.00, allowed: 0, notCovered: 38.00, reasonCodes: 'NC' },
  ], KEPT),
  eobClaim({ claim: '26-021-0095107', patient: 'Odalys M. Ferreira', practice: 'Clearwater Neurology Associates', doctor: 'Farah Nasser, MD', npi: '1285716640',
    network: 'In network', payee: 'Clearwater Neurology Associates', checkNo: '40022871', remarks: notes(['DC']) }, [
    { date: '2026-01-21', code: '99204', desc: 'New patient office visit', billed: 420.00, allowed: 248.00, copay: 40.00, reasonCodes: 'DC' },
    { date: '2026-01-21', code: '95886', desc: 'Needle EMG, each extremity', billed: 690.00, allowed: 301.50, coinsurance: 60.30, reasonCodes: 'DC' },
    { date: '2026-01-21', code: '95910', desc: 'Nerve conduction studies, 7-8', billed: 880.00, allowed: 387.00, coinsurance: 77.40, reasonCodes: 'DC' },
  ], KEPT),
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Bracken Valley Foods Employee Health Plan',
    member: 'Odalys M. Ferreira',
    memberId: 'BVF0093316',
    group: 'BVF-2200',
    processedDate: '2026-02-06',
  },
  claims,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const md = (v) => money(v, { comma: true, dollar: true });
  const all = c.claims.map((k) => k.header);
  const grand = { billed: sum(all, 'totalBilled'), allowed: sum(all, 'totalAllowed'), paid: sum(all, 'totalPaid'), owe: sum(all, 'totalOwe') };
  const claim = (k, ci) => {
    const x = k.header;
    const rows = k.lines.map((l, i) => `<tr><td>${date(l.date, 'mdyy')}</td><td>${REV[ci][i]}</td><td>${l.code === REV[ci][i] ? '' : esc(l.code)}</td><td>${esc(l.desc)}</td>${['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'].map((key) => `<td class="amt">${m(l[key])}</td>`).join('')}<td>${esc(l.reasonCodes)}</td></tr>`).join('\n');
    return `<div class="claim"><div class="cap">Claim ${ci + 1} of ${c.claims.length} &nbsp;&bull;&nbsp; Claim number ${esc(x.claim)}</div>
<table class="facts"><tr><td class="fl"><table>
<tr><td>Patient</td><td>${esc(x.patient)} (Employee)</td></tr><tr><td>Provider</td><td>${esc(x.practice)}</td></tr><tr><td>${ci === 0 ? 'Attending' : 'Treating'} physician</td><td>${esc(x.doctor)}</td></tr>
<tr><td>Provider NPI</td><td>${esc(x.npi)}</td></tr><tr><td>Network status</td><td>${esc(x.network)}${ci === 0 ? ' (reference based pricing)' : ' (direct contract)'}</td></tr>
<tr><td>Paid to</td><td>${esc(x.payee)} &mdash; ${ci === 0 ? 'Check' : 'EFT'} ${esc(x.checkNo)}</td></tr></table></td>
<td class="ct"><table><tr><th colspan="2">This claim</th></tr><tr><td>Billed</td><td class="amt">${md(x.totalBilled)}</td></tr><tr><td>Plan allowance</td><td class="amt">${md(x.totalAllowed)}</td></tr>
<tr><td>Plan paid</td><td class="amt">${md(x.totalPaid)}</td></tr><tr class="b"><td>Your responsibility</td><td class="amt">${md(x.totalOwe)}</td></tr></table></td></tr></table>
<table class="svc"><thead><tr><th>Date</th><th>Rev</th><th>Proc</th><th>Service</th><th class="amt">Billed</th><th class="amt">Repricing<br>reduction</th><th class="amt">Plan<br>allowance</th><th class="amt">Ineligible</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coins.</th><th class="amt">Plan<br>paid</th><th class="amt">Member<br>resp.</th><th>Rmk</th></tr></thead>
<tbody>${rows}</tbody></table>
<div class="rmk">${esc(x.remarks)}</div></div>`;
  };
  const body = `<table class="lh"><tr><td><div class="tpa">Meridian Benefit Administrators, Inc.</div><div>Third party administrator for the <b>${esc(h.plan)}</b>, a self-funded plan.<br>PO Box 30917, Boise, ID 83711 &middot; Member services 1-888-555-0147</div></td>
<td class="id"><div class="t">Explanation of Benefits</div><table><tr><td>Employee</td><td>${esc(h.member)}</td></tr><tr><td>Member ID</td><td>${esc(h.memberId)}</td></tr><tr><td>Group No.</td><td>${esc(h.group)}</td></tr><tr><td>Date processed</td><td>${date(h.processedDate, 'mdyy')}</td></tr></table></td></tr></table>
<div class="addr">ODALYS M FERREIRA<br>615 N 9TH ST<br>NAMPA ID 83687</div>
<table class="strip"><tr><td><div>Claims in this statement</div><b>${c.claims.length}</b></td><td><div>Providers billed</div><b>${md(grand.billed)}</b></td><td><div>Plan allowance</div><b>${md(grand.allowed)}</b></td><td><div>Plan paid</div><b>${md(grand.paid)}</b></td><td class="you"><div>Your responsibility</div><b>${md(grand.owe)}</b></td></tr></table>
${c.claims.map(claim).join('\n')}
<table class="end"><tr><td class="adv"><b>Member advocacy.</b> Lakeside Regional Hospital is paid by reference price. If the hospital sends you a bill for more than your responsibility of ${md(c.claims[0].header.totalOwe)}, do not pay the difference: call Member Advocacy at 1-888-555-0150 and we will work with the hospital for you. The hospital billed ${md(c.claims[0].header.totalBilled)} in all.</td>
<td class="acc"><b>Your 2026 benefits</b><br>Deductible met: $750.00 of $750.00<br>Out-of-pocket met: $1,051.66 of $4,500.00</td></tr></table>
<p class="fine">This is not a bill. Keep this statement for your records. To request a review of any claim, write to Meridian Benefit Administrators, Appeals, at the address above within 180 days of the date processed.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', margin: '0.45in', body, css: `
  .lh { width: 100%; border-bottom: 2px solid #4b2e83; } .lh td { vertical-align: bottom; padding-bottom: 4pt; } .tpa { font-size: 14pt; font-weight: bold; color: #4b2e83; }
  .id { text-align: right; } .id table { margin-left: auto; } .id td { padding: 0 0 0 10pt; } .id td:first-child { color: #555; } .t { font-size: 12pt; font-weight: bold; }
  .addr { margin: 10pt 0 8pt; }
  .strip { width: 100%; border: 1.5px solid #4b2e83; } .strip td { padding: 3pt 8pt; border-right: 0.5px solid #b9a8d8; } .strip div { font-size: 6.5pt; text-transform: uppercase; color: #4b2e83; } .strip b { font-size: 11pt; } .strip .you { background: #efeaf7; }
  .claim { margin-top: 10pt; } .cap { background: #4b2e83; color: #fff; font-weight: bold; padding: 2pt 5pt; }
  .facts { width: 100%; } .fl td { padding: 1pt 10pt 1pt 0; } .fl td:first-child { color: #555; } .ct { width: 34%; } .ct table { margin-left: auto; border: 1px solid #4b2e83; margin-top: 3pt; } .ct th { background: #efeaf7; padding: 1pt 5pt; } .ct td { padding: 1pt 6pt; } .ct .b td { font-weight: bold; border-top: 0.5px solid #4b2e83; }
  .svc { width: 100%; margin-top: 4pt; } .svc th { border-bottom: 1px solid #4b2e83; border-top: 1px solid #4b2e83; padding: 1.5pt 3pt; font-size: 7pt; vertical-align: bottom; } .svc td { padding: 1.5pt 3pt; border-bottom: 0.3px solid #ddd; font-size: 7.5pt; }
  .rmk { font-size: 7pt; margin-top: 3pt; font-style: italic; }
  .end { width: 100%; margin-top: 12pt; } .adv { width: 62%; padding: 5pt; border: 1px dashed #4b2e83; } .acc { padding-left: 12pt; } .fine { font-size: 7pt; color: #444; }`,
  });
}

export default {
  name: 'tpa-reference-pricing-totals-first-r4',
  font: 'Liberation Serif',
  features: 'third-party administrator EOB for a self-funded employer plan paying the hospital by reference price: employee, member ID, group and processed date at the top right under the title; totals of the mailing in a strip before the claims; each claim under a purple caption with its facts (patient, provider, attending or treating physician, NPI, network with its pricing basis, paid to with check or EFT) beside a boxed "This claim" grid of totals above the lines; Rev column on the hospital claim; Repricing reduction, Plan allowance, Ineligible, Deductible, Copay, Coins., Plan paid, Member resp.; an ineligible take-home drug under a revenue code only; letter remark codes explained in italics per claim; member-advocacy note with amounts in sentences; MM/DD/YY',
  content,
  layout,
};
