// The practice a record form chose, as the record keeps it. With no practice
// chosen the record gets no practice id and no practice text: an edit then
// keeps the text the record already had, and "Unknown Provider" is only ever
// shown, never stored.
function formPractice(values) {
  const practice = practiceById(values.providerId);
  return practice ? { providerId: practice.id, provider: asText(practice.name) } : { providerId: 0 };
}
