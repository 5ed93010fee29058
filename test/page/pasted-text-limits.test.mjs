// Every reader of pasted text returns on a megabyte pasted as one line and as
// short lines, whatever words it repeats. The readers run in a worker, so
// that a hang (a pattern that backtracks, a walk that goes over the same
// lines again from each line) is stopped by the time-out instead of holding
// the run. Each returns in about a second on an idle machine.
import { test } from 'node:test';
import { runStepsInWorker } from './time-out-worker.mjs';

const STEP_TIME_OUT = 60_000;
const WORKER = `
  const { parentPort, workerData } = require('node:worker_threads');
  import(workerData.harness).then(({ loadOpenScript, loadScripts }) => {
    const ctx = loadScripts(['plan-paste', 'provider-links']);
    // The paper reader itself, not its published wrapper that turns a fault into an empty result.
    loadOpenScript(ctx, 'bill-eob');
    const readPaper = (text, as) => {
      ctx.textNow = text;
      return ctx.run('readPaperOf({ text: textNow }, { as: ' + JSON.stringify(as) + ' })');
    };
    const readers = {
      'readPaper': (text) => readPaper(text, ''),
      'readPaper as a statement': (text) => readPaper(text, 'statement'),
      'readPaper as an EOB': (text) => readPaper(text, 'eob'),
      'readPaper as a letter': (text) => readPaper(text, 'letter'),
      'OVL_PLANPASTE.parse': (text) => ctx.OVL_PLANPASTE.parse(text),
    };
    const MEGABYTE = 2 ** 20;
    const fill = (piece) => piece.repeat(Math.ceil(MEGABYTE / piece.length)).slice(0, MEGABYTE);
    const words = workerData.words;
    const texts = {
      'the words on one line': fill(words.join(' ') + ' '),
      'the words on short lines': fill(words.join('\\n') + '\\n'),
      'one run of blanks': 'Dear ' + ' '.repeat(MEGABYTE) + 'x',
      'one run of line breaks': 'why did we deny your request?' + '\\n '.repeat(MEGABYTE / 2) + 'guideline',
      'a description that keeps wrapping': '10/01/25 300 Lab panel 1 5.00\\n' + fill('wrap\\n'),
      'a wrapped line that never ends': '10/01/25 300 Lab panel\\n' + fill('x\\n'),
      'a claim with a megabyte of dates': 'X\\nPaid\\nClaim ID\\n123456\\n' + fill('01/02/2025\\n'),
      'an authorization of labels all first': 'Authorization #: 12345\\n' + fill('Service\\n') + fill('MRI\\n'),
      'digits': fill('1234567890'),
      'member ids': fill('member id 1a-'),
    };
    for (const [shape, text] of Object.entries(texts)) {
      for (const [name, read] of Object.entries(readers)) {
        parentPort.postMessage({ started: name + ' on ' + shape });
        read(text);
        parentPort.postMessage({ finished: true });
      }
    }
    parentPort.postMessage({ done: true });
  });
`;

// The words the readers look for, so that every rule has work to do.
const WORDS = [
  '10/01/25 99213 Office visit 1 $150.00', '10/23/25 300 Lab panel (0406-', '1 46.86', 'Total Charges 90.00',
  'Radiology (Acct #2222)', 'January 2, 2025 to January 5, 2025', 'Charges for visit with Ann Lee, MD',
  'Payments and Adjustments', 'Page 2 of 3', 'services for Doe, Jane (MRN #1)', 'Patient: Doe, Jane',
  'Statement Date: 11/05/2025', 'Charges Adjustments Insurance Payments Patient Payments Balance Due',
  '$2,596.36 (980.40) -1,290.00 -75.00 $250.96', 'SMITH, JOHN', 'Paid', 'Claim ID', '250412345600R1', 'Description',
  '04/02/2025', 'Type', 'ER VISIT', 'DESERT SPRINGS HOSPITAL', '* Authorization #: 25A0312345', 'Date Submitted',
  'Referred To', 'Showing 1-25 of 60 results', 'Member ID: 100234567', 'Dear', 'Valid from 03/05/2025 to 06/03/2025',
  'Authorized Service: Medical, MRI', 'Requesting Provider:', 'Why did we deny your request?', 'Guideline [A-1]',
  'requested by you or your doctor', 'You do not have to pay for this', 'within 60 calendar days from the date of this letter',
  'number of authorized services: 1', 'Rendering Provider: Ann Lee, MD', 'NPI: 1234567890',
];

test('every reader of pasted text returns on a megabyte of one line and of short lines', async (t) => {
  const harness = new URL('./harness.mjs', import.meta.url).href;
  await runStepsInWorker(t, WORKER, { harness, words: WORDS }, STEP_TIME_OUT);
});
