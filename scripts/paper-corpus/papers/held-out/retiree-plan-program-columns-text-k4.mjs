// A retiree group plan's EOB printed as fixed-width text: it pays after the
// government program, so each line shows the program's approved and paid
// amounts (taken from the program's notice) before the retiree plan's own
// deductible, payment and what the retiree owes. Two claims, remarks under
// each, totals under dashes, a payment summary at the foot.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

// The program pays 80% of what it approves; the retiree plan pays the rest of
// the approved amount after its own deductible.
function retireeLine({ approved, deductible = 0, ...rest }) {
  const programPaid = cents(approved * 0.8);
  const paid = cents(approved - programPaid - deductible);
  return { line: { ...rest, deductible, paid, owe: deductible }, program: { approved, paid: programPaid } };
}

const ortho = [
  retireeLine({ date: '2025-01-20', code: '99204', desc: 'NEW PT OFFICE VISIT', billed: 330.00, approved: 165.22, reasonCodes: 'R10' }),
  retireeLine({ date: '2025-01-20', code: '20610', modifiers: 'RT', desc: 'ARTHROCENTESIS MAJOR JT', billed: 280.00, approved: 98.60, reasonCodes: 'R10' }),
  retireeLine({ date: '2025-01-20', code: 'J1030', desc: 'METHYLPRED ACET 40MG', billed: 45.00, approved: 3.12, reasonCodes: 'R10' }),
];
const ambulance = [
  retireeLine({ date: '2025-02-02', code: 'A0427', desc: 'ALS1 EMERGENCY TRANSP', billed: 1450.00, approved: 512.40, deductible: 100.00, reasonCodes: 'R10, R22' }),
  retireeLine({ date: '2025-02-02', code: 'A0425', desc: 'GROUND MILEAGE 12 MI', billed: 264.00, approved: 98.76, reasonCodes: 'R10' }),
];

const REMARKS = {
  R10: 'THIS PLAN PAYS THE PART OF THE PROGRAM APPROVED AMOUNT THAT THE PROGRAM DID NOT PAY.',
  R22: 'AMOUNT APPLIED TO YOUR RETIREE PLAN CALENDAR YEAR DEDUCTIBLE.',
};
const codesOf = (items) => [...new Set(items.flatMap(({ line }) => line.reasonCodes.split(', ')))];

const CLAIMS = [
  { header: { claim: '5021-0044718-01', patient: 'HARLAN B MCCREADY', practice: 'TRI-COUNTY ORTHOPAEDIC GROUP', npi: '1396027745', checkNo: '00712284' }, items: ortho },
  { header: { claim: '5034-0051902-01', patient: 'HARLAN B MCCREADY', practice: 'GRANITE FALLS FIRE & RESCUE EMS', npi: '1083915560', checkNo: '00712301' }, items: ambulance },
];

const content = {
  kind: 'eob',
  header: {
    plan: 'COPPERLINE UTILITIES RETIREE MEDICAL PLAN',
    member: 'HARLAN B MCCREADY',
    memberId: 'CRU00418837',
    group: '771204',
    processedDate: '2025-03-04',
  },
  claims: CLAIMS.map(({ header, items }) => {
    const lines = items.map(({ line }) => line);
    return {
      header: {
        ...header,
        payee: header.practice,
        remarks: codesOf(items).map((code) => `${code} ${REMARKS[code]}`).join(' '),
        totalBilled: sum(lines, 'billed'),
        totalPaid: sum(lines, 'paid'),
        totalOwe: sum(lines, 'owe'),
      },
      lines,
    };
  }),
  program: CLAIMS.map(({ items }) => items.map(({ program }) => program)),
};

const pad = (text, width) => String(text).padEnd(width).slice(0, width);
const num = (value, width) => money(value).padStart(width);

