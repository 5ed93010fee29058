// A paper's HTML printed to PDF by the end-to-end tests' headless Chromium,
// as the paper fixtures are printed.

// browser: from launchBrowser (test/e2e/program.mjs). -> the PDF's bytes.
export async function printPaper(browser, html) {
  const page = await browser.newPage();
  try {
    await page.setContent(html);
    return await page.pdf({ preferCSSPageSize: true, printBackground: true });
  } finally {
    await page.close();
  }
}
