// The entry form in the real window (WebKitGTK under Xvfb), worked with the
// real pointer and keyboard through xdotool: drags of a chip and of a box's
// handle, a popover's focus, and Escape on a changed form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { ROOT } from './program.mjs';
import { windowWithPatient } from './window.mjs';

// Press, move a little until the drag starts, move over the target until the
// page hears the drag there, let go, and wait for the drop (not the drag's
// end: a drop may redraw the node the drag began on, which then hears it
// alone). Each step waits for the page to say so: a loaded machine may take
// its time over any.
async function pointerDrag(win, fromSelector, toSelector) {
  const [x1, y1] = await win.onScreen(fromSelector);
  const [x2, y2] = await win.onScreen(toSelector);
  await win.evaluate(`const drag = window.__drag = { started: false, over: false, dropped: false, stop: new AbortController() };
    const options = { capture: true, signal: drag.stop.signal };
    document.addEventListener('dragstart', () => { drag.started = true; }, options);
    document.addEventListener('dragover', (event) => {
      if (event.target.closest && event.target.closest(${JSON.stringify(toSelector)})) drag.over = true;
    }, options);
    document.addEventListener('drop', () => { drag.dropped = true; drag.stop.abort(); }, options);
    return true`);
  win.xdotool('mousemove', x1, y1, 'mousedown', 1);
  const moveUntil = async (state, steps) => {
    const end = Date.now() + 20000;
    for (let i = 0; !(await win.evaluate(`return window.__drag.${state}`)); i += 1) {
      if (Date.now() > end) throw new Error(`the drag was never ${state}`);
      const [x, y] = steps[Math.min(i, steps.length - 1)];
      win.xdotool('mousemove', x + (i % 2), y);
    }
  };
  await moveUntil('started', [[x1 + 6, y1 + 6], [x1 + 20, y1 + 10]]);
  await moveUntil('over', [[x2 - 10, y2], [x2, y2]]);
  win.xdotool('mouseup', 1);
  await win.waitFor('return window.__drag.dropped');
}

const value = (win, ref) => win.evaluate(`return document.querySelector('#entry-form [data-box="${ref}"]').value`);

test('in the window, the pointer drags a chip and a box\'s handle into boxes; a popover takes the focus; Escape asks first', async (t) => {
  const win = await windowWithPatient(t);
  await win.evaluate(`OVL_ENTRY.start('letter', { paper: { name: 'Pasted text', kind: 'text', text: '',
    prefill: { notPlaced: [{ heard: 'October 10, 2026' }] } } }); return true`);
  await win.waitFor("return !!document.querySelector('#entry-root .entry-chip')");
  // The chip and the last boxes (the plan's reason, the appeal deadline) in view together.
  await win.evaluate(`const chip = document.querySelector('#entry-root .entry-chip').getBoundingClientRect();
    const box = document.querySelector('#entry-form [data-ref="h:appealBy"]').getBoundingClientRect();
    document.querySelector('#modal').scrollTop += (chip.bottom + box.top) / 2 - innerHeight / 2;
    return true`);

  await pointerDrag(win, '#entry-root .entry-chip > span', '#entry-form .entry-field[data-ref="h:appealBy"]');
  assert.equal(await value(win, 'h:appealBy'), '2026-10-10');
  assert.equal(await win.evaluate("return document.querySelectorAll('#entry-root .entry-chip').length"), 0);

  await pointerDrag(win, '#entry-form .entry-field[data-ref="h:appealBy"] .grip', '#entry-form .entry-field[data-ref="h:reason"]');
  assert.deepEqual([await value(win, 'h:reason'), await value(win, 'h:appealBy')], ['2026-10-10', '']);

  const moveTo = await win.onScreen('#entry-form .entry-field[data-ref="h:reason"] [data-entry-action="move"]');
  win.xdotool('mousemove', ...moveTo, 'click', 1);
  await win.waitFor("return document.activeElement && document.activeElement.id === 'entry-putin-to'");
  const cancel = await win.onScreen('#entry-root > .entry-pop [data-entry-action="pop-close"]');
  win.xdotool('mousemove', ...cancel, 'click', 1);
  await win.waitFor("return document.querySelector('#entry-root > .entry-pop').hidden");

  win.xdotool('key', 'Escape');
  await win.waitFor("const pop = document.querySelector('#entry-root > .entry-pop'); return !pop.hidden && pop.querySelector('h3').textContent === 'Close This Form?'");
  assert.equal(await win.evaluate("return document.querySelector('#modal').open && document.activeElement.dataset.entryAction"), 'cancel-yes');
  await win.painted();
  const shot = win.screenshot(path.join(ROOT, 'test-artifacts', 'window-entry-close.png'));
  assert.ok(shot.colours > 8, `the screen looks blank (${shot.colours} colours)`);
  const keep = await win.onScreen('#entry-root > .entry-pop [data-entry-action="pop-close"]');
  win.xdotool('mousemove', ...keep, 'click', 1);
  await win.waitFor("return document.querySelector('#entry-root > .entry-pop').hidden");
  assert.equal(await value(win, 'h:reason'), '2026-10-10');
  assert.equal(await win.evaluate('return OVL_ENTRY.isOpen()'), true);

  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});
