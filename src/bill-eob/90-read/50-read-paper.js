// A paper read: what kind it is, and the forms it fills for that kind (or for
// the template asked for), each an entry form's Prefill: { kind, forms }.
// paper: { text, pages, boxes }: its plain text, each page's word rows (a
// PDF's words with where they stand; none for pasted text), and a fillable
// PDF's filled boxes. options.as: the template to read it for.

const FORM_READERS = {
  statement: (layout) => withUnreadRowBoxes(withLeftoverRows(layout, [statementForm(layout)]), layout).map(prefillOf),
  eob: (layout) => claimsOfTheirOwn(withUnreadRowBoxes(withLeftoverRows(layout, eobForms(layout)), layout)).map(prefillOf),
  letter: (layout, boxes, options) => [letterForm(layout, options)].map(prefillOf).filter((form) => Object.keys(form.header).length > 1),
  cms1500: (layout, boxes) => (boxes.length >= FORM_BOXES ? [form1500(boxes)] : []),
};

// A form that holds nothing is no form.
const holdsSomething = (form) => Object.keys(form.header).length || form.lines.length;

// What kind of paper this is, without reading its forms: 'unread' when no
// line of it holds a word and it is no filled form (a scan: it is only
// shown), else paperKind's kind ('statement', 'eob', 'letter', 'cms1500',
// 'ub04' or 'none').
function kindOfPaper(paper) {
  const given = paper && typeof paper === 'object' ? paper : {};
  const boxes = Array.isArray(given.boxes) ? given.boxes : [];
  const layout = paperLayout(given);
  if (!layout.lines.some((line) => /\S/.test(line.text)) && boxes.length < FORM_BOXES) return 'unread';
  return paperKind(layout, boxes);
}

function readPaperOf(paper, options = {}) {
  const given = paper && typeof paper === 'object' ? paper : {};
  const boxes = Array.isArray(given.boxes) ? given.boxes : [];
  const layout = paperLayout(given);
  const kind = paperKind(layout, boxes);
  const as = typeof options.as === 'string' && options.as ? options.as : kind;
  const read = FORM_READERS[as];
  // A paper of none of the kinds, read as one all the same, gives only what it states under a label.
  const readForms = read && (kind !== 'none' || options.as) ? read(layout, boxes, { stated: kind === 'none' }).map((form) => partyBoxesChecked(form, as)) : [];
  // A box left empty, or emptied for holding another party's words, is read again by where its label's value stands.
  const forms = withBoxesByPosition(readForms, layout, as).map((form) => partyBoxesChecked(form, as)).filter(holdsSomething);
  return { kind, forms };
}
