// The intake of picked files: the ZIP reader and the sorting of what it finds.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { JSDOM } from 'jsdom';
import { loadScripts, plain } from './harness.mjs';
import { FIXTURES, ccd, faultText, patientHeader, section } from './ccda.mjs';
import { makeZip, zeroBomb } from './zip-writer.mjs';

const { window } = new JSDOM('');
const ctx = loadScripts(['import-records'], { DOMParser: window.DOMParser });
const { unzip, readFiles } = ctx.OVL_CCDA;

const DAMAGED = 'This .zip file looks damaged or incomplete. Try downloading it from the patient portal again.';
const LARGE_FORMAT = /format for very large archives that Ovalune can't open\. Extract it first/;
const docText = (name) => ccd({ header: patientHeader(`<name><given>${name}</given><family>Test</family></name>`) });
const picked = (name, data) => ({ name, bytes: typeof data === 'string' ? new TextEncoder().encode(data) : data });
const text = (entry) => (entry.data ? Buffer.from(entry.data).toString('utf8') : undefined);
const summary = (result) => plain({
  docs: result.docs.map((doc) => `${doc.fileName}:${doc.patient.name}`),
  pdfs: result.pdfs.map((pdf) => `${pdf.name}:${pdf.top}`),
  images: result.images.map((image) => image.name),
  originals: result.originals.map((file) => file.name),
  skipped: [...result.skipped],
});

test('unzip: folders pass, stored and deflated entries open, encrypted and other methods are named', async () => {
  const zip = makeZip([
    { name: 'export/' },
    { name: 'export/stored.xml', data: '<a>stored</a>', method: 0 },
    { name: 'export/deflated.xml', data: '<a>deflated</a>'.repeat(50) },
    { name: 'export/secret.pdf', data: '%PDF', encrypted: true },
    { name: 'export/bzip.xml', data: 'x', method: 12 },
    { name: 'export/streamed.txt', data: 'written with a descriptor', descriptor: true },
    { name: 'dossier/résumé.xml', data: 'é', method: 0 },
  ]);
  const entries = await unzip(zip);
  assert.deepEqual(plain(entries.map((entry) => [entry.name, text(entry) ?? entry.error])), [
    ['export/stored.xml', '<a>stored</a>'],
    ['export/deflated.xml', '<a>deflated</a>'.repeat(50)],
    ['export/secret.pdf', 'password-protected'],
    ['export/bzip.xml', 'unsupported compression'],
    ['export/streamed.txt', 'written with a descriptor'],
    ['dossier/résumé.xml', 'é'],
  ]);
});

test('unzip: the end record is found behind the longest comment and not further back', async () => {
  const files = [{ name: 'a.txt', data: 'hello' }];
  const longest = await unzip(makeZip(files, { comment: 'c'.repeat(65535) }));
  assert.equal(text(longest[0]), 'hello');
  const tooFar = new Uint8Array([...makeZip(files, { comment: 'c'.repeat(65535) }), 0]);
  await assert.rejects(unzip(tooFar), { message: DAMAGED });
  for (const damaged of [new Uint8Array(0), new Uint8Array(21), new TextEncoder().encode('not a zip at all'.repeat(10))]) {
    await assert.rejects(unzip(damaged), { message: DAMAGED });
  }
});

test('unzip: a truncated directory ends the walk, a bad local header drops the entry, damaged deflate data is named', async () => {
  const zip = makeZip([{ name: 'one.txt', data: 'one', method: 0 }, { name: 'two.txt', data: 'two', method: 0 }, { name: 'three.txt', data: 'three', method: 0 }]);
  const broken = zip.slice();
  // The first local header's signature, then the third directory record's.
  broken[0] = 0;
  const third = Buffer.from(broken).lastIndexOf(Buffer.from([0x50, 0x4b, 1, 2]));
  broken[third] = 0;
  assert.deepEqual(plain((await unzip(broken)).map((entry) => entry.name)), ['two.txt']);

  const bad = makeZip([{ name: 'bad.xml', data: 'zzzz', method: 8 }]);
  const raw = makeZip([{ name: 'bad.xml', data: 'zzzz', method: 0 }]);
  // Stored bytes under the deflate method: not valid deflate data.
  raw[8] = 8;
  raw[Buffer.from(raw).lastIndexOf(Buffer.from([0x50, 0x4b, 1, 2])) + 10] = 8;
  const [entry] = await unzip(raw);
  assert.equal(entry.name, 'bad.xml');
  assert.ok(entry.error && !entry.data, 'a decompression failure is the entry\'s error');
  assert.ok((await unzip(bad))[0].data);
});

