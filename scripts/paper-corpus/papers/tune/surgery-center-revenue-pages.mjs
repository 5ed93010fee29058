// A surgery center's itemized bill over two pages: the revenue code first,
// then the description, the HCPCS code (none for most pharmacy and supply
// lines, which carry the revenue code alone), the date and units; one Amount
// column holding charges and credits with CR; a running balance; a page total
// at the foot of each page and the heading printed again on page 2.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-07-17';
const line = (rev, code, desc, qty, charge) => ({ date: DAY, rev, code: code || rev, desc, qty, charge, hcpcs: Boolean(code) });
const charges = [
  line('0360', '29881', 'ARTHROSCOPY KNEE W/MENISCECTOMY MED/LAT', 1, 6420.00),
  line('0360', '29877', 'ARTHROSCOPY KNEE DEBRIDEMENT/SHAVING', 1, 2115.00),
  line('0370', '', 'ANESTHESIA SUPPLIES GENERAL', 1, 684.00),
  line('0250', '', 'CEFAZOLIN 2 GM VIAL', 1, 96.40),
  line('0250', '', 'LIDOCAINE 1% 20 ML', 2, 38.80),
  line('0250', '', 'BUPIVACAINE 0.5% 30 ML', 1, 57.25),
  line('0250', '', 'PROPOFOL 200 MG/20 ML', 2, 142.60),
  line('0250', '', 'ONDANSETRON 4 MG/2 ML', 1, 44.10),
  line('0636', 'J2250', 'MIDAZOLAM HCL PER 1 MG', 2, 31.20),
  line('0636', 'J3010', 'FENTANYL CITRATE 0.1 MG', 1, 58.75),
  line('0636', 'J1100', 'DEXAMETHASONE SODIUM PHOS 1 MG', 8, 27.20),
  line('0272', '', 'ARTHROSCOPY DRAPE PACK', 1, 212.00),
  line('0272', '', 'SHAVER BLADE 4.5 MM', 1, 389.00),
  line('0272', '', 'IRRIGATION SET ARTHROSCOPIC', 1, 118.50),
  line('0272', '', 'KNEE IMMOBILIZER UNIVERSAL', 1, 164.00),
  line('0278', 'C1713', 'ANCHOR/SCREW FOR BONE-TISSUE', 1, 1260.00),
  line('0710', '', 'RECOVERY ROOM FIRST HOUR', 1, 745.00),
  line('0710', '', 'RECOVERY ROOM ADDL 30 MIN', 1, 310.00),
  line('0300', '85025', 'CBC WITH DIFFERENTIAL', 1, 96.00),
  line('0300', '80048', 'BASIC METABOLIC PANEL', 1, 142.00),
  line('0730', '93005', 'EKG TRACING', 1, 188.00),
  line('0420', '97116', 'GAIT TRAINING THERAPY', 1, 165.00),
];
const credits = [
  { date: '2025-08-22', desc: 'PAYMENT ASPEN RIDGE HEALTH PLAN', insPaid: 6874.91 },
  { date: '2025-08-22', desc: 'CONTRACTUAL ALLOWANCE ASPEN RIDGE', adjLabel: 'CONTRACTUAL ALLOWANCE ASPEN RIDGE', adjustment: 5842.14 },
  { date: '2025-09-04', desc: 'PATIENT PAYMENT VISA', patientPaid: 500.00 },
];
const items = [...charges.map(({ hcpcs, ...item }) => item), ...credits];

