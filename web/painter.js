// Turns the core's paint list into pixels on the page's canvas, as the window's painter does
// (app/form1_paint.cpp): the same places, colours, texts, edges and marks, in the same order. The
// scene is drawn in twips under one transform; edges, fills and pictures land on whole device pixels.
'use strict';

const TQ_SCENE_WIDE = 11900;
const TQ_SCENE_HIGH = 8650;
const TQ_BEVEL_LIGHT = [255, 255, 255];
const TQ_BEVEL_DARK = [96, 96, 96];
// Element kinds, bevels and fills as the core numbers them (core/element.h, core/paint_list.h).
const TQ_KIND = { ListBox: 6, Chart: 11 };
const TQ_BEVEL = { None: 0, Raised: 1, Sunken: 2, Pressed: 3 };
const TQ_FILL = { None: 0, Solid: 1, Hatch: 2 };

function tqCss(c) {
  return `rgb(${c[0]},${c[1]},${c[2]})`;
}

// QColor's darker(factor): the colour in HSV (16-bit channels, single-precision arithmetic), its
// value times 100 / factor in whole steps, back to RGB and down to 8 bits the way Qt does it.
function tqDarker(rgb, factor) {
  const f = Math.fround;
  const USHRT = 65535;
  const qRound = (d) => (d >= 0 ? Math.trunc(f(d + 0.5)) : Math.trunc(f(d - 0.5)));
  const div257 = (x) => Math.trunc((x + 128) / 257);
  const [r, g, b] = rgb.map((c) => f((c * 0x101) / USHRT));
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const delta = f(max - min);
  let value = qRound(f(max * USHRT));
  let hue = USHRT;
  let sat = 0;
  if (Math.abs(delta) > 1e-5) {
    sat = qRound(f(f(delta / max) * USHRT));
    let h;
    if (r === max) h = f(f(g - b) / delta);
    else if (g === max) h = f(2 + f(f(b - r) / delta));
    else h = f(4 + f(f(r - g) / delta));
    h = f(h * 60);
    if (h < 0) h = f(h + 360);
    hue = qRound(f(h * 100));
  }
  value = Math.trunc((value * 100) / factor);
  let out;
  if (sat === 0 || hue === USHRT) {
    out = [value, value, value];
  } else {
    const h = hue === 36000 ? 0 : f(hue / 6000);
    const s = f(sat / USHRT);
    const v = f(value / USHRT);
    const i = Math.trunc(h);
    const fr = f(h - i);
    const p = f(v * f(1 - s));
    const q = f(v * f(1 - f(s * fr)));
    const t = f(v * f(1 - f(s * f(1 - fr))));
    const table = [[v, t, p], [q, v, p], [p, v, t], [p, q, v], [t, p, v], [v, p, q]];
    out = table[i].map((x) => qRound(f(x * USHRT)));
  }
  return out.map(div257);
}

// The sharp way of scaling pixel art (app/sharp_pictures.cpp): every scaled pixel is the average of
// the art it covers, as if each art pixel had grown by a whole factor and the result were filtered
// down, in premultiplied alpha. Art pixels stay square; only where two meet is a line mixed.
function tqLineTaps(art, scaled) {
  const taps = [];
  for (let x = 0; x < scaled; ++x) {
    const lo = x * art;
    const hi = lo + art;
    const first = Math.floor(lo / scaled);
    const weights = [];
    for (let i = first; i < art && i * scaled < hi; ++i) {
      const overlap = Math.min(hi, (i + 1) * scaled) - Math.max(lo, i * scaled);
      weights.push(Math.fround(Math.fround(overlap) / Math.fround(art)));
    }
    taps.push({ first, weights });
  }
  return taps;
}

// Straight RGBA bytes in premultiplied alpha, rounded as Qt's qPremultiply rounds them (the window
// scales its pictures in that form).
function tqPremultiply(rgba) {
  const out = new Float32Array(rgba.length);
  for (let i = 0; i < rgba.length; i += 4) {
    const a = rgba[i + 3];
    for (let k = 0; k < 3; ++k) {
      const t = rgba[i + k] * a;
      out[i + k] = (t + (t >> 8) + 0x80) >> 8;
    }
    out[i + 3] = a;
  }
  return out;
}

