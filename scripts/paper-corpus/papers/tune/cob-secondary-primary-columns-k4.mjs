// A secondary plan's coordination-of-benefits statement on a landscape page:
// the primary carrier's allowed, paid and patient-responsibility amounts in
// a column group of their own beside this plan's allowed amount, its normal
// benefit, what it paid and what is left for the patient. Two claims, each
// with a shaded claim bar and its own payment line below.
import { date, money, esc } from '../../format.mjs';
import { cents, sum, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

// This plan pays what the primary carrier left the patient, up to what it
// would have paid as primary (its normal benefit).
function cobLine({ primary, normal, ...rest }) {
  const paid = Math.min(primary.owe, normal);
  return { line: { ...rest, paid, owe: cents(primary.owe - paid) }, primary, normal };
}

const claimOne = [
  cobLine({ date: '2025-05-13', code: '99214', desc: 'Office visit, est pt, moderate', billed: 240.00, allowed: 148.50, normal: 118.80,
    primary: { allowed: 152.00, paid: 121.60, owe: 30.40 }, reasonCodes: 'C1' }),
  cobLine({ date: '2025-05-13', code: '36415', desc: 'Venipuncture', billed: 25.00, allowed: 8.50, normal: 8.50,
    primary: { allowed: 9.00, paid: 9.00, owe: 0.00 }, reasonCodes: 'C2' }),
  cobLine({ date: '2025-05-13', code: '80053', desc: 'Comprehensive metabolic panel', billed: 98.00, allowed: 13.80, normal: 11.04,
    primary: { allowed: 14.20, paid: 0.00, owe: 14.20 }, reasonCodes: 'C1, C4' }),
];
const claimTwo = [
  cobLine({ date: '2025-05-20', code: '73721', modifiers: '26', desc: 'MRI lower extremity joint w/o contrast', billed: 410.00, allowed: 92.10, normal: 73.68,
    primary: { allowed: 88.75, paid: 71.00, owe: 17.75 }, reasonCodes: 'C1' }),
  cobLine({ date: '2025-05-20', code: '73560', modifiers: '26, RT', desc: 'X-ray knee, 1 or 2 views', billed: 96.00, allowed: 12.40, normal: 9.92,
    primary: { allowed: 11.60, paid: 0.00, owe: 11.60 }, reasonCodes: 'C1, C4' }),
];

const REMARKS = {
  C1: 'This plan paid the balance left after the primary carrier\'s payment, up to the amount it would have paid as the primary plan.',
  C2: 'The primary carrier paid this service in full. No further benefit is payable.',
  C4: 'The primary carrier applied this charge to the patient\'s deductible under that plan.',
};

const CLAIMS = [
  { header: { claim: 'MT25-133-40917', patient: 'Celeste Abernathy-Rhodes', practice: 'Larchmont Internal Medicine', doctor: 'Hollis P. Dunbar, MD', npi: '1740385529', tin: '27-4410982', checkNo: '000918273' },
    primaryClaim: 'SPH0525-771403', items: claimOne },
  { header: { claim: 'MT25-141-02288', patient: 'Celeste Abernathy-Rhodes', practice: 'Valley Crest Imaging Physicians', doctor: 'Anand Subramanian, MD', npi: '1568204973', tin: '45-0917736', checkNo: '4408152' },
    primaryClaim: 'SPH0525-790266', items: claimTwo },
];

const remarksOf = (items) => [...new Set(items.flatMap(({ line }) => line.reasonCodes.split(', ')))].sort()
  .map((code) => `${code} ${REMARKS[code]}`).join(' ');

const content = {
  kind: 'eob',
  header: {
    plan: 'Marrowfield Teachers\' Health Trust',
    member: 'Celeste Abernathy-Rhodes',
    memberId: 'MTH 118 40 2271',
    group: 'TR-0950',
    processedDate: '2025-06-09',
  },
  claims: CLAIMS.map(({ header, items }) => {
    const lines = items.map(({ line }) => line);
    return {
      header: {
        ...header,
        payee: header.practice,
        remarks: remarksOf(items),
        totalBilled: sum(lines, 'billed'),
        totalAllowed: sum(lines, 'allowed'),
        totalPaid: sum(lines, 'paid'),
        totalOwe: sum(lines, 'owe'),
      },
      lines,
    };
  }),
  primaryCarrier: 'Summit Point Health Insurance Co.',
  primary: CLAIMS.map(({ primaryClaim, items }) => ({ claim: primaryClaim, lines: items.map(({ primary, normal }) => ({ ...primary, normal })) })),
};

function layout(c, font) {
  const { header: h } = c;
  const m = (value) => money(value);
  const d = (iso) => date(iso, 'mdyy');
  const claims = c.claims.map(({ header: claim, lines: items }, i) => {
    const primary = c.primary[i];
    const rows = items.map((item, n) => {
      const p = primary.lines[n];
      return `<tr><td>${d(item.date)}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.billed)}</td>
<td class="amt pri first">${m(p.allowed)}</td><td class="amt pri">${m(p.paid)}</td><td class="amt pri">${m(p.owe)}</td>
<td class="amt first">${m(item.allowed)}</td><td class="amt">${m(p.normal)}</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td><td class="c">${esc(item.reasonCodes)}</td></tr>`;
    }).join('\n');
    const own = sums(items, ['billed', 'allowed', 'paid', 'owe']);
    const pri = sums(primary.lines, ['allowed', 'paid', 'owe', 'normal']);
    return `<tr class="bar"><td colspan="13">Claim ${esc(claim.claim)} &nbsp;|&nbsp; Patient: ${esc(claim.patient)} &nbsp;|&nbsp; Provider: ${esc(claim.practice)} &nbsp;|&nbsp; Rendering: ${esc(claim.doctor)} &nbsp;|&nbsp; NPI ${esc(claim.npi)} &nbsp;|&nbsp; TIN ${esc(claim.tin)}</td></tr>
<tr class="sub"><td colspan="13">Primary carrier claim ${esc(primary.claim)}</td></tr>
${rows}
<tr class="tot"><td colspan="4">Claim total</td><td class="amt">${m(own.billed)}</td><td class="amt pri first">${m(pri.allowed)}</td><td class="amt pri">${m(pri.paid)}</td><td class="amt pri">${m(pri.owe)}</td>
<td class="amt first">${m(own.allowed)}</td><td class="amt">${m(pri.normal)}</td><td class="amt">${m(own.paid)}</td><td class="amt">${m(own.owe)}</td><td></td></tr>
<tr class="pay"><td colspan="13">Payee: ${esc(claim.payee)} &nbsp;&nbsp; Check/EFT No.: ${esc(claim.checkNo)} &nbsp;&nbsp; Amount: $${m(claim.totalPaid)}</td></tr>
<tr class="rmk"><td colspan="13">${claim.remarks.split(/ (?=C\d )/).map((text) => `<div>${esc(text)}</div>`).join('')}</td></tr>`;
  }).join('\n');
  const body = `<table class="top"><tr>
<td class="t1"><div class="plan">${esc(h.plan)}</div>Coordination of Benefits Statement — Secondary Coverage<br>This is not a bill</td>
<td><b>Member</b><br>${esc(h.member)}<br>ID: ${esc(h.memberId)}<br>Group: ${esc(h.group)}</td>
<td><b>Other coverage on file</b><br>Primary carrier: ${esc(c.primaryCarrier)}<br>This plan pays: Secondary<br>Processed: ${d(h.processedDate)}</td>
</tr></table>
<table class="grid">
<thead>
<tr class="grp"><th colspan="5"></th><th colspan="3" class="c pri first">PRIMARY CARRIER</th><th colspan="4" class="c first">THIS PLAN (SECONDARY)</th><th></th></tr>
<tr><th>DOS</th><th>Proc</th><th>Mod</th><th>Description</th><th class="amt">Charge</th><th class="amt pri first">Allowed</th><th class="amt pri">Paid</th><th class="amt pri">Pt Resp</th>
<th class="amt first">Allowed</th><th class="amt">Normal<br>Benefit</th><th class="amt">Paid</th><th class="amt">Patient<br>Balance</th><th class="c">Rmk</th></tr>
</thead>
<tbody>
${claims}
</tbody></table>
<p class="fine">Normal Benefit is what this plan would have paid if it were your only coverage. Patient Balance is the amount the provider may bill you after both plans have paid. Send any appeal within 180 days to the Trust's Claims Review Unit, PO Box 3371, Harrisburg, PA 17105.</p>`;
  return page({
    title: 'Coordination of Benefits Statement', font, size: '7.5pt', paper: 'Letter landscape', margin: '0.45in', body, css: `
  .top { width: 100%; border-bottom: 2px solid #000; margin-bottom: 6pt; } .top td { padding: 0 10pt 5pt 0; width: 28%; } .top .t1 { width: 44%; }
  .plan { font-size: 13pt; font-weight: bold; }
  .grid { width: 100%; } .grid th { padding: 2pt 3pt; vertical-align: bottom; border-bottom: 1px solid #000; }
  .grp th { border-bottom: none; font-size: 7pt; letter-spacing: 0.5pt; } .grid td { padding: 2pt 3pt; border-bottom: 1px solid #ddd; }
  .pri { background: #eeeeee; } .first { border-left: 1px solid #000; } .c { text-align: center; }
  .bar td { background: #333; color: #fff; font-weight: bold; padding: 3pt; } .sub td { font-style: italic; border-bottom: none; }
  .tot td { font-weight: bold; border-top: 1px solid #000; } .pay td { border-bottom: none; font-weight: bold; }
  .rmk td { padding-bottom: 12pt; border-bottom: none; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'cob-secondary-primary-columns-k4',
  font: 'Liberation Sans',
  features: 'secondary plan COB statement on a landscape page: PRIMARY CARRIER column group (Allowed, Paid, Pt Resp) beside THIS PLAN (Allowed, Normal Benefit, Paid, Patient Balance); two claims under dark claim bars with patient, provider, rendering doctor, NPI and TIN on one line; Mod column with two modifiers; payee and check/EFT under each claim; MM/DD/YY',
  content,
  layout,
};
