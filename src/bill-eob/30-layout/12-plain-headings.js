// Headings and labels told in plain words, as papers written for members and
// patients print them: who did what with the money ("What the provider asked",
// "Price we agreed", "Taken off", "Your insurance paid", "Left for you"). Each
// meaning is a pattern of who and what was done, so any wording of it reads;
// each template says which of its roles a meaning is.

// Who: the paper's writer ("we"), the reader ("you"), the plan, the provider.
const PLAIN_WRITER = String.raw`(?:we|us|our)`;
const PLAIN_PLAN = String.raw`(?:(?:your|the)\s+)?(?:insurance|insurer|(?:health\s+)?plan|insurance\s+(?:company|plan)|coverage)`;
// Named with its article where a heading may name another plan ("Other plan allowed" is not this one's).
const PLAIN_THIS_PLAN = String.raw`(?:your|the)\s+(?:insurance|insurer|(?:health\s+)?plan|insurance\s+(?:company|plan)|coverage)`;
const PLAIN_PROVIDER = String.raw`(?:(?:your|the)\s+)?(?:provider|doctor|practice|office|hospital|clinic|facility|dentist|pharmacy)`;

const PLAIN_MEANINGS = {
  // What the provider charged: asked, billed, charged, requested.
  asked: new RegExp(String.raw`^(?:(?:what|amount|price)\s+)?(?:${PLAIN_PROVIDER}\s+)?(?:asked(?:\s+for)?|requested|charged|billed)$|^(?:what|amount)\s+(?:was\s+)?(?:asked|requested|charged|billed)(?:\s+for)?$`),
  // What the plan agreed to pay for the service in all.
  agreed: new RegExp(String.raw`^(?:(?:price|amount|rate|fee|cost|what)\s+)?(?:${PLAIN_WRITER}|${PLAIN_THIS_PLAN})\s+(?:agreed(?:\s+to)?|accept(?:ed|s)?|allow(?:ed|s)?|approved|recogni[sz]ed)(?:\s+(?:to\s+pay|for\s+it))?$|^agreed\s+(?:price|amount|rate|fee|cost)$|^(?:price|amount|rate|fee|cost)\s+agreed(?:\s+on)?$`),
  // What was taken off the charge: a discount, a write-off, an amount knocked off.
  takenOff: new RegExp(String.raw`^(?:(?:amount|what\s+(?:was|we))\s+)?(?:taken|knocked|written|marked|took)\s+off(?:\s+(?:the\s+)?(?:bill|charge|price))?$|^${PLAIN_WRITER}\s+(?:reduced|removed|waived|forgave|wrote\s+off|took\s+off)$|^(?:waived|forgiven)$`),
  // What went to the member's deductible.
  toDeductible: /^(?:went|applied|counted|put|goes|added)\s+(?:to|toward|towards)\s+(?:your\s+|the\s+)?deductible$/,
  // The plan's payment: "Your insurance paid", "We sent" on a plan's own paper.
  planPaid: new RegExp(String.raw`^(?:what\s+)?${PLAIN_PLAN}\s+(?:paid|sent|pays|covered|put\s+in)$|^paid\s+by\s+${PLAIN_PLAN}$`),
  writerPaid: new RegExp(String.raw`^(?:what\s+|amount\s+)?${PLAIN_WRITER}\s+(?:paid|sent|pay|pays|covered|put\s+in)(?:\s+(?:the\s+)?${PLAIN_PROVIDER})?$`),
  // The reader's own payment.
  youPaid: /^(?:what\s+|amount\s+)?you\s+(?:paid|sent|gave)(?:\s+us)?$|^paid\s+by\s+you$|^your\s+payments?$/,
  // What is left for the reader to pay.
  leftForYou: /^(?:(?:what(?:'s|\s+is)?|amount)\s+)?(?:left|remaining|still\s+owed)\s+(?:for|to)\s+(?:you|pay)$|^(?:what\s+|amount\s+)?you\s+(?:owe|may\s+owe|still\s+owe|must\s+pay|will\s+pay|pay|may\s+pay)(?:\s+(?:us|now|the\s+provider))?$|^(?:your|you)\s+(?:part|portion|bill|cost|share)$/,
  // The part of the allowance the member pays as a percentage of it.
  percentShare: /^(?:your\s+)?(?:percentage|percent)(?:\s+(?:share|part|portion))?$/,
  // What the plan does not pay for at all.
  notCovered: new RegExp(String.raw`^(?:amount\s+)?not\s+(?:part\s+of|in|under|included\s+in|covered\s+by)\s+(?:your\s+|the\s+)?(?:benefits?|plan|coverage)$|^(?:what\s+)?(?:${PLAIN_WRITER}|${PLAIN_THIS_PLAN})\s+(?:do(?:es)?\s*n[o']?t|did\s*n[o']?t|can\s*n[o']?t|won'?t)\s+(?:cover|pay\s+for)$`),
  // What was done and when.
  done: /^(?:what\s+(?:was\s+done|we\s+did|you\s+had|you\s+got|it\s+was\s+for|the\s+(?:service|care|visit)\s+was)|(?:what\s+|the\s+)?(?:care|services?|treatment)\s+(?:you\s+)?(?:received|provided|given|got|had))$/,
  when: /^(?:date\s+of\s+(?:care|visit|your\s+visit)|when(?:\s+you\s+(?:were\s+seen|came\s+in|(?:had|got|received)\s+(?:the\s+)?care))?|date\s+you\s+(?:were\s+seen|visited|came\s+in|(?:had|got|received)\s+(?:the\s+)?care))$/,
};

// A template's roles for plain headings, in front of its own vocabulary: [role, pattern] for each meaning it names.
const plainRoles = (roleOfMeaning) => Object.entries(roleOfMeaning).map(([meaning, role]) => [role, PLAIN_MEANINGS[meaning]]);

// Whether a cell's text, whole, is a heading in plain words, of any meaning.
const isPlainHeading = (text) => {
  const form = collapse(text).toLowerCase().replace(/[’‘]/g, "'").replace(/[.:]+$/, '');
  return Object.values(PLAIN_MEANINGS).some((pattern) => pattern.test(form));
};

// The words of a line that make headings in plain words, set one after another with other headings
// ("What the provider asked  Price we agreed  We sent"): each run of a few words that reads as one.
// A sentence ("Below is what the provider asked and what we paid.") heads nothing.
const PLAIN_HEADING_REACH = 6;
const SENTENCE_LINE = /^\p{Lu}.*\s\p{Ll}{2,}[.!?]$|\p{L}[,;]\s/u;
function plainHeadingWords(words) {
  const found = new Set();
  if (SENTENCE_LINE.test(words.map((word) => word.text).join(' '))) return found;
  for (let start = 0; start < words.length; start += 1) {
    for (let end = start + 1; end <= Math.min(words.length, start + PLAIN_HEADING_REACH); end += 1) {
      const run = words.slice(start, end);
      if (isPlainHeading(run.map((word) => word.text).join(' '))) run.forEach((word) => found.add(word));
    }
  }
  return found;
}
