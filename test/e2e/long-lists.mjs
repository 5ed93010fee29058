// What the long-list tests run inside the page (in Chromium through
// page.evaluate, in the window as its source text: no line comments inside).
import { onePatientState, stateRows } from '../../bench/household.mjs';

// One patient holding the benchmark's 20,000 ledger lines and 500 records.
export function longListRows() {
  return stateRows(onePatientState());
}

// The same patient with only the first `count` lines and their payments.
export function shortLedgerRows(count) {
  const state = onePatientState();
  const first = state.householdData[1];
  first.encounters = first.encounters.slice(0, count);
  const ids = new Set(first.encounters.map((line) => line.id));
  first.payments = first.payments.filter((payment) => ids.has(payment.encounterId));
  return stateRows(state);
}

// Scrolls the window down until the first long list's last row is drawn, and
// answers what that row is and how many rows the table has and draws.
export async function scrollToLastRow() {
  const table = document.querySelector('#content table[aria-rowcount]');
  const total = Number(table.getAttribute('aria-rowcount'));
  const lastRow = () => table.querySelector('tbody tr:last-child');
  for (let step = 0; step < 40; step += 1) {
    const row = lastRow();
    if (row && Number(row.getAttribute('aria-rowindex')) === total && row.getBoundingClientRect().bottom <= window.innerHeight) break;
    window.scrollTo(0, document.documentElement.scrollHeight);
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 30)));
  }
  const row = lastRow();
  const box = row.getBoundingClientRect();
  return {
    rows: total - 1, drawn: table.querySelectorAll('tbody tr').length, index: Number(row.getAttribute('aria-rowindex')) - 2,
    inView: box.top >= 0 && box.bottom <= window.innerHeight, data: { ...row.dataset }, text: row.textContent,
  };
}

// Types into the Search box as a user does, one input event.
export function searchFor(text) {
  const box = document.getElementById('screen-search');
  box.value = text;
  box.dispatchEvent(new Event('input', { bubbles: true }));
  const table = document.querySelector('#content table[aria-rowcount]');
  return {
    count: document.getElementById('search-count').textContent, rows: Number(table.getAttribute('aria-rowcount')) - 1,
    drawn: [...table.querySelectorAll('tbody tr')].map((row) => row.textContent),
  };
}
