#!/usr/bin/python3
"""The fight's pictures: the fifteen enemies (enemy/0..14), the two hit flashes (hit/0, hit/1),
the killed and defeated markers (marker/killed, marker/defeated) and the four spell icons
(spell/0..3).

Enemies are 36 x 30 pixels, shown at twice their size above their attack bars; the markers
match them; spell icons are 25 x 17 pixels, shown at their own size beside the spell rows.
Each figure is built from a few shaded shapes on a small canvas: every shape is lit from the
top-left (its upper-left part takes the light tone of its ramp, its lower-right part the dark
one), and a dark outline is drawn round the finished figure so it reads on the green and on
the brown fight. The bestiary runs from the weakest kind to the strongest:

  0 goblin, 1 orc, 2 armoured orc brute, 3 dark elf, 4 giant rat, 5 cave bat, 6 giant spider,
  7 skeleton warrior, 8 lightning-fast zombie, 9 ghoul, 10 vampire, 11 necromancer,
  12 cave troll, 13 dragon, 14 the Black Dragon.

Run with Debian's python3: /usr/bin/python3 tools/art/combat.py [--sheet out.png]
"""
import math
import sys

from PIL import Image

from pixelart import PALETTE, save

W, H = 36, 30


def P(name):
    return PALETTE[name]


# Ramps: (dark, mid, light). Colours outside the shared palette stay close to its families.
SKIN_GOBLIN = (P("grass_dark"), P("grass"), P("grass_light"))
SKIN_ORC = ((78, 98, 46), (108, 132, 62), (142, 164, 88))
IRON = (P("stone_dark"), P("stone"), P("stone_light"))
STEEL = (P("stone"), P("stone_light"), P("stone_pale"))
SKIN_ELF = ((58, 46, 84), (88, 74, 120), (124, 110, 160))
CLOAK_ELF = ((26, 22, 40), (44, 36, 66), (66, 56, 96))
RAT = (P("dirt_dark"), P("dirt"), P("dirt_light"))
BAT = ((54, 36, 52), (84, 58, 80), (116, 86, 108))
SPIDER = ((26, 24, 32), (48, 44, 58), (78, 74, 92))
BONE = (P("bone_shade"), P("bone"), P("white"))
SKIN_ZOMBIE = ((88, 112, 78), (118, 144, 98), (150, 174, 124))
RAGS = ((70, 62, 54), (98, 88, 74), (126, 114, 96))
SKIN_GHOUL = ((90, 104, 126), (124, 140, 164), (164, 178, 200))
CAPE = ((16, 14, 20), (36, 30, 42), (60, 52, 70))
CAPE_LINING = (P("red_dark"), P("red"), P("red_light"))
SKIN_PALE = ((176, 168, 180), (212, 206, 216), (240, 236, 244))
ROBE = ((38, 22, 54), (66, 38, 92), (100, 62, 132))
TROLL = ((86, 90, 72), (116, 122, 98), (150, 156, 126))
WOOD = (P("bark_dark"), P("bark"), P("dirt_light"))
DRAGON = (P("red_dark"), P("red"), P("red_light"))
BELLY = (P("gold_dark"), P("gold"), (248, 226, 140))
BLACK_DRAGON = ((18, 16, 24), (38, 34, 50), (64, 58, 84))
BLACK_BELLY = ((48, 30, 70), (74, 46, 104), (106, 72, 140))
GOLD = (P("gold_dark"), P("gold"), (252, 232, 150))
LEATHER = (P("bark_dark"), P("bark"), P("dirt"))


