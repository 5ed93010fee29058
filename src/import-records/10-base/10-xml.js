// Reads portal downloads (HL7 C-CDA health summaries) for the import screens.
// Vendors write the namespace in different ways (or not at all), so every
// lookup goes by local name.

const ELEMENT_NODE = 1;
const TEXT_NODE = 3;
const CDATA_SECTION_NODE = 4;

// The element's child elements with that local name.
function kids(element, name) {
  const found = [];
  if (!element) return found;
  for (let child = element.firstElementChild; child; child = child.nextElementSibling) {
    if (child.localName === name) found.push(child);
  }
  return found;
}

function kid(element, name) {
  if (!element) return null;
  for (let child = element.firstElementChild; child; child = child.nextElementSibling) {
    if (child.localName === name) return child;
  }
  return null;
}

// "a/b/c": the first child of each name in turn.
function path(element, steps) {
  let at = element;
  for (const step of steps.split('/')) {
    at = kid(at, step);
    if (!at) return null;
  }
  return at;
}

// Calls visit with every descendant element in document order until it
// answers true. A walk of our own: live collections are slow to turn into
// lists in some DOMs.
function eachDescendant(element, visit) {
  if (!element) return;
  let node = element.firstElementChild;
  while (node) {
    if (visit(node)) return;
    const first = node.firstElementChild;
    if (first) {
      node = first;
      continue;
    }
    while (node !== element && !node.nextElementSibling) node = node.parentElement;
    if (node === element) return;
    node = node.nextElementSibling;
  }
}

// Every descendant with that local name, in document order.
function all(element, name) {
  const found = [];
  eachDescendant(element, (node) => {
    if (node.localName === name) found.push(node);
  });
  return found;
}

function holds(element, name) {
  let found = false;
  eachDescendant(element, (node) => {
    found = node.localName === name;
    return found;
  });
  return found;
}

function attr(element, name) {
  return (element && element.getAttribute(name)) || '';
}

function hasTemplate(element, root) {
  return kids(element, 'templateId').some((template) => attr(template, 'root') === root);
}

// Some systems write the narrative with HTML's names (p, ul, li, span, b) or
// in capitals (TD, TR): each is read as the narrative element it stands for,
// so that cells and list items never run together.
const NARRATIVE_NAMES = new Set(['paragraph', 'item', 'list', 'content', 'caption', 'table', 'thead', 'tbody', 'tfoot', 'tr', 'td', 'th', 'br', 'footnote']);
const HTML_NAMES = {
  p: 'paragraph',
  div: 'paragraph',
  h1: 'paragraph',
  h2: 'paragraph',
  h3: 'paragraph',
  h4: 'paragraph',
  h5: 'paragraph',
  h6: 'paragraph',
  pre: 'paragraph',
  blockquote: 'paragraph',
  ul: 'list',
  ol: 'list',
  dl: 'list',
  li: 'item',
  dt: 'item',
  dd: 'item',
  span: 'content',
  b: 'content',
  strong: 'content',
  i: 'content',
  em: 'content',
  u: 'content',
  font: 'content',
};

function narrativeName(element) {
  const name = element.localName;
  if (NARRATIVE_NAMES.has(name)) return name;
  const lower = name.toLowerCase();
  return NARRATIVE_NAMES.has(lower) ? lower : HTML_NAMES[lower] || name;
}

// The element's narrative children of that name, whatever their spelling.
function narrativeKids(element, name) {
  const found = [];
  if (!element) return found;
  for (let child = element.firstElementChild; child; child = child.nextElementSibling) {
    if (narrativeName(child) === name) found.push(child);
  }
  return found;
}

function narrativeKid(element, name) {
  if (!element) return null;
  for (let child = element.firstElementChild; child; child = child.nextElementSibling) {
    if (narrativeName(child) === name) return child;
  }
  return null;
}

function holdsNarrative(element, name) {
  let found = false;
  eachDescendant(element, (node) => {
    found = narrativeName(node) === name;
    return found;
  });
  return found;
}

// Every ID given inside an element, its own first.
function idsWithin(element) {
  const ids = [];
  const own = element.getAttribute('ID');
  if (own) ids.push(own);
  eachDescendant(element, (node) => {
    const id = node.getAttribute('ID');
    if (id) ids.push(id);
  });
  return ids;
}
