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

async function readFiles(fileList, limits = INTAKE_LIMITS) {
  const result = { docs: [], pdfs: [], images: [], originals: [], skipped: [] };
  const budget = { left: limits.totalBytes };
  const queue = [];
  for (const file of fileList) {
    const name = String(file.name ?? '');
    const size = pickedSize(file);
    if (size > limits.entryBytes || size > budget.left) {
      result.skipped.push(`${baseName(name)} (${TOO_LARGE})`);
      continue;
    }
    const bytes = await pickedBytes(file);
    budget.left -= bytes.length;
    queue.push({ name, data: bytes, top: true });
  }
  const notes = intakeNotes();
  for (let taken = 0; taken < limits.items && queue.length; taken += 1) {
    await sortItem(queue.shift(), queue, result, budget, limits, notes);
  }
  placeAttachments(result, notes);
  refuseUnsafe(result, notes);
  return result;
}

async function sortItem(item, queue, result, budget, limits, notes) {
  const n = item.name.toLowerCase();
  const base = baseName(item.name);
  if (item.error) {
    result.skipped.push(`${base} (${item.error})`);
  } else if (n.endsWith('.zip')) {
    if (item.top) result.originals.push({ name: base, bytes: item.data });
    const archive = { name: item.name };
    for (const entry of await unzip(item.data, budget, limits)) queue.push({ ...entry, top: false, archive });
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
