// A hospital's financial assistance application, filled in: the applicant,
// a table of the household with incomes, a table of the hospital accounts the
// applicant asks help with (account, date of service, balance), monthly
// expenses, a signature date and an office-use block with "Approved" and
// "Denied" to tick. It bills, explains and decides nothing.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

const household = [
  ['Delphine Aurelio-Marsh', 'Self', '04/22/1979', '2,140.00'],
  ['Rafael Marsh', 'Spouse', '09/10/1976', '1,385.50'],
  ['Cosima Marsh', 'Child', '01/30/2014', '0.00'],
];
const accounts = [
  ['HB-00781455', '02/11/2025', 'Emergency department visit', '1,942.16'],
  ['PB-00612903', '02/11/2025', 'Emergency physician services', '418.00'],
  ['HB-00794120', '03/04/2025', 'Outpatient imaging', '286.40'],
];

function layout(c, font) {
  const rows = (cells) => cells.map((row) => `<tr>${row.map((cell, i) => `<td class="${i === row.length - 1 ? 'amt' : ''}">${esc(cell)}</td>`).join('')}</tr>`).join('\n');
  const body = `<div class="hosp">St. Ansgar Regional Hospital</div>
<h1>Application for Financial Assistance</h1>
<p class="lead">Please print. Answer every question and attach proof of income for the last three months. Application date: <u>06/18/2025</u></p>
<h2>1. About you</h2>
<table class="pairs"><tr><td>Applicant</td><td>Delphine Aurelio-Marsh</td><td>Date of birth</td><td>04/22/1979</td></tr>
<tr><td>Address</td><td>77 Quarry Hill Rd, Mankato, MN 56001</td><td>Phone</td><td>(507) 555-0129</td></tr>
<tr><td>Health insurance</td><td>None at time of service</td><td>Household size</td><td>3</td></tr></table>
<h2>2. Household members and monthly income before taxes</h2>
<table class="grid"><tr><th>Name</th><th>Relationship</th><th>Birth date</th><th class="amt">Monthly income ($)</th></tr>
${rows(household)}
<tr class="sum"><td colspan="3">Total household income per month</td><td class="amt">3,525.50</td></tr></table>
<h2>3. Accounts you are asking help with</h2>
<table class="grid"><tr><th>Account no.</th><th>Date of service</th><th>Service</th><th class="amt">Balance ($)</th></tr>
${rows(accounts)}</table>
<h2>4. Monthly expenses</h2>
<p>Rent or mortgage $1,150.00 &nbsp; Utilities $210.00 &nbsp; Child care $0.00 &nbsp; Other medical bills $95.00</p>
<p>I certify that the information above is true. Signature: <i>Delphine Aurelio-Marsh</i> &nbsp; Date: 06/18/2025</p>
<div class="office"><b>FOR HOSPITAL USE ONLY</b> &nbsp; Received ________ &nbsp; Approved ____ &nbsp; Denied ____ &nbsp; Discount ____% &nbsp; Reviewed by ________</div>`;
  return page({
    title: 'Application for Financial Assistance', font, size: '9pt', margin: '0.6in 0.7in', body, css: `
  .hosp { font-size: 9pt; letter-spacing: 2pt; text-transform: uppercase; } h1 { font-size: 15pt; margin: 2pt 0 6pt; }
  h2 { font-size: 10pt; margin: 10pt 0 3pt; border-bottom: 1px solid #000; } .lead { font-size: 8pt; }
  .pairs td { padding: 2pt 10pt 2pt 0; } .pairs td:nth-child(odd) { color: #555; }
  .grid { width: 100%; } .grid th, .grid td { border: 1px solid #888; padding: 2pt 5pt; } .grid th { background: #eee; } .sum td { font-weight: bold; }
  .office { border: 1px dashed #000; padding: 5pt; margin-top: 10pt; font-size: 8pt; }`,
  });
}

export default {
  name: 'charity-care-application-household-accounts',
  font: 'C059',
  features: 'hospital financial assistance application: applicant pairs, a household table with monthly incomes and a total, a table of hospital accounts with dates of service and balances, expenses in a line of amounts, signature date, an office-use block with "Approved" and "Denied" to tick',
  content,
  layout,
};
