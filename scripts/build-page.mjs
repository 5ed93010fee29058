#!/usr/bin/env node
// Stages the page that the executable carries: every file under src/ as it is,
// except that a folder named for one of the page scripts (src/app/ for app.js)
// is joined into that one script, and index.html gets the program's version and
// the page scripts' tags. Page libraries are copied from node_modules, where
// package-lock.json pins them.
//
//   node scripts/build-page.mjs REPO_ROOT OUT_DIR

import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';
import { EXPORTS_FILE, areaFolders, checkAreas, readExports, wrapAreas } from './page-areas.mjs';

// The page loads these, in this order, and no other script.
export const PAGE_SCRIPTS = [
  'sample-data', 'storage', 'import-records', 'plan-paste', 'provider-links', 'bill-eob',
  'templates', 'speech-labels', 'rights', 'entry', 'app',
];

// A script joined from a folder keeps its pieces' names to itself inside one
// function. One joined from areas (app.js: see scripts/page-areas.mjs) has a
// function per area, each seeing only what the areas below it export.

// The bridge the program puts into its page, one script for each of its two
// transports (the window's message handler, the browser shell's HTTP), each
// joined from src/bridge/'s pieces and the transport's folder, in the natural
// order of the pieces' names. The program reads them from the page files; the
// page never loads them itself.
export const BRIDGE_FOLDER = 'bridge';
export const BRIDGE_TRANSPORTS = ['window', 'loopback'];

// Small helpers several page scripts need, written once in src/common/. Each
// script named here gets the pieces listed at its head, inside its own
// function; app.js gets every one of them.
export const COMMON_PIECES = {
  'import-records': ['10-text.js', '32-printed-amounts.js', '60-dates.js', '62-printed-dates.js', '80-name-keys.js'],
  'plan-paste': ['10-text.js', '12-ligatures.js', '14-reader-lines.js', '60-dates.js', '62-printed-dates.js'],
  'bill-eob': ['10-text.js', '12-ligatures.js', '14-reader-lines.js', '30-typed-amounts.js', '32-printed-amounts.js', '40-cents.js', '60-dates.js',
    '62-printed-dates.js', '70-lists.js', '90-prefill.js'],
  'speech-labels': ['32-printed-amounts.js', '60-dates.js', '62-printed-dates.js'],
  rights: ['10-text.js', '20-escape.js', '60-dates.js'],
  entry: ['15-text-limits.js', '55-date-box.js', '60-dates.js'],
  storage: ['25-one-press.js', '27-tasks.js', '55-date-box.js', '60-dates.js'],
  bridge: ['27-tasks.js'],
  app: 'all',
};
const COMMON_FOLDER = 'common';

// Files and folders copied from node_modules into the page: [from, to].
// pdf.js goes under .js names, which the page files serve as scripts; its
// worker, fonts and image decoders are fetched from the page's own folder.
export const VENDOR_FILES = [
  ['pdfjs-dist/build/pdf.min.mjs', 'vendor/pdfjs/pdf.min.js'],
  ['pdfjs-dist/build/pdf.worker.min.mjs', 'vendor/pdfjs/pdf.worker.min.js'],
  ['pdfjs-dist/standard_fonts', 'vendor/pdfjs/standard_fonts'],
  ['pdfjs-dist/wasm', 'vendor/pdfjs/wasm'],
  ['pdfjs-dist/LICENSE', 'vendor/pdfjs/LICENSE'],
  // pdf-lib, for what pdf.js does not tell: a form button's export values.
  ['pdf-lib/dist/pdf-lib.min.js', 'vendor/pdf-lib/pdf-lib.min.js'],
  ['pdf-lib/LICENSE.md', 'vendor/pdf-lib/LICENSE.md'],
  // iPhone photos: libheif's WebAssembly build with the module inside the script.
  ['libheif-js/libheif-wasm/libheif-bundle.js', 'vendor/heic/libheif-bundle.js'],
  ['libheif-js/libheif-wasm/LICENSE', 'vendor/heic/LICENSE'],
  // TIFF scans: UTIF, and pako's inflate, which UTIF takes from the page for Deflate TIFFs.
  ['pako/dist/pako_inflate.min.js', 'vendor/tiff/pako_inflate.min.js'],
  ['pako/LICENSE', 'vendor/tiff/LICENSE-pako'],
  ['utif2/UTIF.js', 'vendor/tiff/UTIF.js'],
  ['utif2/LICENSE', 'vendor/tiff/LICENSE'],
];

// Where the build writes into index.html.
const VERSION_MARK = '{{version}}';
const SCRIPTS_MARK = '{{page-scripts}}';

