// The page's painter against the window's own answers (painter_cases.json, made by
// tools/web/make_painter_cases.cpp from Qt and app/sharp_pictures.cpp): a pressed letter cell's shade is
// exactly Qt's darker(), and pictures scale as the window scales them.
// Run: node --test tests/web/painter_test.js
'use strict';
const assert = require('node:assert');
const test = require('node:test');
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const context = {};
vm.createContext(context);
vm.runInContext(
  `${fs.readFileSync(path.join(__dirname, '../../web/painter.js'), 'utf8')}
   this.tqDarker = tqDarker; this.tqSharpPixels = tqSharpPixels;
   this.tqPremultiply = tqPremultiply;`,
  context,
);
const cases = JSON.parse(fs.readFileSync(path.join(__dirname, 'painter_cases.json'), 'utf8'));

test('darker() gives Qt\'s colour for every case', () => {
  assert.ok(cases.darker.length >= 1000);
  for (const [r, g, b, factor, R, G, B] of cases.darker)
    assert.deepStrictEqual(Array.from(context.tqDarker([r, g, b], factor)), [R, G, B], `${r},${g},${b} darker(${factor})`);
});

for (const c of cases.sharp) {
  test(`${c.key} scaled to ${c.width}x${c.height} as the window scales it`, () => {
    const picture = cases.pictures[c.key];
    const art = { width: picture.width, height: picture.height, premultiplied: context.tqPremultiply(picture.pixels) };
    const got = context.tqSharpPixels(art, c.width, c.height);
    assert.strictEqual(got.length, c.pixels.length);
    // Opaque pixels exactly; a half-covered edge may differ by one step where the two take the
    // alpha back out of the colour with their own rounding.
    for (let i = 0; i < got.length; i += 4) {
      const alpha = c.pixels[i + 3];
      assert.strictEqual(got[i + 3], alpha, `alpha at pixel ${i / 4}`);
      const slack = alpha === 255 ? 0 : alpha === 0 ? 255 : Math.ceil(255 / alpha);
      for (let k = 0; k < 3; ++k)
        assert.ok(Math.abs(got[i + k] - c.pixels[i + k]) <= slack, `channel ${k} at pixel ${i / 4}: ${got[i + k]} vs ${c.pixels[i + k]}`);
    }
  });
}
