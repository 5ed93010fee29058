// No bill, EOB or plan letter: a pharmacy's register receipt for two
// prescriptions, with retail prices, what insurance paid, what the customer
// paid, a total, a card payment and savings.
import { page } from '../../html.mjs';
import { esc } from '../../format.mjs';

const content = { kind: 'none' };

function layout(c, font) {
  const text = [
    '       CORNERSTONE PHARMACY #0417',
    '     1550 Main St, Beloit, WI 53511',
    '          (608) 555-0131',
    '',
    'DATE 04/22/2025  TIME 17:42  REG 02',
    '',
    'RX 6620418  ATORVASTATIN 20MG TAB',
    '  QTY 90   DAYS 90   REFILLS 2',
    '  RETAIL PRICE             $142.99',
    '  INSURANCE PAID           $118.74',
    '  YOU PAY                   $24.25',
    '',
    'RX 6620419  AMOXICILLIN 500MG CAP',
    '  QTY 21   DAYS 7    REFILLS 0',
    '  RETAIL PRICE              $38.50',
    '  INSURANCE PAID            $28.50',
    '  YOU PAY                   $10.00',
    '',
    'SUBTOTAL                    $34.25',
    'TAX                          $0.00',
    'TOTAL                       $34.25',
    'VISA ************4410       $34.25',
    'CHANGE DUE                   $0.00',
    '',
    'PATIENT: R. KOWALSKI',
    'PLAN: BADGER STATE RX',
    'YOUR INSURANCE SAVED YOU $147.24',
    '',
    '  THANK YOU. ASK YOUR PHARMACIST',
    '  ABOUT YOUR MEDICINES.',
  ].join('\n');
  return page({
    title: 'Receipt', font, size: '9pt', paper: '3.5in 8in', margin: '0.2in', body: `<pre>${esc(text)}</pre>`, css: `
  pre { font-family: "${font}"; font-size: 8.5pt; margin: 0; }`,
  });
}

export default {
  name: 'pharmacy-receipt',
  font: 'Nimbus Mono PS',
  features: 'a pharmacy register receipt on a narrow page (no boxes): two prescriptions with retail price, insurance paid and you pay, subtotal, total, card payment, change due, savings, the patient and plan',
  content,
  layout,
};
