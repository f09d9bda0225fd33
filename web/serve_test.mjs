// The classroom server: it serves its folder and nothing outside it, and a bad request gets an
// answer without ending it. Run: node --test web/serve_test.mjs
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { serve } from './serve.mjs';

let scratch, server, port;

before(async () => {
  scratch = mkdtempSync(join(tmpdir(), 'glacium-serve-'));
  mkdirSync(join(scratch, 'site'));
  writeFileSync(join(scratch, 'site', 'index.html'), '<p>page</p>');
  writeFileSync(join(scratch, 'site', 'index.abc.wasm'), 'wasm');
  writeFileSync(join(scratch, 'secret.txt'), 'outside');
  symlinkSync(join(scratch, 'secret.txt'), join(scratch, 'site', 'link.txt'));
  server = await serve(join(scratch, 'site'), 0);
  port = server.address().port;
});

after(() => {
  server.close();
  rmSync(scratch, { recursive: true, force: true });
});

// A request written byte for byte, as no well-behaved client would send it; resolves to the
// status code of the answer.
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

test('the folder is served with the types a browser needs', async () => {
  const page = await fetch(`http://127.0.0.1:${port}/`);
  assert.equal(page.status, 200);
  assert.equal(await page.text(), '<p>page</p>');
  const wasm = await fetch(`http://127.0.0.1:${port}/index.abc.wasm`);
  assert.equal(wasm.headers.get('content-type'), 'application/wasm');
});

test('bad and outside requests are refused and the server goes on', async () => {
  const cases = [
    ['GET /%E0%A4%A HTTP/1.1', 400],          // a broken percent escape
    ['GET /%ZZ HTTP/1.1', 400],
    // Up out of the folder: the URL's own dot segments stay at its root, so the file is not found.
    ['GET /../secret.txt HTTP/1.1', 404],
    ['GET /%2e%2e/secret.txt HTTP/1.1', 404],
    // A slash escaped inside a name would climb out after decoding.
    ['GET /..%2fsecret.txt HTTP/1.1', 403],
    ['GET /link.txt HTTP/1.1', 403],          // a link inside that points out
    ['GET /index.html%00.png HTTP/1.1', 404], // a NUL names no file
    ['GET /nothing.js HTTP/1.1', 404],
    ['GET / HTTP/1.1', 200],
    ['DELETE /index.html HTTP/1.1', 405],
    ['GARBAGE', 400],                          // not HTTP at all
  ];
  for (const [line, status] of cases) {
    assert.equal(await raw(line), status, line);
    assert.equal(await raw('GET /index.html HTTP/1.1'), 200, `the server after "${line}"`);
  }
});

test('the server listens on 127.0.0.1 unless a classroom host is given', async () => {
  assert.equal(server.address().address, '127.0.0.1');
  const classroom = await serve(join(scratch, 'site'), 0, '0.0.0.0');
  try {
    assert.equal(classroom.address().address, '0.0.0.0');
    const page = await fetch(`http://127.0.0.1:${classroom.address().port}/index.html`);
    assert.equal(page.status, 200);
  } finally {
    classroom.close();
  }
});
