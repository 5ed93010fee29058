// Every paper of the corpus: the files of tune/ and held-out/, each a paper's
// content and its layout. held-out/ is never read while tuning the readers.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const HERE = path.dirname(fileURLToPath(import.meta.url));
export const FOLDERS = ['tune', 'held-out'];

async function folderPapers(folder) {
  const dir = path.join(HERE, folder);
  const files = fs.readdirSync(dir).filter((file) => file.endsWith('.mjs')).sort();
  const papers = [];
  for (const file of files) {
    const paper = (await import(pathToFileURL(path.join(dir, file)))).default;
    if (paper.name !== file.slice(0, -'.mjs'.length)) throw new Error(`${folder}/${file} names its paper ${paper.name}`);
    papers.push({ ...paper, folder });
  }
  return papers;
}

export const PAPERS = (await Promise.all(FOLDERS.map(folderPapers))).flat();
