// Gathers the files the browser build packs into its data: assets/ and content/ without the
// notes for authors and the scripts that made the sounds, the fonts cut to the letters the
// game's texts use, and the sounds in IMA ADPCM. Usage: node pack_data.mjs SOURCE-ROOT OUT-FOLDER.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, extname, join, relative } from 'node:path';
import { pathToFileURL } from 'node:url';
import { encodeImaAdpcm, readPcm } from './ima_adpcm.mjs';

// The letters of the five languages, so that a text typed later in one of them keeps its
// letters even before it reaches a content file; every character of the content is added.
const ALPHABET = String.fromCodePoint(...Array.from({ length: 0x7f - 0x20 }, (_, i) => 0x20 + i),
  ...Array.from({ length: 0x100 - 0xa0 }, (_, i) => 0xa0 + i)) + 'ŒœŸ€–—‘’‚“”„…•→←↑↓°×²³';

/// True for a file the game never reads: notes for authors, scripts and licence texts.
export function unread(name) {
  return /^(README|LICENSE)/i.test(name) || ['.md', '.py'].includes(extname(name));
}

function* filesUnder(folder) {
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) yield* filesUnder(path);
    else if (entry.isFile()) yield path;
  }
}

/// Every character that the game's texts and content can show, with the alphabet above.
export function glyphsOf(root) {
  const seen = new Set(ALPHABET);
  for (const file of filesUnder(join(root, 'content'))) {
    if (extname(file) !== '.json') continue;
    for (const character of readFileSync(file, 'utf8')) if (character >= ' ') seen.add(character);
  }
  return [...seen].sort().join('');
}

/// Writes `root`'s assets and content into `out`, the fonts cut to `glyphsOf(root)`.
export function packData(root, out) {
  rmSync(out, { recursive: true, force: true });
  const glyphs = glyphsOf(root);
  mkdirSync(out, { recursive: true });
  const glyphFile = join(out, '..', `${basename(out)}-glyphs.txt`);
  writeFileSync(glyphFile, glyphs);
  for (const top of ['assets', 'content']) {
    for (const file of filesUnder(join(root, top))) {
      if (unread(basename(file))) continue;
      const target = join(out, relative(root, file));
      mkdirSync(join(target, '..'), { recursive: true });
      if (extname(file) === '.ttf') {
        execFileSync('pyftsubset', [file, `--text-file=${glyphFile}`, `--output-file=${target}`,
          '--layout-features=', '--drop-tables+=FFTM', '--notdef-outline', '--name-IDs=*', '--name-languages=*']);
      } else if (extname(file) === '.wav' && readPcm(readFileSync(file))) {
        writeFileSync(target, encodeImaAdpcm(readPcm(readFileSync(file))));
      } else {
        copyFileSync(file, target);
      }
    }
  }
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [root, out] = process.argv.slice(2);
  if (!root || !out) {
    console.error('usage: node pack_data.mjs SOURCE-ROOT OUT-FOLDER');
    process.exit(2);
  }
  packData(root, out);
}
