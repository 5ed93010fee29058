// What a person would see as broken on a drawn page, measured in the page
// (Chromium's page.evaluate and the window's channel both run it as source
// text, so it uses nothing from outside itself):
// - a word broken inside itself across two lines: a word with a digit (a date,
//   an amount, a code, a claim number) never; a word of letters only after
//   its own hyphen, slash or dash, or when it alone is wider than its box;
// - a cell whose content is wider than the cell (it would run into the next);
// - a control (button, choice, box, chip) or a table's box outside the card
//   it sits in;
// - the page wider than the window.
// Its comments are block comments: the window's channel takes it on one line.
export function layoutProblems(rootSelector) {
  const root = document.querySelector(rootSelector);
  if (!root) return [`nothing matches ${rootSelector}`];
  const problems = [];
  const shown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
  const blockOf = (element) => {
    let at = element;
    while (at && /^inline/.test(getComputedStyle(at).display) && at.parentElement) at = at.parentElement;
    return at;
  };
  const roomIn = (block) => {
    const style = getComputedStyle(block);
    return block.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  };
  const wholeWidth = (parent, word) => {
    const probe = document.createElement('span');
    probe.style.cssText = 'position:absolute;white-space:nowrap;visibility:hidden';
    probe.textContent = word;
    parent.appendChild(probe);
    const width = probe.getBoundingClientRect().width;
    probe.remove();
    return width;
  };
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
      if (lettersOnly && brokenAfter(range, word, '-/\u2013\u2014')) continue;
      if (lettersOnly && wholeWidth(parent, word) > roomIn(parent.closest('td, th') || blockOf(parent)) + 0.5) continue;
      problems.push(`"${word}" is broken inside (${where(parent)})`);
    }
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
