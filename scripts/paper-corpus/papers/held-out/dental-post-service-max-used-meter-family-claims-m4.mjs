// A dental plan's statement after service for two family members: a line
// number, tooth and surface after the date, the plan's percentage beside its
// payment, a deductible taken on the first basic service, and under each
// claim a meter of the patient's yearly maximum used and left.
import { date, money, esc } from '../../format.mjs';
import { cents, claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'deductible', 'paid', 'owe'];
// pct: the plan's share of the allowed amount after the deductible.
const svc = ({ pct, allowed, deductible = 0, ...rest }) => {
  const paid = cents((allowed - deductible) * pct / 100);
  return { ...eobLine({ ...rest, allowed, deductible, coinsurance: cents(allowed - deductible - paid) }), pct };
};
const claimOf = (header, items, max) => {
  const all = items.map(svc);
  const lines = printedAmounts(all, AMOUNTS).map(({ pct, ...line }) => line);
  return { header: { ...header, ...claimTotals(lines) }, lines, pcts: all.map((item) => item.pct), max };
};

const office = { practice: 'Maplecrest Family Dentistry', payee: 'Maplecrest Family Dentistry', network: 'In network', checkNo: '6610048392' };
const claims = [
  claimOf({ ...office, claim: 'D2612-339104', patient: 'Elsie Marchetti', doctor: 'Joaquin Ferrell, DDS', npi: '1548207639',
    remarks: 'P1 Preventive services are paid at 100% and do not count toward the deductible. B2 Deductible applied.' }, [
    { date: '2026-11-09', code: 'D0120', desc: 'Periodic oral evaluation', billed: 62.00, allowed: 41.00, pct: 100, reasonCodes: 'P1' },
    { date: '2026-11-09', code: 'D1120', desc: 'Prophylaxis, child', billed: 88.00, allowed: 56.00, pct: 100, reasonCodes: 'P1' },
    { date: '2026-11-09', tooth: '30', surface: 'MOD', code: 'D2393', desc: 'Resin composite, three surfaces, posterior', billed: 265.00, allowed: 171.00, deductible: 50.00, pct: 80, reasonCodes: 'B2' },
  ], { annual: 1500.00, before: 212.00 }),
  claimOf({ ...office, claim: 'D2612-339117', patient: 'Paolo Marchetti', doctor: 'Helena Osei, DMD', npi: '1902745186',
    remarks: 'M4 Major services are paid at 50% after a 12-month waiting period, which is met. M7 This payment reached the patient\'s yearly maximum; the rest of the allowed amount is the patient\'s.' }, [
    { date: '2026-11-16', tooth: '19', code: 'D2740', desc: 'Crown, porcelain/ceramic', billed: 1380.00, allowed: 1012.00, pct: 50, reasonCodes: 'M4' },
    { date: '2026-11-16', tooth: '19', code: 'D2950', desc: 'Core buildup, including any pins', billed: 310.00, allowed: 214.00, pct: 50, reasonCodes: 'M4, M7' },
  ], { annual: 1500.00, before: 887.00 }),
];

