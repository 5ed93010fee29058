// Which of the patient's plans an EOB is from. Words every plan name shares
// say nothing: "Riverbend Health" is not "Lakeside Health Plan".

const GENERIC_PLAN_WORDS = new Set(['health', 'healthcare', 'plan', 'plans', 'care', 'blue', 'cross', 'shield', 'medical', 'insurance']);

function planWords(name) {
  return normName(name).split(' ').filter((word) => word.length > 3 && !GENERIC_PLAN_WORDS.has(word));
}

// The plan holding the EOB's member ID (a medical and a dental plan of one
// insurer share its name, never a member ID); else the plan that is the same
// one by name; else the only plan sharing a telling word with the EOB's plan
// name; else null.
function eobPlanOf(household, planName, memberId) {
  const plans = objectsIn(household && household.insurance);
  const member = memberKey(memberId).replace(/^0+/, '');
  const holding = member ? plans.filter((plan) => memberKey(plan.member).replace(/^0+/, '') === member) : [];
  if (holding.length === 1) return holding[0];
  if (blank(planName)) return null;
  const printed = { name: asText(planName), member: asText(memberId) };
  const same = plans.find((plan) => samePlan(printed, plan));
  if (same) return same;
  const words = new Set(planWords(planName));
  const sharing = plans.filter((plan) => planWords(plan.name).some((word) => words.has(word)));
  return sharing.length === 1 ? sharing[0] : null;
}