// Orders names with their runs of digits compared as numbers, so that
// "100-x" comes after "20-x"; equal numbers ("01", "1") fall back to the text.
export function naturalCompare(a, b) {
  const partsA = a.split(/(\d+)/);
  const partsB = b.split(/(\d+)/);
  for (let i = 0; i < Math.min(partsA.length, partsB.length); i++) {
    const x = partsA[i];
    const y = partsB[i];
    if (x === y) continue;
    // split with a captured group puts the digit runs at the odd places.
    if (i % 2 === 1 && Number(x) !== Number(y)) return Number(x) - Number(y);
    return x < y ? -1 : 1;
  }
  return partsA.length - partsB.length;
}

// The .js files below a folder, as paths relative to it, in natural order at
// every level: a subfolder's pieces stand where the subfolder's name sorts.
export function scriptPieces(dir, prefix = '') {
  return fs.readdirSync(dir, { withFileTypes: true })
    .sort((a, b) => naturalCompare(a.name, b.name))
    .flatMap((entry) => {
      const relative = prefix + entry.name;
      if (entry.isDirectory()) return scriptPieces(path.join(dir, entry.name), `${relative}/`);
      return entry.isFile() && entry.name.endsWith('.js') ? [relative] : [];
    });
}

// A function declared twice in one joined script is no error to the engine:
// the later piece's silently replaces the earlier one. The build refuses it.
function checkOneDeclaration(pieces, name) {
  const seen = new Map();
  for (const { piece, text } of pieces) {
    for (const match of text.matchAll(/^(?:async\s+)?function\s*\*?\s*([A-Za-z_$][\w$]*)/gm)) {
      const earlier = seen.get(match[1]);
      if (earlier) throw new Error(`${name}: function ${match[1]} is declared in both ${earlier} and ${piece}`);
      seen.set(match[1], piece);
    }
  }
}

// The common pieces a page script takes from commonDir, as { piece, text }.
export function commonPieces(commonDir, name) {
  const wanted = COMMON_PIECES[name];
  if (!commonDir || !wanted) return [];
  const names = wanted === 'all' ? scriptPieces(commonDir) : wanted;
  return names.map((piece) => ({ piece: `${COMMON_FOLDER}/${piece}`, text: fs.readFileSync(path.join(commonDir, piece), 'utf8') }));
}

// A script's pieces as { piece, text }: the common ones it takes, then its own.
export function pieceTexts(dir, name, commonDir) {
  const own = scriptPieces(dir).map((piece) => ({ piece, text: fs.readFileSync(path.join(dir, piece), 'utf8') }));
  return [...commonPieces(commonDir, name), ...own];
}

const labelled = ({ piece, text }) => `// ---- ${piece} ----\n${text}${text.endsWith('\n') ? '' : '\n'}`;

// A script's areas as [{ area, pieces, exports }]; the common pieces go into
// the first. Every piece must lie in an area.
function scriptAreas(dir, name, commonDir, areas) {
  const loose = scriptPieces(dir).filter((piece) => !areas.includes(piece.split('/')[0]));
  if (loose.length) throw new Error(`${name}: ${loose.join(', ')} is in no area (a folder with an ${EXPORTS_FILE})`);
  return areas.map((area, i) => ({
    area,
    pieces: [
      ...(i === 0 ? commonPieces(commonDir, name) : []),
      ...scriptPieces(path.join(dir, area)).map((piece) => ({ piece: `${area}/${piece}`, text: fs.readFileSync(path.join(dir, area, piece), 'utf8') })),
    ],
    exports: readExports(fs.readFileSync(path.join(dir, area, EXPORTS_FILE), 'utf8')),
  }));
}

// A joined script must compile: a name declared twice in it (a common piece's
// and a script's own, say) fails the build, naming the piece, not the page.
function checkCompiles(text, name) {
  try {
    new vm.Script(text, { filename: `${name}.js` });
  } catch (error) {
    const line = Number((new RegExp(`${name}\\.js:(\\d+)`).exec(String(error.stack)) || [])[1]) || 0;
    const labels = text.split('\n').slice(0, line).map((row) => /^\/\/ ---- (.+) ----$/.exec(row)).filter(Boolean);
    const piece = labels.length ? labels[labels.length - 1][1] : '?';
    throw new Error(`${name}: ${piece}: ${error.message}`);
  }
  return text;
}

// One page script from the folder of its pieces (and commonDir, src/common/).
// open: the pieces in the global scope, as unit tests load them to reach
// every name; a script of areas is checked only when it is not open.
export function joinScript(dir, name, { commonDir = null, open = false } = {}) {
  const pieces = pieceTexts(dir, name, commonDir);
  checkOneDeclaration(pieces, name);
  const areas = areaFolders(dir, naturalCompare);
  if (open) return pieces.map(labelled).join('');
  if (areas.length) {
    const layers = scriptAreas(dir, name, commonDir, areas);
    checkAreas(name, layers);
    return checkCompiles(wrapAreas(layers, labelled), name);
  }
  return checkCompiles(`(() => {\n'use strict';\n\n${pieces.map(labelled).join('')}})();\n`, name);
}

