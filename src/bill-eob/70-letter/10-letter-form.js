// A health plan's letter about an authorization as the plan letter form: the
// decision, the letter's date, its number, the service, how many were
// approved and for which dates, who asked and who gives the care, the
// plan's reason, the "you do not have to pay" statement and the appeal
// deadline; from labelled values in any arrangement, else from the letter's
// sentences.

const LEVEL_OF_CARE = String.raw`level\s+of\s+care`;
// An authorization's own number, and the numbers a plan files a request or a letter under: where a letter prints
// both ("Case number" over "Authorization number"), the authorization's is the one the care goes by.
const AUTHORIZATION_NUMBER = [String.raw`(?:prior\s+)?(?:authorization|auth\.?|approval|precertification|pre-?certification|pre-?cert|certification|cert)`
    + String.raw`(?:\s*(?:\/|or)\s*(?:precertification|pre-?certification|reference))?(?:\s+request)?\s*(?:number|no\.?|#|id)`, String.raw`auth\s*#`,
  // Prior authorization (PA, PAR), treatment authorization (TAR) and service authorization (SAR) numbers.
  String.raw`(?:pa|par|tar|sar|um|prior\s+auth)\s*(?:number|no\.?|#|id)`, String.raw`(?:prior\s+)?(?:authorization|auth|approval|certification|cert)\s+code`,
  // A drug's formulary or step therapy exception is its approval, under its own number.
  String.raw`(?:(?:formulary|step\s+therapy|drug|coverage)\s+)?exception(?:\s+request)?\s*(?:number|no\.?|#|id)`];
const CASE_NUMBER = [String.raw`(?:prior\s+|um\s+)?(?:referral|request|reference|ref\.?|case|tracking|confirmation|review|episode|event|determination|decision|notice|letter)`
    + String.raw`(?:\s*(?:\/|or)\s*(?:precertification|pre-?certification|reference))?(?:\s+request)?\s*(?:number|no\.?|#|id)`,
  String.raw`re:\s*(?:prior\s+)?(?:authorization|auth|approval)?\s*(?:request\s+)?(?:number|no\.?|#)?`, String.raw`(?:our\s+)?reference(?=\s*:|\t|$)`,
  // "Request reference", "Review reference": the number the plan files the request under, in plain words.
  String.raw`(?:request|review|case|decision|letter|notice)\s+reference`];
