// A whole pasted page: claims, events and authorizations from the same lines,
// with what the website says it holds.

const COUNT_LINE = /^(?:showing )?(?:\d+ ?(?:-|to) ?\d+ of (\d+)|(\d+)) (?:results?|records?|claims?|items?)$/i;
const SHOW_MORE = new Set(['show more', 'load more', 'view more', 'see more', 'show all']);
const MEMBER_ID = /(?<![\p{L}\p{N}_])(?:my id|member id|member #|member number|subscriber id)\s*[:#]?\s*([A-Za-z0-9-]+)/giu;
const MEMBER_ID_SHAPE = /\d[A-Za-z0-9-]{3}/;

// The website's own count last printed above the first line that passes the test.
function countAbove(lines, counts, isFirst) {
  const at = lines.findIndex(isFirst);
  if (at < 0) return null;
  let found = null;
  for (const [i, count] of counts) if (i < at) found = count;
  return found;
}

function memberId(text) {
  for (const found of text.matchAll(MEMBER_ID)) {
    if (MEMBER_ID_SHAPE.test(found[1])) return found[1];
  }
  return '';
}

const planNameOf = (text) => (/molina/i.test(text) ? 'Molina Healthcare' : '');

function parse(value) {
  const text = cutText(value);
  const lines = pasteLines(text);
  const counts = [];
  lines.forEach((line, i) => {
    const count = COUNT_LINE.exec(line);
    if (count) counts.push([i, Number(count[1] ?? count[2])]);
  });
  const { stays, stayRows } = parseStays(lines);
  return {
    claims: parseClaims(lines),
    stays,
    auths: parseAuths(lines),
    stayRows,
    memberId: memberId(text),
    planName: planNameOf(text),
    expected: {
      claims: countAbove(lines, counts, isClaimIdLine),
      stays: countAbove(lines, counts, isTypeLine),
      auths: countAbove(lines, counts, (line) => AUTH_HEADING.test(line)),
    },
    showMore: lines.some((line) => SHOW_MORE.has(line.toLowerCase())),
  };
}
