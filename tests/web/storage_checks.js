// The browser's game folder (web/storage.js): the saves and the typing history kept in IndexedDB
// across reloads, a slot's download and upload on the save and load panels, and save files moving
// between the desktop game and the page byte for byte. `storageChecks(page, url)` runs them all on a
// puppeteer page of the served site (build-web/site/); it throws on the first failure.
//
// The desktop's save, fixtures/desktop-save.tqs, was written by the native runner:
//   build/app/tapquest --headless --seed 3 --dir DIR tests/web/fixtures/desktop-save.script
// (DIR/save2.tqs). A page save goes the other way through the native runner, found at
// options.nativeRunner (default build/app/tapquest).
'use strict';

const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const root = path.resolve(__dirname, '..', '..');
const desktopSave = path.join(__dirname, 'fixtures', 'desktop-save.tqs');

// A new hero on the map, then the save panel's slot `slot` saved.
const kNewHero = 'wait 1000\nclick Command1\nclick Command19\nclick Command4\nwait 300';
const saveInto = (slot) => `move Label37\nclick Label38\nselect List1 ${slot}\nclick Command8`;

async function run(page, script) {
  return page.evaluate((s) => s.split('\n').map((line) => window.tapquest.run(line)).join(''), script);
}
const dump = (page, name) => page.evaluate((n) => window.tapquest.dump(n), name);
const caption = async (page, name) => (await dump(page, name)).caption;

async function open(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => !!window.tapquest);
  await page.evaluate(() => window.tapquest.ready);
}

// The start menu's "Wczytaj grę": the load panel, with slot `slot` chosen.
async function openLoadPanel(page, slot) {
  await run(page, `wait 1000\nclick Command2\nselect List2 ${slot}`);
  await page.waitForSelector('#slot-files:not([hidden])');
}

// The slot's file as the page's download button hands it over: a real download into a fresh folder.
async function download(page, slot) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tapquest-download-'));
  const cdp = await page.browser().target().createCDPSession();
  // Downloads are allowed per browser context: the checks may run in a context of their own.
  const browserContextId = page.browserContext().id;
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow',
    downloadPath: dir,
    ...(browserContextId ? { browserContextId } : {}),
  });
  const button = await page.waitForSelector(`#slot-files .slot-download[data-slot="${slot}"]:not([hidden])`);
  await button.click();
  const file = path.join(dir, `save${slot}.tqs`);
  for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 100));
  assert.ok(fs.existsSync(file), `the download of slot ${slot} arrived as save${slot}.tqs`);
  await cdp.detach();
  return fs.readFileSync(file);
}

// Uploads `file` into the chosen slot through the page's file picker; `answer` the replace question
// ('yes', 'no') when one is expected, null when none may come.
async function upload(page, file, answer) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#slot-upload')]);
  await chooser.accept([file]);
  if (answer) {
    await page.waitForSelector('#slot-replace[open]');
    await page.click(`#slot-replace button[value="${answer}"]`);
  }
  // The upload is read, judged and written in the page's own time.
  await page.waitForFunction(() => !document.querySelector('#slot-replace[open]'));
  await new Promise((r) => setTimeout(r, 300));
  if (!answer) assert.ok(!(await page.$('#slot-replace[open]')), 'no replace question for this upload');
}

function nativeRunner(options) {
  const runner = options.nativeRunner || path.join(root, 'build', 'app', 'tapquest');
  assert.ok(fs.existsSync(runner), `the native runner is built: ${runner}`);
  return runner;
}

// Runs the native runner on a folder holding `saves` ({slot: bytes}); returns its output and the folder.
function runNative(options, saves, script) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tapquest-native-'));
  for (const [slot, bytes] of Object.entries(saves)) fs.writeFileSync(path.join(dir, `save${slot}.tqs`), bytes);
  const out = execFileSync(nativeRunner(options), ['--headless', '--seed', '5', '--dir', dir], { input: script });
  return { out: out.toString(), dir };
}

// Leaving a page with a game no slot holds asks first; the checks leave such pages on purpose.
async function leaveAnyway(dialog) {
  if (dialog.type() !== 'beforeunload') return;
  try {
    await dialog.accept();
  } catch (e) {
    // another listener answered it
  }
}

async function storageChecks(page, url, options = {}) {
  page.on('dialog', leaveAnyway);
  try {
    await checks(page, url, options);
  } finally {
    page.off('dialog', leaveAnyway);
  }
}

