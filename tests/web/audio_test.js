// web/audio.js under node: the media elements' bookkeeping on a stand-in AudioContext whose clock
// the test moves, with files that arrive when the test says.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const TqAudio = require('../../web/audio.js');

const kOpen = 0, kPrev = 1, kPlay = 2, kPause = 3, kStop = 4;
const kWalka1 = 7, kZiemia1 = 9, kPunch1 = 2, kIntro = 20;
const list = {files: {
  'walka1.mid': {url: 'walka1.opus', lengthMs: 30000, kind: 'music', atStart: 3},
  'ziemia1.mid': {url: 'ziemia1.opus', lengthMs: 60000, kind: 'music', atStart: 2},
  'punch1.wav': {url: 'punch1.opus', lengthMs: 250, kind: 'effect', atStart: 1},
  'Intro.mp3': {url: 'Intro.opus', lengthMs: 145191, kind: 'music', atStart: false},
}};

// `late`: the page has no context yet and no gesture has come (attach and unlock are the test's).
// `streamed`: tunes play from a streaming player, as in the page, instead of being decoded.
function world(late, streamed) {
  const w = {nowMs: 0, timers: [], fetches: {}, sources: [], resumes: 0, suspends: 0, decoded: [], inFlight: 0,
             mostInFlight: 0};
  w.ctx = {
    get currentTime() { return w.nowMs / 1000; },
    state: 'suspended', destination: {},
    resume() { w.resumes++; this.state = 'running'; return Promise.resolve(); },
    suspend() { w.suspends++; this.state = 'suspended'; return Promise.resolve(); },
    createGain() { return {gain: {value: 1}, connect() {}}; },
    createBufferSource() {
      const s = {started: null, stopped: false, node: null, connect(n) { s.node = n; }, disconnect() {},
                 start(when, offset) { s.started = offset; }, stop() { s.stopped = true; }};
      w.sources.push(s);
      return s;
    },
    // The "bytes" are the buffer already.
    decodeAudioData(bytes) {
      w.decoded.push(bytes.name);
      w.mostInFlight = Math.max(w.mostInFlight, ++w.inFlight);
      return new Promise((ok) => setImmediate(() => ok(bytes))).finally(() => w.inFlight--);
    },
  };
  w.audio = TqAudio.create({
    context: late ? null : w.ctx, baseUrl: 'media/', unlocked: !late,
    stream: streamed ? (bytes) => {
      const p = {name: bytes.name, started: null, stopped: false, node: null,
                 start(node, offset) { Object.assign(p, {node, started: offset, stopped: false}); w.sources.push(p); },
                 stop() { p.stopped = true; }, disconnect() {}};
      return p;
    } : null,
    fetchBytes(url) { return new Promise((ok) => { w.fetches[url] = ok; }); },
    setTimer(f, ms) { const t = {at: w.nowMs + ms, f}; w.timers.push(t); return t; },
    clearTimer(t) { w.timers = w.timers.filter((x) => x !== t); },
  });
  w.advance = (ms) => {
    const end = w.nowMs + ms;
    for (;;) {
      const due = w.timers.filter((t) => t.at <= end).sort((a, b) => a.at - b.at)[0];
      if (!due) break;
      w.timers = w.timers.filter((t) => t !== due);
      w.nowMs = due.at;
      due.f();
    }
    w.nowMs = end;
  };
  // A file arrives: the buffer is a decoded stand-in of its length.
  w.arrive = async (name, channels) => {
    const f = list.files[name];
    w.fetches['media/' + f.url]({name, duration: f.lengthMs / 1000 + 0.004, numberOfChannels: channels});
    await w.settle();
  };
  // A tune that is decoded rather than streamed is heard once its decoding is done.
  w.play = async (e) => {
    w.audio.send(e, kPlay);
    await w.settle();
  };
  w.settle = async () => {
    for (let i = 0; i < 10; ++i) await new Promise((r) => setImmediate(r));
  };
  w.audio.setList(list);
  for (const [e, name] of [[kWalka1, 'walka1.mid'], [kZiemia1, 'ziemia1.mid'], [kPunch1, 'punch1.wav'],
    [kIntro, 'Intro.mp3'], [5, 'missing.wav']]) {
    w.audio.bind(e, '/work/' + name);
    w.audio.send(e, kOpen);
  }
  return w;
}
const last = (w) => w.sources[w.sources.length - 1];

test('lengths are known at open, before any file arrives; the first files come in order, the later ones wait', () => {
  const w = world();
  assert.deepStrictEqual([w.audio.length(kZiemia1), w.audio.length(kIntro), w.audio.length(5)], [60000, 145191, 0]);
  assert.deepStrictEqual(Object.keys(w.fetches), ['media/punch1.opus', 'media/ziemia1.opus', 'media/walka1.opus']);
  w.audio.send(5, kPlay);
  assert.strictEqual(w.audio.position(5), 0);
});

