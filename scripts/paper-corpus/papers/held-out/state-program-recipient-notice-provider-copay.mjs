// A state medical-assistance program's notice to the recipient, in the
// fixed-width print of a state mainframe: it asks the recipient to check the
// services billed in their name, grouped by provider. Each provider's group
// is headed by its name, provider number and claim number; its
// lines give the service date, procedure, description, amount billed,
// amount paid by the program and the recipient's copayment, and a total row
// closes the group. No allowed amount is printed.
import { date, money, esc } from '../../format.mjs';
import { sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const line = (day, code, desc, billed, paid, copay) => ({ date: day, code, desc, billed, paid, copay });
const providers = [
  { practice: 'TRI-COUNTY COMMUNITY HLTH CTR', number: '100448213', city: 'MARTINSBURG', claim: '2025147003381',
    lines: [
      line('2025-05-12', '99214', 'OFFICE VISIT EST PATIENT', 185.00, 71.24, 2.00),
      line('2025-05-12', '83036', 'HEMOGLOBIN A1C', 42.00, 9.71, 0.00),
      line('2025-05-12', '36415', 'ROUTINE VENIPUNCTURE', 18.00, 2.43, 0.00),
    ] },
  { practice: 'VALLEY DRUG & HOME MEDICAL', number: '300917650', city: 'CHARLES TOWN', claim: '2025160118842',
    lines: [
      line('2025-05-30', 'A4253', 'BLOOD GLUCOSE TEST STRIPS PER 50', 96.00, 24.12, 1.00),
      line('2025-05-30', 'A4259', 'LANCETS PER BOX OF 100', 22.00, 7.86, 0.00),
    ] },
  { practice: 'RIDGEVIEW EYE ASSOCIATES', number: '100562097', city: 'SHEPHERDSTOWN', claim: '2025171020415',
    lines: [
      line('2025-06-09', '92014', 'EYE EXAM EST PATIENT COMPREHENSIVE', 210.00, 68.50, 2.00),
      line('2025-06-09', '92250', 'FUNDUS PHOTOGRAPHY', 95.00, 31.40, 0.00),
    ] },
];
const AMOUNTS = ['billed', 'paid', 'copay'];

const content = {
  kind: 'eob',
  header: {
    plan: 'SHENANDOAH STATE MEDICAL ASSISTANCE PROGRAM',
    member: 'DARLENE M HOLLOWAY',
    memberId: '04418830297',
  },
  claims: providers.map((provider) => {
    const total = sums(provider.lines, ['billed', 'paid']);
    return { header: { practice: provider.practice, claim: provider.claim, totalBilled: total.billed, totalPaid: total.paid }, lines: provider.lines };
  }),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const groups = c.claims.map(({ header: cl, lines: items }, i) => {
    const provider = providers[i];
    const tot = sums(items, AMOUNTS);
    return `<tr class="grp"><td colspan="6">PROVIDER: ${esc(cl.practice)}, ${esc(provider.city)} &nbsp; PROVIDER NO: ${esc(provider.number)} &nbsp; CLAIM NO: ${esc(cl.claim)}</td></tr>
${items.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n')}
<tr class="tot"><td></td><td></td><td>PROVIDER TOTAL</td>${AMOUNTS.map((key) => `<td class="amt">${m(tot[key])}</td>`).join('')}</tr>`;
  });
  const body = `<div class="c"><b>${esc(h.plan)}</b><br>DEPARTMENT OF HEALTH AND HUMAN RESOURCES<br>BUREAU FOR MEDICAL SERVICES<br>
<b>RECIPIENT EXPLANATION OF MEDICAL BENEFITS</b></div>
<table class="addr"><tr><td>${esc(h.member)}<br>1907 PLEASANT VALLEY RD APT 4<br>KEARNEYSVILLE WV 25430</td>
<td>NOTICE DATE: ${date('2025-07-15', 'mdy')}<br>RECIPIENT ID: ${esc(h.memberId)}<br>CASE NO: 7730-118-04<br>SERVICES PAID ${date('2025-05-01', 'mdy')} THRU ${date('2025-06-30', 'mdy')}</td></tr></table>
<p>THIS IS NOT A BILL. THE PROVIDERS BELOW WERE PAID FOR SERVICES BILLED UNDER YOUR RECIPIENT ID. PLEASE CHECK EACH SERVICE. IF YOU DID NOT RECEIVE A
SERVICE LISTED, CALL THE FRAUD AND ABUSE HOTLINE AT 1-800-555-0176. A PROVIDER MAY BILL YOU ONLY FOR THE COPAYMENT SHOWN.</p>
<table class="items"><tr><th>DATE OF<br>SERVICE</th><th>PROC<br>CODE</th><th>SERVICE DESCRIPTION</th><th class="amt">AMOUNT<br>BILLED</th><th class="amt">AMOUNT<br>PAID</th><th class="amt">YOUR<br>COPAY</th></tr>
${groups.join('\n')}
</table>
<p>IF ALL SERVICES ARE CORRECT, YOU DO NOT NEED TO DO ANYTHING. YOU HAVE 30 DAYS FROM THE NOTICE DATE TO REPORT A SERVICE YOU DID NOT RECEIVE.</p>
<p>REPORT TO: PROGRAM INTEGRITY UNIT, 350 CAPITOL ST RM 251, CHARLESTON WV 25301</p>`;
  return page({
    title: 'Recipient Explanation of Medical Benefits', font, size: '8pt', margin: '0.55in', body, css: `
  .c { text-align: center; line-height: 1.35; margin-bottom: 10pt; }
  .addr { width: 100%; } .addr td { width: 50%; }
  .items { width: 100%; margin-top: 6pt; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; }
  .items td { padding: 1.5pt 3pt; } .grp td { padding-top: 9pt; font-weight: bold; } .tot td { border-top: 1px dashed #000; }`,
  });
}

export default {
  name: 'state-program-recipient-notice-provider-copay',
  font: 'Nimbus Mono PS',
  features: 'state medical-assistance notice to the recipient in fixed-width upper case, services grouped by provider (three claims) under a heading row of provider name and city, provider number and claim number; Amount Billed, Amount Paid and Your Copay columns with 0.00 printed; provider total rows; notice date and a paid period that are no processed date; a fraud hotline; MM/DD/YYYY',
  content,
  layout,
};
