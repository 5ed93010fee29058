// Internal references of ledger lines: "OVL-" and a number of at least four
// digits, one above the highest in use over all patients.

// The next reference; the caller stores it on its line before asking again.
function nextRef() {
  return formatRef(highestRef() + 1);
}

function formatRef(number) {
  return 'OVL-' + String(number).padStart(4, '0');
}

function highestRef() {
  let highest = 0;
  eachHousehold((household) => {
    if (!Array.isArray(household.encounters)) return;
    for (const line of household.encounters) {
      const number = line ? refNumber(line.ref) : -1;
      if (number > highest) highest = number;
    }
  });
  return highest;
}

// The number of a reference; -1 for one that is not a number (such as X-7).
function refNumber(ref) {
  if (ref === '' || ref == null) return 0;
  let text = asText(ref);
  if (text.startsWith('OVL-')) text = text.slice(4);
  text = text.trim();
  if (text === '') return 0;
  return /^\d+$/.test(text) ? Number(text) : -1;
}
