// A bill's account number, statement date and due date.

const ACCOUNT_LABEL = /\b(?:patient\s+)?(?:account|acct)\b(?:\s*(?:number\b|no\.|no\b|#|id\b))?\s*[:#]?/i;

function billAccount(lines) {
  for (let i = 0; i < lines.length; i += 1) {
    const found = ACCOUNT_LABEL.exec(lines[i]);
    if (!found) continue;
    const rest = lines[i].slice(found.index + found[0].length);
    const word = (rest.match(/[A-Za-z0-9-]+/g) || []).find((candidate) => /\d{4}/.test(candidate));
    if (word) return word;
    for (const next of lines.slice(i + 1, i + 3)) {
      const number = /\d{5,}/.exec(next);
      if (number) return number[0];
    }
  }
  return '';
}

const STATEMENT_DATE = label(String.raw`\b(?:statement|bill|billing|invoice)\s+date\b`);
const DUE_DATE = label(String.raw`\b(?:due\s+date|payment\s+due|due\s+by|please\s+pay\s+by)\b`);

const dateAfter = (lines, pattern) => dateIn(labelledValue(lines, pattern));
