// A Medicaid managed-care plan's member notice of claims: plain language in
// a large type, a "You do not owe anything" box, claims grouped by provider
// (one claim each) under a ruled provider line with the claim number and the
// doctor; only three amounts: what the provider billed, what the plan paid and
// what you pay (a small copay on one line, 0.00 elsewhere). No allowed and no
// discount columns; a denied line the provider cannot bill the member for; a
// provider total under each group; taglines in other languages at the foot.
import { date, money, esc } from '../../format.mjs';
import { sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

// billed, paid and what the member pays; the rest is the plan's contract with the provider and is not printed.
const line = (date, code, desc, billed, paid, owe, reasonCodes) => ({ date, code, desc, billed, paid, owe, ...(reasonCodes ? { reasonCodes } : {}) });

function claim(header, lines) {
  return { header: { ...header, totalBilled: sum(lines, 'billed'), totalPaid: sum(lines, 'paid'), totalOwe: sum(lines, 'owe') }, lines };
}

const claims = [
  claim({ claim: '2026042200871', practice: 'Riverbend Community Health Center', doctor: 'Dr. Yolanda Ferreira-Boone', npi: '1740286395', patient: 'Jaylen Moreau' }, [
    line('2026-04-02', '99393', 'Well-child checkup, age 5-11', 212.00, 118.36, 0.00),
    line('2026-04-02', '90715', 'Tdap vaccine', 68.00, 0.00, 0.00, 'V2'),
    line('2026-04-02', '90460', 'Vaccine given, first shot', 35.00, 21.90, 0.00),
  ]),
  claim({ claim: '2026042201133', practice: 'St. Adelaide Hospital Emergency Dept', doctor: 'Dr. Martin Osei', npi: '1285930471', patient: 'Jaylen Moreau' }, [
    line('2026-04-09', '99283', 'Emergency room visit, moderate', 540.00, 187.45, 0.00),
    line('2026-04-09', '12002', 'Repair of cut, 2.6 to 7.5 cm', 390.00, 142.80, 0.00),
  ]),
  claim({ claim: '2026042201290', practice: 'Harbor Point Pharmacy Clinic', npi: '1093847562', patient: 'Danielle Moreau' }, [
    line('2026-04-15', '99212', 'Office visit, short', 95.00, 38.20, 4.00, 'C4'),
    line('2026-04-15', 'G0446', 'Heart health counseling', 60.00, 0.00, 0.00, 'N9'),
  ]),
];

const CODES = {
  V2: 'This vaccine comes free from the state Vaccines for Children program. We paid for giving the shot. The provider cannot bill you.',
  C4: 'This is your copay for this visit.',
  N9: 'This service is not covered for your age and sex. The provider cannot bill you for it unless you agreed in writing before the visit.',
};

const content = {
  kind: 'eob',
  header: {
    plan: 'Sunwater Health Medicaid Plan',
    member: 'Danielle Moreau',
    memberId: '40031775926',
  },
  claims: claims.map((k) => {
    const codes = k.lines.map((l) => l.reasonCodes).filter(Boolean);
    return codes.length ? { ...k, header: { ...k.header, remarks: codes.map((code) => `${code} ${CODES[code]}`).join(' ') } } : k;
  }),
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { dollar: true });
  const owed = c.claims.reduce((s, k) => s + sum(k.lines, 'owe'), 0);
  const groups = c.claims.map((k) => {
    const kh = k.header;
    const rows = k.lines.map((l) => `<tr><td>${date(l.date)}</td><td>${esc(l.desc)} <span class="code">(${esc(l.code)})</span></td><td>${esc(kh.patient)}</td><td class="amt">${m(l.billed)}</td><td class="amt">${m(l.paid)}</td><td class="amt">${m(l.owe)}</td><td class="c">${esc(l.reasonCodes || '')}</td></tr>`).join('\n');
    return `<div class="prov"><b>${esc(kh.practice)}</b>${kh.doctor ? ` &mdash; ${esc(kh.doctor)}` : ''}<span>Claim ${esc(kh.claim)} &nbsp;|&nbsp; Provider ID ${esc(kh.npi)}</span></div>
<table class="svc"><tr><th>Date of service</th><th>What it was for</th><th>Who got care</th><th class="amt">Provider billed</th><th class="amt">We paid</th><th class="amt">You pay</th><th class="c">Note</th></tr>
${rows}
<tr class="tot"><td></td><td colspan="2">Total for this provider</td><td class="amt">${m(kh.totalBilled)}</td><td class="amt">${m(kh.totalPaid)}</td><td class="amt">${m(kh.totalOwe)}</td><td></td></tr></table>`;
  }).join('\n');
  const notes = c.claims.flatMap((k) => k.lines.map((l) => l.reasonCodes).filter(Boolean));
  const body = `<div class="top"><div class="logo">Sunwater Health<small>Medicaid Plan</small></div><div class="rt">Notice date: ${date('2026-05-01')}<br>Member ID: ${esc(h.memberId)}<br>Member Services: 1-866-555-0148 (TTY 711)</div></div>
<div class="to">${esc(h.member.toUpperCase())}<br>88 CARVER ST APT 3<br>NEW BEDFORD MA 02740</div>
<h1>Your Medicaid Member Claims Notice</h1>
<p>Dear ${esc(h.member)},</p>
<p>This notice shows health care services your family received and what <b>${esc(h.plan)}</b> paid for them. <b>This is not a bill.</b></p>
<div class="owe">Total you may need to pay your providers: <b>${m(owed)}</b><br><small>If a provider asks you to pay more than the “You pay” amount below, call us. They are not allowed to.</small></div>
${groups}
<h2>What the notes mean</h2>
${notes.map((code) => `<p class="n"><b>${esc(code)}</b> ${esc(CODES[code])}</p>`).join('')}
<h2>If you disagree</h2>
<p>You can ask for an appeal within 60 days of the date of this notice. Call Member Services or write to us. You can also ask for a State Fair Hearing after we decide your appeal.</p>
<div class="tag">ATTENTION: If you speak Spanish, language assistance services are available to you free of charge. ATENCIÓN: si habla español, tiene a su disposición servicios gratuitos de asistencia lingüística. Llame al 1-866-555-0148. ATENÇÃO: Se fala português, encontram-se disponíveis serviços linguísticos, grátis.</div>`;
  return page({
    title: 'Member Claims Notice', font, size: '10pt', body, css: `
  .top { display: flex; justify-content: space-between; } .logo { font-size: 17pt; font-weight: bold; color: #c05a00; } .logo small { display: block; font-size: 9pt; color: #333; font-weight: normal; }
  .rt { text-align: right; font-size: 9pt; } .to { margin: 16pt 0 10pt; }
  h1 { font-size: 14pt; margin: 8pt 0; } h2 { font-size: 11pt; margin: 12pt 0 4pt; } p { margin: 4pt 0; }
  .owe { border: 2px solid #c05a00; padding: 6pt 10pt; margin: 8pt 0; font-size: 11pt; } .owe small { font-size: 8.5pt; }
  .prov { margin-top: 12pt; border-top: 2px solid #333; border-bottom: 1px solid #333; padding: 2pt 0; display: flex; justify-content: space-between; }
  .prov span { font-size: 8.5pt; align-self: center; }
  .svc { width: 100%; font-size: 9pt; table-layout: fixed; } .svc th:nth-child(1) { width: 13%; } .svc th:nth-child(2) { width: 35%; } .svc th:nth-child(3) { width: 17%; } .svc th:nth-child(7) { width: 6%; } .svc th { font-size: 8pt; border-bottom: 1px solid #999; padding: 2pt; } .svc td { padding: 2pt; }
  .code { color: #555; } .c { text-align: center; } .tot td { font-weight: bold; border-top: 1px solid #999; }
  .n { font-size: 9pt; } .tag { margin-top: 12pt; font-size: 7.5pt; color: #444; }`,
  });
}

export default {
  name: 'medicaid-mco-member-notice-provider-groups-n2',
  font: 'Nimbus Sans',
  features: 'Medicaid managed-care member notice in 10pt plain language: notice date only, no group; a boxed total you may need to pay; claims grouped by provider under a ruled line (practice — doctor, claim and provider ID at the right); only Provider billed / We paid / You pay with the code in parentheses after the service and a Who got care column; a state-supplied vaccine paid 0.00; a $4.00 copay; a denied line the provider cannot bill; total per provider; notes explained; language taglines; MM/DD/YYYY',
  content,
  layout,
};
