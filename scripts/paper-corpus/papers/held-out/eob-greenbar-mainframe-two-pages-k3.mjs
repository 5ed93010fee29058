// A mainframe EOB printed on green-bar stock: fixed-width text in bands of
// three shaded lines, the run header repeated at the top of each page with
// its page number, each claim headed by patient, relation and provider
// lines, amounts in plain columns without commas, the check line after each
// claim's totals, and the remark glossary on the last page.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums, cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'notCovered', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];

const wife = printedAmounts([
  eobLine({ date: '2025-09-08', code: '45378', desc: 'COLONOSCOPY DIAGNOSTIC', billed: 1980.00, allowed: 611.42, deductible: 400.00, coinsurance: 42.28, reasonCodes: 'D1 C2' }),
  eobLine({ date: '2025-09-08', code: '88305', desc: 'TISSUE EXAM BY PATHOLOG', billed: 215.00, allowed: 68.90, coinsurance: 13.78, reasonCodes: 'C2' }),
  eobLine({ date: '2025-09-08', code: '00811', desc: 'ANESTH LOWER GI ENDOSC', billed: 940.00, allowed: 322.50, coinsurance: 64.50, reasonCodes: 'C2' }),
], AMOUNTS);

const daughter = printedAmounts([
  eobLine({ date: '2025-09-15', code: '99392', desc: 'PREV VISIT EST AGE 1-4', billed: 245.00, allowed: 151.06, reasonCodes: 'P0' }),
  eobLine({ date: '2025-09-15', code: '90700', desc: 'DTAP VACCINE IM', billed: 62.00, allowed: 31.15, reasonCodes: 'P0' }),
  eobLine({ date: '2025-09-15', code: '90460', desc: 'IMM ADMIN 1ST COMPONENT', billed: 38.00, allowed: 21.94, reasonCodes: 'P0' }),
  eobLine({ date: '2025-09-15', code: '96110', desc: 'DEVELOPMENTAL SCREEN', billed: 40.00, allowed: 0.00, notCovered: 40.00, reasonCodes: 'N7' }),
], AMOUNTS);

const self = printedAmounts([
  eobLine({ date: '2025-09-22', code: '97161', desc: 'PT EVAL LOW COMPLEX', billed: 210.00, allowed: 97.33, copay: 35.00, reasonCodes: 'CP' }),
  eobLine({ date: '2025-09-22', code: '97110', desc: 'THERAPEUTIC EXERCISES', billed: 150.00, allowed: 58.20, copay: 0.00, reasonCodes: '' }),
], AMOUNTS);

const GLOSSARY = [
  ['C2', 'COINSURANCE. YOUR SHARE OF THE ALLOWED AMOUNT AFTER THE DEDUCTIBLE.'],
  ['CP', 'COPAYMENT FOR THIS TYPE OF VISIT.'],
  ['D1', 'AMOUNT APPLIED TO THE DEDUCTIBLE.'],
  ['N7', 'THIS SERVICE IS NOT COVERED WHEN BILLED WITH A PREVENTIVE VISIT. MEMBER LIABLE.'],
  ['P0', 'PREVENTIVE SERVICE PAID AT 100 PERCENT.'],
];
const explained = (items) => {
  const used = new Set(items.flatMap((item) => (item.reasonCodes || '').split(' ')));
  return GLOSSARY.filter(([code]) => used.has(code)).map(([code, text]) => `${code} ${text}`).join(' ');
};

const content = {
  kind: 'eob',
  header: {
    plan: 'ALLEGHENY MUTUAL LIFE AND HEALTH',
    member: 'DOMBROWSKI, PAUL R',
    memberId: 'AMH412870093',
    group: '00488-0012',
    processedDate: '2025-10-03',
  },
  claims: [
    { header: { claim: '25270 04411 0', patient: 'DOMBROWSKI, ELLEN M', practice: 'RIVERVIEW GI ASSOCIATES', npi: '1982203456', network: 'In network', payee: 'RIVERVIEW GI ASSOCIATES', checkNo: '0007738214', remarks: explained(wife), ...claimTotals(wife) }, lines: wife, relation: 'SPOUSE' },
    { header: { claim: '25276 10958 0', patient: 'DOMBROWSKI, CLARA J', practice: 'LITTLE OAKS PEDIATRICS', npi: '1316609812', network: 'In network', payee: 'LITTLE OAKS PEDIATRICS', checkNo: '0007738290', remarks: explained(daughter), ...claimTotals(daughter) }, lines: daughter, relation: 'DAUGHTER' },
    { header: { claim: '25272 33107 0', patient: 'DOMBROWSKI, PAUL R', practice: 'STEEL CITY PHYSICAL THERAPY', npi: '1629940027', network: 'In network', payee: 'STEEL CITY PHYSICAL THERAPY', checkNo: '0007738301', remarks: explained(self), ...claimTotals(self) }, lines: self, relation: 'SELF' },
  ],
};

