// Voicing in the browser: with a stand-in for the page's speech synthesis that keeps what it is
// given, voicing is switched on from the settings and the summary key's speech reaches it in the
// run's language. A fresh browser context, so the main test's stored settings stay as they are.

// Put into the page before the game starts: each utterance and each cancel, in order.
function keepSpeech() {
  window.glaciumSpoken = [];
  const keeper = {
    speak(utterance) {
      window.glaciumSpoken.push({ text: utterance.text, lang: utterance.lang, rate: utterance.rate });
    },
    cancel() { window.glaciumSpoken.push({ cancel: true }); },
  };
  Object.defineProperty(window, 'speechSynthesis', { configurable: true, get: () => keeper });
}

export async function summaryKeyIsSpoken({ browser, url, driver, check }) {
  const pause = (ms) => new Promise((done) => setTimeout(done, ms));
  const context = await browser.createBrowserContext();
  try {
    const tab = await context.newPage();
    await tab.evaluateOnNewDocument(keepSpeech);
    const game = driver(tab);
    await tab.goto(url, { waitUntil: 'domcontentloaded' });
    await game.scene('MainMenu', 30);
    await pause(1000);  // past the fade
    for (const name of ['Settings Button', 'Voicing Button', 'Voicing On', 'Voicing Close',
      'Settings Close']) {
      await game.press(name);
      await pause(400);
    }
    await game.press('Play');
    await game.scene('Map', 10);
    await pause(700);
    await game.press('Level 1', true);
    await pause(300);
    await game.press('Go');
    await game.scene('TestScene', 15);
    await pause(1500);
    const before = await tab.evaluate(() => window.glaciumSpoken.length);
    check(before > 0, 'nothing was spoken at the level start');
    await tab.keyboard.press('v');
    let heard = [];
    for (const deadline = Date.now() + 5000; Date.now() < deadline; await pause(100)) {
      heard = await tab.evaluate((from) => window.glaciumSpoken.slice(from), before);
      if (heard.some((said) => said.text)) break;
    }
    const cancel = heard.findIndex((said) => said.cancel);
    const summary = heard.find((said, i) => i > cancel && said.text);
    check(cancel >= 0 && summary, `the V key spoke nothing new: ${JSON.stringify(heard)}`);
    check(/^The ice sheet /.test(summary.text) && /seconds left\.$/.test(summary.text),
      `the V key spoke "${summary.text}"`);
    check(summary.lang === 'en' && summary.rate === 1, `spoken as ${summary.lang} at ${summary.rate}`);
  } finally {
    await context.close();
  }
}
