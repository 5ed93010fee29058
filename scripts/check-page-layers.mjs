#!/usr/bin/env node
// Checks the page's two one-way rules that the build's area check cannot see
// across page scripts:
//   - only the record model (src/app/2-model/) calls commitChange: every
//     other piece of the page asks the model's named functions for a change,
//     and they commit it;
//   - the storage script (src/storage/) reads no global of the model (D, a
//     page global the model sets, or a name its exports.txt lists): the model
//     hands it what to save, and it tells the page by its events.
// Prints each break with its file and line, and fails when there is one.
//
//   node scripts/check-page-layers.mjs [REPO_ROOT]

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as acorn from 'acorn';
import * as eslintScope from 'eslint-scope';
import { readExports } from './page-areas.mjs';

const MODEL = 'src/app/2-model';
const STORAGE = 'src/storage';
const COMMIT = 'commitChange';
// What names the page itself, through which a global is read as a member.
const GLOBAL_OBJECTS = new Set(['window', 'globalThis', 'self']);

function sourceFiles(dir) {
  if (!fs.existsSync(dir)) return [];
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === 'vendor' ? [] : sourceFiles(full);
    return entry.name.endsWith('.js') ? [full] : [];
  });
}

function parse(text, file) {
  for (const sourceType of ['script', 'module']) {
    try {
      return acorn.parse(text, { ecmaVersion: 'latest', sourceType, locations: true, ranges: true, allowReturnOutsideFunction: true });
    } catch (error) {
      if (sourceType === 'module') throw new Error(`${file}: ${error.message}`);
    }
  }
  return null;
}

function walk(node, visit) {
  if (!node || typeof node.type !== 'string') return;
  visit(node);
  for (const value of Object.values(node)) {
    if (Array.isArray(value)) value.forEach((item) => walk(item, visit));
    else if (value && typeof value.type === 'string') walk(value, visit);
  }
}

const memberName = (node) => (node.computed ? (node.property.type === 'Literal' ? String(node.property.value) : null) : node.property.name);

// Every problem found under root, as "file:line: what".
export function pageLayerProblems(root) {
  const problems = [];
  const relative = (file) => path.relative(root, file).split(path.sep).join('/');
  const exportsFile = path.join(root, MODEL, 'exports.txt');
  const storageFiles = sourceFiles(path.join(root, STORAGE));
  const parsed = new Map();
  const astOf = (file) => {
    if (!parsed.has(file)) parsed.set(file, parse(fs.readFileSync(file, 'utf8'), relative(file)));
    return parsed.get(file);
  };
  // The model's globals: D, the page globals it sets (window.NAME = ...) and what it exports.
  const modelGlobals = new Set(['D', ...(fs.existsSync(exportsFile) ? readExports(fs.readFileSync(exportsFile, 'utf8')) : [])]);
  for (const file of sourceFiles(path.join(root, MODEL))) {
    walk(astOf(file), (node) => {
      if (node.type !== 'AssignmentExpression' || node.left.type !== 'MemberExpression') return;
      const { object } = node.left;
      if (object.type === 'Identifier' && GLOBAL_OBJECTS.has(object.name) && memberName(node.left) !== null) {
        modelGlobals.add(memberName(node.left));
      }
    });
  }

  for (const file of sourceFiles(path.join(root, 'src'))) {
    const name = relative(file);
    if (name.startsWith(`${MODEL}/`)) continue;
    walk(astOf(file), (node) => {
      if (node.type !== 'CallExpression') return;
      const { callee } = node;
      const called = callee.type === 'Identifier' ? callee.name : callee.type === 'MemberExpression' ? memberName(callee) : null;
      if (called === COMMIT) problems.push(`${name}:${node.loc.start.line}: calls ${COMMIT}(), which only the model's own changes call`);
    });
  }

  // The storage script's pieces share one scope: a name one of them declares
  // is the script's own, whatever the model calls its names.
  const ownNames = new Set();
  for (const file of storageFiles) {
    const scope = eslintScope.analyze(astOf(file), { ecmaVersion: 2022, sourceType: 'script' }).globalScope;
    for (const variable of scope.variables) ownNames.add(variable.name);
  }
  for (const file of storageFiles) {
    const name = relative(file);
    const ast = astOf(file);
    const scope = eslintScope.analyze(ast, { ecmaVersion: 2022, sourceType: 'script' }).globalScope;
    for (const reference of scope.through) {
      const global = reference.identifier.name;
      if (modelGlobals.has(global) && !ownNames.has(global)) {
        problems.push(`${name}:${reference.identifier.loc.start.line}: reads ${global}, a global of the model`);
      }
    }
    walk(ast, (node) => {
      if (node.type !== 'MemberExpression' || node.object.type !== 'Identifier' || !GLOBAL_OBJECTS.has(node.object.name)) return;
      const global = memberName(node);
      if (global !== null && modelGlobals.has(global)) {
        problems.push(`${name}:${node.loc.start.line}: reads ${node.object.name}.${global}, a global of the model`);
      }
    });
  }
  return problems;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const root = path.resolve(process.argv[2] ?? path.join(path.dirname(fileURLToPath(import.meta.url)), '..'));
  const problems = pageLayerProblems(root);
  if (problems.length) {
    console.error(`The page's layers are crossed:\n  ${problems.join('\n  ')}`);
    process.exit(1);
  }
}
