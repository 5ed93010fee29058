// A Medicaid managed-care plan's notice of the care it paid for, in plain
// words and a large type: each visit a bordered box whose facts are asked as
// questions (Who got care? Who gave the care? Is this provider in our
// network?) over a small table of services with the code in small type after
// the words and only three amounts (provider asked for, we paid, you pay);
// each visit's totals only in a sentence; a service not paid because no
// approval was asked for, with the why in words and no code; a page 2 of
// rights and language taglines under a running line.
import { date, money, esc } from '../../format.mjs';
import { sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const line = (day, code, desc, billed, paid, owe) => ({ date: day, code, desc, billed, paid, owe });
const NO_OK = 'We did not pay for this X-ray. The provider needed to ask us for approval before doing it and did not. The provider cannot bill you for it. You do not have to pay anything for it.';
const visits = [
  {
    header: { claim: 'SV26031100452', patient: 'Mateo Quintanilla', practice: 'Desert Bloom Pediatrics', doctor: 'Dr. Ana Lucero', network: 'In network' },
    lines: [line('2026-03-03', '99213', 'Office visit with your doctor', 165.00, 58.12, 0.00), line('2026-03-03', '87880', 'Quick strep throat test', 42.00, 16.54, 0.00)],
  },
  {
    header: { claim: 'SV26031700918', patient: 'Rosalind Quintanilla', practice: 'Canyon Ridge Family Clinic', doctor: 'Dr. Samuel Whitfield-Ortiz', network: 'In network', remarks: NO_OK },
    lines: [line('2026-03-10', '99214', 'Office visit with your doctor, longer', 220.00, 74.85, 3.00), line('2026-03-10', '72110', 'X-ray of lower back', 185.00, 0.00, 0.00)],
  },
  {
    header: { claim: 'SV26032600237', patient: 'Mateo Quintanilla', practice: 'Saguaro Regional Medical Center', doctor: 'Dr. Imani Castellanos', network: 'In network' },
    lines: [line('2026-03-21', '99284', 'Emergency room visit', 780.00, 212.40, 0.00), line('2026-03-21', '71046', 'Chest X-ray, 2 views', 240.00, 38.77, 0.00)],
  },
];

const content = {
  kind: 'eob',
  header: { plan: 'Sunrise Valley Community Health Plan', member: 'Rosalind Quintanilla', memberId: 'AZ70418822F' },
  claims: visits,
};

function layout(c, font) {
  const h = c.header;
  const d = (value) => money(value, { dollar: true, comma: true });
  const boxes = c.claims.map((claim, i) => {
    const v = claim.header;
    const day = claim.lines[0].date;
    const rows = claim.lines.map((row) => `<tr><td>${esc(row.desc)} <span class="code">(code ${esc(row.code)})</span>${row.paid === 0 && v.remarks ? `<div class="why"><b>Why we did not pay:</b> ${esc(v.remarks)}</div>` : ''}</td>`
      + `<td class="amt">${d(row.billed)}</td><td class="amt">${d(row.paid)}</td><td class="amt">${d(row.owe)}</td></tr>`).join('');
    const owe = sum(claim.lines, 'owe');
    return `<div class="visit"><div class="vh">Visit ${i + 1}: ${date(day, 'month')}</div>
<table class="q"><tr><td>Who got care?</td><td>${esc(v.patient)}</td><td>Who gave the care?</td><td>${esc(v.doctor)}<br>${esc(v.practice)}</td></tr>
<tr><td>Is this provider in our network?</td><td>Yes</td><td>Claim number</td><td>${esc(v.claim)}</td></tr></table>
<table class="svc"><tr><th>What you got</th><th class="amt">The provider<br>asked for</th><th class="amt">We paid</th><th class="amt">You pay</th></tr>${rows}</table>
<p class="vt">For this visit we paid ${d(sum(claim.lines, 'paid'))}. ${owe ? `You pay ${d(owe)}. This is your copay. Pay it to ${esc(v.practice)}, not to us.` : 'You do not have to pay anything.'}</p></div>`;
  }).join('\n');
  const oweAll = c.claims.reduce((total, claim) => total + sum(claim.lines, 'owe'), 0);
  const body = `<div class="lh"><div class="plan">${esc(h.plan)}</div><div class="sub">An Arizona Medicaid health plan &middot; 4100 N Central Ave, Phoenix, AZ 85012</div>
<div class="sub">Member Services: 1-866-555-0119 (TTY 711), 7 a.m. to 8 p.m., every day. The call is free.</div></div>
<div class="addrrow"><div class="addr">${esc(h.member)}<br>2290 W Solano Dr<br>Phoenix, AZ 85015</div>
<div class="idbox"><div>Date of this notice: ${date('2026-04-02', 'month')}</div><div>Member: ${esc(h.member)}</div><div>Member ID: ${esc(h.memberId)}</div></div></div>
<h1>Here is the care we paid for</h1>
<p class="lead"><b>This is not a bill.</b> It tells you about care that you and your family got and what we paid for it. You owe ${d(oweAll)} for all the care on this notice.</p>
${boxes}
<p class="end">Do you think we made a mistake? Call us at 1-866-555-0119. You can also ask for an appeal. Read page 2 to learn how.</p>
<div class="p2"><div class="run">${esc(h.plan)} &middot; Member ID ${esc(h.memberId)} &middot; Page 2 of 2</div>
<h2>Your rights</h2>
<p>You have the right to ask us to look again at any decision on this notice. This is called an appeal. You must ask within 60 days of the date of this notice.
You can call us or write to: Sunrise Valley Community Health Plan, Appeals, PO Box 52014, Phoenix, AZ 85072. A friend, family member or your provider can ask for you.</p>
<p>A provider in our network cannot bill you for more than your copay. If you get a bill for care on this notice, call us before you pay it.</p>
<h2>We do not discriminate</h2>
<p>${esc(h.plan)} follows federal civil rights laws. We do not treat people differently because of race, color, national origin, age, disability or sex.
We give free aids and services, such as large print and sign language interpreters.</p>
<h2>Language help</h2>
<table class="tag"><tr><td>Español</td><td>ATENCIÓN: si habla español, tiene a su disposición servicios gratuitos de asistencia lingüística. Llame al 1-866-555-0119 (TTY 711).</td></tr>
<tr><td>Diné</td><td>Díí baa akó nínízin: Díí saad bee yáníłti’go Diné Bizaad, saad bee áká’ánída’áwo’déé’, t’áá jiik’eh, éí ná hóló. Kojį’ hódíílnih 1-866-555-0119.</td></tr>
<tr><td>Tiếng Việt</td><td>CHÚ Ý: Nếu bạn nói Tiếng Việt, có các dịch vụ hỗ trợ ngôn ngữ miễn phí dành cho bạn. Gọi số 1-866-555-0119.</td></tr>
<tr><td>العربية</td><td>ملحوظة: إذا كنت تتحدث العربية، فإن خدمات المساعدة اللغوية متوفرة لك بالمجان. اتصل برقم 1-866-555-0119.</td></tr>
<tr><td>中文</td><td>注意：如果您使用繁體中文，您可以免費獲得語言援助服務。請致電 1-866-555-0119。</td></tr></table></div>`;
  return page({
    title: 'Here is the care we paid for', font, size: '10pt', margin: '0.5in', body, css: `
  .lh { border-bottom: 3pt solid #c0620b; padding-bottom: 4pt; } .plan { font-size: 17pt; font-weight: bold; color: #c0620b; } .sub { font-size: 9pt; }
  .addrrow { display: flex; justify-content: space-between; margin: 10pt 0; } .addr { line-height: 1.35; }
  .idbox { background: #fbeee1; padding: 5pt 8pt; font-size: 9.5pt; }
  h1 { font-size: 15pt; margin: 6pt 0 2pt; } .lead { margin: 2pt 0 8pt; }
  .visit { border: 1.2pt solid #555; margin-bottom: 7pt; break-inside: avoid; } .vh { background: #555; color: #fff; font-weight: bold; padding: 2pt 6pt; }
  table.q { width: 100%; margin: 3pt 0; table-layout: fixed; } .q td { padding: 1pt 6pt; } .q td:nth-child(odd) { color: #555; font-size: 9pt; width: 20%; } .q td:nth-child(even) { width: 30%; }
  table.svc { width: 100%; border-top: 0.8pt solid #999; } .svc th { font-size: 9pt; padding: 2pt 6pt; vertical-align: bottom; }
  .svc td { padding: 2pt 6pt; border-top: 0.5pt solid #ccc; } .code { font-size: 8pt; color: #555; }
  .why { font-size: 9pt; font-style: italic; margin: 2pt 0 0 12pt; } .vt { margin: 2pt 6pt 4pt; font-size: 9.5pt; }
  .end { font-weight: bold; }
  .p2 { break-before: page; font-size: 9.5pt; } .run { font-size: 8pt; color: #555; border-bottom: 0.6pt solid #999; margin-bottom: 6pt; }
  h2 { font-size: 12pt; margin: 8pt 0 2pt; } .tag td { padding: 2pt 6pt 2pt 0; font-size: 8.5pt; } .tag td:first-child { font-weight: bold; white-space: nowrap; }`,
  });
}

export default {
  name: 'medicaid-mco-plain-questions-visit-boxes-taglines-w4',
  font: 'C059',
  features: 'Medicaid managed-care notice of care paid for, in plain words at 10pt: "This is not a bill" and what you owe for the whole notice in a lead sentence; notice date, member and member ID in a tinted box beside the address, no processed date and no group; each visit a bordered box under a dark caption with its long date, its facts asked as questions (Who got care? Who gave the care? Is this provider in our network? Yes) in a four-cell grid; services as plain words with "(code 99213)" in small type after them; only The provider asked for / We paid / You pay; a $3.00 copay; an X-ray not paid for want of approval with "Why we did not pay" in italics under its row and no code; each visit\'s totals only in a sentence; page 2 under a running line with appeal rights (60 days, no date), nondiscrimination and language taglines in five scripts; "March 3, 2026"',
  content,
  layout,
};