for (const streamed of [false, true]) {
const how = streamed ? 'streamed' : 'decoded';
test(`${how}: the map tune pauses under a fight and resumes where it was`, async () => {
  const w = world(false, streamed);
  await w.arrive('ziemia1.mid', 2);
  await w.arrive('walka1.mid', 2);
  await w.play(kZiemia1);
  w.advance(12500);
  w.audio.send(kZiemia1, kPause);
  assert.ok(last(w).stopped);
  await w.play(kWalka1);
  w.advance(8000);
  assert.strictEqual(w.audio.position(kZiemia1), 12500);
  assert.strictEqual(w.audio.position(kWalka1), 8000);
  w.audio.send(kWalka1, kStop);
  w.audio.send(kWalka1, kPrev);
  w.audio.send(kZiemia1, kPlay);
  assert.strictEqual(last(w).started, 12.5);
  w.advance(1000);
  assert.strictEqual(w.audio.position(kZiemia1), 13500);
  assert.strictEqual(w.audio.position(kWalka1), 0);
});

test(`${how}: a tune that played to its end stays there until rewound; nothing loops`, async () => {
  const w = world(false, streamed);
  await w.arrive('walka1.mid', 2);
  await w.play(kWalka1);
  w.advance(29999.5);
  assert.strictEqual(w.audio.position(kWalka1), 29999);
  w.advance(1);
  assert.strictEqual(w.audio.position(kWalka1), 30000);
  assert.ok(last(w).stopped);
  const made = w.sources.length;
  w.audio.send(kWalka1, kPlay);
  w.advance(500);
  assert.strictEqual(w.sources.length, made);
  assert.strictEqual(w.audio.position(kWalka1), 30000);
  w.audio.send(kWalka1, kPrev);
  w.audio.send(kWalka1, kPlay);
  assert.strictEqual(last(w).started, 0);
});

test(`${how}: music asked for before it arrived starts where it would be; a late effect stays silent`, async () => {
  const w = world(false, streamed);
  w.audio.send(kIntro, kPlay);
  w.audio.send(kPunch1, kPlay);
  assert.deepStrictEqual(Object.keys(w.fetches).slice(-1), ['media/Intro.opus']);
  w.advance(100);
  await w.arrive('punch1.wav', 1);
  assert.strictEqual(w.sources.length, 0);
  assert.strictEqual(w.audio.position(kPunch1), 100);
  w.advance(2900);
  assert.strictEqual(w.audio.position(kIntro), 3000);
  assert.strictEqual(w.audio.position(kPunch1), 250);
  await w.arrive('Intro.mp3', 2);
  assert.strictEqual(w.sources.length, 1);
  assert.strictEqual(last(w).started, 3);
});
}

test('volumes: an element keeps its own across open; a mono effect sits in the middle', async () => {
  const w = world(false, true);
  w.audio.setVolume(kPunch1, 0.25);
  w.audio.send(kPunch1, kOpen);
  await w.arrive('punch1.wav', 1);
  await w.arrive('ziemia1.mid', 2);
  w.audio.send(kPunch1, kPlay);
  const punch = last(w).node;
  assert.strictEqual(punch.gain.value, 0.25 * 0.5957);
  w.audio.send(kZiemia1, kPlay);
  const tune = last(w).node;
  assert.strictEqual(tune.gain.value, 1);
  w.audio.setVolume(kZiemia1, 0.5);  // while it plays
  w.audio.setVolume(kPunch1, 2);  // beyond the top: full
  assert.deepStrictEqual([tune.gain.value, punch.gain.value], [0.5, 0.5957]);
  w.audio.send(kPunch1, kPrev);
  w.audio.send(kPunch1, kPlay);
  assert.strictEqual(last(w).node, punch);
});

test('the context sleeps after two seconds of silence and wakes for the next sound', async () => {
  const w = world();
  await w.arrive('punch1.wav', 1);
  w.audio.send(kPunch1, kPlay);
  assert.strictEqual(w.ctx.state, 'running');
  w.advance(250 + 1990);
  assert.strictEqual(w.suspends, 0);
  w.advance(100);
  assert.strictEqual(w.suspends, 1);
  w.audio.send(kPunch1, kPrev);
  w.audio.send(kPunch1, kPlay);
  assert.strictEqual(w.ctx.state, 'running');
});

test('before the first gesture no clock runs and nothing is decoded; a tune is decoded only to be heard', async () => {
  for (const streamed of [false, true]) {
    const w = world(true, streamed);
    w.audio.send(kZiemia1, kPlay);
    w.nowMs = 5000;  // the context the page has not made yet runs no clock
    assert.strictEqual(w.audio.position(kZiemia1), 0);
    await w.arrive('punch1.wav', 1);
    await w.arrive('walka1.mid', 2);
    await w.arrive('ziemia1.mid', 2);
    assert.deepStrictEqual([w.decoded, w.sources.length], [[], 0]);
    w.nowMs = 0;
    w.audio.attach(w.ctx);
    await w.settle();
    // The effect, and the tune asked for, which starts from its beginning; the other tune waits.
    assert.deepStrictEqual([...w.decoded].sort(), streamed ? ['punch1.wav'] : ['punch1.wav', 'ziemia1.mid']);
    assert.deepStrictEqual(w.sources.map((p) => p.started), [0]);
    assert.strictEqual(w.audio.loaded('walka1.mid'), streamed);
    w.audio.send(kWalka1, kPlay);
    await w.settle();
    assert.ok(w.audio.loaded('walka1.mid'));
    assert.deepStrictEqual(w.sources.map((p) => p.started), [0, 0]);
  }
});
