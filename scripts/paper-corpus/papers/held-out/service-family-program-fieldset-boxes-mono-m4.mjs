// A uniformed-services family health program's EOB printed in a fixed font
// inside ruled boxes titled on their top rule: sponsor and beneficiary
// apart, each claim's provider and payee facts in a box of their own, dates
// of service as a from-through range, a remark number per line explained
// below, and a non-network claim paid to the sponsor.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const claimOf = (header, items) => eobClaim(header, items, AMOUNTS);

const REMARKS = {
  112: 'COPAYMENT FOR A NETWORK URGENT CARE VISIT.',
  207: 'AMOUNT APPLIED TO THE FAMILY DEDUCTIBLE.',
  208: 'NON-NETWORK COST-SHARE OF 25% OF THE ALLOWED AMOUNT.',
  331: 'NON-NETWORK PROVIDER. PAYMENT SENT TO THE SPONSOR.',
};
const claims = [
  claimOf({ claim: '2026331004417200', patient: 'MAYA J DELACROIX', practice: 'FORT ANVIL URGENT CARE PLLC', npi: '1295730481', network: 'In network',
    payee: 'FORT ANVIL URGENT CARE PLLC', checkNo: '50021933' }, [
    { date: '2026-11-02', code: '99203', desc: 'OFFICE/OUTPATIENT VISIT NEW', billed: 240.00, allowed: 139.62, copay: 38.00, reasonCodes: '112' },
    { date: '2026-11-02', code: '87880', desc: 'STREP A ASSAY W/OPTIC', billed: 45.00, allowed: 16.18, reasonCodes: '' },
  ]),
  claimOf({ claim: '2026331004418893', patient: 'ETHAN R DELACROIX', practice: 'COASTAL ORTHOPEDIC SURGEONS', doctor: 'BRENNAN T OKAFOR MD', npi: '1073948261', network: 'Out of network',
    payee: 'SGT LUCAS M DELACROIX', checkNo: '50021934' }, [
    { date: '2026-11-05', code: '99204', desc: 'OFFICE/OUTPATIENT VISIT NEW', billed: 395.00, allowed: 229.40, deductible: 100.00, coinsurance: 32.35, reasonCodes: '207, 208, 331' },
    { date: '2026-11-05', code: '73610', modifiers: 'RT', desc: 'X-RAY EXAM OF ANKLE', billed: 160.00, allowed: 41.84, coinsurance: 10.46, reasonCodes: '208, 331' },
  ]),
];
for (const claim of claims) {
  for (const line of claim.lines) if (!line.reasonCodes) delete line.reasonCodes;
  const codes = [...new Set(claim.lines.flatMap((line) => (line.reasonCodes || '').split(', ').filter(Boolean)))];
  claim.header.remarks = codes.map((code) => `${code} ${REMARKS[code]}`).join(' ');
}

