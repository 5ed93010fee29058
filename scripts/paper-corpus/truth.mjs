// A paper's truth, made from its content alone (never from a reader): its
// kind and the forms it gives, each { header, lines } with the boxes of the
// entry template of its kind. An EOB gives one form per claim, the EOB's own
// values (plan, member, processed date, ...) in every claim's form; a letter
// one form without lines; a paper of none of these kinds no form.
import { loadScripts } from '../../test/page/harness.mjs';
import { dateForms, moneyDigits } from './format.mjs';

const { OVL_TEMPLATES } = loadScripts(['templates']);
export const TEMPLATES = OVL_TEMPLATES.BY_ID;
export const KINDS = ['statement', 'eob', 'letter', 'none'];

// What content rows may hold for their layout that no box takes: a revenue
// code beside the CPT code, a running balance, a tooth and its surfaces,
// anesthesia's base and time units, times, an approved Yes/No, a rate per unit.
const LAYOUT_ONLY = new Set(['rev', 'balance', 'tooth', 'surface', 'base', 'time', 'minutes', 'start', 'stop',
  'approved', 'pos', 'rate']);

const boxKinds = (fields) => new Map(fields.map((field) => [field.id, field.kind]));

function checked(kind, id, value, where) {
  const fail = (why) => {
    throw new Error(`${where}: ${id} ${why}: ${JSON.stringify(value)}`);
  };
  if (kind === 'money') {
    if (typeof value !== 'number' || !Number.isFinite(value) || Math.round(value * 100) / 100 !== value) fail('is not an amount to the cent');
  } else if (kind === 'qty') {
    if (typeof value !== 'number' || !Number.isFinite(value)) fail('is not a number');
  } else if (kind === 'date') {
    const day = new Date(`${value}T00:00:00Z`);
    if (!/^\d{4}-\d{2}-\d{2}$/.test(value) || Number.isNaN(day.getTime()) || day.toISOString().slice(0, 10) !== value) fail('is not a yyyy-mm-dd date');
  } else if (typeof value !== 'string' || !value.trim()) {
    fail('is not a text');
  }
  return value;
}

// The boxes of one header or line: the template's ids the content gives,
// address lines joined by ", ".
function boxes(values, fields, where) {
  const kinds = boxKinds(fields);
  const found = {};
  for (const [id, raw] of Object.entries(values || {})) {
    if (raw === undefined || raw === null || raw === '') continue;
    if (!kinds.has(id)) {
      if (LAYOUT_ONLY.has(id)) continue;
      throw new Error(`${where}: ${id} is no box of the form`);
    }
    found[id] = checked(kinds.get(id), id, Array.isArray(raw) ? raw.join(', ') : raw, where);
  }
  return found;
}

function form(kind, header, lines, where) {
  const template = TEMPLATES[kind];
  return {
    header: boxes(header, template.header, `${where} header`),
    lines: (lines || []).map((line, i) => boxes(line, template.line, `${where} line ${i + 1}`)),
  };
}

export function truthOf(content, name) {
  const { kind } = content;
  if (!KINDS.includes(kind)) throw new Error(`${name}: no kind ${kind}`);
  if (kind === 'none') return { kind, forms: [] };
  if (kind === 'eob') {
    return { kind, forms: content.claims.map((claim, i) => form(kind, { ...content.header, ...claim.header }, claim.lines, `${name} claim ${i + 1}`)) };
  }
  return { kind, forms: [form(kind, content.header, kind === 'letter' ? [] : content.lines, name)] };
}

const flat = (text) => text.normalize('NFKC').replace(/\s+/g, ' ').toLowerCase();

// Every value of the truth is somewhere in the paper's text, in a form the
// layouts print it in: a truth may hold only what the paper prints.
export function checkPrinted(name, truth, text) {
  const words = flat(text);
  const printed = (kind, value) => {
    if (kind === 'qty' || kind === 'select') return true;
    if (kind === 'money') return moneyDigits(value).some((form) => new RegExp(`(?<![\\d,.])${form.replace(/[.$]/g, '\\$&')}(?!\\d)`).test(words));
    if (kind === 'date') return dateForms(value).some((form) => words.includes(form.toLowerCase()));
    const wanted = flat(String(value));
    return words.includes(wanted) || wanted.split(/[\s,]+/).filter(Boolean).every((word) => words.includes(word));
  };
  const template = TEMPLATES[truth.kind];
  const kindOf = (fields, id) => fields.find((field) => field.id === id).kind;
  for (const [i, form] of truth.forms.entries()) {
    for (const [id, value] of Object.entries(form.header)) {
      if (!printed(kindOf(template.header, id), value)) throw new Error(`${name} form ${i + 1}: ${id} ${JSON.stringify(value)} is not printed`);
    }
    for (const [n, line] of form.lines.entries()) {
      for (const [id, value] of Object.entries(line)) {
        if (!printed(kindOf(template.line, id), value)) throw new Error(`${name} form ${i + 1} line ${n + 1}: ${id} ${JSON.stringify(value)} is not printed`);
      }
    }
  }
}
