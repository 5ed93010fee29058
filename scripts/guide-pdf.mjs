#!/usr/bin/env node
// Prints the records guide to its PDF copy with headless Chromium: the page's
// own print styles on US letter pages. Run it again whenever the guide or its
// pictures change; a page test checks that the PDF still says what the page
// says.
//
//   node scripts/guide-pdf.mjs

import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const ROOT = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
export const GUIDE_DIR = path.join(ROOT, 'src', 'guide');
export const GUIDE_PAGE = path.join(GUIDE_DIR, 'get-my-records.html');
export const GUIDE_PDF = path.join(GUIDE_DIR, 'How-To-Get-Your-Medical-Records-Into-OVL.pdf');

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.OVL_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
}

// The PDF of a guide page open in a Chromium page, as bytes. Chromium takes
// the document title from the page's title.
export async function printGuide(page) {
  await page.evaluate(() => Promise.all([...document.images].map((image) => image.decode().catch(() => {}))));
  return page.pdf({ format: 'Letter', printBackground: true, preferCSSPageSize: true });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(GUIDE_PAGE).href);
    const bytes = await printGuide(page);
    const fs = await import('node:fs');
    fs.writeFileSync(GUIDE_PDF, bytes);
    console.log(`wrote ${path.relative(ROOT, GUIDE_PDF)} (${bytes.length} bytes)`);
  } finally {
    await browser.close();
  }
}
