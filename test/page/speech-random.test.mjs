// Generated dictations: read never throws, every box it fills is one of the
// template's, and every word that steers nothing is still there for the person.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, plain } from './harness.mjs';

const { OVL_SPEECH: S, OVL_TEMPLATES: T } = loadScripts(['templates', 'speech-labels']);

// A small seeded generator, so that a failure can be read again from its seed.
function random(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6D2B79F5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { next, pick: (list) => list[Math.floor(next() * list.length)] };
}

// Words that are no label, number or steering word on any template.
const FILLER = ['sunrise', 'mountain', 'okay', 'umm', 'river', 'stone', 'Peake', 'Ann', 'Lee', 'xray', 'blue',
  'meadow', 'thanks', 'follow-up', 'Smith', 'kelp', 'harbor'];
const VALUES = ['99214', '$12.50', 'forty five dollars', '$1,200', 'one hundred dollars and fifty cents',
  'October tenth, twenty twenty six', '10/22/25', '2026-02-31', 'K as in King, 57 point 32', 'nine nine two one three',
  'spelled P, E, A, K', 'out of network', 'denied', '12', 'two', '.', ',', '…', ' - '];
const STEERING = ['charge line three', 'line 2', 'service line number twelve', 'line 0', 'box 24 line 1 D', 'box 3',
  'box 99', 'form locator 42', 'fl 47', 'doctor', 'Dr.', 'document type EOB', 'details'];

function dictation(rng, labels) {
  const said = [];
  const fillers = [];
  const pieces = 10 + Math.floor(rng.next() * 60);
  for (let i = 0; i < pieces; i++) {
    const roll = rng.next();
    if (roll < 0.3) said.push(rng.pick(labels));
    else if (roll < 0.45) said.push(rng.pick(STEERING));
    else if (roll < 0.7) said.push(rng.pick(VALUES));
    else {
      const word = rng.pick(FILLER);
      fillers.push(word);
      said.push(word);
    }
  }
  return { text: said.join(rng.next() < 0.5 ? ' ' : ', '), fillers };
}

const wordCount = (text, word) => (text.match(new RegExp(`(?<![A-Za-z])${word}(?![A-Za-z])`, 'gi')) || []).length;

test('the filler words are no template\'s labels', () => {
  const phrases = T.LIST.flatMap((template) => {
    const labels = S.labelsFor(template);
    return [...labels.header, ...labels.line].map((label) => label.phrase);
  }).join(' | ');
  for (const word of FILLER) assert.equal(wordCount(phrases, word), 0, word);
});

test('generated dictations: no throw, only the template\'s boxes, and nothing heard is lost', () => {
  for (const template of T.LIST.filter((t) => !t.free)) {
    const labels = S.labelsFor(template);
    const phrases = [...labels.header, ...labels.line].map((label) => label.phrase);
    const headerIds = new Set(template.header.map((f) => f.id));
    const lineIds = new Set(template.line.map((f) => f.id));
    const kinds = new Map([...template.header, ...template.line].map((f) => [f.id, f.kind]));
    for (let seed = 1; seed <= 300; seed++) {
      const rng = random(seed);
      const { text, fillers } = dictation(rng, phrases);
      const where = `${template.id}, seed ${seed}: ${text}`;
      const result = plain(S.read(text, template));

      const texts = [];
      for (const [id, value] of Object.entries(result.header)) {
        assert.ok(headerIds.has(id), where);
        texts.push(value.heard);
        // A date box said twice holds both dates; each is a day on the calendar.
        if (kinds.get(id) === 'date' && value.value) {
          for (const date of value.value.split(', ')) assert.equal(new Date(`${date}T00:00:00Z`).toISOString().slice(0, 10), date, where);
        }
      }
      assert.deepEqual(result.lines.map((l) => l.n), [...new Set(result.lines.map((l) => l.n))].sort((a, b) => a - b), where);
      for (const madeLine of result.lines) {
        for (const [id, value] of Object.entries(madeLine.fields)) {
          assert.ok(lineIds.has(id), where);
          texts.push(value.heard);
        }
        texts.push(...madeLine.unplaced.map((u) => u.heard));
      }
      texts.push(...result.notPlaced.map((n) => n.heard));
      const bag = texts.join(' | ');
      for (const word of new Set(fillers)) {
        assert.ok(wordCount(bag, word) >= fillers.filter((w) => w === word).length, `${word} lost in ${where}`);
      }
    }
  }
});