// The text of one page script, joined when its source is a folder (open: see joinScript).
export function scriptSource(srcDir, name, { open = false } = {}) {
  const folder = path.join(srcDir, name);
  if (fs.existsSync(folder) && fs.statSync(folder).isDirectory()) {
    return joinScript(folder, name, { commonDir: path.join(srcDir, COMMON_FOLDER), open });
  }
  const file = path.join(srcDir, `${name}.js`);
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
}

// The bridge script for one transport, from src/bridge/.
export function bridgeScript(srcDir, transport) {
  const dir = path.join(srcDir, BRIDGE_FOLDER);
  const own = (folder) => fs.readdirSync(path.join(dir, folder), { withFileTypes: true })
    .filter((entry) => entry.isFile() && entry.name.endsWith('.js'))
    .map((entry) => ({ name: entry.name, piece: path.posix.join(folder, entry.name) }));
  const pieces = [...commonPieces(path.join(srcDir, COMMON_FOLDER), BRIDGE_FOLDER), ...[...own(''), ...own(transport)]
    .sort((a, b) => naturalCompare(a.name, b.name))
    .map(({ piece }) => ({ piece, text: fs.readFileSync(path.join(dir, piece), 'utf8') }))];
  const name = `${BRIDGE_FOLDER}/${transport}`;
  checkOneDeclaration(pieces, name);
  return checkCompiles(`(() => {\n'use strict';\n\n${pieces.map(labelled).join('')}})();\n`, name);
}

// The program's one version, from the file VERSION at the repository's root.
export function readVersion(repoRoot) {
  const version = fs.readFileSync(path.join(repoRoot, 'VERSION'), 'utf8').trim();
  // It goes into addresses and markup as it is.
  if (!/^\d+(\.\d+)*$/.test(version)) throw new Error(`VERSION holds no version: ${JSON.stringify(version)}`);
  return version;
}

// index.html with the version on its files' addresses and the page scripts'
// tags in place. A missing mark fails the build rather than ship a page
// without its scripts.
export function pageIndex(text, version) {
  for (const mark of [VERSION_MARK, SCRIPTS_MARK]) {
    if (!text.includes(mark)) throw new Error(`index.html lacks ${mark}`);
  }
  // Deferred: the page's own markup (the overlay saying Ovalune is opening)
  // is drawn before the scripts are read; they run in order before
  // DOMContentLoaded, as the start waits for.
  const tags = PAGE_SCRIPTS.map((name) => `<script src="${name}.js?v=${version}" defer></script>`).join('\n');
  return text.replace(SCRIPTS_MARK, tags).replaceAll(VERSION_MARK, version);
}

function copyTree(from, to, stagePageFile) {
  for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
    const source = path.join(from, entry.name);
    const target = path.join(to, entry.name);
    if (stagePageFile && stagePageFile(entry, source, target)) continue;
    if (entry.isDirectory()) {
      fs.mkdirSync(target, { recursive: true });
      copyTree(source, target, null);
    } else if (entry.isFile()) {
      fs.copyFileSync(source, target);
    }
  }
}

export function stagePage(repoRoot, outDir) {
  const version = readVersion(repoRoot);
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(outDir, { recursive: true });
  // Only the top of src/ holds the page scripts' folders and index.html.
  const srcDir = path.join(repoRoot, 'src');
  copyTree(srcDir, outDir, (entry, source, target) => {
    if (entry.isDirectory() && PAGE_SCRIPTS.includes(entry.name)) {
      fs.writeFileSync(`${target}.js`, joinScript(source, entry.name, { commonDir: path.join(srcDir, COMMON_FOLDER) }));
      return true;
    }
    if (entry.isDirectory() && entry.name === BRIDGE_FOLDER) {
      fs.mkdirSync(target, { recursive: true });
      for (const transport of BRIDGE_TRANSPORTS) {
        fs.writeFileSync(path.join(target, `${transport}.js`), bridgeScript(srcDir, transport));
      }
      return true;
    }
    // The common pieces live inside the scripts that take them.
    if (entry.isDirectory() && entry.name === COMMON_FOLDER) return true;
    if (entry.isFile() && entry.name === 'index.html') {
      fs.writeFileSync(target, pageIndex(fs.readFileSync(source, 'utf8'), version));
      return true;
    }
    return false;
  });
  for (const [from, to] of VENDOR_FILES) {
    const source = path.join(repoRoot, 'node_modules', from);
    const target = path.join(outDir, to);
    fs.mkdirSync(path.dirname(target), { recursive: true });
    fs.cpSync(source, target, { recursive: true });
  }
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const [root, out] = process.argv.slice(2);
  if (!root || !out) {
    console.error('usage: build-page.mjs REPO_ROOT OUT_DIR');
    process.exit(2);
  }
  try {
    stagePage(path.resolve(root), path.resolve(out));
  } catch (error) {
    // The build's own refusals say all there is to say.
    console.error(error.message);
    process.exit(1);
  }
}
