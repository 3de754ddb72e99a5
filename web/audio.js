// The game's sound in the browser: the 23 media elements on Web Audio, by the rules of the
// desktop's engine (audio/voice.h). "stop" and "pause" both hold the position, "prev" goes back to
// the start without playing, and a sound that played to its end stays at its length, where "play"
// does nothing until it is rewound; nothing loops. A position runs with the AudioContext's clock,
// so it follows what is heard; a length comes from media.json (tools/sound/web_media.py), so it is
// known the moment a file is opened, whether the file has arrived or not.
//
// The AudioContext comes with the player's first gesture (opening the sound output takes a browser
// a few hundred ms, which would otherwise hold up the start); until then no clock runs, as in a
// context that has not been allowed to start. An effect is decoded once it has arrived; a tune is
// streamed from its bytes as it plays, through a media element (decoding one whole would take close
// to a second and some 35 MB).
//
// Linked into the program with --pre-js: it makes Module.tqAudio, which web/web_media.cpp calls,
// and holds the program's start until media.json is read. Under node it exports the engine alone
// (tests/web/audio_test.js).

var TqAudio = (function () {
  'use strict';

  // A mono sound (every effect) is heard in the middle, 4.5 dB down on each side as the desktop's
  // mixer places it (audio/mixer.cpp, kMiddle); Web Audio would copy it to both sides at full level.
  const kMiddle = 0.5957;
  // Silence after which the context is suspended, as the desktop closes its device (DeviceKeeper).
  const kSleepAfterMs = 2000;
  // The commands, numbered as MediaCommand in core/media.h.
  const kOpen = 0, kPrev = 1, kPlay = 2, kPause = 3, kStop = 4;
  const kElements = 23;

  // `options`: context (an AudioContext or a stand-in; or none until attach()), fetchBytes(url)
  // giving a promise of an ArrayBuffer, baseUrl of the media folder, setTimer/clearTimer
  // (setTimeout's by default), and stream(bytes): a player of a tune's bytes, {start(node,
  // offsetSec), stop(), disconnect()}, made when they arrive. Without `stream` a tune is decoded
  // when it is first played, or on arrival with `decodeMusic` (measure-web-loudness).
  function create(options) {
    let ctx = options.context || null;
    const baseUrl = options.baseUrl || '';
    const setTimer = options.setTimer || ((f, ms) => setTimeout(f, ms));
    const clearTimer = options.clearTimer || ((t) => clearTimeout(t));
    let unlocked = !!options.unlocked;  // a gesture has let the context start
    const stream = options.stream || null;
    let files = {};
    let timer = null;
    const elements = [];
    for (let i = 0; i < kElements; ++i) {
      elements.push({path: '', file: null, playing: false, atMs: 0, sinceMs: 0, source: null, node: null,
                     volume: 1, channelGain: 1});
    }

    const nowMs = () => (ctx ? ctx.currentTime * 1000 : 0);
    const elapsed = (el) => el.atMs + (nowMs() - el.sinceMs);

    // A playing element whose length has passed has ended: it stays at its length.
    function update(el) {
      if (el.playing && elapsed(el) >= el.file.lengthMs) {
        el.playing = false;
        el.atMs = el.file.lengthMs;
        stopSource(el);
      }
    }

    function stopSource(el) {
      const s = el.source;
      if (!s) return;
      el.source = null;
      s.onended = null;
      try {
        s.stop();
      } catch (e) {
        // never started: nothing to stop
      }
      s.disconnect();
    }

    function node(el) {
      if (!el.node) {
        el.node = ctx.createGain();
        el.node.connect(ctx.destination);
      }
      return el.node;
    }

    // Plays the element's file from where the element stands now.
    function startSource(el) {
      if (!ctx) return;
      const offset = elapsed(el) / 1000;
      const player = el.file.player;
      if (player) {
        if (offset >= el.file.lengthMs / 1000) return;
        el.channelGain = el.file.channels === 1 ? kMiddle : 1;
        node(el).gain.value = el.volume * el.channelGain;
        player.start(el.node, offset);
        el.source = player;
        return;
      }
      const buffer = el.file.buffer;
      if (!buffer || offset >= buffer.duration) return;
      el.channelGain = buffer.numberOfChannels === 1 ? kMiddle : 1;
      node(el).gain.value = el.volume * el.channelGain;
      const s = ctx.createBufferSource();
      s.buffer = buffer;
      s.connect(el.node);
      s.onended = () => {
        if (el.source === s) el.source = null;
        schedule();
      };
      s.start(0, offset);
      el.source = s;
    }

    // A file that arrives while its tune is meant to be playing starts at once, where the tune
    // would be by now. An effect that arrives late stays silent: a blow heard a second after it
    // landed is worse than none. Either way the position ran from the "play".
    function arrived(file) {
      if (file.kind !== 'music') return;
      for (const el of elements) {
        if (el.file === file && el.playing && !el.source) {
          update(el);
          if (el.playing) startSource(el);
        }
      }
    }

    function load(file) {
      if (file.buffer || file.bytes || file.loading) return;
      file.loading = true;
      options.fetchBytes(baseUrl + file.url)
          .then(
              (bytes) => {
                file.loading = false;
                if (file.kind === 'music' && stream) {
                  file.player = stream(bytes);
                  arrived(file);
                  return;
                }
                file.bytes = bytes;
                if (wanted(file)) decode(file);
              },
              () => {
                file.loading = false;  // tried again at its next "play"
              });
    }

    // An effect is decoded as soon as it can be; a tune when it is to be heard.
    function wanted(file) {
      return file.kind !== 'music' || !!options.decodeMusic || elements.some((el) => el.file === file && el.playing);
    }

    function decode(file) {
      if (!ctx || !file.bytes || file.decoding) return;
      file.decoding = true;
      ctx.decodeAudioData(file.bytes).then(
          (buffer) => {
            file.decoding = false;
            file.bytes = null;
            file.buffer = buffer;
            arrived(file);
          },
          () => {
            file.decoding = false;
            file.bytes = null;  // fetched and tried again at its next "play"
          });
    }

    function wake() {
      if (ctx && unlocked && ctx.state === 'suspended') ctx.resume();
    }

    // While something plays the context runs and a timer waits for the nearest end; once nothing
    // plays, the context is suspended after kSleepAfterMs unless something starts.
    function schedule() {
      if (timer !== null) clearTimer(timer);
      timer = null;
      let next = Infinity;
      for (const el of elements) {
        if (!el.playing) continue;
        update(el);
        if (el.playing) next = Math.min(next, el.file.lengthMs - elapsed(el));
      }
      if (next < Infinity) {
        wake();
        timer = setTimer(schedule, Math.max(next, 0) + 10);
      } else {
        timer = setTimer(() => {
          timer = null;
          if (ctx && ctx.state === 'running') ctx.suspend();
        }, kSleepAfterMs);
      }
    }

    const engine = {
      // The list of files (media.json); the files the page needs at once are fetched now, in the
      // order of their atStart (the effects first, then the map tunes, then the fight tunes).
      setList(list) {
        files = {};
        for (const name of Object.keys(list.files || {})) {
          files[name] = Object.assign(
              {name: name, buffer: null, bytes: null, player: null, loading: false, decoding: false}, list.files[name]);
        }
        const first = Object.values(files).filter((f) => f.atStart);
        first.sort((a, b) => Number(a.atStart) - Number(b.atStart));
        first.forEach(load);
      },
      // Binds an element to a file; the path's last part names it in the list.
      bind(element, path) {
        if (elements[element]) elements[element].path = String(path);
      },
      send(element, cmd) {
        const el = elements[element];
        if (!el) return;
        if (cmd === kOpen) {
          stopSource(el);
          el.file = files[el.path.split(/[\\/]/).pop()] || null;
          el.playing = false;
          el.atMs = 0;
        } else if (!el.file) {
          return;  // an element whose file could not be opened ignores every command
        } else if (cmd === kPrev) {
          stopSource(el);
          el.playing = false;
          el.atMs = 0;
        } else if (cmd === kPlay) {
          update(el);
          if (el.playing || el.atMs >= el.file.lengthMs) return;
          el.playing = true;
          el.sinceMs = nowMs();
          if (el.file.buffer || el.file.player)
            startSource(el);
          else if (el.file.bytes)
            decode(el.file);
          else
            load(el.file);
        } else if (cmd === kPause || cmd === kStop) {
          update(el);
          if (!el.playing) return;
          el.atMs = elapsed(el);
          el.playing = false;
          stopSource(el);
        }
        schedule();
      },
      // Where the element stands in ms: below its length until it has ended, then its length.
      position(element) {
        const el = elements[element];
        if (!el || !el.file) return 0;
        update(el);
        if (!el.playing) return Math.floor(el.atMs);
        return Math.max(0, Math.min(Math.floor(elapsed(el)), el.file.lengthMs - 1));
      },
      length(element) {
        const el = elements[element];
        return el && el.file ? el.file.lengthMs : 0;
      },
      // Loudness from 0 to 1, kept across "open" as the desktop keeps it.
      setVolume(element, gain) {
        const el = elements[element];
        if (!el) return;
        el.volume = Math.min(Math.max(Number(gain) || 0, 0), 1);
        if (el.node) el.node.gain.value = el.volume * el.channelGain;
      },
      // The context to play on, once the page has made it; no clock ran before it.
      attach(context) {
        if (ctx) return;
        ctx = context;
        for (const f of Object.values(files)) {
          if (wanted(f)) decode(f);
          arrived(f);
        }
        schedule();
      },
      // A gesture has come: the context may start, and does if something plays.
      unlock() {
        unlocked = true;
        if (ctx && ctx.state === 'suspended') ctx.resume();
        schedule();
      },
      // Whether a file has arrived and can be heard (the page's tests, measure-web-loudness).
      loaded(name) {
        return !!(files[name] && (files[name].buffer || files[name].player));
      },
    };
    return engine;
  }

  return {create: create};
})();

