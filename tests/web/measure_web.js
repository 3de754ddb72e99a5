// Measures the game's web page in headless chromium on this machine and prints the figures with
// their limits (docs/performance.md, "Browser"): download sizes, load time cold and warm, key to
// paint in a fight, idle CPU and animation frames, the wasm heap, the coach's plan. A measurement, not a test: it
// prints what it finds and fails only when it cannot measure.
// node tests/web/measure_web.js   (build-web/site/ must be built; run by scripts/measure-web)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { serve } = require('./static_server');
const d = require('./page_driver');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const MB = 1024 * 1024;
const results = [];
// One figure: what, the value shown, and whether it keeps its limit (null: no limit).
function report(what, shown, ok = null, limit = '') {
  results.push({ what, shown, ok, limit });
  const mark = ok === null ? '' : ok ? '  ok' : '  OVER THE LIMIT';
  console.log(`${what}: ${shown}${limit ? ` (limit ${limit})` : ''}${mark}`);
}
const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil(q * sorted.length) - 1))];
const median = (xs) => quantile([...xs].sort((a, b) => a - b), 0.5);

// gzip -6, as a web server compresses on the fly.
const gzipped = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 6 }).length;
function allFiles(dir) {
  const out = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) out.push(...allFiles(p));
    else out.push(p);
  }
  return out;
}

// A hero on the map of chapter 1, made through the runner (the browser test makes one with the mouse).
async function heroOnMap(page) {
  for (const line of ['volume music 0', 'click Command1', 'click Command19', 'text Text1 Ewa', 'click Command4', 'wait 400', 'key Down', 'wait 400']) {
    await d.run(page, line);
  }
}

// A fight that lasts: a grass monster beside the hero, its health high and its bar still, so
// every key is a letter typed and nothing else moves on the screen.
async function longFight(page) {
  for (const line of ['set playerCell 67', 'cell 68 15', 'key Space', 'wait 1500']) await d.run(page, line);
  const st = await d.dump(page);
  for (let s = 0; s < 3; ++s) {
    if (st.enemyHealth[s] <= 0) continue;
    for (const line of [`set enemyMaxHealth(${s}) 32000`, `set enemyHealth(${s}) 32000`, `set enemySpeed(${s}) 0`,
      `set enemyBarStep(${s}) 0`, `set enemyDamage(${s}) 0`]) {
      await d.run(page, line);
    }
  }
  await d.run(page, 'wait 100');
}

async function downloads(browser, url, server) {
  // What the page fetched to its start menu and through a hero's first fight of chapter 1.
  server.requests.length = 0;
  const page = await d.openPage(browser, url, { query: '?seed=5' });
  await heroOnMap(page);
  await d.run(page, 'set playerCell 67');
  await d.run(page, 'cell 68 15');
  await d.run(page, 'key Space');
  await d.run(page, 'wait 1500');
  await d.run(page, 'autofight 60 0.95');
  await sleep(500);
  await page.close();
  const fetched = new Set(server.requests.filter((r) => fs.existsSync(path.join(d.SITE, r))).map((r) => path.join(d.SITE, r)));
  // The sounds chapter 1 plays, whether or not this build's page asks for them yet: every effect
  // and the surface and fight tunes: media.json's atStart where the media folder has one (the
  // folder tools/sound/web_media.py makes; TQ_MEDIA_DIR names one made elsewhere), else the
  // source files as the site holds them.
  const media = process.env.TQ_MEDIA_DIR || path.join(d.SITE, 'media');
  const listed = path.join(media, 'media.json');
  let chapterOne = [];
  if (fs.existsSync(listed)) {
    const json = JSON.parse(fs.readFileSync(listed, 'utf8'));
    const files = json.files || json;
    const entries = Array.isArray(files) ? files : Object.values(files);
    chapterOne = [listed, ...entries.filter((e) => e && e.atStart).map((e) => path.join(media, e.url))];
  } else if (fs.existsSync(media)) {
    chapterOne = fs.readdirSync(media)
      .filter((f) => /\.(wav|ogg|opus)$/.test(f) || /^(ziemia|walka)\d/.test(f))
      .map((f) => path.join(media, f));
  }
  const sounds = new Set(chapterOne.filter((f) => fs.existsSync(f)));
  // The intro's picture and track, the ending's track and the later chapters' tunes are fetched
  // when first wanted: a new game shows the intro, but they are not what the start needs.
  const onFirstNeed = (f) => /^(intro\.gif|Intro\.|Outro\.|podziemia\.)/.test(path.basename(f));
  const later = new Set([...fetched].filter(onFirstNeed));
  const needed = new Set([...fetched, ...sounds].filter((f) => !onFirstNeed(f)));
  const sum = (files) => [...files].reduce((t, f) => t + gzipped(f), 0);
  const raw = (files) => [...files].reduce((t, f) => t + fs.statSync(f).size, 0);
  const site = allFiles(d.SITE);
  const firstBytes = sum(needed);
  const siteBytes = sum(site);
  const show = (b, r) => `${(b / MB).toFixed(2)} MB gzipped (${(r / MB).toFixed(2)} MB as files)`;
  console.log(`  fetched by the page: ${[...fetched].map((f) => path.relative(d.SITE, f)).join(', ')}`);
  console.log(`  chapter 1's sounds: ${chapterOne.map((f) => path.relative(d.SITE, f)).join(', ') || 'none found'}`);
  console.log(`  fetched on first need, not counted: ${[...later].map((f) => path.relative(d.SITE, f)).join(', ') || 'none'} (${show(sum(later), raw(later))})`);
  console.log(`  of which the page fetched ${show(sum(fetched), raw(fetched))}, chapter 1's sounds ${show(sum(sounds), raw(sounds))} (${media})`);
  report('Download, start menu and chapter 1', show(firstBytes, raw(needed)), firstBytes <= 4 * MB, '4 MB');
  report('Download, the whole site', `${show(siteBytes, raw(site))}, ${site.length} files`, siteBytes <= 12 * MB, '12 MB');
}

