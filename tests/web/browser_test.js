// The game's web page in a real browser (Debian's headless chromium): a new hero made with the
// mouse, the music heard, a walk into the first fight and the fight won on the keyboard, a save
// that outlives a reload, the keys of German and French layouts, the same first fight in Firefox
// ESR (scripts/check-web gives it a sound server), and (with --screenshots) the pictures in
// docs/screenshots/. Every click and key is a real browser event; the test door
// (window.tapquest) only reads the game and moves its clock where real time would be slow.
// node tests/web/browser_test.js [--screenshots]   (build-web/site/ must be built)
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { serve } = require('./static_server');
const d = require('./page_driver');

const screenshots = process.argv.includes('--screenshots');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The names of the hero's saved values, as core/saved_fields.inc lists them.
function savedFieldNames() {
  const inc = fs.readFileSync(path.join(d.ROOT, 'core', 'saved_fields.inc'), 'utf8');
  const names = [...inc.matchAll(/^TQ_SAVED\((\w+),/gm)].map((m) => m[1]);
  assert(names.length >= 20, `only ${names.length} saved fields found in core/saved_fields.inc`);
  return names;
}

// One step of the walk: the arrow towards the nearest cell beside a monster, through cells the
// hero can stand on; when none is reachable, towards a character to talk to (the guide opens
// the way). null when there is nowhere to go.
function nextStep(map, from) {
  const columns = 33;
  const blocking = (c) => c === 13 || (c >= 2 && c <= 9);
  const monster = (c) => c >= 15 && c <= 18;
  const standable = (c) => !blocking(c) && !monster(c) && c !== 14 && c !== 19;
  const neighbours = (cell) => {
    const out = [];
    const col = cell % columns;
    if (col > 0) out.push([cell - 1, 'ArrowLeft']);
    if (col < columns - 1) out.push([cell + 1, 'ArrowRight']);
    if (cell >= columns) out.push([cell - columns, 'ArrowUp']);
    if (cell + columns < map.length) out.push([cell + columns, 'ArrowDown']);
    return out;
  };
  for (const goal of [monster, (c) => c === 19]) {
    const first = new Map([[from, null]]);
    const queue = [from];
    while (queue.length) {
      const cell = queue.shift();
      for (const [n, key] of neighbours(cell)) {
        if (goal(map[n])) return first.get(cell) || key; // beside the goal: step into it
        if (first.has(n) || !standable(map[n])) continue;
        first.set(n, first.get(cell) || key);
        queue.push(n);
      }
    }
  }
  return null;
}

// From the map to the first fight with real arrow keys; a conversation on the way is read to its
// end with Space. The game's clock is moved on between keys instead of waiting for it.
async function walkToFight(page) {
  for (let i = 0; i < 400; ++i) {
    if (await d.shown(page, 'Frame7')) return;
    const st = await d.dump(page);
    if (st.inDialogue || (await d.shown(page, 'Frame5'))) {
      await page.keyboard.press(' ');
      await d.run(page, 'wait 250');
      continue;
    }
    const key = nextStep(st.map, st.playerCell);
    assert(key, `no way to a monster or a character from cell ${st.playerCell}`);
    await page.keyboard.press(key);
    await d.run(page, 'wait 250');
  }
  throw new Error('400 keys on the map and still no fight');
}

// Waits for the fight's opening to pass (nothing is offered while it runs).
async function fightOpened(page) {
  await d.waitShown(page, 'Frame7', { stepMs: 100 });
  await d.run(page, 'wait 1300');
}

async function theFirstFight(browser, url) {
  const page = await d.openPage(browser, url, { query: '?seed=5' });
  const menu = await d.dump(page);
  assert.strictEqual(menu.chapter, 0, 'the page starts somewhere else than the start menu');
  assert.strictEqual(await page.evaluate(() => window.__tqProbe.contexts), 0, 'the sound output opened before a gesture');
  await d.newHero(page, 'Ewa');
  const mapLevel = await d.heard(page, "the map's music");
  const hero = await d.dump(page);
  assert.strictEqual(hero.heroName, 'Ewa');
  assert(hero.chapter >= 1, `after "OK" the hero is not in chapter 1 (chapter ${hero.chapter})`);
  assert(!(await d.shown(page, 'Frame3')), 'the hero panel is still open after "OK"');

  await walkToFight(page);
  await fightOpened(page);
  const fightLevel = await d.heard(page, "the fight's music");
  const before = await d.dump(page);
  const { result, keys } = await d.playFight(page);
  assert.strictEqual(result, 'won', `the first fight was lost after ${keys} keys`);
  const after = await d.dump(page);
  assert(after.experience > before.experience, 'a won fight gave no experience');
  const stats = JSON.parse(await d.run(page, 'stats'));
  assert.strictEqual(stats.fights, 1, `the history holds ${stats.fights} fights after the first`);
  assert.strictEqual(stats.keys, keys, `the history counted ${stats.keys} keys, the test pressed ${keys}`);
  assert.deepStrictEqual(stats.slips, [], 'letters typed as the fight offered them were read as slips');
  console.log(`  first fight won with ${keys} real keys (${stats.slips.length} kinds of slip); music heard on the map at ` +
              `${mapLevel.toFixed(1)} dBFS, in the fight at ${fightLevel.toFixed(1)} dBFS`);

  // Back to the map: Space closes the victory panel.
  await page.keyboard.press(' ');
  await d.run(page, 'wait 1000');
  for (let i = 0; i < 20 && (await d.shown(page, 'Frame8')); ++i) {
    await page.keyboard.press(' ');
    await d.run(page, 'wait 500');
  }
  assert(!(await d.shown(page, 'Frame7')), 'the fight screen stayed after the victory');
  assert.deepStrictEqual(page.errors, [], 'the page reported errors');
  return page;
}

// Every saved value, the map and its fog that differ between two dumps, described.
function savedDifferences(fields, a, b) {
  return [...fields, 'map', 'fog']
    .filter((f) => JSON.stringify(a[f]) !== JSON.stringify(b[f]))
    .map((f) => `${f} ${JSON.stringify(a[f]).slice(0, 40)} -> ${JSON.stringify(b[f]).slice(0, 40)}`);
}

// Loads slot 2 from the open load panel with the mouse ("Wczytaj").
async function loadSlot2(page) {
  await d.waitShown(page, 'Frame11');
  await d.run(page, 'select List2 1');
  await d.click(page, 'Command9');
  if (await d.shown(page, 'Notice')) {
    throw new Error(`slot 2 would not load: ${JSON.stringify((await d.dump(page, 'Notice')).caption)}`);
  }
  return d.dump(page);
}

// Saves into slot 2 with the mouse, walks on and loads it back; then reloads the page and loads
// slot 2 from the start menu: every saved value, the map and its fog as they were saved.
async function saveReloadLoad(page) {
  const fields = savedFieldNames();
  await d.hover(page, 'Label37');
  await d.click(page, 'Label38');
  await d.waitShown(page, 'Frame10');
  await d.run(page, 'select List1 1');
  await d.click(page, 'Command8');
  assert(!(await d.shown(page, 'Notice')), `the save failed: ${JSON.stringify((await d.dump(page, 'Notice')).caption)}`);
  assert(!(await d.shown(page, 'Frame10')), 'the save panel stayed open after the save');
  const saved = await d.dump(page);

  // In the same page: a changed hero, then the slot loaded over it.
  await d.run(page, 'set gold 4321');
  await d.hover(page, 'Label37');
  await d.click(page, 'Label39');
  const back = await loadSlot2(page);
  const sameSession = savedDifferences(fields, saved, back);
  assert.deepStrictEqual(sameSession, [], `slot 2 loaded in the same page gives other values: ${sameSession.join('; ')}`);

  // The page writes its folder to lasting storage behind the game (a second after the last
  // input): the reload comes after that write, as a player's would.
  if (await page.evaluate(() => typeof window.tapquest.synced === 'function')) {
    await page.evaluate(() => window.tapquest.synced());
  } else {
    await sleep(2500);
  }
  page.on('dialog', (dialog) => dialog.accept());
  await page.reload({ waitUntil: 'load' });
  await d.waitReady(page);
  const fresh = await d.dump(page);
  assert.strictEqual(fresh.chapter, 0, 'the reloaded page is not at the start menu');
  await d.click(page, 'Command2'); // "Wczytaj grę"
  const loaded = await loadSlot2(page);
  if (loaded.chapter === 0 && loaded.heroName === '') {
    throw new Error('after the reload slot 2 loads nothing: the page keeps its saves only while it is open');
  }
  const differ = savedDifferences(fields, saved, loaded);
  assert.deepStrictEqual(differ, [], `after the reload, slot 2 loads other values: ${differ.join('; ')}`);
  console.log(`  slot 2 saved, page reloaded, slot 2 loaded: ${fields.length} saved values, the map and its fog equal`);
}

// The keys whose codes the desktop's key translation gives on each layout
// (tests/core/key_translation_test.cpp): code -> the letter the game sees, null for a key that
// is no letter (the German Ö, the French comma at the US M).
const LAYOUT_PROBES = {
  us: { KeyQ: 'Q', KeyY: 'Y', KeyZ: 'Z', Semicolon: null },
  de: { KeyY: 'Z', KeyZ: 'Y', Semicolon: null },
  fr: { KeyQ: 'A', KeyA: 'Q', KeyW: 'Z', KeyZ: 'W', Semicolon: 'M', KeyM: null },
};

// A hero set up by the runner beside a grass monster; the fight typed on the layout's keys, with
// each probe key pressed once or more while an attack is half typed: each such press is a slip
// the typing history records with the letter the game saw.
async function layoutFight(browser, url, layout) {
  const context = await browser.createBrowserContext();
  const page = await d.openPage(context, url, { layout, query: '?seed=11' });
  for (const line of ['click Command1', 'click Command19', 'text Text1 Jan', 'click Command4',
    'set level 6', 'set strength 30', 'set endurance 30', 'set maxLife 90', 'set playerCell 67', 'cell 68 15']) {
    await d.run(page, line);
  }
  await page.keyboard.press(' '); // a map key: the monster beside the hero starts its fight
  await fightOpened(page);
  const probes = Object.entries(LAYOUT_PROBES[layout]);
  const pressed = new Map(); // "expected>seen" -> count
  let next = 0;
  const probe = async (look) => {
    if (look.typed === 0 || look.action < 4 || look.action > 9 || next >= probes.length * 2) return false;
    const [code, seen] = probes[next % probes.length];
    if (seen === look.letter) return false;
    await page.keyboard.press(code);
    // A wrong key steps back one letter; a key lost to a blow's flash steps back nothing.
    const after = await page.evaluate(d.fightLook);
    if (after.state === 'key' && after.action === look.action && after.typed === look.typed - 1) {
      const k = `${look.letter}>${seen}`;
      pressed.set(k, (pressed.get(k) || 0) + 1);
      ++next;
    }
    return true;
  };
  const { result, keys } = await d.playFight(page, { layout, probe, maxKeys: 400 });
  assert(next >= probes.length, `${layout}: only ${next} probe keys landed during the fight`);
  const stats = JSON.parse(await d.run(page, 'stats'));
  assert.strictEqual(stats.fights, 1, `${layout}: the history holds ${stats.fights} fights`);
  // Every letter typed on the layout was right, so the probes are the fight's only slips.
  const slips = Object.fromEntries(stats.slips.map(([e, p, n]) => [`${e}>${p}`, n]));
  assert.deepStrictEqual(
    slips,
    Object.fromEntries(pressed),
    `${layout}: the history's slips (expected>read: count) are not the probe keys pressed, read as the desktop reads them`,
  );
  assert.deepStrictEqual(page.errors, [], `${layout}: the page reported errors`);
  console.log(`  ${layout}: fight ${result} with ${keys} keys typed on the layout; ${next} probe keys read as the desktop reads them`);
  await context.close();
}

// The start menu, the map and a fight at two window sizes, into docs/screenshots/.
async function takeScreenshots(browser, url) {
  const out = path.join(d.ROOT, 'docs', 'screenshots');
  fs.mkdirSync(out, { recursive: true });
  for (const [width, height] of [[1280, 720], [1920, 1080]]) {
    const size = `${width}x${height}`;
    const context = await browser.createBrowserContext();
    const page = await d.openPage(context, url, { width, height, query: '?seed=5' });
    await d.run(page, 'volume music 0');
    await sleep(300);
    await page.screenshot({ path: path.join(out, `web-test-menu-${size}.png`) });
    for (const line of ['click Command1', 'click Command19', 'text Text1 Ewa', 'click Command4', 'wait 400', 'key Down', 'wait 300']) {
      await d.run(page, line);
    }
    await sleep(300);
    await page.screenshot({ path: path.join(out, `web-test-map-${size}.png`) });
    for (const line of ['set playerCell 67', 'cell 68 15', 'key Space', 'wait 1500']) await d.run(page, line);
    for (let i = 0; i < 3; ++i) {
      const look = await page.evaluate(d.fightLook);
      if (look.state !== 'key') break;
      await page.keyboard.press(d.codeTyping('us', look.letter));
    }
    await sleep(300);
    await page.screenshot({ path: path.join(out, `web-test-fight-${size}.png`) });
    await context.close();
    console.log(`  screenshots at ${size} in docs/screenshots/web-test-{menu,map,fight}-${size}.png`);
  }
}

// The save checks of tests/web/storage_checks.js (the game folder kept in IndexedDB, a slot's
// download and upload, saves moving between the desktop and the page), when that file is there.
async function storageChecks(browser, url) {
  const file = path.join(__dirname, 'storage_checks.js');
  if (!fs.existsSync(file)) {
    console.log('  storage checks: NOT RUN, tests/web/storage_checks.js is not on this branch yet');
    return;
  }
  const { storageChecks: checks } = require(file);
  assert.strictEqual(typeof checks, 'function', 'tests/web/storage_checks.js exports no storageChecks');
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await checks(page, url, { nativeRunner: path.join(d.ROOT, 'build', 'app', 'tapquest') });
  } finally {
    await context.close();
  }
  console.log('  storage checks (tests/web/storage_checks.js) passed');
}

