// What `make web` leaves: fonts that hold every letter of the texts, data without the files the
// game never reads, and a page and offline worker that name the files by their hashes.
// Run from the repository after `make web`: node --test web/build_test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { unread } from './pack_data.mjs';

const ROOT = new URL('..', import.meta.url).pathname;
const PACKED = join(ROOT, 'build/web-cmake/packed');
const SERVED = join(ROOT, 'build/web');

/// The code points a font maps to glyphs, read with fonttools' ttx.
function codePoints(font) {
  const scratch = mkdtempSync(join(tmpdir(), 'glacium-cmap-'));
  try {
    const out = join(scratch, 'cmap.ttx');
    execFileSync('ttx', ['-q', '-t', 'cmap', '-o', out, font]);
    return new Set([...readFileSync(out, 'utf8').matchAll(/code="0x([0-9a-f]+)"/g)]
      .map((match) => parseInt(match[1], 16)));
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

test('the cut fonts hold every character of every locale file', () => {
  const locales = join(ROOT, 'content/locale');
  const fonts = readdirSync(join(PACKED, 'assets/fonts')).filter((name) => name.endsWith('.ttf'));
  assert.deepEqual(fonts.sort(), ['DejaVuSans-Bold.ttf', 'DejaVuSans.ttf']);
  for (const font of fonts) {
    const cut = join(PACKED, 'assets/fonts', font);
    const has = codePoints(cut);
    for (const name of readdirSync(locales).filter((file) => file.endsWith('.json'))) {
      const lacking = new Set();
      for (const character of readFileSync(join(locales, name), 'utf8'))
        if (character >= ' ' && !has.has(character.codePointAt(0))) lacking.add(character);
      assert.deepEqual([...lacking], [], `${font} lacks characters of ${name}`);
    }
    const whole = readFileSync(join(ROOT, 'assets/fonts', font)).length;
    assert.ok(readFileSync(cut).length < whole / 4, `${font} is hardly cut`);
  }
});

test('the data holds no file the game does not read', () => {
  const table = [
    ['README.md', true], ['readme.txt', true], ['LICENSE-DejaVu.txt', true], ['notes.md', true],
    ['generate.py', true], ['en.json', false], ['duck.svg', false], ['coin.wav', false],
    ['DejaVuSans.ttf', false],
  ];
  for (const [name, skipped] of table) assert.equal(unread(name), skipped, name);
  const packedNames = execFileSync('find', [PACKED, '-type', 'f'], { encoding: 'utf8' })
    .split('\n').filter(Boolean);
  assert.deepEqual(packedNames.filter((file) => unread(file.split('/').pop())), []);
  assert.ok(packedNames.some((file) => file.endsWith('content/locale/en.json')));
});

test('the page and the worker name the files by their hashes; the licences are kept', () => {
  const page = readFileSync(join(SERVED, 'index.html'), 'utf8');
  const files = JSON.parse(page.match(/var GLACIUM_FILES = (.*);<\/script>/)[1]);
  const worker = readFileSync(join(SERVED, 'sw.js'), 'utf8');
  for (const kind of ['js', 'wasm', 'data']) {
    const { name, size } = files[kind];
    const body = readFileSync(join(SERVED, name));
    const hash = createHash('sha256').update(body).digest('hex').slice(0, 12);
    assert.equal(name, `index.${hash}.${kind}`);
    assert.equal(size, body.length, name);
    assert.ok(worker.includes(`"${name}"`), `the worker does not keep ${name}`);
  }
  assert.ok(worker.includes(`const VERSION = '${files.version}'`));
  assert.ok(!page.includes('src="index.js"'), 'the page still loads the unversioned index.js');
  for (const name of ['index.js', 'index.wasm', 'index.data'])
    assert.ok(!existsSync(join(SERVED, name)), `${name} is served unversioned`);
  const manifest = JSON.parse(readFileSync(join(SERVED, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.orientation, 'any');
  assert.ok(manifest.icons.every((icon) => existsSync(join(SERVED, icon.src))));
  for (const licence of ['LICENSE', 'LICENSE-DejaVu.txt'])
    assert.ok(existsSync(join(SERVED, licence)), licence);
});
