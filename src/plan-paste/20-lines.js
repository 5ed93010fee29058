// A paste's lines and the words the website prints: labels, statuses, dates,
// counts and its buttons, which are noise.

// The text's lines cut to LINE_LIMIT (rawLines), joined again, for searches
// over the whole text.
function cutText(value) {
  return rawLines(value).join('\n');
}

// One value per line: white space runs as one blank, trimmed, empty lines dropped.
function pasteLines(value) {
  return cutText(value).split('\n').map((line) => line.replace(/\s+/g, ' ').trim()).filter(Boolean);
}

// A line compared with a vocabulary: lower case, and without the colon a label may end with.
const bare = (line) => line.toLowerCase().replace(/\s*:$/, '');
const vocabulary = (words) => {
  const set = new Set(words);
  return (line) => set.has(bare(line));
};

const STATUS_WORDS = ['paid', 'denied', 'in process', 'in progress', 'pending', 'processing', 'adjusted', 'rejected',
  'voided', 'void', 'partially paid', 'approved', 'reversed'];
const STATUS_SET = new Set(STATUS_WORDS);
const isStatus = (line) => STATUS_SET.has(line.toLowerCase());
const isClaimLabel = vocabulary(['claim id', 'claim #', 'claim number', 'description', 'service date',
  'date of service', 'received date', 'date received', 'finalized on', 'finalized', 'processed on', 'processed date',
  'paid date']);
const isStayLabel = vocabulary(['type', 'facility name', 'facility', 'primary diagnosis', 'diagnosis', 'admit date',
  'admission date', 'discharge date']);
const isTypeLine = vocabulary(['type']);
const isClaimIdLine = vocabulary(['claim id']);

const NOISE_WORDS = new Set(['show more', 'load more', 'view more', 'see more', 'view details', 'details', 'more',
  'print', 'download', 'expand', 'collapse', 'select', 'selected', 'authorization', 'claim', 'claims', 'new', 'next',
  'previous', 'back to top']);
const NOISE_COUNT = /^(?:\d+ ?- ?\d+ of \d+|\d+) results?$|^page \d+(?: of \d+)?$/i;
const isNoise = (line) => NOISE_WORDS.has(line.toLowerCase()) || NOISE_COUNT.test(line);

// "In Process" for the website's words of a claim still being worked.
function cleanStatus(status) {
  const word = status.toLowerCase();
  if (word === 'in progress' || word === 'processing' || word === 'pending') return 'In Process';
  if (word === 'void') return 'Voided';
  return titleCase(word);
}
