// A household as a family keeps it: three patients, a medical and a dental
// plan, practices with long names and their numbers, ledger lines with
// several codes, long claim numbers and four-figure amounts in every state,
// payments, calls and letters. The layout tests draw their pages over it.

const SEEN = { rightsSeen: '2026-01-01T00:00:00.000Z', providerRepairReviewed: true };

const PRACTICES = [
  { id: 1, uid: 'k1', name: 'Northside Orthopaedic & Sports Medicine Associates', type: 'Specialist', npi: '1487654321',
    tin: '84-2765431', phone: '(303) 555-0147', billingContact: 'billing@northside-ortho.example', recordsContact: '(303) 555-0190',
    status: 'Active', doctors: ['Rebecca Okonkwo-Hartley, MD', 'James Lindqvist, PA-C'],
    doctorInfo: { 'Rebecca Okonkwo-Hartley, MD': { credentials: 'MD', npi: '1396857204', specialty: 'Orthopaedic Surgery' } } },
  { id: 2, uid: 'k2', name: 'St. Catherine Regional Medical Center', type: 'Hospital', npi: '1609876543', tin: '74-1234567',
    phone: '(303) 555-0100', billingContact: '(303) 555-0111', recordsContact: 'Health Information Management', status: 'Active',
    doctors: ['Emergency Physicians Group'] },
  { id: 3, uid: 'k3', name: 'Bright Smiles Family Dentistry', type: 'Dentist', npi: '1234567893', tin: '26-9876543',
    phone: '(720) 555-0123', status: 'Inactive', doctors: ['Priya Raman, DDS'] },
  { id: 4, uid: 'k4', name: 'Quest Diagnostics', type: 'Laboratory', npi: '1922334455', tin: '16-1387862', phone: '(866) 697-8378',
    status: 'Active', doctors: [] },
  { id: 5, uid: 'k5', name: 'Neighborhood Physicians Practice', type: 'Primary Care', npi: '1770583012', tin: '31-4485201',
    phone: '1-866-444-3272', billingContact: '1-866-444-3272', status: 'Active', doctors: ['Albert Davis, MD'],
    doctorInfo: { 'Albert Davis, MD': { npi: '1550334477', specialty: 'Family Medicine' } } },
];

const PLANS = [
  { id: 11, uid: 'p11', name: 'Blue Cross Blue Shield PPO', role: 'Primary', status: 'Active', member: 'XWB884512093', group: '0048211',
    start: '2025-01-01', end: '', deductible: 3000, dedMet: 1842.5, oopMax: 8700, oopMet: 2210.75, holderRel: 'Self',
    holderName: 'Maria Alvarez-Whitfield', holderDob: '1984-06-12', holderEmployer: 'Front Range Engineering' },
  { id: 12, uid: 'p12', name: 'Delta Dental PPO', role: 'Primary', status: 'Active', member: 'DD0071234556', group: 'G-55120',
    start: '2025-01-01', end: '', deductible: 50, dedMet: 50, oopMax: 0, oopMet: 0, holderRel: 'Self',
    holderName: 'Maria Alvarez-Whitfield', holderDob: '1984-06-12', holderEmployer: 'Front Range Engineering' },
];

const EMPTY_LISTS = {
  insurance: [], encounters: [], payments: [], appointments: [], authorizations: [], records: [],
  communications: [], contacts: [], reps: [], taxExpenses: [],
};

function line(id, fields) {
  return {
    id, uid: `e${id}`, ref: `OVL-${String(id).padStart(4, '0')}`, providerId: 1, doctor: 'Rebecca Okonkwo-Hartley, MD',
    npi: '1396857204', tin: '84-2765431', planId: 11, selfPay: false, claimChecked: true, paymentsMigrated: true, ...fields,
  };
}

