// Whom a claim's payment went to and by which check or transfer, told in a
// sentence under the claim in whatever words the plan uses ("We sent $108.35 to
// Cascade Emergency Physicians, check no. 3309177.", "Benefits of $64.20 were
// deposited to Harbor Dental by ACH 55120877", "Claim total — paid to
// Harbor Point Orthopedics, check 4410287"). A sentence is one of payment when a
// verb of paying sends money somewhere; the payee is the name after its "to",
// the number the one after a word for the way it was paid.

// The verbs and nouns of a payment: "paid", "payment", a check or a transfer to
// someone say so themselves; a thing "sent", "mailed" or "issued" is a payment
// only where money or a check is named with it (a copy of a letter sent to your
// doctor is none).
const PAY_VERB = String.raw`(?:paid|payments?|check|cheque|eft|ach|benefits?|remitted|reimbursed|payable|sent|mailed|issued|deposited|transferred|released)`;
const MONEY_NAMED = /\$\s?[\d,]+\.\d{2}|\b(?:payments?|paid|benefits?|check|cheque|eft|ach|direct\s+deposit|funds?|reimburse\w*|remit\w*)\b/i;
// What else is sent: a claim sent to a plan, a copy to a doctor, a bill to a collector.
const SENT_THING = /\b(?:claims?|bills?|cop(?:y|ies)|letters?|notices?|appeals?|records?|information|requests?|statements?|estimates?|visits?|forms?|message)\s+(?:(?:was|were|has|have|had|is|are|will|may)\s+)?(?:(?:been|be|also)\s+)?(?:sent|mailed|issued|transferred|released)\b/i;
// What the member paid from their own purse or account ("Your HRA paid $274.47 … to Juniper Ridge") is no payment of the plan's.
const SELF_PAID = /\b(?:you|your\s+(?:[\w-]+\s+){0,3}?(?:hra|hsa|fsa|account|fund|card))\s+(?:have\s+|has\s+|had\s+|already\s+)?(?:paid|sent|mailed|made|transferred)\b/i;
// Money going back, or a payment of before ("Original payment: EFT 9004471", "a refund check payable to the plan"),
// is no payment of this claim's.
const NOT_THIS_PAYMENT = /\b(?:refund\w*|recover\w*|recoup\w*|overpa\w*|offset|return\w*|(?:original|previous|prior|earlier|first)\s+(?:payment|check|cheque|eft|ach))\b/i;
// Words that name no payee after "to": a pronoun, an article, or the start of a verb ("to be paid", "to date").
const NOT_PAYEE = /^(?:the|your?|our|us|we|it|them|him|her|this|that|be|date|pay|appeal|file|call|see|help|cover|apply|find|review|meet|an?)\b/i;
// How a person paid is called on the plan ("paid to employee Gregory T. Lindqvist") is no part of their name.
const PAYEE_ROLE = /^(?:(?:the\s+)?(?:employee|member|subscriber|insured|participant|enrollee|patient|beneficiary|provider|doctor|facility|dentist|pharmacy|vendor|supplier)\s+(?=\p{Lu}))/u;
// A member paid is told as "you" and then named ("Reimbursed to you, Corwin Maddox, by direct deposit").
// Where the payee's name ends: a word that goes on with how or when, a mark, the end of the cell or sentence.
// An initial's period ("Gregory T. Lindqvist") ends no name.
const PAYEE_END = String.raw`(?=\s+(?:by|on|via|with|for|in|at|using|through|under|as|from|and\s+(?:we|the|your?)|check|cheque|eft|ach|payment|ref(?:erence)?|trace|no\.?|number|#|totall?ing|amounting|\$)\b|\s*[,;:(\t]|\s+[—–]\s|\s+\$|(?<!\b\p{Lu})\.(?=\s|$)|\s*$)`;
const PAID_TO = new RegExp(String.raw`\b${PAY_VERB}\b(?: +[^\s]+){0,6}? +(?:to|into)(?: *:\s*| +)(?:you, *)?((?:[^,.;:()\t$]|(?<=\b\p{Lu})\.)+?)${PAYEE_END}`, 'giu');
// "We paid Bayou Ridge Dermatology by electronic transfer": the payee after the verb, no "to".
const PAID_WHOM = new RegExp(String.raw`\b(?:we|plan|program|fund|insurer|it)\s+(?:has\s+|have\s+)?paid\s+(\p{Lu}(?:[^,.;:()\t$]|(?<=\b\p{Lu})\.)+?)(?=\s+(?:by|via|with|using|through|on)\b|\s*[,;(\t]|\s+\$)`, 'gu');