test('unzip: ZIP64 archives are refused with a message of their own', async () => {
  await assert.rejects(unzip(makeZip([{ name: 'a.txt', data: 'a' }], { zip64: true })), { message: LARGE_FORMAT });
  const located = makeZip([{ name: 'a.txt', data: 'a' }]);
  const end = Buffer.from(located).lastIndexOf(Buffer.from([0x50, 0x4b, 5, 6]));
  // A ZIP64 end locator just before the end record; the directory stays where it was.
  const withLocator = Buffer.concat([Buffer.from(located.subarray(0, end)), Buffer.alloc(20), Buffer.from(located.subarray(end))]);
  withLocator.writeUInt32LE(0x07064b50, end);
  await assert.rejects(unzip(new Uint8Array(withLocator)), { message: LARGE_FORMAT });
  await assert.rejects(readFiles([picked('big.zip', new Uint8Array(withLocator))]), { message: LARGE_FORMAT });
});

test('readFiles: documents, PDFs, pictures, originals and skipped names, nested archives breadth first', async () => {
  const inner = makeZip([
    { name: 'IHE_XDM/SUBSET01/DOC0002.XML', data: docText('Inner') },
    { name: 'IHE_XDM/SUBSET01/METADATA.XML', data: '<Submission/>' },
    { name: 'logo.png', data: 'png' },
    { name: 'photo.heic', data: 'heic' },
    { name: 'style.xsl', data: '<xsl/>' },
    { name: 'notes.doc', data: 'doc' },
  ]);
  const outer = makeZip([
    { name: 'summary.xml', data: `\uFEFF${docText('Outer')}` },
    { name: 'inner.zip', data: inner, method: 0 },
    { name: 'printable.pdf', data: '%PDF-1.4' },
    { name: 'readme.xml', data: '<readme/>' },
    { name: 'secret.xml', data: 'x', encrypted: true },
  ]);
  const result = await readFiles([
    picked('download.zip', outer), picked('own.PDF', '%PDF'), picked('photo.HEIC', 'heic'),
    picked('plain.xml', docText('Picked')), picked('index.xml', '<index/>'), picked('letter.docx', 'docx'),
  ]);
  assert.deepEqual(summary(result), {
    docs: ['plain.xml:Picked Test', 'summary.xml:Outer Test', 'DOC0002.XML:Inner Test'],
    pdfs: ['own.PDF:true', 'printable.pdf:false'],
    images: ['photo.HEIC'],
    originals: ['download.zip', 'plain.xml'],
    skipped: ['letter.docx', 'readme.xml', 'secret.xml (password-protected)', 'photo.heic', 'notes.doc'],
  });
  assert.equal(Buffer.from(result.pdfs[1].bytes).toString(), '%PDF-1.4');
});

test('readFiles: a damaged archive anywhere fails the whole read', async () => {
  const inner = makeZip([{ name: 'a.xml', data: docText('A') }]).subarray(0, 30);
  const outer = makeZip([{ name: 'a.xml', data: docText('A') }, { name: 'broken.zip', data: inner, method: 0 }]);
  await assert.rejects(readFiles([picked('outer.zip', outer)]), { message: DAMAGED });
  await assert.rejects(readFiles([picked('plain.xml', docText('B')), picked('broken.zip', inner)]), { message: DAMAGED });
});

