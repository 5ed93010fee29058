// The first column whose lower-cased heading passes the test, from a column on.
function column(headers, test, from = 0) {
  for (let c = from; c < headers.length; c++) if (test(headers[c].toLowerCase())) return c;
  return -1;
}
