// An ambulatory surgery center's itemized detail as its patient-accounting
// system prints it in fixed-width text: charge-master number, revenue code,
// description, HCPCS and modifier, quantity, unit price and extended amount
// for every item of one surgery day, running onto a second page under a
// short "continued" heading with the columns again; a page total on page 1;
// the deposit, the insurance payment and the contractual adjustment as
// transaction rows with a trailing minus; the totals in a block at the end.
import { date, money, esc } from '../../format.mjs';
import { cents, sum, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const day = '2025-03-27';
const charges = [
  ['36000412', '0360', '29881', 'RT', 'ARTHROSCOPY KNEE MENISCECTOMY', 1, 6240.00],
  ['37000105', '0370', '', '', 'ANESTHESIA SERVICES/SUPPLIES', 1, 780.00],
  ['71000010', '0710', '', '', 'RECOVERY ROOM 1ST HOUR', 1, 640.00],
  ['71000025', '0710', '', '', 'RECOVERY ROOM EA ADDL 30 MIN', 2, 210.00],
  ['25018833', '0250', '', '', 'PROPOFOL 200MG/20ML VIAL', 2, 48.50],
  ['25011207', '0250', '', '', 'LIDOCAINE 1% 10ML VIAL', 1, 14.25],
  ['25011519', '0250', '', '', 'BUPIVACAINE 0.5% 30ML VIAL', 2, 22.80],
  ['63620250', '0636', 'J2250', '', 'MIDAZOLAM HCL PER 1 MG', 2, 18.40],
  ['63630100', '0636', 'J3010', '', 'FENTANYL CITRATE 0.1 MG', 1, 24.60],
  ['63611000', '0636', 'J1100', '', 'DEXAMETHASONE SOD PHOS 1 MG', 4, 6.15],
  ['63624050', '0636', 'J2405', '', 'ONDANSETRON HCL PER 1 MG', 4, 5.90],
  ['25800410', '0258', '', '', 'LACTATED RINGERS 1000ML', 2, 41.00],
  ['27200931', '0272', '', '', 'ARTHROSCOPY PACK CUSTOM', 1, 386.00],
  ['27201148', '0272', '', '', 'SHAVER BLADE 4.0MM', 1, 295.00],
  ['27201160', '0272', '', '', 'ABLATION PROBE 90 DEG', 1, 612.00],
  ['27401830', '0274', 'L1830', '', 'KNEE IMMOBILIZER PREFAB', 1, 168.00],
  ['30036415', '0300', '36415', '', 'VENIPUNCTURE ROUTINE', 1, 24.00],
  ['30180048', '0301', '80048', '', 'BASIC METABOLIC PANEL', 1, 142.00],
  ['73093005', '0730', '93005', '', 'ECG TRACING ONLY', 1, 186.00],
];
// Charge-master numbers and transaction codes print but fill no box.
const cdms = charges.map((row) => row[0]);
const lineItems = charges.map(([, rev, code, modifiers, desc, qty, rate]) => ({
  date: day, rev, code: code || rev, modifiers: modifiers || undefined, desc, qty, rate, charge: cents(qty * rate),
}));
const credits = [
  { date: '2025-03-20', desc: 'PT PMT PRE-SERVICE DEPOSIT', patientPaid: 500.00 },
  { date: '2025-04-22', desc: 'INS PMT CASCADIA BLUE', insPaid: 6904.18 },
  { date: '2025-04-22', desc: 'CONTRACTUAL ADJ CASCADIA BLUE', adjustment: 2587.82 },
];
credits[2].adjLabel = credits[2].desc;
const trans = ['810', '412', '612'];
const items = [...lineItems, ...credits];
const totals = statementTotals(items);
const FIRST_PAGE = 12;

const content = {
  kind: 'statement',
  header: {
    practice: 'Lakeshore Ambulatory Surgery Center',
    practiceAddress: ['4410 N Marina Blvd', 'Port Angelus, WA 98362'],
    practicePhone: '360-555-0126',
    npi: '1336089174',
    doctor: 'KOWALCZYK, ANDREA M MD',
    patient: 'FAIRWEATHER, CONRAD L',
    account: 'S0031975',
    statementDate: '2025-05-02',
    insurance: 'CASCADIA BLUE PPO',
    visitFrom: day,
    ...totals,
  },
  lines: items,
};

const pad = (text, width) => String(text).padEnd(width).slice(0, width);
const right = (text, width) => String(text).padStart(width);

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => money(value, { comma: true, credit: 'trailing' }, true);
  const rows = c.lines.filter((item) => item.charge);
  const activity = c.lines.filter((item) => !item.charge);
  const columns = `SVC DATE CHG CODE REV  DESCRIPTION                    HCPCS MOD   QTY UNIT PRICE   TOTAL CHG\n${'-'.repeat(91)}`;
  const row = (item, i) => `${date(item.date, 'mdyy')} ${cdms[i]} ${item.rev} ${pad(item.desc, 30)} ${pad(item.code === item.rev ? '' : item.code, 5)} ${pad(item.modifiers || '', 3)} ${right(item.qty, 3)} ${right(m(item.rate), 10)} ${right(m(item.charge), 11)}`;
  const first = rows.slice(0, FIRST_PAGE);
  const rest = rows.slice(FIRST_PAGE);
  const text = (value) => esc(value);
  const page1 = `${right('PAGE 1 OF 2', 91)}
${text(h.practice.toUpperCase())}
${text(h.practiceAddress.join('  ').toUpperCase())}   PHONE ${text(h.practicePhone)}
FACILITY NPI ${text(h.npi)}

                         ITEMIZED STATEMENT OF CHARGES

PATIENT: ${pad(text(h.patient), 30)}  ACCOUNT NO: ${text(h.account)}
SERVICE DATE: ${pad(date(h.visitFrom, 'mdy'), 25)}  PATIENT TYPE: OUTPATIENT SURGERY
ATTENDING: ${pad(text(h.doctor), 28)}  PRIMARY INS: ${text(h.insurance)}
STATEMENT DATE: ${date(h.statementDate, 'mdy')}

${columns}
${first.map((item, i) => text(row(item, i))).join('\n')}
${'-'.repeat(91)}
${right(`PAGE TOTAL ${right(m(sum(first, 'charge')), 11)}`, 91)}
${right('*** CONTINUED ON NEXT PAGE ***', 60)}`;
  const page2 = `${right('PAGE 2 OF 2', 91)}
${text(h.practice.toUpperCase())} - ACCOUNT ${text(h.account)} (CONTINUED)

${columns}
${rest.map((item, i) => text(row(item, i + FIRST_PAGE))).join('\n')}
${'-'.repeat(91)}
${right(`TOTAL CHARGES ${right(m(h.totalCharges), 11)}`, 91)}

PAYMENTS AND ADJUSTMENTS
POST DATE TRAN DESCRIPTION                                                        AMOUNT
${'-'.repeat(91)}
${activity.map((item, i) => text(`${pad(date(item.date, 'mdyy'), 9)} ${pad(trans[i], 4)} ${pad(item.desc, 60)} ${right(cr(item.insPaid || item.adjustment || item.patientPaid), 15)}`)).join('\n')}

${right(`TOTAL CHARGES        ${right(m(h.totalCharges), 12)}`, 91)}
${right(`INSURANCE PAYMENTS   ${right(cr(h.totalInsPaid), 12)}`, 91)}
${right(`PATIENT PAYMENTS     ${right(cr(h.totalPatientPaid), 12)}`, 91)}
${right(`ADJUSTMENTS          ${right(cr(h.totalAdjustments), 12)}`, 91)}
${right(`${'='.repeat(12)}`, 91)}
${right(`BALANCE DUE          ${right(m(h.balanceDue), 12)}`, 91)}

THIS ITEMIZATION IS FURNISHED AT YOUR REQUEST. PLEASE PAY THE BALANCE DUE; A MONTHLY STATEMENT
WILL FOLLOW. SURGEON AND ANESTHESIA PROFESSIONAL FEES ARE BILLED SEPARATELY.`;
  const body = `<pre>${page1}</pre>\n<pre class="p2">${page2}</pre>`;
  return page({
    title: 'Itemized Statement', font, size: '7.5pt', margin: '0.5in', body, css: `
  pre { font-family: inherit; margin: 0; } .p2 { page-break-before: always; }`,
  });
}

export default {
  name: 'asc-mono-charge-master-detail-k1',
  font: 'DejaVu Sans Mono',
  features: 'surgery center itemized detail in fixed-width text: charge-master number and revenue code before the description, HCPCS and MOD after it, most lines with a revenue code only; qty, unit price and extended amount; two pages, page 2 under a short continued heading with the columns again; page total; credits as transaction rows with a trailing minus; totals block; attending named; LAST, FIRST; MM/DD/YY',
  content,
  layout,
};