function layout(c, font) {
  const { header: h } = c;
  const d = (iso) => date(iso, 'dmony').toUpperCase();
  const rule = '-'.repeat(112);
  const out = [];
  out.push(pad(h.plan, 56) + 'EXPLANATION OF BENEFITS'.padStart(56));
  out.push(pad('ADMINISTERED BY SUMMITGATE BENEFIT SERVICES', 56) + 'THIS IS NOT A BILL'.padStart(56));
  out.push('');
  out.push(`${pad('RETIREE:', 14)}${pad(h.member, 36)}${pad('DATE PROCESSED:', 17)}${d(h.processedDate)}`);
  out.push(`${pad('RETIREE ID:', 14)}${pad(h.memberId, 36)}${pad('GROUP NO:', 17)}${h.group}`);
  out.push(`${pad('', 14)}${pad('40 BEACON HILL RD', 36)}${pad('PRIMARY PAYER:', 17)}NATIONAL SENIOR HEALTH PROGRAM`);
  out.push(`${pad('', 14)}${pad('GRANITE FALLS MN 56241', 36)}`);
  out.push('');
  out.push(`${''.padEnd(54)}<-- PROGRAM (PRIMARY) --> <-------- RETIREE PLAN -------->`);
  out.push(`${pad('SVC DATE', 11)}${pad('PROC', 6)}${pad('MOD', 4)}${pad('DESCRIPTION', 23)}${'BILLED'.padStart(10)}${'APPROVED'.padStart(12)}${'PAID'.padStart(12)}${'DEDUCT'.padStart(10)}${'PLAN PAID'.padStart(11)}${'YOU OWE'.padStart(10)}  RMK`);
  out.push(rule);
  c.claims.forEach(({ header: claim, lines: items }, i) => {
    const program = c.program[i];
    out.push(`CLAIM ${claim.claim}   PATIENT ${claim.patient}`);
    out.push(`PROVIDER ${claim.practice}   NPI ${claim.npi}`);
    items.forEach((item, n) => {
      out.push(`${pad(d(item.date), 11)}${pad(item.code, 6)}${pad(item.modifiers || '', 4)}${pad(item.desc, 23)}${num(item.billed, 10)}${num(program[n].approved, 12)}${num(program[n].paid, 12)}`
        + `${num(item.deductible, 10)}${num(item.paid, 11)}${num(item.owe, 10)}  ${item.reasonCodes}`);
    });
    out.push(`${''.padEnd(44)}${'-'.repeat(68)}`);
    out.push(`${pad('', 21)}${pad('CLAIM TOTALS', 23)}${num(claim.totalBilled, 10)}${num(sum(program, 'approved'), 12)}${num(sum(program, 'paid'), 12)}`
      + `${num(sum(items, 'deductible'), 10)}${num(claim.totalPaid, 11)}${num(claim.totalOwe, 10)}`);
    out.push(`PAYMENT OF ${money(claim.totalPaid, { dollar: true })} TO ${claim.payee} CHECK NO ${claim.checkNo}`);
    for (const text of claim.remarks.split(/ (?=R\d\d )/)) out.push(`  ${text}`);
    out.push(rule);
  });
  const totalPaid = cents(c.claims.reduce((total, claim) => total + claim.header.totalPaid, 0));
  const totalOwe = cents(c.claims.reduce((total, claim) => total + claim.header.totalOwe, 0));
  out.push(`THIS STATEMENT: PLAN PAID ${money(totalPaid, { dollar: true })}   YOU OWE PROVIDERS ${money(totalOwe, { dollar: true })}`);
  out.push('2025 RETIREE DEDUCTIBLE: $100.00 OF $100.00 MET');
  out.push('');
  out.push('IF YOU DISAGREE WITH THIS DECISION YOU MAY REQUEST A REVIEW WITHIN 180 DAYS. WRITE TO SUMMITGATE');
  out.push('BENEFIT SERVICES, ATTN CLAIM REVIEW, PO BOX 2290, ST CLOUD MN 56302. CALL 1-866-555-0175.');
  const body = `<pre>${out.map(esc).join('\n')}</pre>`;
  return page({
    title: 'Explanation of Benefits', font, size: '7.5pt', margin: '0.5in', body, css: `
  pre { font-family: inherit; margin: 0; line-height: 1.35; }`,
  });
}

export default {
  name: 'retiree-plan-program-columns-text-k4',
  font: 'DejaVu Sans Mono',
  features: 'retiree plan EOB as fixed-width text after the government program: program approved and paid columns under their own bracket beside the plan\'s deductible, plan paid and you owe; two claims with claim and provider lines; remarks and payment line under each; DD-MON-YY',
  content,
  layout,
};
