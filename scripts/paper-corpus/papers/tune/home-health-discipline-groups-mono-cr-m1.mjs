// A home-health agency's statement from its billing system's fixed-width
// print: visits grouped by discipline (nursing, therapy, aide) with a total
// under each group, units of fifteen minutes, supplies under a revenue code
// alone, the plan's payment and allowance as rows with a CR after the amount.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const visit = (day, rev, code, desc, qty, charge, group) => ({ date: day, rev, code, desc, qty, charge, group });
const items = [
  visit('2025-05-02', '0551', 'G0299', 'RN DIRECT SKILLED NURSING', 4, 154.00, 'SN'),
  visit('2025-05-06', '0551', 'G0299', 'RN DIRECT SKILLED NURSING', 4, 154.00, 'SN'),
  visit('2025-05-09', '0551', 'G0299', 'RN DIRECT SKILLED NURSING', 4, 154.00, 'SN'),
  visit('2025-05-13', '0551', 'G0299', 'RN DIRECT SKILLED NURSING', 4, 154.00, 'SN'),
  visit('2025-05-03', '0421', 'G0151', 'PT SERVICES, HOME HEALTH', 3, 156.00, 'PT'),
  visit('2025-05-07', '0421', 'G0151', 'PT SERVICES, HOME HEALTH', 3, 156.00, 'PT'),
  visit('2025-05-10', '0421', 'G0151', 'PT SERVICES, HOME HEALTH', 3, 156.00, 'PT'),
  visit('2025-05-05', '0571', 'G0156', 'HOME HEALTH AIDE SERVICES', 4, 96.00, 'HHA'),
  visit('2025-05-12', '0571', 'G0156', 'HOME HEALTH AIDE SERVICES', 4, 96.00, 'HHA'),
  { date: '2025-05-02', rev: '0270', code: '0270', desc: 'MED/SURG SUPPLIES - WOUND CARE', qty: 1, charge: 64.80, group: 'SUP' },
  { date: '2025-05-28', desc: 'KEYSTONE MUTUAL PAYMENT', insPaid: 736.00, group: 'CR' },
  { date: '2025-05-28', desc: 'CONTRACTUAL ALLOWANCE', adjLabel: 'CONTRACTUAL ALLOWANCE', adjustment: 420.80, group: 'CR' },
];
const totals = statementTotals(items);
const GROUPS = [['SN', 'SKILLED NURSING'], ['PT', 'PHYSICAL THERAPY'], ['HHA', 'HOME HEALTH AIDE'], ['SUP', 'SUPPLIES'], ['CR', 'PAYMENTS AND ADJUSTMENTS']];

const content = {
  kind: 'statement',
  header: {
    practice: 'Allegheny Valley Home Health Services',
    practiceAddress: ['1180 Freeport Road', 'New Kensington, PA 15068'],
    practicePhone: '724-555-0177',
    patient: 'WOZNIAK, IRENE T',
    account: 'HH0048213',
    statementDate: '2025-06-03',
    insurance: 'Keystone Mutual Health PPO',
    visitFrom: '2025-04-29',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: totals.balanceDue,
  },
  lines: items.map(({ group, ...item }) => item),
  groups: items.map((item) => item.group),
};

