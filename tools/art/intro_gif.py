#!/usr/bin/python3
"""Draws the intro's animated picture, data/media/intro.gif: King Gbur's throne room at night,
the court magician Suerdec casting, a portal opening on the floor and a visitor from another
dimension stepping out of it. Looping, 300 × 200 pixels (pixel art drawn at 150 × 100, doubled).

Run: /usr/bin/python3 tools/art/intro_gif.py [--sheet out.png]
"""
import math
import random
import sys
from pathlib import Path

from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pixelart import PALETTE, ROOT, render  # noqa: E402

W, H = 150, 100
SCALE = 2
FRAMES = 60
FRAME_MS = 110
OUT = ROOT / "data" / "media" / "intro.gif"

P = PALETTE

# ---------------------------------------------------------------------------------------------
# Sprites, drawn as pixel maps. Light from the top-left, dark outlines.

KING = [
    "....o.o.o.....",
    "....oGoGo.....",
    "...oGGGGGo....",
    "...oggggGo....",
    "...oSSSSso....",
    "...oSeSesSo...",
    "...oSSSSso....",
    "...oWWWWWo....",
    "..oRWWWWWRo...",
    ".oRRRWWWRRro..",
    ".oRRRRWRRRro..",
    "oRRRRGGRRRrro.",
    "oRSRRRGRRRrSo.",
    "oSSRRRGRRRrSSo",
    ".ooRRRRRRRro..",
    "..oRRRRRRRro..",
    "..orRRRRRrro..",
    "..oddoooddo...",
    "..oddo.oddo...",
    "..oooo.oooo...",
]
KING_LEGEND = {
    "o": "outline", "G": "gold", "g": "gold_dark", "S": "skin", "s": "skin_shade", "e": "outline",
    "W": "white", "R": "red", "r": "red_dark", "d": "bark_dark",
}

THRONE = [
    ".........oo.........",
    "........oGGo........",
    ".......oGggGo.......",
    "......oGGooGGo......",
    ".....oGGRRRRGGo.....",
    ".....oGRRRRRRgo.....",
    "....oGRRRRRRRRgo....",
    "....oGRRRRRRRRgo....",
    "....oGRRRGGRRRgo....",
    "....oGRRGRRGRRgo....",
    "....oGRRRGGRRRgo....",
    "....oGRRRRRRRRgo....",
    "....oGRRRRRRRRgo....",
    "....oGRRRRRRRRgo....",
    "....oGRRRRRRRRgo....",
    "....oGRRRRRRRRgo....",
    "....oGRRRRRRRRgo....",
    "..ooGGRRRRRRRRggoo..",
    "..oGGgRRRRRRRRggGo..",
    "..oGgoRRRRRRRRoggo..",
    "..oGgoRRRRRRRRoggo..",
    "..ooooGGGGGGGGoooo..",
    "...oGGGgggggggggo...",
    "...oGgo......ogGo...",
    "...oGgo......ogGo...",
    "...oooo......oooo...",
]
THRONE_LEGEND = {"o": "outline", "G": "gold", "g": "gold_dark", "R": "accent_dark"}

# The magician faces left, towards the portal; two poses of the arms and staff.
MAGE_UP = [
    "..L...........",
    ".LYL....o.....",
    "..L....oPo....",
    "..b...oPPPo...",
    "..b..oPPPPPo..",
    "..b.oPPpPPPPo.",
    "..b..ooSSSoo..",
    "..b...oSeSo...",
    "..bo..oWWWo...",
    "..bSo.oWWWWo..",
    "..oPPoPWWWPPo.",
    "...oPPPWWPPPo.",
    "....oPPWPPPpo.",
    "....oPPPPPPpo.",
    "....oPPPPPPpo.",
    "...oPPPPPPPPpo",
    "...oPPPPPPPppo",
    "..oPPPPPPPPPpo",
    "..oPPPPPPPPPpo",
    "..oPPPPPPPPPpo",
    "..opPPPPPPPppo",
    "..oooooooooooo",
]
MAGE_DOWN = [
    "..............",
    "........o.....",
    ".......oPo....",
    "......oPPPo...",
    ".L...oPPPPPo..",
    "LYL.oPPpPPPPo.",
    ".L...ooSSSoo..",
    ".b....oSeSo...",
    ".b....oWWWo...",
    ".b....oWWWWo..",
    ".bSooPPWWWPPo.",
    ".boPPPPWWPPPo.",
    ".b.ooPPWPPPpo.",
    ".b..oPPPPPPpo.",
    ".b..oPPPPPPpo.",
    ".b.oPPPPPPPPpo",
    ".b.oPPPPPPPppo",
    ".boPPPPPPPPPpo",
    ".boPPPPPPPPPpo",
    ".boPPPPPPPPPpo",
    ".bopPPPPPPPppo",
    "..oooooooooooo",
]
MAGE_LEGEND = {
    "o": "outline", "P": "purple", "p": "blue_dark", "S": "skin", "e": "outline", "W": "white",
    "b": "bark", "L": "blue_light", "Y": "white",
}

