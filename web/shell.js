// The game's web page: starts the game library, feeds it real time and the player's input through
// the door, and paints what the core says changed. It decides no rule of the game: like the window
// (app/form1.cpp) it only turns the browser's events into the door's calls.
'use strict';

(() => {
  const canvas = document.getElementById('scene');
  const entry = document.getElementById('entry');
  const introClip = document.getElementById('intro-clip');
  const intro = document.getElementById('intro');
  const menu = document.getElementById('menu');

  // What the page remembers between visits (the window keeps the same in QSettings).
  const store = {
    get(key, fallback) {
      try {
        const v = localStorage.getItem(`tapquest.${key}`);
        return v === null ? fallback : JSON.parse(v);
      } catch (e) {
        return fallback;
      }
    },
    set(key, value) {
      try {
        localStorage.setItem(`tapquest.${key}`, JSON.stringify(value));
      } catch (e) {
        // private browsing: nothing is remembered
      }
    },
  };
  const percent = (v) => (Number.isInteger(v) && v >= 0 && v <= 100 ? v : 100);
  const settings = {
    effects: percent(store.get('effectsVolume', 100)),
    music: percent(store.get('musicVolume', 100)),
    wholeSteps: store.get('wholeSteps', false) === true,
  };

  let M = null; // the game library
  let api = null;
  let storage = null; // the game folder in IndexedDB and the save files' controls (storage.js)
  let painter = null;
  const keys = new TqKeys();
  // The game clock: where the game's clock stood at `base`, plus real time since.
  let clockBase = 0;
  let clockStart = 0;
  const gameNow = () => clockBase + (performance.now() - clockStart);
  const rebase = () => {
    clockBase = api.now();
    clockStart = performance.now();
  };
  let tick = null;
  let pending = []; // the core's answers not yet painted
  let frameAsked = false;
  let session = {};
  let closed = false;
  let resolveReady;
  const ready = new Promise((resolve) => (resolveReady = resolve));
  let isReady = false;

  function bind() {
    const c = (name, ret, args) => M.cwrap(name, ret, args);
    api = {
      start: c('tq_start', null, ['number', 'number', 'number']),
      now: c('tq_now', 'number', []),
      advance: c('tq_advance', 'number', ['number']),
      nextDue: c('tq_next_due', 'number', []),
      keyCode: c('tq_key_code', 'number', ['string', 'string', 'number']),
      key: c('tq_key', 'number', ['number']),
      letterRows: c('tq_letter_rows', null, ['string']),
      press: c('tq_press', 'number', ['number', 'number']),
      move: c('tq_move', null, ['number', 'number', 'number']),
      release: c('tq_release', null, ['number', 'number']),
      wheel: c('tq_wheel', null, ['number', 'number', 'number']),
      dragging: c('tq_dragging', 'number', []),
      toolTip: c('tq_tool_tip', 'string', ['number', 'number']),
      text: c('tq_text', 'number', ['string']),
      focusLost: c('tq_focus_lost', 'number', []),
      volume: c('tq_volume', 'number', ['number', 'number']),
      fullScreen: c('tq_full_screen', 'number', ['number']),
      close: c('tq_close', 'number', []),
      unsaved: c('tq_unsaved', 'number', []),
      textOf: c('tq_text_of', 'string', ['string']),
      paint: c('tq_paint', 'string', ['number', 'number']),
      run: c('tq_run', 'string', ['string']),
      dump: c('tq_dump', 'string', ['string']),
      rect: c('tq_rect', 'string', ['string']),
      planStep: c('tq_plan_step', 'number', []),
      planning: c('tq_planning', 'number', []),
    };
  }

  // The shipped pictures, read from the data package once: each as a decoded bitmap, and its pixels
  // in premultiplied alpha for the sharp scaling, read out when it is first scaled.
  async function loadPictures() {
    const pictures = new Map();
    const root = '/data/pictures';
    const files = [];
    const walk = (dir, prefix) => {
      for (const name of M.FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = `${dir}/${name}`;
        if (M.FS.isDir(M.FS.stat(path).mode)) walk(path, `${prefix}${name}/`);
        else if (name.endsWith('.png')) files.push([`${prefix}${name.slice(0, -4)}`, path]);
      }
    };
    walk(root, '');
    await Promise.all(
      files.map(async ([key, path]) => {
        const bitmap = await createImageBitmap(new Blob([M.FS.readFile(path)], { type: 'image/png' }));
        let premultiplied = null;
        pictures.set(key, {
          canvas: bitmap,
          width: bitmap.width,
          height: bitmap.height,
          get premultiplied() {
            if (!premultiplied) {
              const actx = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
              actx.drawImage(bitmap, 0, 0);
              premultiplied = tqPremultiply(actx.getImageData(0, 0, bitmap.width, bitmap.height).data);
            }
            return premultiplied;
          },
        });
      }),
    );
    return pictures;
  }

  // After every input and tick, as the window's afterEvent: close when the game asked to, follow
  // full screen, arm the clock for the next due tick, and ask for a frame only if something changed.
  function afterEvent() {
    if (closed) return;
    const frame = collect(false);
    session = frame.session;
    if (session.quit) {
      leave();
      return;
    }
    followFullScreen();
    remember();
    // The save controls follow the save and load panels, which change nothing unrepainted.
    if (frame.damage.length) storage.follow();
    arm();
    if (planSlice === null && api.planning()) planSlice = setTimeout(plan, 0);
    if (!isReady) {
      const r = api.rect('Command1').split(' ');
      if (r[4] === '1' && r[5] === '1') {
        isReady = true;
        resolveReady();
      }
    }
  }

  function collect(all) {
    // A border's pen reaches a little past its element: two pixels more are repainted all round.
    const frame = JSON.parse(api.paint(all ? 1 : 0, (2 * 15) / painter.scale));
    if (frame.damage.length) pending.push(frame);
    follow(frame);
    if (pending.length && !frameAsked) {
      frameAsked = true;
      requestAnimationFrame(drawPending);
    }
    return frame;
  }

  function drawPending() {
    frameAsked = false;
    if (!pending.length) return;
    for (const frame of pending) painter.paint(frame);
    pending = [];
    // For the measurements (scripts/measure-web): the moment the canvas shows the last change.
    if (window.tapquest.onPaint) window.tapquest.onPaint();
  }

  // The coach's suggested difficulty plays the fights ahead a few at a time between frames, so no
  // frame waits long for it; the panel shows it once it is made.
  let planSlice = null;
  function plan() {
    planSlice = null;
    if (closed) return;
    const start = performance.now();
    let more = 1;
    while (more && performance.now() - start < 6) more = api.planStep();
    if (!more) input(() => {});
    else planSlice = setTimeout(plan, 0);
  }

  function arm() {
    if (tick !== null) clearTimeout(tick);
    tick = null;
    const due = api.nextDue();
    if (due < 0) return;
    tick = setTimeout(onTick, Math.max(0, due - gameNow()));
  }

  function onTick() {
    tick = null;
    api.advance(gameNow());
    afterEvent();
  }

  // Runs one input at the game's time now: the ticks that fell due before it run first, so the
  // input sees the state it was made on.
  function input(fn) {
    if (closed || !api) return undefined;
    api.advance(gameNow());
    const result = fn();
    afterEvent();
    return result;
  }

  // The name entry and the intro's picture lie over the canvas where their elements are.
  function follow(frame) {
    const place = (el, r) => {
      const [x, y] = painter.toCss(r[0], r[1]);
      const k = painter.scale / 15;
      el.style.left = `${x}px`;
      el.style.top = `${y}px`;
      el.style.width = `${r[2] * k}px`;
      el.style.height = `${r[3] * k}px`;
    };
    const e = frame.entry;
    if (e.shown) {
      place(entry, e.r);
      entry.style.fontSize = `${Math.max(8, Math.trunc(e.size * (painter.scale / 15)))}px`;
      if (entry.value !== e.text) entry.value = e.text;
      entry.hidden = false;
      if (e.focus && document.activeElement !== entry) entry.focus();
    } else if (!entry.hidden) {
      entry.hidden = true;
      canvas.focus();
    }
    if (frame.intro) {
      const c = frame.intro.c;
      place(introClip, c);
      const [cx, cy] = painter.toCss(c[0], c[1]);
      const [ix, iy] = painter.toCss(frame.intro.r[0], frame.intro.r[1]);
      const k = painter.scale / 15;
      intro.style.left = `${ix - cx}px`;
      intro.style.top = `${iy - cy}px`;
      intro.style.width = `${frame.intro.r[2] * k}px`;
      intro.style.height = `${frame.intro.r[3] * k}px`;
      const src = `media/${frame.intro.p}`;
      if (intro.getAttribute('src') !== src) intro.setAttribute('src', src);
      introClip.hidden = false;
    } else if (!introClip.hidden) {
      introClip.hidden = true;
      intro.removeAttribute('src');
    }
    if (frame.session.title && document.title !== frame.session.title) document.title = frame.session.title;
  }

  function remember() {
    if (session.effects !== settings.effects || session.music !== settings.music) {
      settings.effects = session.effects;
      settings.music = session.music;
      store.set('effectsVolume', settings.effects);
      store.set('musicVolume', settings.music);
    }
  }

  // The page closed the game (the player left it from its menu): the window would close.
  function leave() {
    closed = true;
    if (tick !== null) clearTimeout(tick);
    drawPending();
    document.body.classList.add('closed');
  }

  function resize() {
    const dpr = window.devicePixelRatio || 1;
    const w = window.innerWidth;
    const h = window.innerHeight;
    canvas.style.width = `${w}px`;
    canvas.style.height = `${h}px`;
    painter.layout(w, h, dpr, settings.wholeSteps);
    pending = [];
    collect(true);
  }

  // Full screen: F12 and Alt+Enter ask for it; the game's session follows the page.
  function toggleFullScreen() {
    input(() => api.fullScreen(document.fullscreenElement ? 0 : 1));
  }
  function followFullScreen() {
    const on = !!document.fullscreenElement;
    if (session.full === on) return;
    if (session.full) document.documentElement.requestFullscreen().catch(() => api.fullScreen(0));
    else document.exitFullscreen().catch(() => {});
  }

  function scenePoint(e) {
    const box = canvas.getBoundingClientRect();
    return painter.toTwips(e.clientX - box.left, e.clientY - box.top);
  }

  function onKeyDown(e) {
    if (closed) return;
    // The browser's own chords (copy, reload, new tab) stay the browser's.
    if (e.ctrlKey || e.metaKey) return;
    const altEnter = e.altKey && (e.code === 'Enter' || e.code === 'NumpadEnter');
    if (e.code === 'F12' || altEnter) {
      e.preventDefault();
      if (!e.repeat) toggleFullScreen();
      return;
    }
    const vk = api.keyCode(e.code, keys.printed(e), e.getModifierState('NumLock') ? 1 : 0);
    if (vk < 0) return;
    // The name entry types its text; the game still sees the key (no map is live there).
    if (e.target !== entry) e.preventDefault();
    input(() => api.key(vk));
    // A typed letter is drawn at once, not a frame later: the browser shows the canvas as it stands
    // at its next frame, so the press is on screen in that frame whatever the handler's timing.
    drawPending();
  }

  function pause() {
    input(() => api.focusLost());
  }

  function showMenu(e) {
    e.preventDefault();
    const t = (key) => api.textOf(key);
    menu.innerHTML = '';
    const item = (label, checked, onClick) => {
      const b = document.createElement('label');
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.checked = checked;
      box.addEventListener('change', () => {
        onClick(box.checked);
        menu.hidden = true;
      });
      b.append(box, ` ${label}`);
      menu.append(b);
    };
    item(t('window.fullScreen'), !!document.fullscreenElement, () => toggleFullScreen());
    item(t('window.wholeSteps'), settings.wholeSteps, (on) => {
      settings.wholeSteps = on;
      store.set('wholeSteps', on);
      resize();
    });
    const slider = (label, kind, value) => {
      const row = document.createElement('label');
      const s = document.createElement('input');
      s.type = 'range';
      s.min = 0;
      s.max = 100;
      s.step = 5;
      s.value = value;
      s.addEventListener('input', () => input(() => api.volume(kind, Number(s.value))));
      row.append(label, s);
      menu.append(row);
    };
    slider(t('window.effectsVolume'), 0, session.effects);
    slider(t('window.musicVolume'), 1, session.music);
    menu.style.left = `${e.clientX}px`;
    menu.style.top = `${e.clientY}px`;
    menu.hidden = false;
  }

  function listen() {
    window.addEventListener('keydown', onKeyDown);
    canvas.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      menu.hidden = true;
      canvas.setPointerCapture(e.pointerId);
      const [x, y] = scenePoint(e);
      input(() => api.press(x, y));
    });
    canvas.addEventListener('pointermove', (e) => {
      const [x, y] = scenePoint(e);
      input(() => api.move(x, y, e.buttons & 1));
      canvas.title = api.toolTip(x, y);
    });
    canvas.addEventListener('pointerup', (e) => {
      if (e.button !== 0) return;
      const [x, y] = scenePoint(e);
      input(() => api.release(x, y));
    });
    canvas.addEventListener(
      'wheel',
      (e) => {
        e.preventDefault();
        const [x, y] = scenePoint(e);
        // The door counts 120 a notch, positive away from the player; a line is a third of one.
        const delta = e.deltaMode === 1 ? -e.deltaY * 40 : e.deltaMode === 2 ? -e.deltaY * 120 : -e.deltaY * 1.2;
        input(() => api.wheel(x, y, Math.round(delta)));
      },
      { passive: false },
    );
    canvas.addEventListener('contextmenu', showMenu);
    entry.addEventListener('input', () => input(() => api.text(entry.value)));
    // Leaving the page pauses the game: no blow lands while the player is elsewhere.
    document.addEventListener('visibilitychange', () => {
      if (!document.hidden) return;
      pause();
      storage.keepNow();
    });
    window.addEventListener('blur', pause);
    document.addEventListener('fullscreenchange', () => input(() => api.fullScreen(document.fullscreenElement ? 1 : 0)));
    window.addEventListener('resize', resize);
    window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', resize);
    // Leaving the page closes the game as closing the window does, and keeps its folder.
    window.addEventListener('pagehide', (e) => {
      if (e.persisted || closed) return;
      api.close();
      storage.keepNow();
    });
    window.addEventListener('beforeunload', (e) => {
      if (closed || !api.unsaved()) return;
      e.preventDefault();
      e.returnValue = '';
    });
  }

  // The test door: what a test or a bug report drives the page with, in the runner's terms.
  window.tapquest = {
    ready,
    // Called after every repaint of the canvas, when set.
    onPaint: null,
    // Any runner command, answered as the runner answers it; `wait MS` moves the game clock at
    // once, and real time goes on from there.
    run(line) {
      api.advance(gameNow());
      const answer = api.run(String(line));
      rebase();
      afterEvent();
      if (answer.startsWith('error: ')) throw new Error(answer.slice(7));
      return answer;
    },
    dump(name) {
      const answer = api.dump(name ? String(name) : '');
      if (answer.startsWith('error: ')) throw new Error(answer.slice(7));
      return JSON.parse(answer);
    },
    // Resolves when every save and fight written so far is kept in IndexedDB.
    synced: () => storage.synced(),
    // Whether the game folder is kept in IndexedDB (false: only until the tab closes).
    kept: () => storage.kept,
    // An element's rectangle in CSS pixels of the page; null for no such element.
    rect(name) {
      const r = api.rect(String(name)).split(' ').map(Number);
      if (r.length < 4) return null;
      const box = canvas.getBoundingClientRect();
      const [x, y] = painter.toCss(r[0], r[1]);
      const k = painter.scale / 15;
      return { x: box.left + x, y: box.top + y, width: r[2] * k, height: r[3] * k, shown: r[4] === 1 };
    },
  };

  async function main() {
    const params = new URLSearchParams(location.search);
    const seed = params.has('seed') ? Number(params.get('seed')) : -1;
    const [module] = await Promise.all([
      TapquestModule({
        locateFile: (path) => path,
        // The program index.html has compiled while the scripts loaded.
        instantiateWasm(imports, receive) {
          window.tqProgram
            .then((program) => WebAssembly.instantiate(program, imports).then((instance) => receive(instance, program)))
            .catch(failed);
          return {};
        },
      }),
      document.fonts.load('16px "DejaVu Sans"'),
      document.fonts.load('bold 16px "DejaVu Sans"'),
      document.fonts.load('16px "Liberation Mono"'),
      document.fonts.load('bold 16px "Liberation Mono"'),
    ]);
    M = module;
    // The marks say where a load's time goes (scripts/measure-web reads them).
    performance.mark('tq:module');
    bind();
    // The saves and the history come from IndexedDB before the game looks for them.
    storage = new TqStorage(M);
    await storage.mount();
    performance.mark('tq:storage');
    api.start(seed, settings.effects, settings.music);
    performance.mark('tq:started');
    rebase();
    // The pictures are decoded while the game's start menu gets ready (its own 200 ms).
    painter = new TqPainter(canvas, await loadPictures());
    performance.mark('tq:pictures');
    await keys.watch((rows) => input(() => api.letterRows(rows)));
    await document.fonts.ready;
    listen();
    canvas.focus();
    resize();
    storage.start(input);
    afterEvent();
  }

  function failed(e) {
    document.body.classList.add('failed');
    console.error(e);
  }

  main().catch(failed);
})();
