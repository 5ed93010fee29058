// Admissions and ER Visits: each event is a block that starts at a "Type" line.

const STAY_KIND = /admission|emergency|observation|inpatient|outpatient|visit|stay|\b(?:er|ed)\b/i;
const isStayEnd = (line) => isStatus(line) || ['claim id', 'search by', 'claims history'].includes(line.toLowerCase());

function readStay(blockLines) {
  const values = blockLines.filter((line) => !isStayLabel(line) && !isNoise(line));
  const typeAt = values.findIndex((value) => !looksLikeDate(value) && STAY_KIND.test(value));
  if (typeAt < 0) return null;
  const own = values.slice(typeAt);
  const dateAt = own.findIndex(looksLikeDate);
  const words = dateAt < 0 ? own.slice(0, 3) : own.slice(0, dateAt);
  if (words.length < 2) return null;
  const dates = dateAt < 0 ? [] : own.slice(dateAt).filter(looksLikeDate).map(dateOf);
  return {
    type: titleCase(words[0]).replace(/\bEr\b/g, 'ER'),
    facility: titleCase(words[1]),
    dx: words.slice(2).join(' '),
    admit: dates[0] || '',
    discharge: dates[1] || '',
  };
}

// The events with repeats merged, and how many blocks gave one.
function parseStays(lines) {
  const stays = [];
  const byKey = new Map();
  let stayRows = 0;
  lines.forEach((line, start) => {
    if (!isTypeLine(line)) return;
    const blockLines = [line];
    for (let i = start + 1; i < lines.length && !isTypeLine(lines[i]) && !isStayEnd(lines[i]); i += 1) {
      blockLines.push(lines[i]);
    }
    const stay = readStay(blockLines);
    if (!stay) return;
    stayRows += 1;
    const key = JSON.stringify([stay.type, stay.facility, stay.dx, stay.admit, stay.discharge].map((v) => v.toLowerCase()));
    if (byKey.has(key)) {
      byKey.get(key).rows += 1;
    } else {
      const merged = { ...stay, rows: 1 };
      byKey.set(key, merged);
      stays.push(merged);
    }
  });
  return { stays, stayRows };
}
