// Drives the game's web page in Debian's headless chromium for the browser test and the
// measurements: starts the browser, opens the page (with a keyboard layout of our choosing),
// clicks elements where the page draws them, and plays a fight with real key events, reading
// what to type from the test door (window.tapquest).
'use strict';

const assert = require('assert');
const path = require('path');
const puppeteer = require('puppeteer-core');

const ROOT = path.resolve(__dirname, '..', '..');
const SITE = path.join(ROOT, 'build-web', 'site');
const CHROMIUM = process.env.TQ_CHROMIUM || '/usr/bin/chromium';
const FIREFOX = process.env.TQ_FIREFOX || '/usr/bin/firefox-esr';

// What the layouts print on the keys of the typing area (KeyboardEvent.code -> character), as
// navigator.keyboard.getLayoutMap() answers on those layouts. Digits and the letters not listed
// are as on a US keyboard.
const US_KEYS = (() => {
  const m = {
    Backquote: '`', Minus: '-', Equal: '=', BracketLeft: '[', BracketRight: ']', Backslash: '\\',
    Semicolon: ';', Quote: "'", Comma: ',', Period: '.', Slash: '/', IntlBackslash: '\\',
  };
  for (let c = 65; c <= 90; ++c) m[`Key${String.fromCharCode(c)}`] = String.fromCharCode(c + 32);
  for (let d = 0; d <= 9; ++d) m[`Digit${d}`] = String(d);
  return m;
})();
const LAYOUTS = {
  us: US_KEYS,
  de: {
    ...US_KEYS,
    KeyY: 'z', KeyZ: 'y', Semicolon: 'ö', Quote: 'ä', BracketLeft: 'ü', BracketRight: '+',
    Minus: 'ß', Equal: '´', Backquote: '^', Slash: '-', Backslash: '#', IntlBackslash: '<',
  },
  fr: {
    ...US_KEYS,
    KeyQ: 'a', KeyA: 'q', KeyW: 'z', KeyZ: 'w', Semicolon: 'm', KeyM: ',', Comma: ';', Period: ':',
    Slash: '!', Quote: 'ù', BracketLeft: '^', BracketRight: '$', Backslash: '*', Backquote: '²',
    Minus: ')', Equal: '=', IntlBackslash: '<', Digit1: '&', Digit2: 'é', Digit3: '"', Digit4: "'",
    Digit5: '(', Digit6: '-', Digit7: 'è', Digit8: '_', Digit9: 'ç', Digit0: 'à',
  },
};

// The physical key (code) that types capital letter `letter` on `layout`.
function codeTyping(layout, letter) {
  const want = letter.toLowerCase();
  const code = Object.keys(LAYOUTS[layout]).find((c) => LAYOUTS[layout][c] === want);
  assert(code, `no key types ${letter} on the ${layout} layout`);
  return code;
}

async function launch() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    // root in a container: no sandbox; a fixed device pixel ratio for the screenshots.
    args: ['--no-sandbox', '--force-device-scale-factor=1', '--autoplay-policy=no-user-gesture-required'],
    defaultViewport: null,
  });
}

// Debian's Firefox ESR, driven over WebDriver BiDi: the browser without a keyboard layout map.
async function launchFirefox() {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: FIREFOX,
    headless: true,
    defaultViewport: null,
    // Sound may start without a gesture, as --autoplay-policy lets it in chromium.
    extraPrefsFirefox: { 'media.autoplay.default': 0, 'layout.css.devPixelsPerPx': '1.0' },
  });
}

