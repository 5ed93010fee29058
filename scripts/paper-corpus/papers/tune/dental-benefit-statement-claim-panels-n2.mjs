// A dental carrier's benefit statement: each claim in a bordered panel with
// the patient, treating dentist and claim number in its caption bar; columns
// of the carrier's own names (Submitted Fee, Fee Reduction, Covered Fee, Not
// Payable, Deductible, Coins %, Patient Coinsurance, Benefit Paid, Patient
// Owes), tooth and surface between the code and the fee; a fluoride line over
// the age limit not payable; payee and check number in a table at the foot of
// each panel; annual maximum used and left in a sentence; MM/DD/YYYY.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe'];

function claim(header, rows) {
  const lines = printedAmounts(rows.map(eobLine), AMOUNTS);
  return {
    header: { ...header, totalBilled: sum(lines, 'billed'), totalAllowed: sum(lines, 'allowed'), totalPaid: sum(lines, 'paid'), totalOwe: sum(lines, 'owe') },
    lines,
  };
}

// The plan's share of each covered fee after the deductible, as printed in the Coins % column (a layout figure).
const PERCENT = [[100, 100, 100, 0], [80, 50]];

const claims = [
  claim({ claim: 'D2607-118834', patient: 'Beatriz Salgado', practice: 'Pinecrest Family Dentistry', doctor: 'Oren K. Whitfield, DDS', npi: '1558304927', network: 'In network', payee: 'Pinecrest Family Dentistry', checkNo: '00418822' }, [
    { date: '2026-01-14', code: 'D0120', desc: 'Periodic oral evaluation', billed: 68.00, allowed: 41.00 },
    { date: '2026-01-14', code: 'D1120', desc: 'Prophylaxis, child', billed: 96.00, allowed: 58.00 },
    { date: '2026-01-14', code: 'D0272', desc: 'Bitewings, two radiographic images', billed: 72.00, allowed: 44.00 },
    { date: '2026-01-14', code: 'D1206', desc: 'Topical fluoride varnish', billed: 42.00, allowed: 0.00, notCovered: 42.00, reasonCodes: 'F14' },
  ]),
  claim({ claim: 'D2607-119071', patient: 'Beatriz Salgado', practice: 'Pinecrest Family Dentistry', doctor: 'Oren K. Whitfield, DDS', npi: '1558304927', network: 'In network', payee: 'Pinecrest Family Dentistry', checkNo: '00418907' }, [
    { date: '2026-01-28', code: 'D2392', desc: 'Resin composite, two surfaces, posterior', tooth: '30', surface: 'MO', billed: 245.00, allowed: 148.00, deductible: 50.00, coinsurance: 19.60, reasonCodes: 'B02' },
    { date: '2026-01-28', code: 'D2740', desc: 'Crown, porcelain/ceramic', tooth: '19', billed: 1325.00, allowed: 892.00, coinsurance: 446.00, reasonCodes: 'B03' },
  ]),
].map((k) => ({ ...k, lines: k.lines.map((l) => Object.fromEntries(Object.entries(l).filter(([, v]) => v !== undefined))) }));

const CODES = {
  F14: 'Fluoride is a benefit through age 13. The patient is over the age limit. Patient responsible.',
  B02: 'Basic services are paid at 80% of the covered fee after the deductible.',
  B03: 'Major services are paid at 50% of the covered fee.',
};

