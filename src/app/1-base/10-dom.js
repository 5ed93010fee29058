// The first element of the page that matches a CSS selector, or null.
function $(selector) {
  return document.querySelector(selector);
}
