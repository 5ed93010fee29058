// A health plan's year-end health coverage tax form with its cover note: the
// responsible individual, the issuer with its employer ID and phone, and the
// covered people in a grid of month check boxes (one covered all twelve
// months, one from June); a page of instructions in two small columns. It
// bills, pays and decides nothing.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const PEOPLE = [
  { name: 'Rosalind Achterberg', tin: 'XXX-XX-4471', dob: '', all: true, months: [] },
  { name: 'Pieter Achterberg', tin: 'XXX-XX-9023', dob: '', all: true, months: [] },
  { name: 'Wren Achterberg', tin: '', dob: '06/02/2025', all: false, months: [5, 6, 7, 8, 9, 10, 11] },
];

function layout(c, font) {
  const box = (on) => `<span class="cb">${on ? '&#10004;' : ''}</span>`;
  const grid = PEOPLE.map((p, i) => `<tr><td class="n">${23 + i}</td><td>${esc(p.name)}</td><td class="nowrap">${esc(p.tin)}</td><td>${esc(p.dob)}</td><td class="c">${box(p.all)}</td>
${MONTHS.map((_, k) => `<td class="c">${box(!p.all && p.months.includes(k))}</td>`).join('')}</tr>`).join('\n');
  const empty = [26, 27].map((n) => `<tr><td class="n">${n}</td><td></td><td></td><td></td><td class="c">${box(false)}</td>${MONTHS.map(() => `<td class="c">${box(false)}</td>`).join('')}</tr>`).join('');
  const body = `<div class="note"><div class="lh"><b>BLUEWATER COMMUNITY HEALTH PLAN</b><br>Member Tax Documents &middot; PO Box 2290 &middot; Duluth, MN 55802</div>
<p>ROSALIND ACHTERBERG<br>4102 LAKE AVE N<br>DULUTH MN 55803-1722</p>
<p>Your 2025 health coverage form is below. It shows the months in 2025 that you and the people on your policy had minimum essential coverage
through Bluewater. You do not need to attach it to your tax return or send it anywhere; keep it with your tax records. If a name, date of birth or
month is wrong, call Member Services at 1-888-555-0151 (TTY 711) so we can send a corrected form.</p></div>
<div class="form">
<table class="ft"><tr><td class="fno">Form <b>1095-B</b><br><span>Health Coverage</span></td><td class="mid">For calendar year <b>2025</b><br><span>&#9744; VOID &nbsp; &#9744; CORRECTED</span></td><td class="omb">OMB No. 1545-2252<br><b>2025</b></td></tr></table>
<div class="sec">A &nbsp; Responsible Individual</div>
<table class="g"><tr><td><span>1 Name of responsible individual</span>Rosalind Achterberg</td><td><span>2 Social security number</span>XXX-XX-4471</td><td><span>3 Date of birth (if SSN not entered)</span>&nbsp;</td></tr>
<tr><td><span>4 Street address</span>4102 Lake Ave N</td><td><span>5 City or town</span>Duluth</td><td><span>6 State &nbsp; 7 Country and ZIP</span>MN &nbsp; US 55803-1722</td></tr>
<tr><td><span>8 Enter letter identifying origin of the health coverage</span>D</td><td colspan="2"><span>9 Reserved</span>&nbsp;</td></tr></table>
<div class="sec">B &nbsp; Employer Sponsored Coverage</div>
<table class="g"><tr><td><span>10 Employer name</span>&nbsp;</td><td><span>11 Employer identification number (EIN)</span>&nbsp;</td><td><span>12 Street address</span>&nbsp;</td></tr></table>
<div class="sec">C &nbsp; Issuer or Other Coverage Provider</div>
<table class="g"><tr><td><span>16 Name</span>Bluewater Community Health Plan</td><td><span>17 Employer identification number (EIN)</span>41-2208716</td><td><span>18 Contact telephone number</span>1-888-555-0151</td></tr>
<tr><td><span>19 Street address</span>PO Box 2290</td><td><span>20 City or town &nbsp; 21 State</span>Duluth &nbsp; MN</td><td><span>22 Country and ZIP</span>US 55802</td></tr></table>
<div class="sec">D &nbsp; Covered Individuals</div>
<table class="cov"><tr><th></th><th>(a) Name of covered individual(s)</th><th>(b) SSN or other TIN</th><th>(c) DOB (if SSN or other TIN is not available)</th><th>(d) Covered all 12 months</th>
<th colspan="12">(e) Months of coverage</th></tr>
<tr class="mh"><td></td><td></td><td></td><td></td><td></td>${MONTHS.map((k) => `<td class="c">${k}</td>`).join('')}</tr>
${grid}
${empty}
</table>
<div class="foot">For Privacy Act and Paperwork Reduction Act Notice, see separate instructions. &nbsp; Member policy no. BCH-3318-2207-00</div></div>
<div class="instr"><h2>Instructions for Recipient</h2><div class="cols">
<p>You are receiving this form because you or a member of your family had minimum essential coverage for some or all months of the year. The
information on this form may be relevant if you or your family members enrolled in coverage through a marketplace and received a premium tax credit.</p>
<p><b>Responsible individual.</b> Lines 1 through 7 show the person who enrolled one or more individuals in coverage. Line 8 shows the origin
of the coverage: A small business marketplace; B employer-sponsored coverage; C government-sponsored program; D individual market insurance;
E multiemployer plan; F miscellaneous minimum essential coverage; G individual coverage through an employer arrangement.</p>
<p><b>Employer sponsored coverage.</b> Lines 10 through 15 are completed only if the coverage was provided through an employer. They are blank
on this form.</p>
<p><b>Issuer.</b> Lines 16 through 22 report information about the coverage provider and a telephone number you may call with questions about
this form.</p>
<p><b>Covered individuals.</b> Lines 23 and following show the name, social security number or date of birth of each person covered. If a person
was covered for at least one day in a month, the month is checked. A check in column (d) means the person was covered for all twelve months.</p>
<p><b>Truncated numbers.</b> To protect your identity, only the last four digits of a social security number are shown. The coverage provider
has reported your complete number to the taxing authority.</p>
<p>Keep this form for your records. If you think the information is wrong, contact the coverage provider at the telephone number on line 18.
Do not send this form with your return.</p></div></div>`;
  return page({
    title: 'Form 1095-B', font, size: '8.5pt', body, margin: '0.5in', css: `
  .note { margin-bottom: 10pt; } .lh { border-bottom: 1px solid #333; padding-bottom: 3pt; margin-bottom: 8pt; font-size: 8pt; } .note p { margin: 5pt 0; line-height: 1.3; }
  .form { border: 1.5px solid #000; } .ft { width: 100%; border-bottom: 1.5px solid #000; } .ft td { padding: 3pt 6pt; vertical-align: middle; }
  .fno b { font-size: 15pt; } .fno span { font-weight: bold; } .mid { text-align: center; } .omb { text-align: right; font-size: 7.5pt; } .omb b { font-size: 15pt; }
  .sec { background: #000; color: #fff; font-weight: bold; padding: 1pt 6pt; font-size: 8pt; }
  .g { width: 100%; } .g td { border: 0.75px solid #000; padding: 1pt 4pt 3pt; width: 33%; } .g span { display: block; font-size: 6.5pt; }
  .cov { width: 100%; } .cov th { font-size: 6.5pt; border: 0.75px solid #000; padding: 1pt 3pt; vertical-align: bottom; } .cov td { border: 0.75px solid #000; padding: 2pt 3pt; }
  .cov .n { font-weight: bold; width: 14pt; } .c { text-align: center; } .mh td { font-size: 6.5pt; }
  .cb { display: inline-block; width: 8pt; height: 8pt; border: 0.75px solid #000; font-size: 7pt; line-height: 8pt; text-align: center; }
  .foot { font-size: 6.5pt; padding: 2pt 6pt; border-top: 1px solid #000; }
  .instr { break-before: page; } h2 { font-size: 11pt; margin: 0 0 6pt; } .cols { column-count: 2; column-gap: 18pt; font-size: 8pt; } .cols p { margin: 0 0 6pt; line-height: 1.3; }`,
  });
}

export default {
  name: 'coverage-tax-form-month-checkbox-grid-instructions-s6',
  font: 'Liberation Sans',
  features: 'health plan\'s year-end health coverage tax form with a cover note: form title, calendar year and VOID/CORRECTED boxes; lettered sections under black bars (responsible individual with masked SSN and an origin-of-coverage letter, an empty employer section, the issuer with its EIN and phone); covered individuals in a grid of numbered rows with masked SSNs, a date of birth for a newborn, a covered-all-12-months box and twelve month check boxes; member policy number in the form\'s foot; page 2 instructions in two small columns',
  content,
  layout,
};
