// The areas of a page script joined from layers (app.js): each area is a
// folder of src/app/ holding an exports.txt, in order, each a layer over the
// ones before it. The build wraps every area in a function of its own, so
// that the areas above see only the names its exports.txt lists, and refuses
// a script whose areas reach past that:
//   - a name declared in an area above (an upward reference), or in an area
//     below that does not export it (a sideways reference);
//   - a write to a name of another area (its variables, functions and
//     constants are changed only through its own functions), or to a page
//     global (window.NAME = ...) that another area sets;
//   - an export of a variable (let or var), which the areas above would see
//     only as it was when its area loaded;
//   - an exported name the area does not declare, and one name declared in
//     two areas.
// The references are found with acorn and eslint-scope, from the scopes of
// the real code, not from its text.

import fs from 'node:fs';
import path from 'node:path';
import * as acorn from 'acorn';
import * as eslintScope from 'eslint-scope';

export const EXPORTS_FILE = 'exports.txt';

// Calls that one area alone makes: a change of the records is saved by the
// model's own commit step, which the model's changes call themselves, never
// by a screen queueing the save or committing a change itself
// (scripts/check-page-layers.mjs holds every page script to the same).
export const AREA_ONLY_CALLS = new Map([['persist', '2-model'], ['commitChange', '2-model']]);

// The area folders of a script's folder, in natural order (compare: the
// build's name order).
export function areaFolders(dir, compare) {
  return fs.readdirSync(dir, { withFileTypes: true })
    .filter((entry) => entry.isDirectory() && fs.existsSync(path.join(dir, entry.name, EXPORTS_FILE)))
    .map((entry) => entry.name)
    .sort(compare);
}