const MARIA_LINES = [
  line(1, { dos: '2025-04-02', desc: 'Office visit, established patient — knee pain follow-up with X-ray review', codes: '99214, 73562, 20610',
    claim: '2025041200017', charge: 1284.5, allowed: 642.18, insurancePaid: 513.74, patientResp: 128.44, eobReceived: true }),
  line(2, { dos: '2025-03-18', providerId: 2, doctor: 'Emergency Physicians Group', desc: 'Emergency room visit — facility charges',
    codes: '99284, 71046, 80053, 85025, 36415', claim: '250318ER004471', charge: 12345.67, allowed: 4120.9, insurancePaid: 3296.72,
    patientResp: 824.18, eobReceived: true }),
  line(3, { dos: '2025-02-27', desc: 'MRI knee without contrast', codes: '73721', claim: '2025022700931', charge: 3150,
    eobReceived: false }),
  line(4, { dos: '2025-02-03', providerId: 4, doctor: '', desc: 'Comprehensive metabolic panel, lipid panel', codes: '80053, 80061',
    claim: 'Q25020300188', charge: 412.4, allowed: 88.12, insurancePaid: 0, patientResp: 88.12, eobReceived: true,
    eob: { denied: true, billed: 412.4 } }),
  line(5, { dos: '2025-01-14', desc: 'Physical therapy evaluation', codes: '97163', claim: '2025011400456', charge: 260, allowed: 180,
    insurancePaid: 150, patientResp: 30, eobReceived: true }),
  line(8, { dos: '2025-01-09', providerId: 5, doctor: 'Albert Davis, MD', npi: '1550334477', tin: '31-4485201',
    desc: 'Office/Outpatient Visit Est', codes: '99214', claim: 'NPP-2025-0109-77', charge: 240, eobReceived: false,
    planClaims: [{ id: 'NPP-2025-0109-77', base: 'NPP-2025-0109-77', version: '', status: 'Paid', desc: 'Office/Outpatient Visit Est',
      receivedDate: '2025-01-12', finalized: '2025-01-30' }] }),
];

const MARIA = {
  patient: { name: 'Maria Alvarez-Whitfield', dob: '1984-06-12' }, selfPay: false, ...EMPTY_LISTS,
  insurance: PLANS,
  encounters: MARIA_LINES,
  payments: [
    { uid: 'y1', encounterId: 1, date: '2025-05-01', amount: 128.44, method: 'Card', note: 'Paid on the practice portal' },
    { uid: 'y2', encounterId: 5, date: '2025-02-10', amount: 60, method: 'HSA/FSA', note: '' },
    { uid: 'y3', encounterId: 2, date: '2025-04-20', amount: 200, method: 'Check', note: 'Check #1042' },
  ],
  communications: [
    { uid: 'c1', date: '2025-04-22', type: 'Appeal', subject: 'Appeal of denied lab claim Q25020300188', notes: 'Sent the letter of medical necessity.',
      status: 'Waiting On Plan', followup: '2025-05-22', encounterUid: 'e4', related: '' },
    { uid: 'c2', date: '2025-03-30', type: 'Letter', subject: 'Records request to St. Catherine Regional Medical Center', notes: '',
      status: 'Open', followup: '', encounterUid: '', related: '' },
    { uid: 'c3', date: '2025-03-02', type: 'Insurance Call', subject: 'Asked why the MRI claim is still pending', notes: 'Reference given.',
      status: 'Resolved', followup: '', encounterUid: 'e3', related: '', spokeWith: 'Tanya', ref: 'CALL-88123' },
  ],
  authorizations: [
    { uid: 'a1', id: '25A0312345', submitted: '2025-02-20', providerId: 1, provider: PRACTICES[0].name, doctor: 'Rebecca Okonkwo-Hartley, MD',
      service: 'MRI knee without contrast', codes: '73721', start: '2025-02-25', end: '2025-05-25', approved: '1', used: '1',
      status: 'Approved', letters: [] },
    { uid: 'a2', id: 'AUTH-2025-88431', submitted: '2025-01-03', providerId: 5, provider: 'Neighborhood Physicians Practice',
      doctor: 'Albert Davis, MD', service: 'Office/Outpatient consultation', codes: '99244', start: '2025-01-05', end: '2025-07-05',
      approved: '3', used: '1', status: 'Approved', letters: [] },
  ],
  contacts: [
    { uid: 't1', name: 'Nurse Advice Line', role: 'Health plan nurse line', org: 'Blue Cross Blue Shield PPO', phone: '1-866-444-3272',
      email: 'nurseline@bcbs.example', related: 'Member services' },
  ],
  appointments: [
    { uid: 'ap1', date: '2025-05-14', time: '09:30', type: 'Follow-up', providerId: 1, doctor: 'Rebecca Okonkwo-Hartley, MD', copay: '40' },
  ],
  records: [
    { uid: 'r1', type: 'Imaging', name: 'MRI knee report', dos: '2025-02-27', providerId: 1, doctor: 'Rebecca Okonkwo-Hartley, MD',
      text: 'Impression: small joint effusion, no meniscal tear.', file: '' },
  ],
  clinical: {
    sections: {
      problems: { title: 'Problems', paras: [], tables: [
        { caption: '', headers: ['', '', ''], rows: [
          { uid: 'h1', c: ['Overweight\n(278.02) (E66.3)', 'Onset:\n31-Dec-2006', 'Status:\nResolved\nas of\n01-Jun-2007'], k: 'h1', src: 'imp-1', org: 'Neighborhood Physicians Practice', providerId: 5 },
          { uid: 'h2', c: ['Fever\n(780.60) (R50.9)', 'Onset:\n22-Jun-2015', ''], k: 'h2', src: 'imp-1', org: 'Neighborhood Physicians Practice', providerId: 5 },
        ] },
        { caption: '', headers: ['Problem', 'Onset', 'Status'], rows: [
          { uid: 'h3', c: ['(E66.3) (278.02) Overweight (SCT238131007)', '2015-06-22', 'Active'], k: 'h3', src: 'imp-1', org: 'Neighborhood Physicians Pract', docDate: '2017-03-13' },
        ] },
      ] },
      results: { title: 'Results', paras: [], tables: [
        { caption: 'Chemistry', headers: ['Date', 'Test', 'Value', 'Reference Range'], rows: [
          { uid: 'h4', c: ['22-Jun-2015', 'Hemoglobin A1c', '7.9 (H)', '4.0-5.6 %'], k: 'h4', src: 'imp-1', org: 'Neighborhood Physicians Practice' },
        ] },
      ] },
    },
    imports: [{ id: 'imp-1', date: '2025-03-01', org: 'Neighborhood Physicians Practice', title: 'Ambulatory Summary', docDate: '2016-08-24',
      ehr: '', files: ['download.zip'], stored: [], changes: [] }],
  },
};

