// What the long-list tests run inside the page (in Chromium through
// page.evaluate, in the window as its source text: no line comments inside).
import { largeHouseholdState, onePatientOf, onePatientState, stateRows } from '../../bench/household.mjs';

// One patient holding the benchmark's 20,000 ledger lines and 500 records.
export function longListRows() {
  return stateRows(onePatientState());
}

// The same patient with only the first `count` lines and their payments.
export function shortLedgerRows(count) {
  return stateRows(onePatientOf(count));
}

// Scrolls the window down until the long list's last row is drawn (the
// first table of the page, or the list chosen), and answers what that row is
// and how many rows the list has and draws. A list of blocks counts its lines.
export async function scrollToLastRow(selector = '#content table[aria-rowcount]') {
  const list = document.querySelector(selector);
  const table = list.tagName === 'TABLE';
  const total = table ? Number(list.getAttribute('aria-rowcount')) - 1 : Number(list.dataset.rows);
  const lastRow = () => list.querySelector(table ? 'tbody tr:last-child' : '[data-long-list] > :last-child');
  const place = (row) => (table ? Number(row.getAttribute('aria-rowindex')) - 2 : Number(row.dataset.row));
  for (let step = 0; step < 40; step += 1) {
    const row = lastRow();
    if (row && place(row) === total - 1 && row.getBoundingClientRect().bottom <= window.innerHeight) break;
    window.scrollTo(0, document.documentElement.scrollHeight);
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 30)));
  }
  const row = lastRow();
  const box = row.getBoundingClientRect();
  return {
    rows: total, drawn: list.querySelectorAll(table ? 'tbody tr' : '[data-long-list] > *').length, index: place(row),
    inView: box.top >= 0 && box.bottom <= window.innerHeight, data: { ...row.dataset }, text: row.textContent,
  };
}

// Puts a text into the Search box, one input event (null: what was typed
// stays), and answers what the long list shows once that event is handled:
// the page's first, or with { text, selector } the one chosen (a function of
// page script takes one value, as Playwright passes it). A key shows its whole
// result, whether or not the rows' texts were all made before it.
export async function searchFor(query) {
  const { text, selector = '#content table[aria-rowcount]' } = query !== null && typeof query === 'object' ? query : { text: query };
  const box = document.getElementById('screen-search');
  if (text !== null) {
    box.value = text;
    box.dispatchEvent(new Event('input', { bubbles: true }));
  }
  const count = document.getElementById('search-count');
  const table = document.querySelector(selector);
  return {
    count: count.textContent, rows: Number(table.getAttribute('aria-rowcount')) - 1,
    drawn: [...table.querySelectorAll('tbody tr')].map((row) => row.textContent),
    lines: [...table.querySelectorAll('tbody tr[data-encounter]')].map((row) => row.dataset.encounter),
  };
}

// The 20,000-line patient with a few lines that alone hold a "q": "Quarterly
// check" at the first, the middle and the last line, "Quiet room" at one
// more. Answers the rows and those lines' ids by description.
export function markedLedgerRows() {
  const state = onePatientState();
  const { encounters } = state.householdData[1];
  const marked = { quarterly: [0, 10000, 19999], quiet: [15000] };
  for (const index of marked.quarterly) encounters[index].desc = 'Quarterly check';
  for (const index of marked.quiet) encounters[index].desc = 'Quiet room';
  const ids = (indexes) => indexes.map((index) => String(encounters[index].id));
  return { rows: stateRows(state), quarterly: ids(marked.quarterly), q: ids([...marked.quarterly, ...marked.quiet].sort((a, b) => a - b)) };
}

// How many of each list the many-lists household holds.
export const MANY = 3000;

// The pages of that household's lists: [menu page, the list (the page's
// table unless named), the last one's Edit or click, what it opens shows,
// a search and how many rows it finds].
export const MANY_LISTS_SCREENS = [
  ['appointments', undefined, `[data-edit="appointment|a${MANY}"]`, `Checkup ${MANY}`, ['checkup 29', 111]],
  ['auth', undefined, `[data-edit="auth|u${MANY}"]`, `AUTH-${MANY}`, ['auth-29', 111]],
  ['reps', undefined, `[data-edit="rep|s${MANY}"]`, `Rep ${MANY}`],
  ['contacts', '#content .contacts-blocks', `[data-edit="contact|t${MANY}"]`, `Contact ${MANY}`],
  ['dashboard', '#content .queue-blocks', `[data-comm="${MANY - 1}"]`, `Call ${MANY}`],
];