async function loadTimes(url) {
  const runs = 5;
  const cold = [];
  const coldParts = [];
  const warmParts = [];
  for (let i = 0; i < runs; ++i) {
    const browser = await d.launch(); // a new profile each time
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.clearBrowserCache');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1 });
    await page.evaluateOnNewDocument(d.instrument, null);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.__tqProbe && window.__tqProbe.readyAt !== null, { timeout: 30000, polling: 10 });
    cold.push(await page.evaluate(() => window.__tqProbe.readyAt));
    coldParts.push(await page.evaluate(loadParts));
    await browser.close();
  }
  const browser = await d.launch();
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(d.instrument, null);
  const warm = [];
  for (let i = 0; i <= runs; ++i) {
    await page.goto(`${url}?visit=${i % 2}`, { waitUntil: 'load' });
    await page.waitForFunction(() => window.__tqProbe && window.__tqProbe.readyAt !== null, { timeout: 30000, polling: 10 });
    if (i > 0) {
      // the first visit fills the cache
      warm.push(await page.evaluate(() => window.__tqProbe.readyAt));
      warmParts.push(await page.evaluate(loadParts));
    }
  }
  await browser.close();
  const fmt = (xs) => `median ${median(xs).toFixed(0)} ms (${xs.map((x) => x.toFixed(0)).join(', ')})`;
  report('Load to tapquest.ready, cold cache', fmt(cold), median(cold) <= 1500, '1.5 s');
  report('Load to tapquest.ready, warm cache', fmt(warm), median(warm) <= 500, '0.5 s');
  const parts = (list) =>
    Object.keys(list[0]).map((k) => `${k} ${median(list.map((p) => p[k])).toFixed(0)} ms`).join(', ');
  console.log(`  cold, medians from the navigation's start: ${parts(coldParts)}`);
  console.log(`  warm, medians from the navigation's start: ${parts(warmParts)}`);
}

// Runs in the page: where the load's time went, each from the navigation's start.
function loadParts() {
  const res = performance.getEntriesByType('resource');
  const end = (suffix) => Math.max(0, ...res.filter((r) => r.name.split('?')[0].endsWith(suffix)).map((r) => r.responseEnd));
  const nav = performance.getEntriesByType('navigation')[0];
  return {
    'page loaded': nav ? nav.loadEventEnd : 0,
    'wasm fetched': end('tapquest.wasm'),
    'data fetched': end('tapquest.data'),
    'fonts fetched': Math.max(end('.woff2'), 0),
    'wasm instantiated': window.__tqProbe.wasmAt || 0,
    ...Object.fromEntries(performance.getEntriesByType('mark').filter((m) => m.name.startsWith('tq:')).map((m) => [m.name.slice(3), m.startTime])),
    ready: window.__tqProbe.readyAt,
  };
}