const content = {
  kind: 'eob',
  header: { plan: 'GARRISON FAMILY HEALTH PROGRAM - SELECT', member: 'SGT LUCAS M DELACROIX', memberId: '1187 4402 93', processedDate: '2026-11-27' },
  claims,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value);
  const d = (iso) => date(iso, 'mdyy');
  const box = (title, inner, cls = '') => `<fieldset class="${cls}"><legend>${title}</legend>${inner}</fieldset>`;
  const claimHtml = (claim, i) => {
    const k = claim.header;
    const rows = claim.lines.map((item) => `<tr><td class="nowrap">${esc(d(item.date))}-${esc(d(item.date))}</td><td>${esc(item.code)}${item.modifiers ? ` ${esc(item.modifiers)}` : ''}</td><td>${esc(item.desc)}</td>${amountCells(item, AMOUNTS, m)}<td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n');
    const t = sums(claim.lines, AMOUNTS);
    const facts = `<table class="kv"><tr><td>BENEFICIARY:</td><td>${esc(k.patient)}</td><td>CLAIM NUMBER:</td><td>${esc(k.claim)}</td></tr>
<tr><td>PROVIDER:</td><td>${esc(k.practice)}</td><td>PROVIDER NPI:</td><td>${esc(k.npi)}</td></tr>
${k.doctor ? `<tr><td>RENDERING:</td><td>${esc(k.doctor)}</td><td>NETWORK STATUS:</td><td>${k.network === 'In network' ? 'NETWORK' : 'NON-NETWORK'}</td></tr>` : `<tr><td></td><td></td><td>NETWORK STATUS:</td><td>${k.network === 'In network' ? 'NETWORK' : 'NON-NETWORK'}</td></tr>`}
<tr><td>PAID TO:</td><td>${esc(k.payee)}</td><td>CHECK NUMBER:</td><td>${esc(k.checkNo)}</td></tr></table>`;
    const table = `<table class="t"><tr><th>DATES OF<br>SERVICE</th><th>PROC/<br>MOD</th><th>DESCRIPTION</th><th class="amt">AMOUNT<br>BILLED</th><th class="amt">AMOUNT<br>ALLOWED</th><th class="amt">DEDUCT-<br>IBLE</th><th class="amt">COPAY-<br>MENT</th><th class="amt">COST-<br>SHARE</th><th class="amt">PROGRAM<br>PAID</th><th class="amt">BENEFICIARY<br>OWES</th><th>RMK</th></tr>
${rows}
<tr class="tot"><td colspan="3">CLAIM TOTAL</td>${amountCells(t, AMOUNTS, m)}<td></td></tr></table>`;
    const notes = k.remarks.split(/ (?=\d{3} )/).map((note) => `<div>${esc(note.slice(0, 3))}&nbsp;&nbsp;${esc(note.slice(4))}</div>`).join('');
    return box(`CLAIM ${i + 1}`, facts + table + `<div class="rm">${notes}</div>`);
  };
  const body = `<div class="hdr"><div>${esc(h.plan)}<br>CLAIMS PROCESSOR - SOUTH REGION<br>PO BOX 7031 AUGUSTA GA 30903-7031</div><div class="r">EXPLANATION OF BENEFITS<br>THIS IS NOT A BILL<br>PAGE 1 OF 1</div></div>
<div class="row">${box('SPONSOR', `${esc(h.member)}<br>418 REDSTONE LOOP<br>FORT ANVIL NC 28307`, 'w50')}
${box('ACCOUNT', `<table class="kv"><tr><td>SPONSOR ID:</td><td>${esc(h.memberId)}</td></tr><tr><td>PROCESSED:</td><td>${esc(d(h.processedDate))}</td></tr><tr><td>FAMILY DEDUCTIBLE MET:</td><td>$100.00 OF $300.00</td></tr></table>`, 'w50')}</div>
${c.claims.map(claimHtml).join('\n')}
${box('NOTICE', 'IF YOU DISAGREE WITH THIS DECISION YOU MAY REQUEST A RECONSIDERATION IN WRITING WITHIN 90 DAYS OF THE PROCESSED DATE. NON-NETWORK PROVIDERS MAY BILL UP TO 115 PERCENT OF THE ALLOWED AMOUNT IN ADDITION TO YOUR COST-SHARE.')}`;
  return page({
    title: 'Explanation of Benefits', font, size: '7.5pt', body, css: `
  .hdr { display: flex; justify-content: space-between; margin-bottom: 6pt; } .r { text-align: right; }
  fieldset { border: 1pt solid #000; margin: 0 0 6pt; padding: 3pt 5pt; } legend { padding: 0 3pt; font-weight: bold; }
  .row { display: flex; gap: 8pt; } .w50 { width: 50%; }
  .kv td { padding: 0 8pt 0 0; } .t { width: 100%; margin-top: 4pt; } .t th { border-bottom: 1pt dashed #000; vertical-align: bottom; padding: 1pt 2pt; } .t td { padding: 1pt 2pt; }
  .t td:nth-child(2), .t td:last-child { white-space: nowrap; }
  .tot td { border-top: 1pt dashed #000; } .rm { margin-top: 3pt; }`,
  });
}

export default {
  name: 'service-family-program-fieldset-boxes-mono-m4',
  font: 'DejaVu Sans Mono',
  features: 'uniformed-services family program EOB in a fixed font, upper case, sections in ruled boxes titled on their top rule (SPONSOR, ACCOUNT, CLAIM n, NOTICE); beneficiary apart from the sponsor; claim facts as four-column label pairs; dates of service as MM/DD/YY-MM/DD/YY; hyphenated two-line headings; a non-network claim paid to the sponsor; numbered remarks under each claim',
  content,
  layout,
};