function layout(c, font) {
  const h = c.header;
  const d = (iso) => date(iso, 'mdy-dash');
  const amt = (value, credit) => money(value, { comma: true, credit: 'crtight' }, credit).padStart(12);
  const out = [];
  const rule = '-'.repeat(86);
  out.push(`${esc(h.practice.toUpperCase()).padEnd(56)}STATEMENT DATE: ${d(h.statementDate)}`);
  out.push(`${esc(h.practiceAddress[0].toUpperCase()).padEnd(56)}ACCOUNT NO....: ${esc(h.account)}`);
  out.push(`${esc(h.practiceAddress[1].toUpperCase()).padEnd(56)}PAGE..........: 1 OF 1`);
  out.push(`BILLING OFFICE ${esc(h.practicePhone)}`);
  out.push('');
  out.push(`PATIENT: ${esc(h.patient).padEnd(34)}START OF CARE: ${d(h.visitFrom)}`);
  out.push(`         418 RIDGE AVE APT 3${' '.repeat(16)}CERT PERIOD..: 04-29-2025 THRU 06-27-2025`);
  out.push(`         ARNOLD PA 15068${' '.repeat(20)}PAYER........: ${esc(h.insurance.toUpperCase())}`);
  out.push('');
  out.push(rule);
  out.push(`DATE        REV   HCPCS  UNITS  DESCRIPTION                              AMOUNT`);
  out.push(rule);
  for (const [key, title] of GROUPS) {
    const rows = c.lines.filter((_, i) => c.groups[i] === key);
    out.push(`${title}`);
    for (const item of rows) {
      const credit = item.charge === undefined;
      const value = credit ? item.insPaid || item.adjustment : item.charge;
      const code = item.code && item.code !== item.rev ? item.code : '';
      out.push(`${d(item.date)}  ${(item.rev || '').padEnd(5)} ${code.padEnd(6)} ${(item.qty ? String(item.qty) : '').padStart(5)}  ${esc(item.desc).padEnd(31)}${amt(value, credit).padStart(17)}`);
    }
    const total = key === 'CR' ? sum(rows, 'insPaid') + sum(rows, 'adjustment') : sum(rows, 'charge');
    out.push(`${' '.repeat(36)}** ${title} TOTAL`.padEnd(72) + amt(total, key === 'CR').padStart(14));
    out.push('');
  }
  out.push(rule);
  out.push(`${'TOTAL CHARGES'.padEnd(40)}${amt(h.totalCharges).padStart(14)}`);
  out.push(`${'TOTAL INSURANCE PAYMENTS'.padEnd(40)}${amt(h.totalInsPaid, true).padStart(14)}`);
  out.push(`${'TOTAL ADJUSTMENTS'.padEnd(40)}${amt(h.totalAdjustments, true).padStart(14)}`);
  out.push(`${'PATIENT BALANCE DUE'.padEnd(40)}${amt(h.balanceDue).padStart(14)}`);
  out.push(rule);
  out.push('');
  out.push('YOUR PLAN HAS PROCESSED THESE VISITS. THE BALANCE SHOWN IS YOUR 20% COINSURANCE.');
  out.push('PLEASE CALL THE BILLING OFFICE IF YOU WISH TO ARRANGE MONTHLY PAYMENTS.');
  out.push('');
  out.push('- - - - - - - - - - - - - - - - RETURN THIS PORTION WITH PAYMENT - - - - - - - - - - - - - - - -');
  out.push(`ACCOUNT NO. ${esc(h.account)}     PATIENT: ${esc(h.patient)}     AMOUNT DUE: ${money(h.balanceDue, { dollar: true })}`);
  out.push('AMOUNT ENCLOSED: $____________     MAKE CHECKS PAYABLE TO ALLEGHENY VALLEY HOME HEALTH');
  const body = `<pre>${out.join('\n')}</pre>`;
  return page({ title: 'Home Health Statement', font, size: '8pt', body, css: 'pre { font-family: inherit; margin: 0; line-height: 1.3; }' });
}

export default {
  name: 'home-health-discipline-groups-mono-cr-m1',
  font: 'Nimbus Mono PS',
  features: 'home-health agency statement in fixed-width upper case: dotted labels at the right of the agency lines (statement date, account, page); patient as LAST, FIRST M with start of care, certification period and payer; DATE, REV, HCPCS, UNITS columns by spaces; visits grouped under discipline headings with a ** total under each; supplies with a revenue code only; payment and contractual allowance rows with CR joined to the amount; totals block; return portion under a dashed line; MM-DD-YYYY',
  content,
  layout,
};
