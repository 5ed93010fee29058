// Actions that move to a page or print it.

ACTIONS['go-appeals'] = () => {
  closeModal();
  render('appeals');
};

ACTIONS['goto-records'] = () => {
  closeModal();
  render('records');
};

// The web view's own printing; the print style shows only the print area.
ACTIONS['print-page'] = () => window.print();
ACTIONS['rights-print'] = () => window.print();
