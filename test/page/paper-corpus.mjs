// The measured corpus of printed papers (test/page/fixtures/papers): its two
// parts, each paper's committed files, and its truth. The held-out part is
// never read while tuning the readers; only the accuracy benchmark and the
// corpus's own form check open it.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const CORPUS = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures', 'papers');
export const PARTS = ['tune', 'held-out'];
// What each paper keeps: its HTML, the PDF Chromium printed, the PDF's word
// rows and plain text as the page makes them, and its truth.
export const PAPER_FILES = ['html', 'pdf', 'words.tsv', 'txt', 'truth.json'];

// The papers of a part as { name, part }, by name.
export const partPapers = (part) => fs.readdirSync(path.join(CORPUS, part))
  .filter((file) => file.endsWith('.truth.json'))
  .map((file) => ({ name: file.slice(0, -'.truth.json'.length), part }))
  .sort((a, b) => a.name.localeCompare(b.name));

export const paperFile = ({ name, part }, ext) => path.join(CORPUS, part, `${name}.${ext}`);

export const paperTruth = (paper) => JSON.parse(fs.readFileSync(paperFile(paper, 'truth.json'), 'utf8'));