// The pixels (straight RGBA, row by row) of `art` ({width, height, premultiplied: RGBA floats with
// the colour times alpha}) scaled to width x height the sharp way.
function tqSharpPixels(art, width, height) {
  const src = art.premultiplied;
  const sw = art.width;
  const columns = tqLineTaps(sw, width);
  const rows = tqLineTaps(art.height, height);
  const dst = new Uint8ClampedArray(width * height * 4);
  // One art line mixed from the rows a scaled line covers (single precision, as the window's scaler
  // takes its steps, so both round alike), and the same as bytes for the columns inside one pixel.
  const line = new Float32Array(sw * 4);
  const packed = new Uint8ClampedArray(sw * 4);
  const f = Math.fround;
  const byte = (v) => Math.min(255, Math.max(0, Math.trunc(f(v + 0.5))));
  // Back from premultiplied to the canvas's straight alpha.
  const put = (out, o, red, green, blue, a) => {
    const alpha = byte(a);
    const un = alpha > 0 ? 255 / alpha : 0;
    out[o] = byte(byte(red) * un);
    out[o + 1] = byte(byte(green) * un);
    out[o + 2] = byte(byte(blue) * un);
    out[o + 3] = alpha;
  };
  const rowBytes = width * 4;
  let mixedFor = null;
  for (let y = 0; y < height; ++y) {
    const r = rows[y];
    const at = y * rowBytes;
    if (mixedFor && mixedFor.first === r.first && mixedFor.weights.length === r.weights.length && mixedFor.weights[0] === r.weights[0]) {
      // Inside one art row, as most lines of an enlargement are: the line above again.
      dst.copyWithin(at, at - rowBytes, at);
      continue;
    }
    mixedFor = r;
    line.fill(0);
    for (let k = 0; k < r.weights.length; ++k) {
      const w = r.weights[k];
      const base = (r.first + k) * sw * 4;
      for (let i = 0; i < sw * 4; ++i) line[i] += f(w * src[base + i]);
    }
    for (let i = 0; i < sw * 4; i += 4) put(packed, i, line[i], line[i + 1], line[i + 2], line[i + 3]);
    for (let x = 0; x < width; ++x) {
      const c = columns[x];
      const o = at + x * 4;
      if (c.weights.length === 1) {
        const m = c.first * 4;
        dst[o] = packed[m];
        dst[o + 1] = packed[m + 1];
        dst[o + 2] = packed[m + 2];
        dst[o + 3] = packed[m + 3];
        continue;
      }
      let a = 0, red = 0, green = 0, blue = 0;
      for (let k = 0; k < c.weights.length; ++k) {
        const w = c.weights[k];
        const m = (c.first + k) * 4;
        red = f(red + f(w * line[m]));
        green = f(green + f(w * line[m + 1]));
        blue = f(blue + f(w * line[m + 2]));
        a = f(a + f(w * line[m + 3]));
      }
      put(dst, o, red, green, blue, a);
    }
  }
  return dst;
}

// `art` scaled to width x height device pixels the sharp way, as a canvas to draw.
function tqSharpScaled(art, width, height) {
  const out = new OffscreenCanvas(width, height);
  const octx = out.getContext('2d');
  if (art.width === width && art.height === height) {
    octx.drawImage(art.canvas, 0, 0);
    return out;
  }
  octx.putImageData(new ImageData(tqSharpPixels(art, width, height), width, height), 0, 0);
  return out;
}

