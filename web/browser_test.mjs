// Plays the browser build in the system's headless Chromium, as a pupil would: the intro, the
// main menu, Play, the map, a level with a slider dragged, and a reload that keeps a setting.
// Usage: node browser_test.mjs WEB-FOLDER SHOT-FOLDER. Ends with "N passed, N failed".
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const [folder = 'build/web', shots = 'build/web-test'] = process.argv.slice(2);
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const WIDTH = 1280, HEIGHT = 720;
const MAX_FIRST_LOAD_BYTES = 10 * 1000 * 1000;
// The main menu's ink (title and labels) and its sky, sea and ice, all blues.
const MENU_INK = [28, 54, 87];
const isBlue = ([r, g, b]) => b >= 144 && b > r + 32 && b >= g;

mkdirSync(shots, { recursive: true });
const server = await serve(folder, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'glacium-chromium-'));
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--enable-unsafe-swiftshader', `--window-size=${WIDTH},${HEIGHT}`];
// Chromium refuses to start its sandbox as root; a normal user keeps it.
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({
  executablePath: CHROMIUM, headless: false, userDataDir: profile, args,
  defaultViewport: { width: WIDTH, height: HEIGHT, deviceScaleFactor: 1 },
});

const consoleErrors = [];
const consoleLines = [];  // shown when a step fails
const page = await browser.newPage();
page.on('console', (message) => {
  consoleLines.push(`${message.type()}: ${message.text()}`);
  if (message.type() === 'error') consoleErrors.push(message.text());
});
page.on('pageerror', (error) => {
  consoleLines.push(`page error: ${error}`);
  consoleErrors.push(String(error));
});
page.on('requestfailed', (request) => consoleErrors.push(`failed to load ${request.url()}`));

let transferred = 0;
const network = await page.createCDPSession();
await network.send('Network.enable');
network.on('Network.loadingFinished', (event) => { transferred += event.encodedDataLength; });

// What the page's test hooks say; null until the game runs.
const hook = (name, ...values) => page.evaluate((name, values) => {
  try {
    if (!Module.calledRun) return null;  // an export called before the start aborts the game
    return JSON.parse(Module.ccall(name, 'string', values.map(() => 'string'), values));
  } catch {
    return null;
  }
}, name, values);
const summary = () => hook('glacium_summary');

async function waitForScene(scene, seconds) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const now = await summary();
    if (now && now.scene === scene) return now;
    if (Date.now() > deadline) throw new Error(`scene ${scene} not reached in ${seconds} s (now ${now && now.scene})`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

async function widgetCentre(name) {
  const rect = await hook('glacium_widget_rect', name);
  if (!rect) throw new Error(`no widget "${name}" on the screen`);
  return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2, rect };
}

async function click(name) {
  const at = await widgetCentre(name);
  await page.mouse.click(at.x, at.y);
}

async function tap(name) {
  const at = await widgetCentre(name);
  await page.touchscreen.tap(at.x, at.y);
}

// Drags a slider's handle from `from` to `to` (0 is its left end, 1 its right end).
async function drag(name, from, to) {
  const { rect } = await widgetCentre(name);
  const y = rect.y + rect.height / 2;
  await page.mouse.move(rect.x + rect.width * from, y);
  await page.mouse.down();
  for (let step = 1; step <= 10; ++step)
    await page.mouse.move(rect.x + rect.width * (from + (to - from) * step / 10), y);
  await page.mouse.up();
}

// Shares of the screenshot's colours, in buckets of 16 levels a channel, largest first.
async function colours(png) {
  const scratch = await browser.newPage();
  const shares = await scratch.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += 4) {
      const key = [0, 1, 2].map((c) => pixels[i + c] >> 4).join(',');
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const total = pixels.length / 4;
    return [...counts].map(([key, n]) => [key.split(',').map(Number), n / total])
      .sort((a, b) => b[1] - a[1]);
  }, png.toString('base64'));
  await scratch.close();
  return shares;
}

