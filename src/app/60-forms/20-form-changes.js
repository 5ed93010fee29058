// The forms' show/hide rules, routed by the page's one change listener.
CHANGE_ROUTES.push(
  ['#demo-form [name="providerId"]', () => refreshDoctors()],
  ['select[data-ins-toggle]', (select) => {
    const block = $('#ins-fields');
    if (block) block.hidden = select.value !== 'yes';
  }],
);