const LETTER_LABELS = {
  decision: [String.raw`(?:review\s+|coverage\s+|final\s+|appeal\s+|grievance\s+|reconsideration\s+)?decision(?:\s+status)?`, String.raw`(?:request\s+|authorization\s+|review\s+|approval\s+|case\s+)?status`,
    String.raw`(?:coverage\s+|benefit\s+)?determination`, String.raw`(?:review\s+)?(?:outcome|result)`,
    // "Our answer", "What we decided".
    String.raw`(?:our\s+)?answer`, String.raw`what\s+we\s+decided`],
  letterDate: [String.raw`(?:date\s+of\s+(?:notice|letter|this\s+(?:notice|letter))|notice\s+date|letter\s+date|date\s+issued|issue\s+date|date\s+(?:sent|mailed)|mailed(?:\s+on)?)`,
    // A message's own date ("Sent: Nov 12, 2025 3:18 PM"), never the date its page was printed.
    String.raw`sent(?:\s+on)?(?=\s*:)`],
  authNo: [...AUTHORIZATION_NUMBER, ...CASE_NUMBER],
  // An appeal's own number: the letter's number only where it prints no authorization's.
  appealNo: [String.raw`(?:appeal|grievance)(?:\s+case)?\s*(?:number|no\.?|#|id)`],
  service: [String.raw`(?:drug|medication|medicine)\s+(?:and|&)\s+(?:strength|dose|dosage)`, String.raw`(?:service|procedure|care|treatment|benefit)\s+(?:category|type|class|level)`, String.raw`(?:service|procedure|item|treatment|request)s?(?:\(s\))?\s+(?:description|details?|provided)`,
    String.raw`description\s+of\s+(?:the\s+)?(?:service|procedure|item|treatment|request|care)s?(?:\(s\))?(?:\s+(?:requested|approved|authorized|denied))?`,
    String.raw`(?:authorized|approved|requested|denied|covered)\s+(?:service|item|procedure|treatment|care|equipment)s?(?:\(s\))?`, String.raw`service(?:s|\(s\))?(?:\s+(?:requested|approved|authorized|denied|under\s+review))?`,
    String.raw`(?:item|procedure|treatment|equipment|medication|drug)s?(?:\(s\))?(?:\s+(?:requested|approved|authorized|denied))?`, LEVEL_OF_CARE, String.raw`type\s+of\s+(?:service|care|admission|stay)`,
    String.raw`special(?:i)?ty\s*(?:\/|and|&)\s*service`, 'description',
    // "Care or item", "Service or supply": what was asked for, in plain words.
    String.raw`(?:care|services?|items?|treatment|equipment|drugs?|medications?)\s*(?:or|and|\/|&)\s*(?:care|services?|items?|treatment|equipment|suppl(?:y|ies)|drugs?|medications?)(?:\s+(?:requested|approved|denied))?`, String.raw`what\s+(?:was|you|your\s+(?:doctor|provider))\s+(?:requested|asked\s+(?:us\s+)?for|asked\s+us\s+to\s+(?:cover|approve))`,
    String.raw`(?:care|items?|supplies|equipment)\s+(?:requested|approved|authorized|denied|reviewed|asked\s+for)`, String.raw`what\s+we\s+(?:approved|denied|reviewed|covered)`],
  // A drug's approval counted in fills ("Fills approved  4"): read before a quantity per fill ("1 injector every 56 days").
  fills: [String.raw`(?:total\s+)?(?:fills?|refills?|dispensings?|deliveries|shipments)\s+(?:approved|authorized|allowed)`, String.raw`(?:approved|authorized|allowed)\s+(?:fills|refills)`,
    String.raw`(?:number\s+of|#\s*(?:of\s+)?)\s*(?:approved\s+|authorized\s+)?(?:fills|refills)(?:\s+(?:approved|authorized|allowed))?`],
  units: [String.raw`(?:total\s+)?(?:rental\s+)?(?:visits|units|days|services|sessions|treatments|months|weeks|number|quantity|qty)\s+(?:approved|authorized|allowed|certified|auth\.?|appr\.?)`,
    String.raw`(?:total\s+)?number\s+of\s+(?:authorized\s+|approved\s+|certified\s+)?(?:services|visits|units|days|sessions|treatments)(?:\s+(?:approved|authorized|allowed|certified))?`,
    // A rental is approved for its months ("Rental months  3").
    String.raw`(?:approved|authorized|allowed|certified|rental)\s+(?:visits|units|days|sessions|quantity|qty|services|treatments|months|weeks)`, 'quantity', 'qty',
    String.raw`#\s*(?:of\s+)?(?:visits|units|days|sessions|treatments|services)(?:\s+(?:approved|authorized|allowed|certified))?`,
    String.raw`(?:approved|authorized|certified)?\s*length\s+of\s+stay`, String.raw`(?:visits|units|sessions|treatments)`,
    // "How many", "How many visits you can have".
    String.raw`how\s+many(?:\s+(?:visits|units|services|days|sessions|treatments))?(?:\s+(?:approved|allowed|authorized|(?:you|they)\s+(?:can|may)\s+(?:have|get|use)))?`],
  from: [String.raw`(?:auth(?:orization)?|cert(?:ification)?|approval|coverage|service|benefit)\s+(?:start|begin|from|effective)(?:\s+date)?`, String.raw`(?:first|start(?:ing)?|begin(?:ning)?)\s+(?:date|day)\s+of\s+(?:service|coverage|approval|authorization)`, String.raw`(?:(?:certification|authorization|approval|coverage|benefit|service|validity)\s+)?period\s+(?:begins|starts|start(?:\s+date)?|begin(?:ning)?(?:\s+date)?)`,
    String.raw`(?:certification|authorization|approval|coverage)\s+(?:begins|starts|start\s+date|begin(?:ning)?\s+date|effective\s+date)`,
    // "First day it can be used", "First date you can get this care".
    String.raw`(?:first|earliest|start(?:ing)?)\s+(?:day|date)\s+(?:it|this|they|you|the\s+(?:care|service|approval))\s+(?:can|may)\s+(?:be\s+used|use|get|have|receive|start)\b[^\t:]{0,20}?`, String.raw`(?:valid|good|use(?:\s+it)?)\s+from`, String.raw`(?:can|may)\s+be\s+used\s+from`, String.raw`(?:start|begin|effective|from)\s+date`, String.raw`first\s+(?:day|date)\s+(?:covered|approved|authorized)`, 'effective', String.raw`(?:approved|certified|authorized)\s+from`, String.raw`admit(?:ted)?\s+(?:date|on)`, String.raw`admission\s+date`, String.raw`date\s+of\s+admission`],
  to: [String.raw`(?:auth(?:orization)?|cert(?:ification)?|approval|coverage|service|benefit)\s+(?:end|thru|through|to|expiration|expires|exp\.?)(?:\s+date)?`, String.raw`exp\.?\s+date`, String.raw`(?:last|end(?:ing)?|final)\s+(?:date|day)\s+of\s+(?:service|coverage|approval|authorization)`, String.raw`(?:(?:certification|authorization|approval|coverage|benefit|service|validity)\s+)?period\s+(?:ends|end(?:\s+date)?|expires|expiration(?:\s+date)?|through)`,
    String.raw`(?:certification|authorization|approval|coverage)\s+(?:ends|end\s+date|expires|expiration\s+date)`,
    String.raw`(?:last|latest|final)\s+(?:day|date)\s+(?:it|this|they|you|the\s+(?:care|service|approval))\s+(?:can|may)\s+(?:be\s+used|use|get|have|receive)\b[^\t:]{0,20}?`, String.raw`(?:valid|good)\s+(?:through|thru|to|until)`, String.raw`use(?:\s+it)?\s+(?:by|until|through)`, String.raw`(?:can|may)\s+be\s+used\s+(?:until|through|to)`, String.raw`last\s+(?:day|date)\s+(?:covered|approved|authorized)`, String.raw`(?:end|expiration|through|thru|to)\s+date`, String.raw`(?:expires|ends)(?:\s+on)?`, String.raw`(?:approved|certified|authorized)\s+(?:through|thru|until|to)`],
  // Both dates under one label: "Valid dates  06/01/2025 - 08/31/2025".
  range: [String.raw`(?:valid|approved|authorized|effective|approval|authorization|certification|coverage|service)\s+(?:dates|period|date\s+range|dates?\s+of\s+service)`,
    String.raw`(?:authorization|approval|certification|coverage|benefit)\s+(?:period|span|window)`, String.raw`date\s+(?:range|span)`, String.raw`valid\s+for\s+dates`, String.raw`dates\s+(?:approved|authorized|valid)`,
    // "Dates it can be used", "When you can get the care".
    String.raw`(?:dates?|when)\s+(?:it|this|they|you)\s+(?:can|may)\s+(?:be\s+used|use\s+(?:it|them)|get\s+(?:it|them|the\s+care))`],
  // "Ordering / Requesting Provider": two roles of one asker under one label.
  requestedBy: [String.raw`(?:requesting|referring|ordering|prescribing|submitting)(?:\s*(?:\/|or|and|&)\s*(?:requesting|referring|ordering|prescribing|submitting))?\s+(?:provider|practitioner|physician|doctor|clinician|prescriber|office|pcp|primary\s+care\s+(?:physician|provider|doctor))(?:\s+name)?`, String.raw`(?:requested|asked\s+for)\s+by`, String.raw`provider\s+requesting`, String.raw`who\s+(?:asked|requested)(?:\s+for\s+(?:it|this|the\s+care))?`, String.raw`request(?:ed)?\s+made\s+by`,
    String.raw`request(?:ed)?\s+from`, String.raw`(?:submitted|referred|ordered|prescribed)\s+by`, 'prescriber', String.raw`request(?:o|e)r(?:\s+name)?`],
  practice: [String.raw`(?:servicing|requested|rendering|performing|treating|approved|service|billing)\s+(?:provider|facility|practice|supplier|vendor|location|agency)(?:\s+name)?`,
    String.raw`(?:dme\s+)?(?:supplier|vendor)(?:\s+name)?`,
    // A drug's supplier is the pharmacy that fills it.
    String.raw`(?:dispensing|filling|servicing|specialty|network|mail[\s-]+order)\s+pharmacy(?:\s+name)?`, String.raw`facility(?:\s+name)?`, String.raw`(?:specialist[’']?s?\s+)?practice(?:\s+name)?`, String.raw`provider(?:\s+(?:name|of\s+service))?`, String.raw`place\s+of\s+service`,
    String.raw`(?:service|care|treatment)\s+location`, String.raw`site\s+of\s+(?:care|service)`,
    String.raw`(?:servicing|rendering|performing|treating|imaging|service|testing)\s+site(?:\s+name)?`, 'location', String.raw`(?:home\s+health\s+)?agency(?:\s+name)?`,
    String.raw`(?:dental|medical|doctor[’']?s|dentist[’']?s|provider[’']?s|treating)\s+office(?:\s+name)?`,
    String.raw`(?:provider|practice|facility)\s+(?:performing|giving|providing)\s+(?:the\s+)?(?:service|care)s?`, String.raw`in-?network\s+(?:provider|facility|practice)`,
    String.raw`where\s+you\s+(?:will\s+|can\s+)?(?:get|receive)\s+(?:the\s+|this\s+|your\s+)?(?:care|service|services|treatment)`,
    String.raw`where\s+(?:the\s+)?(?:care|service|services|treatment|item)\s+(?:is|are|will\s+be)\s+(?:given|provided|done|performed|supplied|received)`,
    // "Care given by", "Who will give the care".
    String.raw`(?:care|services?|treatment|items?)\s+(?:given|provided|furnished|supplied)\s+by`, String.raw`who\s+(?:gives|will\s+give|provides|will\s+provide)\s+(?:the\s+|this\s+|your\s+)?(?:care|services?|treatment|items?)`],
  doctor: [String.raw`(?:treating|servicing|attending|rendering|performing|admitting)\s+(?:doctor|physician|therapist|surgeon|specialist|dentist|orthodontist|oral\s+surgeon|optometrist|chiropractor|podiatrist|psychologist|psychiatrist|counsell?or|nurse\s+practitioner|clinician|practitioner|provider\s+name)`,
    String.raw`(?:doctor|physician|therapist|surgeon|specialist|dentist|orthodontist|oral\s+surgeon|optometrist|chiropractor|podiatrist|psychologist|psychiatrist|counsell?or|nurse\s+practitioner)(?:\s+name)?`,
    // A referral's "Referred to (specialist)".
    String.raw`referred\s+to(?:\s*\((?:specialist|physician|doctor|provider)\))?`],
  // An inpatient notice's "Attending" alone; read after the doctor's labels, "Attending" over "Physician" among them.
  // So is "Rendering" alone.
  attending: ['attending', 'rendering'],
  // A provider's number of ten digits is its NPI ("Billing Provider ID  1023986655"): the value is checked as one.
  npi: [String.raw`(?:servicing\s+|rendering\s+|requested\s+|requesting\s+|supplier\s+|facility\s+|vendor\s+|specialist\s+|prescriber\s+|prescribing\s+|ordering\s+|referring\s+)?(?:provider\s+)?npi(?:\s*(?:number|no\.?|#))?`,
    String.raw`(?:(?:servicing|rendering|billing|performing|requested)\s+)?(?:provider|supplier|facility|vendor)\s+(?:id|identifier|number|no\.?|#)`],
  tin: [String.raw`(?:(?:servicing|rendering|billing|requesting)\s+)?(?:provider|facility|supplier|vendor|practice|agency|group|physician)?\s*(?:federal\s+)?(?:tax\s*(?:id|identification)|employer\s+id(?:entification)?)(?:\s*(?:number|no\.?|#))?`,
    String.raw`(?:provider\s+|facility\s+)?(?:tin|ein|fein)`],
  // A partial approval gives its "Reason for change" (or modification, reduction).
  reason: [String.raw`(?:the\s+|our\s+)?reason(?:s)?(?:\s+for\s+(?:the\s+|our\s+|this\s+)?(?:denial|decision|determination|changes?|modification|reduction|adjustment|correction|re-?processing|overpayment|recoupment|recovery))?`, String.raw`why\s+(?:we|did\s+we)\s+[\w\s]{0,30}?(?:decision|decided?|deny|denied|approved?|authorized?)[^\t:]*`,
    String.raw`why\s+(?:did\s+we|we|do\s+we)\s+(?:say|said)\s+no\??`,
    // Why the plan acted again on a claim: "Why we processed this claim again", "Why we adjusted your claim".
    String.raw`why\s+(?:did\s+)?we\s+(?:re-?processed?|processed?|re-?adjudicated?|adjusted?|changed?|corrected?|reversed?)\b[^\t:]*`,
    String.raw`why\s+(?:was|is|has)\s+(?:my|your|the|this)\s+(?:request|claim|service|item|appeal)\s+(?:been\s+)?(?:denied|not\s+(?:approved|covered))\??`,
    String.raw`why\s+(?:your|the|this)\s+(?:request|claim|service|item)\s+(?:was|is|has\s+been)\s+(?:denied|not\s+(?:approved|covered))`,
    // A claim held, pended or delayed: "Why your claim is on hold", "Why we need more information".
    String.raw`why\s+(?:(?:your|the|this|my)\s+(?:request|claim|service|item|appeal|payment)|we\s+need)\b[^\t:.!?]*\??`,
    String.raw`(?:basis|(?:clinical\s+)?rationale)(?:\s+for\s+(?:the\s+|our\s+|this\s+)?(?:decision|denial|determination))?`,
    String.raw`(?:denial|decision|determination)\s+(?:reason|basis|rationale|explanation)`, String.raw`explanation(?:\s+of\s+(?:the\s+|our\s+)?(?:decision|determination|denial))?`,
    // "What we decided and why", "Our decision and the reasons for it", "Summary of the reasons for our decision".
    String.raw`what\s+we\s+decided\s+and\s+why`, String.raw`(?:our\s+|the\s+)?decision\s+and\s+(?:the\s+)?reasons?(?:\s+for\s+it)?`,
    String.raw`(?:a\s+)?summary\s+of\s+(?:the\s+)?reasons?\s+for\s+(?:our|the|this)\s+(?:decision|denial|determination)`,
    String.raw`why\s+(?:is|was|are|were)\s+(?:this|it|these|the\s+\w+)\s+not\s+(?:covered|approved|paid(?:\s+for)?)\??`, String.raw`why\s+we\s+are\s+not\s+(?:approving|covering|paying\s+for)\b[^\t:]*`,
    // The reason in the plainest words: "Why", "Here is why:", "How we decided:".
    'why', String.raw`here\s+is\s+why`, String.raw`how\s+we\s+(?:decided|made\s+(?:our|this|the)\s+decision)`],
  appealBy: [String.raw`appeal\s+(?:deadline|by|due(?:\s+date)?|by\s+date)`, String.raw`appeal\s+(?:filing|request|submission)\s+(?:deadline|due\s+date|date|limit)`, String.raw`(?:deadline|last\s+day|date)\s+(?:to|for)\s+(?:file\s+an\s+|filing\s+an\s+|request(?:ing)?\s+an\s+|submit(?:ting)?\s+an\s+)?appeal`,
    String.raw`appeal\s+(?:request\s+)?(?:must\s+be\s+)?(?:received|filed|submitted)\s+(?:by|no\s+later\s+than)`, String.raw`(?:file|request|submit|ask\s+for)\s+(?:an?\s+|your\s+)?(?:appeal|review|reconsideration)\s+by`,
    // "Ask us to look again by".
    String.raw`(?:ask\s+(?:us\s+)?to\s+)?(?:look\s+again|reconsider|review\s+(?:it|this)\s+again)\s+by`,
    // The next step after a plan's own appeals: "Request external review by Jan 17, 2027".
    String.raw`(?:file|request|submit|ask\s+for)\s+(?:an\s+|your\s+)?(?:external|independent)\s+(?:medical\s+)?review\s+by`,
    // A plan that calls its appeal a review or a reconsideration.
    String.raw`(?:last\s+day|deadline|date)\s+(?:to|for)\s+(?:request(?:ing)?|ask(?:ing)?\s+for|fil(?:e|ing))\s+(?:a\s+|an\s+)?(?:review|appeal|reconsideration|redetermination)`,
    String.raw`(?:review|reconsideration|redetermination)\s+(?:deadline|due\s+date|request\s+deadline)`,
    // "Reconsideration Must Be Requested By", "Appeal must be filed before".
    String.raw`(?:appeal|reconsideration|redetermination|review)s?\s+(?:request\s+)?must\s+be\s+(?:requested|received|filed|submitted|made|sent)\s+(?:by|before|no\s+later\s+than)`],
};