const DANIEL = {
  patient: { name: 'Daniel Whitfield', dob: '1982-11-30' }, selfPay: false, ...EMPTY_LISTS,
  insurance: [{ ...PLANS[0], id: 21, uid: 'p21', role: 'Primary', holderRel: 'Spouse' }],
  encounters: [
    line(6, { dos: '2025-03-05', providerId: 3, doctor: 'Priya Raman, DDS', desc: 'Periodic oral evaluation and cleaning', codes: 'D0120, D1110',
      claim: 'DD2503050091', charge: 245, allowed: 198, insurancePaid: 198, patientResp: 0, eobReceived: true, planId: 21 }),
  ],
};

const SOFIA = {
  patient: { name: 'Sofia Whitfield', dob: '2014-08-09' }, selfPay: false, ...EMPTY_LISTS,
  insurance: [{ ...PLANS[0], id: 31, uid: 'p31', role: 'Primary', holderRel: 'Child' }],
  encounters: [
    line(7, { dos: '2025-01-28', providerId: 2, doctor: 'Emergency Physicians Group', desc: 'Urgent care — sprained ankle',
      codes: '99213, 73610', claim: '250128UC000812', charge: 389, allowed: 240, insurancePaid: 290, patientResp: 0,
      eobReceived: true, planId: 31 }),
  ],
  payments: [{ uid: 'y7', encounterId: 7, date: '2025-02-01', amount: 40, method: 'Card', note: 'Copay at the desk' }],
};

export function householdOfThreeRows() {
  const shared = {
    ...SEEN,
    profiles: [
      { id: 1, uid: 'k1', name: 'Maria Alvarez-Whitfield', relationship: 'Self', dob: '1984-06-12' },
      { id: 2, uid: 'k2', name: 'Daniel Whitfield', relationship: 'Spouse', dob: '1982-11-30' },
      { id: 3, uid: 'k3', name: 'Sofia Whitfield', relationship: 'Child', dob: '2014-08-09' },
    ],
    activeProfileId: 1,
    providers: PRACTICES,
    resources: [],
    lastBackup: { date: new Date().toISOString(), path: '/media/maria/BACKUP/OVL Backup.ovlbackup' },
  };
  return [
    { key: 'global', data: JSON.stringify(shared) },
    ...[MARIA, DANIEL, SOFIA].map((household, i) => ({ key: `household:${i + 1}`, data: JSON.stringify(household) })),
  ];
}
