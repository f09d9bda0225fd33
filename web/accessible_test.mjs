// The hidden accessible document as a screen reader meets it, read from Chromium's own
// accessibility tree: the map's and level 1's controls with their names, descriptions and
// values, the live region taking an alert when a berg calves, and a press or a new value from
// the document moving the game. Steps for browser_test.mjs, which gives the page and its hooks.

const ROOT = '#glacium-accessible';

// The tree under the hidden document, as Chromium gives it to screen readers.
async function tree(page) {
  const root = await page.$(ROOT);
  if (!root) throw new Error('the page has no accessible document');
  return page.accessibility.snapshot({ root, interestingOnly: true });
}

function flatten(node, into = []) {
  if (!node) return into;
  into.push(node);
  for (const child of node.children || []) flatten(child, into);
  return into;
}

// One line a node: its role, name, value and description, indented by depth.
function print(node, depth = 0) {
  if (!node) return '';
  const parts = [`${'  '.repeat(depth)}${node.role}`];
  if (node.name) parts.push(JSON.stringify(node.name));
  if (node.level) parts.push(`level=${node.level}`);
  if (node.value !== undefined && node.value !== '') parts.push(`value=${node.value}`);
  if (node.valuetext) parts.push(`valuetext=${JSON.stringify(node.valuetext)}`);
  if (node.valuemin !== undefined) parts.push(`range=${node.valuemin}..${node.valuemax}`);
  if (node.pressed !== undefined) parts.push(`pressed=${node.pressed}`);
  if (node.focused) parts.push('focused');
  if (node.description) parts.push(`description=${JSON.stringify(node.description)}`);
  return [parts.join(' '), ...(node.children || []).map((child) => print(child, depth + 1))]
    .filter(Boolean).join('\n');
}

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Waits until `test` of the tree holds, giving the game a few frames to send its document.
async function treeUntil(page, test, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const snapshot = await tree(page);
    if (test(flatten(snapshot))) return snapshot;
    if (Date.now() > deadline) throw new Error(`${what} not within ${seconds} s:\n${print(snapshot)}`);
    await pause(100);
  }
}

const find = (nodes, role, name) => nodes.find((node) => node.role === role && node.name === name);

