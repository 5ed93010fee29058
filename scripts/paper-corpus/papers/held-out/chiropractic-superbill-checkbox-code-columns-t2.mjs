// A chiropractic office's superbill given to the patient to file with the
// plan: the office's printed list of codes in two side-by-side halves under
// section bands, each with a check box; only the checked rows carry a
// modifier, units and a fee. ICD-10 codes are checked the same way with
// pointer letters. The receipt box at the bottom right holds the total, what
// was paid at the front desk and the balance; the visit date is printed once.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DOS = '2026-03-17';
const items = [
  { date: DOS, code: '99213', modifiers: '25', desc: 'Est. pt office visit, low MDM', qty: 1, charge: 118.00 },
  { date: DOS, code: '98941', desc: 'CMT spinal 3-4 regions', qty: 1, charge: 72.00 },
  { date: DOS, code: '97112', desc: 'Neuromuscular re-ed ea 15 min', qty: 2, charge: 104.00 },
  { date: DOS, code: '97140', modifiers: '59', desc: 'Manual therapy ea 15 min', qty: 1, charge: 58.00 },
  { date: DOS, code: 'G0283', desc: 'Electrical stim, unattended', qty: 1, charge: 28.00 },
];
const totals = statementTotals(items);
const paidToday = totals.totalCharges;

const content = {
  kind: 'statement',
  header: {
    practice: 'Ridgeline Spine & Wellness Chiropractic',
    doctor: 'Tamsin Okafor, DC',
    npi: '1386742051',
    tin: '84-2213907',
    practiceAddress: '4120 Cottonwood Ave, Suite B, Loveland, CO 80538',
    practicePhone: '(970) 555-0164',
    patient: 'Brennan Whitlock',
    account: 'RSW-02277',
    insurance: 'Front Range Mutual PPO',
    visitFrom: DOS,
    totalCharges: totals.totalCharges,
    totalPatientPaid: paidToday,
    balanceDue: totals.balanceDue - paidToday,
  },
  lines: items,
};

// The office's printed code list, in the order of the form; the checked rows come from the content.
const LEFT = [
  ['NEW / ESTABLISHED PATIENT'],
  ['99202', 'New pt office visit, straightforward'], ['99203', 'New pt office visit, low MDM'],
  ['99212', 'Est. pt office visit, straightforward'], ['99213', 'Est. pt office visit, low MDM'],
  ['99214', 'Est. pt office visit, moderate MDM'],
  ['MANIPULATION'],
  ['98940', 'CMT spinal 1-2 regions'], ['98941', 'CMT spinal 3-4 regions'], ['98942', 'CMT spinal 5 regions'],
  ['98943', 'CMT extraspinal, 1 or more regions'],
  ['X-RAY'],
  ['72040', 'Spine, cervical, 2-3 views'], ['72100', 'Spine, lumbosacral, 2-3 views'], ['72170', 'Pelvis, 1-2 views'],
];
const RIGHT = [
  ['THERAPEUTIC PROCEDURES'],
  ['97110', 'Therapeutic exercise ea 15 min'], ['97112', 'Neuromuscular re-ed ea 15 min'],
  ['97140', 'Manual therapy ea 15 min'], ['97530', 'Therapeutic activities ea 15 min'],
  ['MODALITIES'],
  ['97010', 'Hot / cold packs'], ['97012', 'Mechanical traction'], ['G0283', 'Electrical stim, unattended'],
  ['97035', 'Ultrasound ea 15 min'],
  ['SUPPLIES'],
  ['L0625', 'LSO, flexible, prefab'], ['A4556', 'Electrodes, per pair'], ['E0190', 'Positioning cushion'],
];
const DX = [['M99.01', 'Segmental dysfunction, cervical', 'A'], ['M99.03', 'Segmental dysfunction, lumbar', 'B'],
  ['M54.2', 'Cervicalgia', 'C'], ['M54.50', 'Low back pain, unspecified', 'D'], ['M62.830', 'Muscle spasm of back', ''],
  ['S13.4XXA', 'Sprain of ligaments, cervical spine', ''], ['G44.209', 'Tension-type headache', '']];
const POINTERS = { 99213: 'A,B', 98941: 'A,B', 97140: 'C', 97112: 'D', G0283: 'D' };

function half(list, c) {
  const m = (v) => money(v, { comma: true });
  return list.map(([code, desc]) => {
    if (!desc) return `<tr class="band"><td colspan="7">${esc(code)}</td></tr>`;
    const it = c.lines.find((line) => line.code === code);
    if (!it) return `<tr><td class="box">☐</td><td>${code}</td><td>${esc(desc)}</td><td></td><td></td><td></td><td></td></tr>`;
    return `<tr class="on"><td class="box">☒</td><td>${code}</td><td>${esc(it.desc)}</td><td class="c">${POINTERS[code]}</td><td class="c">${esc(it.modifiers || '')}</td><td class="c">${it.qty}</td><td class="amt">${m(it.charge)}</td></tr>`;
  }).join('\n');
}

