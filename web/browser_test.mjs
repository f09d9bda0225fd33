// Plays the browser build in the system's headless Chromium, as a pupil would: the intro, the
// main menu, Play, the map, a level with a slider dragged, and a reload that keeps a setting;
// then the loading bar on a slow line, a missing file, a page opened from disk, and offline play.
// Usage: node browser_test.mjs WEB-FOLDER SHOT-FOLDER. Ends with "N passed, N failed".
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { accessibleSteps } from './accessible_test.mjs';
import { serve } from './serve.mjs';
import { summaryKeyIsSpoken } from './voicing_browser_test.mjs';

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

// Progress leaves as a download from the settings and comes back through the file picker: the
// volume exported, changed, then imported is the volume after a reload.
async function progressGoesOutAndComesBack() {
  const downloads = mkdtempSync(join(tmpdir(), 'glacium-downloads-'));
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const pause = (ms) => new Promise((done) => setTimeout(done, ms));
  try {
    await waitForScene('MainMenu', 10);
    const exported = await hook('glacium_slider_value', 'Volume');
    await click('Settings Button');
    await pause(500);
    await click('Export Progress');
    let file;
    for (const deadline = Date.now() + 10000; !file && Date.now() < deadline; await pause(100))
      file = readdirSync(downloads).find((name) => name.endsWith('.json'));
    check(file, 'no progress file downloaded within 10 s');
    const saved = JSON.parse(readFileSync(join(downloads, file), 'utf8'));
    check(saved && typeof saved === 'object', `${file} is not a progress file`);
    await click('Settings Close');
    await pause(300);
    await drag('Volume', exported > 0.5 ? 0.1 : 0.9, exported > 0.5 ? 0.05 : 0.95);
    const changed = await hook('glacium_slider_value', 'Volume');
    check(Math.abs(changed - exported) > 0.2, `volume ${changed} after the drag, exported ${exported}`);
    await click('Settings Button');
    await pause(500);
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 5000 }),
      click('Import Progress')]);
    await chooser.accept([join(downloads, file)]);
    await pause(1500);  // read, checked, stored and copied to the page's storage
    await page.reload({ waitUntil: 'domcontentloaded' });
    await waitForScene('MainMenu', 30);
    const imported = await hook('glacium_slider_value', 'Volume');
    check(Math.abs(imported - exported) < 1e-3, `volume ${imported} after the import, exported ${exported}`);
  } finally {
    await session.send('Browser.setDownloadBehavior', { behavior: 'default' });
    rmSync(downloads, { recursive: true, force: true });
  }
}

const figures = {};
const accessible = accessibleSteps({ page, hook, summary, check, figures });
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
  accessible.map,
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
  // Timed from the page: every frame the browser shows, over 10 s of play at 1280x720.
  ['level 1 is timed frame by frame for 10 s', async () => {
    const times = await page.evaluate(() => new Promise((done) => {
      const stamps = [];
      const step = (now) => {
        stamps.push(now);
        if (now - stamps[0] < 10000) requestAnimationFrame(step);
        else done(stamps);
      };
      requestAnimationFrame(step);
    }));
    const gaps = times.slice(1).map((t, i) => t - times[i]);
    const seconds = (times[times.length - 1] - times[0]) / 1000;
    figures.framesPerSecond = gaps.length / seconds;
    figures.slowestFrameMs = Math.max(...gaps);
    figures.framesOver20Ms = gaps.filter((gap) => gap > 20).length;
    const after = await summary();
    check(after.scene === 'TestScene', `the level ended while timed: ${after.scene}`);
    check(gaps.length >= 10, `only ${gaps.length} frames in 10 s`);
  }],
  accessible.level,
  accessible.calving,
  accessible.press,
  accessible.focus,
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
  ['progress exported as a download comes back through the file picker', progressGoesOutAndComesBack],
  ['voicing switched on speaks the summary key\'s summary',
    () => summaryKeyIsSpoken({ browser, url, driver, check })],
  ['no error in the console', async () => {
    check(consoleErrors.length === 0, consoleErrors.join('\n'));
  }],
];

// Loading, offline and from disk: each in a fresh browser profile (a context of its own), with a
// small set of helpers that take the page they drive.
function driver(tab) {
  const hookOn = (name, ...values) => tab.evaluate((name, values) => {
    try {
      if (!Module.calledRun) return null;
      return JSON.parse(Module.ccall(name, 'string', values.map(() => 'string'), values));
    } catch {
      return null;
    }
  }, name, values);
  return {
    hook: hookOn,
    async scene(scene, seconds) {
      const deadline = Date.now() + seconds * 1000;
      for (;;) {
        const now = await hookOn('glacium_summary');
        if (now && now.scene === scene) return now;
        if (Date.now() > deadline) throw new Error(`scene ${scene} not reached (now ${now && now.scene})`);
        await new Promise((done) => setTimeout(done, 50));
      }
    },
    async press(name, touch = false) {
      const rect = await hookOn('glacium_widget_rect', name);
      if (!rect) throw new Error(`no widget "${name}" on the screen`);
      const x = rect.x + rect.width / 2, y = rect.y + rect.height / 2;
      if (touch) await tab.touchscreen.tap(x, y);
      else await tab.mouse.click(x, y);
    },
  };
}

