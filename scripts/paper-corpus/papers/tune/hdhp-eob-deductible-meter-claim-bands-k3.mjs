// A high-deductible plan's EOB with an HSA: a deductible meter drawn as a bar
// with the amounts beside it, each claim in a shaded band with its provider
// and payment facts, lines whose deductible column carries most of the cost,
// a preventive line the plan pays in full, and sentences about paying from
// the HSA.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, table, amountCells, amountColumns } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];

const visit = printedAmounts([
  eobLine({ date: '2026-02-09', code: '99396', desc: 'Preventive visit, age 40-64', billed: 312.00, allowed: 198.40 }),
  eobLine({ date: '2026-02-09', code: '99213', modifiers: '25', desc: 'Office visit, problem-focused', billed: 176.00, allowed: 102.85, deductible: 102.85 }),
  eobLine({ date: '2026-02-09', code: '36415', desc: 'Blood draw', billed: 22.00, allowed: 9.10, deductible: 9.10 }),
], AMOUNTS);

const lab = printedAmounts([
  eobLine({ date: '2026-02-10', code: '80053', desc: 'Comprehensive metabolic panel', billed: 88.00, allowed: 21.64, deductible: 21.64 }),
  eobLine({ date: '2026-02-10', code: '83036', desc: 'Hemoglobin A1c', billed: 64.00, allowed: 17.22, deductible: 17.22 }),
  eobLine({ date: '2026-02-10', code: '84443', desc: 'Thyroid stimulating hormone', billed: 96.00, allowed: 26.40, deductible: 26.40 }),
], AMOUNTS);

const imaging = printedAmounts([
  eobLine({ date: '2026-02-23', code: '73721', modifiers: 'RT', desc: 'MRI knee without contrast', billed: 1840.00, allowed: 712.30, deductible: 622.79, coinsurance: 17.90 }),
], AMOUNTS);

const content = {
  kind: 'eob',
  header: {
    plan: 'Tallgrass Health Partners HSA Bronze 3300',
    member: 'Renata J. Okafor',
    memberId: 'THP 884 210 557',
    group: '0071942',
    processedDate: '2026-03-04',
  },
  claims: [
    {
      header: {
        claim: '26041-0093318',
        patient: 'Renata J. Okafor',
        practice: 'Prairie Ridge Internal Medicine',
        doctor: 'Hollis Brandt, MD',
        network: 'In network',
        payee: 'Prairie Ridge Internal Medicine',
        checkNo: 'EFT 6610042871',
        ...claimTotals(visit),
      },
      lines: visit,
    },
    {
      header: {
        claim: '26042-0107764',
        patient: 'Renata J. Okafor',
        practice: 'Keystone Clinical Laboratories',
        network: 'In network',
        ...claimTotals(lab),
      },
      lines: lab,
    },
    {
      header: {
        claim: '26055-0215409',
        patient: 'Desmond Okafor',
        practice: 'Northfield Imaging Center',
        doctor: 'Priya Anand, MD',
        network: 'In network',
        payee: 'Northfield Imaging Center',
        checkNo: 'EFT 6610051203',
        ...claimTotals(imaging),
      },
      lines: imaging,
    },
  ],
  // The family deductible as the meter shows it; no box takes these.
  meter: { deductible: 3300.00, metBefore: 2500.00 },
};