test('readFiles: a download whose files are all protected by a password fails the read saying so', async () => {
  const PASSWORD = 'This download is protected by a password. Open it with the password the portal gave you, then add the .xml file inside.';
  // Zip 2.0 encryption sets the flag; AES (method 99) is named by its method too.
  const legacy = makeZip([{ name: 'export/' }, { name: 'export/summary.xml', data: docText('A'), encrypted: true }, { name: 'export/readme.txt', data: 'x', method: 0 }]);
  const aes = makeZip([{ name: 'summary.xml', data: 'x', method: 99 }, { name: 'summary.pdf', data: 'x', method: 99 }]);
  for (const [name, zip] of [['legacy.zip', legacy], ['aes.zip', aes]]) {
    await assert.rejects(readFiles([picked(name, zip)]), { message: PASSWORD }, name);
  }
  // Beside anything usable, the protected entries are only named.
  const mixed = await readFiles([picked('aes.zip', aes), picked('plain.xml', docText('B'))]);
  assert.deepEqual(summary(mixed).skipped, ['summary.xml (password-protected)', 'summary.pdf (password-protected)']);
});

test('readFiles: at most 500 files are looked at; the first 50 left out are named, the rest counted', async () => {
  const pdfs = (from, count) => Array.from({ length: count }, (_, i) => ({ name: `p${String(from + i).padStart(3, '0')}.pdf`, data: 'x', method: 0 }));
  const inner = makeZip(pdfs(300, 300));
  const outer = makeZip([...pdfs(0, 298), { name: 'more.zip', data: inner, method: 0 }]);
  const result = await readFiles([picked('all.zip', outer), picked('late.pdf', '%PDF')]);
  // The picked archive, the picked PDF, 298 PDFs and the inner archive, then 199 of its 300.
  assert.equal(result.pdfs.length, 1 + 298 + 199);
  assert.equal(result.pdfs.at(-1).name, 'p498.pdf');
  assert.deepEqual(plain(result.skipped.slice(0, 2)), ['p499.pdf (left out: more than 500 files in all)', 'p500.pdf (left out: more than 500 files in all)']);
  assert.deepEqual(plain(result.skipped.slice(49)), ['p548.pdf (left out: more than 500 files in all)', '51 more files (left out: more than 500 files in all)']);
});

test('readFiles: a deflate bomb stops at the entry limit, a picked file over it is refused by size, the total is capped', async () => {
  const bomb = makeZip([{ name: 'bomb.xml', packed: zeroBomb(101) }, { name: 'ok.pdf', data: '%PDF' }]);
  assert.ok(bomb.length < 200 * 1024);
  const result = await readFiles([picked('bomb.zip', bomb)]);
  assert.deepEqual(summary(result).skipped, ['bomb.xml (too large)']);
  assert.deepEqual(summary(result).pdfs, ['ok.pdf:false']);

  const huge = { name: 'dir/huge.zip', size: 100 * 1024 * 1024 + 1, arrayBuffer() { throw new Error('must not be read'); } };
  assert.deepEqual(summary(await readFiles([huge])).skipped, ['huge.zip (too large)']);

  const limits = { entryBytes: 1000, totalBytes: 2500, items: 500 };
  const chunks = makeZip(['a', 'b', 'c', 'd'].map((letter) => ({ name: `${letter}.pdf`, data: letter.repeat(900) })));
  const capped = await readFiles([picked('chunks.zip', chunks)], { limits });
  assert.deepEqual(summary(capped).pdfs, ['a.pdf:false', 'b.pdf:false']);
  assert.deepEqual(summary(capped).skipped, ['c.pdf (left out: more than 500 MB in all)', 'd.pdf (left out: more than 500 MB in all)']);
  assert.ok(chunks.length < 2500 - 1800);
});

// The page's decompressor, counting the streams made and the bytes fed to
// them; `onStream(n)` is told of the nth stream as it is made.
function countingInflate(onStream = () => {}) {
  const counts = { streams: 0, fed: 0 };
  class CountingInflate {
    constructor(format) {
      counts.streams += 1;
      onStream(counts.streams);
      const real = new DecompressionStream(format);
      const writer = real.writable.getWriter();
      this.readable = real.readable;
      this.writable = new WritableStream({
        write(chunk) {
          counts.fed += chunk.byteLength;
          return writer.write(chunk);
        },
        close: () => writer.close(),
        abort: (reason) => writer.abort(reason),
      });
    }
  }
  const reader = loadScripts(['import-records'], { DOMParser: window.DOMParser, DecompressionStream: CountingInflate });
  return { counts, unzip: reader.OVL_CCDA.unzip, readFiles: reader.OVL_CCDA.readFiles };
}

