// Anything else: no boxes of its own; the person names each row.
const OTHER = {
  id: 'other',
  title: 'Other',
  short: 'Other',
  icon: '✏️',
  blurb: 'Anything else. You name each field and fill it in, or paste a block of "Label: value" lines.',
  header: [],
  line: [],
  free: true,
};

// The chooser's order.
const LIST = deepFreeze([STATEMENT, CMS1500, UB04, EOB, LETTER, OTHER]);

const BY_ID = Object.freeze(Object.fromEntries(LIST.map((template) => [template.id, template])));
