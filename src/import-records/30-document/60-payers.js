// Insurance plans from the payers section.
const POLICY_ACTIVITY = '2.16.840.1.113883.10.20.22.4.61';
const PAYER_PERFORMER = '2.16.840.1.113883.10.20.22.4.87';

// ended: the narrative says the plan has ended, though it may give no day.
function emptyPayer(name) {
  return {
    name, member: '', relationship: '', holderName: '', sequence: '', start: '', end: '', ended: false, phone: '', planType: '', group: '',
  };
}

function readPolicy(policy, ids) {
  const performers = kids(policy, 'performer');
  const payer = performers.find((performer) => hasTemplate(performer, PAYER_PERFORMER))
    || performers.find((performer) => attr(path(performer, 'assignedEntity/code'), 'code') === 'PAYOR')
    || performers[0];
  const entity = kid(payer, 'assignedEntity');
  const organisation = kid(entity, 'representedOrganization');
  const name = planName(orgName(organisation, ids));
  const participant = (typeCode) => kids(policy, 'participant').find((candidate) => attr(candidate, 'typeCode') === typeCode);
  const covered = kid(participant('COV'), 'participantRole');
  const relation = kid(covered, 'code');
  const coverage = policy.parentElement;
  return {
    ...emptyPayer(name),
    member: attr(kid(covered, 'id'), 'extension'),
    relationship: attr(relation, 'displayName') || attr(relation, 'code'),
    holderName: personName(path(participant('HLD'), 'participantRole/playingEntity/name'), ids),
    sequence: attr(kid(coverage, 'sequenceNumber'), 'value'),
    start: timeLow(policy) || timeLow(coverage && coverage.parentElement),
    phone: phoneOf(entity) || phoneOf(organisation),
    planType: attr(kid(policy, 'code'), 'displayName'),
  };
}

// The numbers a policy is known by in its narrative: the member's, and the
// policy's own ids, which carry the group or contract number.
function policyNumbers(policy, payer) {
  const own = kids(policy, 'id').map((id) => attr(id, 'extension'));
  return [payer.member, ...own].map((number) => number.trim()).filter((number) => number.length >= 3);
}

const GROUP_NUMBER = /\bGroup (?:(?:ID|Number)\b|No\.?|#) ?:\s*(?!(?:not|none|n\/a|unknown)\b)([a-z0-9][a-z0-9-]{2,})/i;
const EFFECTIVE = new RegExp(String.raw`Effective\s+(${PRINTED_DATE_SRC})(?:\s*-\s*(${PRINTED_DATE_SRC}))?`, 'i');

// What the structured entry leaves out, the readable text often says.
function payerFromText(payer, text) {
  const group = GROUP_NUMBER.exec(text);
  if (group && !payer.group) payer.group = group[1];
  const effective = EFFECTIVE.exec(text);
  if (effective) {
    const start = dateOf(effective[1]);
    const end = effective[2] ? dateOf(effective[2]) : '';
    if (start) payer.start = start;
    if (end) payer.end = end;
  }
}

// Without a policy entry, the section's first table lists the plans.
function payersFromTable(table, payers) {
  const { headers } = table;
  const name = column(headers, (h) => h.includes('insurance name') || h.includes('payer') || h.includes('plan') || h.endsWith('insurance'));
  if (name < 0) return;
  const group = column(headers, (h) => h.includes('group'));
  const member = column(headers, (h) => ['member id', 'subscriber id', 'policy number', 'policy id', 'covered member'].some((words) => h.includes(words)));
  const date = column(headers, (h) => h.includes('date') || h.includes('effective'));
  const sequence = column(headers, (h) => h.includes('sequence') || h.includes('priority') || h.includes('order'));
  for (const row of table.rows) {
    const plan = planName(row[name]);
    if (!plan) continue;
    let payer = payers.find((known) => known.name.toLowerCase() === plan.toLowerCase());
    if (!payer) {
      payer = emptyPayer(plan);
      payers.push(payer);
    }
    const fill = (field, c, read = (value) => value) => {
      if (c >= 0 && !payer[field] && row[c]) payer[field] = read(row[c]);
    };
    fill('group', group);
    fill('member', member);
    // Its first day, however the table prints it.
    fill('start', date, dateIn);
    fill('sequence', sequence);
  }
}

// seen: the entries already read, as for visits. A policy that names no
// payer takes the name from the narrative that tells of it; one that stays
// without a name is passed over.
function readPayers(section, narrative, payers, seen, ids) {
  const policies = [];
  for (const policy of all(section, 'act')) {
    if (!hasTemplate(policy, POLICY_ACTIVITY) || seen.has(policy)) continue;
    seen.add(policy);
    const payer = readPolicy(policy, ids);
    policies.push({ payer, numbers: policyNumbers(policy, payer) });
  }
  if (policies.length) fillFromNarrative(policies, payerUnits(kid(section, 'text')));
  const found = policies.map(({ payer }) => payer).filter((payer) => payer.name);
  for (const payer of found) payers.push(payer);
  if (policies.length === 1 && found.length === 1) payerFromText(found[0], nodeText(kid(section, 'text')) || nodeText(section));
  if (!found.length && narrative.tables.length) payersFromTable(narrative.tables[0], payers);
}
