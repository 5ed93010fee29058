// The page-wide change listener of the forms' show/hide rules. Wired once at start.

// Selector to function(control), tested in order; the first match acts.
const CHANGE_ROUTES = [
  ['#demo-form [name="providerId"]', () => refreshDoctors()],
  ['select[data-ins-toggle]', (select) => {
    const block = $('#ins-fields');
    if (block) block.hidden = select.value !== 'yes';
  }],
];

function installFormChanges() {
  document.addEventListener('change', (event) => {
    const control = event.target;
    if (!(control instanceof Element)) return;
    const route = CHANGE_ROUTES.find(([selector]) => control.matches(selector));
    if (route) route[1](control);
  });
}