// Seconds from navigation to the game's first drawn frame, watched in the page at every frame.
async function firstFrameSeconds(tab) {
  await tab.waitForFunction(() => {
    try {
      return Module.calledRun &&
        JSON.parse(Module.ccall('glacium_summary', 'string', [], [])).frames >= 1;
    } catch {
      return false;
    }
  }, { polling: 'raf', timeout: 60000 });
  return tab.evaluate(() => performance.now() / 1000);
}

const SPEEDS = [['3 Mbit/s', 3e6], ['10 Mbit/s', 10e6], ['unthrottled', 0]];
// The first frame on a slow line may come no later than its bytes take on that line, the start
// on a fast one and a second for the rest: the loader waits for nothing but the files.
const SLACK_SECONDS = 1.0;
const MAX_DOWNLOAD_BYTES = 2.0e6;  // all a first visit fetches, compressed as a host sends it

const shippingSteps = [
  ['a missing file and a page opened from disk are explained in the browser\'s language', async () => {
    // Copies of the folder with one file gone, or answered with a host's "not found" page; its
    // compressed copies are gone with it.
    const scratch = mkdtempSync(join(tmpdir(), 'glacium-missing-'));
    const broken = (kind, replace) => {
      const copy = join(scratch, kind);
      cpSync(folder, copy, { recursive: true });
      const name = readdirSync(copy).find((file) => new RegExp(`^index\\.[0-9a-f]+\\.${kind}$`).test(file));
      for (const suffix of ['.br', '.gz']) rmSync(join(copy, name + suffix), { force: true });
      if (replace) writeFileSync(join(copy, name), '<html><body>Not found</body></html>');
      else rmSync(join(copy, name));
      return [copy, name];
    };
    const [noData, dataName] = broken('data', false);
    const [pageForWasm, wasmName] = broken('wasm', true);
    const host = await serve(scratch, 0);
    const at = (copy) => `http://127.0.0.1:${host.address().port}/${copy.split('/').pop()}/`;
    const cases = [
      [at(noData), 'de-DE,de', 'konnte seine Dateien nicht laden', dataName],
      [at(pageForWasm), 'es-ES', 'no ha podido cargar sus archivos', wasmName],
      [at(noData), 'sv-SE,sv', 'could not load its files', dataName],
      [pathToFileURL(join(noData, 'index.html')).href, 'fr-FR,fr', 'n\'a pas pu charger', 'make serve-web'],
      [pathToFileURL(join(resolve(folder), 'index.html')).href, 'da-DK', 'kunne ikke indlæse', 'make serve-web'],
    ];
    try {
      for (const [address, languages, headline, detail] of cases) {
        const context = await browser.createBrowserContext();
        const tab = await context.newPage();
        const cdp = await tab.createCDPSession();
        await cdp.send('Emulation.setUserAgentOverride',
          { userAgent: await browser.userAgent(), acceptLanguage: languages });
        await tab.goto(address, { waitUntil: 'domcontentloaded' });
        await tab.waitForSelector('#status.failed', { timeout: 10000 });
        const said = await tab.evaluate(() => document.getElementById('status').innerText);
        if (languages.startsWith('de')) await tab.screenshot({ path: join(shots, 'missing-file.png') });
        await context.close();
        check(said.includes(headline) && said.includes(detail), `${address} (${languages}) says: ${said}`);
      }
    } finally {
      host.close();
      rmSync(scratch, { recursive: true, force: true });
    }
  }],
  ['a browser that lets a page on disk read its files plays it from disk', async () => {
    const profileForDisk = mkdtempSync(join(tmpdir(), 'glacium-disk-'));
    const lenient = await puppeteer.launch({
      executablePath: CHROMIUM, headless: false, userDataDir: profileForDisk,
      args: [...args, '--allow-file-access-from-files'],
      defaultViewport: { width: WIDTH, height: HEIGHT, deviceScaleFactor: 1 },
    });
    try {
      const tab = await lenient.newPage();
      await tab.goto(pathToFileURL(join(resolve(folder), 'index.html')).href);
      await driver(tab).scene('Intro', 30);
    } finally {
      await lenient.close();
      rmSync(profileForDisk, { recursive: true, force: true });
    }
  }],
  ['after one load the game starts and plays a level offline', async () => {
    const host = await serve(folder, 0);
    const address = `http://127.0.0.1:${host.address().port}/`;
    const context = await browser.createBrowserContext();
    try {
      const tab = await context.newPage();
      const game = driver(tab);
      await tab.goto(address, { waitUntil: 'domcontentloaded' });
      await game.scene('Intro', 30);
      await tab.waitForFunction(() => navigator.serviceWorker.controller !== null,
        { polling: 100, timeout: 20000 });
      host.closeAllConnections();
      await new Promise((done) => host.close(done));
      await tab.reload({ waitUntil: 'domcontentloaded' });
      await game.scene('MainMenu', 30);
      await game.press('Play');
      await game.scene('Map', 10);
      await new Promise((done) => setTimeout(done, 700));
      await game.press('Level 1', true);
      await new Promise((done) => setTimeout(done, 300));
      await game.press('Go');
      const start = await game.scene('TestScene', 15);
      await new Promise((done) => setTimeout(done, 2000));
      const later = await game.hook('glacium_summary');
      await tab.screenshot({ path: join(shots, 'offline-level.png') });
      check(later.scene === 'TestScene' && later.frames > start.frames + 5,
        `offline the level ran ${later.frames - start.frames} frames (${later.scene})`);
    } finally {
      await context.close();
      host.close();
    }
  }],
  ['the loading bar counts the bytes; the first frame at three speeds', async () => {
    figures.firstFrame = {};
    for (const [label, bits] of SPEEDS) {
      const context = await browser.createBrowserContext();
      const tab = await context.newPage();
      const cdp = await tab.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
      let bytes = 0;
      cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
      if (bits) {
        await cdp.send('Network.emulateNetworkConditions', {
          offline: false, latency: 20, downloadThroughput: bits / 8, uploadThroughput: bits / 8,
        });
      }
      await tab.goto(url, { waitUntil: 'domcontentloaded' });
      const bars = [];
      if (bits === 3e6) {
        // The bar while the files come: its share and the bytes it names grow.
        for (let i = 0; i < 8; ++i) {
          bars.push(await tab.evaluate(() => [document.getElementById('status-fill').style.width,
            document.getElementById('status-bytes').textContent]));
          await new Promise((done) => setTimeout(done, 150));
        }
        await tab.screenshot({ path: join(shots, 'loading.png') });
      }
      figures.firstFrame[label] = await firstFrameSeconds(tab);
      // Whatever the page asks for after its first frame (the icon, the worker) counts too.
      await new Promise((done) => setTimeout(done, 1000));
      figures.download = bytes;
      await context.close();
      if (bits === 3e6) {
        const shares = bars.map(([width]) => parseFloat(width));
        check(shares.some((share) => share > 0 && share < 100), `the bar stood at ${shares}`);
        check(shares.every((share, i) => i === 0 || share >= shares[i - 1]), `the bar went back: ${shares}`);
        check(bars.every(([, bytes]) => /^\d+\.\d of \d+\.\d MB$/.test(bytes)), `the bar reads ${bars[0][1]}`);
      }
    }
    check(figures.download <= MAX_DOWNLOAD_BYTES, `a first visit fetches ${figures.download} bytes`);
    const slow = figures.firstFrame['3 Mbit/s'];
    const due = figures.download * 8 / 3e6 + figures.firstFrame.unthrottled + SLACK_SECONDS;
    check(slow <= due, `first frame ${slow.toFixed(2)} s after navigation at 3 Mbit/s, ` +
      `${due.toFixed(2)} s at most`);
  }],
];

