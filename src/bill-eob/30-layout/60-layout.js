// A paper laid out: its lines, page after page, and the tables among them.
function paperLayout(paper) {
  const read = paperLines(paper || {});
  const { positioned } = read;
  const lines = positioned ? cardsAsRows(boxesApart(runsApart(sidesApart(sideColumnsApart(runsApart(runsApart(read.lines, railAt), leftColumnAt))), blockLeftAt))) : read.lines;
  lines.forEach((line, i) => {
    line.index = i;
  });
  return { lines, positioned, tables: findTables(lines, positioned) };
}