const MiB = 1024 * 1024;
const entryResults = (entries) => plain(entries.map((entry) => [entry.name, entry.data ? entry.data.length : entry.error]));

test('unzip: entries whose data overlap another\'s are refused, and the data is unpacked once', async () => {
  const limits = { entryBytes: 4 * MiB, totalBytes: 64 * MiB, items: 500 };
  const packed = zeroBomb(2);
  const copies = Array.from({ length: 499 }, (_, i) => ({ name: `copy${i}.xml`, at: 0, method: 8, size: packed.length }));
  const repeated = countingInflate();
  const entries = await repeated.unzip(makeZip([{ name: 'zeros.xml', packed }, ...copies]), { limits });
  assert.deepEqual(entryResults(entries).slice(0, 2), [['zeros.xml', 2 * MiB], ['copy0.xml', 'overlaps another file in the archive']]);
  assert.equal(entries.filter((entry) => entry.error === 'overlaps another file in the archive').length, 499);
  assert.equal(repeated.counts.streams, 1);

  // b.xml's local header and data written as a.xml's stored data.
  const hidden = makeZip([{ name: 'b.xml', data: '<b/>', method: 0 }]).subarray(0, 30 + 5 + 4);
  const inside = { name: 'b.xml', at: 30 + 5, method: 0, size: 4 };
  const outside = { name: 'a.xml', data: hidden, method: 0 };
  const cases = [
    [[outside, inside], [['a.xml', 39], ['b.xml', 'overlaps another file in the archive']]],
    [[inside, outside], [['b.xml', 4], ['a.xml', 'overlaps another file in the archive']]],
  ];
  for (const [files, expected] of cases) assert.deepEqual(entryResults(await unzip(makeZip(files))), expected);
});

test('unzip: a deflate bomb is fed to the decompressor a slice at a time and stopped at the entry\'s cap', async () => {
  const bomb = makeZip([{ name: 'bomb.xml', packed: zeroBomb(1024) }, { name: 'ok.txt', data: 'ok' }]);
  assert.ok(bomb.length < 1.1 * MiB, 'a gibibyte of zeros');
  const { counts, unzip: counted } = countingInflate();
  const entries = await counted(bomb, { limits: { entryBytes: 4 * MiB, totalBytes: 64 * MiB, items: 500 } });
  assert.deepEqual(entryResults(entries), [['bomb.xml', 'too large'], ['ok.txt', 2]]);
  // 4 MiB of zeros take about 4 KiB of the data; a slice is 16 KiB.
  assert.ok(counts.fed <= 3 * 16 * 1024, `${counts.fed} bytes fed`);
});

test('readFiles: once the bytes to unpack are spent, the rest are named as left out and not unpacked', async () => {
  const zeros = (count, mebibytes) => Array.from({ length: count }, (_, i) => ({ name: `e${String(i + 1).padStart(2, '0')}.pdf`, packed: zeroBomb(mebibytes) }));
  const leftOut = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => `e${String(from + i).padStart(2, '0')}.pdf (left out: more than 500 MB in all)`);
  const cases = [
    // Three fit; the fourth passes what is left and spends it.
    [zeros(20, 1), { entryBytes: 2 * MiB, totalBytes: 3.5 * MiB }, ['e01.pdf:false', 'e02.pdf:false', 'e03.pdf:false'], leftOut(4, 20), 4],
    // What a file too large unpacked before it was stopped counts as well.
    [zeros(6, 3), { entryBytes: 2 * MiB, totalBytes: 5 * MiB }, [], ['e01.pdf (too large)', 'e02.pdf (too large)', ...leftOut(3, 6)], 3],
  ];
  for (const [files, sizes, pdfs, skipped, streams] of cases) {
    const { counts, readFiles: counted } = countingInflate();
    const result = summary(await counted([picked('zeros.zip', makeZip(files))], { limits: { ...sizes, items: 500 } }));
    assert.deepEqual([result.pdfs, result.skipped, counts.streams], [pdfs, skipped, streams]);
  }
});