class Canvas:
    """A grid of RGB colours (None = clear) with lit shapes and an outline."""

    def __init__(self, w=W, h=H):
        self.w, self.h = w, h
        self.px = [[None] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h and c is not None:
            self.px[y][x] = c

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return None

    @staticmethod
    def tone(ramp, light):
        """light > 0 faces the top-left light, < 0 faces away."""
        if light > 0.45:
            return ramp[2]
        if light < -0.35:
            return ramp[0]
        return ramp[1]

    def ellipse(self, cx, cy, rx, ry, ramp):
        for y in range(math.floor(cy - ry), math.ceil(cy + ry) + 1):
            for x in range(math.floor(cx - rx), math.ceil(cx + rx) + 1):
                dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self.set(x, y, self.tone(ramp, -(dx + dy) * 0.75))

    def rect(self, x0, y0, x1, y1, ramp):
        """Inclusive corners."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                tx = (x - x0 + 0.5) / (x1 - x0 + 1) * 2 - 1
                ty = (y - y0 + 0.5) / (y1 - y0 + 1) * 2 - 1
                self.set(x, y, self.tone(ramp, -(tx + ty) * 0.6))

    def poly(self, pts, ramp):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
        for y in range(math.floor(y0), math.ceil(y1) + 1):
            for x in range(math.floor(x0), math.ceil(x1) + 1):
                if inside(pts, x + 0.5, y + 0.5):
                    tx = (x + 0.5 - x0) / max(1, x1 - x0) * 2 - 1
                    ty = (y + 0.5 - y0) / max(1, y1 - y0) * 2 - 1
                    self.set(x, y, self.tone(ramp, -(tx + ty) * 0.6))

    def line(self, x0, y0, x1, y1, c, width=1):
        n = max(round(abs(x1 - x0)), round(abs(y1 - y0)), 1)
        for i in range(n + 1):
            x = x0 + (x1 - x0) * i / n
            y = y0 + (y1 - y0) * i / n
            for ox in range(width):
                for oy in range(width):
                    self.set(round(x) + ox, round(y) + oy, c)

    def dots(self, pts, c):
        for x, y in pts:
            self.set(x, y, c)

    def outline(self, c=None):
        """Rings the figure with the dark outline colour, on the clear pixels next to it."""
        c = c or P("outline")
        ring = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] is None and any(
                        self.get(x + dx, y + dy) not in (None, c)
                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    ring.append((x, y))
        for x, y in ring:
            self.px[y][x] = c

    def mirror(self):
        """Flips left and right (figures are drawn facing left, towards the hero's side)."""
        for row in self.px:
            row.reverse()

    def image(self):
        img = Image.new("RGBA", (self.w, self.h), (0, 0, 0, 0))
        px = img.load()
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] is not None:
                    px[x, y] = (*self.px[y][x], 255)
        return img


def inside(pts, x, y):
    odd = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            odd = not odd
        j = i
    return odd


def eyes(c, pts, colour):
    c.dots(pts, colour)


# --- the bestiary ---------------------------------------------------------------------------

def goblin():
    c = Canvas()
    # legs and feet
    c.rect(14, 22, 15, 27, LEATHER)
    c.rect(19, 22, 20, 27, LEATHER)
    c.rect(12, 27, 15, 28, LEATHER)
    c.rect(19, 27, 22, 28, LEATHER)
    # body in a ragged tunic
    c.poly([(12, 14), (23, 14), (24, 23), (11, 23)], RAGS)
    c.line(12, 23, 23, 23, P("bark_dark"))
    # arms
    c.rect(9, 15, 11, 20, SKIN_GOBLIN)
    c.rect(24, 15, 26, 20, SKIN_GOBLIN)
    # dagger in the right hand
    c.line(8, 20, 8, 13, P("stone_pale"))
    c.line(7, 20, 9, 20, P("gold_dark"))
    c.dots([(8, 21)], P("bark"))
    # big head with long ears
    c.ellipse(17.5, 9, 6, 5.5, SKIN_GOBLIN)
    c.poly([(11, 8), (4, 4), (12, 11)], SKIN_GOBLIN)
    c.poly([(24, 8), (31, 4), (23, 11)], SKIN_GOBLIN)
    eyes(c, [(15, 8), (20, 8)], P("red"))
    eyes(c, [(15, 7), (20, 7)], (250, 230, 90))
    c.line(15, 12, 20, 12, P("leaf_dark"))
    c.dots([(16, 13), (19, 13)], P("white"))
    c.outline()
    return c


def orc():
    c = Canvas()
    c.rect(12, 21, 15, 27, LEATHER)
    c.rect(20, 21, 23, 27, LEATHER)
    c.rect(10, 27, 15, 28, IRON)
    c.rect(20, 27, 25, 28, IRON)
    # broad body with a belt
    c.poly([(9, 11), (26, 11), (25, 22), (10, 22)], SKIN_ORC)
    c.poly([(11, 13), (24, 13), (24, 22), (11, 22)], LEATHER)
    c.rect(10, 19, 25, 20, (P("bark_dark"), P("bark_dark"), P("bark")))
    c.dots([(17, 19), (18, 19), (17, 20), (18, 20)], P("gold"))
    # arms
    c.rect(5, 12, 8, 21, SKIN_ORC)
    c.rect(27, 12, 30, 21, SKIN_ORC)
    # axe
    c.line(4, 22, 4, 4, P("bark"), 2)
    c.poly([(0, 4), (4, 2), (4, 11), (0, 9)], STEEL)
    # head with tusks
    c.ellipse(17.5, 7, 5.5, 5, SKIN_ORC)
    c.rect(12, 3, 23, 4, (P("hair_dark"), P("hair_dark"), P("bark_dark")))
    eyes(c, [(15, 6), (20, 6)], P("red"))
    c.line(15, 10, 20, 10, (40, 50, 24))
    c.dots([(15, 9), (20, 9)], P("bone"))
    c.outline()
    return c


def orc_brute():
    c = Canvas()
    c.rect(11, 21, 15, 27, IRON)
    c.rect(20, 21, 24, 27, IRON)
    c.rect(9, 27, 15, 28, IRON)
    c.rect(20, 27, 26, 28, IRON)
    # plate armour over a wide body
    c.poly([(7, 10), (28, 10), (27, 22), (8, 22)], IRON)
    c.line(17, 11, 17, 21, P("stone_dark"))
    c.dots([(10, 12), (25, 12), (10, 20), (25, 20)], P("stone_pale"))
    # pauldrons
    c.ellipse(7, 11, 4, 3, STEEL)
    c.ellipse(28, 11, 4, 3, STEEL)
    # arms
    c.rect(3, 13, 6, 21, SKIN_ORC)
    c.rect(29, 13, 32, 21, SKIN_ORC)
    # spiked club
    c.line(31, 22, 33, 3, WOOD[1], 2)
    c.ellipse(33, 5, 2.5, 4, WOOD)
    c.dots([(30, 3), (35, 5), (31, 8), (34, 1)], P("stone_pale"))
    # round shield
    c.ellipse(5, 17, 5, 6, (P("dirt_dark"), P("dirt"), P("dirt_light")))
    c.ellipse(5, 17, 1.5, 1.5, STEEL)
    # helmeted head
    c.ellipse(17.5, 6.5, 5.5, 5, SKIN_ORC)
    c.poly([(12, 6), (17.5, 0), (23, 6)], IRON)
    c.rect(12, 5, 23, 6, STEEL)
    eyes(c, [(15, 8), (20, 8)], P("red"))
    c.dots([(15, 11), (20, 11)], P("bone"))
    c.outline()
    return c


def dark_elf():
    c = Canvas()
    # cloak behind
    c.poly([(11, 9), (24, 9), (27, 28), (8, 28)], CLOAK_ELF)
    # legs
    c.rect(15, 21, 16, 27, CLOAK_ELF)
    c.rect(19, 21, 20, 27, CLOAK_ELF)
    # slim body in a dark jerkin with a silver clasp
    c.poly([(13, 10), (22, 10), (21, 21), (14, 21)], (P("blue_dark"), (50, 60, 120), (80, 90, 150)))
    c.dots([(17, 11), (18, 11)], P("stone_pale"))
    # arms; the curved blade raised
    c.rect(10, 11, 12, 18, SKIN_ELF)
    c.rect(23, 11, 25, 17, SKIN_ELF)
    c.line(25, 17, 31, 4, P("stone_pale"))
    c.line(26, 17, 32, 5, P("stone_light"))
    c.line(23, 17, 27, 18, P("gold"))
    # head, white hair, long ears
    c.ellipse(17.5, 6, 4, 4.5, SKIN_ELF)
    c.poly([(13, 2), (22, 2), (23, 12), (21, 5), (14, 5), (12, 12)], (P("stone_pale"), P("white"), P("white")))
    c.poly([(13, 6), (7, 3), (13, 8)], SKIN_ELF)
    c.poly([(22, 6), (28, 3), (22, 8)], SKIN_ELF)
    eyes(c, [(16, 6), (19, 6)], (255, 60, 60))
    c.outline()
    return c


def giant_rat():
    c = Canvas()
    # tail curling back
    for i in range(14):
        x = 28 + i * 0.55
        y = 24 - math.sin(i / 13 * math.pi) * 8
        c.set(round(x), round(y), (200, 140, 130))
    # body
    c.ellipse(18, 21, 11, 6.5, RAT)
    # legs
    c.rect(10, 25, 12, 27, RAT)
    c.rect(22, 25, 24, 27, RAT)
    c.dots([(9, 28), (10, 28), (11, 28), (21, 28), (22, 28), (23, 28)], (200, 140, 130))
    # head and snout
    c.ellipse(8, 18, 5.5, 4.5, RAT)
    c.poly([(4, 16), (0, 20), (5, 21)], RAT)
    c.ellipse(11, 13, 2.5, 2.5, RAT)
    c.dots([(11, 13)], (210, 140, 140))
    c.dots([(0, 20)], P("red_dark"))
    eyes(c, [(5, 17)], P("red"))
    c.dots([(1, 21), (2, 22)], P("white"))
    c.outline()
    return c


def cave_bat():
    c = Canvas()
    # wings spread
    c.poly([(16, 12), (2, 6), (0, 14), (3, 13), (5, 18), (8, 16), (11, 20), (16, 18)], BAT)
    c.poly([(20, 12), (34, 6), (35, 14), (33, 13), (31, 18), (28, 16), (25, 20), (20, 18)], BAT)
    c.line(16, 12, 2, 6, BAT[0])
    c.line(20, 12, 34, 6, BAT[0])
    # body and head
    c.ellipse(18, 16, 4, 5.5, BAT)
    c.ellipse(18, 10, 3.5, 3.2, BAT)
    c.poly([(15, 9), (14, 4), (17, 8)], BAT)
    c.poly([(21, 9), (22, 4), (19, 8)], BAT)
    eyes(c, [(16, 10), (19, 10)], (255, 220, 80))
    c.dots([(17, 12), (19, 12)], P("white"))
    c.dots([(16, 22), (20, 22)], BAT[0])
    c.outline()
    return c


def giant_spider():
    c = Canvas()
    # abdomen and head
    c.ellipse(18, 13, 8, 7, SPIDER)
    c.ellipse(18, 20.5, 4.5, 3.5, SPIDER)
    # red hourglass mark
    c.poly([(16, 9), (20, 9), (18, 13)], (P("red_dark"), P("red"), P("red_light")))
    c.poly([(16, 16), (20, 16), (18, 13)], (P("red_dark"), P("red"), P("red_light")))
    eyes(c, [(16, 20), (17, 21), (19, 21), (20, 20)], (255, 60, 40))
    c.dots([(17, 24), (19, 24)], P("bone"))
    c.outline()
    # eight thin legs drawn over the outline, so the gaps between them stay open: each rises to
    # a knee and comes down to a foot
    leg = (92, 86, 108)
    joint = (140, 132, 158)
    for side in (-1, 1):
        for i, (knee, foot) in enumerate([((7, 6), (1, 17)), ((8, 11), (3, 23)),
                                          ((8, 16), (5, 28)), ((6, 21), (8, 29))]):
            sx, sy = 18 + side * 4, 18 + i
            kx, ky = 18 + side * (18 - knee[0]), knee[1]
            fx, fy = 18 + side * (18 - foot[0]), foot[1]
            c.line(sx, sy, kx, ky, leg)
            c.line(kx, ky, fx, fy, leg)
            c.set(kx, ky, joint)
    return c


def skeleton():
    c = Canvas()
    bone = BONE
    # legs
    c.line(15, 20, 14, 27, bone[1])
    c.line(20, 20, 21, 27, bone[1])
    c.rect(12, 27, 15, 28, bone)
    c.rect(20, 27, 23, 28, bone)
    # pelvis and spine
    c.rect(14, 19, 21, 20, bone)
    c.line(17, 12, 17, 19, bone[1])
    # ribs
    for y in (12, 14, 16):
        c.line(14, y, 21, y, bone[1])
        c.set(14, y + 1, bone[0])
        c.set(21, y + 1, bone[0])
    # arms
    c.line(13, 11, 10, 18, bone[1])
    c.line(22, 11, 25, 17, bone[1])
    # rusty sword and round shield
    c.line(26, 17, 31, 3, P("stone_light"))
    c.line(24, 16, 28, 18, P("dirt_dark"))
    c.ellipse(8, 18, 4.5, 5.5, (P("bark_dark"), P("bark"), P("dirt")))
    c.ellipse(8, 18, 1.5, 1.5, IRON)
    # skull
    c.ellipse(17.5, 6.5, 4.5, 4.5, bone)
    c.rect(15, 10, 20, 11, bone)
    eyes(c, [(15, 6), (16, 6), (19, 6), (20, 6), (15, 7), (20, 7)], P("outline"))
    c.dots([(16, 7), (19, 7)], (255, 80, 40))
    c.dots([(17, 9), (16, 11), (18, 11)], P("outline"))
    c.outline()
    return c


def zombie():
    c = Canvas()
    # speed streaks behind the runner
    for y, x0, x1 in ((9, 26, 34), (14, 28, 35), (19, 27, 33), (24, 29, 35)):
        c.line(x0, y, x1, y, (230, 240, 180))
    # running legs
    c.poly([(14, 19), (18, 19), (14, 27), (10, 27)], RAGS)
    c.poly([(17, 19), (21, 19), (25, 26), (22, 27)], RAGS)
    c.rect(8, 27, 12, 28, SKIN_ZOMBIE)
    c.rect(22, 27, 26, 28, SKIN_ZOMBIE)
    # leaning torso in torn clothes
    c.poly([(10, 9), (20, 9), (22, 20), (12, 20)], RAGS)
    c.dots([(14, 13), (15, 14), (18, 16), (19, 11)], SKIN_ZOMBIE[1])
    # arms reaching forward
    c.poly([(10, 10), (2, 12), (2, 14), (11, 13)], SKIN_ZOMBIE)
    c.poly([(12, 13), (3, 17), (4, 19), (13, 16)], SKIN_ZOMBIE)
    c.dots([(1, 12), (1, 14), (2, 17), (2, 19)], SKIN_ZOMBIE[0])
    # head pushed forward
    c.ellipse(11, 5.5, 4, 4, SKIN_ZOMBIE)
    eyes(c, [(9, 5), (12, 5)], (250, 250, 120))
    c.line(9, 8, 12, 8, P("red_dark"))
    c.dots([(13, 2), (14, 3)], (60, 70, 50))
    c.outline()
    return c


def ghoul():
    c = Canvas()
    # crouching legs
    c.poly([(12, 20), (17, 20), (15, 27), (9, 27)], SKIN_GHOUL)
    c.poly([(19, 20), (24, 20), (27, 27), (21, 27)], SKIN_GHOUL)
    # hunched back
    c.ellipse(19, 15, 9, 7, SKIN_GHOUL)
    c.poly([(11, 18), (27, 18), (25, 22), (13, 22)], (P("stone_dark"), (70, 76, 90), (90, 96, 110)))
    # long arms with claws on the ground
    c.poly([(12, 12), (7, 20), (8, 27), (10, 27), (10, 21), (15, 14)], SKIN_GHOUL)
    c.poly([(25, 12), (30, 20), (30, 27), (28, 27), (27, 21), (22, 14)], SKIN_GHOUL)
    c.dots([(6, 28), (8, 28), (10, 28), (28, 28), (30, 28), (32, 28)], P("bone"))
    # low head with a wide mouth
    c.ellipse(13, 11, 4.5, 4, SKIN_GHOUL)
    eyes(c, [(11, 10), (14, 10)], (255, 240, 120))
    c.line(11, 13, 16, 13, P("outline"))
    c.dots([(12, 14), (14, 14), (16, 14)], P("white"))
    c.dots([(18, 6), (20, 5), (22, 6)], SKIN_GHOUL[0])
    c.outline()
    return c


def vampire():
    c = Canvas()
    # the cape spread like wings, red inside
    c.poly([(17, 7), (3, 12), (1, 28), (8, 24), (12, 28), (17, 24)], CAPE)
    c.poly([(19, 7), (33, 12), (35, 28), (28, 24), (24, 28), (19, 24)], CAPE)
    c.poly([(16, 10), (6, 14), (5, 24), (9, 21), (12, 24), (16, 21)], CAPE_LINING)
    c.poly([(20, 10), (30, 14), (31, 24), (27, 21), (24, 24), (20, 21)], CAPE_LINING)
    # body in a dark coat with a white shirt front
    c.poly([(14, 10), (22, 10), (22, 28), (14, 28)], CAPE)
    c.poly([(16, 10), (20, 10), (18, 17)], SKIN_PALE)
    c.dots([(18, 11), (18, 12)], P("red"))
    # high collar
    c.poly([(12, 4), (15, 9), (14, 11)], CAPE_LINING)
    c.poly([(24, 4), (21, 9), (22, 11)], CAPE_LINING)
    # pale face with slicked hair
    c.ellipse(18, 6, 3.5, 4, SKIN_PALE)
    c.poly([(14, 4), (18, 0), (22, 4), (18, 3)], CAPE)
    eyes(c, [(16, 6), (19, 6)], P("red"))
    c.dots([(17, 9), (19, 9)], P("white"))
    c.line(17, 8, 19, 8, P("red_dark"))
    c.outline()
    return c


def necromancer():
    c = Canvas()
    # staff with a skull and a green glow
    c.line(28, 28, 28, 6, WOOD[1])
    c.ellipse(28, 4, 3, 3, ((120, 220, 120), (150, 250, 150), (200, 255, 200)))
    c.ellipse(28, 4.5, 2, 2, BONE)
    c.dots([(27, 4), (29, 4)], P("outline"))
    # long robe
    c.poly([(13, 9), (22, 9), (26, 28), (9, 28)], ROBE)
    c.line(17, 10, 17, 27, ROBE[0])
    c.rect(12, 18, 23, 19, (P("gold_dark"), P("gold"), P("gold")))
    # sleeves and bony hands
    c.poly([(13, 10), (8, 18), (11, 19), (15, 13)], ROBE)
    c.poly([(22, 10), (27, 16), (25, 18), (20, 13)], ROBE)
    c.dots([(8, 19), (9, 19), (26, 16), (27, 17)], P("bone"))
    # green magic in the free hand
    c.dots([(6, 20), (7, 21), (5, 22), (8, 22), (6, 23)], (150, 250, 150))
    # hood with a hidden face
    c.ellipse(17.5, 6, 5, 5.5, ROBE)
    c.ellipse(17.5, 7, 3, 3.5, ((12, 8, 18), (20, 12, 28), (30, 20, 40)))
    eyes(c, [(16, 7), (19, 7)], (140, 255, 140))
    c.outline()
    return c


def cave_troll():
    c = Canvas()
    # stumpy legs
    c.rect(9, 21, 14, 27, TROLL)
    c.rect(21, 21, 26, 27, TROLL)
    c.rect(7, 27, 14, 28, TROLL)
    c.rect(21, 27, 28, 28, TROLL)
    # huge body, loincloth
    c.ellipse(18, 14, 13, 9, TROLL)
    c.poly([(8, 19), (28, 19), (26, 24), (10, 24)], LEATHER)
    c.ellipse(18, 16, 6, 4, (TROLL[1], TROLL[2], TROLL[2]))
    # arms and a tree-trunk club
    c.rect(1, 10, 5, 22, TROLL)
    c.rect(31, 10, 34, 20, TROLL)
    c.poly([(31, 20), (35, 20), (35, 2), (29, 0), (29, 4)], WOOD)
    c.dots([(31, 5), (33, 9), (32, 14)], P("bark_dark"))
    # small head sunk between the shoulders
    c.ellipse(18, 5, 5, 4.5, TROLL)
    eyes(c, [(16, 4), (20, 4)], (255, 200, 60))
    c.line(15, 7, 21, 7, P("outline"))
    c.dots([(15, 6), (21, 6)], P("bone"))
    c.dots([(12, 10), (24, 11), (10, 15), (26, 16)], TROLL[0])
    c.outline()
    return c


def dragon(body, belly, eye, horn):
    c = Canvas()
    # wing raised behind the body, with its bones
    c.poly([(19, 13), (25, 1), (35, 0), (33, 5), (35, 9), (30, 8), (31, 14), (26, 12), (24, 17)], body)
    c.line(20, 13, 25, 1, body[0])
    c.line(25, 1, 33, 5, body[0])
    c.line(25, 1, 30, 8, body[0])
    # tail curling down to the right
    c.poly([(25, 20), (32, 23), (35, 18), (35, 26), (31, 28), (24, 27)], body)
    c.dots([(35, 17), (34, 18)], horn[1])
    # body, belly and legs
    c.ellipse(21, 20, 8, 6.5, body)
    c.ellipse(17.5, 21.5, 4, 5, belly)
    for y in (19, 22, 25):
        c.line(15, y, 20, y, belly[0])
    c.rect(23, 24, 27, 28, body)
    c.rect(12, 23, 15, 28, body)
    c.dots([(11, 29), (13, 29), (15, 29), (23, 29), (25, 29), (27, 29)], P("bone"))
    # long neck up to the head, which faces the hero on the left
    c.poly([(13, 18), (19, 15), (13, 5), (8, 8)], body)
    c.poly([(13, 17), (16, 16), (11, 8), (9, 10)], belly)
    c.ellipse(9, 6.5, 4.5, 3.8, body)
    c.poly([(6, 4), (0, 6), (0, 8), (6, 9)], body)          # upper jaw
    c.poly([(6, 9), (1, 10), (2, 12), (8, 11)], body)       # lower jaw, open
    c.line(1, 9, 6, 9, P("red_dark"))
    c.dots([(1, 8), (3, 8), (5, 8), (2, 10), (4, 10)], P("white"))
    c.dots([(1, 6)], P("outline"))
    # horns sweeping back and the spines of the neck
    c.poly([(10, 3), (16, 0), (12, 5)], horn)
    c.poly([(8, 3), (11, 0), (9, 4)], horn)
    c.dots([(13, 7), (15, 10), (17, 13)], horn[1])
    eyes(c, [(8, 5), (9, 5)], eye)
    c.outline()
    return c


def red_dragon():
    return dragon(DRAGON, BELLY, (255, 240, 90), BONE)


def black_dragon():
    c = dragon(BLACK_DRAGON, BLACK_BELLY, (120, 255, 210), ((150, 140, 120), (200, 190, 170), (240, 236, 220)))
    # purple spikes down the back of the neck and glowing breath
    c.dots([(14, 8), (16, 11), (18, 14)], (150, 90, 210))
    c.dots([(0, 9), (1, 10), (0, 11)], (150, 255, 220))
    return c


ENEMIES = [goblin, orc, orc_brute, dark_elf, giant_rat, cave_bat, giant_spider, skeleton,
           zombie, ghoul, vampire, necromancer, cave_troll, red_dragon, black_dragon]


# --- hit flashes, markers, spell icons ------------------------------------------------------

def starburst(core, mid, rim, seed):
    """A 32 x 32 burst: long and short rays round a bright core."""
    c = Canvas(32, 32)
    rays = 10
    for i in range(rays):
        a = i / rays * 2 * math.pi + seed
        length = 15.5 if i % 2 == 0 else 11
        spread = 0.3 if i % 2 == 0 else 0.4
        tip = (16 + math.cos(a) * length, 16 + math.sin(a) * length)
        base = [(16 + math.cos(a + spread) * 6, 16 + math.sin(a + spread) * 6),
                (16 + math.cos(a - spread) * 6, 16 + math.sin(a - spread) * 6)]
        c.poly([tip, base[0], (16, 16), base[1]], (rim, mid, mid))
    c.ellipse(16, 16, 7, 7, (mid, mid, core))
    c.ellipse(16, 16, 4.5, 4.5, (core, core, core))
    c.ellipse(15, 15, 2, 2, ((255, 255, 255),) * 3)
    c.outline(rim)
    return c


def killed_marker():
    """A skull over crossed bones where a beaten enemy stood."""
    c = Canvas()
    c.line(8, 12, 27, 27, P("bone"), 2)
    c.line(27, 12, 8, 27, P("bone"), 2)
    for x, y in ((7, 11), (26, 11), (7, 27), (26, 27)):
        c.ellipse(x + 1, y + 1, 2, 2, BONE)
    c.ellipse(17.5, 13, 7, 7, BONE)
    c.rect(14, 18, 21, 21, BONE)
    c.ellipse(15, 13, 2, 2.2, ((28, 20, 16),) * 3)
    c.ellipse(20.5, 13, 2, 2.2, ((28, 20, 16),) * 3)
    c.dots([(17, 17), (18, 17)], P("outline"))
    c.line(15, 20, 20, 20, P("outline"))
    c.dots([(16, 21), (18, 21), (20, 21)], P("outline"))
    c.outline()
    return c


def defeated_marker():
    """A tombstone with a sword laid before it, over the hero's picture (20 x 24)."""
    c = Canvas(20, 24)
    c.rect(3, 21, 16, 22, (P("grass_dark"), P("grass"), P("grass_light")))
    c.ellipse(10, 8, 6, 6, STEEL)
    c.rect(4, 8, 15, 20, STEEL)
    c.line(10, 5, 10, 14, P("stone_dark"))
    c.line(7, 8, 13, 8, P("stone_dark"))
    c.line(1, 20, 18, 17, P("stone_pale"))
    c.line(4, 17, 5, 21, P("gold_dark"))
    c.outline()
    return c


def spell_missile():
    c = Canvas(25, 17)
    for i, x in enumerate(range(2, 13)):
        c.set(x, 8 + (1 if i % 3 == 0 else 0), P("blue_light"))
        c.set(x, 8 - (1 if i % 4 == 1 else 0), P("blue"))
    c.ellipse(17, 8, 5, 4, (P("blue"), P("blue_light"), (220, 230, 255)))
    c.ellipse(16.5, 7.5, 2, 1.5, ((255, 255, 255),) * 3)
    c.dots([(9, 4), (12, 12), (6, 11), (22, 3)], (220, 230, 255))
    c.outline(P("blue_dark"))
    return c


def spell_fireball():
    c = Canvas(25, 17)
    c.poly([(4, 3), (13, 5), (16, 8), (13, 11), (3, 14), (8, 9)], (P("red_dark"), P("red"), P("accent")))
    c.ellipse(16, 8.5, 6, 6, (P("accent_dark"), P("accent"), P("accent_light")))
    c.ellipse(15.5, 8, 3.5, 3.5, (P("gold_dark"), P("gold"), (255, 240, 160)))
    c.dots([(14, 7), (15, 7)], (255, 255, 230))
    c.outline(P("red_dark"))
    return c


def spell_paralysis():
    c = Canvas(25, 17)
    # a purple chain round a frozen bolt
    c.poly([(13, 0), (8, 8), (12, 8), (9, 16), (17, 6), (13, 6), (16, 0)], ((240, 220, 120), (250, 240, 170), (255, 255, 230)))
    for cx in (4, 9, 14, 19):
        c.ellipse(cx + 0.5, 11, 2.5, 1.8, (P("purple"), P("purple_light"), (235, 200, 250)))
    for cx in (4, 9, 14, 19):
        c.set(cx, 11, (60, 30, 80))
        c.set(cx + 1, 11, (60, 30, 80))
    c.outline((60, 30, 80))
    return c


def spell_blessing():
    c = Canvas(25, 17)
    # a golden sword raised in a glow of light
    c.ellipse(12.5, 7, 7, 6.5, ((250, 220, 110), (255, 236, 150), (255, 248, 200)))
    c.ellipse(12.5, 7, 4.5, 4.5, ((255, 244, 180), (255, 250, 214), (255, 255, 240)))
    c.dots([(3, 2), (22, 2), (2, 12), (23, 12)], (255, 246, 190))
    c.line(12, 0, 12, 11, P("stone_pale"))
    c.line(13, 0, 13, 11, P("stone_light"))
    c.line(9, 12, 16, 12, P("gold"))
    c.line(12, 13, 12, 15, P("gold_dark"))
    c.line(13, 13, 13, 15, P("gold_dark"))
    c.dots([(12, 16), (13, 16)], P("gold"))
    c.outline(P("gold_dark"))
    return c


def pictures():
    out = {}
    for i, draw in enumerate(ENEMIES):
        c = draw()
        out[f"enemy/{i}"] = c.image()
    out["hit/0"] = starburst((255, 255, 200), (255, 220, 60), (230, 60, 30), 0.1).image()
    out["hit/1"] = starburst((255, 250, 230), (250, 170, 60), (120, 40, 20), 0.35).image()
    out["marker/killed"] = killed_marker().image()
    out["marker/defeated"] = defeated_marker().image()
    for i, draw in enumerate([spell_missile, spell_fireball, spell_paralysis, spell_blessing]):
        out[f"spell/{i}"] = draw().image()
    return out


def contact_sheet(pics, path, scale=4):
    """All pictures side by side on the two fight grounds, for looking at them."""
    keys = list(pics)
    cols = 6
    cell_w, cell_h = 40 * scale, 36 * scale
    rows = (len(keys) + cols - 1) // cols
    sheet = Image.new("RGBA", (cols * cell_w * 2, rows * cell_h), (40, 32, 24, 255))
    for n, key in enumerate(keys):
        img = pics[key]
        big = img.resize((img.width * scale, img.height * scale), Image.NEAREST)
        for g, ground in enumerate([(0, 192, 0), (128, 64, 0)]):
            x = (n % cols) * cell_w * 2 + g * cell_w
            y = (n // cols) * cell_h
            sheet.paste(Image.new("RGBA", (cell_w - 4, cell_h - 4), (*ground, 255)), (x + 2, y + 2))
            sheet.alpha_composite(big, (x + (cell_w - big.width) // 2, y + (cell_h - big.height) // 2))
    sheet.save(path)


def main(argv):
    pics = pictures()
    if "--sheet" in argv:
        contact_sheet(pics, argv[argv.index("--sheet") + 1])
        return
    for key, img in pics.items():
        save(img, key)


if __name__ == "__main__":
    main(sys.argv[1:])
