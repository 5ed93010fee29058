// The picked files of Add Records, sorted into clinical documents, PDFs,
// pictures, files kept as picked and names to report.

const PICTURE_ENDINGS = ['.jpg', '.jpeg', '.png', '.heic', '.heif', '.webp', '.gif', '.bmp', '.tif', '.tiff'];
// A portal archive's style sheets, scripts, pages and logos pass quietly.
const QUIET_ENDINGS = ['.xsl', '.xslt', '.css', '.js', '.htm', '.html', '.txt', '.md', '.jpg', '.jpeg', '.png', '.gif'];
const CLINICAL_TAG = /<ClinicalDocument[\s>]/;

const endsWithAny = (name, endings) => endings.some((ending) => name.endsWith(ending));

// A picked file: a File of the page (whose bytes member, where there is one,
// is a method), or { name, bytes } from a test.
function pickedSize(file) {
  return file.size ?? file.bytes?.length ?? 0;
}

async function pickedBytes(file) {
  if (typeof file.arrayBuffer === 'function') return new Uint8Array(await file.arrayBuffer());
  return file.bytes instanceof Uint8Array ? file.bytes : new Uint8Array(file.bytes);
}

// options: signal, an AbortSignal: once it is aborted the read stops with its
// reason (an AbortError) at the next file, entry or slice; limits.
async function readFiles(fileList, { signal = null, limits = INTAKE_LIMITS } = {}) {
  const result = { docs: [], pdfs: [], images: [], originals: [], skipped: [] };
  const budget = intakeBudget(limits);
  const leftOut = leftOutNames(result);
  const queue = [];
  for (const file of fileList) {
    stopIfCancelled(signal);
    const name = String(file.name ?? '');
    const size = pickedSize(file);
    if (budget.items <= 0) leftOut.add(name, LEFT_OUT_FILES);
    else if (size > limits.entryBytes) result.skipped.push(`${baseName(name)} (${TOO_LARGE})`);
    else if (size > budget.bytes) leftOut.add(name, LEFT_OUT_BYTES);
    else queue.push(spent(budget, await pickedItem(file, name, budget)));
  }
  const notes = intakeNotes();
  // Read by place, not shifted off: an archive may give thousands of entries left out.
  for (let next = 0; next < queue.length; next += 1) {
    stopIfCancelled(signal);
    await sortItem(queue[next], queue, result, { signal, limits, budget, leftOut }, notes);
    queue[next] = null;
  }
  leftOut.finish();
  placeAttachments(result, notes);
  placeCopies(result, notes);
  refuseUnsafe(result, notes);
  refuseLocked(result, notes);
  return result;
}

async function pickedItem(file, name, budget) {
  const bytes = await pickedBytes(file);
  budget.bytes -= bytes.length;
  return { name, data: bytes, top: true };
}

// Files left out once the read's budget was spent are named, the first 50 of
// them; the rest are counted.
const LEFT_OUT_NAMED = 50;

function leftOutNames(result) {
  let named = 0;
  const more = new Map();
  return {
    add(name, why) {
      if (named < LEFT_OUT_NAMED) {
        named += 1;
        result.skipped.push(`${baseName(name)} (${why})`);
      } else {
        more.set(why, (more.get(why) || 0) + 1);
      }
    },
    finish() {
      for (const [why, count] of more) result.skipped.push(`${count.toLocaleString('en-US')} more ${count === 1 ? 'file' : 'files'} (${why})`);
    },
  };
}

async function sortItem(item, queue, result, { signal, limits, budget, leftOut }, notes) {
  const n = item.name.toLowerCase();
  const base = baseName(item.name);
  if (item.error === LEFT_OUT_FILES || item.error === LEFT_OUT_BYTES) {
    leftOut.add(item.name, item.error);
  } else if (item.error) {
    if (item.error === PASSWORD_PROTECTED) notes.locked = true;
    result.skipped.push(`${base} (${item.error})`);
  } else if (n.endsWith('.zip')) {
    if (item.top) result.originals.push({ name: base, bytes: item.data });
    const archive = { name: item.name };
    for (const entry of await unzip(item.data, { signal, limits, budget })) queue.push({ ...entry, top: false, archive });
  } else if (n.endsWith('.xml')) {
    if (!takeDocument(item, base, result, notes) && !n.includes('metadata') && !n.includes('index')) result.skipped.push(base);
  } else if (n.endsWith('.pdf')) {
    const pdf = { name: base, bytes: item.data, top: item.top };
    result.pdfs.push(pdf);
    notes.places.set(pdf, { archive: item.archive, path: item.name });
  } else if (startsAsXml(item.data) && takeDocument(item, base, result, notes)) {
    // a portal document saved as .txt or .ccd
  } else if (item.top && endsWithAny(n, PICTURE_ENDINGS)) {
    result.images.push({ name: base, bytes: item.data, kind: 'image' });
  } else if (item.top || !endsWithAny(n, QUIET_ENDINGS)) {
    result.skipped.push(base);
  }
}
