// The plan paste in the real window (WebKitGTK under Xvfb): the Claims History
// page pasted, previewed and added, then the ledger's plan lines.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ROOT } from './program.mjs';
import { windowWithPatient } from './window.mjs';

const CLAIMS = fs.readFileSync(path.join(ROOT, 'test', 'page', 'fixtures', 'plan-pages', 'claims-history.txt'), 'utf8');

test('in the window, a pasted Claims History page is previewed, added and shown on the ledger', async (t) => {
  const win = await windowWithPatient(t);
  const preview = await win.evaluate(`document.querySelector('.topbar [data-action="quick-add"]').click();
    document.querySelector('#modal-body [data-action="plan-paste"]').click();
    document.querySelector('#plan-text').value = ${JSON.stringify(CLAIMS)};
    document.querySelector('#modal-body [data-action="plan-paste-read"]').click();
    for (const box of document.querySelectorAll('#plan-form input[name^="practice:"]')) if (!box.value) box.value = 'Sunrise Family Medicine';
    return { heading: document.querySelector('#modal-body h2').textContent, claims: document.querySelectorAll('#plan-form input[name="claim"]').length }`);
  assert.deepEqual(preview, { heading: 'Ready To Add — From Your Health Plan', claims: 4 });
  const added = await win.evaluate(`document.querySelector('#plan-form').requestSubmit();
    document.querySelector('#modal-body [data-close-modal]').click();
    return { page: pageOnScreen(), lines: OVL_TEST.model().encounters.length, text: document.querySelector('#content').innerText }`);
  assert.equal(added.page, 'ledger');
  assert.equal(added.lines, 4);
  assert.match(added.text, /Plan: Paid 06\/03\/2025 · 2 versions/);
});
