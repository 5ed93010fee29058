// The values a reader proposes for an entry form's boxes, each as it was
// read (heard) and as it goes into the box.

const heardValue = (value) => ({ value, heard: value });

// Values only where the reader found one; amounts with two decimals.
function prefillValues(pairs) {
  const values = {};
  for (const [id, value, money] of pairs) {
    if (value === null || value === undefined || value === '') continue;
    if (money) {
      if (typeof value !== 'number' || !Number.isFinite(value)) continue;
      values[id] = heardValue(value.toFixed(2));
    } else if (asText(value).trim() !== '') {
      values[id] = heardValue(asText(value));
    }
  }
  return values;
}