const WIDTHS = [8, 6, 23, 9, 8, 9, 8, 7, 8, 9, 9, 6];
const cell = (text, width, right) => (right ? String(text).padStart(width) : String(text).padEnd(width)).slice(0, width);
const row = (values) => values.map((value, i) => cell(value, WIDTHS[i], i >= 3 && i <= 10)).join(' ');

function layout(c, font) {
  const { header: h, claims } = c;
  const m = (value) => money(value, { comma: false });
  const heads = [
    row(['SERVICE', 'PROC', '', 'AMOUNT', 'NOT', '', '', '', '', 'PLAN', 'PATIENT', 'REMARK']),
    row(['DATE', 'CODE', 'DESCRIPTION', 'CHARGED', 'COVERED', 'ALLOWED', 'DEDUCT', 'COPAY', 'COINS', 'PAID', 'RESP', 'CODE']),
  ];
  const top = (n, of) => [
    `${cell(h.plan, 60)}${cell(`PAGE ${n} OF ${of}`, 40, true)}`,
    `${cell('EXPLANATION OF BENEFITS - THIS IS NOT A BILL', 60)}${cell(`RUN DATE ${date(h.processedDate, 'mdyy')}`, 40, true)}`,
    '',
    `SUBSCRIBER: ${cell(h.member, 28)} ID NO: ${cell(h.memberId, 16)} GROUP: ${h.group}`,
    `DATE PROCESSED: ${date(h.processedDate, 'mdyy')}`,
    '',
  ];
  const claimText = (one) => {
    const k = one.header;
    const t = sums(one.lines, AMOUNTS);
    return [
      '-'.repeat(112),
      `PATIENT: ${cell(k.patient, 24)} RELATION: ${cell(one.relation, 10)} CLAIM NO: ${k.claim}`,
      `PROVIDER: ${cell(k.practice, 32)} NPI: ${cell(k.npi, 12)} NETWORK: ${k.network === 'In network' ? 'PARTICIPATING' : 'NON-PARTICIPATING'}`,
      '',
      ...heads,
      ...one.lines.map((item) => row([date(item.date, 'mdyy'), item.code, item.desc, ...AMOUNTS.map((key) => m(item[key])), item.reasonCodes || ''])),
      row(['', '', '', ...AMOUNTS.map(() => '-------'), '']),
      row(['', '', 'CLAIM TOTALS', ...AMOUNTS.map((key) => m(t[key])), '']),
      `CHECK NO ${k.checkNo} IN THE AMOUNT OF ${m(k.totalPaid)} ISSUED TO ${k.payee}`,
      '',
    ];
  };
  const owe = cents(claims.reduce((total, one) => total + one.header.totalOwe, 0));
  const pageOne = [...top(1, 2), ...claims.slice(0, 2).flatMap(claimText),
    '*** IMPORTANT MESSAGE ***',
    'PREVENTIVE CARE FROM A PARTICIPATING PROVIDER IS PAID IN FULL. ASK YOUR DOCTOR WHICH',
    'SERVICES AT A PREVENTIVE VISIT ARE PREVENTIVE BEFORE THEY ARE GIVEN.',
    '', 'CONTINUED ON NEXT PAGE'];
  const pageTwo = [...top(2, 2), ...claims.slice(2).flatMap(claimText),
    `TOTAL PATIENT RESPONSIBILITY THIS STATEMENT: ${m(owe)}`,
    '',
    'REMARK CODE EXPLANATIONS',
    ...GLOSSARY.map(([code, text]) => `  ${cell(code, 4)}${text}`),
    '',
    'YOU HAVE 180 DAYS FROM THE DATE OF THIS NOTICE TO REQUEST A REVIEW. WRITE TO: APPEALS UNIT,',
    'ALLEGHENY MUTUAL, PO BOX 2210, PITTSBURGH PA 15230. CALL 1-800-555-0177 WITH QUESTIONS.'];
  const bar = (textLines) => textLines.map((text, i) => `<div class="${Math.floor(i / 3) % 2 ? 'w' : 'g'}">${esc(text) || '&nbsp;'}</div>`).join('');
  const body = `<div class="sheet">${bar(pageOne)}</div><div class="sheet next">${bar(pageTwo)}</div>`;
  return page({
    title: 'Explanation of Benefits', font, size: '7.5pt', margin: '0.4in', body, css: `
  .sheet { white-space: pre; line-height: 1.45; } .next { break-before: page; }
  .g { background: #dcefdc; } .w { background: #fff; }`,
  });
}

export default {
  name: 'eob-greenbar-mainframe-two-pages-k3',
  font: 'DejaVu Sans Mono',
  features: 'green-bar fixed-width print over two pages with the run header, subscriber line and page numbers repeated; family claims each headed by patient/relation/claim and provider/NPI/participating lines; two-line column headings; totals under dashes; a check line after each claim; remark glossary on the last page; MM/DD/YY',
  content,
  layout,
};
