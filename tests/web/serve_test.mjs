// The local web server answers a bad request and keeps serving: node serve_test.mjs SERVE_MJS
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const { serve } = await import(pathToFileURL(process.argv[2]).href);
const root = await mkdtemp(join(tmpdir(), 'serve-test-'));
await writeFile(join(root, 'index.html'), 'game');
const server = await serve(root, 0);
const base = `http://127.0.0.1:${server.address().port}`;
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
} finally {
  server.close();
  await rm(root, { recursive: true });
}
