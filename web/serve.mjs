// Serves a built web folder on 127.0.0.1 the way a static host does: the right types for .wasm
// and .data, and gzip for a browser that asks for it. Run directly: node serve.mjs FOLDER.
import { createServer } from 'node:http';
import { readdir, readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

/// Starts serving `folder` on 127.0.0.1:`port` (0 picks a free port); resolves to the server.
export function serve(folder, port = 0) {
  const root = resolve(folder);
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
    .filter((entry) => entry.isFile())
    .map(async (entry) => {
      const file = join(root, entry.name);
      await gzipped(file, await readFile(file));
    })));
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      // A malformed percent escape names no file; it must not end the server.
      response.writeHead(400).end();
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
    };
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = await gzipped(file, body);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers).end(request.method === 'HEAD' ? undefined : body);
  });
  // Listens once every file is compressed, as a host that keeps them compressed serves them.
  return warm.then(() => new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  }));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const folder = process.argv[2] || 'build/web';
  // 8080 when it is free, else whichever port the system gives.
  const server = await serve(folder, 8080).catch(() => serve(folder, 0));
  console.log(`Glacium is at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
