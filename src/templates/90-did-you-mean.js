// "Did You Mean…?": the kinds whose words come nearest to a name the person
// typed for a value, best first, at most three.

const KIND_LABELS = new Map(KINDS);

// Single-character insertions, deletions and replacements. Texts whose lengths
// differ by more than 3 are never near enough, so they are not compared.
const FAR = 9;
function editDistance(a, b) {
  if (Math.abs(a.length - b.length) > 3) return FAR;
  let previous = Array.from({ length: b.length + 1 }, (_, j) => j);
  for (let i = 1; i <= a.length; i++) {
    const row = [i];
    for (let j = 1; j <= b.length; j++) {
      const replace = previous[j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1);
      row.push(Math.min(replace, previous[j] + 1, row[j - 1] + 1));
    }
    previous = row;
  }
  return previous[b.length];
}

// How near the typed text comes to one word; only the first test that holds counts.
function wordScore(typed, word) {
  if (typed === word) return 100;
  if (word.length >= 2 && typed.includes(word)) return 60 + word.length;
  if (typed.length >= 2 && word.includes(typed)) return 40 + typed.length;
  if (editDistance(typed, word) <= Math.max(1, Math.floor(word.length / 4))) return 50;
  return 0;
}

function didYouMean(typed) {
  const text = (typeof typed === 'string' ? typed : '').toLowerCase()
    .replace(/[^a-z0-9#\s-]/g, ' ').replace(/\s+/g, ' ').trim();
  if (!text) return [];
  const scored = [];
  for (const [key, words] of Object.entries(SYNONYMS)) {
    const score = Math.max(...words.map((word) => wordScore(text, word)));
    if (score > 0) scored.push({ key, score });
  }
  // sort is stable: equal scores keep the synonyms' order.
  scored.sort((a, b) => b.score - a.score);
  return scored.slice(0, 3).map(({ key }) => ({ key, label: KIND_LABELS.get(key) }));
}