// The names an exports.txt lists: one a line; blank lines and text after # are nothing.
export function readExports(text) {
  return text.split('\n').map((line) => line.replace(/#.*/, '').trim()).filter(Boolean);
}

// What the area's code declares at its top level, every reference it makes to
// a name it does not declare, and the page globals it sets. pieces: [{ piece, text }].
function analyseArea(area, pieces) {
  let text = '(function () {\n';
  const places = [];
  for (const { piece, text: source } of pieces) {
    places.push({ piece, start: text.length, end: text.length + source.length, line: text.split('\n').length });
    text += `${source}\n`;
  }
  text += '});\n';
  const placeOf = (offset) => places.find((place) => offset >= place.start && offset <= place.end) || places[places.length - 1];
  let ast;
  try {
    ast = acorn.parse(text, { ecmaVersion: 'latest', sourceType: 'script', ranges: true, locations: true });
  } catch (error) {
    const place = placeOf(error.pos);
    const line = error.loc ? error.loc.line - place.line + 1 : '?';
    throw new Error(`${area}, ${place.piece}:${line}: ${error.message.replace(/ \(\d+:\d+\)$/, '')}`);
  }
  const scopes = eslintScope.analyze(ast, { ecmaVersion: 2022, sourceType: 'script' });
  const scope = scopes.globalScope.childScopes[0];
  const declared = new Map();
  for (const variable of scope.variables) {
    if (variable.name === 'arguments' || variable.defs.length === 0) continue;
    const def = variable.defs[0];
    const kind = def.type === 'Variable' ? def.parent.kind : def.type === 'FunctionName' ? 'function' : def.type;
    declared.set(variable.name, { kind, piece: placeOf(def.name.range[0]).piece });
  }
  const references = scope.through.map((reference) => ({
    name: reference.identifier.name,
    write: reference.isWrite(),
    piece: placeOf(reference.identifier.range[0]).piece,
  }));
  const pageGlobals = [];
  const ownerCalls = [];
  const visit = (node) => {
    if (!node || typeof node.type !== 'string') return;
    if (node.type === 'CallExpression' && node.callee.type === 'Identifier' && AREA_ONLY_CALLS.has(node.callee.name)) {
      ownerCalls.push({ name: node.callee.name, piece: placeOf(node.range[0]).piece });
    }
    if (node.type === 'AssignmentExpression' && node.left.type === 'MemberExpression' && !node.left.computed
      && node.left.object.type === 'Identifier' && node.left.object.name === 'window') {
      pageGlobals.push({ name: node.left.property.name, piece: placeOf(node.range[0]).piece });
    }
    for (const value of Object.values(node)) {
      if (Array.isArray(value)) value.forEach(visit);
      else if (value && typeof value.type === 'string') visit(value);
    }
  };
  visit(ast);
  return { declared, references, pageGlobals, ownerCalls };
}

// areas: [{ area, pieces, exports }] in layer order. Throws one error that
// lists every problem, each with its area, piece and name.
export function checkAreas(script, areas) {
  const problems = [];
  const found = areas.map(({ area, pieces }) => ({ area, ...analyseArea(area, pieces) }));
  // A piece's place names its area; a common piece is named with the area it joins.
  const where = (area, piece) => (piece.startsWith(`${area}/`) ? piece : `${area} (${piece})`);
  const owner = new Map();
  const globalOwner = new Map();
  found.forEach(({ area, declared, pageGlobals }, layer) => {
    for (const [name, { piece }] of declared) {
      const earlier = owner.get(name);
      if (earlier) problems.push(`${where(area, piece)}: ${name} is declared in ${where(earlier.area, earlier.piece)} too`);
      else owner.set(name, { area, piece, layer });
    }
    for (const { name, piece } of pageGlobals) if (!globalOwner.has(name)) globalOwner.set(name, { area, piece });
  });
  const exported = areas.map(({ area, exports }, layer) => {
    const { declared } = found[layer];
    for (const name of exports) {
      const own = declared.get(name);
      if (!own) problems.push(`${area}/${EXPORTS_FILE}: ${name} is exported but ${area} declares no ${name}`);
      else if (own.kind === 'let' || own.kind === 'var') {
        problems.push(`${where(area, own.piece)}: ${name} is a variable (${own.kind}) and cannot be exported: `
          + 'the areas above would only see its first value; export a function that reads or changes it');
      }
    }
    return new Set(exports);
  });
  for (const { area, ownerCalls } of found) {
    for (const { name, piece } of ownerCalls) {
      const only = AREA_ONLY_CALLS.get(name);
      if (area !== only) problems.push(`${where(area, piece)}: calls ${name}(), which only ${only} calls`);
    }
  }
  found.forEach(({ area, references }, layer) => {
    const seen = new Set();
    for (const { name, write, piece } of references) {
      const key = `${piece}|${name}|${write}`;
      if (seen.has(key)) continue;
      seen.add(key);
      const home = owner.get(name);
      const at = where(area, piece);
      if (home && home.area !== area) {
        if (write) problems.push(`${at}: writes ${name}, which belongs to ${home.area} (change it through a function of ${home.area})`);
        else if (home.layer > layer) problems.push(`${at}: refers to ${name} of ${home.area}, an area above ${area}`);
        else if (!exported[home.layer].has(name)) problems.push(`${at}: refers to ${name} of ${home.area}, which its ${EXPORTS_FILE} does not list`);
      } else if (!home && write && globalOwner.has(name) && globalOwner.get(name).area !== area) {
        problems.push(`${at}: writes the page global ${name}, which ${globalOwner.get(name).area} sets`);
      }
    }
  });
  if (problems.length) throw new Error(`${script}.js: its areas reach past their boundaries:\n  ${problems.join('\n  ')}`);
}

// The script text: each area in a function of its own that returns what its
// exports.txt lists, as constants for the areas after it.
export function wrapAreas(areas, label) {
  return areas.map(({ area, pieces, exports }) => {
    const body = pieces.map(label).join('');
    const head = `// ==== ${area} ====\n`;
    if (exports.length === 0) return `${head}(() => {\n${body}})();\n`;
    return `${head}const { ${exports.join(', ')} } = (() => {\n${body}return { ${exports.join(', ')} };\n})();\n`;
  }).join('');
}
