// A hospital patient-accounting system's statement printed on a line
// printer: upper case, columns by spaces, a fixed detail area of fifteen
// rows a page with a page total and a continuation line, the page header
// and identity block printed again on page 2. Revenue code before the
// CPT/HCPCS code, room, pharmacy and supply rows with a revenue code only,
// credits in a CREDITS column of their own, totals and the amount due at
// the end of the last page.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const ROWS_A_PAGE = 15;
const charges = [
  ['2025-02-03', '0450', '99284', 'EMERGENCY ROOM LEVEL 4', 1, 1875.00],
  ['2025-02-03', '0300', '80053', 'COMPREHENSIVE METABOLIC PANEL', 1, 212.00],
  ['2025-02-03', '0300', '85025', 'CBC W/AUTO DIFF', 1, 96.00],
  ['2025-02-03', '0324', '71046', 'CHEST XRAY 2 VIEWS', 1, 318.00],
  ['2025-02-03', '0250', null, 'PHARMACY GENERAL', 4, 86.40],
  ['2025-02-03', '0636', 'J1885', 'KETOROLAC TROMETHAMINE INJ 15MG', 2, 44.00],
  ['2025-02-03', '0636', 'J2405', 'ONDANSETRON HCL INJ 1MG', 4, 38.80],
  ['2025-02-03', '0120', null, 'ROOM & BOARD SEMI-PRIVATE', 1, 1450.00],
  ['2025-02-04', '0120', null, 'ROOM & BOARD SEMI-PRIVATE', 1, 1450.00],
  ['2025-02-04', '0250', null, 'PHARMACY GENERAL', 6, 129.60],
  ['2025-02-04', '0272', null, 'STERILE SUPPLY', 3, 57.75],
  ['2025-02-04', '0300', '85025', 'CBC W/AUTO DIFF', 1, 96.00],
  ['2025-02-04', '0730', '93005', 'EKG TRACING ONLY', 1, 164.00],
  ['2025-02-05', '0250', null, 'PHARMACY GENERAL', 2, 43.20],
  ['2025-02-05', '0300', '80048', 'BASIC METABOLIC PANEL', 1, 148.00],
  ['2025-02-05', '0424', '97161', 'PT EVALUATION LOW COMPLEX', 1, 510.00],
].map(([day, rev, code, desc, qty, charge]) => ({ date: day, rev, code: code || rev, desc, qty, charge }));
const credits = [
  { date: '2025-03-14', desc: 'INS PMT HEARTLAND MUTUAL HMO', insPaid: 4102.55 },
  { date: '2025-03-14', desc: 'CONTRACTUAL ADJ HEARTLAND', adjustment: 1489.20, adjLabel: 'CONTRACTUAL ADJ HEARTLAND' },
  { date: '2025-03-28', desc: 'PATIENT PAYMENT - THANK YOU', patientPaid: 250.00 },
];
const items = [...charges, ...credits];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'ST. AUGUSTINE VALLEY MEDICAL CENTER',
    practiceAddress: ['1400 RIVER BEND PKWY', 'CEDAR FALLS, IA 50613'],
    practicePhone: '(319) 555-0148',
    patient: 'HALVORSEN, MARGIT E',
    guarantor: 'HALVORSEN, PER J',
    account: '0041127733',
    statementDate: '2025-04-02',
    dueDate: '2025-04-27',
    insurance: 'HEARTLAND MUTUAL HMO',
    visitFrom: '2025-02-03',
    visitTo: '2025-02-05',
    ...totals,
  },
  lines: items,
};

const left = (text, width) => String(text ?? '').padEnd(width).slice(0, width);
const right = (text, width) => String(text ?? '').padStart(width);

