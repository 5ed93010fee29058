// The spoken-label reader: text said, typed or sent from a phone as "label,
// then value" becomes proposed values for one template's boxes. Pure and
// synchronous: it reads no state, changes nothing, and never throws; a value
// that is not text reads as empty text.

// Text as it was said, and anything else (a number, an object) as none: only
// text is ever said. The page's asText(5) is "5"; onlyText(5) is "".
const onlyText = (value) => (typeof value === 'string' ? value : '');

const W_UNITS = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
const W_TEENS = ['ten', 'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
const W_TENS = ['twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];

// Word to number: the units and teens ("oh" is said for a zero inside codes
// and dates), and the tens.
const SMALL = new Map([...W_UNITS, ...W_TEENS].map((word, value) => [word, value]));
SMALL.set('oh', 0);
const TENS = new Map(W_TENS.map((word, i) => [word, (i + 2) * 10]));

const ORD = new Map([
  ['first', 1], ['second', 2], ['third', 3], ['fourth', 4], ['fifth', 5], ['sixth', 6], ['seventh', 7],
  ['eighth', 8], ['ninth', 9], ['tenth', 10], ['eleventh', 11], ['twelfth', 12], ['thirteenth', 13],
  ['fourteenth', 14], ['fifteenth', 15], ['sixteenth', 16], ['seventeenth', 17], ['eighteenth', 18],
  ['nineteenth', 19], ['twentieth', 20], ['thirtieth', 30],
]);

// A line number said in a line start: "one" to "twenty".
const NUMWORD_WORDS = [...W_UNITS.slice(1), ...W_TEENS, 'twenty'];

const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&');
