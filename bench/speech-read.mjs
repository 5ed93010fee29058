#!/usr/bin/env node
// Times the spoken-label reader on a long dictation next to a plain scan of
// the same text for the template's spoken labels, in the same run.
//
//   node bench/speech-read.mjs [ROUNDS]
//
// A generated dictation of about 5,000 words: many charge lines, each with
// spoken dates, codes, amounts, number words and filler; the same dictation
// grown to 1 MB; and 1 MB of one label said again and again on one line (a
// text that once made the reading slow as the square of its length). The scan
// is one global, case-insensitive expression alternating the template's
// spoken labels, run over the whole text. Goal: read within 20x of the scan.
import vm from 'node:vm';
import { SRC } from '../test/page/harness.mjs';
import { scriptSource } from '../scripts/build-page.mjs';

const rounds = Number(process.argv[2]) || 30;

// The page's scripts run in this realm, as in the page.
globalThis.window = globalThis;
for (const name of ['templates', 'speech-labels']) vm.runInThisContext(scriptSource(SRC, name), { filename: `${name}.js` });
const { OVL_SPEECH: S, OVL_TEMPLATES: T } = globalThis;

const MONTHS = ['January', 'March', 'May', 'July', 'October', 'December'];
const DAYS = ['first', 'second', 'tenth', 'twenty first', 'fifteenth', 'thirtieth'];
const CODES = ['99214', 'nine nine two one three', 'K as in King, 57 point 32', '36415', 'J as in John 45 point 909'];
const AMOUNTS = ['$100', 'one hundred dollars and fifty cents', '$1,200.00', 'forty five dollars', '$12.50'];
const FILLER = ['office visit', 'um', 'let me see', 'the next one', 'okay', 'room and board', 'lab work'];

// Each line names its start and its boxes as a person reads a paper aloud.
// enough(words, characters) says when the text is long enough.
function dictation(template, enough) {
  const pick = (list, i) => list[i % list.length];
  const parts = [template.id === 'cms1500' ? 'patient name Ann Lee insured id W as in William 1 2 3 4' : 'provider Mountain Medical Associates account 12345'];
  let words = 0;
  let characters = 0;
  for (let i = 0, counted = 0; ; i++) {
    for (; counted < parts.length; counted++) {
      words += parts[counted].split(/\s+/).length;
      characters += parts[counted].length + 1;
    }
    if (enough(words, characters)) break;
    const n = (i % 98) + 1;
    parts.push(template.id === 'cms1500' ? `service line ${n}` : `charge line ${n}`);
    parts.push(`date of service ${pick(MONTHS, i)} ${pick(DAYS, i)}, twenty twenty six`);
    parts.push(`code ${pick(CODES, i)}`, pick(AMOUNTS, i + 1), pick(FILLER, i));
    parts.push(template.id === 'cms1500' ? `units ${pick(['one', 'two', 'three'], i)}` : `quantity ${pick(['one', 'two', 'three'], i)}`);
    parts.push(template.id === 'cms1500' ? `diagnosis pointer A B` : `description ${pick(FILLER, i + 3)}`);
    if (i % 5 === 0) parts.push(`box 24 line ${n} F ${pick(AMOUNTS, i)}`);
    if (i % 7 === 0) parts.push('details', pick(FILLER, i + 1));
  }
  parts.push(template.id === 'cms1500' ? 'total charge $4,500' : 'balance due $250 doctor Peake spelled P, E, A, K');
  return parts.join(' ');
}

// The plain scan: one expression of every spoken label, longest first.
function labelScan(template) {
  const labels = S.labelsFor(template);
  const phrases = [...new Set([...labels.header, ...labels.line].map((l) => l.phrase))].sort((a, b) => b.length - a.length);
  const escape = (text) => text.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&');
  const expression = new RegExp(phrases.map(escape).join('|'), 'gi');
  return (text) => {
    let found = 0;
    expression.lastIndex = 0;
    while (expression.exec(text)) found++;
    return found;
  };
}

const MEGABYTE = 2 ** 20;
const TEXTS = {
  '5,000 words': (template) => dictation(template, (words) => words >= 5000),
  '1 MB dictation': (template) => dictation(template, (words, characters) => characters >= MEGABYTE),
  '1 MB one label': () => 'code 99214 '.repeat(Math.ceil(MEGABYTE / 11)),
};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(2)} ms`.padStart(10);

function measure(template, name) {
  const text = TEXTS[name](template);
  const scan = labelScan(template);
  let sink = 0;
  // Warm both up, so that neither is timed while it is compiled.
  for (let i = 0; i < 5; i++) sink += scan(text) + S.read(text, template).lines.length;
  const scanTimes = [];
  const readTimes = [];
  for (let round = 0; round < rounds; round++) {
    let start = performance.now();
    sink += scan(text);
    scanTimes.push(performance.now() - start);
    start = performance.now();
    sink += S.read(text, template).lines.length;
    readTimes.push(performance.now() - start);
  }
  const prefill = S.read(text, template);
  const scanTime = median(scanTimes);
  const readTime = median(readTimes);
  const ratio = readTime / scanTime;
  console.log(`${template.id.padEnd(10)} ${name.padEnd(15)} ${String(text.split(/\s+/).length).padStart(6)} words, ${String(prefill.lines.length).padStart(3)} lines`
    + `   scan ${ms(scanTime)}   read ${ms(readTime)}   read / scan ${ratio.toFixed(1)}x ${ratio <= 20 ? '(within 20x)' : '(over 20x)'}`);
  return sink;
}

console.log(`median of ${rounds} rounds; goal: read within 20x of the scan`);
for (const name of Object.keys(TEXTS)) {
  for (const id of ['statement', 'cms1500']) measure(T.BY_ID[id], name);
}
