// What the key a player pressed prints: the browser names the key's place (KeyboardEvent.code);
// where the browser can tell the layout (navigator.keyboard.getLayoutMap), the letter the layout
// puts on that place holds, so Shift and AltGr never change it, as on the desktop; elsewhere the
// character a US keyboard prints there. The core turns place + letter into the game's key code.
'use strict';

// The US keyboard's characters at the places of the typing area.
const TQ_US_PLACES = (() => {
  const places = {
    Backquote: '`', Minus: '-', Equal: '=', BracketLeft: '[', BracketRight: ']', Backslash: '\\',
    Semicolon: ';', Quote: "'", Comma: ',', Period: '.', Slash: '/', IntlBackslash: '\\', Space: ' ',
  };
  for (let c = 65; c <= 90; ++c) places[`Key${String.fromCharCode(c)}`] = String.fromCharCode(c + 32);
  for (let d = 0; d <= 9; ++d) places[`Digit${d}`] = String(d);
  return places;
})();

// The places of the three letter rows, as the Statystyki keyboard shows them.
const TQ_LETTER_ROW_PLACES = [
  'KeyQ', 'KeyW', 'KeyE', 'KeyR', 'KeyT', 'KeyY', 'KeyU', 'KeyI', 'KeyO', 'KeyP', 'BracketLeft', 'BracketRight',
  'KeyA', 'KeyS', 'KeyD', 'KeyF', 'KeyG', 'KeyH', 'KeyJ', 'KeyK', 'KeyL', 'Semicolon', 'Quote',
  'KeyZ', 'KeyX', 'KeyC', 'KeyV', 'KeyB', 'KeyN', 'KeyM', 'Comma', 'Period', 'Slash',
];

class TqKeys {
  constructor() {
    this.layout = null; // Map code -> printed character, when the browser tells it
    this.onLayout = null;
  }

  // Reads the player's layout where the browser offers it, and again when it changes.
  async watch(onLayout) {
    this.onLayout = onLayout;
    const kb = navigator.keyboard;
    if (!kb || typeof kb.getLayoutMap !== 'function') return;
    const read = async () => {
      try {
        this.layout = await kb.getLayoutMap();
        if (this.onLayout) this.onLayout(this.letterRows());
      } catch (e) {
        this.layout = null; // not allowed here (a frame): the US places hold
      }
    };
    await read();
    if (typeof kb.addEventListener === 'function') kb.addEventListener('layoutchange', read);
    window.addEventListener('focus', read);
  }

  // What the key at `code` prints with no modifier; a key name ("Enter", "F1", "ArrowLeft") for a
  // key that prints nothing.
  printed(event) {
    const code = event.code;
    if (this.layout && this.layout.has(code)) return this.layout.get(code);
    if (code in TQ_US_PLACES) return TQ_US_PLACES[code];
    return event.key;
  }

  // The 33 characters the layout puts on the letter rows, one a line, for the core.
  letterRows() {
    return TQ_LETTER_ROW_PLACES.map((code) => (this.layout && this.layout.get(code)) || TQ_US_PLACES[code] || '')
      .join('\n');
  }
}
