// A county medical center's itemized statement printed landscape in 8pt on
// a bordered grid: a shaded heading row of capitals wrapped over two lines
// (POST DATE, SERVICE DATE, REV CODE, CPT / HCPCS ...), charges and credits in
// columns of their own with every credit in parentheses, an ACCOUNT BALANCE
// running down the right; the plan's payment, the contractual allowance and
// the patient's check as rows of their own; the page header and the grid's
// heading again on page 2 under a balance carried forward; amounts without
// "$" but for the amount due; "12-Jan-2026" dates.
import { money, esc } from '../../format.mjs';
import { statementTotals, runningBalances, cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const MON = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const dMonY = (iso) => `${iso.slice(8)}-${MON[Number(iso.slice(5, 7)) - 1]}-${iso.slice(0, 4)}`;

const charges = [
  ['2026-01-12', '0450', '99285', 'EMERGENCY DEPT VISIT HIGH SEVERITY', 1, 2486.00],
  ['2026-01-12', '0324', '71046', 'XR CHEST 2 VIEWS', 1, 412.00],
  ['2026-01-12', '0301', '80053', 'COMPREHENSIVE METABOLIC PANEL', 1, 226.00],
  ['2026-01-12', '0305', '85025', 'CBC W/AUTO DIFF WBC', 1, 118.00],
  ['2026-01-12', '0306', '87040', 'CULTURE BLOOD AEROBIC', 2, 189.00],
  ['2026-01-12', '0258', '', 'SODIUM CHLORIDE 0.9% 1000ML', 2, 44.50],
  ['2026-01-12', '0636', 'J0696', 'CEFTRIAXONE SODIUM INJ 250MG', 4, 21.75],
  ['2026-01-12', '0260', '96365', 'IV INFUSION THERAPY INITIAL HR', 1, 318.00],
  ['2026-01-12', '0120', '', 'ROOM & BOARD SEMI-PRIVATE MED', 1, 2140.00],
  ['2026-01-13', '0120', '', 'ROOM & BOARD SEMI-PRIVATE MED', 1, 2140.00],
  ['2026-01-13', '0250', '', 'AZITHROMYCIN 500MG TAB', 1, 18.60],
  ['2026-01-13', '0412', '94640', 'AIRWAY INHALATION TREATMENT', 3, 96.00],
  ['2026-01-13', '0301', '80048', 'BASIC METABOLIC PANEL', 1, 152.00],
  ['2026-01-13', '0636', 'J0696', 'CEFTRIAXONE SODIUM INJ 250MG', 4, 21.75],
  ['2026-01-14', '0250', '', 'AZITHROMYCIN 500MG TAB', 1, 18.60],
  ['2026-01-14', '0412', '94640', 'AIRWAY INHALATION TREATMENT', 2, 96.00],
  ['2026-01-14', '0942', '', 'EDUCATION/TRAINING RESPIRATORY', 1, 75.00],
].map(([day, rev, code, desc, qty, unit]) => ({ date: day, rev, code: code || rev, desc, qty, charge: cents(qty * unit) }));
const gross = sum(charges, 'charge');
const credits = [
  { date: '2026-02-04', desc: 'PAYMENT - CASCADE CREST HEALTH PLAN', insPaid: cents(gross * 0.47) },
  { date: '2026-02-04', desc: 'CONTRACTUAL ALLOWANCE - CASCADE CREST', adjustment: cents(gross * 0.42) },
  { date: '2026-02-19', desc: 'PATIENT PAYMENT CHECK 2281', patientPaid: 250.00 },
];
credits[1].adjLabel = credits[1].desc;
const items = [...charges, ...credits];
const balances = runningBalances(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'SKAGIT COUNTY MEDICAL CENTER',
    practiceAddress: ['1415 East Kincaid Street', 'Mount Vernon, WA 98274'],
    practicePhone: '360-555-0119',
    patient: 'INGRID TOLLEFSEN',
    account: 'HAR 40017726',
    statementDate: '2026-02-23',
    dueDate: '2026-03-20',
    insurance: 'CASCADE CREST HEALTH PLAN',
    visitFrom: '2026-01-12',
    visitTo: '2026-01-14',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const credit = (item) => item.insPaid || item.adjustment || item.patientPaid;
  const row = (item, i) => `<tr><td>${dMonY(item.rev ? '2026-01-16' : item.date)}</td><td>${item.rev ? dMonY(item.date) : ''}</td><td>${esc(item.rev || '')}</td>`
    + `<td>${esc(item.rev && item.code !== item.rev ? item.code : '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td>`
    + `<td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit(item) ? money(credit(item), { credit: 'paren' }, true) : ''}</td>`
    + `<td class="amt">${m(balances[i])}</td></tr>`;
  const head = (n) => `<div class="head"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' · '))}</div>
<div>Patient Financial Services ${esc(h.practicePhone)}</div></div>
<table class="ids"><tr><th>PATIENT NAME</th><th>HOSPITAL ACCT NO.</th><th>STATEMENT DATE</th><th>PAGE</th></tr>
<tr><td>${esc(h.patient)}</td><td>${esc(h.account)}</td><td>${dMonY(h.statementDate)}</td><td>${n} of 2</td></tr></table></div>`;
  const thead = `<tr><th>POST<br>DATE</th><th>SERVICE<br>DATE</th><th>REV<br>CODE</th><th>CPT /<br>HCPCS</th><th>DESCRIPTION OF<br>SERVICE</th><th class="amt">QTY</th>
<th class="amt">CHARGE<br>AMOUNT</th><th class="amt">PAYMENTS &amp;<br>CREDITS</th><th class="amt">ACCOUNT<br>BALANCE</th></tr>`;
  const split = 15;
  const first = items.slice(0, split).map((item, i) => row(item, i)).join('\n');
  const rest = items.slice(split).map((item, i) => row(item, i + split)).join('\n');
  const body = `${head(1)}
<table class="facts"><tr><td>ADMIT DATE</td><td>${dMonY(h.visitFrom)}</td><td>DISCHARGE DATE</td><td>${dMonY(h.visitTo)}</td><td>PRIMARY PAYER</td><td>${esc(h.insurance)}</td></tr></table>
<table class="grid"><thead>${thead}</thead><tbody>${first}</tbody></table>
<div class="cont">Continued on page 2</div>
<div class="page2">${head(2)}
<table class="grid"><thead>${thead}</thead><tbody><tr class="fwd"><td colspan="8">BALANCE CARRIED FORWARD FROM PAGE 1</td><td class="amt">${m(balances[split - 1])}</td></tr>
${rest}</tbody></table>
<table class="sum"><tr><th>TOTAL CHARGES</th><th>INSURANCE PAYMENTS</th><th>ADJUSTMENTS</th><th>PATIENT PAYMENTS</th><th>AMOUNT DUE BY ${dMonY(h.dueDate).toUpperCase()}</th></tr>
<tr><td>${m(h.totalCharges)}</td><td>${money(h.totalInsPaid, { credit: 'paren' }, true)}</td><td>${money(h.totalAdjustments, { credit: 'paren' }, true)}</td>
<td>${money(h.totalPatientPaid, { credit: 'paren' }, true)}</td><td class="due">${money(h.balanceDue, { dollar: true })}</td></tr></table>
<p>Your insurance has processed this stay. The amount due is your share under your plan. Questions about this statement: call ${esc(h.practicePhone)}, Monday through Friday.</p></div>`;
  return page({
    title: 'Itemized Statement', font, size: '8pt', paper: 'Letter landscape', margin: '0.45in 0.5in', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-start; } .name { font-size: 12pt; font-weight: bold; }
  .ids th, .ids td { border: 0.8px solid #000; padding: 2pt 6pt; } .ids th { background: #d9d9d9; font-size: 7pt; }
  .facts { margin: 8pt 0; } .facts td { padding: 1pt 10pt 1pt 0; } .facts td:nth-child(odd) { font-weight: bold; }
  .grid { width: 100%; } .grid th, .grid td { border: 0.6px solid #000; padding: 2pt 4pt; } .grid th { background: #cfcfcf; vertical-align: bottom; }
  .fwd td { font-style: italic; } .cont { text-align: right; margin-top: 6pt; font-style: italic; }
  .page2 { break-before: page; } .sum { margin-top: 10pt; width: 100%; } .sum th, .sum td { border: 0.8px solid #000; padding: 3pt 6pt; text-align: right; }
  .sum th { background: #cfcfcf; } .due { font-weight: bold; font-size: 10pt; }`,
  });
}

export default {
  name: 'hospital-grid-caps-headings-credit-lines-landscape',
  font: 'Liberation Sans',
  features: 'landscape 8pt hospital itemized statement on a bordered grid with a shaded heading of capitals over two lines; POST DATE and SERVICE DATE, REV CODE, CPT / HCPCS blank for revenue-only rows; CHARGE AMOUNT, PAYMENTS & CREDITS in parentheses, ACCOUNT BALANCE running; plan payment, contractual allowance and patient check as rows; page header and grid heading again on page 2 under a balance carried forward; "$" on the amount due only; DD-Mon-YYYY',
  content,
  layout,
};