// Runs in the page before its own scripts: the layout map, the times the wasm was instantiated and
// `tapquest.ready` resolved, a count of animation frames asked for, the wasm memory, every keydown's
// time and frame number, and an ear at the sound output (the audio contexts made, and the level).
function instrument(layoutEntries) {
  if (layoutEntries) {
    const map = new Map(layoutEntries);
    const keyboard = {
      getLayoutMap: async () => map,
      addEventListener() {},
      removeEventListener() {},
      lock: async () => {},
      unlock() {},
    };
    Object.defineProperty(Navigator.prototype, 'keyboard', { get: () => keyboard, configurable: true });
  }
  const probe = { readyAt: null, wasmAt: null, rafCalls: 0, memory: null, keys: [], paints: [], frames: 0, counting: false, contexts: 0 };
  window.__tqProbe = probe;
  // Whatever the page connects to the speakers goes through one analyser, which hears what a
  // player would; level() is its RMS in dBFS over the last 4096 samples (-Infinity: no output yet).
  const Context = window.AudioContext;
  window.AudioContext = class extends Context {
    constructor(...a) {
      super(...a);
      probe.contexts++;
    }
  };
  const ears = [];
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (!(target instanceof AudioDestinationNode) || this instanceof AnalyserNode) return connect.call(this, target, ...rest);
    const ctx = this.context;
    if (!ctx.tqEar) {
      ctx.tqEar = ctx.createAnalyser();
      ctx.tqEar.fftSize = 4096;
      connect.call(ctx.tqEar, target);
      ears.push(ctx.tqEar);
    }
    return connect.call(this, ctx.tqEar, ...rest);
  };
  probe.level = () => {
    let best = -Infinity;
    for (const ear of ears) {
      const b = new Float32Array(ear.fftSize);
      ear.getFloatTimeDomainData(b);
      const sum = b.reduce((a, v) => a + v * v, 0);
      if (sum > 0) best = Math.max(best, 10 * Math.log10(sum / b.length));
    }
    return best;
  };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (fn) => {
    probe.rafCalls++;
    return raf(fn);
  };
  // The frame counter ticks first in every frame while a measurement wants it.
  const countFrames = () => {
    if (!probe.counting) return;
    probe.frames++;
    raf(countFrames);
  };
  probe.startFrames = () => {
    if (probe.counting) return;
    probe.counting = true;
    raf(countFrames);
  };
  probe.stopFrames = () => {
    probe.counting = false;
  };
  const keep = (result) => {
    probe.wasmAt = performance.now();
    const instance = result.instance || result;
    for (const v of Object.values(instance.exports || {})) {
      if (v instanceof WebAssembly.Memory) probe.memory = v;
    }
    return result;
  };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = (...a) => instantiate.apply(WebAssembly, a).then(keep);
  if (WebAssembly.instantiateStreaming) {
    const streaming = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = (...a) => streaming.apply(WebAssembly, a).then(keep);
  }
  let door;
  Object.defineProperty(window, 'tapquest', {
    configurable: true,
    get: () => door,
    set: (v) => {
      door = v;
      if (v && v.ready) v.ready.then(() => (probe.readyAt = performance.now()));
      if (v) v.onPaint = () => probe.paints.push({ at: performance.now(), frame: probe.frames });
    },
  });
  window.addEventListener(
    'keydown',
    (e) => probe.keys.push({ stamp: e.timeStamp, frame: probe.frames, code: e.code }),
    true,
  );
}

// Opens the page in `context` (a browser or a browser context): `layout` (us/de/fr or null for
// the browser's own), a viewport, and `query` for the address. Resolves when tapquest.ready has.
async function openPage(context, url, { layout = null, width = 1280, height = 720, query = '' } = {}) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') page.errors.push(m.text());
  });
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(instrument, layout ? Object.entries(LAYOUTS[layout]) : null);
  await page.goto(url + query, { waitUntil: 'load' });
  await waitReady(page);
  return page;
}

async function waitReady(page) {
  await page.waitForFunction(() => window.__tqProbe && window.__tqProbe.readyAt !== null, {
    timeout: 30000,
    polling: 20,
  }).catch(() => {
    throw new Error(`the page never became ready (window.tapquest.ready): ${page.errors.join('; ') || 'no error shown'}`);
  });
}

const run = (page, line) => page.evaluate((l) => window.tapquest.run(l), line);
const dump = (page, name) => page.evaluate((n) => window.tapquest.dump(n), name);
const shown = (page, name) =>
  page.evaluate((n) => {
    const r = window.tapquest.rect(n);
    return !!(r && r.shown);
  }, name);

// Waits (polling the page) until element `name` shows; the game's clock may be moved by `stepMs`
// at each poll where real time would be slow.
async function waitShown(page, name, { timeout = 10000, stepMs = 0 } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await shown(page, name)) return;
    if (Date.now() > end) throw new Error(`${name} did not show within ${timeout} ms`);
    if (stepMs) await run(page, `wait ${stepMs}`);
    else await new Promise((r) => setTimeout(r, 20));
  }
}

// A real mouse click at the centre of element `name`, as the page draws it.
async function click(page, name) {
  const r = await page.evaluate((n) => window.tapquest.rect(n), name);
  assert(r, `no element ${name} on the page`);
  assert(r.shown, `${name} is not shown, so it cannot be clicked`);
  await page.mouse.click(r.x + r.width / 2, r.y + r.height / 2);
}

// A real pointer move onto element `name`.
async function hover(page, name) {
  const r = await page.evaluate((n) => window.tapquest.rect(n), name);
  assert(r, `no element ${name} on the page`);
  await page.mouse.move(r.x + r.width / 2, r.y + r.height / 2, { steps: 2 });
}

