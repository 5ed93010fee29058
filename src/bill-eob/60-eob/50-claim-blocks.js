// Where each claim of an EOB begins and ends. Identity printed just before a
// claim number (a practice, a "Paid To:" line) belongs to that claim, not to
// the tail of the claim before it.

const PERSON_LINE = /^(?:patient|member|subscriber|claim\s+summary|claim\s+details)/i;

// The first line of the preamble printed above a claim start, walking up no
// further than limit.
function preambleStart(texts, lines, start, limit) {
  let top = start;
  for (let i = start - 1; i >= limit;) {
    if (lines[i].amounts.length) break;
    if (!shows(identityOf([texts[i]]))) {
      // A label on one line and its value on the next read only together.
      if (i - 1 >= limit && shows(identityOf([texts[i - 1], texts[i]]))) {
        top = i - 1;
        i -= 2;
        continue;
      }
      if (!PERSON_LINE.test(texts[i])) break;
    }
    top = i;
    i -= 1;
  }
  return top;
}

// Each claim's block of lines: {claim, from, to, ownFrom}; without claim
// numbers, the whole text is one block.
function claimBlocks(lines) {
  const texts = lines.map((line) => line.text);
  const starts = [];
  texts.forEach((text, i) => {
    const claim = claimNumberIn(text);
    if (claim) starts.push({ at: i, claim });
  });
  if (!starts.length) return { headerEnd: lines.length, blocks: [{ claim: '', from: 0, to: lines.length, ownFrom: 0 }] };
  const preambles = starts.map((start, k) => preambleStart(texts, lines, start.at, k ? starts[k - 1].at + 1 : 0));
  const blocks = starts.map((start, k) => ({
    claim: start.claim,
    from: k ? preambles[k] : 0,
    to: k + 1 < starts.length ? preambles[k + 1] : lines.length,
    ownFrom: preambles[k],
  }));
  return { headerEnd: starts[0].at, blocks };
}