# The visitor: an ordinary young man of our world, in a T-shirt and jeans, a bit lost.
VISITOR = [
    "...oooo...",
    "..oHHHHo..",
    "..oHSSSo..",
    "..oSeSeo..",
    "...oSSo...",
    "..oTTTTo..",
    ".oTTTTTTo.",
    "oSoTTTToSo",
    "oSoTTTToSo",
    ".ooTTTToo.",
    "..oJJJJo..",
    "..oJJoJo..",
    "..oJJoJo..",
    "..oJJoJo..",
    "..oWWoWWo.",
    "..ooo.ooo.",
]
VISITOR_LEGEND = {
    "o": "outline", "H": "hair_dark", "S": "skin", "e": "outline", "T": "accent_light", "J": "blue",
    "W": "white",
}

BANNER = [
    "oooooooo",
    "oRRRRRRo",
    "oRRGGRRo",
    "oRGRRGRo",
    "oRRGGRRo",
    "oRRRRRRo",
    "oRRGGRRo",
    "oRRRRRRo",
    "oRRRRRRo",
    "oRRRRRRo",
    "orRRRRro",
    ".orRRro.",
    "..orro..",
    "...oo...",
]
BANNER_LEGEND = {"o": "outline", "R": "accent_dark", "r": "red_dark", "G": "gold"}


# ---------------------------------------------------------------------------------------------
# Helpers on an RGB float canvas (lists of lists) so light and fades can blend before the
# colours are reduced to the GIF's palette.

def blank():
    return [[(0.0, 0.0, 0.0) for _ in range(W)] for _ in range(H)]


def put(c, x, y, col, a=1.0):
    if 0 <= x < W and 0 <= y < H:
        r, g, b = c[y][x]
        c[y][x] = (r + (col[0] - r) * a, g + (col[1] - g) * a, b + (col[2] - b) * a)


def rect(c, x0, y0, x1, y1, col):
    for y in range(y0, y1):
        for x in range(x0, x1):
            put(c, x, y, col)


def sprite(c, img, ox, oy, alpha=1.0):
    px = img.load()
    for y in range(img.height):
        for x in range(img.width):
            r, g, b, a = px[x, y]
            if a:
                put(c, ox + x, oy + y, (r, g, b), alpha)


def light(c, cx, cy, radius, col, strength):
    """Adds a warm or magic glow falling off with distance."""
    for y in range(max(0, int(cy - radius)), min(H, int(cy + radius) + 1)):
        for x in range(max(0, int(cx - radius)), min(W, int(cx + radius) + 1)):
            d = math.hypot(x - cx, (y - cy) * 1.2) / radius
            if d < 1:
                k = strength * (1 - d) ** 1.5
                r, g, b = c[y][x]
                c[y][x] = (r + col[0] * k, g + col[1] * k, b + col[2] * k)


# ---------------------------------------------------------------------------------------------
# The room.

FLOOR_Y = 64


