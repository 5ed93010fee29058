// The named values of a form as text, empty for a value the form did not send.
function textsOf(values, names) {
  return Object.fromEntries(names.map((name) => [name, asText(values[name])]));
}
