// A secondary plan's EOB that coordinates with the member's primary plan:
// each claim's service lines show what the other plan paid beside this
// plan's allowance, its normal benefit and what it paid, and a boxed
// worksheet beside the table walks the claim's totals down to what is left
// for the patient. The other plan's payment and the normal benefit are no
// boxes of this plan's EOB.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

// This plan pays the lesser of its normal benefit and what is left of its
// allowance after the primary plan paid; the patient owes what remains.
function line({ other, normal, ...rest }) {
  const paid = cents(Math.max(0, Math.min(normal, rest.allowed - other)));
  return { line: { ...rest, paid, owe: cents(Math.max(0, rest.allowed - other - paid)) }, other, normal };
}

function claim(header, rows) {
  const made = rows.map(line);
  const lines = made.map((x) => x.line);
  return {
    header: { ...header, totalBilled: sum(lines, 'billed'), totalAllowed: sum(lines, 'allowed'), totalPaid: sum(lines, 'paid'), totalOwe: sum(lines, 'owe') },
    lines,
    other: made.map((x) => x.other),
    normal: made.map((x) => x.normal),
  };
}

const claims = [
  claim({ claim: 'SC-26-0098415', patient: 'Everett Lindgren', practice: 'Bayview Cardiology Group', doctor: 'Priya Raman, MD', npi: '1928374650', payee: 'Bayview Cardiology Group', checkNo: '5510937' }, [
    { date: '2026-03-04', code: '99204', desc: 'New patient visit', billed: 295.00, allowed: 176.40, other: 141.12, normal: 141.12 },
    { date: '2026-03-04', code: '93000', desc: 'Electrocardiogram, complete', billed: 74.00, allowed: 21.38, other: 17.10, normal: 17.10 },
    { date: '2026-03-11', code: '93306', desc: 'Echocardiogram, complete', billed: 1150.00, allowed: 402.55, other: 0.00, normal: 322.04, reasonCodes: 'P3' },
  ]),
  claim({ claim: 'SC-26-0098611', patient: 'Everett Lindgren', practice: 'Bayview Outpatient Lab', npi: '1673920485', payee: 'Bayview Outpatient Lab', checkNo: '5510944' }, [
    { date: '2026-03-11', code: '80061', desc: 'Lipid panel', billed: 88.00, allowed: 13.39, other: 13.39, normal: 13.39, reasonCodes: 'P1' },
    { date: '2026-03-11', code: '83036', desc: 'Hemoglobin A1c', billed: 46.00, allowed: 9.71, other: 7.77, normal: 7.77 },
  ]),
];

const CODES = {
  P1: 'The primary plan paid this service in full. Nothing is left for this plan to pay.',
  P3: 'The primary plan applied this service to its deductible and paid nothing. We paid our normal benefit; you owe the rest of our allowance.',
};

const content = {
  kind: 'eob',
  header: {
    plan: 'Meridian Secondary Health Coverage',
    member: 'Helena Lindgren',
    memberId: 'MSH 0067 4412 09',
    group: 'SEC-3390',
    processedDate: '2026-04-02',
  },
  claims: claims.map(({ other, normal, ...k }) => {
    const codes = k.lines.map((l) => l.reasonCodes).filter(Boolean);
    return codes.length ? { ...k, header: { ...k.header, remarks: codes.map((code) => `${code} ${CODES[code]}`).join(' ') } } : k;
  }),
};

