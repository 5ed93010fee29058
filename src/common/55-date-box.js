// A date box's markup: a text box that the storage script's date boxes
// (src/storage/72-date-boxes.js) make show and take dates as MM/DD/YYYY while
// its value stays yyyy-mm-dd. Drawn as a text box from the start, so that
// nothing moves when it becomes one. attributes: the box's own (id, name,
// required, ...); value: its date, yyyy-mm-dd, else the box starts empty.
function dateBoxHtml(attributes, value) {
  const date = /^\d{4}-\d{2}-\d{2}$/.test(String(value ?? '')) ? String(value) : '';
  return `<input type="text" data-date-box inputmode="numeric" autocomplete="off" maxlength="10" placeholder="MM/DD/YYYY" ${attributes} value="${date}">`;
}
