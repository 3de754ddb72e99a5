// web/storage.js under node: the copying of the game folder out to IndexedDB on a stand-in file
// system whose copies finish when the test says: one copy at a time, none lost, and a browser
// that keeps nothing warned about once.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const TqStorage = require('../../web/storage.js');

const tick = () => new Promise((resolve) => setTimeout(resolve, 5));

// A game library whose IDBFS copies wait in `copies` until the test finishes them.
function world({ opens = true } = {}) {
  const w = { copies: [], notices: [], inputs: 0 };
  w.M = {
    FS: {
      filesystems: { IDBFS: {} },
      mkdirTree() {},
      mount() {},
      syncfs(populate, done) {
        if (populate) done(opens ? null : new Error('no IndexedDB'));
        else w.copies.push(done);
      },
    },
    ccall(name) {
      return name === 'tq_game_folder' ? '/home/web_user/tapquest' : undefined;
    },
    cwrap(name) {
      return (key) => {
        if (name === 'tq_notice') w.notices.push(key);
        return '';
      };
    },
  };
  globalThis.indexedDB = opens === 'missing' ? undefined : {};
  w.storage = new TqStorage(w.M);
  w.start = async () => {
    await w.storage.mount();
    w.storage.start((fn) => {
      ++w.inputs;
      return fn();
    });
  };
  return w;
}

test('writes during a copy are copied once more after it, never alongside it', async () => {
  const w = world();
  await w.start();
  assert.strictEqual(w.storage.kept, true);
  assert.deepStrictEqual(w.notices, []);
  w.M.tqFilesWritten();
  w.M.tqFilesWritten(); // two writes of one input: one copy
  await tick();
  assert.strictEqual(w.copies.length, 1);
  let settled = false;
  w.storage.synced().then(() => (settled = true));
  w.M.tqFilesWritten(); // a save while the first copy runs
  await tick();
  assert.strictEqual(w.copies.length, 1, 'no second copy while one runs');
  w.copies[0](null);
  await tick();
  assert.strictEqual(w.copies.length, 2, 'the later save is copied after');
  assert.strictEqual(settled, false, 'not synced while a write waits in memory');
  w.copies[1](null);
  await tick();
  assert.strictEqual(settled, true);
  assert.strictEqual(w.copies.length, 2);
});

test('a page being left copies at once, without waiting for the event to end', async () => {
  const w = world();
  await w.start();
  w.storage.keepNow();
  assert.strictEqual(w.copies.length, 1);
  w.storage.keepNow(); // hidden, then left: the second waits for the first
  assert.strictEqual(w.copies.length, 1);
  w.copies[0](null);
  assert.strictEqual(w.copies.length, 2);
});

test('synced() with nothing written resolves without a copy', async () => {
  const w = world();
  await w.start();
  await w.storage.synced();
  assert.strictEqual(w.copies.length, 0);
});

test('a browser without IndexedDB runs on in memory, warned once, copying nothing', async () => {
  const w = world({ opens: false });
  await w.start();
  assert.strictEqual(w.storage.kept, false);
  assert.deepStrictEqual(w.notices, ['save.web.notKept']);
  w.M.tqFilesWritten();
  await tick();
  await w.storage.synced();
  assert.strictEqual(w.copies.length, 0);
  assert.deepStrictEqual(w.notices, ['save.web.notKept']);
});

test('a browser with no IndexedDB at all never mounts it', async () => {
  const w = world({ opens: 'missing' });
  let mounted = false;
  w.M.FS.mount = () => (mounted = true);
  await w.start();
  assert.strictEqual(mounted, false);
  assert.strictEqual(w.storage.kept, false);
  assert.deepStrictEqual(w.notices, ['save.web.notKept']);
});

test('a copy that fails stops the copying and warns once', async () => {
  const w = world();
  await w.start();
  w.M.tqFilesWritten();
  await tick();
  w.M.tqFilesWritten();
  w.copies[0](new Error('quota exceeded'));
  await tick();
  assert.strictEqual(w.storage.kept, false);
  assert.deepStrictEqual(w.notices, ['save.web.notKept']);
  assert.strictEqual(w.copies.length, 1, 'nothing more is copied');
  w.M.tqFilesWritten();
  await tick();
  await w.storage.synced();
  assert.strictEqual(w.copies.length, 1);
  assert.deepStrictEqual(w.notices, ['save.web.notKept']);
});