def draw_room(c):
    # Back wall: stone blocks in offset courses, lit from the top-left.
    for y in range(FLOOR_Y):
        course = y // 7
        for x in range(W):
            bx = (x + (6 if course % 2 else 0)) % 13
            by = y % 7
            if by == 6 or bx == 12:
                col = P["stone_dark"]
            elif by == 0 or bx == 0:
                col = P["stone_light"]
            else:
                col = P["stone"]
            # the room is dim: darken the wall towards the top
            shade = 0.42 + 0.25 * (y / FLOOR_Y)
            put(c, x, y, tuple(v * shade for v in col))
    # A tall arched window with the night sky.
    wx0, wx1, wy0, wy1 = 66, 84, 8, 44
    for y in range(wy0 - 2, wy1 + 2):
        for x in range(wx0 - 2, wx1 + 2):
            cx = (wx0 + wx1 - 1) / 2
            top = wy0 + 9 - math.sqrt(max(0, 81 - (x - cx) ** 2)) if abs(x - cx) <= 9 else wy0 + 9
            if y >= top - 2 and y < wy1 + 2:
                inside = y >= top and wx0 <= x < wx1 and y < wy1
                put(c, x, y, P["blue_dark"] if inside else P["outline"])
    rng = random.Random(7)
    for _ in range(9):
        put(c, rng.randrange(wx0 + 1, wx1 - 1), rng.randrange(wy0 + 6, wy1 - 4), P["white"])
    for y in range(wy0 + 10, wy0 + 16):
        for x in range(77, 84):
            if math.hypot(x - 80, y - wy0 - 13) < 2.8 and math.hypot(x - 81.3, y - wy0 - 12.2) >= 2.2:
                put(c, x, y, P["bone"])
    rect(c, 74, wy0, 76, wy1, P["outline"])      # window bars
    rect(c, wx0, 26, wx1, 27, P["outline"])
    rect(c, wx0 - 3, wy1 + 1, wx1 + 3, wy1 + 3, P["stone_light"])  # sill

    # Banners beside the window.
    banner = render(BANNER, BANNER_LEGEND)
    sprite(c, banner, 52, 6)
    sprite(c, banner, 90, 6)

    # Floor: flagstones in rows that grow towards the viewer.
    y = FLOOR_Y
    row = 0
    while y < H:
        hgt = 4 + row * 2
        for yy in range(y, min(H, y + hgt)):
            for x in range(W):
                bx = (x + row * 7) % 18
                edge = yy == y or bx == 0
                col = P["stone_dark"] if edge else P["stone"]
                put(c, x, yy, tuple(v * (0.5 + 0.04 * row) for v in col))
        y += hgt
        row += 1
    # The red carpet from the throne towards the viewer.
    for yy in range(FLOOR_Y - 2, H):
        t = (yy - FLOOR_Y + 2) / (H - FLOOR_Y + 2)
        x0 = int(30 - 12 * t)
        x1 = int(44 + 12 * t)
        for x in range(x0, x1):
            col = P["gold_dark"] if x in (x0, x1 - 1) else P["accent_dark"]
            put(c, x, yy, tuple(v * 0.8 for v in col))
    # The dais under the throne.
    rect(c, 20, FLOOR_Y - 4, 54, FLOOR_Y, P["stone_light"])
    rect(c, 20, FLOOR_Y - 1, 54, FLOOR_Y, P["stone_dark"])
    rect(c, 24, FLOOR_Y - 7, 50, FLOOR_Y - 4, P["stone_pale"])
    rect(c, 24, FLOOR_Y - 5, 50, FLOOR_Y - 4, P["stone_dark"])


