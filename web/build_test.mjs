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
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { encodeImaAdpcm, readPcm } from './ima_adpcm.mjs';
import { unread } from './pack_data.mjs';

const ROOT = new URL('..', import.meta.url).pathname;
const PACKED = join(ROOT, 'build/web-cmake/packed');
const SERVED = join(ROOT, 'build/web');
const BUNDLE = join(ROOT, 'build/glacium-web.zip');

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

test('the page and its three files have brotli and gzip copies that unpack to them', () => {
  const page = readFileSync(join(SERVED, 'index.html'), 'utf8');
  const files = JSON.parse(page.match(/var GLACIUM_FILES = (.*);<\/script>/)[1]);
  for (const name of ['index.html', files.js.name, files.wasm.name, files.data.name]) {
    const body = readFileSync(join(SERVED, name));
    const brotli = readFileSync(join(SERVED, `${name}.br`));
    const gzip = readFileSync(join(SERVED, `${name}.gz`));
    assert.ok(brotliDecompressSync(brotli).equals(body), `${name}.br`);
    assert.ok(gunzipSync(gzip).equals(body), `${name}.gz`);
    assert.ok(brotli.length < gzip.length, `${name}: brotli is no smaller than gzip`);
  }
});

// IMA ADPCM decoded as the format's description has it, blocks and nibbles, to check the encoder
// against something it did not write.
function decodeImaAdpcm(file) {
  const steps = [7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50,
    55, 60, 66, 73, 80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337,
    371, 408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878,
    2066, 2272, 2499, 2749, 3024, 3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767];
  const format = file.indexOf('fmt ') + 8, data = file.indexOf('data') + 8;
  assert.equal(file.readUInt16LE(format), 0x11);
  const blockBytes = file.readUInt16LE(format + 12), perBlock = file.readUInt16LE(format + 18);
  const size = file.readUInt32LE(data - 4);
  const shift = [-1, -1, -1, -1, 2, 4, 6, 8];
  const out = [];
  for (let at = data; at < data + size; at += blockBytes) {
    let value = file.readInt16LE(at), index = file[at + 2];
    out.push(value);
    for (let n = 1; n < perBlock; ++n) {
      const byte = file[at + 4 + ((n - 1) >> 1)];
      const code = (n - 1) & 1 ? byte >> 4 : byte & 15;
      const step = steps[index];
      let diff = step >> 3;
      if (code & 4) diff += step;
      if (code & 2) diff += step >> 1;
      if (code & 1) diff += step >> 2;
      value = Math.max(-32768, Math.min(32767, value + (code & 8 ? -diff : diff)));
      index = Math.max(0, Math.min(88, index + shift[code & 7]));
      out.push(value);
    }
  }
  return out;
}

function pcmWav(samples, rate = 22050) {
  const file = Buffer.alloc(44 + samples.length * 2);
  file.write('RIFF', 0); file.writeUInt32LE(36 + samples.length * 2, 4); file.write('WAVEfmt ', 8);
  file.writeUInt32LE(16, 16); file.writeUInt16LE(1, 20); file.writeUInt16LE(1, 22);
  file.writeUInt32LE(rate, 24); file.writeUInt32LE(rate * 2, 28); file.writeUInt16LE(2, 32);
  file.writeUInt16LE(16, 34); file.write('data', 36); file.writeUInt32LE(samples.length * 2, 40);
  samples.forEach((sample, i) => file.writeInt16LE(sample, 44 + 2 * i));
  return file;
}

test('the sounds packed in IMA ADPCM sound as before and keep their length', () => {
  // A rising tone with a loud start, silence, a single sample and a length one past a block.
  const tone = (n) => Array.from({ length: n }, (_, i) =>
    Math.round(12000 * Math.sin(i * (0.02 + i * 1e-6)) * (i < 200 ? 2.5 : 1)) | 0)
    .map((v) => Math.max(-32768, Math.min(32767, v)));
  for (const samples of [tone(30000), tone(1018), new Array(5000).fill(0), [1234]]) {
    const pcm = readPcm(pcmWav(samples));
    assert.deepEqual(Array.from(pcm.samples), samples);
    const decoded = decodeImaAdpcm(encodeImaAdpcm(pcm));
    const blocks = Math.ceil(samples.length / 1017);
    assert.ok(decoded.length >= samples.length && decoded.length < samples.length + blocks,
      `${samples.length} samples came back as ${decoded.length}`);
    let signal = 0, noise = 0;
    samples.forEach((sample, i) => { signal += sample * sample; noise += (sample - decoded[i]) ** 2; });
    assert.ok(noise <= signal / 300, `${samples.length} samples: noise ${noise} against ${signal}`);  // about 25 dB
    assert.ok(decoded.slice(samples.length).every((v) => Math.abs(v) < 64), 'a loud tail');
  }
  assert.equal(readPcm(Buffer.from('RIFF....WAVEnothing')), null);
  const stereo = pcmWav([1, 2, 3, 4]);
  stereo.writeUInt16LE(2, 22);
  assert.equal(readPcm(stereo), null, 'stereo is packed as it is');
});

test('the classroom bundle is the served folder in one zip', () => {
  const listed = execFileSync('unzip', ['-Z1', BUNDLE], { encoding: 'utf8' }).split('\n')
    .filter((name) => name && !name.endsWith('/'));
  assert.deepEqual(listed.sort(), readdirSync(SERVED).map((name) => `glacium-web/${name}`).sort());
  const page = execFileSync('unzip', ['-p', BUNDLE, 'glacium-web/index.html']);
  assert.ok(page.equals(readFileSync(join(SERVED, 'index.html'))), 'the zip holds another page');
});