async function keyToPaint(browser, url) {
  const page = await d.openPage(browser, url, { layout: 'us', query: '?seed=9' });
  await heroOnMap(page);
  await longFight(page);
  await page.evaluate(() => window.__tqProbe.startFrames());
  await sleep(200);
  await page.evaluate(() => {
    window.__tqProbe.keys.length = 0;
    window.__tqProbe.paints.length = 0;
  });
  let pressed = 0;
  for (let i = 0; pressed < 300 && i < 3000; ++i) {
    const look = await page.evaluate(d.fightLook);
    if (look.state !== 'key') {
      if (look.state !== 'wait') throw new Error(`the fight ended (${look.state}) after ${pressed} keys`);
      await sleep(20);
      continue;
    }
    await page.keyboard.press(d.codeTyping('us', look.letter));
    ++pressed;
    await sleep(40);
  }
  await sleep(100);
  const probe = await page.evaluate(() => {
    window.__tqProbe.stopFrames();
    return { keys: window.__tqProbe.keys, paints: window.__tqProbe.paints };
  });
  const latencies = [];
  const frames = [];
  let unpainted = 0;
  probe.keys.forEach((k, i) => {
    const until = i + 1 < probe.keys.length ? probe.keys[i + 1].stamp : Infinity;
    const p = probe.paints.find((x) => x.at >= k.stamp && x.at < until);
    if (!p) {
      ++unpainted;
      return;
    }
    latencies.push(p.at - k.stamp);
    frames.push(p.frame - k.frame);
  });
  if (latencies.length < 200) throw new Error(`only ${latencies.length} keys were painted`);
  latencies.sort((a, b) => a - b);
  // The frame counter's callback and the page's paint run in the same frames, in the order they
  // were asked for: a paint asked for before the counter's own turn shows 0, one after it 1. Both
  // are the first frame after the key; 2 or more is a frame missed.
  const nextFrame = frames.filter((f) => f <= 1).length;
  const p99 = quantile(latencies, 0.99);
  report(
    `Key to paint, ${latencies.length} keys in a fight`,
    `p50 ${quantile(latencies, 0.5).toFixed(1)} ms, p99 ${p99.toFixed(1)} ms, max ${latencies[latencies.length - 1].toFixed(1)} ms`,
    p99 <= 16,
    'p99 16 ms',
  );
  report(
    'Key to paint, drawn in the next animation frame',
    `${nextFrame} of ${frames.length} keys (frames later: ${[...new Set(frames)].sort((a, b) => a - b).join(', ')}); ${unpainted} keys drew nothing`,
    nextFrame === frames.length,
    'every key',
  );
  const heap = await page.evaluate(() => window.__tqProbe.memory && window.__tqProbe.memory.buffer.byteLength);
  await page.close();
  return heap;
}

// Renderer CPU and animation frames over `seconds` with the page left alone.
async function idle(browser, page, seconds, what) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const sys = await browser.target().createCDPSession();
  const renderers = async () => {
    const info = await sys.send('SystemInfo.getProcessInfo');
    return new Map(info.processInfo.filter((p) => p.type === 'renderer').map((p) => [p.id, p.cpuTime]));
  };
  // The page's own renderer: the one whose CPU time jumps while the page spins for 300 ms.
  const before = await renderers();
  await page.evaluate(() => {
    const end = performance.now() + 300;
    while (performance.now() < end);
  });
  const after = await renderers();
  let pid = null;
  for (const [id, t] of after) if (pid === null || t - (before.get(id) || 0) > after.get(pid) - (before.get(pid) || 0)) pid = id;
  const rendererCpu = async () => (await renderers()).get(pid) || 0;
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  await sleep(2000); // let the last paint and timers settle
  const t0 = await task();
  const c0 = await rendererCpu();
  const r0 = await page.evaluate(() => window.__tqProbe.rafCalls);
  await sleep(seconds * 1000);
  const t1 = await task();
  const c1 = await rendererCpu();
  const r1 = await page.evaluate(() => window.__tqProbe.rafCalls);
  const main = ((t1 - t0) / seconds) * 100;
  const process = ((c1 - c0) / seconds) * 100;
  report(
    `Idle, ${what}, ${seconds} s`,
    `renderer main thread ${main.toFixed(2)} % of a core, the page's renderer process (pid ${pid}) ${process.toFixed(2)} %`,
    process <= 1 && main <= 1,
    '1 % of a core',
  );
  report(`Idle, ${what}, animation frames`, `${r1 - r0}`, r1 - r0 === 0, '0');
}

