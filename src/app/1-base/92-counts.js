// A number with its word, as people write it: "1 record", "2 records".
// many: the word for several, when it is not the word and an "s".
function counted(count, one, many = `${one}s`) {
  return `${count} ${Number(count) === 1 ? one : many}`;
}