async function main() {
  assert(fs.existsSync(path.join(d.SITE, 'index.html')), `no page in ${d.SITE}: build it with ./scripts/web --build-only`);
  const server = await serve(d.SITE);
  const browser = await d.launch();
  const started = Date.now();
  const steps = [
    ['a new hero with the mouse, a walk and the first fight on the keyboard', async () => {
      const page = await theFirstFight(browser, server.url);
      steps.page = page;
    }],
    ['save, reload, load', () => saveReloadLoad(steps.page)],
    ['keys on a US layout', () => layoutFight(browser, server.url, 'us')],
    ['keys on a German layout', () => layoutFight(browser, server.url, 'de')],
    ['keys on a French layout', () => layoutFight(browser, server.url, 'fr')],
    ['the save checks', () => storageChecks(browser, server.url)],
    // The other engine, without a keyboard layout map: the letters at their US places.
    ['in Firefox: a new hero, the music, the first fight', async () => {
      const firefox = await d.launchFirefox();
      try {
        await (await theFirstFight(firefox, server.url)).close();
      } finally {
        await firefox.close();
      }
    }],
  ];
  if (screenshots) steps.push(['screenshots', () => takeScreenshots(browser, server.url)]);
  const failed = [];
  try {
    for (const [name, fn] of steps) {
      console.log(`browser test: ${name}`);
      try {
        await fn();
      } catch (e) {
        failed.push(name);
        console.error(`browser test: FAILED: ${name}: ${e.message}`);
        if (name.startsWith('a new hero')) break; // nothing further stands without it
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
  const seconds = ((Date.now() - started) / 1000).toFixed(1);
  if (failed.length) {
    console.error(`browser test: ${failed.length} of ${steps.length} parts failed (${seconds} s): ${failed.join('; ')}`);
    process.exit(1);
  }
  console.log(`browser test: all ${steps.length} parts passed (${seconds} s)`);
}

main().catch((e) => {
  console.error(`browser test: ${e.stack || e}`);
  process.exit(1);
});
