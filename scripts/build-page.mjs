#!/usr/bin/env node
// Stages the page that the executable carries: every file under src/ as it is,
// except that a folder named for one of the page scripts (src/app/ for app.js)
// is joined, in file-name order, into that one script. Page libraries are
// copied from node_modules, where package-lock.json pins them.
//
//   node scripts/build-page.mjs REPO_ROOT OUT_DIR

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const PAGE_SCRIPTS = [
  'sample-data', 'storage', 'import-records', 'plan-paste', 'provider-links', 'bill-eob',
  'templates', 'speech-labels', 'statement-reader', 'rights', 'entry', 'app',
];

// Files copied from node_modules into the page: [from, to].
export const VENDOR_FILES = [];

export function joinScript(dir) {
  return fs.readdirSync(dir)
    .filter((name) => name.endsWith('.js'))
    .sort()
    .map((name) => {
      const text = fs.readFileSync(path.join(dir, name), 'utf8');
      return `// ---- ${name} ----\n${text}${text.endsWith('\n') ? '' : '\n'}`;
    })
    .join('');
}

// The text of one page script, joined when its source is a folder.
export function scriptSource(srcDir, name) {
  const folder = path.join(srcDir, name);
  if (fs.existsSync(folder) && fs.statSync(folder).isDirectory()) return joinScript(folder);
  const file = path.join(srcDir, `${name}.js`);
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
}

function copyTree(from, to) {
  for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
    const source = path.join(from, entry.name);
    const target = path.join(to, entry.name);
    if (entry.isDirectory()) {
      if (from === SRC_ROOT && PAGE_SCRIPTS.includes(entry.name)) {
        fs.writeFileSync(`${target}.js`, joinScript(source));
        continue;
      }
      fs.mkdirSync(target, { recursive: true });
      copyTree(source, target);
    } else if (entry.isFile()) {
      fs.copyFileSync(source, target);
    }
  }
}

let SRC_ROOT = '';

export function stagePage(repoRoot, outDir) {
  SRC_ROOT = path.join(repoRoot, 'src');
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(outDir, { recursive: true });
  copyTree(SRC_ROOT, outDir);
  for (const [from, to] of VENDOR_FILES) {
    const target = path.join(outDir, to);
    fs.mkdirSync(path.dirname(target), { recursive: true });
    fs.copyFileSync(path.join(repoRoot, 'node_modules', from), target);
  }
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const [root, out] = process.argv.slice(2);
  if (!root || !out) {
    console.error('usage: build-page.mjs REPO_ROOT OUT_DIR');
    process.exit(2);
  }
  stagePage(path.resolve(root), path.resolve(out));
}
