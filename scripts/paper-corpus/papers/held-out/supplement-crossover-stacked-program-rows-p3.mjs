// A supplement plan's crossover statement printed by a mainframe: each
// service line stacked in two rows, the federal program's figures on the
// first (charge, approved, deductible, coinsurance, program paid) and this
// plan's on the second (plan paid, you owe), claim totals under dashes and
// the program's claim number beside the plan's.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

// approved: the program's approved amount; the program pays 80% after its
// deductible, this plan pays the coinsurance, the member owes the deductible.
const line = (date, code, desc, billed, approved, ded) => {
  const coins = cents((approved - ded) * 0.2);
  const program = cents(approved - ded - coins);
  return { date, code, desc, billed, paid: coins, owe: ded, program: { approved, ded, coins, paid: program } };
};

const claims = [
  { header: { claim: '226145009871', patient: 'HOLLOWAY, BERNICE M', practice: 'CASCADE HEART & VASCULAR PC', doctor: 'SINGH, RAVINDER MD', npi: '1558302291' },
    programClaim: '12-26-301-447-800', lines: [
      line('2026-10-22', '99215', 'OFFICE VISIT EST PT LEVEL 5', 310.00, 176.35, 0),
      line('2026-10-22', '93000', 'ELECTROCARDIOGRAM COMPLETE', 85.00, 15.62, 0),
      line('2026-10-22', '93306', 'ECHO TTE W DOPPLER COMPLETE', 1150.00, 211.48, 0),
    ] },
  { header: { claim: '226145010022', patient: 'HOLLOWAY, BERNICE M', practice: 'VALLEY CLINICAL LABORATORY', npi: '1902117736' },
    programClaim: '12-26-305-118-260', lines: [
      line('2026-10-03', '80053', 'COMPREHENSIVE METABOLIC PANEL', 96.00, 10.56, 10.56),
      line('2026-10-03', '85025', 'CBC W AUTO DIFF', 48.00, 7.77, 7.77),
      line('2026-10-03', '36415', 'ROUTINE VENIPUNCTURE', 22.00, 3.00, 3.00),
    ] },
];

const content = {
  kind: 'eob',
  header: {
    plan: 'GOLDEN YEARS SUPPLEMENT INSURANCE CO',
    member: 'HOLLOWAY, BERNICE M',
    memberId: 'GYS-0480-2277-1',
    processedDate: '2026-11-09',
  },
  claims: claims.map((k) => ({
    header: { ...k.header, totalBilled: sum(k.lines, 'billed'), totalPaid: sum(k.lines, 'paid'), totalOwe: sum(k.lines, 'owe') },
    lines: k.lines.map(({ program, ...rest }) => rest),
    program: { claim: k.programClaim, lines: k.lines.map((l) => l.program) },
  })),
};

const pad = (text, n, right = false) => (right ? String(text).padStart(n) : String(text).padEnd(n));

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value);
  const rule = '='.repeat(100);
  const claim = (k, n) => {
    const t = k.header;
    const rows = k.lines.map((l, i) => {
      const p = k.program.lines[i];
      return `${pad(date(l.date, 'mdy'), 11)}${pad(l.code, 7)}${pad(l.desc, 30)}${pad(m(l.billed), 10, true)}${pad(m(p.approved), 10, true)}${pad(m(p.ded), 9, true)}${pad(m(p.coins), 9, true)}${pad(m(p.paid), 10, true)}
${pad('', 18)}${pad('  THIS PLAN:', 30)}${pad('', 10)}${pad('PLAN PAID', 10, true)}${pad(m(l.paid), 9, true)}${pad('YOU OWE', 9, true)}${pad(m(l.owe), 10, true)}`;
    });
    const progTot = (key) => m(sum(k.program.lines, key));
    return `CLAIM ${n} OF 2   PLAN CLAIM NO ${t.claim}   PROGRAM CLAIM NO ${k.program.claim}
PATIENT  ${t.patient}
PROVIDER ${t.practice}${t.doctor ? `   RENDERING ${t.doctor}` : ''}   NPI ${t.npi}
${'-'.repeat(100)}
${rows.join('\n')}
${'-'.repeat(100)}
${pad('CLAIM TOTALS', 48)}${pad(m(t.totalBilled), 10, true)}${pad(progTot('approved'), 10, true)}${pad(progTot('ded'), 9, true)}${pad(progTot('coins'), 9, true)}${pad(progTot('paid'), 10, true)}
${pad('', 18)}${pad('  THIS PLAN:', 30)}${pad('', 10)}${pad('PLAN PAID', 10, true)}${pad(m(t.totalPaid), 9, true)}${pad('YOU OWE', 9, true)}${pad(m(t.totalOwe), 10, true)}
`;
  };
  const text = `${h.plan}                         SUPPLEMENT CLAIM STATEMENT
PO BOX 22018   OMAHA NE 68102                              PAGE 1 OF 1

INSURED   ${h.member}                 POLICY NO  ${h.memberId}
PLAN      G                                     DATE PROCESSED ${date(h.processedDate, 'mdy')}

THESE CLAIMS WERE SENT TO US BY THE FEDERAL PROGRAM AFTER IT PAID ITS SHARE.
${rule}
${pad('SERVICE', 11)}${pad('CODE', 7)}${pad('DESCRIPTION', 30)}${pad('CHARGE', 10, true)}${pad('PROGRAM', 10, true)}${pad('PROGRAM', 9, true)}${pad('PROGRAM', 9, true)}${pad('PROGRAM', 10, true)}
${pad('DATE', 48)}${pad('', 10)}${pad('APPROVED', 10, true)}${pad('DEDUCT', 9, true)}${pad('COINS', 9, true)}${pad('PAID', 10, true)}
${rule}

${c.claims.map((k, i) => claim(k, i + 1)).join('\n')}
${rule}
YOUR PLAN G PAYS THE PROGRAM'S COINSURANCE. IT DOES NOT PAY THE PROGRAM'S ANNUAL OUTPATIENT DEDUCTIBLE OF
$283.00. YOU HAVE MET $283.00 OF IT THIS YEAR. PLAN PAYMENTS GO TO THE PROVIDER WHEN THE PROVIDER ACCEPTS
ASSIGNMENT. THIS IS NOT A BILL. QUESTIONS: 1-800-555-0148, MON-FRI 8-6 CENTRAL.`;
  return page({
    title: 'Supplement Claim Statement', font, size: '7.5pt', margin: '0.45in', body: `<pre>${esc(text)}</pre>`, css: `
  pre { font-family: inherit; margin: 0; line-height: 1.3; }`,
  });
}

export default {
  name: 'supplement-crossover-stacked-program-rows-p3',
  font: 'DejaVu Sans Mono',
  features: 'held out',
  content,
  layout,
};
