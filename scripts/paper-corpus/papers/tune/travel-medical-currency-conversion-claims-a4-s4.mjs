// A study-abroad travel medical plan's claim settlement statement on A4
// paper: each claim's facts in a small grid (country, currency, exchange
// rate), services without codes, billed in euros with the rate and the
// billed amount in US dollars beside it, Not Covered / Eligible /
// Deductible / Coinsurance / Plan Paid / Member Pays; one claim reimbursed
// to the member, one paid to a hospital by wire; remark codes explained
// under each claim; ISO dates in the tables and long dates in the text.
import { date, money, esc } from '../../format.mjs';
import { cents, eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'notCovered', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
const REMARKS = {
  R1: 'Amount converted to US dollars at the exchange rate on the date of service.',
  R2: 'Your deductible of $50.00 a policy year applies.',
  R3: 'Coinsurance of 10% of the eligible amount applies.',
  R9: 'Private room upgrade is a comfort item and is not covered.',
};

// A row billed in euros: the dollar amount is the euro amount at the rate.
const svc = (date, desc, eur, rate, shares) => {
  const billed = cents(eur * rate);
  const allowed = cents(billed - (shares.notCovered || 0));
  const deductible = shares.deductible || 0;
  const coinsurance = shares.notCovered ? 0 : cents((allowed - deductible) * 0.1);
  return { line: { date, desc, billed, allowed, deductible, coinsurance, notCovered: shares.notCovered || 0, reasonCodes: shares.codes.split(' ').join(', ') }, eur, rate };
};

const CLAIM_ROWS = [
  [
    svc('2026-02-10', 'Physician consultation', 90.00, 1.0842, { deductible: 50.00, codes: 'R1 R2 R3' }),
    svc('2026-02-10', 'Laboratory, blood count and panel', 46.50, 1.0842, { codes: 'R1 R3' }),
    svc('2026-02-10', 'Prescription medicine, amoxicillin', 12.80, 1.0842, { codes: 'R1 R3' }),
  ],
  [
    svc('2026-02-21', 'Emergency department attendance', 380.00, 1.0795, { codes: 'R1 R3' }),
    svc('2026-02-21', 'X-ray, wrist, three views', 120.00, 1.0795, { codes: 'R1 R3' }),
    svc('2026-02-21', 'Splint application, forearm', 65.00, 1.0795, { codes: 'R1 R3' }),
    svc('2026-02-21', 'Private room upgrade', 40.00, 1.0795, { notCovered: cents(40.00 * 1.0795), codes: 'R1 R9' }),
  ],
];

const remarksOf = (rows) => [...new Set(rows.flatMap((r) => r.line.reasonCodes.split(', ')))].map((k) => `${k} ${REMARKS[k]}`).join(' ');

const HEADERS = [
  { claim: 'MGT-26-0311842', patient: 'Corwin Maddox', practice: 'Clínica Estrela Lisboa', doctor: 'Dr. Inês Cardoso', payee: 'Corwin Maddox', checkNo: 'DD-20260319-4471' },
  { claim: 'MGT-26-0312907', patient: 'Corwin Maddox', practice: 'Hospital Lusitano do Porto', payee: 'Hospital Lusitano do Porto', checkNo: 'SWIFT MGTP2603170021' },
];

const claims = CLAIM_ROWS.map((rows, i) => {
  const lines = printedAmounts(rows.map((r) => eobLine(r.line)), AMOUNTS);
  return {
    header: { ...HEADERS[i], remarks: remarksOf(rows), totalBilled: sum(lines, 'billed'), totalAllowed: sum(lines, 'allowed'), totalPaid: sum(lines, 'paid'), totalOwe: sum(lines, 'owe') },
    lines,
  };
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Meridian Global Travel Medical',
    member: 'Corwin Maddox',
    memberId: 'MGT-5520-8841-01',
    group: 'TRV-UNIV-2026-114',
    processedDate: '2026-03-17',
  },
  claims,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const blocks = c.claims.map(({ header: k, lines }, i) => {
    const src = CLAIM_ROWS[i];
    const rate = src[0].rate;
    const paidTo = k.payee === h.member
      ? `Reimbursed to you, ${esc(k.payee)}, by direct deposit to your account ending 4471 on 19 March 2026, reference <span class="nowrap">${esc(k.checkNo)}</span>.`
      : `Paid to ${esc(k.payee)} by international wire transfer in euros, reference <span class="nowrap">${esc(k.checkNo)}</span>. The hospital should not bill you for more than the Member Pays amount.`;
    return `<div class="claim"><div class="ch"><b>Claim ${i + 1}</b> &nbsp; ${esc(k.practice)}<span>Claim ref. ${esc(k.claim)}</span></div>
<table class="f"><tr><td><span>Patient</span>${esc(k.patient)}</td><td><span>Provider</span>${esc(k.practice)}</td>
${k.doctor ? `<td><span>Treating physician</span>${esc(k.doctor)}</td>` : '<td><span>Treating physician</span>Not stated on the invoice</td>'}
<td><span>Country of treatment</span>Portugal</td><td><span>Invoice currency</span>EUR</td><td><span>Rate EUR/USD</span>${rate.toFixed(4)}</td></tr></table>
<table class="t"><tr><th>Date of service</th><th>Service</th><th class="amt">Billed<br>EUR</th><th class="amt">Billed<br>USD</th><th class="amt">Not<br>covered</th><th class="amt">Eligible</th>
<th class="amt">Deductible</th><th class="amt">Co-<br>insurance</th><th class="amt">Plan<br>paid</th><th class="amt">Member<br>pays</th><th>Remarks</th></tr>
${lines.map((l, n) => `<tr><td class="nowrap">${date(l.date, 'iso')}</td><td>${esc(l.desc)}</td><td class="amt eur">${m(src[n].eur)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(l[key])}</td>`).join('')}<td class="nowrap">${esc(l.reasonCodes.split(', ').join(' '))}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="2">Claim total</td><td class="amt eur">${m(sum(src, 'eur'))}</td>${AMOUNTS.map((key) => `<td class="amt">${m(sum(lines, key))}</td>`).join('')}<td></td></tr>
</table>
<div class="pay">${paidTo}</div>
<div class="rm">${src.flatMap((r) => r.line.reasonCodes.split(', ')).filter((x, j, a) => a.indexOf(x) === j).map((code) => `<div><b>${code}</b> ${esc(REMARKS[code])}</div>`).join('')}</div></div>`;
  }).join('\n');
  const body = `<div class="hd"><div><div class="nm">MERIDIAN GLOBAL</div><div class="sub">Travel Medical &middot; Claims Administration</div>
<div class="sm">Meridian Global Claims Centre, 14 Harcourt Street, Dublin D02 XK81, Ireland &middot; +353 1 555 0190 &middot; claims@meridian-global.example</div></div>
<div class="ttl">Claim Settlement Statement<br><span>Explanation of Benefits &middot; This is not a bill</span></div></div>
<table class="mem"><tr><td><span>Member</span>${esc(h.member)}</td><td><span>Member ID</span>${esc(h.memberId)}</td><td><span>Plan</span>${esc(h.plan)}</td></tr>
<tr><td><span>Policyholder</span>Westbrook University Study Abroad Office</td><td><span>Policy / group no.</span>${esc(h.group)}</td><td><span>Date processed</span>${date(h.processedDate, 'dmonth')}</td></tr></table>
<p>Dear ${esc(h.member)}, we have settled the claims below for care you received while abroad. Amounts are shown in US dollars unless a column says EUR.
Your plan pays 90% of eligible charges after a deductible of $50.00 each policy year, up to a maximum of $250,000.00.</p>
${blocks}
<p class="fine">If you disagree with how we settled a claim, write to the Appeals Unit at the address above within 180 days of the date processed. Keep your original
invoices and receipts; we may ask for them. Exchange rates are the mid-market rates published on each date of service.</p>`;
  return page({
    title: 'Claim Settlement Statement', font, size: '8pt', paper: 'A4', margin: '14mm', body, css: `
  .hd { display: flex; justify-content: space-between; align-items: flex-start; border-bottom: 3px solid #163a6b; padding-bottom: 5pt; }
  .nm { font-size: 15pt; font-weight: bold; color: #163a6b; letter-spacing: 1pt; } .sub { color: #163a6b; } .sm { font-size: 7pt; color: #555; margin-top: 2pt; }
  .ttl { white-space: nowrap; margin-left: 10pt; text-align: right; font-size: 12pt; font-weight: bold; } .ttl span { font-size: 8pt; font-weight: normal; }
  .mem { width: 100%; margin: 8pt 0; background: #eef2f8; } .mem td { padding: 3pt 6pt; } .mem span, .f span { display: block; font-size: 6.5pt; color: #556; text-transform: uppercase; }
  .claim { margin-top: 10pt; border: 1px solid #9aa8bf; } .ch { background: #163a6b; color: #fff; padding: 3pt 6pt; } .ch span { float: right; }
  .f { width: 100%; } .f td { padding: 3pt 6pt; }
  .t { width: 100%; } .t th { background: #dfe6f1; padding: 2pt 3pt; vertical-align: bottom; font-size: 7pt; } .t td { padding: 2pt 3pt; border-top: 1px solid #dde3ec; }
  .eur { color: #555; } .tot td { font-weight: bold; border-top: 1.5px solid #163a6b; }
  .pay { padding: 4pt 6pt; font-style: italic; } .rm { padding: 0 6pt 5pt; font-size: 7pt; }
  .fine { font-size: 7pt; color: #444; margin-top: 10pt; }`,
  });
}

export default {
  name: 'travel-medical-currency-conversion-claims-a4-s4',
  font: 'DejaVu Sans',
  features: 'study-abroad travel medical plan\'s claim settlement statement on A4: member facts in a tinted grid of small upper-case labels (member, ID, plan, policyholder, policy/group no., date processed); two claims in bordered panels under a dark caption (provider, claim ref. at the right) with a facts row (patient, provider, treating physician or "Not stated", country, invoice currency, EUR/USD rate); services without codes; Billed EUR, then Billed USD / Not covered / Eligible / Deductible / Co-insurance / Plan paid / Member pays; a not-covered room upgrade; several remark codes a line by spaces, explained under each claim; reimbursed to the member by direct deposit or paid to a hospital by wire, in an italic sentence with the reference; ISO dates in the tables, "17 March 2026" in the text',
  content,
  layout,
};
