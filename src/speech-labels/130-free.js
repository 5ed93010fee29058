// The Other template's rows from "Label: value" lines; a line without a label
// is a row with an empty label.
function splitFree(text) {
  return onlyText(text).split(/\r\n|\r|\n/).map((line) => line.trim()).filter(Boolean).map((line) => {
    const m = /^([^:]{1,60}):([\s\S]*)$/.exec(line);
    return m ? { label: clean(m[1]), heard: clean(m[2]) } : { label: '', heard: line };
  });
}