async function checks(page, url, options) {
  const origin = new URL(url).origin;
  const cdp = await page.createCDPSession();
  await cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
  await cdp.detach();
  const desktop = fs.readFileSync(desktopSave);
  const desktopHero = JSON.parse(runNative(options, { 0: desktop }, 'wait 1000\nclick Command2\nselect List2 0\nclick Command9\ndump\n').out);

  // 1. A desktop save uploaded into an empty slot: no question, the slot holds its bytes, the
  // preview shows it, and the download gives the same bytes back.
  await open(page, url);
  assert.strictEqual(await page.evaluate(() => window.tapquest.kept()), true, 'IndexedDB keeps the folder');
  await openLoadPanel(page, 3);
  assert.ok(await page.$eval('#slot-files .slot-download[data-slot="3"]', (b) => b.hidden), 'no download for an empty slot');
  await upload(page, desktopSave, null);
  assert.strictEqual(await caption(page, 'Label41(7)'), `Rozdział ${desktopHero.chapter}`);
  assert.ok(await page.$eval('#slot-files .slot-download[data-slot="3"]', (b) => !b.hidden), 'a download for the new save');
  assert.ok((await download(page, 3)).equals(desktop), 'the downloaded save3.tqs is the desktop file, byte for byte');

  // 2. It is kept: after a reload the slot is still there and loads the desktop's hero.
  await page.evaluate(() => window.tapquest.synced());
  await open(page, url);
  await openLoadPanel(page, 3);
  assert.ok((await download(page, 3)).equals(desktop), 'the slot outlived the reload byte for byte');
  await run(page, 'click Command9');
  const loaded = await dump(page);
  for (const field of ['heroName', 'chapter', 'level', 'gold', 'playerCell', 'experience', 'map', 'fog'])
    assert.deepStrictEqual(loaded[field], desktopHero[field], `the page loaded the desktop's ${field}`);

  // 3. Changed and saved in the page, then downloaded, it loads in the native runner as the same
  // game, and the native runner saves it again to the same bytes.
  await run(page, `set gold ${desktopHero.gold + 111}\n${saveInto(0)}`);
  loaded.gold = desktopHero.gold + 111;
  await run(page, 'move Label37\nclick Label39\nselect List2 0');
  await page.waitForSelector('#slot-files:not([hidden])');
  const pageSave = await download(page, 0);
  assert.ok(!pageSave.equals(desktop), 'the page saved the changed game');
  const native = runNative(options, { 0: pageSave },
    'wait 1000\nclick Command2\nselect List2 0\nclick Command9\ndump\nmove Label37\nclick Label38\nselect List1 1\nclick Command8\n');
  const nativeHero = JSON.parse(native.out);
  for (const field of ['heroName', 'chapter', 'level', 'gold', 'playerCell', 'experience', 'map', 'fog'])
    assert.deepStrictEqual(nativeHero[field], loaded[field], `the native runner loaded the page's ${field}`);
  assert.ok(fs.readFileSync(path.join(native.dir, 'save1.tqs')).equals(pageSave), 'the native save of it has the same bytes');

  // 4. Uploads over a slot that holds a game: a file the game cannot read is refused with the
  // game's notice and no question; a good one asks first, and "Anuluj" keeps the slot.
  const damaged = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'tapquest-bad-')), 'broken.tqs');
  fs.writeFileSync(damaged, desktop.subarray(0, desktop.length - 40));
  await run(page, 'select List2 0');
  await upload(page, damaged, null);
  const notice = await dump(page, 'Notice');
  assert.ok(notice.visible, 'the refusal is shown');
  assert.strictEqual(notice.caption, 'Ten zapis jest uszkodzony i nie da się go wczytać.');
  assert.ok((await download(page, 0)).equals(pageSave), 'a refused upload leaves the slot byte for byte');
  const other = path.join(path.dirname(damaged), 'other.tqs');
  fs.writeFileSync(other, pageSave);
  await run(page, 'select List2 3');
  await upload(page, other, 'no');
  assert.ok((await download(page, 3)).equals(desktop), '"Anuluj" keeps the slot');
  const question = await page.$eval('#slot-replace p', (p) => p.textContent);
  assert.ok(question.includes('Zapis nr 4'), `the question names the slot: ${question}`);
  await upload(page, other, 'yes');
  assert.ok((await download(page, 3)).equals(pageSave), '"Zastąp" replaces the slot');

  // 5. The typing history: a fight stored in the page is still counted after a reload (the
  // database's journal works on the browser's file system and is copied out with it).
  const seeded = new URL(url);
  seeded.searchParams.set('seed', '7');
  await open(page, seeded.href);
  await run(page, `${kNewHero}\nset strength 60\nset maxLife 400\nset life 400\ncell 35 16\nkey Space\nwait 1300`);
  await run(page, 'autofight 60 0.9');
  assert.strictEqual(JSON.parse(await run(page, 'stats')).fights, 1);
  await page.evaluate(() => window.tapquest.synced());
  await open(page, seeded.href);
  assert.strictEqual(JSON.parse(await run(page, 'stats')).fights, 1, 'the fight outlived the reload');

  // 6. Without IndexedDB the game still runs, says once that saves last only until the tab
  // closes, and saves and loads in memory.
  const bare = await page.browser().newPage();
  try {
    await bare.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    await open(bare, url);
    assert.strictEqual(await bare.evaluate(() => window.tapquest.kept()), false);
    const warning = await dump(bare, 'Notice');
    assert.ok(warning.visible && warning.caption.includes('do zamknięcia karty'), `the warning: ${warning.caption}`);
    await run(bare, `${kNewHero}\n${saveInto(4)}`);
    await bare.evaluate(() => window.tapquest.synced());
    assert.ok(!(await dump(bare, 'Notice')).visible, 'the warning is not repeated by a save');
    await run(bare, 'move Label37\nclick Label39\nselect List2 4');
    assert.strictEqual(await caption(bare, 'Label41(7)'), 'Rozdział 1', 'the save is there for this tab');
  } finally {
    await bare.close();
  }
}

module.exports = { storageChecks };
