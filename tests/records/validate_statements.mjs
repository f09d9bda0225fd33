// Every statement the game writes must pass the learning-record store's own validator. Runs the
// test program's sample test, which writes one statement of each kind, and checks each line.
// Exit 77 (skipped) when the validator's packages are not installed (`make test` installs them).
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [testProgram] = process.argv.slice(2);
const require = createRequire(import.meta.url);
let validate;
try {
  validate = require('@learninglocker/xapi-validation').default;
} catch (error) {
  console.log('skipped: the validator is not installed; run npm ci in tests/records');
  process.exit(77);
}

const scratch = mkdtempSync(join(tmpdir(), 'glacium-statements-'));
const samples = join(scratch, 'statements.jsonl');
try {
  const run = spawnSync(testProgram, ['--gtest_filter=StatementSamples.*'], {
    env: { ...process.env, GLACIUM_STATEMENT_SAMPLES: samples },
    encoding: 'utf8',
  });
  if (run.status !== 0) {
    console.error(run.stdout, run.stderr);
    throw new Error(`the sample test failed (${run.status})`);
  }
  const lines = readFileSync(samples, 'utf8').split('\n').filter((line) => line !== '');
  if (lines.length === 0) throw new Error('no statement was written');
  let failed = 0;
  for (const line of lines) {
    const statement = JSON.parse(line);
    const warnings = validate(statement);
    if (warnings.length > 0) {
      failed += 1;
      console.error(`refused: ${line}`);
      for (const warning of warnings) console.error(`  ${JSON.stringify(warning)}`);
    }
  }
  console.log(`${lines.length - failed} of ${lines.length} statements pass the validator`);
  if (failed > 0) process.exitCode = 1;
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