const PLAN_LABELS = [String.raw`(?:(?:member[’']?s\s+)?health|insurance|benefit|medical|dental|pharmacy)\s+plan(?:\s+name)?`, String.raw`plan\s+name`, String.raw`insur(?:er|ance\s+company)`];
const PLAN_LABEL_CELL = new RegExp(`^(?:${PLAN_LABELS.join('|')})\\s*:?$`, 'i');
const SERVICING_NPI = String.raw`(?:servicing|rendering|requested|specialist|supplier|facility|vendor|treating|performing)\s+(?:provider\s+)?npi(?:\s*(?:number|no\.?|#))?`;
const LETTER_LABEL_CELL = new RegExp(`^(?:\\d{1,2}[a-z]?\\.?\\s+)?(?:${Object.values(LETTER_LABELS).flat().join('|')}|(?:member|patient)(?:\\s+(?:name|id))?|date(?:\\s+(?:request\\s+)?received)?)\\s*[:#]?$`, 'i');
// A number wrapped in its cell after a hyphen ("BHP-UM-" over "2209187") is one number.
KIND_READERS.authNo = (text) => KIND_READERS.memberId(text.replace(/(?<=[A-Za-z0-9]-)\s+(?=[A-Za-z0-9])/g, ''));
const REVIEWS_FOR = /^.*?\b(?:(?:utilization|care|case|medical|benefits?|claims?|pharmacy)\s+(?:management|review|administration|administrator)|reviewing|reviewer|administered|administrator|review\s+agent|delegated\s+(?:reviewer|vendor))\s+(?:for|of)\s+(?:the\s+)?(?=\S)/i;
// Where care is given, as a letter names it: an organisation, never a setting ("Outpatient") nor a doctor
// ("Rendering Provider: Anneliese Ostrowski, MD").
const CARE_SETTING = /^(?:(?:in|out)[\s-]?patient|office|home|telehealth|virtual|ambulatory|emergency(?:\s+room)?|er|hospital|clinic|facility|inpatient\s+\w+|outpatient\s+\w+|\d{2})$/i;
// A name set in one cell with the next label and its value ("Cascade Mobility Equipment Determination Denied") ends before the label.
// The last such label counts: a name may hold a label's word ("Cascade Mobility Equipment"). A cell that
// starts with a label and its value holds no name at all.
function beforeLetterLabel(text) {
  const found = new RegExp(String.raw`(?:^|\s)(?:${Object.values(LETTER_LABELS).flat().join('|')})(?![\w-])\s*[:#]?\s+\S`, 'gi');
  let cut = -1;
  for (let match = found.exec(text); match; match = found.exec(text)) {
    const start = match.index + (match[0].match(/^\s*/)[0].length);
    if (/[A-Z]/.test(text[start])) cut = match.index;
    found.lastIndex = start + 1;
  }
  return cut < 0 ? text : text.slice(0, cut);
}
KIND_READERS.carePlace = (text) => {
  // The next column's heading beside a heading wrapped over two lines ("RENDERING" over "PROVIDER") names no place.
  if (isLetterLabel(text)) return '';
  const name = organisationValue(beforeLetterLabel(text));
  // Nor an office of the plan under its letterhead ("Provider Payment Integrity").
  return name && !CARE_SETTING.test(name) && !doctorValue(name) && !OFFICE_LINE.test(name) ? name : '';
};
KIND_READERS.careDoctor = (text) => doctorValue(text);
// A sentence going on in the next column ("Visits approved" beside "for Specialist Care.") is no count's value.
KIND_READERS.countText = (text) => (/^\s*\p{Ll}/u.test(text) ? '' : collapse(text));
// A quantity given for a span of time ("16 tablets per 30 days", "1 injector every 56 days") is a supply limit,
// no count of services.
const SUPPLY_RATE = /^\D*\d{1,4}\s+(?:[\p{L}-]+\s+){0,2}(?:per|every|each|a|\/)\s*(?:\d{1,3}\s+)?(?:days?|weeks?|months?|years?|fills?|refills?)\b/iu;
// A label's word that starts a sentence ("Services must be given within the dates shown.") has no value after it.
const SENTENCE_GOES_ON = /^(?:must|will|would|may|might|can|could|should|shall|is|are|was|were|has|have|had|do|does|did|need|needs|require|requires|depend|depends)\b/;
// Nor does a label's word that starts a longer label ("Service" of "Service date:").
KIND_READERS.serviceText = (text) => (SENTENCE_GOES_ON.test(text.trim()) || /^[^:]{0,30}:$/.test(text.trim()) ? '' : collapse(text));
const isLetterLabel = (text) => LETTER_LABEL_CELL.test(text.trim()) || /:$/.test(text.trim());

