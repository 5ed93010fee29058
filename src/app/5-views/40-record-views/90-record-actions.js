// The record views' buttons.

ACTIONS['open-claim'] = (el) => {
  const line = currentLineByUid(el.dataset.enc);
  if (line) encounterDetail(line.id);
};
ACTIONS['view-record'] = (el) => viewRecordText(el.dataset.uid);
ACTIONS['visit-view'] = (el) => visitView(el.dataset.dos);