// One patient holding `count` appointments, authorizations, contacts,
// representatives and communications, each numbered in its list.
export function manyListsRows(count) {
  const state = largeHouseholdState({ lines: 700 });
  const first = state.householdData[1];
  const numbered = (make) => Array.from({ length: count }, (_, i) => make(i + 1));
  Object.assign(first, {
    appointments: numbered((i) => ({ uid: `a${i}`, date: '2026-03-01', time: '09:00', providerId: 1, type: `Checkup ${i}`, auth: '', copay: 20 })),
    authorizations: numbered((i) => ({ uid: `u${i}`, id: `AUTH-${i}`, providerId: 1, service: 'MRI', status: 'Approved', letters: [] })),
    contacts: numbered((i) => ({ uid: `t${i}`, name: `Contact ${i}`, role: 'Nurse', org: 'Clinic', phone: '555-0100', email: '', related: '' })),
    reps: numbered((i) => ({ uid: `s${i}`, name: `Rep ${i}`, role: 'Agent', scope: 'Billing', effective: '2026-01-01', expires: '', status: 'Active' })),
    communications: numbered((i) => ({ uid: `m${i}`, date: '2026-02-01', type: 'Insurance Call', subject: `Call ${i}`, related: '', status: 'Waiting', notes: '' })),
  });
  return stateRows({ ...state, profiles: state.profiles.slice(0, 1), householdData: { 1: first } });
}

// One patient whose Health Summary holds a small Problems section and a
// Test Results table of `count` rows: a Flag column of filler only, every
// tenth value flagged, every seventh row a long comment over lines (so rows
// differ in height), the ordering doctor repeating the organisation on every
// third row, every other row linked to practice 1, and every thousandth
// test's name longer than any before it (its column wider than the first
// rows make it).
export const RESULTS_TABLE = '#content details.hs-card:nth-child(2) table';

export function resultRow(i) {
  const name = `Test ${String(i + 1).padStart(5, '0')}${i % 1000 === 999 ? ' comprehensive metabolic panel' : ''}`;
  return [`2024-01-${String((i % 28) + 1).padStart(2, '0')}`, name,
    i % 10 === 0 ? `${i} mg/dL (H)` : `${i} mg/dL`, '70-99 mg/dL', 'Not available', i % 7 === 0 ? `Comment on result ${i + 1}:\n${'recheck in a week '.repeat(8)}` : 'N/A',
    i % 3 === 0 ? 'Lakeside Labs, Inc' : `Doctor ${i % 5} Ray, MD`];
}

export function healthRows(count) {
  const state = largeHouseholdState({ lines: 700 });
  const first = state.householdData[1];
  first.clinical = {
    sections: {
      problems: { title: 'Problems', paras: [], tables: [{ caption: '', headers: ['Problem', 'Status'],
        rows: [{ uid: 'p1', c: ['Hypertension', 'Active'], k: 'p1', org: 'Lakeside Labs' }] }] },
      results: { title: 'Results', paras: [], tables: [{
        caption: '(ABNORMAL) Chemistry', headers: ['Date', 'Test', 'Value', 'Range', 'Flag', 'Comments', 'Ordering Provider'],
        rows: Array.from({ length: count }, (_, i) => ({
          uid: `r${i}`, c: resultRow(i), k: `r${i}`, org: 'Lakeside Labs', ...(i % 2 === 0 ? { providerId: 1 } : {}),
        })),
      }] },
    },
    imports: [],
  };
  return stateRows({ ...state, profiles: state.profiles.slice(0, 1), householdData: { 1: first } });
}

// The section table's header widths, and after the page's print preparation
// draws every row, the same again with how many rows were drawn.
export function widthsWithAllRows(selector) {
  const widths = () => [...document.querySelectorAll(`${selector} thead th`)].map((th) => Math.round(th.getBoundingClientRect().width));
  const some = widths();
  window.dispatchEvent(new Event('beforeprint'));
  const all = widths();
  const drawn = document.querySelectorAll(`${selector} tbody tr`).length;
  window.dispatchEvent(new Event('afterprint'));
  return { some, all, drawn, after: document.querySelectorAll(`${selector} tbody tr`).length };
}
