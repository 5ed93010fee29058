// My Own Field Names: the page, its dialogs and its controls. Every control
// names its row by the row's key, and each action looks the row up again.

const FN_ROW_GONE = 'That name is no longer on the list, so nothing was changed.';

// A name is shown cut after this many characters (the stored name stays
// whole): one pasted page as a name would otherwise fill the screen.
const FN_NAME_SHOWN = 80;
// The last change's description holds two names.
const FN_CHANGE_SHOWN = 2 * FN_NAME_SHOWN + 40;

const shownName = (name) => shownText(name, FN_NAME_SHOWN);

// The kinds that hold an amount: those a template gives a money box of the same id.
let fnMoneyKinds = null;
function moneyKinds() {
  if (!fnMoneyKinds) {
    const ids = new Set(OVL_TEMPLATES.LIST.flatMap((template) => [...template.header, ...template.line])
      .filter((field) => field.kind === 'money').map((field) => field.id));
    fnMoneyKinds = new Set(OVL_TEMPLATES.KINDS.map(([kind]) => kind).filter((kind) => ids.has(kind)));
  }
  return fnMoneyKinds;
}

// A name that reads as an amount ("copay amt") shows its values as money;
// a value that is no amount, and every other name's, shows as typed.
function fieldNameValueShown(row) {
  const nearest = OVL_TEMPLATES.didYouMean(row.name)[0];
  return nearest && moneyKinds().has(nearest.key) ? typedMoney : asText;
}

function fieldNameValues(row) {
  const shownValue = fieldNameValueShown(row);
  const shown = row.uses.slice(0, 4)
    .map((use) => `<div>${esc(shownValue(use.value))} <span class="muted">(${esc(use.record)})</span></div>`).join('');
  return shown + (row.uses.length > 4 ? '<div>…</div>' : '');
}

// A row's "Combine With…" list holds every other name: drawn into every row,
// a thousand names would make a million choices, so each list is filled when
// its select takes the focus (as it is clicked, or tabbed to).
function fieldNameTableRow(row, kinds) {
  const key = esc(row.key);
  return `<tr><td><b>${esc(shownName(row.name))}</b></td><td>${row.uses.length}</td><td>${fieldNameValues(row)}</td><td>`
    + `<button type="button" class="btn small ghost" data-action="fn-rename" data-key="${key}">Rename</button> `
    + `<select data-fn-move="${key}"><option value="">Move Into A OVL Field…</option>${kinds}</select> `
    + `<select data-fn-combine="${key}"><option value="">Combine With…</option></select></td></tr>`;
}

function fillCombineChoices(select) {
  if (select.options.length > 1) return;
  const key = select.dataset.fnCombine;
  const others = fieldNameRows().filter((other) => other.key !== key)
    .map((other) => `<option value="${esc(other.name)}">${esc(shownName(other.name))}</option>`).join('');
  select.insertAdjacentHTML('beforeend', others);
}

function fieldNamesPage() {
  const rows = fieldNameRows();
  const undo = D.fieldNameUndo;
  let html = '<div class="callout"><strong>Your Own Names For Things</strong>When you used <b>What Is This? → Something Else</b>,'
    + ' or named rows in the <b>Other</b> form, OVL saved them under exactly your words. Here you can rename them, combine two'
    + ' names into one, or move them into a real OVL field. Moving an amount into a money field puts it on the linked Master'
    + ' Ledger visit, and the balance is recalculated. Everything here can be undone.</div>';
  if (undo && typeof undo === 'object') {
    html += `<div class="callout warn"><strong>Last change: ${esc(shownText(undo.what, FN_CHANGE_SHOWN))}</strong>`
      + `${actionButton('fn-undo', 'Undo That Change', '', 'btn small')}</div>`;
  }
  if (rows.length === 0) {
    return html + emptyCard('No names of your own yet. They show up here after you use <b>What Is This? → Something Else</b>'
      + ' or the <b>Other</b> form.');
  }
  const kinds = OVL_TEMPLATES.KINDS.map(([kind, label]) => `<option value="${esc(kind)}">${esc(label)}</option>`).join('');
  return html + table(['Your Name', 'Used', 'Values', 'What To Do'], rows.map((row) => fieldNameTableRow(row, kinds)));
}

renderers.fieldNames = fieldNamesPage;

// After a change: the current patient's lists point at its household again
// (a move or undo may have touched it) and the page is drawn anew.
function fieldNamesChanged() {
  applyProfile(activeProfileId);
  render('fieldNames');
}

