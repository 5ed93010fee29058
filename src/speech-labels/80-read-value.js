// One box's value from the words heard for it, read as the box's kind.
function readValue(field, heard) {
  const words = clean(heard);
  let value;
  switch (field?.kind) {
    case 'date': value = readDate(words); break;
    case 'money': value = readMoney(words); break;
    case 'code': value = readCode(words); break;
    case 'qty': value = readQty(words); break;
    case 'id': value = joinSpokenCode(words).replace(/\s+/g, ''); break;
    case 'name': value = applySpelling(words); break;
    case 'select': value = readSelect(field, words); break;
    default: value = words;
  }
  return { value, heard: words };
}
