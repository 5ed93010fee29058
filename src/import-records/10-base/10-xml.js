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
