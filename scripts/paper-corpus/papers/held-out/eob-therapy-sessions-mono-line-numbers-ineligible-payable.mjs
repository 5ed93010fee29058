// One member's outpatient therapy claim of many lines in a fixed-width font:
// numbered lines with From and Thru dates, procedure and modifier, units,
// Charge / Ineligible / Covered / Ded / Co-pay / Payable / Member Liab and a
// remark code, a totals row under rules, remark codes explained, and a
// payment sentence; MM/DD/YYYY dates.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const weeks = ['2025-02-03', '2025-02-10', '2025-02-17', '2025-02-24', '2025-03-03', '2025-03-10', '2025-03-17', '2025-03-24', '2025-03-31'];
const raw = weeks.map((day, i) => eobLine({
  date: day, code: '90837', modifiers: i === 4 ? '95' : undefined, units: 1, billed: 210.00, allowed: 142.80, copay: 35.00, reasonCodes: '45',
}));
raw.splice(1, 0, eobLine({ date: '2025-02-03', code: '96127', units: 2, billed: 60.00, allowed: 0, notCovered: 60.00, reasonCodes: '204' }));
raw.push(eobLine({ date: '2025-03-31', code: '90785', units: 1, billed: 45.00, allowed: 19.40, copay: 0, reasonCodes: '45' }));
const REMARKS = [
  ['45', 'Charge exceeds the fee arrangement; the provider has agreed not to bill you for the difference.'],
  ['204', 'This service is not covered under your current benefit plan.'],
];
const items = printedAmounts(raw.map(({ units, ...item }) => item), ['billed', 'notCovered', 'allowed', 'deductible', 'copay', 'paid', 'owe']);

const content = {
  kind: 'eob',
  header: {
    plan: 'Lakeshore Health Benefits Trust',
    member: 'PRZYBYLSKI, JOANNA',
    memberId: 'LHB448207115',
    group: '7730014',
    processedDate: '2025-04-11',
  },
  claims: [{
    header: {
      claim: '25098-433017-00',
      patient: 'PRZYBYLSKI, JOANNA',
      practice: 'NORTH SHORE COUNSELING CENTER',
      doctor: 'AVERY M KOWALCZYK LCSW',
      npi: '1295833076',
      checkNo: '7003318842',
      remarks: REMARKS.map(([code, text]) => `${code}: ${text}`).join(' '),
      ...claimTotals(items),
    },
    lines: items,
  }],
};

const pad = (text, width, right = false) => (right ? String(text).padStart(width) : String(text).padEnd(width));

function layout(c, font) {
  const h = c.header;
  const [k] = c.claims;
  const kh = k.header;
  const m = (value) => money(value, { comma: true });
  const headRow = `${pad('LN', 3)}${pad('FROM', 11)}${pad('THRU', 11)}${pad('PROC', 6)}${pad('MOD', 4)}${pad('UN', 3, true)} ${pad('CHARGE', 8, true)}${pad('INELIG', 8, true)}${pad('COVERED', 9, true)}${pad('DED', 6, true)}${pad('CO-PAY', 8, true)}${pad('PAYABLE', 9, true)}${pad('MBR LIAB', 9, true)} RMK`;
  const lineRows = raw.map((l, i) => `${pad(i + 1, 3)}${pad(date(l.date), 11)}${pad(date(l.date), 11)}${pad(l.code, 6)}${pad(l.modifiers || '', 4)}${pad(l.units, 3, true)} `
    + `${pad(m(l.billed), 8, true)}${pad(m(l.notCovered), 8, true)}${pad(m(l.allowed), 9, true)}${pad(m(l.deductible), 6, true)}${pad(m(l.copay), 8, true)}`
    + `${pad(m(l.paid), 9, true)}${pad(m(l.owe), 9, true)} ${l.reasonCodes}`);
  const rule = '-'.repeat(headRow.length);
  const totals = `${pad('CLAIM TOTALS', 38)} ${pad(m(kh.totalBilled), 8, true)}${pad(m(sum(k.lines, 'notCovered')), 8, true)}${pad(m(kh.totalAllowed), 9, true)}`
    + `${pad(m(sum(k.lines, 'deductible')), 6, true)}${pad(m(sum(k.lines, 'copay')), 8, true)}${pad(m(kh.totalPaid), 9, true)}${pad(m(kh.totalOwe), 9, true)}`;
  const text = `${esc(h.plan.toUpperCase())}                         EXPLANATION OF BENEFITS
PO BOX 4100  MILWAUKEE WI 53201                          DATE PROCESSED: ${date(h.processedDate)}

MEMBER: ${esc(h.member)}          MEMBER ID: ${esc(h.memberId)}     GROUP: ${esc(h.group)}
PATIENT: ${esc(kh.patient)}         RELATION: SELF
CLAIM NO: ${esc(kh.claim)}
PROVIDER: ${esc(kh.practice)}
RENDERING: ${esc(kh.doctor)}      NPI: ${esc(kh.npi)}

${headRow}
${rule}
${lineRows.map(esc).join('\n')}
${rule}
${esc(totals)}

REMARK CODES
${REMARKS.map(([code, text2]) => `${pad(`${code}:`, 5)}${esc(text2)}`).join('\n')}

A PAYMENT OF $${m(kh.totalPaid)} WAS SENT TO THE PROVIDER ON CHECK ${esc(kh.checkNo)}.
YOUR ${raw.filter((l) => l.copay).length} CO-PAYS ON THIS CLAIM TOTAL $${m(sum(k.lines, 'copay'))}.`;
  return page({
    title: 'Explanation of Benefits', font, size: '7.3pt', margin: '0.5in 0.45in', body: `<pre>${text}</pre>`, css: `
  pre { font-family: inherit; font-size: inherit; margin: 0; line-height: 1.35; }`,
  });
}

export default {
  name: 'eob-therapy-sessions-mono-line-numbers-ineligible-payable',
  font: 'DejaVu Sans Mono',
  features: 'one member\'s therapy claim of eleven lines as fixed-width text: LN / FROM / THRU / PROC / MOD / UN / CHARGE / INELIG / COVERED / DED / CO-PAY / PAYABLE / MBR LIAB / RMK; a telehealth modifier; a not-covered line; claim totals between rules; numeric remark codes explained; payment and co-pay sums in upper-case sentences; LAST, FIRST names',
  content,
  layout,
};
