// The local web server answers a bad request and keeps serving, serves nothing outside its
// folder, sends a file's compressed copy only to a browser that takes its encoding, and listens
// on 127.0.0.1 unless a classroom host is given: node serve_test.mjs SERVE_MJS
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, rm, symlink, writeFile } from 'node:fs/promises';
import { get } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gunzipSync } from 'node:zlib';

const { serve } = await import(pathToFileURL(process.argv[2]).href);
const scratch = await mkdtemp(join(tmpdir(), 'serve-test-'));
const root = join(scratch, 'site');
await mkdir(root);
await writeFile(join(root, 'index.html'), 'game');
await writeFile(join(root, 'index.abc.wasm'), 'wasm');
await writeFile(join(scratch, 'secret.txt'), 'outside');
await symlink(join(scratch, 'secret.txt'), join(root, 'link.txt'));
// Stand-ins for the build's copies: what is sent tells which was taken.
await writeFile(join(root, 'index.abc.wasm.br'), 'brotli copy');
await writeFile(join(root, 'index.abc.wasm.gz'), 'gzip copy');
await writeFile(join(root, 'page.html'), 'page');
await symlink(join(scratch, 'secret.txt'), join(root, 'page.html.br'));
const server = await serve(root, 0);
const port = server.address().port;
const base = `http://127.0.0.1:${port}`;

// A GET with the given Accept-Encoding, the body left as sent: [Content-Encoding, body, Vary].
function fetchRaw(path, encodings) {
  return new Promise((done, fail) => {
    const headers = encodings === undefined ? {} : { 'Accept-Encoding': encodings };
    get({ host: '127.0.0.1', port, path, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done([response.headers['content-encoding'] || 'none',
        Buffer.concat(chunks), response.headers.vary]));
    }).on('error', fail);
  });
}

// A request written byte for byte, as no well-behaved client sends it; resolves to its status.
function raw(line) {
  return new Promise((done, fail) => {
    const socket = connect(port, '127.0.0.1', () => {
      socket.write(`${line}\r\nHost: x\r\nConnection: close\r\n\r\n`);
    });
    let answer = '';
    socket.on('data', (chunk) => { answer += chunk; });
    socket.on('end', () => done(Number(answer.split(' ')[1])));
    socket.on('error', fail);
  });
}

try {
  const cases = [
    ['/%', 400],
    ['/%E0%A4%A', 400],
    ['/index.html', 200],
    ['/missing.js', 404],
    ['/', 200],
  ];
  for (const [path, status] of cases) {
    const response = await fetch(base + path);
    assert.equal(response.status, status, path);
  }
  assert.equal((await fetch(`${base}/index.abc.wasm`)).headers.get('content-type'),
    'application/wasm');

  const encodingCases = [
    ['/index.abc.wasm', 'gzip, deflate, br', 'br', 'brotli copy'],
    ['/index.abc.wasm', '*', 'br', 'brotli copy'],
    ['/index.abc.wasm', 'gzip', 'gzip', 'gzip copy'],
    ['/index.abc.wasm', 'br;q=0, gzip;q=0.5', 'gzip', 'gzip copy'],
    ['/index.abc.wasm', 'BR ; q=1', 'br', 'brotli copy'],
    ['/index.abc.wasm', '*, br;q=0, gzip;q=0', 'none', 'wasm'],
    ['/index.abc.wasm', 'identity', 'none', 'wasm'],
    ['/index.abc.wasm', undefined, 'none', 'wasm'],
    // Without copies the server gzips the file itself, and sends it plain to a brotli-only one.
    ['/index.html', 'gzip', 'gzip', 'game'],
    ['/index.html', 'br', 'none', 'game'],
    // A copy that is a link out of the folder is not sent; the file itself is.
    ['/page.html', 'br', 'none', 'page'],
  ];
  for (const [path, encodings, encoding, text] of encodingCases) {
    const [sentEncoding, body, vary] = await fetchRaw(path, encodings);
    const what = `${path} for "${encodings}"`;
    assert.equal(sentEncoding, encoding, what);
    assert.equal((encoding === 'gzip' && text === 'game' ? gunzipSync(body) : body).toString(),
      text, what);
    assert.equal(vary, 'Accept-Encoding', what);
  }

  const rawCases = [
    ['GET /%E0%A4%A HTTP/1.1', 400],
    // The URL's own dot segments stay at its root, so the file is simply not found there.
    ['GET /../secret.txt HTTP/1.1', 404],
    ['GET /%2e%2e/secret.txt HTTP/1.1', 404],
    // A slash escaped inside a name would climb out after decoding.
    ['GET /..%2fsecret.txt HTTP/1.1', 403],
    ['GET /link.txt HTTP/1.1', 403],           // a link inside that points out
    ['GET /index.html%00.png HTTP/1.1', 404],  // a NUL names no file
    ['DELETE /index.html HTTP/1.1', 405],
    ['GARBAGE', 400],                           // not HTTP at all
  ];
  for (const [line, status] of rawCases) {
    assert.equal(await raw(line), status, line);
    assert.equal(await raw('GET /index.html HTTP/1.1'), 200, `the server after "${line}"`);
  }

  assert.equal(server.address().address, '127.0.0.1');
  const classroom = await serve(root, 0, '0.0.0.0');
  try {
    assert.equal(classroom.address().address, '0.0.0.0');
    const page = await fetch(`http://127.0.0.1:${classroom.address().port}/`);
    assert.equal(page.status, 200);
  } finally {
    classroom.close();
  }
} finally {
  server.close();
  await rm(scratch, { recursive: true });
}