// The ways a payment is sent, each with the words that may stand before its number.
// A transfer spelled out is written as an EFT; a check's number stands alone. A wire's reference keeps its
// network's name ("reference SWIFT MGTP2603170021").
const PAID_BY = /\b(check|cheque|chk|ck|eft|ach|(?:electronic\s+(?:funds?\s+)?|wire\s+|bank\s+)transfer|direct\s+deposit|deposit|trace|payment|remittance|confirmation|reference)\b( *(?:\/|or) *(?:check|cheque|eft|ach)\b)?(?: *(?:number|num|no|#|id|reference|ref|trace|confirmation)\.?){0,2}(?: +(?:is|was))?\s*[:#]?\s*(?:\( *)?(?:(eft|ach|chk|swift) *[:#]? *)?(?<![$\d.,])([A-Z]{0,4}-?\d[\d-]{3,}\d)\b(?![.,]\d|\/)/gi;

// Whether a sentence tells a payment of this claim's.
const ofPayment = (sentence) => MONEY_NAMED.test(sentence) && !SENT_THING.test(sentence) && !SELF_PAID.test(sentence) && !NOT_THIS_PAYMENT.test(sentence);

// Whether the sentence of a text that holds a phrase tells a payment of this claim's.
const paymentSentenceHolds = (text, phrase) => sentencesOf(text).some((sentence) => sentence.includes(phrase) && ofPayment(sentence));

// Whether a line tells a payment made: by which check or transfer, or in a whole sentence to whom. A payee under
// its label alone ("Paid To: Sunrise Family Medicine") may head the claim it was paid for.
const tellsPayment = (text) => sentencesOf(text).some((sentence) => ofPayment(sentence) && (paidByIn(sentence)
  || (/[.!]\s*$/.test(text) && [...sentence.matchAll(PAID_TO), ...sentence.matchAll(PAID_WHOM)].length > 0)));

// A text's sentences: ends at a period after a word that is no initial or abbreviation, before a capital or the end.
const sentencesOf = (text) => String(text || '').split(/(?<!\b(?:\p{Lu}|[Nn]o|NO|Dr|DR|St|ST|Mr|Ms|Mrs|Inc|Jr|Sr))\.(?=\s+[\p{Lu}\d"“(]|\s*$)|[!?](?=\s)/u).map((part) => part.trim()).filter(Boolean);

// A number with a word of payment's way before it, as the paper would write it for its reader.
function paidByIn(sentence) {
  for (const found of sentence.matchAll(PAID_BY)) {
    const [, how, either, kind, number] = found;
    if ((number.match(/\d/g) || []).length < 5) continue;
    // A sentence wraps its number to the next line; a label's number at a line's end stands under it, if anywhere
    // ("Check / EFT Number" over a claim's number in a row of payments).
    if (/\n/.test(found[0]) && (either || /(?:number|num|no|#|id)\.?\s*[:#]?\s*\n/i.test(found[0]))) continue;
    // A reference of a claim or an NPI is no payment's: the word before the number is the payment's own way.
    if (/^(?:payment|remittance|confirmation|deposit|trace|reference)$/i.test(how) && !kind && /\b(?:claim|npi|member|id|account|group)\s*$/i.test(sentence.slice(0, found.index))) continue;
    if (kind) return `${/^chk$/i.test(kind) ? kind : kind.toUpperCase()} ${number}`;
    // "check/EFT 000482117" names both ways: which one the number is, the paper does not say.
    if (either) return number;
    if (/^(?:eft|ach)$/i.test(how) || /transfer|direct\s+deposit/i.test(how)) return /^[A-Z]/i.test(number) ? number : `${/^ach$/i.test(how) ? 'ACH' : 'EFT'} ${number}`;
    return number;
  }
  return '';
}

// The payee's name and the check's number a text tells in its sentences of payment, first sentence first:
// { payee, checkNo }, each '' where no sentence tells it; accept gives a name's value as a payee, or ''; known: names
// the claim prints elsewhere. A number told in the sentence after the payee's, on its
// own ("The check number is 4408152."), belongs to that payment too.
function paymentTold(text, accept = (name) => name, known = []) {
  const told = { payee: '', checkNo: '' };
  const sentences = sentencesOf(text);
  sentences.forEach((sentence, k) => {
    if (told.payee && told.checkNo) return;
    if (!ofPayment(sentence)) return;
    let payee = '';
    for (const found of [...sentence.matchAll(PAID_TO), ...sentence.matchAll(PAID_WHOM)]) {
      // A name wraps to the next line only where that line goes on as a sentence, not into a cell of its own;
      // a box's heading on the line under the name ("… Orthopedic" over "Associates" over "Remarks:") is none of it.
      // A name the claim prints elsewhere whole (its provider's) says where a wrapped one ends.
      const after = sentence.slice(found.index + found[0].length);
      const parts = found[1].split('\n');
      const whole = (n) => collapse(parts.slice(0, n).join(' ').replace(PAYEE_ROLE, ''));
      const printed = parts.map((_, k) => whole(parts.length - k)).find((text) => known.some((other) => other && collapse(other).toLowerCase() === text.toLowerCase()));
      if (parts.length > 1 && /^\t/.test(after)) parts.pop();
      while (parts.length > 1 && (REMARKS_HEADING.test(parts.at(-1).trim()) || EOB_LABEL_CELL.test(parts.at(-1).trim()))) parts.pop();
      const name = printed || whole(parts.length);
      if (name && !NOT_PAYEE.test(name) && /\p{Lu}/u.test(name[0]) && accept(name)) {
        payee = accept(name);
        break;
      }
    }
    const paidBy = paidByIn(sentence);
    if (!payee && !paidBy) return;
    if (payee && !told.payee) told.payee = payee;
    if (!told.checkNo) told.checkNo = paidBy || (payee && sentences[k + 1] && !sentences[k + 1].match(PAID_TO) ? paidByIn(sentences[k + 1]) : '');
  });
  return told;
}