const content = {
  kind: 'eob',
  header: { plan: 'BrightArc Dental PPO', member: 'Lucia Marchetti', memberId: 'BAD-41177320', group: 'GRP 60219', processedDate: '2026-11-30' },
  claims,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const usd = (value) => money(value, { dollar: true, comma: true });
  const claimHtml = (claim) => {
    const k = claim.header;
    const rows = claim.lines.map((item, n) => `<tr><td>${n + 1}</td><td>${esc(date(item.date, 'mdy'))}</td><td>${esc(item.tooth || '')}</td><td>${esc(item.surface || '')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>
${amountCells(item, ['billed', 'allowed', 'deductible'], m)}<td class="amt">${claim.pcts[n]}%</td>${amountCells(item, ['paid', 'owe'], m)}<td>${esc(item.reasonCodes)}</td></tr>`).join('\n');
    const t = sums(claim.lines, AMOUNTS);
    const used = cents(claim.max.before + t.paid);
    const left = cents(claim.max.annual - used);
    const pct = Math.round(used / claim.max.annual * 100);
    const notes = k.remarks.split(/ (?=[A-Z]\d )/).map((note) => `<div><b>${esc(note.slice(0, 2))}</b>&nbsp; ${esc(note.slice(3))}</div>`).join('');
    return `<div class="claim"><table class="hd"><tr><td>Patient<br><b>${esc(k.patient)}</b></td><td>Claim number<br><b>${esc(k.claim)}</b></td><td>Treating dentist<br><b>${esc(k.doctor)}</b> &nbsp;NPI ${esc(k.npi)}</td><td>Office<br><b>${esc(k.practice)}</b> (${esc(k.network)})</td></tr></table>
<table class="t"><tr><th>Ln</th><th>Date of Service</th><th>Th</th><th>Surf</th><th>Code</th><th>Procedure</th><th class="amt">Submitted</th><th class="amt">Max<br>Allowable</th><th class="amt">Deductible</th><th class="amt">Ins %</th><th class="amt">Plan<br>Payment</th><th class="amt">Patient<br>Resp.</th><th>Note</th></tr>
${rows}
<tr class="tot"><td colspan="6">Claim total</td>${amountCells(t, ['billed', 'allowed', 'deductible'], m)}<td></td>${amountCells(t, ['paid', 'owe'], m)}<td></td></tr></table>
<div class="meter"><div class="lab">${esc(k.patient)}: 2026 yearly maximum ${usd(claim.max.annual)}</div><div class="bar"><div style="width:${pct}%"></div></div>
<div class="nums">Used ${usd(used)} &nbsp;&middot;&nbsp; Remaining ${usd(left)}</div></div>
<div class="notes">${notes}</div></div>`;
  };
  const body = `<div class="top"><div class="brand">${esc(h.plan)}</div><div class="ttl">Dental Explanation of Benefits</div></div>
<div class="two"><div><span class="sl">Subscriber</span><br><b>${esc(h.member)}</b><br>27 Larkspur Court<br>Bristol, CT 06010</div>
<table class="idt"><tr><td>Subscriber ID</td><td>${esc(h.memberId)}</td></tr><tr><td>Group</td><td>${esc(h.group)}</td></tr><tr><td>Date processed</td><td>${esc(date(h.processedDate, 'mdy'))}</td></tr><tr><td>Page</td><td>1 of 1</td></tr></table></div>
${c.claims.map(claimHtml).join('\n')}
<div class="paybox">Payment of ${usd(c.claims.reduce((total, claim) => cents(total + claim.header.totalPaid), 0))} for both claims was sent to ${esc(office.payee)}, check no. ${esc(office.checkNo)}. Patient Resp. is the amount the office may bill you.</div>`;
  return page({
    title: 'Dental Explanation of Benefits', font, size: '8pt', body, css: `
  .top { display: flex; justify-content: space-between; align-items: center; background: #0b4f8a; color: #fff; padding: 5pt 8pt; }
  .brand { font-size: 14pt; font-weight: bold; } .ttl { font-size: 11pt; }
  .two { display: flex; justify-content: space-between; margin: 8pt 0; } .idt td { padding: 1pt 6pt; } .idt td:first-child, .sl { color: #555; }
  .claim { border: 0.75pt solid #0b4f8a; margin: 8pt 0; padding: 4pt; page-break-inside: avoid; }
  .hd { width: 100%; } .hd td { padding: 2pt 6pt 4pt 0; font-size: 7.5pt; }
  .t { width: 100%; } .t th { border-top: 0.75pt solid #000; border-bottom: 0.75pt solid #000; padding: 2pt; vertical-align: bottom; font-size: 7.5pt; } .t td { padding: 2pt; }
  .tot td { font-weight: bold; border-top: 0.75pt solid #000; }
  .meter { display: flex; align-items: center; gap: 8pt; margin: 5pt 0 3pt; font-size: 7.5pt; }
  .bar { width: 130pt; height: 7pt; border: 0.5pt solid #0b4f8a; } .bar div { height: 100%; background: #0b4f8a; }
  .notes { font-size: 7.5pt; } .paybox { border: 1pt dashed #0b4f8a; padding: 5pt; margin-top: 8pt; }`,
  });
}

export default {
  name: 'dental-post-service-max-used-meter-family-claims-m4',
  font: 'Liberation Sans',
  features: 'dental EOB for two family members in framed blocks; line number, date, Th, Surf before the code; Submitted / Max Allowable / Deductible / Ins % / Plan Payment / Patient Resp.; a yearly-maximum meter bar with used and remaining under each claim; one check for both claims in a dashed box; MM/DD/YYYY',
  content,
  layout,
};
