// Turns the linker's index.html/.js/.wasm/.data into the folder a host serves: the three files
// named by their content's hash (so a browser never mixes an old one with a new one), the page
// with the loader and those names, the offline worker, the web manifest, the icon and the
// licences; beside the page and the three files their brotli and gzip copies, which a host sends
// to a browser that takes them (the plain files stay for a host that does not).
// Usage: node publish.mjs BUILD-FOLDER SOURCE-ROOT OUT-FOLDER.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const BACKGROUND = '#0b2a4a';

function hashOf(body) {
  return createHash('sha256').update(body).digest('hex').slice(0, 12);
}

function manifest() {
  return {
    name: 'Glacium',
    short_name: 'Glacium',
    description: 'An educational game about ice sheets.',
    start_url: './',
    scope: './',
    display: 'fullscreen',
    orientation: 'any',
    background_color: BACKGROUND,
    theme_color: BACKGROUND,
    icons: [{ src: 'glacium_icon.svg', sizes: 'any', type: 'image/svg+xml', purpose: 'any' }],
  };
}

/// Writes `file`.br and `file`.gz, each compressed as far as its encoder goes: they are made once
/// and sent to every pupil.
function writeCompressed(file) {
  const body = readFileSync(file);
  writeFileSync(`${file}.br`, brotliCompressSync(body, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
      [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
    },
  }));
  writeFileSync(`${file}.gz`, gzipSync(body, { level: constants.Z_BEST_COMPRESSION }));
}

/// Writes the served folder `out` from the linker's output in `build`.
export function publish(build, root, out) {
  rmSync(out, { recursive: true, force: true });
  mkdirSync(out, { recursive: true });
  const files = {};
  for (const kind of ['js', 'wasm', 'data']) {
    const body = readFileSync(join(build, `index.${kind}`));
    const name = `index.${hashOf(body)}.${kind}`;
    writeFileSync(join(out, name), body);
    files[kind] = { name, size: body.length };
  }
  files.version = hashOf(Object.values(files).map((file) => file.name).join(' '));

  const page = readFileSync(join(build, 'index.html'), 'utf8');
  const tag = /<script[^>]*src="index\.js"[^>]*><\/script>/;
  if (!tag.test(page)) throw new Error('index.html: no script tag for index.js');
  const loader = readFileSync(join(root, 'web/loader.js'), 'utf8');
  writeFileSync(join(out, 'index.html'), page.replace(tag, () =>
    `<script>var GLACIUM_FILES = ${JSON.stringify(files)};</script>\n<script>\n${loader}</script>`));

  const kept = [files.js.name, files.wasm.name, files.data.name, 'manifest.webmanifest',
    'glacium_icon.svg'];
  writeFileSync(join(out, 'sw.js'), `const VERSION = '${files.version}';\n` +
    `const FILES = ${JSON.stringify(kept)};\n` +
    readFileSync(join(root, 'web/service_worker.js'), 'utf8'));
  writeFileSync(join(out, 'manifest.webmanifest'), JSON.stringify(manifest(), null, 2) + '\n');
  copyFileSync(join(root, 'assets/art/glacium_icon.svg'), join(out, 'glacium_icon.svg'));
  copyFileSync(join(root, 'LICENSE'), join(out, 'LICENSE'));
  copyFileSync(join(root, 'assets/fonts/LICENSE-DejaVu.txt'), join(out, 'LICENSE-DejaVu.txt'));
  for (const name of ['index.html', files.js.name, files.wasm.name, files.data.name])
    writeCompressed(join(out, name));
  return files;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [build, root, out] = process.argv.slice(2);
  if (!build || !root || !out) {
    console.error('usage: node publish.mjs BUILD-FOLDER SOURCE-ROOT OUT-FOLDER');
    process.exit(2);
  }
  const files = publish(build, root, out);
  for (const kind of ['js', 'wasm', 'data']) {
    const name = files[kind].name;
    const size = (suffix) => statSync(join(out, name + suffix)).size;
    console.log(`${name}: ${files[kind].size} bytes, ${size('.br')} brotli, ${size('.gz')} gzip`);
  }
}