// From the start menu to a new hero on the map, every click and letter a real event:
// "Nowa gra", the intro skipped, a name typed into the entry, "OK".
async function newHero(page, name = 'Ewa') {
  await click(page, 'Command1');
  await waitShown(page, 'Command19');
  await click(page, 'Command19');
  await waitShown(page, 'Command4');
  // The entry offers a name: select it all (Ctrl+A stays the browser's) and type over it.
  await click(page, 'Text1');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(name, { delay: 10 });
  const typed = (await dump(page, 'Text1')).text;
  assert.strictEqual(typed, name, `the name typed into the entry reached the game as ${JSON.stringify(typed)}`);
  await click(page, 'Command4');
}

// The fight's cells: which action is half typed, what to type next. Runs in the page.
function fightLook() {
  const tq = window.tapquest;
  const isShown = (n) => {
    const r = tq.rect(n);
    return !!(r && r.shown);
  };
  if (isShown('Frame8')) return { state: 'won' };
  if (isShown('Frame15')) return { state: 'lost' };
  if (!isShown('Frame7')) return { state: 'none' };
  const flash = tq.dump('Image9');
  if (flash.visible && flash.left > -900) return { state: 'wait' };
  const rows = [null, 'Label22', 'Label23', 'Label24', 'Label27', 'Label28', 'Label25', 'Label26', 'Label29',
    'Label30', 'Label31', 'Label32', 'Label33', 'Label34'];
  const lengths = [0, 3, 3, 3, 7, 7, 7, 7, 7, 7, 9, 9, 4, 4];
  const cells = (action) => {
    const head = tq.dump(`Label20(${action - 1})`);
    if (!head.visible) return [];
    const list = [head];
    for (let k = 0; k < lengths[action]; ++k) {
      const e = tq.dump(`${rows[action]}(${k})`);
      if (!e.visible) break;
      list.push(e);
    }
    return list;
  };
  const typedOf = (list) => {
    let n = 0;
    while (n < list.length && list[n].sunken) ++n;
    return n;
  };
  const state = tq.dump();
  let action = state.currentAction > 0 ? state.currentAction : 0;
  let list = action ? cells(action) : [];
  if (!action || typedOf(list) >= list.length) {
    // A new attack on a living enemy, the shorter of its two; a block when no attack shows.
    action = 0;
    let best = null;
    for (let slot = 0; slot < 3; ++slot) {
      if (!tq.dump(`Image6(${slot})`).visible) continue;
      for (const a of [2 * slot + 4, 2 * slot + 5]) {
        const l = cells(a);
        if (l.length && typedOf(l) === 0 && (!best || l.length < best.list.length)) best = { a, list: l };
      }
    }
    if (!best) {
      for (const a of [1, 2, 3]) {
        const l = cells(a);
        if (l.length && typedOf(l) === 0) {
          best = { a, list: l };
          break;
        }
      }
    }
    if (!best) return { state: 'wait' };
    action = best.a;
    list = best.list;
  }
  const typed = typedOf(list);
  return { state: 'key', action, typed, length: list.length, letter: list[typed].caption };
}

// Plays the fight on screen to its end with real key presses: each letter offered is typed on
// the key that prints it on `layout`. `probe(look)` may press other keys between letters.
// Resolves to { result: 'won'|'lost', keys }.
async function playFight(page, { layout = 'us', gapMs = 25, maxKeys = 2000, probe = null } = {}) {
  let keys = 0;
  for (let i = 0; i < 20000; ++i) {
    const look = await page.evaluate(fightLook);
    if (look.state === 'won' || look.state === 'lost') return { result: look.state, keys };
    if (look.state === 'none') throw new Error('no fight on screen');
    if (look.state === 'wait') {
      await new Promise((r) => setTimeout(r, 20));
      continue;
    }
    assert.match(look.letter, /^[A-Z]$/, `the fight offers ${JSON.stringify(look.letter)}, which is no letter`);
    if (probe && (await probe(look))) continue;
    await page.keyboard.press(codeTyping(layout, look.letter));
    if (++keys > maxKeys) throw new Error(`the fight was not over after ${maxKeys} keys`);
    if (gapMs) await new Promise((r) => setTimeout(r, gapMs));
  }
  throw new Error('the fight never ended');
}

// Waits up to 5 s for the page's sound output to carry `what` (louder than -50 dBFS RMS); answers
// the level heard.
async function heard(page, what) {
  let level = -Infinity;
  for (let i = 0; i < 50 && !(level > -50); ++i) {
    await new Promise((r) => setTimeout(r, 100));
    level = await page.evaluate(() => window.__tqProbe.level());
  }
  assert(level > -50, `${what} is not heard (${level} dBFS)`);
  return level;
}

module.exports = {
  ROOT, SITE, LAYOUTS, codeTyping, launch, launchFirefox, instrument, openPage, waitReady, run, dump, shown, waitShown, click, hover,
  newHero, fightLook, playFight, heard,
};