let passed = 0, failed = 0;
for (const [name, run] of [...steps, ...shippingSteps]) {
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
console.log(`first load: ${(figures.firstLoadBytes / 1e6).toFixed(2)} MB transferred (as the server sends it); ` +
  `intro drawn ${figures.introSeconds?.toFixed(2)} s after navigation`);
if (figures.firstFrame) {
  console.log('first frame after navigation: ' + Object.entries(figures.firstFrame)
    .map(([label, seconds]) => `${seconds.toFixed(2)} s at ${label}`).join(', ') +
    `; ${(figures.download / 1e6).toFixed(3)} MB fetched in all`);
}
if (figures.framesPerSecond !== undefined) {
  console.log(`level 1 at ${WIDTH}x${HEIGHT}: ${figures.framesPerSecond.toFixed(1)} frames a ` +
    `second over 10 s, slowest frame ${figures.slowestFrameMs.toFixed(1)} ms, ` +
    `${figures.framesOver20Ms} frames over 20 ms`);
}
if (figures.mapTree) console.log(`the map's accessibility tree:\n${figures.mapTree}`);
if (figures.levelTree) console.log(`level 1's accessibility tree:\n${figures.levelTree}`);
if (figures.alert) console.log(`the live region on a calving: "${figures.alert}"`);
console.log(`screenshots in ${shots}`);
await browser.close();
server.close();
rmSync(profile, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