// The coach's suggested difficulty, planned in the page a fight at a time: after a session of
// fights (the history kept in IndexedDB) the page is opened again and the difficulty panel asked
// for; how long until the suggestion shows, and the tasks of over 50 ms meanwhile.
async function coachPlan(browser, url) {
  const page = await d.openPage(browser, url, { query: '?seed=4' });
  page.on('dialog', (dialog) => dialog.accept()); // leaving a game not saved
  for (const line of ['wait 1000', 'click Command1', 'click Command19', 'click Command4', 'wait 300', 'autoplay 45 0.97 6'])
    await d.run(page, line);
  const fights = JSON.parse(await d.run(page, 'stats')).fights;
  await page.evaluate(() => window.tapquest.synced());
  await page.reload({ waitUntil: 'load' });
  await d.waitReady(page);
  await d.run(page, 'wait 1000');
  await d.run(page, 'move Label37');
  const start = await page.evaluate(() => {
    window.__tqLong = [];
    new PerformanceObserver((l) => l.getEntries().forEach((e) => window.__tqLong.push(e.duration))).observe({ type: 'longtask' });
    window.tapquest.run('click Label46');
    return { at: performance.now(), caption: window.tapquest.dump('DifficultySuggestion').caption };
  });
  let shown = null;
  for (let i = 0; i < 500 && !shown; ++i) {
    await sleep(10);
    shown = await page.evaluate(() => {
      const caption = window.tapquest.dump('DifficultySuggestion').caption;
      return caption.includes('…') ? null : { caption, at: performance.now(), long: window.__tqLong };
    });
  }
  await page.close();
  if (!shown) throw new Error('the suggestion never showed');
  const longest = shown.long.length ? `${Math.max(...shown.long).toFixed(0)} ms` : 'none';
  report(`Coach's plan after ${fights} fights ("${shown.caption}"; at the click: "${start.caption}")`,
    `shown after ${(shown.at - start.at).toFixed(0)} ms; tasks over 50 ms meanwhile: ${longest}`, shown.long.length === 0, 'no task over 50 ms');
}

async function idleAndMemory(browser, url) {
  const page = await d.openPage(browser, url, { query: '?seed=5' });
  await d.run(page, 'volume music 0');
  const heapMenu = await page.evaluate(() => window.__tqProbe.memory && window.__tqProbe.memory.buffer.byteLength);
  await idle(browser, page, 10, 'start menu');
  await heroOnMap(page);
  // Music off as a player turns it off: the "Muzyka" switch silences the tune (a volume of 0 would
  // keep it playing, and the sound output running, inaudibly).
  await d.run(page, 'click Label44');
  await idle(browser, page, 10, 'map');
  await d.run(page, 'set playerCell 67');
  await d.run(page, 'cell 68 15');
  await d.run(page, 'key Space');
  await d.run(page, 'wait 1500');
  const fight = await d.run(page, 'autofight 60 0.95');
  const heapFight = await page.evaluate(() => window.__tqProbe.memory && window.__tqProbe.memory.buffer.byteLength);
  await page.close();
  return { heapMenu, heapFight, fight };
}

async function main() {
  if (!fs.existsSync(path.join(d.SITE, 'index.html'))) throw new Error(`no page in ${d.SITE}: run ./scripts/web --build-only`);
  const cpu = (os.cpus()[0] || {}).model || 'unknown processor';
  console.log(`Measuring the web page on ${os.hostname()}: ${cpu}, ${os.cpus().length} cores, ${(os.totalmem() / 2 ** 30).toFixed(1)} GB; load ${os.loadavg().map((x) => x.toFixed(1)).join(' ')}`);
  const version = require('child_process').execFileSync(process.env.TQ_CHROMIUM || '/usr/bin/chromium', ['--version'], { stdio: ['ignore', 'pipe', 'ignore'] });
  console.log(`${String(version).trim()}, headless; node ${process.version}; ${new Date().toISOString()}`);
  const server = await serve(d.SITE);
  // TQ_MEASURE=load: the load times only, while working on them.
  if (process.env.TQ_MEASURE === 'load') {
    await loadTimes(server.url).finally(() => server.close());
    return;
  }
  try {
    const browser = await d.launch();
    try {
      await downloads(browser, server.url, server);
      const heapAfterTyping = await keyToPaint(browser, server.url);
      const { heapMenu, heapFight, fight } = await idleAndMemory(browser, server.url);
      await coachPlan(browser, server.url);
      const heapShow = (b) => `${(b / MB).toFixed(1)} MB`;
      report('Wasm heap at the start menu', heapShow(heapMenu), heapMenu <= 32 * MB, '32 MB');
      report(`Wasm heap after a fight (${fight.trim()})`, heapShow(heapFight), heapFight <= 32 * MB, '32 MB');
      report('Wasm heap after 300 keys of a long fight', heapShow(heapAfterTyping), heapAfterTyping <= 32 * MB, '32 MB');
    } finally {
      await browser.close();
    }
    await loadTimes(server.url);
  } finally {
    await server.close();
  }
  const over = results.filter((r) => r.ok === false);
  console.log(over.length ? `Over the limit: ${over.map((r) => r.what).join('; ')}` : 'Every figure keeps its limit.');
}

main().catch((e) => {
  console.error(`measure-web: ${e.stack || e}`);
  process.exit(1);
});