const content = {
  kind: 'eob',
  header: {
    appealAddress: 'Cascadia Dental Benefits, Attn: Appeals Unit, 4400 SW Macadam Ave, Portland, OR 97239',
    plan: 'Cascadia Dental Benefits',
    member: 'Marisol Salgado',
    memberId: 'CDB-55190284',
    group: '7714-0200',
    processedDate: '2026-02-06',
  },
  claims: claims.map((k) => {
    const codes = k.lines.map((l) => l.reasonCodes).filter(Boolean);
    return codes.length ? { ...k, header: { ...k.header, remarks: codes.map((code) => `${code} ${CODES[code]}`).join(' ') } } : k;
  }),
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const panels = c.claims.map((k, ci) => {
    const kh = k.header;
    const t = sums(k.lines, AMOUNTS);
    const rows = k.lines.map((l, i) => `<tr><td>${date(l.date)}</td><td>${esc(l.code)}</td><td>${esc(l.desc)}</td><td class="c">${esc(l.tooth || '')}</td><td class="c">${esc(l.surface || '')}</td>`
      + `${['billed', 'discount', 'allowed', 'notCovered', 'deductible'].map((key) => `<td class="amt">${m(l[key])}</td>`).join('')}<td class="c">${PERCENT[ci][i]}%</td>`
      + `${['coinsurance', 'paid', 'owe'].map((key) => `<td class="amt">${m(l[key])}</td>`).join('')}<td>${esc(l.reasonCodes || '')}</td></tr>`).join('\n');
    const tot = `<tr class="tot"><td colspan="5">Totals</td>${['billed', 'discount', 'allowed', 'notCovered', 'deductible'].map((key) => `<td class="amt">${m(t[key])}</td>`).join('')}<td></td>${['coinsurance', 'paid', 'owe'].map((key) => `<td class="amt">${m(t[key])}</td>`).join('')}<td></td></tr>`;
    return `<div class="panel"><div class="cap"><span>Patient: <b>${esc(kh.patient)}</b></span><span>Treating Dentist: <b>${esc(kh.doctor)}</b></span><span>Claim #: <b>${esc(kh.claim)}</b></span></div>
<div class="sub">${esc(kh.practice)} &middot; NPI ${esc(kh.npi)} &middot; ${kh.network === 'In network' ? 'Participating dentist' : 'Non-participating dentist'}</div>
<table class="lines"><thead><tr><th>Service<br>Date</th><th>Proc.<br>Code</th><th>Description</th><th>Tooth</th><th>Surf.</th><th>Submitted<br>Fee</th><th>Fee<br>Reduction</th><th>Covered<br>Fee</th><th>Not<br>Payable</th><th>Deduct-<br>ible</th><th>Coins<br>%</th><th>Patient<br>Coinsurance</th><th>Benefit<br>Paid</th><th>Patient<br>Owes</th><th>Expl.<br>Code</th></tr></thead>
<tbody>${rows}\n${tot}</tbody></table>
<table class="pay"><tr><th>Payee</th><th>Check Number</th><th>Check Amount</th></tr><tr><td>${esc(kh.payee)}</td><td>${esc(kh.checkNo)}</td><td>${money(t.paid, { dollar: true })}</td></tr></table>
${kh.remarks ? `<div class="expl">${k.lines.filter((l) => l.reasonCodes).map((l) => `<div><b>${esc(l.reasonCodes)}</b> ${esc(CODES[l.reasonCodes])}</div>`).join('')}</div>` : ''}</div>`;
  }).join('\n');
  const body = `<div class="head"><div class="brand">Cascadia<br><span>DENTAL BENEFITS</span></div><div class="t">DENTAL BENEFIT STATEMENT<div>This is not a bill</div></div></div>
<table class="who"><tr><td>Subscriber</td><td>${esc(h.member)}</td><td>Plan</td><td>${esc(h.plan)}</td></tr>
<tr><td>Subscriber ID</td><td>${esc(h.memberId)}</td><td>Group No.</td><td>${esc(h.group)}</td></tr>
<tr><td>Employer</td><td>Halsey Unified Schools</td><td></td><td></td></tr>
<tr><td>Statement Date</td><td>${date('2026-02-09')}</td><td>Date Processed</td><td>${date(h.processedDate)}</td></tr></table>
${panels}
<p class="note">Benefit year 2026: Beatriz has used $667.40 of her $1,500.00 annual maximum; $832.60 remains. The $50.00 individual deductible has been met. Preventive and diagnostic services do not count toward the deductible.</p>
<p class="fine">If you disagree with this decision you may request a review in writing within 180 days. Write to Cascadia Dental Benefits, Attn: Appeals Unit, 4400 SW Macadam Ave, Portland, OR 97239.</p>`;
  return page({
    title: 'Dental Benefit Statement', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 1px solid #555; padding-bottom: 4pt; }
  .brand { font-size: 18pt; font-style: italic; color: #5a2a6e; line-height: 0.95; } .brand span { font-size: 7.5pt; font-style: normal; letter-spacing: 2pt; }
  .t { text-align: right; font-size: 12pt; font-weight: bold; } .t div { font-size: 8pt; font-weight: normal; font-style: italic; }
  .who { margin: 8pt 0; } .who td { padding: 1.5pt 10pt 1.5pt 0; } .who td:nth-child(odd) { font-weight: bold; }
  .panel { border: 1px solid #5a2a6e; margin-top: 10pt; padding-bottom: 4pt; }
  .cap { display: flex; justify-content: space-between; background: #5a2a6e; color: #fff; padding: 3pt 6pt; }
  .sub { padding: 2pt 6pt; font-style: italic; }
  .lines { width: 100%; } .lines th { font-size: 7pt; border-bottom: 1px solid #5a2a6e; vertical-align: bottom; padding: 2pt 3pt; } .lines td { padding: 2pt 3pt; }
  .c { text-align: center; } .tot td { border-top: 1px solid #5a2a6e; font-weight: bold; }
  .pay { margin: 5pt 6pt 0; } .pay th, .pay td { border: 1px solid #999; padding: 1pt 6pt; font-size: 8pt; }
  .expl { margin: 4pt 6pt 0; font-size: 8pt; }
  .note { margin-top: 10pt; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'dental-benefit-statement-claim-panels-n2',
  font: 'Liberation Serif',
  features: 'dental benefit statement: two claims in bordered panels with a dark caption bar (patient, treating dentist, claim #) and an italic practice · NPI · participating line; Submitted Fee / Fee Reduction / Covered Fee / Not Payable / Deductible / Coins % / Patient Coinsurance / Benefit Paid / Patient Owes; Tooth and Surf. after the description; a fluoride line over the age limit not payable; payee/check table per panel; explanation codes under each panel; annual maximum in a sentence; MM/DD/YYYY with a statement date apart from the processed date',
  content,
  layout,
};