// "This letter is not a denial" says what the letter is not.
const DENIED_WORDS = /\b(?:denied|(?<!\bnot\s+an?\s+)denial|deny|not\s+(?:approved|authorized|certified|covered)|non-?certified|adverse|unfavou?rable|declined|rejected|(?:cannot|can[’']t|unable\s+to|decided\s+not\s+to)\s+(?:approve|authorize|cover|pay\s+for))\b/i;
// An inpatient stay "is certified"; a "board certified" doctor approves nothing.
const APPROVED_WORDS = /\b(?:approved|(?<!\bnot\s+an?\s+)approval|authorized|has\s+been\s+approved|is\s+approved|we\s+approved|(?:is|are|was|were|been|we\s+have|we)\s+certified)\b/i;
// A letter that decides nothing yet says so; "for more information, call us" is no such word.
const UNDECIDED_WORDS = /\b(?:not\s+an?\s+(?:approval|denial)\s+(?:or|nor)\s+an?\s+(?:approval|denial)|neither\s+an?\s+(?:approval|denial)\s+nor\s+an?\s+(?:approval|denial)|pending|pended|in\s+review|under\s+review|cannot\s+(?:yet\s+)?(?:decide|make\s+a\s+decision)|not\s+yet\s+(?:decided|made|able|reviewed)|(?:need|needs|needed|require|requires|requested)\s+(?:more|additional)\s+information|(?:more|additional)\s+information\s+(?:is\s+)?(?:needed|required)|request\s+for\s+(?:more|additional)\s+information|(?:need|needs|needed|taking|take|takes)\s+(?:more|additional|extra)\s+time|(?:more|additional|extra)\s+time\s+(?:is\s+)?needed|(?:time|review|decision)\s+extension|extension\s+of\s+(?:time|the\s+(?:review|time|deadline)))\b/i;
// A service that needs no authorization: the plan closes the request, deciding nothing and issuing no number.
const NO_AUTH_NEEDED = /\b(?:(?:does|do|will)\s+not\s+(?:need|require)|(?:doesn|don)[’']t\s+(?:need|require))\s+(?:an?\s+)?(?:prior\s+)?(?:authorization|approval|precertification|pre-?certification|pre-?approval)\b|\b(?:no|not)\s+(?:prior\s+)?(?:authorization|approval|precertification|pre-?certification)\s+(?:is\s+)?(?:needed|required)\b/i;
// A sentence that states the decision outweighs words of a decision still to come.
const DECIDED_SENTENCE = /\b(?:we\s+(?:have\s+)?(?:approved|denied|authorized|certified)|(?:has|have)\s+been\s+(?:approved|denied|authorized|certified|not\s+approved)|(?:is|are|was|were)\s+(?:approved|denied|authorized|certified|not\s+approved|not\s+covered)|decided\s+not\s+to|(?:cannot|unable\s+to)\s+(?:approve|cover|pay))\b/i;
// A decision's own words as a label's value gives them ("Not approved", "Certified as requested", "Pending",
// "More time needed").
const DECISION_VALUE = /^(?:(?:partially\s+|fully\s+)?(?:approved|authorized|certified|covered|granted|favou?rable|overturned|reversed)|denied|(?:(?:denial|decision)\s+)?(?:upheld|overturned|reversed)|(?:not|non)[\s-]?(?:approved|authorized|certified|covered)|adverse|unfavou?rable|declined|rejected|pend(?:ing|ed)|in\s+review|under\s+review|more\s+information|additional\s+information|(?:more|additional|extra)\s+time|(?:time\s+)?extension|extended|incomplete|withdrawn|cancell?ed|dismissed|closed|open|requested|received)\b/i;
// A form's boxes to tick ("[ ] Approved  [ ] Approved in part  [X] Denied"): the ticked one.
const TICKED = /(?:\[\s*[xX✓✔]\s*\]|[☒☑✓✔■])\s*([A-Za-z][^[☐☒☑□■]*?)\s*(?=\[|[☐☒☑□■]|$)/;
const TICK_ALONE = /^(?:\[\s*[xX✓✔]\s*\]|[☒☑■])$/;
KIND_READERS.decision = (text) => {
  const ticked = TICKED.exec(collapse(text));
  const value = ticked ? ticked[1] : collapse(text);
  return DECISION_VALUE.test(value) ? value : '';
};

// A decision ticked among its choices on a line of boxes, each box a cell of its own: "[ ] Approved  [X] Denied".
function tickedDecision(layout) {
  for (const line of layout.lines) {
    if (!/\[\s*\]|[☐□]/.test(line.text)) continue;
    const ticked = line.cells.map((cell) => (TICKED.test(collapse(cell.text)) ? KIND_READERS.decision(cell.text) : '')).find(Boolean);
    if (ticked) return ticked;
    // A ticked box alone in its cell, its word under it or wrapped back to where the choices start.
    const box = line.cells.find((cell) => TICK_ALONE.test(collapse(cell.text)));
    const next = layout.lines[line.index + 1];
    const under = box && next && next.page === line.page && next.top - line.top <= 1.6 * line.height
      ? next.cells.find((cell) => overlapOf(cell, box) > 0 || Math.abs(cell.left - box.left) < line.height || Math.abs(cell.left - line.cells[0].left) < line.height) : null;
    if (under) return KIND_READERS.decision(under.text);
  }
  return '';
}

// A decision stated under its label, or ticked among its choices.
const labelledDecision = (layout) => readLabel(layout, LETTER_LABELS.decision, 'decision', { isLabel: isLetterLabel }) || tickedDecision(layout);

function letterDecision(layout, text, stated) {
  const labelled = labelledDecision(layout);
  if (labelled) {
    // "Denial overturned": the appeal's answer names the denial it reverses.
    if (/\b(?:overturned|reversed)\b/i.test(labelled)) return 'Approved';
    if (DENIED_WORDS.test(labelled)) return 'Denied';
    // An appeal's answer: a denial upheld stands; one overturned is approved.
    if (/^(?:(?:denial|decision)\s+)?upheld\b/i.test(labelled)) return 'Denied';
    if (/^(?:(?:partially\s+|fully\s+)?(?:approved|authorized|certified|covered|granted|favou?rable|overturned|reversed))\b/i.test(labelled)) return 'Approved';
    return 'Other letter';
  }
  if (stated) return 'Other letter';
  const headed = headingDecision(layout);
  if (headed) return headed;
  if ((UNDECIDED_WORDS.test(text) || NO_AUTH_NEEDED.test(text)) && !DECIDED_SENTENCE.test(text)) return 'Other letter';
  const denied = DENIED_WORDS.exec(text);
  const approved = APPROVED_WORDS.exec(text);
  if (denied && (!approved || denied.index < approved.index)) return 'Denied';
  return approved ? 'Approved' : 'Other letter';
}

// The letter's own date: labelled, else the first line at its head that is a date alone.
const OTHER_DATE_LABEL = /\b(?:birth|dob|born|service|admi(?:ssion|tted)|discharge\w*|effective|expir\w*|received|due|start|begin\w*|end|from|through|thru|until|valid|appeal|deadline)\b[^0-9]{0,12}:?$/i;

// "Notice 01/20/2026" under a notice's title is its date too.
const OWN_DATE = /^(?:(?:notice|letter)(?:\s+date)?|date|dated|issued)[:\s]+/i;
function letterDateOf(layout) {
  const labelled = readLabel(layout, LETTER_LABELS.letterDate, 'date', { isLabel: isLetterLabel });
  if (labelled) return labelled;
  const dear = layout.lines.findIndex((line) => /^(?:dear|to whom)\b/i.test(line.text));
  const head = layout.lines.slice(0, dear < 0 ? 15 : dear);
  head.forEach((line, i) => {
    line.afterOtherDate = i > 0 && OTHER_DATE_LABEL.test(collapse(head[i - 1].text));
  });
  for (const [i, line] of head.entries()) {
    const above = i > 0 ? head[i - 1] : null;
    // In a grid of labels over values, the label over a date says whose date it is.
    const labelOver = (cell) => (above && above.cells.length > 1 ? above.cells.find((other) => overlapOf(other, cell) > 0) : null);
    const ownDateOver = line.cells.some((cell) => {
      const over = labelOver(cell);
      return over && /\bdate\b/i.test(over.text) && !OTHER_DATE_LABEL.test(collapse(over.text));
    });
    // A date under its own label (a birth date on a form) is not the letter's; a date that says it is the
    // letter's ("Date: Jul 21, 2026") is, under a title beside it ("Notice of Appeal Decision").
    if (line.afterOtherDate && !ownDateOver && !line.cells.some((cell) => OWN_DATE.test(cell.text))) continue;
    for (const cell of line.cells) {
      if (OTHER_DATE_LABEL.test(cell.text)) break;
      const over = labelOver(cell);
      if (over && OTHER_DATE_LABEL.test(collapse(over.text)) && !OWN_DATE.test(cell.text)) continue;
      const bare = cell.text.replace(OWN_DATE, '');
      const day = dateOf(bare);
      if (day) return day;
      // A cell of dates alone ("June 2, 2025 06/02/2025"): the first.
      const dates = printedDates(bare);
      if (dates.length && dates[0].date && !/[A-Za-z0-9]/.test(dates.reduceRight((rest, found) => rest.slice(0, found.index) + rest.slice(found.end), bare))) {
        return dates[0].date;
      }
    }
  }
  return '';
}

// "valid for 1 service from April 14, 2025 through May 14, 2025"
// "It covers 1 study …, done between July 14, 2025 and October 12, 2025": an approval's own sentence.
const APPROVAL_COVERS = String.raw`(?:it|this\s+(?:approval|authorization|certification)|the\s+(?:approval|authorization|certification))\s+(?:covers|allows|includes)`;
const VALID_RANGE = new RegExp(String.raw`(?:valid|approved|authorized|good|${APPROVAL_COVERS})\b[^.]{0,80}?\b(?:from\s+(${PRINTED_DATE_SRC})\s*(?:to|through|thru|until|-|–)\s*(${PRINTED_DATE_SRC})|between\s+(${PRINTED_DATE_SRC})\s+and\s+(${PRINTED_DATE_SRC}))`, 'i');
// "approved 8 visits", "authorized 1 sleep study", "valid for up to 12 physical therapy sessions".
const COUNT_IN_SENTENCE = new RegExp(String.raw`\b(?:valid|approved|authorized|certified|${APPROVAL_COVERS})\s+`
  + /(?:for\s+)?(?:up\s+to\s+)?(\d{1,3})\s+(?:[a-z][\w-]*\s+){0,3}?(?:visits?|services?|units?|days?|sessions?|treatments?|stud(?:y|ies)|procedures?|tests?|months?|rentals?|injections?|scans?|surger(?:y|ies))\b/.source, 'i');
// "approved 8 visits of occupational therapy at …"
const COUNTED_SERVICE = /\b(?:approved|authorized)\s+(?:up\s+to\s+)?\d{1,3}\s+(?:visits?|sessions?|units?|treatments?|days?)\s+(?:of|for)\s+([A-Za-z][\w ,/'-]{3,60}?)(?=\s+at\b|\s+with\b|\s+from\b|,|\.)/i;
const FOR_SERVICE = /\b(?:request(?:ed)?|approved|approval|denied|coverage|authorization)\b(?:[^.]|(?<=\b(?:Dr|Mr|Mrs|Ms|St))\.){0,120}?\bfor\s+(?:an?\s+|the\s+|your\s+)?(?!(?:the\s+)?services?\s+(?:below|listed|above)|this\s+service|items?\s+(?:below|listed)|(?:on|in|at|by|to|with)\s|(?:use|them|it|this|that|these|those)\b)([A-Za-z][\w ,/'-]{3,80}?)(?=\s*\(|,|\.|\s+which\b|\s+from\b|\s+at\b|\s+on\b|\s+that\b|\s+has\b|\s+is\b)/;
// "…the service requested by you or your doctor:" over the service's own lines.
const SERVICE_INTRO = /\b(?:services?|items?|treatment|procedure)\b[^:]*:$/i;
// "the request from Dr. Olivia Brandt of Eastside Neurology Associates", "which Dr. Victor Almeida of Granite Spine Institute asked us to approve".
const CREDENTIALED_NAME_SRC = String.raw`[A-Z][\w'-]*(?:\s+(?:[A-Z][\w'-]*|[A-Z]\.)){1,3},\s+(?:MD|DO|NP|PA-C|PA|DPM|DDS|DMD|OD|DC|PhD|PsyD|FNP|APRN)`;
const DOCTOR_NAME_SRC = String.raw`(?:Dr\.|Doctor)\s+[A-Z][\w'-]*(?:\s+[A-Z][\w'-]*){0,2}`;
const ORG_NAME_SRC = String.raw`[A-Z][\w&'-]*(?:\s+(?:[A-Z&][\w&'-]*|of|and))*`;
// Read on the letter's lines: a practice named last on its line ("requested by Dr. Ada Lin, Bayside Sleep Center")
// ends there, not in the next line's first word.
const ORG_ON_LINE_SRC = ORG_NAME_SRC.replace(/\\s\+/g, String.raw`[^\S\n]+`);
const REQUESTER_IN_SENTENCE = [
  new RegExp(String.raw`\b(?:request(?:ed)?|referral|sent)\s+(?:from|by)\s+(${DOCTOR_NAME_SRC})(?:(?:\s+(?:of|at|from)|,)[^\S\n]+(${ORG_ON_LINE_SRC}))?`),
  new RegExp(String.raw`\b(${DOCTOR_NAME_SRC})(?:\s+(?:of|at|from)\s+(${ORG_ON_LINE_SRC}))?,?\s+(?:asked|requested|sent|submitted|referred)\b`),
  // The member's own clinician named in apposition: "the appeal that your surgeon, Marguerite Osei, MD, filed for you".
  new RegExp(String.raw`\byour\s+(?:doctor|physician|surgeon|provider|prescriber|specialist|dentist|therapist|clinician),\s+(${DOCTOR_NAME_SRC}|${CREDENTIALED_NAME_SRC}),\s+(?:asked|requested|sent|submitted|filed|referred)\b`),
];
const SERVICE_AT = /\bat\s+((?:St\.\s+)?[A-Z][\w&'-]*(?:\s+[A-Z&][\w&'-]*){0,5})\s*(?:,|\.(?=\s|$)|\(|$|\s+(?:on|for|from|in|by|between|with)\b)/g;
// Who asked, at the head of the sentence that asks ("Rashida Obuya, MD asked us to cover …", "Cascade Bone & Joint
// Surgeons asked us to approve …"), and the clinician it names to give the care ("… at Eastshore Advanced Imaging
// with Conrad Delacroix, MD (NPI 1619047735)").
const ASKER_IN_SENTENCE = /(?:^|[.!?:]\s+)((?:Dr\.\s+)?[A-Z][\w'&-]*(?:,?\s+(?:[A-Z&][\w'&-]*|[A-Z]\.|of|and)){1,6}?)\s+(?:asked|requested)\s+(?:us|that\s+we)\b/;
const ASKED_WITH = /\bwith\s+((?:Dr\.\s+)?[A-Z][\w'-]+(?:\s+[A-Z][\w'.-]*){1,3}(?:,\s*[A-Z][A-Za-z-]{1,5})?)(?=\s*[(.,;]|\s+at\b|$)/;
// The sentence that asks, whatever it names ("We received a request to cover the care described in your file at …").
const ASKING = /\b(?:asked|requested|(?:a|the|your)\s+request)\s+(?:us\s+|that\s+we\s+)?(?:to\s+)?(?:approve|authori[sz]e|cover|pre-?certify)(?=\s+\w)/i;
// A sentence ends at a full stop, never one of a title ("Dr.", "St.") or a figure ("0.75 mL").
const SENTENCE_END = /(?<!\b(?:Dr|Mr|Mrs|Ms|St|Mt|Ft))\.(?=\s+[A-Z(]|\s*$)/;
// { asker, place, doctor } of the sentence that asks for the care ("… asked us to cover Sleep study at Delta Sleep
// Diagnostics with Kyle Brandt, PT"); each may be ''. The place the sentence names is a place, however it is called.
function askingSentence(flat) {
  const asker = (ASKER_IN_SENTENCE.exec(flat) || [])[1] || '';
  const asked = ASKING.exec(flat);
  const sentence = asked ? flat.slice(asked.index).split(SENTENCE_END)[0] : '';
  const place = [...sentence.matchAll(SERVICE_AT)].map((found) => found[1]).find((name) => organisationValue(name) && !doctorValue(name)) || '';
  return {
    asker: personValue(asker) || (providers().readsAsOrganisation(asker) ? organisationValue(asker) : ''),
    place: place ? organisationValue(place) : '',
    doctor: doctorValue((ASKED_WITH.exec(sentence) || [])[1] || ''),
  };
}
// Who gives the care, as a sentence names it: "Brightwater Home Health Services will provide the visits",
// "the equipment will be supplied by Northgate Medical Supply".
const GIVES_CARE = [
  new RegExp(String.raw`(${ORG_NAME_SRC})\s+(?:will|is\s+to|is\s+going\s+to)\s+(?:provide|perform|furnish|supply|deliver|give|render|administer)\b`),
  new RegExp(String.raw`\b(?:will\s+be|is|are|to\s+be)\s+(?:provided|performed|furnished|supplied|delivered|given|rendered|administered)\s+by\s+(${ORG_NAME_SRC})`),
];
// "We have decided not to pay for the non-emergency ambulance transport you received …".
// "our decision not to cover an attended sleep study (polysomnography, CPT 95810) that …": what it is, in brackets, goes with it.
// What an exception lets the member have: "approved a gap exception for pediatric neuro-ophthalmology visits".
const EXCEPTION_FOR = /\bexceptions?\s+for\s+(?:an?\s+|the\s+|your\s+)?(?!(?:this|that|these|those|it|them|you|your)\b)([A-Za-z][\w ,/'-]{3,80}?)(?=\.|,|;|\s+(?:at|with|from|by|until|through)\b)/i;
const DISAGREE_HEADING = String.raw`if\s+you\s+(?:disagree|do\s+not\s+agree|don[’']t\s+agree)(?:\s+with\s+[^\t:.,]{1,40})?`;
const DISAGREE_BY = new RegExp(String.raw`\b(?:call|write|contact|tell|send|ask)\b[^.]{0,120}?\bby\s+(${PRINTED_DATE_SRC})`, 'i');
// The service named in apposition: "The service, laparoscopic cholecystectomy at an outpatient surgery center, is now covered".
const NAMED_SERVICE = /\bthe\s+(?:service|care|procedure|surgery|treatment|item|test|drug|medication|equipment)s?\s*,\s+([A-Za-z][^,;.]{3,120}?)\s*,\s+(?:is|are|was|were|has\s+been|have\s+been|will\s+be)\b/i;
const NOT_PAID_SERVICE = /\b(?:not\s+(?:to\s+)?(?:pay\s+for|cover(?:\s+for)?)|deny(?:ing)?\s+(?:payment|coverage)\s+for|denied\s+(?:payment|coverage)\s+for)\s+(?:the\s+|your\s+|an?\s+)?([A-Za-z][\w ,/'-]{3,80}?(?:\s*\([^()]{1,60}\))?)(?=\s+(?:you|that|which|on|from|at|provided|given|received|billed)\b|,|\.|\s*\()/i;
// "the transport you received on 3 July 2025 from Tri-County Ambulance Service", "billed by Northgate Medical Supply".
const CARE_FROM = new RegExp(String.raw`\b(?:you\s+(?:received|got|had)\b[^.]{0,40}?\bfrom|(?:billed|provided|furnished|supplied|performed)\s+by)\s+(?:the\s+)?(${ORG_NAME_SRC})`);
// "the claim from Riverbend Imaging Center for MRI of the lumbar spine (72148)": a claim's provider and its
// service, the code in brackets kept with it.
const CLAIM_FROM_FOR = new RegExp(String.raw`\bclaims?\s+(?:from|by|of)\s+(?:the\s+)?(${ORG_NAME_SRC})\s+for\s+(?:an?\s+|the\s+|your\s+)?([A-Za-z][\w ,/'-]{3,80}?(?:\s*\([^()]{1,40}\))?)(?=\s*[.,;]|\s+(?:on|that|which|you|received|provided|given)\b)`);
// A plan's notice to a practice that it paid too much and will take it back ("Overpayment Notice", "Notice of Recoupment"):
// the claim it speaks of was decided before.
const OVERPAYMENT_TITLE = /\b(?:overpayment|recoupment)\s+(?:notice|letter|refund\s+request|recovery\s+(?:notice|letter)|determination)\b|\bnotice\s+of\s+(?:overpayment|recoupment|intent\s+to\s+(?:offset|recoup))\b/i;
// A claim held until the plan has what it asked for.
const CLAIM_HELD = /\b(?:pended|on\s+hold|(?:need|needs|needed|request(?:s|ing)?)\s+(?:more|additional|further)\s+information)\b/i;
// A claim adjusted after it was paid ("We have adjusted the claim above") is acted on again too.
const REPROCESSED = /\b(?:re-?processed|re-?adjudicated|processed\s+(?:\w+\s+){0,3}again|adjusted\s+(?:this|the|your)\s+claim)\b/i;
// A letter signed for the plan: the plan's name on the lines under its closing ("Sincerely," over "Claims
// Resolution Unit" over "Tamarack Valley Health Plan").
const CLOSING = /^(?:sincerely|regards|best\s+regards|respectfully|thank\s+you)\b[^.]*,?$/i;
function signedPlan(layout) {
  const at = layout.lines.findIndex((line) => CLOSING.test(collapse(line.text)));
  if (at < 0) return '';
  for (const line of layout.lines.slice(at + 1, at + 4)) {
    const text = collapse(line.text);
    const name = PLAN_NAME_WORDS.test(text) && /\b(?:plan|health|insurance|assurance|mutual|benefits|care|medicaid|medicare)$/i.test(text) ? planValue(text) : '';
    if (name) return name;
  }
  return '';
}

// A number a sentence gives: "under claim number 2025-188-40217-00", "your authorization number is PA-7781".
const NUMBER_IN_SENTENCE = /\b(?:claim|authorization|auth|reference|request|case|approval|tracking)\s+(?:number|no\.?|#)\s*(?:is\s+)?[:,]?\s*((?=[A-Za-z0-9-]*\d)[A-Za-z0-9]+(?:-[A-Za-z0-9]+)*)/i;
// A deadline given in the paragraph that offers the appeal: "… ask us for a reconsideration. We must receive your written request by 30 September 2025."
// Only a date by which the request must be made: a date by which the plan answers it is none.
// "… you can ask us to look again. We must receive your request by …": an appeal in plain words.
const LETTER_APPEAL_BY = new RegExp(String.raw`\b(?:appeal|reconsideration|redetermination|(?:external|independent)\s+review|(?:look|review\s+(?:it|this|our\s+decision))\s+again|reconsider)\b[^]{0,160}?\b(?:must|should|need\s+to)\s+(?:be\s+)?(?:receive[sd]?|file[sd]?|submit(?:ted)?|sen[dt]|made|request(?:ed)?|mail(?:ed)?|postmarked)\b[^.]{0,40}?\b(?:by|before|no\s+later\s+than|on\s+or\s+before)\s+(${PRINTED_DATE_SRC})`, 'i');
// "… in writing. Appeal deadline: 03/21/2026.": a label and its date set in a paragraph's running words.
const APPEAL_LABEL_IN_TEXT = new RegExp(String.raw`(?:^|[.!?]\s+)(?:appeal|reconsideration|review)\s+(?:deadline|due\s+date)\s*:\s*(${PRINTED_DATE_SRC})`, 'i');
const NO_PAY = /\b(?:you\s+(?:will\s+)?owe\s+nothing\b|you\s+do\s+not\s+have\s+to\s+pay|you\s+don[’']t\s+have\s+to\s+pay|you\s+are\s+not\s+responsible\s+for\s+pay|you\s+(?:do\s+not|don[’']t)\s+owe\b|you\s+are\s+not\s+(?:financially\s+)?(?:responsible|liable)\s+for\s+(?:the|this|these|any)\b)[^.]*\./i;
// The paragraph under a heading of what the member pays ("What this means for what you pay"), where it says they owe nothing.
const NO_PAY_HEADINGS = [String.raw`what\s+(?:this|the\s+decision)\s+means\s+for\s+(?:what\s+)?you\s+(?:pay|owe)`, String.raw`what\s+you\s+(?:may\s+|will\s+)?(?:pay|owe)(?:\s+(?:the|your)\s+(?:provider|doctor|practice|facility|supplier|hospital|pharmacy))?`,
  String.raw`(?:do|will)\s+(?:i|you)\s+(?:have\s+to\s+pay|owe\s+anything)\??`];
// "… asked us to approve Laparoscopic sleeve gastrectomy (CPT 43775) for you.": what was asked for, its code in brackets with it.
// "We received a request to cover Home oxygen: stationary concentrator (E1390) and portable gaseous system (E0431) at …":
// a drug's strength ("0.75 mL") and the codes in brackets go with it; a provider's number in brackets does not.
const ASKED_TO_APPROVE = new RegExp(String.raw`\b(?:asked|requested|(?:a|the|your)\s+request)\s+(?:us\s+|that\s+we\s+)?(?:to\s+)?(?:approve|authori[sz]e|cover|pre-?certify)\s+(?:an?\s+|the\s+|your\s+)?`
  + String.raw`(?!(?:on|in|at|by|for|this|that|it|them)\b(?!-)|(?:the\s+)?(?:care|services?|items?)\s+(?:described|listed|below|above|shown|in)\b)`
  + String.raw`([A-Za-z](?:[\w ,/'&+-]|\.(?=\d)|:(?=\s+[a-z])|\s*\((?!NPI\b|tax\b|TIN\b)[^()]{1,40}\)){3,100}?)`
  + String.raw`(?=\s+for\s+(?:you|your|the\s+member|this\s+member)\b|\s*[.;](?!\d)|\s*\((?:NPI|tax|TIN)\b|\s+(?:on|at|from|which|that|to\s+be)\b)`, 'i');
// "You may appeal within 60 days from the date of this letter", "You have 60 days from the date on this notice to ask for an appeal".
// "Your doctor, Dr. Omar Reyes, asked for an MRI.": what was asked for, never more information or an appeal.
const ASKED_FOR = /\basked\s+(?:us\s+)?for\s+(?:an?\s+|the\s+)?(?!(?:more|additional|an?\s+(?:appeal|review|reconsideration)|information|records|notes|your|a\s+copy|this|that|it|them|on|in|at|by|to|with)\b)([A-Za-z][\w ,/'-]{2,80}?(?:\s*\([^()]{1,40}\))?)(?=\s*[.,;]|\s+(?:for\s+you|on|at|from|which|that|to\s+be)\b)/;
const APPEAL_WITHIN = /\bwithin\s+(\d{1,3})\s+(?:calendar\s+)?days\s+(?:from|of|after)\s+the\s+date\s+(?:of\s+|on\s+)?(?:this|the)\s+(?:letter|notice)|\b(?:have|has|get)\s+(\d{1,3})\s+(?:calendar\s+)?days\s+(?:from|of|after)\s+the\s+date\s+(?:of\s+|on\s+)?(?:this|the)\s+(?:letter|notice)\s+to\s+(?:[a-z]+\s+){0,4}?(?:appeal|reconsideration|redetermination|review)\b/i;

// The service's own words end where the sentence names who asked for it.
// A sentence's aside giving the code ("… (procedure code 70553).") is no part of the service; a labelled
// value keeps its code as printed ("Service: MRI of the right shoulder (CPT 73221)").
const cleanService = (text, { labelled = false } = {}) => {
  const service = collapse(text).replace(/\s+(?:requested|ordered|prescribed|referred|submitted)\s+by\s+.*$/i, '').replace(/^(?:medical|outpatient\s+services?)\s*,\s*/i, '');
  // "… primary for services from 07/01/2025": a word for any care names no service.
  if (/^(?:the\s+)?(?:services?|care|treatments?|items?|claims?|benefits?)$/i.test(service)) return '';
  // An exception is the approval's own name ("network gap exception"): the service is what it is for.
  if (/\bexceptions?$/i.test(service)) return '';
  return labelled ? service : service.replace(/\s*\((?:procedure\s+)?(?:code|cpt)[^)]*\)\s*$/i, '');
};

// A plan's letter to a practice's office: the organisation it is addressed to, an "Attn:" line and its street
// under it. '' when the letter is addressed to no organisation so.
function officeAddressed(layout) {
  const lines = layout.lines.filter((line) => line.page === layout.lines[0].page && !line.table).slice(0, 16);
  for (const [i, line] of lines.entries()) {
    if (/^(?:dear|to whom)\b/i.test(line.text.trim())) break;
    for (const cell of line.cells) {
      const under = (k) => lines[k] && lines[k].top - lines[k - 1].bottom < 1.2 * lines[k].height
        ? lines[k].cells.find((other) => Math.abs(other.left - cell.left) < 0.5 * line.height) : null;
      const attn = under(i + 1);
      const street = attn && under(i + 2);
      const name = collapse(cell.text);
      if (attn && street && /^att(?:n|ention)\b/i.test(attn.text.trim()) && ADDRESS_START.test(street.text.trim())
        && providers().readsAsOrganisation(name) && organisationValue(name)) return organisationValue(name);
    }
  }
  return '';
}

// Each cell's text with what wraps in it on the lines under it ("… must be received by July" over "26, 2026."
// beside another column's cells): a sentence set in a table's cell, whole.
function cellTexts(layout) {
  const taken = new Set();
  const texts = [];
  for (const line of layout.lines) {
    for (const cell of line.cells) {
      if (taken.has(cell)) continue;
      const parts = [cell.text];
      for (let above = line, at = cell; ;) {
        const next = layout.lines[above.index + 1];
        if (!next || next.page !== above.page || next.top - above.top > WRAPPED_PITCH * above.height) break;
        const under = next.cells.find((other) => Math.abs(other.left - at.left) < 0.5 * next.height);
        if (!under) break;
        taken.add(under);
        parts.push(under.text);
        above = next;
        at = under;
      }
      if (parts.length > 1) texts.push(collapse(parts.join(' ')));
    }
  }
  return texts;
}

// A plan's name in large type wrapped at its letterhead ("Tidewater Community Health" over "Plan", an address in
// small type beside them): the word that ends it, set at its left in type as large, close under it.
function planWrappedAtHead(layout, plan) {
  const line = layout.lines.slice(0, 8).find((item) => item.cells.some((cell) => collapse(cell.text) === plan));
  if (!line || PLAN_TAIL.test(plan.split(/\s+/).pop())) return '';
  const cell = line.cells.find((item) => collapse(item.text) === plan);
  const size = cell.words[0].height;
  for (const next of layout.lines.slice(line.index + 1, line.index + 4)) {
    if (next.page !== line.page || next.top - line.top > WRAPPED_PITCH * size) break;
    const tail = next.cells.find((other) => Math.abs(other.left - cell.left) < 0.5 * size && Math.abs(other.words[0].height - size) < 0.15 * size);
    if (tail) return PLAN_TAIL.test(collapse(tail.text)) ? ` ${collapse(tail.text)}` : '';
  }
  return '';
}

// A heading in capitals set beside the paragraph's last line (a sidebar's "WHAT YOU CAN DO NEXT") is the next section's.
const HEADING_RUN_ON = /([.!?])\s+(?:[A-Z][A-Z'’-]*\s+){1,7}[A-Z][A-Z'’-]*$/;

// A whole sentence at the margin set between a line and the indented lines it brings in (fine print put
// between blocks) is none of them: that sentence's line, for what stands under it to be read.
function finePrintUnder(layout, line) {
  const [next, after] = [layout.lines[line.index + 1], layout.lines[line.index + 2]];
  if (!next || !after || next.page !== line.page || after.page !== line.page || next.cells.length !== 1) return null;
  const sentence = collapse(next.text);
  const whole = /^[A-Z]/.test(sentence) && /[.!?]$/.test(sentence) && sentence.split(/\s+/).length >= 5;
  return whole && Math.abs(next.left - line.left) < 0.5 * line.height && after.left - next.left > line.height ? next : null;
}

// A letter's subject line naming the request and then the service: "Re: Prior authorization request — Outpatient
// physical therapy evaluation". A number or a person after the dash is none.
const SUBJECT_SERVICE = /^re:\s*(?:(?:prior|pre-?service|(?:prior\s+)?authorization|approval|precertification|pre-?certification|coverage|service|benefit|medical|pharmacy)\s+)*(?:request|review|determination|decision)\s*[—–-]\s*(\p{L}.*)$/iu;
function subjectService(layout) {
  const dear = layout.lines.findIndex((line) => /^(?:dear|to whom)\b/i.test(line.text));
  for (const line of layout.lines.slice(0, dear < 0 ? 20 : dear)) {
    const found = SUBJECT_SERVICE.exec(collapse(line.text));
    const value = found ? found[1].replace(/\.$/, '') : '';
    if (value && !/:/.test(value) && !/^[A-Z0-9-]*\d[A-Z0-9-]*$/.test(value) && !/^(?:mr|mrs|ms|miss|mx|dr)\.?\s/i.test(value) && !personValue(value)) return value;
  }
  return '';
}

// The lines under a line, as one paragraph, up to a gap.
function paragraphBelow(layout, line) {
  const span = { left: line.left, right: line.right };
  return collapse(cellsUnder(layout.lines, line, span, { paragraph: true, isLabel: isLetterLabel }).map((item) => item.cell.text).join(' '))
    .replace(/\.$/, '');
}

// A word broken at its own hyphen where a line wraps ("RAD-" over "14") is one word again; a hyphen
// left hanging before "and" or "or" ("pre- and post-operative") keeps its space.
const unbroken = (text) => text.replace(/([\p{L}\d])- (?!(?:and|or|to)\b)(?=[\p{L}\d])/gu, '$1-');

// The paragraph under a heading, up to the next heading or a gap.
function paragraphUnder(layout, source) {
  const found = labelledValues(layout, source, { isLabel: isLetterLabel, paragraph: true });
  if (!found.length) return '';
  return unbroken(collapse(pastFinePrint(layout, found[0]) || found[0].value));
}

// A paragraph that opens with its label ("Here is why: The records we received …"): the rest of its first line and
// the lines of the paragraph under it, each the first cell of its line (a sidebar beside it is no part of it).
function paragraphLedBy(layout, source) {
  const lead = new RegExp(`^(?:${source})\\s*:\\s*(?=\\S)`, 'i');
  for (const line of layout.lines) {
    const cell = line.cells.find((item) => item.words.length >= RUNNING_WORDS && lead.test(item.text));
    if (!cell) continue;
    const parts = [cell.text.replace(lead, '')];
    let above = line;
    for (let i = line.index + 1; i < layout.lines.length; i += 1) {
      const next = layout.lines[i];
      const own = next.cells.find((item) => Math.abs(item.left - cell.left) < 0.5 * next.height);
      // A sidebar's line beside the paragraph, at its right or its left, is stepped over.
      if (!own && next.page === line.page && next.cells.every((item) => item.left > cell.right || item.right < cell.left - next.height)) continue;
      if (!own || next.page !== line.page || next.top - bottomOf(above) > (PARAGRAPH_PITCH - 1) * next.height
        || (isLetterLabel(own.text) && !/^\p{Ll}/u.test(own.text))) break;
      parts.push(own.text);
      above = next;
    }
    return unbroken(collapse(parts.join(' ')));
  }
  return '';
}

// One sentence in smaller type set apart between a heading and its paragraph ("Please keep this notice
// …" under "The reason for our decision") is fine print put between blocks: the paragraph is the next.
function pastFinePrint(layout, item) {
  if (!item.under || item.pieces.length !== 1) return '';
  const { line } = item;
  const next = layout.lines[line.index + 1];
  if (!next || next.page !== line.page || next.table || isLetterLabel(next.text)) return '';
  const type = (some) => Math.max(...some.cells.flatMap((cell) => cell.words.map((word) => word.height)));
  const sentence = collapse(line.text);
  if (!/^[A-Z]/.test(sentence) || !/[.!?]$/.test(sentence) || !(type(line) < SMALLER_TYPE * type(next))) return '';
  if (next.top - bottomOf(line) < (UNDER_GAP - 1) * type(next)) return '';
  return [next.text, ...cellsUnder(layout.lines, next, { left: next.left, right: next.right }, { paragraph: true, isLabel: isLetterLabel }).map((under) => under.cell.text)].join(' ');
}

// A letter's service printed as a row under a heading of columns ("Code  Description  Visits
// From  Through"): each cell under its heading, {service, units, from, to}.
const LETTER_COLUMNS = [
  ['authNo', /^(?:authorization|auth|reference|ref|request|case|certification)\s*(?:no\.?|number|#|id)$/i],
  // A claim's number stands for the decision's only where the letter decides the claim.
  ['claimNo', /^claim\s*(?:no\.?|number|#|id)$|^claim\s+ref(?:erence)?(?:\s*(?:no\.?|number|#))?$/i],
  ['units', /^(?:(?:svc|service)\s+)?(?:visits|units?(?:\(s\))?|days|sessions|treatments|quantity|qty|number)(?:\s+(?:approved|authorized|allowed))?$|^(?:approved|authorized)\s+(?:visits|units|days|sessions|quantity)$/i],
  ['from', /^(?:from|start(?:\s+date)?|begin(?:s|ning)?|effective(?:\s+date)?|valid\s+from|from\s+date)$/i],
  ['to', /^(?:to|through|thru|until|end(?:\s+date)?|expires|valid\s+(?:through|thru|to|until)|to\s+date|through\s+date)$/i],
  ['service', /^(?:description|service(?:s)?(?:\s+description)?|item|procedure(?:\s+description)?|treatment)$/i],
  // "Requested Treatment", "Service Requested", "Approved Item".
  ['service', /^(?:(?:requested|approved|authorized|denied)\s+(?:service|treatment|item|procedure)s?|(?:service|treatment|item|procedure)s?\s+(?:requested|approved|authorized|denied))$/i],
  ['practice', /^(?:(?:servicing|rendering|billing|treating|performing)\s+)?(?:provider|facility|supplier|vendor|practice)(?:\s+name)?$/i],
];

// The words of a row's cell that start under a heading's cell: a code and its description set close
// run together in one cell ("G0299 Skilled nursing visits" under "Code  Description").
// A count or a date run into the description before it ("… in the home 8" under "Description  Visits") is
// its own heading's: figures asks for figures alone.
function wordsUnderHeading(heading, cell, under, figures) {
  const starts = heading.cells.filter((other) => overlapOf(other, under) > 0).sort((a, b) => a.left - b.left);
  const owner = (word) => starts.reduce((found, item) => (item.left <= word.left + 0.5 * word.height ? item : found), starts[0]);
  const words = under.words.filter((word) => owner(word) === cell);
  const part = words.length ? { words, left: words[0].left, right: Math.max(...words.map((word) => word.right)), text: joinWords(words) } : null;
  // A count may print its unit after it ("16 visits"), a date its month in words ("Jun 5, 2026").
  if (figures) return part && (words.every((word) => /\d/.test(word.text)) || /^\d{1,4}\s+\p{L}+$/u.test(part.text) || dateOf(part.text)) ? part : null;
  return ownPart(heading, cell, under) || part;
}

// A description wrapped in its cell: the cells alone under it, at its left, on the lines close under the row.
function wrappedUnder(lines, row, own) {
  const more = [];
  let above = row;
  for (let i = row.index + 1; i < lines.length && more.length < 2; i += 1) {
    const next = lines[i];
    if (next.page !== row.page || next.top - above.top > WRAPPED_PITCH * above.height || next.cells.length !== 1) break;
    const cell = next.cells[0];
    // Its lines start where it starts, or set in under it (a hanging indent), within its column.
    const inset = cell.left - own.left;
    if (inset <= -0.5 * next.height || inset >= 2.5 * next.height || cell.right > own.right + next.height || /\d/.test(cell.text)) break;
    more.push(cell.text);
    above = next;
  }
  return more;
}

// A column's box: by a heading's own words, else by the label that box has in a letter ("Begin Date", "Services Provided").
const LETTER_COLUMN_LABELS = ['authNo', 'units', 'from', 'to', 'service', 'practice'].map((id) => [id, new RegExp(`^(?:${labelSource(LETTER_LABELS[id])})$`, 'i')]);
const columnRole = (text) => LETTER_COLUMNS.find(([, pattern]) => pattern.test(text)) || LETTER_COLUMN_LABELS.find(([, pattern]) => pattern.test(text));

// A letter's own heading of columns ("Service  Visits  Start Date  End Date"), whatever its other words.
const isLetterHeading = (line) => !holdsValues(line)
  && line.cells.filter((cell) => columnRole(collapse(cell.text))).length >= 2;

// A heading wrapped over two lines ("VISITS" over "AUTHORIZED"): the first line, each of its cells
// with the words set under it on the second.
function headingWrapped(lines, i) {
  const heading = lines[i];
  const below = lines[i + 1];
  if (!below || below.page !== heading.page || below.top - heading.top > WRAPPED_PITCH * heading.height || !isHeadingPart(below)
    || !below.cells.every((cell) => heading.cells.some((other) => overlapOf(other, cell) > 0))) return null;
  const cells = heading.cells.map((cell) => {
    const under = below.cells.filter((other) => overlapOf(other, cell) > 0);
    if (!under.length) return cell;
    const words = [...cell.words, ...under.flatMap((other) => other.words)];
    return { ...cell, words, text: [cell.text, ...under.map((other) => other.text)].join(' '), right: Math.max(cell.right, ...under.map((other) => other.right)) };
  });
  return { ...heading, cells, bottom: below.bottom };
}

// A heading whose longer names wrap upward, set on their cells' last line ("Days" over "Certified", "Certified"
// over "Through", beside "Reference #" alone): the second line, each of its cells with the words set over it.
function headingWrappedOver(lines, i) {
  const [over, heading] = [lines[i], lines[i + 1]];
  if (!heading || heading.page !== over.page || heading.top - over.top > WRAPPED_PITCH * heading.height || holdsValues(over) || holdsValues(heading)
    || over.cells.length >= heading.cells.length || !over.cells.every((cell) => heading.cells.filter((other) => overlapOf(other, cell) > 0).length === 1)) return null;
  const cells = heading.cells.map((cell) => {
    const above = over.cells.filter((other) => overlapOf(other, cell) > 0);
    if (!above.length) return cell;
    return {
      ...cell, words: [...above.flatMap((other) => other.words), ...cell.words], text: [...above.map((other) => other.text), cell.text].join(' '),
      left: Math.min(cell.left, ...above.map((other) => other.left)), right: Math.max(cell.right, ...above.map((other) => other.right)),
    };
  });
  const merged = { ...heading, cells, top: over.top };
  return isLetterHeading(merged) ? merged : null;
}

// Headings run together in one cell in wide type ("Visits From"): a cell of no column's words, each part of it a column's.
function headingParts(cell) {
  if (columnRole(collapse(cell.text))) return [cell];
  for (let cut = 1; cut < cell.words.length; cut += 1) {
    const parts = [cell.words.slice(0, cut), cell.words.slice(cut)].map((words) => ({
      words, left: words[0].left, right: Math.max(...words.map((word) => word.right)), text: joinWords(words),
    }));
    if (parts.every((part) => columnRole(collapse(part.text)))) return parts;
  }
  return [cell];
}

// A row whose cells wrap over the lines under it ("CLM-25-" over "0088164", "Northgate Medical" over "Supply"):
// the lines close under it whose every cell starts where one of the row's cells starts.
function rowWrappedLines(lines, row) {
  const more = [];
  let above = row;
  for (let i = row.index + 1; i < lines.length && more.length < 3; i += 1) {
    const next = lines[i];
    if (next.page !== row.page || next.top - above.top > WRAPPED_PITCH * above.height || next.cells.length < 2
      || !next.cells.every((cell) => row.cells.some((own) => Math.abs(own.left - cell.left) < 0.5 * next.height))) break;
    more.push(next);
    above = next;
  }
  return more;
}

// Rows led by a word that no heading stands over ("Requested  24  9/8/25  12/5/25" over "Approved  12  9/8/25
// 10/31/25" over "Not approved  12"): the approved row is the decision's; the first row where none is.
const DECIDED_ROW = /^(?:approved|authorized|certified|allowed|granted)\b/i;
function decidedRow(lines, heading, row) {
  const rowLabel = (line) => {
    const first = line.cells[0];
    return line.cells.length > 1 && !/\d/.test(first.text) && !heading.cells.some((cell) => overlapOf(cell, first) > 0) ? collapse(first.text) : '';
  };
  if (!row || !rowLabel(row)) return row;
  let above = row;
  for (let i = row.index; i < lines.length; i += 1) {
    const next = lines[i];
    if (next.page !== row.page || next.top - above.top > 2 * above.height || !rowLabel(next) || Math.abs(next.cells[0].left - row.cells[0].left) > 0.5 * row.height) break;
    if (DECIDED_ROW.test(rowLabel(next))) return next;
    above = next;
  }
  return row;
}

// The service's row and the heading's lines over it: { found, headingLines }.
function serviceRowAt(layout) {
  const lines = layout.lines;
  for (let i = 0; i + 1 < lines.length; i += 1) {
    const wrapped = !holdsValues(lines[i]) && i + 2 < lines.length ? headingWrapped(lines, i) || headingWrappedOver(lines, i) : null;
    const heading = wrapped || lines[i];
    const first = lines[i + (wrapped ? 2 : 1)];
    if (!(isHeadingLine(lines[i]) || isLetterHeading(heading)) || first.page !== heading.page || first.top - heading.bottom > 2.5 * heading.height) continue;
    const row = decidedRow(lines, heading, first);
    const found = {};
    const rowMore = rowWrappedLines(lines, row);
    const parted = { ...heading, cells: heading.cells.flatMap(headingParts) };
    for (const cell of parted.cells) {
      const role = columnRole(collapse(cell.text));
      const under = row.cells.filter((other) => overlapOf(other, cell) > 0);
      const own = under.length === 1 && role ? wordsUnderHeading(parted, cell, under[0], ['units', 'from', 'to'].includes(role[0])) : null;
      if (!role || !own || found[role[0]] !== undefined) continue;
      const figures = ['units', 'from', 'to'].includes(role[0]);
      const below = figures ? [] : rowMore.map((next) => next.cells.find((other) => Math.abs(other.left - own.left) < 0.5 * next.height)).filter(Boolean).map((other) => other.text);
      found[role[0]] = collapse([own.text, ...(below.length ? below : role[0] === 'service' ? wrappedUnder(lines, row, own) : [])].join(' '));
    }
    if (Object.keys(found).length >= 2 || found.service) return { found, headingLines: lines.slice(i, i + (wrapped ? 2 : 1)) };
  }
  return { found: {}, headingLines: [] };
}

function letterServiceRow(layout) {
  return serviceRowAt(layout).found;
}

// A paragraph set beside a sidebar ("… at Riverbend" beside "Riverbend Imaging", then "Imaging Associates. We
// usually …"): the sidebar's cells on the paragraph's lines, and its lines between them, go after the paragraph,
// for the paragraph's sentences to read whole. A paragraph's line: its first cell of running words.
const RUNNING_WORDS = 6;

// Questions or labels in a narrow column at the margin with their answers beside them, wider, the answers' lines
// wrapping under themselves ("What did you ask us to" over "do?" beside "On Jun 30, 2026 you asked us …"): the
// lines of such a run, each row as its question's words and then its answer's, for the answers to read whole.
const MARGIN_RUN_LINES = 80;
// A question wrapped in its cell sets its lines closer than rows are set apart.
const QUESTION_WRAP = 1.5;
function marginColumnRows(layout, start) {
  const first = layout.lines[start];
  if (first.cells.length < 2) return null;
  const margin = first.cells[0].left;
  const at = first.cells[1].left;
  const near = (x, where, line) => Math.abs(x - where) < 0.5 * line.height;
  if (first.cells[0].right > at - first.height) return null;
  const rows = [];
  let [widest, alone, above] = [0, 0, null];
  // A run is a page's block at most: a paper of thousands of short lines is no slower for it.
  for (let i = start; i < Math.min(layout.lines.length, start + MARGIN_RUN_LINES); i += 1) {
    const line = layout.lines[i];
    if (above && (line.page !== above.page || line.top - above.top > 2.5 * above.height)) break;
    const split = line.cells.findIndex((cell) => near(cell.left, at, line));
    const left = split > 0 ? line.cells.slice(0, split) : [];
    if (split < 0 || (split > 0 && (!near(line.cells[0].left, margin, line) || left.some((cell) => cell.right > at - 0.5 * line.height)))) break;
    if (split === 0) alone += 1;
    widest = Math.max(widest, ...line.cells.slice(split).map((cell) => cell.right - at));
    const newRow = !rows.length || (left.length && (!rows[rows.length - 1].wrapped || line.top - above.top > QUESTION_WRAP * above.height));
    if (newRow) rows.push({ left: [], right: [], wrapped: true });
    const row = rows[rows.length - 1];
    row.left.push(...left.map((cell) => cell.text));
    row.right.push(line.cells.slice(split).map((cell) => cell.text).join('\t'));
    row.wrapped = left.length > 0;
    above = line;
  }
  const count = above ? above.index - start + 1 : 0;
  return count >= 3 && alone > 0 && widest > at - margin ? { count, rows } : null;
}

// Which of a line's cells holds the paragraph's words when a narrow column of short cells stands at its left (a
// summary box at the letter's left margin): the cell where the paragraph goes on, else the first of running words
// set well apart from the short cells before it. 0 when the line starts with it.
function paragraphCellAt(line, prose) {
  const k = prose ? line.cells.findIndex((cell) => Math.abs(cell.left - prose.left) < 0.5 * line.height)
    : line.cells.findIndex((cell) => cell.words.length >= RUNNING_WORDS);
  if (k <= 0) return 0;
  const before = line.cells.slice(0, k);
  return line.cells[k - 1].right < line.cells[k].left - 2 * line.height && before.every((cell) => cell.words.length < RUNNING_WORDS) ? k : 0;
}

function sentenceLines(layout) {
  const out = [];
  let aside = [];
  let prose = null;
  // A sidebar's lines are a block of their own: its last line ends there, not in the paragraph read after it.
  const flush = () => {
    if (aside.length) out.push(...aside.slice(0, -1), ended(aside[aside.length - 1]));
    aside = [];
  };
  for (let i = 0; i < layout.lines.length; i += 1) {
    const line = layout.lines[i];
    const margined = marginColumnRows(layout, i);
    if (margined) {
      flush();
      for (const row of margined.rows) out.push(collapse(row.left.join(' ')), collapse(row.right.join(' ')));
      i += margined.count - 1;
      prose = null;
      continue;
    }
    const near = prose && line.page === prose.page && line.top - prose.top <= 2.5 * line.height;
    // A sidebar's line beside the paragraph, at its right or its left.
    if (near && line.cells.every((cell) => cell.left > prose.right || cell.right < prose.left - line.height)) {
      aside.push(collapse(line.text));
      continue;
    }
    const at = paragraphCellAt(line, near ? prose : null);
    if (!near) flush();
    if (at > 0) aside.push(collapse(line.cells.slice(0, at).map((cell) => cell.text).join('\t')));
    const cells = line.cells.slice(at);
    const first = cells[0];
    const aligned = near && Math.abs(first.left - prose.left) < 0.5 * line.height;
    const running = first.words.length >= RUNNING_WORDS && (!near || aligned);
    // A paragraph's short last line ("study." under "… was on file for this") still ends its sentence before the sidebar.
    const lastLine = !running && aligned && (cells.length === 1 || cells[1].left > prose.right);
    const beside = (running || lastLine) && cells.length > 1 && cells[1].left - first.right > 2 * line.height;
    if (!running && !lastLine) flush();
    if (beside) {
      out.push(collapse(first.text));
      aside.push(collapse(cells.slice(1).map((cell) => cell.text).join('\t')));
    } else out.push(collapse(cells.map((cell) => cell.text).join('\t')));
    if (lastLine) flush();
    prose = running ? { page: line.page, top: line.top, left: first.left, right: first.right } : null;
  }
  flush();
  return endHeadLines(out);
}

// A line that ends no sentence of its own, ended.
const ended = (line) => (!line || /[.!?:;]$/.test(line) ? line : `${line.replace(/,$/, '')}.`);

// A subject line and a greeting end no sentence of their own ("About the care your provider asked us to cover"
// over "Dear Member,"): each ends there, or the first sentence reads on into them.
function endHeadLines(lines) {
  const greeting = lines.findIndex((line) => GREETING_LINE.test(line));
  if (greeting < 0) return lines;
  return lines.map((line, i) => (i === greeting || i === greeting - 1 ? ended(line) : line));
}

// stated: only what the paper states under a label (a paper that is no plan
// letter, read as one): no decision, dates, service or names from its sentences.
function letterForm(layout, { stated = false } = {}) {
  const text = sentenceLines(layout).join('\n');
  const flat = stated ? '' : collapse(text.replace(/-\n/g, '-'));
  const header = {};
  const put = (id, value) => {
    if (!emptyValue(value)) header[id] = value;
  };
  const read = (id, kind, options = {}) => readLabel(layout, LETTER_LABELS[id], kind, { isLabel: isLetterLabel, ...options });
  const { found: tabled, headingLines } = stated ? { found: {}, headingLines: [] } : serviceRowAt(layout);
  // A paper that is no plan letter names a plan only at its very head.
  // "Utilization management for Keystone Ridge Health Plan": a reviewer's line names the plan it works for.
  // A line at the head "on behalf of Harbor Point Health Plan" under a reviewer's or pharmacy manager's name names the plan.
  // A fax cover sheet before the letter sets its head on the next page.
  const behalf = layout.lines.filter((line, i) => i < 8 || (i > 0 && line.page !== layout.lines[Math.max(0, i - 8)].page)).flatMap((line) => line.cells).map((cell) => /^(?:.*?\b)?on\s+behalf\s+of\s+(?:the\s+)?(.+)$/i.exec(collapse(cell.text)))
    .map((found) => (found ? planValue(found[1]) : '')).find(Boolean);
  const headPlan = planName(layout).replace(REVIEWS_FOR, '');
  // A plan named under its label ("Health plan  Meridale Community Health") outweighs a letterhead's name, which
  // may be the label itself or a reviewer's.
  const labelledPlan = stated ? '' : readLabel(layout, PLAN_LABELS, 'plan', { isLabel: isLetterLabel });
  // A letterhead in small capitals may come apart mid-word ("TAM | AR | ACK VALLEY HEALT | H PL | AN"): a piece of the
  // name the letter is signed with is that name.
  const signed = stated ? '' : signedPlan(layout);
  const head = headPlan && signed && signed.toLowerCase().includes(headPlan.toLowerCase()) ? signed : headPlan;
  const plan = behalf || labelledPlan || (head && !PLAN_LABEL_CELL.test(head) && `${head}${planWrappedAtHead(layout, head)}`) || signed;
  put('plan', !stated || (layout.lines[0] && collapse(layout.lines[0].text) === plan) ? plan : '');
  const decision = letterDecision(layout, flat, stated);
  put('decision', decision);
  const dated = letterDateOf(layout);
  put('letterDate', dated);
  // A claim's denial goes by the claim's number.
  // Where no authorization is needed, the request's own number is no authorization's.
  const noAuthorization = !stated && decision === 'Other letter' && NO_AUTH_NEEDED.test(flat);
  // A claim that is decided on nothing (held for more information, processed again) goes by its number as a
  // claim, not as a decision's.
  const claimDecided = decision === 'Denied' || !(REPROCESSED.test(flat) || (decision === 'Other letter' && (OVERPAYMENT_TITLE.test(flat) || CLAIM_HELD.test(flat))));
  const claimNumber = () => readLabel(layout, [String.raw`claim\s*(?:number|no\.?|#|ref(?:erence)?(?:\s*(?:number|no\.?|#))?)`], 'memberId', { isLabel: isLetterLabel });
  // An appeal of a claim goes by the claim's number, never by an authorization's.
  const otherNumber = () => read('authNo', 'authNo', { anywhere: true }) || (claimDecided ? claimNumber() : '')
    || KIND_READERS.authNo(tabled.authNo || (claimDecided ? tabled.claimNo || '' : ''))
    || ([...flat.matchAll(new RegExp(NUMBER_IN_SENTENCE.source, 'gi'))].find((found) => claimDecided || !/^claim/i.test(found[0])) || [])[1]
    || (claimNumber() || tabled.claimNo ? '' : read('appealNo', 'authNo', { anywhere: true }));
  put('authNo', readLabel(layout, AUTHORIZATION_NUMBER, 'authNo', { isLabel: isLetterLabel, anywhere: true }) || (noAuthorization ? '' : otherNumber()));
  // A heading of columns beside the label is the next column's, no value ("Service Description  Visits").
  // On a heading of columns over the service's row ("Level of Care  Certified"), the cell beside is the next heading.
  const headings = new Set(headingLines.flatMap((line) => line.cells.map((cell) => collapse(cell.text))));
  const serviceOptions = { paragraph: true, notOverFigures: true, isLabel: (cell) => isLetterLabel(cell) || Boolean(columnRole(collapse(cell))) || headings.has(collapse(cell)) };
  // A stay's level of care ("Acute / Medical") is the service only where no label names the service itself.
  let service = readLabel(layout, LETTER_LABELS.service.filter((spelling) => spelling !== LEVEL_OF_CARE), 'serviceText', serviceOptions)
    || readLabel(layout, [LEVEL_OF_CARE], 'serviceText', serviceOptions);
  if (!service && !stated) service = subjectService(layout);
  if (!service && !stated) {
    // The sentence that brings the service in may begin on the line above.
    // A salutation ("Dear Ms. Lee:") brings in the letter, no service.
    const intro = layout.lines.find((line, i) => line.cells.length === 1 && /:$/.test(line.text) && !/^(?:dear|to\s+whom)\b/i.test(line.text.trim())
      && SERVICE_INTRO.test(`${i ? layout.lines[i - 1].text.split(/[.?!]\s/).pop() : ''} ${line.text}`));
    if (intro) service = paragraphBelow(layout, finePrintUnder(layout, intro) || intro);
  }
  if (!service && tabled.service) service = tabled.service;
  const claimFor = CLAIM_FROM_FOR.exec(flat);
  const counted = approvalCount(flat);
  // What the letter says was asked for names the service most plainly.
  put('service', cleanService(service, { labelled: true }) || cleanService((NAMED_SERVICE.exec(flat) || [])[1] || '', { labelled: true }) || cleanService((ASKED_TO_APPROVE.exec(flat) || [])[1] || '', { labelled: true }) || cleanService((COUNTED_SERVICE.exec(flat) || [])[1] || '')
    || cleanService(counted.service) || cleanService((EXCEPTION_FOR.exec(flat) || [])[1] || '') || cleanService((FOR_SERVICE.exec(flat) || [])[1] || '') || cleanService((ASKED_FOR.exec(flat) || [])[1] || '') || cleanService((NOT_PAID_SERVICE.exec(flat) || [])[1] || '')
    || (claimFor ? collapse(claimFor[2]) : ''));
  const units = (/^\d{1,3}$/.exec(collapse(read('fills', 'text'))) || [])[0] || read('units', 'countText');
  put('units', (SUPPLY_RATE.test(units) ? '' : (/\d{1,4}/.exec(units) || [])[0]) || (/^(\d{1,4})(?:\s+\p{L}+)?$/u.exec(tabled.units || '') || [])[1] || (COUNT_IN_SENTENCE.exec(flat) || [])[1] || counted.units);
  if (decision !== 'Denied' && !(stated && decision !== 'Approved')) {
    const range = VALID_RANGE.exec(flat);
    const span = approvalSpan(flat, dated);
    // Both dates under one label ("Authorization period  06/01/2025 - 08/31/2025").
    const both = datesIn(read('range', 'text'));
    const [first, last] = both.length === 2 && both[0] <= both[1] ? both : ['', ''];
    put('from', read('from', 'date') || first || dateOf(tabled.from || '') || (range ? dateOf(range[1] || range[3]) : '') || span.from);
    put('to', read('to', 'date') || last || dateOf(tabled.to || '') || (range ? dateOf(range[2] || range[4]) : '') || span.to);
  }
  const requester = stated ? null : REQUESTER_IN_SENTENCE.map((pattern) => pattern.exec(text.replace(/-\n/g, '-'))).find(Boolean);
  // "Requested By: Dr. Fenwick Adeyemi, Merrimack Valley Imaging": the doctor and the practice apart.
  const asked = providers().splitPractice(read('requestedBy', 'text'));
  const askedBy = asked.doctor ? personValue(asked.doctor) : '';
  const asking = stated ? { asker: '', place: '', doctor: '' } : askingSentence(flat);
  put('requestedBy', askedBy || read('requestedBy', 'name') || (requester ? requester[1] : '') || asking.asker);
  const servicing = read('practice', 'carePlace') || (askedBy ? organisationValue(asked.practice) : '');
  // The first care place a sentence names "at" ("… 8 a.m. at the number below" names none).
  const at = [...flat.matchAll(SERVICE_AT)].find((found) => providers().readsAsOrganisation(found[1]));
  const gives = [...GIVES_CARE, CARE_FROM].map((pattern) => pattern.exec(flat)).find((found) => found && providers().readsAsOrganisation(found[1]) && !doctorValue(found[1]));
  put('practice', servicing || KIND_READERS.carePlace(tabled.practice || '') || (at ? at[1] : '') || asking.place || (gives ? gives[1] : '') || (requester && requester[2] && providers().readsAsOrganisation(requester[2]) ? requester[2] : '')
    || (claimFor && providers().readsAsOrganisation(claimFor[1]) ? claimFor[1] : '') || (stated ? '' : officeAddressed(layout)));
  // A provider's label that names a doctor gives the doctor.
  put('doctor', read('doctor', 'person') || read('practice', 'careDoctor') || read('attending', 'person') || asking.doctor);
  // The number of who gives the care before the requester's ("PCP NPI" beside "Specialist NPI").
  put('npi', readLabel(layout, [SERVICING_NPI], 'npi', { isLabel: isLetterLabel, anywhere: true }) || read('npi', 'npi', { anywhere: true }));
  put('tin', read('tin', 'tin', { anywhere: true }));
  put('reason', (paragraphLedBy(layout, labelSource(LETTER_LABELS.reason)) || paragraphUnder(layout, labelSource(LETTER_LABELS.reason))).replace(HEADING_RUN_ON, '$1'));
  const noPay = NO_PAY.exec(flat);
  // The whole sentence: "Because the lab is in our network, you do not have to pay …".
  const sentenceStart = noPay ? Math.max(0, ...[...flat.slice(0, noPay.index).matchAll(/[.!?:]\s+(?=[A-Z])/g)].map((end) => end.index + end[0].length)) : 0;
  const opening = noPay ? flat.slice(sentenceStart, noPay.index) : '';
  const payParagraph = stated ? '' : paragraphUnder(layout, labelSource(NO_PAY_HEADINGS));
  put('noPay', payParagraph && NO_PAY.test(payParagraph) ? payParagraph.replace(/([^.])$/, '$1.') : noPay ? (/^[A-Z][^.!?:]{0,120},\s*$/.test(opening) ? opening : '') + noPay[0] : '');
  const appealSentence = APPEAL_SENTENCE.exec(flat);
  const letterAppeal = LETTER_APPEAL_BY.exec(flat) || (stated ? null : cellTexts(layout).map((cell) => LETTER_APPEAL_BY.exec(cell)).find(Boolean));
  let appealBy = read('appealBy', 'date') || (appealSentence ? dateIn(appealSentence[1] || appealSentence[2]) : '') || (letterAppeal ? dateIn(letterAppeal[1]) : '')
    || dateIn((APPEAL_LABEL_IN_TEXT.exec(flat) || [])[1] || '');
  // A paragraph headed "If you disagree …" that asks the reader to write or call by a date: that date is the deadline.
  if (!appealBy && !stated) appealBy = dateIn((DISAGREE_BY.exec(paragraphUnder(layout, DISAGREE_HEADING)) || [])[1] || '');
  const within = APPEAL_WITHIN.exec(flat);
  if (!appealBy && within && dated) appealBy = addDays(dated, Number(within[1] || within[2]));
  put('appealBy', appealBy);
  return { header, lines: [] };
}