export function accessibleSteps({ page, hook, summary, check, figures }) {
  return {
    map: ['the map\'s hidden document holds its heading and a named button for each control', async () => {
      const snapshot = await treeUntil(page, (nodes) => find(nodes, 'button', 'Level 1'), 10,
        'the map\'s level buttons');
      figures.mapTree = print(snapshot);
      const nodes = flatten(snapshot);
      check(find(nodes, 'heading', 'Level map'), 'no heading "Level map"');
      const level = find(nodes, 'button', 'Level 1');
      check(/level 1/i.test(level.description || ''), `Level 1 is described as "${level.description}"`);
      // A fresh player's map: the locked levels take no press, so they are not listed.
      const buttons = nodes.filter((node) => node.role === 'button').map((node) => node.name).sort();
      check(buttons.join() === ['Level 1', 'Menu', 'Shop', 'To Greenland'].join(),
        `the map's buttons: ${buttons.join(', ')}`);
      const style = await page.$eval(ROOT, (element) => {
        const css = getComputedStyle(element);
        return { display: css.display, width: element.getBoundingClientRect().width, clip: css.clipPath };
      });
      check(style.display !== 'none' && style.width <= 1 && style.clip.includes('inset'),
        `the document is not hidden by clipping: ${JSON.stringify(style)}`);
    }],
    level: ['level 1\'s sliders are in the document with their values, and set from it', async () => {
      const game = await hook('glacium_slider_value', 'Snowfall Slider');
      const snapshot = await treeUntil(page, (nodes) => find(nodes, 'slider', 'Snowfall'), 10,
        'the snowfall slider');
      figures.levelTree = print(snapshot);
      const nodes = flatten(snapshot);
      check(find(nodes, 'heading', 'Level'), 'no heading "Level"');
      // Level 1 is in Antarctica: no surface melt to steer.
      for (const name of ['Snowfall', 'Ocean temperature']) {
        const slider = find(nodes, 'slider', name);
        check(slider && slider.description && slider.valuemax > slider.valuemin,
          `slider "${name}": ${JSON.stringify(slider)}`);
        // Chromium's tree gives the number; the words are the screen reader's to read.
        const words = await page.$eval(`${ROOT} input[aria-label="${name}"]`,
          (input) => input.getAttribute('aria-valuetext'));
        check(/^\d+%$/.test(words), `slider "${name}" reads "${words}"`);
      }
      const snowfall = find(nodes, 'slider', 'Snowfall');
      check(Math.abs(snowfall.value - game) < 1e-3, `snowfall ${snowfall.value} in the document, ${game} in the game`);
      check(find(nodes, 'button', 'Pause'), 'no Pause button');
      // A screen reader's new value reaches the game's slider, and the document follows it.
      const low = snowfall.valuemin + (snowfall.valuemax - snowfall.valuemin) * 0.25;
      await page.$eval(`${ROOT} input[aria-label="Snowfall"]`, (input, value) => {
        input.value = String(value);
        input.dispatchEvent(new Event('input', { bubbles: true }));
      }, low);
      await treeUntil(page, (all) => Math.abs(find(all, 'slider', 'Snowfall').value - low) < 1e-3, 5,
        'the snowfall slider at a quarter');
      const set = await hook('glacium_slider_value', 'Snowfall Slider');
      check(Math.abs(set - low) < 1e-3, `the game's snowfall slider is at ${set}, set to ${low}`);
      const rates = (await summary()).rates;
      figures.snowfallSet = [low, rates.snowfall];
    }],
    calving: ['the live region says so when a berg calves', async () => {
      const alerts = () => page.$eval('#glacium-alerts', (region) =>
        [...region.children].map((line) => line.textContent));
      const live = await page.$eval('#glacium-alerts', (region) => region.getAttribute('aria-live'));
      check(live === 'polite', `the alerts' region is aria-live="${live}"`);
      const before = (await alerts()).join('\n');
      // Level 1 calves about every 12 s.
      const deadline = Date.now() + 30000;
      for (;;) {
        const now = await alerts();
        if (now.join('\n') !== before && /iceberg/i.test(now[now.length - 1] || '')) break;
        if (Date.now() > deadline) throw new Error(`no calving alert within 30 s: ${now.join(' | ')}`);
        await pause(200);
      }
      const calved = await treeUntil(page, (nodes) => nodes.some((node) => /iceberg/i.test(node.name || '')),
        30, 'an iceberg alert in the tree');
      figures.alert = flatten(calved).map((node) => node.name || '').filter((name) => /iceberg/i.test(name)).pop();
    }],
    press: ['pressing the document\'s Pause button pauses the game', async () => {
      const pressed = await page.evaluate((root) => {
        const button = [...document.querySelectorAll(`${root} button`)]
          .find((element) => element.textContent === 'Pause');
        if (!button) return false;
        button.click();
        return true;
      }, ROOT);
      check(pressed, 'no Pause button in the document');
      const deadline = Date.now() + 5000;
      let state;
      while ((state = (await summary()).gameState) !== 'PAUSED') {
        if (Date.now() > deadline) throw new Error(`the game is ${state} after the press`);
        await pause(50);
      }
      await treeUntil(page, (nodes) => find(nodes, 'button', 'Resume'), 5, 'the pause menu\'s Resume');
    }],
    focus: ['the game\'s focus ring moving with Tab moves the document\'s focus with it', async () => {
      await page.keyboard.press('Tab');
      const deadline = Date.now() + 5000;
      let focused;
      while ((focused = await page.evaluate((root) => {
        const element = document.activeElement;
        return element && element.closest(root) ? element.textContent : null;
      }, ROOT)) !== 'Resume') {
        if (Date.now() > deadline) throw new Error(`the document's focus is on "${focused}" after Tab`);
        await pause(50);
      }
      const nodes = flatten(await tree(page));
      check(find(nodes, 'button', 'Resume').focused, 'Resume is not focused in the tree');
    }],
  };
}
