#!/usr/bin/env node
// Checks that the bridge's page code lives in src/bridge/, where the page's
// build joins it and the page tests run it: no C++ string of
// native/src/shell/bridge/ holds JavaScript. Prints each string that does,
// with its file and line, and fails when there is one.
//
//   node scripts/check-bridge-files.mjs [REPO_ROOT]

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(process.argv[2] ?? path.join(path.dirname(fileURLToPath(import.meta.url)), '..'));
const FOLDER = 'native/src/shell/bridge';

// What code has and a marker, a message, a path or the one statement that
// hands the bridge its settings does not.
const SCRIPT = /=>|\bfunction\s*[\w$]*\s*\(|\b(?:const|let|var)\s+[\w$]+\s*=|\b(?:if|for|while)\s*\(|\breturn\b[^;]*;/;

// Each string literal of a C++ source (raw ones included), with its line;
// comments and character literals are passed over.
export function stringLiterals(source) {
  const found = [];
  let line = 1;
  for (let at = 0; at < source.length;) {
    const rest = source.slice(at);
    const raw = /^(?:u8|u|U|L)?R"([^(\s]{0,16})\(/.exec(rest);
    const opening = raw ? null : /^(?:u8|u|U|L)?"/.exec(rest);
    let skipped = 1;
    if (rest.startsWith('//')) {
      skipped = rest.includes('\n') ? rest.indexOf('\n') : rest.length;
    } else if (rest.startsWith('/*')) {
      skipped = rest.includes('*/') ? rest.indexOf('*/') + 2 : rest.length;
    } else if (raw) {
      const close = `)${raw[1]}"`;
      const end = rest.indexOf(close, raw[0].length);
      skipped = end < 0 ? rest.length : end + close.length;
      found.push({ line, text: rest.slice(raw[0].length, end < 0 ? rest.length : end) });
    } else if (opening || rest[0] === "'") {
      const quote = opening ? '"' : "'";
      let end = opening ? opening[0].length : 1;
      while (end < rest.length && rest[end] !== quote && rest[end] !== '\n') end += rest[end] === '\\' ? 2 : 1;
      skipped = end + 1;
      if (opening) found.push({ line, text: rest.slice(opening[0].length, end) });
    }
    line += (rest.slice(0, skipped).match(/\n/g) || []).length;
    at += skipped;
  }
  return found;
}

function check() {
  const folder = path.join(root, FOLDER);
  const problems = [];
  for (const name of fs.readdirSync(folder).sort()) {
    if (!/\.(h|cpp)$/.test(name)) continue;
    for (const { line, text } of stringLiterals(fs.readFileSync(path.join(folder, name), 'utf8'))) {
      if (SCRIPT.test(text)) problems.push(`${FOLDER}/${name}:${line}: ${JSON.stringify(text.slice(0, 60))}`);
    }
  }
  if (problems.length) {
    console.error('JavaScript in a C++ string of the bridge (it goes in src/bridge/):');
    for (const p of problems) console.error(`  ${p}`);
    process.exit(1);
  }
  console.log(`bridge: no JavaScript in the C++ strings of ${FOLDER}/`);
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) check();
