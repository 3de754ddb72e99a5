"""The picture behind the start menu and the intro: dusk over King Gbur's land, a castle on its
hill, mountains and the forest edge. Drawn procedurally at 264 x 160 pixels (the map's area at
a third of its size), shown scaled up in whole steps."""
import math
import random
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pixelart import PALETTE, save  # noqa: E402

W, H = 264, 160


def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def main():
    rnd = random.Random(1207)
    img = Image.new("RGB", (W, H))
    px = img.load()
    # Sky: deep violet at the top to a warm glow at the horizon, in bands (no smooth gradient).
    top, mid, low = (28, 20, 56), (88, 48, 96), (232, 128, 72)
    for y in range(H):
        t = y / 100
        band = round(t * 12) / 12
        c = lerp(top, mid, band * 2) if band < 0.5 else lerp(mid, low, (band - 0.5) * 2)
        for x in range(W):
            px[x, y] = c
    # Stars in the upper sky.
    for _ in range(70):
        x, y = rnd.randrange(W), rnd.randrange(0, 50)
        px[x, y] = (250, 240, 210) if rnd.random() < 0.3 else (170, 160, 200)
    # The moon, upper right, with a shaded side.
    cx, cy, r = 214, 26, 9
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                px[x, y] = (236, 232, 200) if math.hypot(x - cx + 3, y - cy + 2) > r - 1 or d < r - 2 else (200, 196, 170)
    # Two ranges of mountains, the far one hazy.
    def ridge(base, amp, seed, colour, snow=None):
        r2 = random.Random(seed)
        phase = [r2.random() * 6 for _ in range(3)]
        for x in range(W):
            h = base - amp * (0.55 * math.sin(x / 23 + phase[0]) + 0.3 * math.sin(x / 11 + phase[1])
                              + 0.15 * math.sin(x / 5 + phase[2]))
            for y in range(int(h), H):
                px[x, y] = colour
            if snow and amp > 0:
                for y in range(int(h), min(H, int(h) + 2)):
                    if h < base - amp * 0.45:
                        px[x, y] = snow
    ridge(92, 22, 3, (96, 72, 112), snow=(196, 176, 200))
    ridge(108, 16, 8, (64, 52, 84))
    # The castle on its hill, left of centre.
    hill = lambda x: 112 - 20 * math.exp(-((x - 84) / 26) ** 2)  # noqa: E731
    for x in range(W):
        for y in range(int(hill(x)), H):
            px[x, y] = (44, 60, 48)
    dark = (30, 26, 40)
    def rect(x0, y0, x1, y1, c=dark):
        for y in range(y0, y1):
            for x in range(x0, x1):
                px[x, y] = c
    rect(66, 76, 104, 94)            # the keep's wall
    rect(62, 62, 72, 94)             # left tower
    rect(98, 62, 108, 94)            # right tower
    rect(79, 50, 89, 78)             # the great tower
    for x0 in (62, 66, 70, 98, 102, 106):
        rect(x0, 59, x0 + 2, 62)     # battlements
    for x0 in (79, 83, 87):
        rect(x0, 47, x0 + 2, 50)
    rect(83, 40, 84, 47)             # flag pole
    rect(84, 40, 89, 43, PALETTE["accent"])
    for (wx, wy) in ((66, 68), (102, 68), (83, 56), (83, 64), (74, 82), (94, 82)):
        rect(wx, wy, wx + 2, wy + 3, (252, 208, 96))   # lit windows
    rect(82, 86, 86, 94, (20, 16, 24))                 # the gate
    # The forest edge: a row of tree crowns, then the meadow.
    for x in range(-4, W + 4, 7):
        h = 118 + rnd.randrange(-4, 3)
        for y in range(h, 134):
            w = min(5, (y - h) // 2 + 1)
            for dx in range(-w, w + 1):
                if 0 <= x + dx < W:
                    px[x + dx, y] = PALETTE["leaf_dark"] if (dx + y) % 5 else PALETTE["leaf"]
    for y in range(130, H):
        for x in range(W):
            px[x, y] = PALETTE["grass_dark"] if (x * 7 + y * 3) % 11 else PALETTE["grass"]
    # A dirt road winding from the castle down to the viewer.
    for y in range(94, H):
        mid_x = 84 + (y - 94) * 0.9 + 6 * math.sin(y / 9)
        half = 1 + (y - 94) // 12
        for x in range(int(mid_x - half), int(mid_x + half) + 1):
            if 0 <= x < W and (y > 112 or y < 132):
                if y >= 118 or px[x, y] == (44, 60, 48):
                    px[x, y] = PALETTE["dirt"] if (x + y) % 6 else PALETTE["dirt_light"]
    save(img, "backdrop/title")


if __name__ == "__main__":
    main()
