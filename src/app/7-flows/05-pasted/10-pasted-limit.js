// How much one pasted page may hold: a plan's page of results or a portal's
// visit note is far less, while a paste past it would hold the page as its
// preview or check screen is drawn.
const PASTED_PAGE_LIMIT = 1000000;

function pasteTooLong(text) {
  return textOverLimit(text, PASTED_PAGE_LIMIT, 'one paste');
}
