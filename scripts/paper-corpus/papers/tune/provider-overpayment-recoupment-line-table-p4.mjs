// A plan's notice to a practice that a paid claim was adjusted (another plan
// pays first) and the overpayment will be taken back from later payments:
// one row per service line with what was paid and what should have been.
import { date, esc, money } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Ashgrove Mutual Health',
    decision: 'Other letter',
    letterDate: '2026-01-20',
    practice: 'Riverbend Family Medicine',
    doctor: 'Owen Castellano, MD',
    npi: '1548203967',
    tin: '47-3318025',
    reason: 'Coordination of benefits: the member has other coverage through a spouse\'s employer plan that is primary for services from 07/01/2025. We first paid this claim as the primary plan. It has been reprocessed as secondary using the primary plan\'s payment.',
    appealBy: '2026-03-21',
  },
  rows: [
    { ln: 1, dos: '2025-10-14', code: '99214', paid: 118.56, revised: 29.64 },
    { ln: 2, dos: '2025-10-14', code: '36415', paid: 9.12, revised: 2.28 },
    { ln: 3, dos: '2025-10-14', code: '85025', paid: 8.64, revised: 2.16 },
  ],
};

const m = (v) => money(v, { comma: true });
const cents = (v) => Math.round(v * 100);

function layout(c, font) {
  const h = c.header;
  const total = (key) => c.rows.reduce((sum, row) => sum + cents(row[key]), 0) / 100;
  const over = (row) => (cents(row.paid) - cents(row.revised)) / 100;
  const overTotal = (cents(total('paid')) - cents(total('revised'))) / 100;
  const rows = c.rows.map((row) => `<tr><td>${row.ln}</td><td>${date(row.dos, 'mdyy')}</td><td>${esc(row.code)}</td><td class="amt">${m(row.paid)}</td><td class="amt">${m(row.revised)}</td><td class="amt">${m(over(row))}</td></tr>`).join('');
  const body = `<table class="top"><tr><td><b>${esc(h.plan)}</b><br>Provider Payment Integrity<br>500 Commerce Pkwy, Suite 300<br>Columbus, OH 43215</td>
<td class="notice">OVERPAYMENT NOTICE<br><span>Notice ${date(h.letterDate, 'mdy')}</span></td></tr></table>
<div class="to">${esc(h.practice)}<br>Attn: Billing Office<br>1180 River Rd<br>Marietta, OH 45750</div>
<table class="facts"><tr><th>Billing NPI</th><th>Tax ID</th><th>Rendering provider</th><th>Patient</th><th>Member ID</th><th>Claim number</th></tr>
<tr><td>${esc(h.npi)}</td><td>${esc(h.tin)}</td><td>${esc(h.doctor)}</td><td>DRUMMOND, ELSA</td><td>AMH4471902-02</td><td>25301-8847-0215</td></tr></table>
<p>Dear Provider: We have adjusted the claim above. The adjustment results in an overpayment to you. The services and the amounts are listed below.</p>
<div class="h">Reason for adjustment</div><p>${esc(h.reason)}</p>
<table class="lines"><tr><th>Line</th><th>DOS</th><th>Proc</th><th class="amt">Originally<br>paid</th><th class="amt">Paid on<br>adjustment</th><th class="amt">Overpaid</th></tr>
${rows}
<tr class="tot"><td colspan="3">Claim total</td><td class="amt">${m(total('paid'))}</td><td class="amt">${m(total('revised'))}</td><td class="amt">${m(overTotal)}</td></tr></table>
<p>Original payment: EFT 9004471 on 11/03/2025. Amount to be recovered: <b>$${m(overTotal)}</b>.</p>
<div class="h">How the overpayment will be recovered</div>
<p>If we do not receive a refund check by 02/19/2026, we will deduct $${m(overTotal)} from future payments to this Tax ID. The offset will appear on your remittance advice with recovery reference OP-0126-55310. Do not bill the member for the amount we recover; bill the primary plan.</p>
<div class="h">If you disagree</div>
<p>You may appeal this adjustment in writing. Appeal deadline: <b>${date(h.appealBy, 'mdy')}</b>. Send the appeal with a copy of this notice to Provider Appeals, PO Box 18820, Columbus, OH 43218. Recovery is put on hold while a timely appeal is reviewed.</p>
<div class="slip"><b>REFUND FORM</b> — return with your check payable to ${esc(h.plan)}<br>
Recovery ref. OP-0126-55310 &nbsp;·&nbsp; Claim 25301-8847-0215 &nbsp;·&nbsp; Amount due $${m(overTotal)} &nbsp;·&nbsp; Amount enclosed $__________</div>`;
  return page({
    title: 'Overpayment notice', font, size: '8.5pt', body, css: `
  .top { width: 100%; } .notice { text-align: right; font-size: 14pt; font-weight: bold; } .notice span { font-size: 9pt; font-weight: normal; }
  .to { margin: 12pt 0; }
  .facts { width: 100%; border: 1px solid #000; margin-bottom: 8pt; } .facts th { background: #ddd; font-size: 7.5pt; border: 1px solid #000; padding: 2pt 4pt; } .facts td { border: 1px solid #000; padding: 2pt 4pt; }
  .h { font-weight: bold; text-transform: uppercase; border-bottom: 1px solid #000; margin-top: 8pt; }
  .lines { margin: 8pt 0; } .lines th { border-bottom: 1px solid #000; padding: 2pt 10pt; vertical-align: bottom; } .lines td { padding: 2pt 10pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; }
  .slip { border-top: 1px dashed #000; margin-top: 18pt; padding-top: 8pt; }`,
  });
}

export default {
  name: 'provider-overpayment-recoupment-line-table-p4',
  font: 'DejaVu Sans',
  features: 'overpayment notice to a practice after a claim was reprocessed as secondary: bordered facts row (billing NPI, tax ID, rendering provider, patient, member ID, claim); reason under a ruled capital heading; per-line Originally paid / Paid on adjustment / Overpaid with a claim total; recovery by offset and the amount in sentences; appeal deadline; refund slip; MM/DD/YY and MM/DD/YYYY',
  content,
  layout,
};