function fieldNameGone() {
  toastMsg(FN_ROW_GONE);
  render('fieldNames');
}

ACTIONS['fn-rename'] = (el) => {
  const row = fieldNameRow(el.dataset.key);
  if (!row) {
    fieldNameGone();
    return;
  }
  // A form of its own, so that Enter in the box renames.
  openModal(`<h2>Rename "${asWritten(shownName(row.name))}"</h2><form id="fn-rename-form" data-key="${esc(row.key)}">`
    + `<div class="field"><label for="fn-new">New Name</label><input id="fn-new" type="text" value="${esc(row.name)}"></div>`
    + '<div class="top-actions"><button type="submit" class="btn">Rename</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Cancel</button></div></form>');
};

FORM_SUBMITS['fn-rename-form'] = (form) => {
  const input = $('#fn-new');
  const name = input ? input.value : '';
  closeModal();
  const result = fnRename(form.dataset.key, name);
  if (result.gone) fieldNameGone();
  else if (result.changed) render('fieldNames');
};

ACTIONS['fn-undo'] = () => {
  const undo = D.fieldNameUndo;
  if (!undo || typeof undo !== 'object') return;
  const lines = objectsIn(undo.encounters).length > 0 ? ' and ledger visits' : '';
  confirmBox('Undo That Change?', `<p>${esc(undo.what)}. The records${lines} it changed go back exactly as they were.`
    + ' Anything changed there since is kept.</p>', 'Undo', () => {
    closeModal();
    const kept = fnUndo() || [];
    fieldNamesChanged();
    if (kept.length > 0) {
      openModal('<h2>Change Undone</h2><p>These were changed after it, so they were kept as they are now:</p>'
        + `<ul>${kept.map((item) => `<li>${esc(item)}</li>`).join('')}</ul>`
        + '<div class="top-actions"><button type="button" class="btn" data-close-modal>OK</button></div>');
    }
  });
};

// A row's select: its choice, with the select reset to its first choice, and
// the row found again by its key; null when nothing was chosen or the row is gone.
function fieldNameChoice(select, key) {
  const value = select.value;
  select.value = '';
  if (!value) return null;
  const row = fieldNameRow(key);
  if (!row) {
    fieldNameGone();
    return null;
  }
  return { value, row };
}

function fieldNameMoveChosen(select) {
  const choice = fieldNameChoice(select, select.dataset.fnMove);
  if (!choice) return;
  const { value: kind, row } = choice;
  const label = fnKindLabel(kind);
  const target = fnLineField(kind);
  let text = `<p>${counted(row.uses.length, 'value becomes', 'values become')} <b>${esc(label)}</b> on their records.`;
  if (target) {
    text += ' Where a record is linked to exactly one Master Ledger visit, the visit gets the value too'
      + `${target.money ? ' and its balance is recalculated' : ''}.`;
  }
  text += '</p>';
  const conflicts = fnConflicts(row, kind);
  if (conflicts.length > 0) {
    text += '<div class="callout warn"><strong>These visits already have a different value. They will be replaced:</strong>'
      + `${conflicts.map((line) => `<div>${esc(line)}</div>`).join('')}</div>`;
  }
  text += '<p class="muted">You can undo this on the My Own Field Names page.</p>';
  confirmBox(`Move "${shownName(row.name)}" Into ${label}?`, text, 'Move It', () => {
    closeModal();
    if (fnMove(row.key, kind).gone) fieldNameGone();
    else fieldNamesChanged();
  });
}

function fieldNameCombineChosen(select) {
  const choice = fieldNameChoice(select, select.dataset.fnCombine);
  if (!choice) return;
  const { value: other, row } = choice;
  confirmBox('Combine These Names?', `<p>Everything saved as <b>${esc(shownName(row.name))}</b> will be saved as <b>${esc(shownName(other))}</b>.`
    + ' You can undo this.</p>', 'Combine', () => {
    closeModal();
    const result = fnRename(row.key, other);
    if (result.gone) fieldNameGone();
    else render('fieldNames');
  });
}

CHANGE_ROUTES.push(
  ['#content [data-fn-move]', fieldNameMoveChosen],
  ['#content [data-fn-combine]', fieldNameCombineChosen],
);
FOCUS_ROUTES.push(['#content [data-fn-combine]', fillCombineChoices]);
