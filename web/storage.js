// The game folder in the browser: the six save slots and the typing history, the same files as the
// desktop's, kept in IndexedDB through emscripten's IDBFS. The folder is filled from IndexedDB
// before the game starts and copied back after every write the game reports (a save, a fight or
// the letter training stored in the history). While the save or load panel shows, the page lays a
// download button over each slot that holds a file and an upload control under the preview; the
// game's own save reader decides whether an uploaded file may go into a slot.
'use strict';

class TqStorage {
  // `M`: the game library's module, before the game starts.
  constructor(M) {
    this.M = M;
    this.folder = M.ccall('tq_game_folder', 'string', [], []);
    this.kept = false; // IndexedDB holds the folder
    this.warned = false;
    this.syncing = false;
    this.dirty = false;
    this.waiting = []; // resolvers of synced()
    this.input = null;
    this.panel = null;
  }

  // Mounts the folder and fills it from IndexedDB. Without IndexedDB (some private windows) the
  // folder stays in memory: the game runs all the same, and says so once it has started.
  async mount() {
    const FS = this.M.FS;
    FS.mkdirTree(this.folder);
    // IDBFS takes a missing IndexedDB for a broken program; a browser without one keeps the
    // plain in-memory folder.
    let idb = null;
    try {
      idb = typeof indexedDB === 'undefined' ? null : indexedDB;
    } catch (e) {
      idb = null;
    }
    if (!idb) return;
    try {
      FS.mount(FS.filesystems.IDBFS, {}, this.folder);
    } catch (e) {
      console.warn('tapquest: no IndexedDB file system', e);
      return;
    }
    this.kept = await new Promise((resolve) => {
      try {
        FS.syncfs(true, (err) => {
          if (err) console.warn('tapquest: IndexedDB unavailable', err);
          resolve(!err);
        });
      } catch (e) {
        console.warn('tapquest: IndexedDB unavailable', e);
        resolve(false);
      }
    });
  }

  // The game has started: `input(fn)` runs a call at the game's time, as the page's own input does.
  start(input) {
    const M = this.M;
    this.input = input;
    this.api = {
      panel: M.cwrap('tq_slot_panel', 'string', []),
      path: M.cwrap('tq_slot_path', 'string', ['number']),
      importSlot: M.cwrap('tq_import_slot', 'number', ['number', 'number', 'number']),
      check: M.cwrap('tq_check_save', 'number', ['number', 'number']),
      notice: M.cwrap('tq_notice', null, ['string']),
      text: M.cwrap('tq_text_of', 'string', ['string']),
    };
    M.tqFilesWritten = () => this.written();
    M.ccall('tq_watch_files', null, [], []);
    if (typeof document !== 'undefined') this.build();
    if (!this.kept) this.warn();
  }

  warn() {
    if (this.warned) return;
    this.warned = true;
    this.input(() => this.api.notice('save.web.notKept'));
  }

  // A write is complete. The copy starts once the current event is over, so that every write of
  // one input goes out in one copy.
  written() {
    if (!this.kept) return;
    this.dirty = true;
    if (!this.syncing) setTimeout(() => this.flush(), 0);
  }

  // The page is being hidden or left: the folder goes out now, whatever wrote to it, since no
  // later moment may come.
  keepNow() {
    if (!this.kept) return;
    this.dirty = true;
    this.flush();
  }

  flush() {
    if (this.syncing) return;
    if (!this.dirty || !this.kept) {
      for (const resolve of this.waiting.splice(0)) resolve();
      return;
    }
    this.dirty = false;
    this.syncing = true;
    this.M.FS.syncfs(false, (err) => {
      this.syncing = false;
      if (err) {
        // Full or gone: the game goes on in memory, and the player hears it once.
        console.warn('tapquest: could not keep the game folder in IndexedDB', err);
        this.kept = false;
        this.warn();
      }
      this.flush();
    });
  }

  // Resolves when every write so far is in IndexedDB (at once when nothing is kept there).
  synced() {
    return new Promise((resolve) => {
      this.waiting.push(resolve);
      if (!this.syncing) setTimeout(() => this.flush(), 0);
    });
  }