test('readFiles and unzip stop with the signal\'s reason once it is aborted, at the next file, entry or slice', async () => {
  const zip = makeZip([{ name: 'a.xml', data: docText('A') }, { name: 'b.pdf', packed: zeroBomb(8) }, { name: 'c.pdf', data: '%PDF-1.4' }]);
  const before = new AbortController();
  before.abort();
  await assert.rejects(readFiles([picked('download.zip', zip)], { signal: before.signal }), { name: 'AbortError' });
  await assert.rejects(unzip(zip, { signal: before.signal }), { name: 'AbortError' });

  const during = new AbortController();
  const { counts, readFiles: counted } = countingInflate((n) => {
    if (n === 2) queueMicrotask(() => during.abort());
  });
  await assert.rejects(counted([picked('download.zip', zip)], { signal: during.signal }), { name: 'AbortError' });
  assert.equal(counts.streams, 2, 'nothing after the entry being unpacked is started');
});

test('readFiles: the shared portal ZIPs give their documents and pass their extras quietly', async () => {
  const read = async (name) => summary(await readFiles([picked(name, new Uint8Array(fs.readFileSync(path.join(FIXTURES, name))))]));
  for (const name of fs.readdirSync(FIXTURES).filter((file) => file.endsWith('.zip'))) {
    const result = await read(name);
    assert.ok(result.docs.length >= 1, `${name} gives documents`);
    assert.deepEqual(result.originals, [name]);
    assert.deepEqual(result.skipped, [], `${name} leaves nothing to report`);
  }
  const nested = await read('portal_export_AliceNewman_nested.zip');
  assert.deepEqual(nested.docs.map((doc) => doc.split(':')[0]), ['Ambulatory Summary.xml', 'CDA_Bates_g9.xml', 'CDA_Newman_g9.xml']);
});

test('inflateRaw without a decompression stream gives the entry the extraction message', async () => {
  const bare = loadScripts(['import-records'], { DOMParser: window.DOMParser, DecompressionStream: undefined });
  const [entry] = plain(await bare.OVL_CCDA.unzip(makeZip([{ name: 'a.xml', data: 'a' }])));
  assert.equal(entry.error, "This computer can't open .zip files here. Extract the zip first, then choose the .xml file inside it.");
});

test('readFiles: a portal document is told by its content whatever its ending; other text is still named', async () => {
  const unknown = faultText('unknown-patient.txt');
  const result = await readFiles([
    picked('summary.txt', unknown), picked('export.ccd', `\uFEFF  ${docText('Kareo')}`), picked('notes.txt', 'Seen today.'),
    picked('style.txt', '<?xml version="1.0"?><xsl:stylesheet/>'),
    picked('inside.zip', makeZip([{ name: 'CCD.TXT', data: docText('Inner') }, { name: 'README.TXT', data: 'Read me' }, { name: 'view.xsl', data: '<?xml version="1.0"?><x/>' }])),
  ]);
  assert.deepEqual(summary(result), {
    docs: ['summary.txt:', 'export.ccd:Kareo Test', 'CCD.TXT:Inner Test'],
    pdfs: [],
    images: [],
    originals: ['summary.txt', 'export.ccd', 'inside.zip'],
    skipped: ['notes.txt', 'style.txt'],
  });
});

test('readFiles: a file with parts refused for safety is named with the reason, and alone it fails the read saying why', async () => {
  const deep = ccd({ sections: section('11450-4', 'Problems', `${'<content>'.repeat(5000)}x${'</content>'.repeat(5000)}`) });
  const cases = [
    ['doctype.xml', docText('A').replace('<ClinicalDocument', '<!DOCTYPE ClinicalDocument [<!ENTITY x "y">]><ClinicalDocument'), /a document type or entity declaration/],
    ['nul.xml', docText('A').replace('<title>Visit Summary', '<title>Visit&#0; Summary'), /a reference to the null character/],
    ['deep.xml', deep, /elements nested more than 256 levels deep/],
  ];
  for (const [name, text, reason] of cases) {
    await assert.rejects(readFiles([picked(name, text)]), (error) => {
      assert.match(error.message, new RegExp(`^This file \\(${name.replace('.', '\\.')}\\) contains parts Ovalune doesn't read for safety: `));
      assert.match(error.message, reason);
      assert.match(error.message, /Download the file from the patient portal again/);
      return true;
    }, name);
  }
  // Beside a document that reads, the refused file is only named.
  const mixed = await readFiles([picked('doctype.xml', cases[0][1]), picked('good.xml', docText('Good'))]);
  assert.deepEqual(summary(mixed).docs, ['good.xml:Good Test']);
  assert.deepEqual(summary(mixed).skipped, ["doctype.xml (parts Ovalune doesn't read for safety)"]);
});

