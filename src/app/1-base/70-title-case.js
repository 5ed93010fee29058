// Headings and buttons are shown in title case, whatever a screen wrote into
// them; the values in them (names, file names, web addresses, what the user
// typed) stay as written, as do labels, paragraphs, cells and options.

// Upper-cases an ASCII letter a-z at the start of a word, a word starting at
// the start of the text or after white space (a no-break space included),
// "(", an em dash or a hyphen. Nothing is lowered, and letters after an
// apostrophe stay as they are. A word that holds a dot, a slash, "@", "_" or a
// digit, or a capital after its first letter, is a value ("approval.pdf",
// "www.", "and/or", "iTextSharp") and stays as written; a stop that ends a
// word ("etc.") is only punctuation.
function titleCaseText(text) {
  return String(text).replace(/(^|[\s(\u2014-])([a-z])([^\s(\u2014]*)/g, (whole, before, letter, rest) => {
    if (/[./@_\d]|[A-Z]/.test(rest.replace(/[.,:;!?)]+$/, ''))) return whole;
    return before + letter.toUpperCase() + rest.replace(/-([a-z])/g, (_, next) => `-${next.toUpperCase()}`);
  });
}

// Marks a value shown in a heading or a button, so that it stays as written.
function asWritten(text) {
  return `<span class="as-written">${esc(text)}</span>`;
}

// Rewrites every text node, at any depth, of every heading and button under
// root, except in a value marked by asWritten.
function titleCaseControls(root) {
  if (!root) return;
  const rewrite = (node) => {
    for (const child of node.childNodes) {
      if (child.nodeType === 3) {
        const cased = titleCaseText(child.nodeValue);
        if (cased !== child.nodeValue) child.nodeValue = cased;
      } else if (child.nodeType === 1 && !child.classList.contains('as-written')) {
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