  // The controls over the panels, made once; `follow` shows and places them.
  build() {
    const t = (key) => this.api.text(key);
    const box = document.createElement('div');
    box.id = 'slot-files';
    box.hidden = true;
    this.downloads = [];
    for (let n = 0; n < 6; ++n) {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'slot-download';
      b.dataset.slot = String(n);
      b.textContent = t('save.web.download');
      b.title = t('save.web.downloadTip').replace('{file}', `save${n}.tqs`);
      b.addEventListener('click', () => this.download(n));
      box.append(b);
      this.downloads.push(b);
    }
    this.upload = document.createElement('button');
    this.upload.type = 'button';
    this.upload.id = 'slot-upload';
    this.upload.textContent = t('save.web.upload');
    this.picker = document.createElement('input');
    this.picker.type = 'file';
    this.picker.accept = '.tqs';
    this.picker.id = 'slot-upload-file';
    this.picker.hidden = true;
    this.upload.addEventListener('click', () => {
      if (!this.panel || this.panel.selected < 0) return;
      this.uploadSlot = this.panel.selected;
      this.picker.value = '';
      this.picker.click();
    });
    this.picker.addEventListener('change', () => {
      const file = this.picker.files && this.picker.files[0];
      if (file) this.take(this.uploadSlot, file);
    });
    box.append(this.upload, this.picker);

    // The question before a slot's game is replaced: the page's own, over the game.
    this.dialog = document.createElement('dialog');
    this.dialog.id = 'slot-replace';
    const question = document.createElement('p');
    const yes = document.createElement('button');
    yes.type = 'button';
    yes.value = 'yes';
    yes.textContent = t('save.web.replaceYes');
    const no = document.createElement('button');
    no.type = 'button';
    no.value = 'no';
    no.textContent = t('save.web.replaceNo');
    const row = document.createElement('div');
    row.append(yes, no);
    this.dialog.append(question, row);
    this.question = question;
    yes.addEventListener('click', () => this.dialog.close('yes'));
    no.addEventListener('click', () => this.dialog.close('no'));
    // The game's keys stay out of the question.
    this.dialog.addEventListener('keydown', (e) => e.stopPropagation());
    document.body.append(box, this.dialog);
    this.box = box;
    window.addEventListener('resize', () => this.follow());
  }

  // After every input and tick: the controls show while the save or load panel does, over its rows.
  follow() {
    if (!this.box) return;
    const p = JSON.parse(this.api.panel());
    const list = p.panel ? window.tapquest.rect(p.list) : null;
    if (!list || !list.shown) {
      this.panel = null;
      // Set only when it changes: setting it again asks the browser for a new frame each tick.
      if (!this.box.hidden) this.box.hidden = true;
      return;
    }
    this.panel = p;
    const [lx, ly, lw] = p.listRect;
    const k = list.width / lw;
    const css = (r) => ({ x: list.x + (r[0] - lx) * k, y: list.y + (r[1] - ly) * k, w: r[2] * k, h: r[3] * k });
    const fontPx = Math.max(9, Math.round(p.rows.length ? p.rows[0][3] * k * 0.55 : 12));
    this.box.style.fontSize = `${fontPx}px`;
    this.downloads.forEach((b, n) => {
      const row = p.rows[n];
      b.hidden = !row || !p.files[n];
      if (b.hidden) return;
      const r = css(row);
      const w = Math.min(r.w * 0.45, fontPx * 5.5);
      const place = { x: r.x + r.w - w - 2, y: r.y + 1, w, h: r.h - 2 };
      Object.assign(b.style, TqStorage.at(place));
    });
    Object.assign(this.upload.style, TqStorage.at(css(p.upload)));
    const chosen = p.selected >= 0;
    this.upload.disabled = !chosen;
    this.upload.title = chosen ? this.api.text('save.web.uploadTip') : this.api.text('save.web.chooseSlot');
    this.box.hidden = false;
  }

  static at(r) {
    return { left: `${r.x}px`, top: `${r.y}px`, width: `${r.w}px`, height: `${r.h}px` };
  }

  // The slot's file, byte for byte, under its own name.
  download(n) {
    const FS = this.M.FS;
    const path = this.api.path(n);
    let bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      return;
    }
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = path.slice(path.lastIndexOf('/') + 1);
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // An uploaded file for slot n: the game's reader judges it first; a slot that holds a game is
  // replaced only when the player says so.
  async take(n, file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const held = this.M.FS.analyzePath(this.api.path(n)).exists;
    if (held && this.withBytes(bytes, (at, size) => this.api.check(at, size))) {
      this.question.textContent = this.api
        .text('save.web.replace')
        .replace('{n}', String(n + 1))
        .replace('{file}', file.name);
      this.dialog.returnValue = '';
      const answer = await new Promise((resolve) => {
        this.dialog.addEventListener('close', () => resolve(this.dialog.returnValue), { once: true });
        this.dialog.showModal();
      });
      if (answer !== 'yes') return;
    }
    // A file the game cannot read is refused here with the game's own notice; the slot is kept.
    this.input(() => this.withBytes(bytes, (at, size) => this.api.importSlot(n, at, size)));
  }

  withBytes(bytes, fn) {
    const at = this.M._malloc(Math.max(1, bytes.length));
    try {
      this.M.HEAPU8.set(bytes, at);
      return fn(at, bytes.length);
    } finally {
      this.M._free(at);
    }
  }
}

if (typeof module !== 'undefined') module.exports = TqStorage;