const worksheets = claims.map((k) => ({ other: k.other, normal: k.normal }));

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true, dollar: true });
  const blocks = c.claims.map((k, ci) => {
    const kh = k.header;
    const { other, normal } = worksheets[ci];
    const otherTotal = cents(other.reduce((s, v) => s + v, 0));
    const normalTotal = cents(normal.reduce((s, v) => s + v, 0));
    const rows = k.lines.map((l, i) => `<tr><td>${date(l.date, 'mdyy')}</td><td>${esc(l.code)}</td><td>${esc(l.desc)}</td><td class="amt">${m(l.billed)}</td><td class="amt o">${m(other[i])}</td><td class="amt">${m(l.allowed)}</td><td class="amt o">${m(normal[i])}</td><td class="amt">${m(l.paid)}</td><td class="amt">${m(l.owe)}</td><td>${esc(l.reasonCodes || '')}</td></tr>`).join('\n');
    const tot = `<tr class="tot"><td colspan="3">Claim total</td><td class="amt">${m(kh.totalBilled)}</td><td class="amt o">${m(otherTotal)}</td><td class="amt">${m(kh.totalAllowed)}</td><td class="amt o">${m(normalTotal)}</td><td class="amt">${m(kh.totalPaid)}</td><td class="amt">${m(kh.totalOwe)}</td><td></td></tr>`;
    const left = cents(kh.totalAllowed - otherTotal);
    return `<div class="claim"><div class="bar">Claim ${esc(kh.claim)} &nbsp;&bull;&nbsp; Patient ${esc(kh.patient)} &nbsp;&bull;&nbsp; ${esc(kh.practice)}${kh.doctor ? `, ${esc(kh.doctor)}` : ''} &nbsp;&bull;&nbsp; NPI ${esc(kh.npi)}</div>
<div class="row"><table class="svc"><thead><tr><th>Date</th><th>Code</th><th>Service</th><th class="amt">Billed</th><th class="amt o">Primary plan<br>paid</th><th class="amt">Our<br>allowance</th><th class="amt o">Normal<br>benefit</th><th class="amt">We paid</th><th class="amt">Your<br>balance</th><th>Msg</th></tr></thead>
<tbody>${rows}\n${tot}</tbody></table>
<table class="ws"><tr><th colspan="2">How we figured it</th></tr>
<tr><td>Our allowance</td><td class="amt">${m(kh.totalAllowed)}</td></tr>
<tr><td>less primary plan paid</td><td class="amt">${m(otherTotal)}</td></tr>
<tr><td>Left to pay</td><td class="amt">${m(left)}</td></tr>
<tr><td>Our normal benefit</td><td class="amt">${m(normalTotal)}</td></tr>
<tr class="b"><td>We paid (the lesser, line by line)</td><td class="amt">${m(kh.totalPaid)}</td></tr>
<tr class="b"><td>Your balance</td><td class="amt">${m(kh.totalOwe)}</td></tr></table></div>
<div class="pay">Paid to ${esc(kh.payee)}, check no. ${esc(kh.checkNo)}.${kh.remarks ? ` &nbsp;${k.lines.filter((l) => l.reasonCodes).map((l) => `<b>${esc(l.reasonCodes)}</b> ${esc(CODES[l.reasonCodes])}`).join(' ')}` : ''}</div></div>`;
  }).join('\n');
  const body = `<div class="hd"><div><div class="nm">${esc(h.plan)}</div>Coordination of Benefits Unit &middot; PO Box 30417 &middot; Tulsa OK 74153</div><div class="t">EXPLANATION OF BENEFITS<br><span>Secondary coverage</span></div></div>
<table class="id"><tr><td><small>Member</small>${esc(h.member)}</td><td><small>Member ID</small>${esc(h.memberId)}</td><td><small>Group</small>${esc(h.group)}</td><td><small>Processed</small>${date(h.processedDate, 'mdyy')}</td><td><small>Primary plan on file</small>Prairie State Blue PPO</td></tr></table>
<p class="intro">You have coverage with another plan that pays first. We looked at what that plan paid and paid up to what we would have paid without it. Shaded columns show the primary plan's figures and our normal benefit; they are for your information.</p>
${blocks}
<p class="fine">To appeal, write to the Coordination of Benefits Unit at the address above within 180 days. If your other coverage has changed, call 1-888-555-0139 so we can update our records.</p>`;
  return page({
    title: 'EOB - Secondary', font, size: '8pt', body, css: `
  .hd { display: flex; justify-content: space-between; border-bottom: 2px solid #24466b; padding-bottom: 3pt; } .nm { font-size: 13pt; font-weight: bold; color: #24466b; }
  .t { text-align: right; font-weight: bold; font-size: 11pt; } .t span { font-size: 8.5pt; font-weight: normal; }
  .id { width: 100%; margin: 6pt 0; } .id td { border: 1px solid #9aa9b8; padding: 2pt 4pt; } .id small { display: block; font-size: 6.5pt; color: #555; }
  .intro { margin: 4pt 0 8pt; }
  .claim { margin-bottom: 12pt; } .bar { background: #24466b; color: #fff; padding: 3pt 5pt; font-weight: bold; }
  .row { display: flex; gap: 8pt; align-items: flex-start; margin-top: 3pt; } .svc { flex: 1; } .svc th { font-size: 7pt; vertical-align: bottom; border-bottom: 1px solid #24466b; padding: 2pt; } .svc td { padding: 2pt; }
  .o { background: #eceff3; } .tot td { font-weight: bold; border-top: 1px solid #24466b; }
  .ws { width: 150pt; border: 1px solid #24466b; } .ws th { background: #dfe6ee; text-align: left; padding: 2pt 4pt; } .ws td { padding: 1.5pt 4pt; font-size: 7.5pt; } .ws .b td { font-weight: bold; }
  .pay { margin-top: 3pt; } .fine { font-size: 7pt; color: #444; }`,
  });
}

export default {
  name: 'secondary-cob-worksheet-beside-lines-n2',
  font: 'P052',
  features: 'secondary plan EOB: primary plan paid and normal benefit in shaded columns that are no boxes; a "How we figured it" worksheet beside each claim table; claims under dark bars; payee, check and messages in a run-in line',
  content,
  layout,
};