if (typeof module === 'object' && module.exports) module.exports = TqAudio;

// In the page: one context for the whole game, made at once (it stays suspended until a gesture),
// the list read before the program starts, and the first pointer press or key unlocking the sound.
if (typeof Module !== 'undefined' && typeof window !== 'undefined' && !Module['tqAudio']) {
  (function () {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;  // no Web Audio: the game runs silent
    const base = Module['tqMediaUrl'] || 'media/';
    // The sounds wait until the start menu takes clicks: the program, its data and the fonts come
    // first, and the start is not slowed by megabytes of tunes nobody hears before a game begins.
    const page = window['tapquest'];
    const started = page && page.ready ? page.ready.then(() => {}) : Promise.resolve();
    const fetchBytes = (url) => started.then(() => fetch(url)).then((r) => {
      if (!r.ok) throw new Error(url + ': ' + r.status);
      return r.arrayBuffer();
    });
    let ctx = null;
    // A tune plays from a media element on its bytes, through the element's gain like an effect.
    const stream = (bytes) => {
      const audio = new Audio();
      audio.preload = 'auto';
      audio.src = URL.createObjectURL(new Blob([bytes], {type: 'audio/ogg; codecs=opus'}));
      let source = null;
      return {
        start(node, offsetSec) {
          if (!source) source = ctx.createMediaElementSource(audio);
          source.disconnect();
          source.connect(node);
          audio.currentTime = offsetSec;
          const playing = audio.play();
          if (playing) playing.catch(() => {});
        },
        stop() {
          audio.pause();
        },
        disconnect() {},
      };
    };
    const engine = TqAudio.create({baseUrl: base, fetchBytes: fetchBytes, stream: stream});
    Module['tqAudio'] = engine;
    const list = fetch(base + 'media.json').then((r) => r.json());

    // One context for the whole game, made at the first gesture. A mouse gives the gesture at its
    // press, a touch screen only when the finger comes up (and Escape never): every one of them is
    // tried until the context has run once.
    const gestures = ['pointerdown', 'pointerup', 'touchend', 'keydown', 'click'];
    const ran = () => {
      if (ctx.state !== 'running') return;
      for (const g of gestures) window.removeEventListener(g, unlock, true);
      ctx.removeEventListener('statechange', ran);
      engine.unlock();
    };
    const unlock = () => {
      if (!ctx) {
        ctx = new Context();
        ctx.addEventListener('statechange', ran);
        engine.attach(ctx);
      }
      engine.unlock();
      // Some browsers open the output only for a sound started inside the gesture itself.
      const s = ctx.createBufferSource();
      s.buffer = ctx.createBuffer(1, 1, ctx.sampleRate);
      s.connect(ctx.destination);
      s.start(0);
      ran();
    };
    for (const g of gestures) window.addEventListener(g, unlock, true);

    // The lengths must be known when the game opens its media, at its start.
    const before = Module['preRun'];
    Module['preRun'] = [].concat(before ? before : [], function () {
      addRunDependency('tq-media-list');
      list.then((l) => engine.setList(l), () => {}).then(() => removeRunDependency('tq-media-list'));
    });
  })();
}
