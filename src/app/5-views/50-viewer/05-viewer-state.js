// The document viewer of a wide dialog, or null; a viewer that finds it
// replaced or null stops drawing pages. Only the viewer's pieces change it.
let viewer = null;

function viewerState() {
  return viewer;
}