class TqPainter {
  constructor(canvas, pictures) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d', { alpha: false });
    this.pictures = pictures; // key -> {canvas, width, height, premultiplied}
    this.sharp = new Map(); // "key|w|h" -> scaled canvas, until the scale changes
    this.dpr = 1;
    this.scale = 1; // CSS pixels per 15 twips
    this.origin = [0, 0]; // the scene's top-left in CSS pixels
    this.hatch = null;
  }

  // Sizes the canvas to its box and works out the scene's scale and place, as the window does on a
  // resize: the scene fits, its aspect kept; whole steps count device pixels.
  layout(cssWidth, cssHeight, dpr, wholeSteps) {
    this.dpr = dpr;
    this.canvas.width = Math.round(cssWidth * dpr);
    this.canvas.height = Math.round(cssHeight * dpr);
    let s = Math.min((cssWidth * 15) / TQ_SCENE_WIDE, (cssHeight * 15) / TQ_SCENE_HIGH);
    if (wholeSteps && s * dpr >= 1) s = Math.floor(s * dpr + 1e-9) / dpr;
    this.scale = s;
    const snap = (v) => Math.round(v * dpr) / dpr;
    this.origin = [snap((cssWidth - (TQ_SCENE_WIDE / 15) * s) / 2), snap((cssHeight - (TQ_SCENE_HIGH / 15) * s) / 2)];
    this.sharp.clear();
  }

  // Scene twips to CSS pixels of the canvas, and back.
  toCss(x, y) {
    const k = this.scale / 15;
    return [this.origin[0] + x * k, this.origin[1] + y * k];
  }
  toTwips(x, y) {
    const k = 15 / this.scale;
    return [(x - this.origin[0]) * k, (y - this.origin[1]) * k];
  }

  // A twips rectangle in whole device pixels: [left, top, width, height].
  device(r) {
    const k = (this.scale / 15) * this.dpr;
    const ox = this.origin[0] * this.dpr;
    const oy = this.origin[1] * this.dpr;
    const l = Math.round(ox + r[0] * k);
    const t = Math.round(oy + r[1] * k);
    const rr = Math.round(ox + (r[0] + r[2]) * k);
    const b = Math.round(oy + (r[1] + r[3]) * k);
    return [l, t, rr - l, b - t];
  }

  twipsTransform() {
    const k = (this.scale / 15) * this.dpr;
    this.ctx.setTransform(k, 0, 0, k, this.origin[0] * this.dpr, this.origin[1] * this.dpr);
  }

  deviceTransform() {
    this.ctx.setTransform(1, 0, 0, 1, 0, 0);
  }

  clipTo(r) {
    const d = this.device(r);
    this.deviceTransform();
    this.ctx.beginPath();
    this.ctx.rect(d[0], d[1], Math.max(0, d[2]), Math.max(0, d[3]));
    this.ctx.clip();
  }

  fill(r, colour) {
    const d = this.device(r);
    this.deviceTransform();
    this.ctx.fillStyle = tqCss(colour);
    this.ctx.fillRect(d[0], d[1], d[2], d[3]);
  }

  // Thin lines from top-left to bottom-right, one device pixel, every eight: Qt's FDiagPattern.
  hatchFill(r, colour) {
    const pat = new OffscreenCanvas(8, 8);
    const pctx = pat.getContext('2d');
    pctx.fillStyle = tqCss(colour);
    for (let i = 0; i < 8; ++i) pctx.fillRect(i, i, 1, 1);
    const d = this.device(r);
    this.deviceTransform();
    this.ctx.fillStyle = this.ctx.createPattern(pat, 'repeat');
    this.ctx.fillRect(d[0], d[1], d[2], d[3]);
  }

  // One-device-pixel lines along the rectangle's edges, as Qt's cosmetic pen draws them.
  hLine(x0, x1, y, colour) {
    this.ctx.fillStyle = tqCss(colour);
    this.ctx.fillRect(x0, y, x1 - x0 + 1, 1);
  }
  vLine(x, y0, y1, colour) {
    this.ctx.fillStyle = tqCss(colour);
    this.ctx.fillRect(x, y0, 1, y1 - y0 + 1);
  }

  bevel(r, sunken) {
    const d = this.device(r);
    this.deviceTransform();
    const [l, t] = d;
    const rr = d[0] + d[2];
    const b = d[1] + d[3];
    const first = sunken ? TQ_BEVEL_DARK : TQ_BEVEL_LIGHT;
    const second = sunken ? TQ_BEVEL_LIGHT : TQ_BEVEL_DARK;
    this.hLine(l, rr, t, first);
    this.vLine(l, t, b, first);
    this.hLine(l, rr, b, second);
    this.vLine(rr, t, b, second);
  }

  outline(o) {
    const ctx = this.ctx;
    ctx.strokeStyle = tqCss(o.c);
    if (o.w === 0) {
      // A cosmetic pen: one device pixel wide, dots one pixel long with two between.
      const d = this.device(o.r);
      this.deviceTransform();
      ctx.lineWidth = 1;
      ctx.setLineDash(o.d ? [1, 2] : []);
      ctx.strokeRect(d[0] + 0.5, d[1] + 0.5, d[2], d[3]);
    } else {
      this.twipsTransform();
      ctx.lineWidth = o.w;
      ctx.setLineDash(o.d ? [o.w, 2 * o.w] : []);
      ctx.strokeRect(o.r[0], o.r[1], o.r[2], o.r[3]);
    }
    ctx.setLineDash([]);
  }

  // Draws a picture into a twips rectangle the sharp way, on whole device pixels.
  picture(key, r) {
    const art = this.pictures.get(key);
    const d = this.device(r);
    if (!art || d[2] <= 0 || d[3] <= 0) return;
    const id = `${key}|${d[2]}|${d[3]}`;
    let scaled = this.sharp.get(id);
    if (!scaled) {
      scaled = tqSharpScaled(art, d[2], d[3]);
      this.sharp.set(id, scaled);
    }
    this.deviceTransform();
    this.ctx.drawImage(scaled, d[0], d[1]);
  }

  font(f) {
    // f: [family, size in twips, bold]
    this.ctx.font = `${f[2] ? 'bold ' : ''}${f[1]}px "${f[0]}"`;
  }

  // Qt's drawText(rect, flags, text): lines broken at '\n' and, when wrapping, at word ends to fit
  // the width; the block centred down the box unless it goes against the top.
  text(t) {
    const ctx = this.ctx;
    this.twipsTransform();
    ctx.fillStyle = tqCss(t.c);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    const m = ctx.measureText('Ag');
    const ascent = m.fontBoundingBoxAscent;
    const lineHeight = ascent + m.fontBoundingBoxDescent;
    const [x, y, w, h] = t.r;
    const lines = [];
    for (const para of t.s.split('\n')) {
      if (!t.w) {
        lines.push(para);
        continue;
      }
      const words = para.match(/\S+\s*|\s+/g) || [''];
      let current = '';
      for (const word of words) {
        const tryLine = current + word;
        if (current !== '' && ctx.measureText(tryLine.trimEnd()).width > w) {
          lines.push(current.trimEnd());
          current = word.trimStart();
        } else {
          current = tryLine;
        }
      }
      lines.push(current.trimEnd());
    }
    let top = t.t ? y : y + (h - lines.length * lineHeight) / 2;
    for (const line of lines) {
      const width = ctx.measureText(line).width;
      const left = t.a === 1 ? x + (w - width) / 2 : t.a === 2 ? x + w - width : x;
      ctx.fillText(line, left, top + ascent);
      top += lineHeight;
    }
  }

  // One element of the paint list, in the window's order: background, picture, bevel, outline,
  // focus mark, dot, rows, thumb, bar fill, caption (and the chart).
  item(it) {
    const ctx = this.ctx;
    if (it.f === TQ_FILL.Solid) this.fill(it.r, it.sh ? tqDarker(it.fc, it.sh) : it.fc);
    else if (it.f === TQ_FILL.Hatch) this.hatchFill(it.r, it.fc);
    if (it.p) this.picture(it.p, it.pr);
    if (it.b) this.bevel(it.r, it.b !== TQ_BEVEL.Raised);
    if (it.b === TQ_BEVEL.Pressed) this.bevel([it.r[0] + 15, it.r[1] + 15, it.r[2] - 30, it.r[3] - 30], true);
    if (it.o) this.outline(it.o);
    if (it.fo) this.outline(it.fo);
    if (it.dot) {
      const dot = it.dot;
      this.twipsTransform();
      const ellipse = (r) => {
        ctx.beginPath();
        ctx.ellipse(r[0] + r[2] / 2, r[1] + r[3] / 2, r[2] / 2, r[3] / 2, 0, 0, 2 * Math.PI);
      };
      ellipse(dot.ring);
      ctx.fillStyle = tqCss(dot.face);
      ctx.fill();
      ctx.lineWidth = (15 / this.scale) / this.dpr;
      ctx.strokeStyle = tqCss(dot.edge);
      ctx.stroke();
      if (dot.ck) {
        ellipse(dot.ce);
        ctx.fillStyle = tqCss(dot.cc);
        ctx.fill();
        ctx.stroke();
      }
    }
    if (it.font) this.font(it.font);
    for (const row of it.rows || []) {
      if (row.h) this.fill(row.r, row.h);
      this.text(row.t);
    }
    for (const box of [it.th, it.bar]) {
      if (!box) continue;
      this.fill(box.r, box.c);
      if (box.b) this.bevel(box.r, box.b !== TQ_BEVEL.Raised);
    }
    if (it.cap) this.text(it.cap);
    if (it.k === TQ_KIND.Chart && it.chart) this.chart(it);
  }

  // The coach's chart, as app/stats_chart.cpp draws it.
  chart(it) {
    const ctx = this.ctx;
    const c = it.chart;
    const [x, y, w, h] = it.r;
    const speed = [36, 84, 196];
    const accuracy = [222, 118, 16];
    const grid = [205, 192, 160];
    this.fill(it.r, c.back);
    this.twipsTransform();
    ctx.lineWidth = 15;
    ctx.strokeStyle = tqCss(c.fore);
    ctx.strokeRect(x, y, w, h);
    const label = (s, r, align, colour) =>
      this.text({ s, r, a: align, t: false, w: false, c: colour });
    if (c.caption) {
      this.text({ s: c.caption, r: it.r, a: 1, t: false, w: true, c: c.fore });
      return;
    }
    const plot = [x + 540, y + 330, w - 1140, h - 630];
    const bottom = plot[1] + plot[3];
    const ceiling = Math.max(1, c.value);
    for (let k = 0; k <= 4; ++k) {
      const ly = bottom - (plot[3] * k) / 4;
      const d = this.device([plot[0], ly, plot[2], 0]);
      this.deviceTransform();
      this.hLine(d[0], d[0] + d[2], d[1], grid);
      label(String(Math.trunc((ceiling * k) / 4)), [x, ly - 120, 480, 240], 2, speed);
      label(`${25 * k}%`, [plot[0] + plot[2] + 60, ly - 120, 540, 240], 0, accuracy);
    }
    const n = c.fights.length;
    const px = (i) => (n < 2 ? plot[0] + plot[2] / 2 : plot[0] + (plot[2] * i) / (n - 1));
    const lines = [
      [c.fights.map((f, i) => [px(i), bottom - plot[3] * Math.min(1, Math.max(0, f[1]) / 100)]), accuracy],
      [c.fights.map((f, i) => [px(i), bottom - plot[3] * Math.min(1, f[0] / ceiling)]), speed],
    ];
    this.twipsTransform();
    for (const [points, colour] of lines) {
      if (n === 0) continue;
      ctx.strokeStyle = tqCss(colour);
      ctx.fillStyle = tqCss(colour);
      ctx.lineWidth = 30;
      ctx.lineCap = 'round';
      ctx.lineJoin = 'round';
      ctx.beginPath();
      if (n === 1) {
        ctx.ellipse(points[0][0], points[0][1], 45, 45, 0, 0, 2 * Math.PI);
        ctx.fill();
        ctx.stroke();
      } else {
        points.forEach(([a, b], i) => (i ? ctx.lineTo(a, b) : ctx.moveTo(a, b)));
        ctx.stroke();
      }
    }
    ctx.lineCap = 'butt';
    // The key to the two lines, above the plot.
    ctx.lineWidth = 30;
    ctx.strokeStyle = tqCss(speed);
    ctx.beginPath();
    ctx.moveTo(plot[0], y + 165);
    ctx.lineTo(plot[0] + 300, y + 165);
    ctx.stroke();
    label(c.speed, [plot[0] + 360, y + 45, 2400, 240], 0, speed);
    this.twipsTransform();
    ctx.strokeStyle = tqCss(accuracy);
    ctx.beginPath();
    ctx.moveTo(plot[0] + 2400, y + 165);
    ctx.lineTo(plot[0] + 2700, y + 165);
    ctx.stroke();
    label(c.accuracy, [plot[0] + 2760, y + 45, 2400, 240], 0, accuracy);
    label(c.older, [plot[0], bottom + 30, plot[2], 240], 0, c.fore);
    label(c.latest, [plot[0], bottom + 30, plot[2], 240], 2, c.fore);
  }

  // Repaints what one answer of the core says changed: black around the scene, the ground, the
  // map's cells or the backdrop, the items, the panels' flashes and the dragged token, all clipped
  // to the damaged rectangles.
  paint(frame) {
    const ctx = this.ctx;
    if (!frame.damage.length) return;
    ctx.save();
    this.deviceTransform();
    ctx.beginPath();
    for (const r of frame.damage) {
      const d = this.device(r);
      ctx.rect(d[0], d[1], d[2], d[3]);
    }
    ctx.clip();
    ctx.fillStyle = 'black';
    ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
    this.clipTo([0, 0, TQ_SCENE_WIDE, TQ_SCENE_HIGH]);
    this.fill([0, 0, TQ_SCENE_WIDE, TQ_SCENE_HIGH], [40, 32, 24]);
    if (frame.cells) {
      for (const [r, key] of frame.cells) {
        if (key) this.picture(key, r);
        else this.fill(r, [0, 0, 0]);
      }
    } else if (frame.backdrop) {
      this.picture(frame.backdrop.p, frame.backdrop.r);
    }
    const drawClipped = (it, fn) => {
      ctx.save();
      this.clipTo(it.c);
      fn(it);
      ctx.restore();
    };
    for (const it of frame.items) drawClipped(it, (i) => this.item(i));
    for (const it of frame.items) if (it.fl) drawClipped(it, (i) => this.outline(i.fl));
    if (frame.drag) this.item(frame.drag);
    ctx.restore();
  }
}
