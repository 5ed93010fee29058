// A paper laid out: its lines, page after page, and the tables among them.
function paperLayout(paper) {
  const { lines, positioned } = paperLines(paper || {});
  lines.forEach((line, i) => {
    line.index = i;
  });
  return { lines, positioned, tables: findTables(lines, positioned) };
}
