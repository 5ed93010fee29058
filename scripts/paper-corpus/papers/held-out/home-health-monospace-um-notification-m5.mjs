// A utilization-management system's home health authorization printed in
// fixed-width type: a report heading with run date and page, dotted label
// lines, and the authorized visits by discipline with a total.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'PINEHAVEN MEDICAID HEALTH PLAN',
    decision: 'Approved',
    letterDate: '2026-10-05',
    authNo: 'HH2610050042',
    service: 'HOME HEALTH SKILLED NURSING AND PHYSICAL THERAPY',
    units: 14,
    from: '2026-10-06',
    to: '2026-12-04',
    requestedBy: 'RIVERBEND HOSPITAL DISCHARGE PLANNING',
    practice: 'COMPASS VISITING NURSE ASSOCIATION',
    doctor: 'DR. ABIGAIL TRENHOLM',
    npi: '1942337105',
  },
  member: { name: 'VASQUEZ-LINDGREN, MATEO', id: '700418826', dob: '1953-07-30' },
  visits: [['SN', 'SKILLED NURSING', 8], ['PT', 'PHYSICAL THERAPY', 6], ['HHA', 'HOME HEALTH AIDE', 0]],
};

const dot = (label, value) => `${label.padEnd(26, '.')} ${value}`;

function layout(c, font) {
  const h = c.header;
  const m = c.member;
  const d = (iso) => date(iso, 'mdyy');
  const rule = '-'.repeat(86);
  const visitRows = c.visits.map(([code, name, n]) => `  ${code.padEnd(5)}${name.padEnd(24)}${String(n).padStart(6)}      ${n ? `${d(h.from)} - ${d(h.to)}` : 'NOT REQUESTED'}`);
  const total = c.visits.reduce((sum, [, , n]) => sum + n, 0);
  if (total !== h.units) throw new Error('visits do not add up');
  const text = [
    `${esc(h.plan.padEnd(56))}RUN DATE ${d(h.letterDate)}  PAGE 1`,
    `UMHH210  HOME HEALTH AUTHORIZATION NOTIFICATION`,
    rule,
    esc(dot('AUTHORIZATION NUMBER', h.authNo)),
    esc(dot('DETERMINATION', h.decision.toUpperCase())),
    esc(dot('MEMBER', `${m.name}   ID ${m.id}   DOB ${d(m.dob)}`)),
    esc(dot('SERVICE', h.service)),
    esc(dot('EFFECTIVE DATE', d(h.from))),
    esc(dot('END DATE', d(h.to))),
    esc(dot('REQUESTED BY', h.requestedBy)),
    esc(dot('AGENCY', h.practice)),
    esc(dot('AGENCY NPI', h.npi)),
    esc(dot('ATTENDING PHYSICIAN', h.doctor)),
    esc(dot('PLACE OF SERVICE', '12 - HOME')),
    rule,
    '  DISC DESCRIPTION              VISITS      PERIOD',
    '  ---- ----------------------- ------      -----------------',
    ...visitRows.map(esc),
    '                               ------',
    `  TOTAL VISITS AUTHORIZED      ${String(total).padStart(7)}`,
    rule,
    'NOTES:',
    ' 1. START OF CARE MUST BE WITHIN 3 DAYS OF THE EFFECTIVE DATE. SUBMIT THE PLAN OF CARE',
    '    SIGNED BY THE ATTENDING PHYSICIAN WITHIN 30 DAYS.',
    ' 2. VISITS NOT USED BY THE END DATE EXPIRE. REQUEST RECERTIFICATION 5 BUSINESS DAYS',
    '    BEFORE THE END DATE WITH CURRENT OASIS AND VISIT NOTES.',
    ' 3. AIDE VISITS WERE NOT REQUESTED AND ARE NOT AUTHORIZED.',
    ' 4. THIS AUTHORIZATION DOES NOT GUARANTEE PAYMENT. ELIGIBILITY IS VERIFIED ON EACH DATE',
    '    OF SERVICE.',
    '',
    'CONTACT: HOME HEALTH REVIEW UNIT  1-866-555-0182  FAX 1-866-555-0183',
    '',
    '*** END OF REPORT ***',
  ];
  const body = `<pre>${text.join('\n')}</pre>`;
  return page({
    title: 'Home Health Authorization', font, size: '8.5pt', margin: '0.5in', body, css: `
  pre { font-family: inherit; margin: 0; line-height: 1.3; }`,
  });
}

export default {
  name: 'home-health-monospace-um-notification-m5',
  font: 'Nimbus Mono PS',
  features: 'home health authorization from a utilization-management system in fixed-width upper case: report heading with run date and page; dotted label lines (authorization, determination, member, service, effective and end dates, requested by, agency and NPI, attending); visits by discipline with a total; numbered notes; MM/DD/YY',
  content,
  layout,
};
