// The printable guide to getting records from patient portals, in a frame of
// the dialog. It works before any patient exists.

const RECORDS_GUIDE_PAGE = 'guide/get-my-records.html';

ACTIONS['records-guide'] = () => {
  openModal('<h2>How To Get Your Medical Records Into OVL</h2>'
    + `<iframe class="guide-frame" src="${RECORDS_GUIDE_PAGE}" title="Step-by-step guide"></iframe>`
    + '<div class="top-actions"><button type="button" class="btn" data-action="import-records">⤓ I Have My File — Import It</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Close</button></div>', true);
};
