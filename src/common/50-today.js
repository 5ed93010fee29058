// Today's date as yyyy-mm-dd on this computer's calendar. The UTC date would
// already be tomorrow on an American evening and put tomorrow on new records.
function today() {
  return localDay(new Date());
}
