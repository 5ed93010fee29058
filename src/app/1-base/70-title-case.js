// Headings and buttons are shown in title case, whatever a screen or a record
// value wrote into them; labels, paragraphs, cells and options stay as written.

// Upper-cases an ASCII letter a-z at the start of the text or after white
// space (a no-break space included), "(", "/", an em dash or a hyphen.
// Nothing is lowered, and letters after an apostrophe stay as they are.
function titleCaseText(text) {
  return String(text).replace(/(^|[\s(/\u2014-])([a-z])/g, (_, before, letter) => before + letter.toUpperCase());
}

// Rewrites every text node, at any depth, of every heading and button under root.
function titleCaseControls(root) {
  if (!root) return;
  const rewrite = (node) => {
    for (const child of node.childNodes) {
      if (child.nodeType === 3) {
        const cased = titleCaseText(child.nodeValue);
        if (cased !== child.nodeValue) child.nodeValue = cased;
      } else if (child.nodeType === 1) {
        rewrite(child);
      }
    }
  };
  for (const control of root.querySelectorAll('h1, h2, h3, h4, h5, h6, button')) rewrite(control);
}

// A visit type or section name as the import shows it: "OV FOLLOW UP" reads
// "Office Visit Follow Up", and "of" and "and" stay small.
function titleCase(text) {
  return titleCaseText(asText(text).toLowerCase())
    .replace(/\bOv\b/, 'Office Visit')
    .replace(/\b(Of|And)\b/g, (word) => word.toLowerCase());
}
