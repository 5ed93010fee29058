// Today's date as yyyy-mm-dd on this computer's calendar. The UTC date would
// already be tomorrow on an American evening and put tomorrow on new records.
function today() {
  const now = new Date();
  const month = String(now.getMonth() + 1).padStart(2, '0');
  const day = String(now.getDate()).padStart(2, '0');
  return `${now.getFullYear()}-${month}-${day}`;
}