async function shot(name) {
  const png = await page.screenshot({ type: 'png' });
  writeFileSync(join(shots, `${name}.png`), png);
  return png;
}

function check(condition, problem) {
  if (!condition) throw new Error(problem);
}

// Sound on a touch-only device: a fresh page, read only through evaluations that are no user
// gesture (puppeteer's own evaluate counts as one, which would let sound start by itself), and
// one real tap on Play through the browser's touch input. Sound must run after it, and the tap
// must still reach the game.
async function soundStartsOnTheFirstTap() {
  const context = await browser.createBrowserContext();
  const fresh = await context.newPage();
  await fresh.setViewport({ width: WIDTH, height: HEIGHT, deviceScaleFactor: 1 });
  fresh.on('pageerror', (error) => consoleErrors.push(String(error)));
  const cdp = await fresh.createCDPSession();
  const read = async (expression) => {
    const { result, exceptionDetails } = await cdp.send('Runtime.evaluate',
      { expression, returnByValue: true, userGesture: false });
    return exceptionDetails ? null : result.value;
  };
  const game = (call) => read(`typeof Module !== 'undefined' && Module.calledRun ? ${call} : null`);
  const scene = async () => JSON.parse(await game("Module.ccall('glacium_summary', 'string', [], [])") || 'null')?.scene;
  const until = async (test, seconds, what) => {
    const deadline = Date.now() + seconds * 1000;
    while (!(await test())) {
      if (Date.now() > deadline) throw new Error(`${what} not within ${seconds} s`);
      await new Promise((done) => setTimeout(done, 50));
    }
  };
  try {
    await fresh.goto(url, { waitUntil: 'domcontentloaded' });
    await until(async () => (await scene()) === 'MainMenu', 30, 'the main menu');
    await new Promise((done) => setTimeout(done, 1000));  // past the fade
    const before = await game('Module.glaciumSoundState()');
    check(before === 'suspended', `sound is "${before}" before any gesture`);
    check(!(await read('navigator.userActivation.hasBeenActive')), 'the page had a gesture already');
    const play = JSON.parse(await game("Module.ccall('glacium_widget_rect', 'string', ['string'], ['Play'])") || 'null');
    check(play, 'no Play on the main menu');
    const at = { x: play.x + play.width / 2, y: play.y + play.height / 2 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await until(async () => (await game('Module.glaciumSoundState()')) === 'running', 5,
      'sound running after the tap');
    await until(async () => (await scene()) === 'Map', 10, 'the map after the tap on Play');
  } finally {
    await context.close();
  }
}

const figures = {};
const steps = [
  ['the intro appears, drawn', async () => {
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await waitForScene('Intro', 30);
    await page.waitForFunction(
      () => JSON.parse(Module.ccall('glacium_summary', 'string', [], [])).frames >= 2,
      { polling: 20, timeout: 10000 });
    figures.introSeconds = await page.evaluate(() => performance.now() / 1000);
    figures.firstLoadBytes = transferred;
    const shares = await colours(await shot('intro'));
    check(shares[0][1] < 0.99, 'the intro is one flat colour');
  }],
  ['the first load stays within 10 MB', async () => {
    check(transferred <= MAX_FIRST_LOAD_BYTES, `${transferred} bytes transferred`);
  }],
  ['the main menu follows, in its colours', async () => {
    await waitForScene('MainMenu', 15);
    await new Promise((done) => setTimeout(done, 1000));  // past the fade
    const shares = await colours(await shot('main-menu'));
    const share = (test) => shares.filter(([c]) => test(c.map((v) => v * 16 + 8)))
      .reduce((sum, [, n]) => sum + n, 0);
    const blue = share(isBlue);
    const ink = share((c) => c.every((v, i) => Math.abs(v - MENU_INK[i]) <= 16));
    check(blue > 0.3, `blue covers only ${blue.toFixed(3)} of the menu`);
    check(ink > 0.01, `the menu's ink covers only ${ink.toFixed(3)} of the screen`);
    check(shares.length >= 16, `only ${shares.length} colours on the menu`);
  }],
  ['a setting changed on the menu is stored', async () => {
    await drag('Volume', 0.9, 0.25);
    figures.volume = await hook('glacium_slider_value', 'Volume');
    check(figures.volume > 0.1 && figures.volume < 0.5, `volume ${figures.volume} after the drag`);
  }],
  ['a click on Play reaches the map', async () => {
    await click('Play');
    await waitForScene('Map', 10);
    await new Promise((done) => setTimeout(done, 700));
    await shot('map');
  }],
  // The level is picked with a finger: Go does nothing until one is picked.
  ['a level picked by touch and started runs 5 s; a dragged slider changes its rate', async () => {
    await tap('Level 1');
    await new Promise((done) => setTimeout(done, 300));
    await click('Go');
    const start = await waitForScene('TestScene', 15);
    const before = start.rates.snowfall;
    await new Promise((done) => setTimeout(done, 1000));
    await drag('Snowfall Slider', 0.02, 1.0);
    await new Promise((done) => setTimeout(done, 4000));
    const after = await summary();
    await shot('level');
    check(after.scene === 'TestScene', `the level ended early: ${after.scene}`);
    // A sign of life, not a speed: software WebGL on a busy machine draws few frames.
    check(after.frames - start.frames >= 10, `only ${after.frames - start.frames} frames in 5 s`);
    check(after.rates.snowfall > before + 5, `snowfall ${before} -> ${after.rates.snowfall}`);
    figures.levelFrames = after.frames - start.frames;
    figures.snowfall = [before, after.rates.snowfall];
  }],
  ['a reload keeps the stored setting', async () => {
    await page.reload({ waitUntil: 'domcontentloaded' });
    await waitForScene('MainMenu', 30);
    const volume = await hook('glacium_slider_value', 'Volume');
    check(Math.abs(volume - figures.volume) < 1e-4, `volume ${volume}, stored ${figures.volume}`);
  }],
  ['the canvas follows the window\'s size and pixel ratio', async () => {
    await page.setViewport({ width: 900, height: 600, deviceScaleFactor: 2 });
    await page.waitForFunction(() => {
      const canvas = document.getElementById('canvas');
      return canvas.width === 1800 && canvas.height === 1200;
    }, { polling: 50, timeout: 5000 }).catch(() => {});
    const size = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return [canvas.width, canvas.height];
    });
    check(size[0] === 1800 && size[1] === 1200, `canvas ${size.join('x')} for 900x600 at 2x`);
    await new Promise((done) => setTimeout(done, 500));
    await shot('main-menu-900x600-2x');
    const play = await hook('glacium_widget_rect', 'Play');
    check(play && play.x > 0 && play.x + play.width < 900, `Play at ${JSON.stringify(play)}`);
  }],
  ['one tap starts the sound on a touch screen', soundStartsOnTheFirstTap],
  ['no error in the console', async () => {
    check(consoleErrors.length === 0, consoleErrors.join('\n'));
  }],
];

let passed = 0, failed = 0;
for (const [name, run] of steps) {
  if (failed > 0) {
    console.log(`SKIP ${name}`);
    ++failed;
    continue;
  }
  try {
    await run();
    console.log(`PASS ${name}`);
    ++passed;
  } catch (error) {
    console.log(`FAIL ${name}: ${error.message}`);
    console.log(`the page's console, last lines:\n  ${[...new Set(consoleLines)].slice(-30).join('\n  ')}`);
    ++failed;
  }
}
console.log(`first load: ${(figures.firstLoadBytes / 1e6).toFixed(2)} MB transferred (gzip); ` +
  `intro drawn ${figures.introSeconds?.toFixed(2)} s after navigation`);
console.log(`screenshots in ${shots}`);
await browser.close();
server.close();
rmSync(profile, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
