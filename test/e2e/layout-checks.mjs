// What a person would see as broken on a drawn page, measured in the page
// (Chromium's page.evaluate and the window's channel both run it as source
// text, so it uses nothing from outside itself):
// - a word broken inside itself across two lines: a word with a digit (a date,
//   an amount, a code, a claim number) never; a word of letters only nowhere
//   but after its own hyphen, slash or dash ("Office/" over "Outpatient"), or
//   in an address after its "@", "." or "_";
// - a "·" alone at the start of a line ("Plan Paid" over "· Awaiting EOB");
// - a cell whose content is wider than the cell (it would run into the next);
// - a control (button, choice, box, chip) or a table's box outside the card
//   it sits in;
// - a box that hides part of what it holds to the side without a scrollbar
//   to reach it;
// - the page wider than the window.
// Its comments are block comments: the window's channel takes it on one line.
export function layoutProblems(rootSelector) {
  const root = document.querySelector(rootSelector);
  if (!root) return [`nothing matches ${rootSelector}`];
  const problems = [];
  const shown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
  /* True when every line the word runs onto starts right after one of marks */
  /* (a compound's hyphen, a slash, a dash): the places it may wrap. */
  const brokenAfter = (range, word, marks) => {
    const node = range.startContainer;
    let top = null;
    for (let i = 0; i < word.length; i += 1) {
      const letter = document.createRange();
      letter.setStart(node, range.startOffset + i);
      letter.setEnd(node, range.startOffset + i + 1);
      const rect = [...letter.getClientRects()].find((r) => r.width > 0);
      if (!rect) continue;
      if (top !== null && Math.abs(rect.top - top) > 1 && !marks.includes(word[i - 1])) return false;
      top = rect.top;
    }
    return true;
  };
  const where = (element) => {
    const card = element.closest('.card, .modal-card, td, th');
    const label = (card && card.querySelector('h2, h3')) || card;
    return (label ? label.textContent : '').trim().replace(/\s+/g, ' ').slice(0, 40);
  };

  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (!parent || !shown(parent) || parent.closest('option, script, style, .widest-row')) continue;
    for (const found of node.textContent.matchAll(/\S+/g)) {
      const range = document.createRange();
      range.setStart(node, found.index);
      range.setEnd(node, found.index + found[0].length);
      const tops = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
      if (tops.size < 2) continue;
      const word = found[0];
      const lettersOnly = !/\d/.test(word);
      if (lettersOnly && brokenAfter(range, word, '-/\u2013\u2014@._')) continue;
      problems.push(`"${word}" is broken inside (${where(parent)})`);
    }
    /* A dot that starts a line, while the word before it ends the line above. */
    const charRect = (index) => {
      const one = document.createRange();
      one.setStart(node, index);
      one.setEnd(node, index + 1);
      return [...one.getClientRects()].find((r) => r.width > 0);
    };
    for (const dot of node.textContent.matchAll(/\u00b7/g)) {
      let before = dot.index - 1;
      while (before >= 0 && /\s/.test(node.textContent[before])) before -= 1;
      const [mine, earlier] = [charRect(dot.index), before >= 0 ? charRect(before) : null];
      if (mine && earlier && Math.abs(earlier.top - mine.top) > 1) problems.push(`a "\u00b7" starts a line (${where(parent)})`);
    }
  }

  for (const box of root.querySelectorAll('*')) {
    const style = getComputedStyle(box);
    if (!['auto', 'scroll'].includes(style.overflowX) || !shown(box) || box.scrollWidth <= box.clientWidth + 1) continue;
    const bar = box.offsetHeight - box.clientHeight - parseFloat(style.borderTopWidth) - parseFloat(style.borderBottomWidth);
    if (bar < 1) problems.push(`part of ${box.tagName.toLowerCase()}.${[...box.classList].join('.')} is hidden to its side with no scrollbar (${where(box)})`);
  }

  for (const cell of root.querySelectorAll('td, th')) {
    if (!shown(cell) || cell.closest('.widest-row')) continue;
    if (cell.scrollWidth > cell.clientWidth + 1) {
      problems.push(`"${cell.textContent.trim().slice(0, 30)}" is wider than its cell (${cell.scrollWidth} in ${cell.clientWidth})`);
    }
  }

  const inside = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5
    && inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
  const controls = 'button, select, input:not([type="hidden"]), textarea, a.btn, .status, .table-wrap';
  for (const card of root.querySelectorAll('.card, .list-item, .modal-card')) {
    if (!shown(card)) continue;
    const box = card.getBoundingClientRect();
    for (const control of card.querySelectorAll(controls)) {
      /* A table's own cells are checked above: its box scrolls what it holds. */
      if (!shown(control) || (control.closest('.table-wrap') && !control.matches('.table-wrap'))) continue;
      if (control.closest('.card, .list-item, .modal-card') !== card) continue;
      if (!inside(control.getBoundingClientRect(), box)) {
        problems.push(`${control.tagName.toLowerCase()} "${(control.textContent || control.name || '').trim().slice(0, 30)}" sticks out of its card (${where(card)})`);
      }
    }
  }

  const page = document.scrollingElement;
  if (page.scrollWidth > page.clientWidth) problems.push(`the page is ${page.scrollWidth} wide in a window of ${page.clientWidth}`);
  return problems;
}

// The dates a page shows as yyyy-mm-dd, where every date shows as
// mm/dd/yyyy; dates inside a text kept as it was written (a note, a record's
// text) are that text's own.
export function isoDatesShown(rootSelector) {
  const root = document.querySelector(rootSelector);
  if (!root) return [`nothing matches ${rootSelector}`];
  const found = [];
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (!parent || parent.closest('option, script, style, textarea, .widest-row, .notes-box, .print-area')) continue;
    if (parent.getClientRects().length === 0) continue;
    for (const date of node.textContent.matchAll(/(?<![\d-])\d{4}-\d{2}-\d{2}(?![\d-])/g)) found.push(date[0]);
  }
  return found;
}