function layout(c, font) {
  const { header: h, claims, meter } = c;
  const m = (value) => money(value, { dollar: true });
  const applied = claims.reduce((total, claim) => total + sums(claim.lines, ['deductible']).deductible, 0);
  const met = Math.round((meter.metBefore + applied) * 100) / 100;
  const left = Math.round((meter.deductible - met) * 100) / 100;
  const percent = Math.min(100, (met / meter.deductible) * 100).toFixed(1);
  const columns = [
    { head: 'Date', value: (item) => date(item.date, 'mon') },
    { head: 'Service', value: (item) => item.desc },
    { head: 'Code', value: (item) => [item.code, item.modifiers].filter(Boolean).join(' ') },
    ...amountColumns([['Billed by<br>provider', 'billed'], ['Network<br>savings', 'discount'], ['Allowed<br>amount', 'allowed'],
      ['Applied to<br>deductible', 'deductible'], ['Your<br>coinsurance', 'coinsurance'], ['Plan<br>paid', 'paid'], ['What you<br>owe', 'owe']], m),
  ];
  const band = (claim, i) => {
    const k = claim.header;
    const total = { html: `<tr class="tot"><td colspan="3">Claim total</td>${amountCells(sums(claim.lines, AMOUNTS), AMOUNTS, m)}</tr>` };
    const pay = k.checkNo
      ? `Paid to ${esc(k.payee)} by ${esc(k.checkNo)}`
      : 'No payment was made on this claim. The provider may bill you for what you owe.';
    return `<section class="claim">
<div class="band"><span class="n">${i + 1}</span><div><b>${esc(k.practice)}</b>${k.doctor ? ` &middot; ${esc(k.doctor)}` : ''}<br>
For ${esc(k.patient)} &middot; Claim ${esc(k.claim)} &middot; ${esc(k.network)}</div></div>
${table(columns, [...claim.lines, total], { cls: 'items' })}
<div class="pay">${pay}</div>
</section>`;
  };
  const owed = claims.reduce((total, claim) => total + claim.header.totalOwe, 0);
  const body = `<header><div class="logo">${esc(h.plan)}</div><div class="doc">Explanation of Benefits<br><small>This is not a bill.</small></div></header>
<div class="who">
<div><small>Member</small><br><b>${esc(h.member)}</b></div>
<div><small>Member ID</small><br><b>${esc(h.memberId)}</b></div>
<div><small>Group</small><br><b>${esc(h.group)}</b></div>
<div><small>Claims processed</small><br><b>${date(h.processedDate, 'month')}</b></div>
</div>
<div class="meter">
<div class="mt">Family deductible</div>
<div class="bar"><div style="width:${percent}%"></div></div>
<div class="mx"><span>${m(met)} met</span><span>${m(left)} left of ${m(meter.deductible)}</span></div>
<p>Until the deductible is met you pay the plan's allowed amount for most services. You can pay these amounts from your Health Savings Account; the amounts you owe on this statement come to ${m(owed)}.</p>
</div>
${claims.map(band).join('\n')}
<p class="fine">Preventive care from a network provider is paid in full and does not count toward your deductible. Keep this statement with your HSA records; the IRS may ask you to show that a withdrawal paid for a qualified medical expense.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.5pt', body, css: `
  header { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 2px solid #4a6d8c; padding-bottom: 5pt; }
  .logo { font-size: 14pt; font-weight: bold; color: #4a6d8c; width: 60%; } .doc { text-align: right; font-size: 12pt; }
  .who { display: flex; gap: 28pt; margin: 9pt 0; } .who small { color: #555; }
  .meter { border: 1px solid #c5d3df; border-radius: 6pt; padding: 6pt 9pt; margin-bottom: 10pt; }
  .mt { font-weight: bold; } .bar { height: 9pt; background: #e6edf3; border-radius: 4pt; margin: 4pt 0; } .bar div { height: 100%; background: #4a6d8c; border-radius: 4pt; }
  .mx { display: flex; justify-content: space-between; } .meter p { margin: 4pt 0 0; }
  .claim { margin-bottom: 10pt; break-inside: avoid; }
  .band { display: flex; gap: 8pt; background: #e6edf3; padding: 4pt 6pt; } .n { font-size: 14pt; font-weight: bold; color: #4a6d8c; }
  .items { width: 100%; } .items th { font-size: 7.5pt; color: #333; border-bottom: 1px solid #4a6d8c; padding: 3pt 3pt; vertical-align: bottom; }
  .items td { padding: 2.5pt 3pt; border-bottom: 1px solid #eee; } .tot td { font-weight: bold; border-bottom: none; }
  .pay { font-size: 8pt; margin-top: 2pt; color: #333; } .fine { font-size: 7.5pt; color: #444; }`,
  });
}

export default {
  name: 'hdhp-eob-deductible-meter-claim-bands-k3',
  font: 'URW Gothic',
  features: 'HSA plan; deductible meter bar with met/left amounts; claims in numbered shaded bands (practice, doctor, patient, claim, network); "Applied to deductible" column; a preventive line paid in full; payee and EFT per claim; HSA sentences',
  content,
  layout,
};
