// An inpatient admission approval as a grid of four columns (label, value,
// label, value): reference number, approved service, days approved, admit
// date and approved-through date, facility and its NPI, attending physician
// and who asked; "Status: Approved".
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Great Plains Family Health Plan',
    decision: 'Approved',
    letterDate: '2025-09-02',
    authNo: 'IP-25-771045',
    service: 'Inpatient stay - total knee arthroplasty',
    units: 3,
    from: '2025-09-08',
    to: '2025-09-10',
    requestedBy: 'Northshore Orthopedics',
    practice: 'Mercy Lakes Hospital',
    doctor: 'Dr. Ingrid Solberg',
    npi: '1467039283',
  },
};

function layout(c, font) {
  const h = c.header;
  const rows = [
    ['Member', 'Howard T. Brinkley', 'Reference #', h.authNo],
    ['Member ID', 'GPF-20931-774', 'Status', h.decision],
    ['Approved Service', h.service, 'Days Approved', String(h.units)],
    ['Admit Date', date(h.from, 'mdy'), 'Approved Through', date(h.to, 'mdy')],
    ['Facility', h.practice, 'Facility NPI', h.npi],
    ['Attending Physician', h.doctor, 'Requested By', h.requestedBy],
  ];
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div class="r">Notice of Authorization<br>Date: ${date(h.letterDate, 'mdy')}</div></div>
<p>Howard T. Brinkley<br>1620 Prairie View Rd<br>Fargo, ND 58103</p>
<p>Dear Howard T. Brinkley,</p>
<p>Your hospital admission has been approved as shown below.</p>
<table class="grid">${rows.map((cells) => `<tr>${cells.map((cell, i) => `<td class="${i % 2 ? 'v' : 'k'}">${esc(cell)}</td>`).join('')}</tr>`).join('\n')}</table>
<p>If you need to stay longer than the days approved, the hospital must ask us for more days before ${date(h.to, 'month')}. Your
inpatient copay of $350.00 per admission applies.</p>
<p>Care Management<br>${esc(h.plan)}</p>`;
  return page({
    title: 'Notice of Authorization', font, size: '10pt', margin: '0.8in', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 2px solid #000; padding-bottom: 4pt; }
  .plan { font-size: 16pt; font-weight: bold; } .r { text-align: right; }
  .grid { width: 100%; margin: 10pt 0; border: 1.5px solid #000; } .grid td { border: 1px solid #777; padding: 4pt 6pt; }
  .grid td.k { background: #eee; font-weight: bold; width: 18%; }`,
  });
}

export default {
  name: 'inpatient-approval-grid',
  font: 'P052',
  features: 'inpatient approval as a four-column grid (label, value, label, value): reference number, status, service, days approved, admit and approved-through dates, facility and NPI, attending physician, requested by; an amount in a sentence; MM/DD/YYYY',
  content,
  layout,
};
