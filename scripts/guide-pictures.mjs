#!/usr/bin/env node
// Makes the records guide's pictures again, into src/guide/img/:
//   drawings  the patient-portal illustrations, from scripts/guide-drawings/
//   screens   the program's own pages, from the test build's --serve in headless
//             Chromium, after importing a sample portal download
//   chooser   the desktop's file chooser, from the real window under Xvfb
// Needs the test build (make build-test). Then print the PDF again:
//
//   node scripts/guide-pictures.mjs [drawings] [screens] [chooser]
//   node scripts/guide-pdf.mjs

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from './guide-pdf.mjs';
import { createPassword, freshHome, passRightsScreen, startProgram } from '../test/e2e/program.mjs';
import { createWindowPassword, startWindow } from '../test/e2e/window.mjs';

const ROOT = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const IMG = path.join(ROOT, 'src', 'guide', 'img');
const DRAWINGS = path.join(ROOT, 'scripts', 'guide-drawings');
// Real portal exports with made-up people (see the fixtures' README): one
// person's summary to import, and a portal's ZIP to show in Downloads.
const FIXTURES = path.join(ROOT, '..', 'shared', 'fixtures', 'ccda');
const SAMPLE_SUMMARY = path.join(FIXTURES, 'onc_FollowMyHealth_portal_AliceNewman_Ambulatory_Summary.xml');
const SAMPLE_DOWNLOAD = path.join(FIXTURES, 'portal_export_AliceNewman_nested.zip');
const DOWNLOAD_NAME = 'HealthSummary_Oct_05_2026.zip';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function drawings(browser) {
  const page = await browser.newPage({ viewport: { width: 1100, height: 560 } });
  for (const file of fs.readdirSync(DRAWINGS).filter((name) => name.endsWith('.html'))) {
    await page.goto(pathToFileURL(path.join(DRAWINGS, file)).href);
    await page.screenshot({ path: path.join(IMG, file.replace(/\.html$/, '.png')) });
  }
  await page.close();
}

async function screens(browser) {
  const program = await startProgram(freshHome());
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.goto(program.url);
    await createPassword(page, 'guide pictures');
    await passRightsScreen(page);
    await page.waitForSelector('#page-title:text("Welcome To Ovalune")');
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-guide-'));
    const file = path.join(dir, 'HealthSummary.xml');
    fs.copyFileSync(SAMPLE_SUMMARY, file);
    await page.evaluate(() => OVL_TEST.act('import-records', document.body));
    await page.setInputFiles('#add-records-file', file);
    await page.waitForSelector('#modal-body h2:text("Ready To Import")');
    await page.screenshot({ path: path.join(IMG, 'ovl-ready-to-import.png') });
    await page.click('#import-form button[type="submit"]');
    await page.waitForSelector('#modal-body h2:text("Records Imported")');
    await page.waitForSelector('#ovl-save-status[data-state="saved"]');
    await page.evaluate(() => closeModal());
    for (const [id, name] of [['health', 'ovl-health-summary'], ['records', 'ovl-medical-records'], ['appeals', 'ovl-communications']]) {
      await page.evaluate((pageId) => { render(pageId); window.scrollTo(0, 0); }, id);
      await sleep(300);
      await page.screenshot({ path: path.join(IMG, `${name}.png`) });
    }
  } finally {
    await program.stop();
  }
}

// The file chooser the window opens for Choose A File, over a Downloads
// folder holding the download, cut out of the screen.
async function chooser(browser) {
  // A home named as a person's would be: the chooser's path bar shows it.
  const base = freshHome();
  const home = { ...base, root: path.join(base.root, 'alice') };
  const downloads = path.join(home.root, 'Downloads');
  fs.mkdirSync(downloads, { recursive: true });
  fs.copyFileSync(SAMPLE_DOWNLOAD, path.join(downloads, DOWNLOAD_NAME));
  fs.mkdirSync(path.join(home.root, '.config'), { recursive: true });
  fs.writeFileSync(path.join(home.root, '.config', 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  const win = startWindow(home);
  try {
    await createWindowPassword(win);
    const rect = await win.evaluate(`OVL_TEST.act('import-records', document.body);
      const box = document.querySelector('#modal-body [data-action="import-pick"]').getBoundingClientRect();
      return { x: box.x + box.width / 2, y: box.y + box.height / 2 }`);
    const where = win.geometry();
    win.xdotool('mousemove', Math.round(where.x + rect.x), Math.round(where.y + rect.y), 'click', '1');
    let dialog = '';
    for (let i = 0; i < 100 && !dialog; i += 1) {
      await sleep(200);
      try {
        dialog = win.xdotool('search', '--onlyvisible', '--name', '^(Select|Open|File)').trim().split('\n')[0];
      } catch {
        dialog = '';
      }
    }
    if (!dialog) throw new Error('the file chooser did not open');
    // Downloads in the side bar (where GTK draws it), then the file's name typed.
    win.xdotool('windowfocus', '--sync', dialog);
    await sleep(1000);
    win.xdotool('mousemove', '--window', dialog, 74, 135, 'click', '1');
    await sleep(4000);
    win.xdotool('key', 'ctrl+l');
    win.xdotool('type', '--delay', '40', DOWNLOAD_NAME);
    await sleep(3000);
    await sleep(2000);
    win.screenshot(path.join(IMG, 'ovl-choose-file.png'), dialog);
    win.xdotool('key', 'Escape');
  } finally {
    win.kill();
  }
}

const STAGES = { drawings, screens, chooser };
const asked = process.argv.slice(2);
for (const name of asked) if (!STAGES[name]) throw new Error(`no stage ${name}: ${Object.keys(STAGES).join(', ')}`);
fs.mkdirSync(IMG, { recursive: true });
const browser = await launchChromium();
try {
  for (const name of asked.length ? asked : Object.keys(STAGES)) {
    await STAGES[name](browser);
    console.log(`made the ${name}`);
  }
} finally {
  await browser.close();
}
