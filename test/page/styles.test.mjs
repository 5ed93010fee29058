// The stylesheet parses, every declaration is valid CSS for its property (with
// the palette's custom properties put in), and the class names the frame,
// dialog and password screens build on are all styled.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import * as csstree from 'css-tree';
import { SRC } from './harness.mjs';

// Returns the list of problems found in a stylesheet's text.
function cssProblems(text) {
  const problems = [];
  const ast = csstree.parse(text, {
    positions: true,
    onParseError: (error) => problems.push(`parse: ${error.formattedMessage || error.message}`),
  });

  const palette = new Map();
  csstree.walk(ast, {
    visit: 'Declaration',
    enter(node) {
      if (node.property.startsWith('--')) palette.set(node.property, csstree.generate(node.value).trim());
    },
  });

  csstree.walk(ast, {
    visit: 'Declaration',
    enter(node) {
      if (node.property.startsWith('--')) return;
      const where = `line ${node.loc.start.line}: ${node.property}`;
      let value = csstree.generate(node.value);
      // Innermost first, so a custom property made of others, or a fallback
      // for one the page sets on an element (--charge-chars), is put in whole.
      for (let round = 0; round < 10 && value.includes('var('); round += 1) {
        value = value.replace(/var\((--[\w-]+)(?:\s*,\s*([^()]*))?\)/g, (whole, name, fallback) => {
          if (!palette.has(name) && fallback === undefined) problems.push(`${where}: ${name} is not defined`);
          return palette.get(name) ?? fallback ?? 'initial';
        });
      }
      const match = csstree.lexer.matchProperty(node.property, csstree.parse(value, { context: 'value' }));
      if (match.error) problems.push(`${where}: ${match.error.message.split('\n')[0]}`);
    },
  });
  return { ast, problems };
}

// Every class name that appears in a selector.
function classNames(ast) {
  const names = new Set();
  csstree.walk(ast, { visit: 'ClassSelector', enter: (node) => names.add(node.name) });
  return names;
}

const stylesheet = fs.readFileSync(path.join(SRC, 'styles.css'), 'utf8');

test('the stylesheet parses and every declaration is valid for its property', () => {
  assert.deepEqual(cssProblems(stylesheet).problems, []);
});

test('the checker itself catches a misspelt property, a bad value and an undefined colour', () => {
  const { problems } = cssProblems(':root { --green: #10a66a; } a { colr: red; padding: 10px 11; color: var(--gren); }');
  assert.equal(problems.length, 3, problems.join('\n'));
});

test('the frame, footer, dialog, password screens and shared components are styled', () => {
  const styled = classNames(cssProblems(stylesheet).ast);
  const used = [
    'app-shell', 'sidebar', 'brand', 'brand-mark', 'nav-btn', 'active', 'patient-switch', 'sidebar-footer',
    'demo-pill', 'ovl-session-btns', 'main', 'topbar', 'top-actions', 'content',
    'modal', 'wide', 'entry-wide', 'modal-card', 'modal-close',
    'btn', 'ghost', 'small', 'warn', 'danger', 'mini', 'row-actions', 'row-del',
    'grid', 'kpi', 'two', 'three', 'split', 'section-head', 'form-grid', 'field', 'full', 'screen-search',
    'card', 'kpi-card', 'empty-card', 'list', 'list-item', 'table-wrap', 'money', 'empty-row',
    'status', 'tag', 'demo-file-link', 'callout', 'incomplete-tag', 'coverage-btn', 'selfpay', 'none', 'muted',
    'ovl-auth-card', 'ovl-auth-brand', 'ovl-auth-form', 'ovl-pw', 'ovl-pw-eye', 'on',
    'rights', 'rights-full', 'print-area', 'no-print',
  ];
  assert.deepEqual(used.filter((name) => !styled.has(name)), []);
  assert.match(stylesheet, /\[hidden\]\s*\{\s*display:\s*none\s*!important;\s*\}/);
});
