// Serves a built web folder the way a static host does: the right types for .wasm and .data,
// and a file's brotli or gzip copy beside it (FILE.br, FILE.gz) for a browser that takes that
// encoding; a file without copies is gzipped here. Only files inside the folder are served.
// Run directly: node serve.mjs FOLDER [HOST]; HOST is 127.0.0.1 unless given (0.0.0.0 for a
// classroom: every address of the machine).
import { createServer } from 'node:http';
import { readdir, readFile, realpath, stat } from 'node:fs/promises';
import { networkInterfaces } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

// The copies a build writes beside a file, the better first.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

/// True when an Accept-Encoding `header` takes `coding`: named, or by "*", with a weight above 0.
export function accepts(header, coding) {
  let weight = null, any = null;
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';').map((piece) => piece.trim());
    const q = params.find((param) => param.startsWith('q='));
    const value = q === undefined ? 1 : Number(q.slice(2));
    if (name === coding) weight = value;
    else if (name === '*') any = value;
  }
  const chosen = weight ?? any ?? 0;
  return Number.isFinite(chosen) && chosen > 0;
}

/// True when `file` is `root` or lies under it.
function inside(root, file) {
  return file === root || file.startsWith(root + sep);
}

/// Starts serving `folder` on `host`:`port` (0 picks a free port); resolves to the server.
export async function serve(folder, port = 0, host = '127.0.0.1') {
  const root = await realpath(resolve(folder));
  const packed = new Map();  // file -> [mtime, gzip body]: a host compresses each file once
  async function gzipped(file, body) {
    const { mtimeMs } = await stat(file);
    const kept = packed.get(file);
    if (kept && kept[0] === mtimeMs) return kept[1];
    const zipped = gzipSync(body, { level: 6 });
    packed.set(file, [mtimeMs, zipped]);
    return zipped;
  }
  const warm = readdir(root, { withFileTypes: true }).then((entries) => Promise.all(entries
    .filter((entry) => entry.isFile() && !ENCODINGS.some(([, suffix]) => entry.name.endsWith(suffix)))
    .map(async (entry) => {
      const file = join(root, entry.name);
      await gzipped(file, await readFile(file));
    })));
  // The build's copy of `file` in the best encoding the browser takes, or null. A copy is served
  // only when it is a regular file inside the folder, as the file itself.
  async function compressedCopy(file, wanted) {
    for (const [encoding, suffix] of ENCODINGS) {
      if (!accepts(wanted, encoding)) continue;
      try {
        const real = await realpath(file + suffix);
        if (inside(root, real) && (await stat(real)).isFile())
          return { encoding, body: await readFile(real) };
      } catch {
        // No such copy: the next encoding, or the file itself.
      }
    }
    return null;
  }
  async function answer(request, response) {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      // A malformed percent escape names no file; it must not end the server.
      response.writeHead(400).end();
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!inside(root, file)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      // A link inside the folder may point out of it: what it names is checked too.
      if (!inside(root, await realpath(file))) {
        response.writeHead(403).end();
        return;
      }
      body = await readFile(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      Vary: 'Accept-Encoding',
    };
    const wanted = request.headers['accept-encoding'];
    const copy = await compressedCopy(file, wanted);
    if (copy) {
      body = copy.body;
      headers['Content-Encoding'] = copy.encoding;
    } else if (accepts(wanted, 'gzip')) {
      body = await gzipped(file, body);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers).end(request.method === 'HEAD' ? undefined : body);
  }
  // Whatever goes wrong with one request, the server goes on with the next.
  const server = createServer((request, response) => answer(request, response).catch(() => {
    if (!response.headersSent) response.writeHead(500);
    response.end();
  }));
  // Listens once every file is compressed, as a host that keeps them compressed serves them.
  return warm.then(() => new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  }));
}

/// The addresses a browser uses to reach a server listening on `host`.
function addresses(host) {
  if (host !== '0.0.0.0' && host !== '::') return [host];
  return Object.values(networkInterfaces()).flat()
    .filter((entry) => entry.family === 'IPv4').map((entry) => entry.address);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const folder = process.argv[2] || 'build/web';
  const host = process.argv[3] || '127.0.0.1';
  // 8080 when it is free, else whichever port the system gives.
  const server = await serve(folder, 8080, host).catch(() => serve(folder, 0, host));
  const port = server.address().port;
  for (const address of addresses(host)) console.log(`Glacium is at http://${address}:${port}/`);
  console.log('(Ctrl+C stops it)');
}
