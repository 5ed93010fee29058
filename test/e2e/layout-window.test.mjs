// The pages a household lives in, in the real window (WebKitGTK under Xvfb) at
// 1,280 × 800 and 1,024 × 700: the ledger, Provider Master, the Dashboard,
// the patients' cards and the entry form with its paper keep every word whole
// (dates, amounts, codes, statuses and headings never break inside) and every
// control inside its card. Screenshots are kept in test-artifacts/.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ROOT } from './program.mjs';
import { plantRows } from './records.mjs';
import { unlockedWindowOn } from './window.mjs';
import { householdOfThreeRows } from './household-of-three.mjs';
import { layoutProblems } from './layout-checks.mjs';

const statement = fs.readFileSync(path.join(ROOT, 'test', 'page', 'fixtures', 'statements', 'itemized-two-accounts.pdf')).toString('base64');
const problemsIn = (root) => `return (${layoutProblems})(${JSON.stringify(root)})`;
const PAGES = ['ledger', 'providerMaster', 'dashboard', 'profiles'];

test('in the window at 1280×800 and 1024×700, no word breaks inside and no control leaves its card', async (t) => {
  const win = await unlockedWindowOn(t, (home) => plantRows(home, householdOfThreeRows()));
  const id = win.xdotool('search', '--onlyvisible', '--name', '^Ovalune$').trim().split('\n')[0];
  const found = {};
  for (const [width, height] of [[1280, 800], [1024, 700]]) {
    win.xdotool('windowsize', '--sync', id, width, height);
    await win.waitFor(`return window.innerWidth === ${width} && window.innerHeight === ${height}`);
    for (const page of PAGES) {
      await win.evaluate(`closeModal(); document.querySelector('#nav [data-page="${page}"]').click(); return true`);
      found[`${page} at ${width}`] = await win.evaluate(problemsIn('#content'));
      win.screenshot(path.join(ROOT, 'test-artifacts', `window-${page}-${width}x${height}.png`), id);
    }
    await win.evaluate(`const bytes = Uint8Array.from(atob('${statement}'), (c) => c.charCodeAt(0));
      OVL_ENTRY.start('statement', { paper: { name: 'statement.pdf', bytes, kind: 'pdf', text: '', textRead: false } }); return true`);
    await win.waitFor("return document.querySelectorAll('#entry-paper-view canvas').length > 0", 30000);
    found[`entry form at ${width}`] = await win.evaluate(problemsIn('#modal'));
    // The paper in view for the picture, once drawn there.
    await win.evaluate(`document.querySelector('#entry-paper-view').scrollIntoView({ block: 'center' });
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))); return true`);
    win.screenshot(path.join(ROOT, 'test-artifacts', `window-entry-${width}x${height}.png`), id);
    await win.evaluate('OVL_ENTRY.cancel(true); closeModal(); return true');
  }
  for (const [where, problems] of Object.entries(found)) assert.deepEqual(problems, [], where);
});