def draw_torch(c, x, y, f):
    rect(c, x, y, x + 3, y + 9, P["bark_dark"])
    rect(c, x + 1, y + 1, x + 2, y + 8, P["bark"])
    rect(c, x - 1, y, x + 4, y + 2, P["stone_dark"])
    rect(c, x - 1, y + 6, x + 4, y + 7, P["stone_dark"])
    # the flame dances between a few shapes
    rng = random.Random(f * 31 + x)
    height = 5 + rng.randrange(3)
    lean = rng.choice((-1, 0, 0, 1))
    for i in range(height):
        wdt = max(1, 3 - i // 2)
        cx = x + 1 + (lean if i > height // 2 else 0)
        col = P["gold"] if i < 2 else (P["accent_light"] if i < height - 1 else P["accent"])
        for dx in range(-(wdt // 2), wdt - wdt // 2):
            put(c, cx + dx, y - 1 - i, col)
    put(c, x + 1, y - 1, P["white"])
    light(c, x + 1, y - 3, 26 + rng.randrange(4), (1.0, 0.62, 0.28), 75)


def portal_amount(f):
    """How open the portal is, 0..1, over the loop."""
    if f < 10:
        return 0.0
    if f < 22:
        return (f - 10) / 12
    if f < 52:
        return 1.0
    return max(0.0, 1 - (f - 52) / 6)


def draw_portal(c, f):
    k = portal_amount(f)
    if k <= 0:
        return
    cx, cy = 98, FLOOR_Y + 9
    # A glowing ring on the floor ...
    rx, ry = 15 * k, 4 * k
    for a in range(0, 360, 3):
        t = math.radians(a)
        x = cx + rx * math.cos(t)
        y = cy + ry * math.sin(t)
        col = P["purple_light"] if (a // 30 + f) % 2 else P["blue_light"]
        put(c, int(round(x)), int(round(y)), col)
    # ... and the upright swirl of light standing on it.
    hx, hy = 10 * k, 20 * k
    for y in range(int(cy - 2 * hy), int(cy) + 1):
        for x in range(int(cx - hx), int(cx + hx) + 1):
            dx = (x - cx) / max(hx, 0.1)
            dy = (y - (cy - hy)) / max(hy, 0.1)
            d = math.hypot(dx, dy)
            if d < 1:
                ang = math.atan2(dy, dx)
                swirl = math.sin(ang * 3 + d * 7 - f * 0.7)
                base = P["purple"] if swirl > 0.3 else (P["blue"] if swirl > -0.4 else P["blue_light"])
                put(c, x, y, base, 0.55 + 0.35 * (1 - d))
    light(c, cx, cy - hy, 40 * k, (0.55, 0.35, 1.0), 90 * k)


def visitor_alpha(f):
    if f < 24:
        return 0.0
    if f < 36:
        return (f - 24) / 12
    if f < 52:
        return 1.0
    return max(0.0, 1 - (f - 52) / 5)


def draw_sparks(c, f, casting):
    if not casting:
        return
    rng = random.Random(f)
    sx, sy = 113, 50
    for i in range(7):
        t = ((f * 0.11 + i / 7) % 1.0)
        x = sx + (98 - sx) * t + rng.uniform(-2, 2)
        y = sy + (FLOOR_Y - 12 - sy) * t - math.sin(t * math.pi) * 10
        put(c, int(x), int(y), P["white"] if i % 2 else P["purple_light"])


def frame(f):
    c = blank()
    draw_room(c)
    draw_torch(c, 10, 26, f)
    draw_torch(c, 124, 26, f + 3)
    sprite(c, render(THRONE, THRONE_LEGEND), 27, FLOOR_Y - 33)
    sprite(c, render(KING, KING_LEGEND), 30, FLOOR_Y - 24)
    # The magician raises his staff while he casts and lowers it once the visitor stands there.
    casting = 4 <= f < 40 and (f // 3) % 2 == 0 or 4 <= f < 24
    mage = render(MAGE_UP if casting else MAGE_DOWN, MAGE_LEGEND)
    sprite(c, mage, 114, FLOOR_Y - 14)
    if casting:
        light(c, 117, FLOOR_Y - 13, 9, (0.5, 0.6, 1.0), 110)
    draw_portal(c, f)
    draw_sparks(c, f, casting and f < 44)
    a = visitor_alpha(f)
    if a > 0:
        sprite(c, render(VISITOR, VISITOR_LEGEND), 93, FLOOR_Y - 8, a)
    if 34 <= f < 37:  # the flash when he is all there
        for y in range(H):
            for x in range(W):
                put(c, x, y, (255, 255, 255), 0.35 if f == 34 else 0.15)
    img = Image.new("RGB", (W, H))
    img.putdata([tuple(max(0, min(255, int(v))) for v in px) for row in c for px in row])
    return img.resize((W * SCALE, H * SCALE), Image.NEAREST)


def main():
    frames = [frame(f) for f in range(FRAMES)]
    # One shared palette for every frame keeps the colours steady from frame to frame.
    strip = Image.new("RGB", (W * SCALE, H * SCALE * FRAMES))
    for i, fr in enumerate(frames):
        strip.paste(fr, (0, i * H * SCALE))
    pal = strip.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    quantised = [fr.quantize(palette=pal, dither=Image.Dither.NONE) for fr in frames]
    OUT.parent.mkdir(parents=True, exist_ok=True)
    quantised[0].save(OUT, save_all=True, append_images=quantised[1:], duration=FRAME_MS, loop=0,
                      optimize=True, disposal=1)
    if "--sheet" in sys.argv:
        sheet_path = sys.argv[sys.argv.index("--sheet") + 1]
        picks = [0, 8, 16, 24, 30, 34, 40, 50, 56]
        sheet = Image.new("RGB", (W * SCALE * 3, H * SCALE * 3))
        for i, p in enumerate(picks):
            sheet.paste(frames[p], ((i % 3) * W * SCALE, (i // 3) * H * SCALE))
        sheet.save(sheet_path)
    print(f"{OUT}: {FRAMES} frames, {FRAMES * FRAME_MS} ms a loop")


if __name__ == "__main__":
    main()