function layout(c, font) {
  const h = c.header;
  const d = (iso) => date(iso, 'mdyy');
  const m = (value) => money(value, { comma: true });
  const pages = [];
  for (let i = 0; i < c.lines.length; i += ROWS_A_PAGE) pages.push(c.lines.slice(i, i + ROWS_A_PAGE));
  const rule = (ch) => ch.repeat(96);
  const head = (n) => [
    `${left(h.practice, 48)}${left('PATIENT STATEMENT', 30)}PAGE ${right(n, 3)} OF ${right(pages.length, 3)}`,
    `${left(h.practiceAddress[0], 48)}STMT DATE  ${d(h.statementDate)}`,
    `${left(h.practiceAddress[1], 48)}BILLING INQUIRIES ${h.practicePhone}`,
    rule('='),
    `PATIENT NAME: ${left(h.patient, 30)}PAT ACCT NO: ${left(h.account, 14)}ADM DT: ${d(h.visitFrom)}`,
    `GUARANTOR:    ${left(h.guarantor, 30)}PT TYPE:     ${left('INPATIENT', 14)}DIS DT: ${d(h.visitTo)}`,
    `PRIMARY INS:  ${left(h.insurance, 30)}POLICY NO:   HMH448210093`,
    rule('='),
    `${left('DOS', 10)}${left('REV', 6)}${left('CPT/HCPCS', 11)}${left('DESCRIPTION', 34)}${right('QTY', 5)}${right('CHARGES', 15)}${right('CREDITS', 15)}`,
    rule('-'),
  ];
  const row = (item) => `${left(d(item.date), 10)}${left(item.rev, 6)}${left(item.rev && item.code !== item.rev ? item.code : '', 11)}${left(item.desc, 34)}${right(item.qty ?? '', 5)}${right(item.charge ? m(item.charge) : '', 15)}${right(item.charge ? '' : m(item.insPaid || item.adjustment || item.patientPaid), 15)}`;
  const texts = pages.map((rows, i) => {
    const out = [...head(i + 1), ...rows.map(row)];
    const pageCharges = cents(rows.reduce((a, item) => a + (item.charge || 0), 0));
    const pageCredits = cents(rows.reduce((a, item) => a + (item.insPaid || 0) + (item.adjustment || 0) + (item.patientPaid || 0), 0));
    out.push(rule('-'), `${left('', 27)}${left('PAGE TOTAL', 39)}${right(m(pageCharges), 15)}${right(pageCredits ? m(pageCredits) : '', 15)}`);
    if (i < pages.length - 1) {
      out.push('', `${left('', 27)}*** CONTINUED ON NEXT PAGE ***`);
    } else {
      out.push('', rule('='),
        `${left('', 44)}${left('TOTAL CHARGES', 30)}${right(m(h.totalCharges), 22)}`,
        `${left('', 44)}${left('TOTAL INS PMTS', 30)}${right(m(h.totalInsPaid), 22)}`,
        `${left('', 44)}${left('TOTAL ADJUSTMENTS', 30)}${right(m(h.totalAdjustments), 22)}`,
        `${left('', 44)}${left('TOTAL PATIENT PMTS', 30)}${right(m(h.totalPatientPaid), 22)}`,
        `${left('', 44)}${left('', 30)}${right('-'.repeat(14), 22)}`,
        `${left('', 44)}${left('BALANCE DUE', 30)}${right(money(h.balanceDue, { dollar: true }), 22)}`,
        rule('='),
        '',
        `PLEASE PAY BY ${d(h.dueDate)}.  YOUR INSURANCE HAS PROCESSED THIS ACCOUNT.  THE BALANCE`,
        'IS YOUR RESPONSIBILITY.  PAYMENT PLANS AND FINANCIAL ASSISTANCE ARE AVAILABLE - CALL',
        `PATIENT FINANCIAL SERVICES AT ${h.practicePhone} MON-FRI 8AM-4:30PM.`,
        '',
        'PHYSICIAN SERVICES (EMERGENCY, RADIOLOGY, PATHOLOGY) ARE BILLED SEPARATELY.');
    }
    return `<pre class="sheet">${esc(out.join('\n'))}</pre>`;
  });
  return page({
    title: 'Patient Statement', font, size: '8pt', margin: '0.5in', body: texts.join('\n'), css: `
  pre.sheet { font-family: inherit; margin: 0; line-height: 1.45; }
  pre.sheet + pre.sheet { break-before: page; }`,
  });
}

export default {
  name: 'hospital-mainframe-detail-pages-k7',
  font: 'DejaVu Sans Mono',
  features: 'line-printer hospital statement in upper case, columns by spaces; fifteen detail rows a page with a page total and "CONTINUED ON NEXT PAGE", page header and identity block again on page 2 with PAGE n OF 2; REV then CPT/HCPCS, room, pharmacy and supply rows with a revenue code only; QTY; a CREDITS column for payment and adjustment rows; ADM DT / DIS DT; totals block with BALANCE DUE; MM/DD/YY',
  content,
  layout,
};