const content = {
  kind: 'statement',
  header: {
    practice: 'Harbor Point Surgery Center',
    practiceAddress: ['12 Wharf Landing Way', 'Portland, ME 04101'],
    practicePhone: '207-555-0193',
    npi: '1285730946',
    patient: 'Desmond R. Achebe',
    guarantor: 'Desmond R. Achebe',
    account: '250717-0443',
    statementDate: '2025-09-15',
    insurance: 'Aspen Ridge Health Plan',
    visitFrom: DAY,
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const balances = runningBalances(c.lines);
  const row = (item, i) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    const hcpcs = item.rev && item.code !== item.rev ? item.code : '';
    return `<tr><td>${esc(item.rev || '')}</td><td>${esc(item.desc)}</td><td>${esc(hcpcs)}</td><td>${date(item.date, 'mdyy')}</td>`
      + `<td class="amt">${item.qty ?? ''}</td><td class="amt">${credit ? money(credit, { comma: true, credit: 'cr' }, true) : m(item.charge)}</td>`
      + `<td class="amt">${m(balances[i])}</td></tr>`;
  };
  const head = (pageNo) => `<table class="mast"><tr><td><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div>
<div>NPI ${esc(h.npi)} · Billing ${esc(h.practicePhone)}</div></td>
<td class="r"><div class="doc">DETAIL BILL</div><div>PAGE ${pageNo} OF 2</div></td></tr></table>
<table class="kv"><tr><td>PATIENT</td><td>${esc(h.patient)}</td><td>ACCOUNT</td><td>${esc(h.account)}</td><td>BILL DATE</td><td>${date(h.statementDate, 'mdyy')}</td></tr>
<tr><td>GUARANTOR</td><td>${esc(h.guarantor)}</td><td>SERVICE DATE</td><td>${date(h.visitFrom, 'mdyy')}</td><td>PRIMARY INS</td><td>${esc(h.insurance)}</td></tr></table>`;
  const tableHead = '<tr><th>Rev</th><th>Description</th><th>HCPCS</th><th>Svc Date</th><th class="amt">Units</th><th class="amt">Amount</th><th class="amt">Balance</th></tr>';
  const split = 14;
  const first = c.lines.slice(0, split);
  const rest = c.lines.slice(split);
  const body = `${head(1)}
<table class="items">${tableHead}
${first.map((item, i) => row(item, i)).join('\n')}
<tr class="pt"><td></td><td>PAGE TOTAL</td><td></td><td></td><td></td><td class="amt">${m(sum(first, 'charge'))}</td><td></td></tr>
</table>
<div class="break"></div>
${head(2)}
<table class="items">${tableHead}
${rest.map((item, i) => row(item, i + split)).join('\n')}
<tr class="pt"><td></td><td>PAGE TOTAL</td><td></td><td></td><td></td><td class="amt">${m(sum(rest, 'charge'))}</td><td></td></tr>
</table>
<table class="sum">
<tr><td>TOTAL CHARGES</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>INSURANCE PAYMENTS</td><td class="amt">${money(h.totalInsPaid, { comma: true, credit: 'cr' }, true)}</td></tr>
<tr><td>ADJUSTMENTS</td><td class="amt">${money(h.totalAdjustments, { comma: true, credit: 'cr' }, true)}</td></tr>
<tr><td>PATIENT PAYMENTS</td><td class="amt">${money(h.totalPatientPaid, { comma: true, credit: 'cr' }, true)}</td></tr>
<tr class="due"><td>PATIENT BALANCE</td><td class="amt">${m(h.balanceDue)}</td></tr>
</table>
<p class="fine">Your surgeon and anesthesia provider bill you separately. A Page Total adds the charges of its page only.</p>`;
  return page({
    title: 'Detail Bill', font, size: '8pt', body, css: `
  .mast { width: 100%; } .mast .name { font-size: 13pt; font-weight: bold; } .r { text-align: right; } .doc { font-size: 14pt; font-weight: bold; }
  .kv { width: 100%; margin: 8pt 0; border: 1px solid #000; } .kv td { padding: 2pt 4pt; } .kv td:nth-child(odd) { font-weight: bold; font-size: 7pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 3pt; } .items td { padding: 1.5pt 3pt; }
  .pt td { border-top: 1px solid #000; font-weight: bold; }
  .break { break-after: page; }
  .sum { margin: 12pt 0 0 auto; } .sum td { padding: 1.5pt 0 1.5pt 30pt; } .sum .due td { font-weight: bold; border-top: 1px solid #000; }
  .fine { margin-top: 10pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'surgery-center-revenue-pages',
  font: 'Nimbus Sans',
  features: 'two pages, heading and identity grid again on page 2, page totals; revenue code first, HCPCS after the description, most pharmacy and supply lines with a revenue code only; one Amount column with CR credits; running balance; thousands commas; units; MM/DD/YY',
  content,
  layout,
};