test('readFiles: a document\'s own PDF and the PDF it names in the same archive are kept for its record', async () => {
  const pdf = '%PDF-1.4\n%%EOF\n';
  const named = faultText('unstructured-reference.xml');
  const embedded = ccd({ header: '<code code="18842-5"/>' }).replace('<component><structuredBody></structuredBody></component>',
    `<component><nonXMLBody><text mediaType="application/pdf" representation="B64">${Buffer.from(pdf).toString('base64')}</text></nonXMLBody></component>`);
  const download = makeZip([
    { name: 'export/summary.xml', data: named },
    { name: 'export/files/discharge-summary.pdf', data: pdf },
    { name: 'export/printable.pdf', data: pdf },
  ]);
  const other = makeZip([{ name: 'discharge-summary.pdf', data: pdf }]);
  const result = await readFiles([picked('other.zip', other), picked('download.zip', download), picked('embedded.xml', embedded)]);
  assert.deepEqual(plain(result.pdfs.map((file) => [file.name, file.top, file.record ? file.record.name : null])), [
    ['discharge-summary.pdf', false, null],
    ['discharge-summary.pdf', false, 'Discharge Summary'],
    ['printable.pdf', false, null],
    ['embedded.pdf', false, 'Visit Summary'],
  ]);
  assert.equal(Buffer.from(result.pdfs[3].bytes).toString(), pdf);
  assert.deepEqual(plain(result.pdfs[1].record), { category: 'Discharge Summary', name: 'Discharge Summary', date: '2026-01-10', provider: 'Omar Li', text: '' });
  assert.ok(result.pdfs[1].doc === result.docs[1] && result.pdfs[3].doc === result.docs[0], 'each PDF knows its document');
  const shared = 'hl7_Unstructured_embedded_PDF.xml';
  const { pdfs: [own] } = await readFiles([picked(shared, new Uint8Array(fs.readFileSync(path.join(FIXTURES, shared))))]);
  assert.deepEqual(plain([own.name, own.bytes.length, Buffer.from(own.bytes.subarray(0, 5)).toString(), own.record.category, own.record.date]),
    ['hl7_Unstructured_embedded_PDF.pdf', 173792, '%PDF-', 'Discharge Summary', '2009-03-29']);
  // A document picked alone names no file: nothing is joined to it.
  const alone = await readFiles([picked('summary.xml', named), picked('discharge-summary.pdf', pdf)]);
  assert.deepEqual(plain(alone.pdfs.map((file) => [file.top, Boolean(file.record)])), [[true, false]]);
});

test('readFiles: a printable copy in an archive knows its document by its folder, its name, or as the one document there', async () => {
  const pdf = '%PDF-1.4\n%%EOF\n';
  const download = makeZip([
    { name: 'Ann/summary.xml', data: docText('Ann') }, { name: 'Ann/printable.pdf', data: pdf },
    { name: 'Bo/summary.xml', data: docText('Bo') }, { name: 'Bo/printable.pdf', data: pdf },
    { name: 'IHE_XDM/DOC0001.XML', data: docText('Cy') }, { name: 'IHE_XDM/DOC0002.XML', data: docText('Di') },
    { name: 'IHE_XDM/DOC0002.PDF', data: pdf }, { name: 'cover.pdf', data: pdf },
  ]);
  const single = makeZip([{ name: 'export/summary.xml', data: docText('Ed') }, { name: 'files/visit.pdf', data: pdf }]);
  const result = await readFiles([picked('family.zip', download), picked('single.zip', single)]);
  assert.deepEqual(plain(result.pdfs.map((file) => [file.name, file.doc ? file.doc.patient.name : null])), [
    ['printable.pdf', 'Ann Test'], ['printable.pdf', 'Bo Test'], ['DOC0002.PDF', 'Di Test'], ['cover.pdf', null], ['visit.pdf', 'Ed Test'],
  ]);
});