function layout(c, font) {
  const h = c.header;
  const md = (v) => money(v, { comma: true, dollar: true });
  const head = '<tr class="hh"><th></th><th>CPT</th><th>Description</th><th class="c">Dx</th><th class="c">Mod</th><th class="c">Units</th><th class="amt">Fee</th></tr>';
  const dx = DX.map(([code, desc, ptr]) => `<td>${ptr ? '☒' : '☐'} <b>${code}</b> ${esc(desc)}${ptr ? ` <span class="ptr">${ptr}</span>` : ''}</td>`);
  const dxRows = [0, 3, 6].map((i) => `<tr>${dx.slice(i, i + 3).join('')}</tr>`).join('');
  const body = `<div class="lh"><div><div class="nm">${esc(h.practice)}</div><div>${esc(h.practiceAddress)}</div><div>Phone ${esc(h.practicePhone)} · Fax (970) 555-0165</div></div>
<div class="ids"><div>${esc(h.doctor)}</div><div>NPI ${esc(h.npi)}</div><div>Tax ID ${esc(h.tin)}</div><div>CO Lic. DC-0009184</div></div></div>
<div class="title">SUPERBILL / RECEIPT FOR SERVICES</div>
<table class="pt"><tr><td><span>Patient</span>${esc(h.patient)}</td><td><span>Chart #</span>${esc(h.account)}</td><td><span>DOB</span>08/22/1979</td><td><span>Date of Service</span>${date(h.visitFrom, 'mdy')}</td></tr>
<tr><td colspan="2"><span>Insurance</span>${esc(h.insurance)}</td><td><span>Member ID</span>FRM 4471 0982 03</td><td><span>Place of Service</span>11 - Office</td></tr></table>
<div class="halves"><table class="codes">${head}${half(LEFT, c)}</table><table class="codes">${head}${half(RIGHT, c)}</table></div>
<div class="band2">DIAGNOSIS (ICD-10-CM) · check all that apply; letters are the pointers used in the Dx column</div>
<table class="dx">${dxRows}</table>
<div class="bottom"><div class="sig"><p>I certify that the services listed above were medically necessary and were personally performed by me.</p>
<div class="line">Provider signature: <i>T. Okafor, DC</i></div>
<p class="small">This office is out of network with most plans. Payment is due at the time of service. Submit this form to your insurance
company for reimbursement; any payment the plan makes will be sent to you. Your next visit is scheduled for 03/24/2026 at 7:40 AM.
Missed visits without 24 hours notice are charged $35.00.</p></div>
<table class="rcpt"><tr><th colspan="2">RECEIPT</th></tr>
<tr><td>Total Fees Today</td><td class="amt">${md(h.totalCharges)}</td></tr>
<tr><td>Paid Today (Visa ••4417)</td><td class="amt">${md(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Balance Due</td><td class="amt">${md(h.balanceDue)}</td></tr></table></div>`;
  return page({
    title: 'Superbill', font, size: '8pt', margin: '0.45in', body, css: `
  .lh { display: flex; justify-content: space-between; border-bottom: 3px double #2a4d3a; padding-bottom: 4pt; } .nm { font-size: 13pt; font-weight: bold; color: #2a4d3a; } .ids { text-align: right; }
  .title { text-align: center; font-weight: bold; font-size: 11pt; letter-spacing: 1pt; margin: 6pt 0; }
  .pt { width: 100%; border: 1px solid #000; } .pt td { border: 1px solid #000; padding: 2pt 4pt; } .pt span { display: block; font-size: 6.5pt; color: #444; }
  .halves { display: flex; gap: 6pt; margin-top: 6pt; } .codes { width: 50%; border: 1px solid #000; } .codes td, .codes th { padding: 1pt 3pt; border-bottom: 1px solid #bbb; }
  .codes .hh th { background: #2a4d3a; color: #fff; font-size: 7pt; } .band td { background: #dfe9e2; font-weight: bold; font-size: 7pt; }
  .on td { font-weight: bold; } .box { width: 10pt; } .c { text-align: center; }
  .band2 { margin-top: 6pt; background: #dfe9e2; font-size: 7pt; padding: 2pt 4pt; font-weight: bold; }
  .dx { width: 100%; } .dx td { padding: 1pt 3pt; width: 33%; } .ptr { border: 1px solid #000; padding: 0 2pt; font-size: 7pt; }
  .bottom { display: flex; gap: 12pt; margin-top: 8pt; } .sig { flex: 1; } .line { border-bottom: 1px solid #000; width: 3.4in; padding-top: 6pt; }
  .small { font-size: 7pt; } .rcpt { border: 2px solid #000; width: 2.6in; align-self: flex-start; } .rcpt th { background: #000; color: #fff; text-align: center; }
  .rcpt td { padding: 2pt 5pt; } .rcpt .due td { border-top: 1px solid #000; font-weight: bold; }`,
  });
}

export default {
  name: 'chiropractic-superbill-checkbox-code-columns-t2',
  font: 'Nimbus Sans',
  features: 'chiropractic superbill with a printed code list in two halves',
  content,
  layout,
};
