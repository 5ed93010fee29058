#!/usr/bin/env node
// Checks that each layer folder of native/src/ includes only itself and the
// folders listed before it in the README's layout (a folder's subfolders, such
// as shell/window/, belong to its layer; main.cpp comes above them all).
// Prints every include that runs upward with its file and line, and fails
// when there is one.
//
//   node scripts/check-includes.mjs [REPO_ROOT]

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(process.argv[2] ?? path.join(path.dirname(fileURLToPath(import.meta.url)), '..'));
const SOURCE = 'native/src';

// The layer folders in the order of the README's layout, lowest first.
const readme = fs.readFileSync(path.join(root, 'README.md'), 'utf8');
const layout = /^## Layout\n+```\n([\s\S]*?)\n```/m.exec(readme);
if (!layout) {
  console.error('README.md has no "## Layout" block to take the layers from.');
  process.exit(1);
}
const layers = [...layout[1].matchAll(/^ {2}src\/([a-z0-9_]+)\/ /gm)].map((m) => m[1]);
const rank = new Map(layers.map((name, i) => [name, i]));

const problems = [];
const check = (file) => {
  const relative = path.relative(path.join(root, SOURCE), file).split(path.sep);
  const shown = path.join(SOURCE, ...relative);
  const from = relative.length > 1 ? relative[0] : null;  // null: main.cpp
  if (from !== null && !rank.has(from)) {
    problems.push(`${shown}: its folder ${from}/ is not in the README's layout`);
    return;
  }
  fs.readFileSync(file, 'utf8').split('\n').forEach((text, i) => {
    const m = /^\s*#\s*include\s+"([^"]+)"/.exec(text);
    if (!m || !m[1].includes('/')) return;
    const to = m[1].split('/')[0];
    if (!rank.has(to)) {
      problems.push(`${shown}:${i + 1}: includes "${m[1]}", but ${to}/ is not in the README's layout`);
    } else if (from !== null && rank.get(to) > rank.get(from)) {
      const below = layers.slice(0, rank.get(from)).join(', ') || 'nothing';
      problems.push(`${shown}:${i + 1}: includes "${m[1]}", but ${to}/ is a layer above ${from}/, ` +
        `which may include only ${from}/ and ${below}`);
    }
  });
};
const visit = (folder) => {
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) visit(full);
    else if (/\.(h|cpp|in)$/.test(entry.name)) check(full);
  }
};
visit(path.join(root, SOURCE));

if (problems.length) {
  console.error(`Includes that break the layers (${layers.join(' → ')} → main.cpp):`);
  for (const p of problems) console.error(`  ${p}`);
  process.exit(1);
}
console.log(`include layers: ${layers.join(' → ')} → main.cpp; no include runs upward`);
