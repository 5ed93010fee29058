// The form's listeners, each acting only while an entry state exists.
function installEntryListeners() {
  document.addEventListener('click', onEntryClick, true);
  document.addEventListener('input', onEntryInput);
  document.addEventListener('change', onEntryChange);
  document.addEventListener('keydown', onEntryKeydown);
  document.addEventListener('dragstart', onDragStart);
  document.addEventListener('dragover', onDragOver);
  document.addEventListener('dragleave', onDragLeave);
  document.addEventListener('drop', onDrop);
  document.addEventListener('dragend', clearDropHover);
}

window.OVL_ENTRY = Object.freeze({ start, isOpen, dirty, cancel, reopen, phoneItem, phoneClosed, phoneFull });

// Only in the page: unit tests load this script without a document.
if (typeof document === 'object' && document && typeof document.addEventListener === 'function') installEntryListeners();
