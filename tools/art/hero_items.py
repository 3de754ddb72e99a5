#!/usr/bin/python3
"""The hero's pictures: the four portraits (portrait/0..3, 41 x 49), the twelve item kinds
(item/0..11), the four empty equipment places (item/empty0..3), the two potions
(potion/life, potion/mana) and the owned-ability seal (marker/owned), 25 x 25 each.

Every picture is built from a few shapes on the shared palette: a figure is drawn on its own
layer, shaded with the light from the top-left (a dark body, the base colour shifted up-left
over it, a light spot), then ringed with the dark outline and laid over its background. The
empty places are the faint rims of four of the items, so a slot shows what belongs there.

Run with Debian's python3: /usr/bin/python3 tools/art/hero_items.py [--sheet out.png]
"""
import math
import sys

from PIL import Image, ImageDraw

from pixelart import PALETTE, save

ITEM = 25
PORTRAIT_W, PORTRAIT_H = 41, 49


def c(name):
    """A palette colour (or an (r, g, b) tuple) as RGBA."""
    rgb = PALETTE[name] if isinstance(name, str) else name
    return (*rgb, 255)


class Layer:
    """A transparent drawing surface with the few shapes the pictures are made of."""

    def __init__(self, w, h):
        self.img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.img)

    def px(self, x, y, colour):
        if 0 <= x < self.img.width and 0 <= y < self.img.height:
            self.img.putpixel((x, y), c(colour))

    def pixels(self, points, colour):
        for x, y in points:
            self.px(x, y, colour)

    def rect(self, x0, y0, x1, y1, colour):
        self.draw.rectangle((x0, y0, x1, y1), fill=c(colour))

    def ellipse(self, x0, y0, x1, y1, colour):
        self.draw.ellipse((x0, y0, x1, y1), fill=c(colour))

    def poly(self, points, colour):
        self.draw.polygon(points, fill=c(colour))

    def line(self, points, colour, width=1):
        self.draw.line(points, fill=c(colour), width=width)

    def ball(self, x0, y0, x1, y1, dark, base, light=None):
        """An ellipse lit from the top-left: a dark rim to the lower right and a light spot."""
        self.ellipse(x0, y0, x1, y1, dark)
        self.ellipse(x0, y0, x1 - 1, y1 - 1, base)
        if light:
            w, h = x1 - x0, y1 - y0
            self.ellipse(x0 + w // 5, y0 + h // 5, x0 + w // 5 + max(1, w // 4), y0 + h // 5 + max(1, h // 4), light)

    def outline(self, colour="outline"):
        """Rings every drawn pixel with the outline colour (4-neighbours, outside the figure)."""
        src = self.img.copy()
        w, h = src.size
        s = src.load()
        for y in range(h):
            for x in range(w):
                if s[x, y][3]:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < w and 0 <= ny < h and s[nx, ny][3] and s[nx, ny][:3] != PALETTE[colour]:
                        self.img.putpixel((x, y), c(colour))
                        break
        return self

    def over(self, base):
        """This layer laid over image `base` (same size)."""
        out = base.copy()
        out.alpha_composite(self.img)
        return out


# --- portraits -------------------------------------------------------------------------------

def backdrop(dark, base, light, seed_points=()):
    """A portrait's background: a darker rim, a lighter glow up-left where the light comes from."""
    bg = Layer(PORTRAIT_W, PORTRAIT_H)
    bg.rect(0, 0, PORTRAIT_W - 1, PORTRAIT_H - 1, dark)
    bg.rect(2, 2, PORTRAIT_W - 3, PORTRAIT_H - 3, base)
    bg.ellipse(-6, -8, 24, 24, light)
    bg.pixels(seed_points, light)
    return bg


def face(f, skin="skin", shade="skin_shade", brows="hair_dark", mouth="accent_dark", beardless=True):
    """Neck, head, ears, eyes, brows, nose and mouth of a head centred on x = 20."""
    f.rect(17, 30, 23, 37, shade)
    f.rect(17, 30, 20, 35, skin)
    f.ball(11, 20, 14, 26, shade, shade)   # ears
    f.ball(26, 20, 29, 26, shade, skin)
    f.ball(12, 12, 29, 33, shade, skin)
    f.pixels([(15, 20), (16, 20), (17, 20), (23, 20), (24, 20), (25, 20)], brows)
    f.pixels([(16, 22), (24, 22)], "outline")     # pupils
    f.pixels([(17, 22), (23, 22)], "white")       # the glint beside them
    f.pixels([(16, 23), (17, 23), (23, 23), (24, 23)], shade)
    f.pixels([(20, 24), (20, 25), (21, 26), (19, 26)], shade)   # nose
    if beardless:
        f.pixels([(18, 29), (19, 29), (20, 29), (21, 29), (22, 29)], mouth)
        f.pixels([(19, 30), (20, 30), (21, 30)], shade)


def torso(f, dark, base, light):
    """Shoulders and chest to the bottom edge."""
    f.ellipse(1, 35, 40, 64, dark)
    f.ellipse(1, 35, 39, 63, base)
    f.ellipse(4, 37, 14, 44, light)


def portrait_warrior():
    """A young fair-haired swordsman in a red tunic, castle stone behind him."""
    bg = backdrop("stone_dark", "stone", "stone_light",
                  [(x, y) for y in range(6, 47, 6) for x in range(28 + (y // 6) % 2 * 3, 39, 6)])
    f = Layer(PORTRAIT_W, PORTRAIT_H)
    torso(f, "accent_dark", "accent", "accent_light")
    f.line([(8, 38), (30, 48)], "bark", 3)             # sword belt across the chest
    f.rect(17, 41, 20, 44, "gold")
    f.rect(18, 42, 19, 43, "gold_dark")
    f.rect(31, 33, 33, 41, "gold_dark")                # the hilt over his shoulder
    f.rect(29, 33, 35, 34, "gold")
    face(f)
    f.ball(11, 8, 30, 20, "gold_dark", "hair_fair", "white")   # short fair hair
    f.poly([(12, 16), (15, 19), (18, 15), (21, 19), (24, 15), (27, 19), (29, 15), (29, 12), (12, 12)], "hair_fair")
    f.pixels([(15, 18), (21, 18), (27, 18), (13, 17)], "gold_dark")
    f.pixels([(16, 20), (15, 20), (17, 20), (23, 20), (24, 20), (25, 20)], "gold_dark")
    return f.outline().over(bg.img)


def portrait_veteran():
    """A black-bearded veteran in a steel helmet and mail, a fur collar, earth behind him."""
    bg = backdrop("dirt_dark", "dirt", "dirt_light")
    f = Layer(PORTRAIT_W, PORTRAIT_H)
    torso(f, "stone_dark", "stone", "stone_light")
    for y in range(40, 49, 2):                         # rings of the mail
        for x in range(3 + (y // 2) % 2, 39, 2):
            f.px(x, y, "stone_dark")
    f.ball(7, 33, 34, 42, "dirt_dark", "dirt_light", "dirt_pale")   # fur collar
    f.pixels([(10, 37), (14, 39), (19, 36), (24, 39), (29, 37), (16, 40), (27, 40)], "dirt")
    face(f, beardless=False)
    # Beard and moustache around the mouth.
    f.poly([(12, 25), (14, 31), (17, 35), (20, 36), (24, 35), (27, 31), (29, 25), (26, 28), (20, 29), (15, 28)], "hair_dark")
    f.pixels([(18, 30), (19, 30), (20, 30), (21, 30), (22, 30)], "accent_dark")
    f.pixels([(16, 31), (22, 33), (25, 30)], "bark_dark")
    # Helmet: a dome cut off at its rim, the rim and the nose guard.
    dome = Layer(PORTRAIT_W, PORTRAIT_H)
    dome.ball(10, 5, 31, 30, "stone_dark", "stone_light", "stone_pale")
    f.img.alpha_composite(dome.img.crop((0, 0, PORTRAIT_W, 17)), (0, 0))
    f.rect(10, 16, 31, 18, "stone_dark")
    f.rect(10, 16, 30, 17, "stone")
    f.rect(19, 18, 21, 25, "stone")
    f.rect(21, 18, 21, 25, "stone_dark")
    f.pixels([(14, 9), (15, 8), (16, 8)], "white")
    # The face shows again below the rim.
    f.pixels([(15, 20), (16, 20), (17, 20), (23, 20), (24, 20), (25, 20)], "hair_dark")
    return f.outline().over(bg.img)


def portrait_ranger():
    """A red-haired huntress in a green cloak with a quiver, the forest behind her."""
    bg = backdrop("leaf_dark", "leaf", "leaf_light",
                  [(x, y) for x in range(27, 39, 4) for y in range(4 + x % 3, 45, 7)])
    f = Layer(PORTRAIT_W, PORTRAIT_H)
    f.ball(8, 10, 33, 44, "red_dark", "accent_dark")    # long hair behind the head
    torso(f, "grass_dark", "grass", "grass_light")
    f.line([(30, 37), (12, 48)], "bark", 2)             # quiver strap
    f.rect(30, 30, 34, 38, "bark")                      # quiver and fletchings
    f.pixels([(30, 29), (32, 28), (34, 29), (31, 27), (33, 27)], "bone")
    f.pixels([(30, 28), (32, 27), (34, 28)], "red")
    face(f, mouth="red")
    f.pixels([(14, 26), (26, 26)], "red_light")         # cheeks
    f.ball(11, 8, 30, 21, "red_dark", "accent_dark", "accent")   # hair over the brow, parted
    f.poly([(12, 15), (16, 18), (20, 14), (25, 18), (29, 15), (29, 12), (12, 12)], "accent_dark")
    f.pixels([(20, 12), (20, 13), (19, 11)], "red_dark")
    f.pixels([(12, 25), (12, 28), (29, 25), (28, 28)], "accent_dark")
    f.pixels([(15, 20), (16, 20), (17, 20), (23, 20), (24, 20), (25, 20)], "red_dark")
    return f.outline().over(bg.img)


def portrait_wizard():
    """An old wizard with a white beard under a purple hood, a starry night behind him."""
    bg = backdrop("blue_dark", "blue_dark", "blue",
                  [(31, 6), (36, 13), (33, 22), (38, 31), (29, 40), (6, 38), (4, 30)])
    f = Layer(PORTRAIT_W, PORTRAIT_H)
    torso(f, "blue_dark", "purple", "purple_light")
    f.pixels([(9, 43), (31, 45), (27, 40), (13, 47)], "gold")          # stars on the robe
    f.ball(7, 5, 34, 38, "blue_dark", "purple", "purple_light")        # hood
    f.ellipse(12, 11, 29, 33, "outline")
    face(f, brows="white", beardless=False)
    # Bushy white brows and the long beard down over the robe.
    f.pixels([(14, 19), (15, 19), (16, 19), (24, 19), (25, 19), (26, 19), (14, 20), (26, 20)], "white")
    f.poly([(12, 25), (14, 36), (17, 44), (20, 47), (23, 44), (26, 36), (29, 25), (25, 28), (20, 29), (15, 28)], "bone")
    f.line([(16, 32), (18, 41)], "bone_shade")
    f.line([(23, 32), (22, 42)], "bone_shade")
    f.line([(20, 31), (20, 45)], "white")
    f.pixels([(18, 29), (19, 29), (20, 29), (21, 29), (22, 29)], "white")  # moustache
    f.pixels([(17, 30), (23, 30)], "bone_shade")
    f.pixels([(16, 24), (25, 24)], "skin_shade")                          # wrinkles
    return f.outline().over(bg.img)


# --- items -----------------------------------------------------------------------------------

def item_layer():
    return Layer(ITEM, ITEM)


def sword():
    f = item_layer()
    f.line([(7, 17), (20, 4)], "stone_light", 3)         # blade
    f.line([(8, 17), (21, 4)], "stone", 1)
    f.line([(7, 16), (19, 4)], "stone_pale", 1)
    f.px(21, 3, "stone_pale")
    f.line([(4, 14), (10, 20)], "gold_dark", 2)          # cross guard
    f.line([(4, 14), (9, 19)], "gold", 1)
    f.line([(3, 21), (6, 18)], "bark", 2)                # grip
    f.rect(1, 21, 3, 23, "gold")                         # pommel
    f.px(1, 21, "white")
    return f.outline()


def axe():
    f = item_layer()
    f.line([(4, 22), (17, 5)], "bark", 2)
    f.line([(4, 21), (16, 5)], "dirt_light", 1)
    f.poly([(13, 4), (20, 1), (23, 6), (22, 12), (18, 14), (16, 9)], "stone")   # the head
    f.poly([(20, 1), (23, 6), (22, 12), (21, 11), (21, 5)], "stone_pale")      # its sharp edge
    f.pixels([(15, 7), (16, 8), (17, 6)], "stone_dark")
    f.rect(14, 6, 16, 8, "stone_dark")
    f.pixels([(5, 19), (6, 18), (7, 17)], "accent")      # a red wrap on the handle
    return f.outline()


def mace():
    f = item_layer()
    f.line([(4, 21), (13, 11)], "bark", 2)
    f.line([(4, 20), (12, 11)], "dirt_light", 1)
    f.rect(2, 20, 5, 23, "gold_dark")
    f.pixels([(12, 12), (13, 11)], "gold")
    f.pixels([(17, 2), (23, 8), (17, 14), (11, 8), (21, 4), (21, 12), (13, 4), (13, 12)], "stone_light")  # spikes
    f.ball(12, 3, 22, 13, "stone_dark", "stone", "stone_pale")
    f.pixels([(16, 8), (18, 8), (17, 7), (17, 9)], "stone_dark")
    return f.outline()


def vest(body_dark, body, body_light):
    """The shape every armour shares: shoulders, arm holes, a waist."""
    f = item_layer()
    f.poly([(5, 3), (9, 2), (12, 6), (15, 2), (19, 3), (21, 9), (19, 11), (19, 22), (5, 22), (5, 11), (3, 9)], body_dark)
    f.poly([(5, 3), (9, 2), (12, 6), (15, 2), (18, 3), (20, 9), (18, 10), (18, 21), (6, 21), (6, 10), (4, 9)], body)
    f.poly([(6, 4), (9, 3), (10, 6), (8, 10), (7, 14), (6, 10)], body_light)
    return f


def leather_vest():
    f = vest("dirt_dark", "dirt", "dirt_light")
    for y in range(8, 20, 3):                          # laces
        f.pixels([(11, y), (13, y), (12, y + 1)], "bark_dark")
    f.line([(12, 6), (12, 21)], "dirt_dark")
    f.rect(6, 19, 18, 20, "bark")
    f.rect(11, 19, 13, 20, "gold")
    return f.outline()


def chain_mail():
    f = vest("stone_dark", "stone", "stone_light")
    for y in range(5, 22, 2):
        for x in range(5 + (y // 2) % 2, 20, 2):
            if f.img.getpixel((x, y))[3]:
                f.px(x, y, "stone_dark" if x > 10 else "stone_pale")
    f.line([(9, 2), (12, 6), (15, 2)], "stone_pale")
    f.rect(6, 19, 18, 20, "bark")
    return f.outline()


def plate_armour():
    f = vest("stone", "stone_light", "stone_pale")
    f.line([(12, 7), (12, 21)], "stone")                  # the ridge
    f.line([(11, 8), (11, 20)], "white")
    f.line([(6, 14), (18, 14)], "stone")
    f.line([(9, 2), (12, 6), (15, 2)], "gold")
    f.rect(6, 20, 18, 21, "gold_dark")
    f.rect(6, 20, 17, 20, "gold")
    f.pixels([(4, 9), (20, 9), (5, 3), (19, 3)], "gold")
    return f.outline()


def amulet():
    f = item_layer()
    for x, y in ((5, 3), (5, 5), (6, 7), (7, 9), (8, 11), (10, 12), (19, 3), (19, 5), (18, 7), (17, 9), (16, 11), (14, 12)):
        f.px(x, y, "gold")
    f.pixels([(5, 4), (6, 6), (7, 8), (9, 11), (19, 4), (18, 6), (17, 8), (15, 11)], "gold_dark")
    f.ball(7, 12, 17, 22, "gold_dark", "gold")
    f.ball(9, 14, 15, 20, "red_dark", "red", "red_light")
    f.px(10, 15, "white")
    return f.outline()


def ring():
    f = item_layer()
    f.ball(4, 8, 20, 22, "gold_dark", "gold", "white")
    # The hole is cut out so the band reads as a ring on any background.
    hole = Image.new("L", (ITEM, ITEM), 0)
    ImageDraw.Draw(hole).ellipse((8, 12, 16, 18), fill=255)
    f.img.paste((0, 0, 0, 0), mask=hole)
    f.rect(9, 2, 15, 9, "gold_dark")
    f.ball(8, 1, 15, 8, "blue_dark", "blue", "blue_light")
    f.px(10, 3, "white")
    return f.outline()


def talisman():
    f = item_layer()
    f.line([(12, 1), (12, 5)], "bark")
    f.ball(9, 4, 15, 8, "stone", "stone_light")
    f.poly([(12, 7), (19, 14), (12, 23), (5, 14)], "purple")         # a crystal heart of two hues
    f.poly([(12, 7), (12, 23), (5, 14)], "red")
    f.poly([(12, 7), (19, 14), (12, 23)], "blue")
    f.poly([(9, 11), (12, 8), (11, 13)], "red_light")
    f.poly([(13, 9), (16, 12), (13, 13)], "blue_light")
    f.px(9, 12, "white")
    return f.outline()


def spellbook():
    f = item_layer()
    f.rect(6, 3, 20, 22, "bone_shade")                       # pages
    f.rect(6, 3, 19, 21, "bone")
    f.rect(3, 2, 18, 22, "blue_dark")                        # cover
    f.rect(3, 2, 17, 21, "blue")
    f.rect(3, 2, 5, 21, "blue_dark")                         # spine
    f.pixels([(6, 3), (7, 3), (6, 4), (17, 3), (16, 3), (17, 4), (6, 20), (6, 19), (7, 20), (17, 20), (16, 20), (17, 19)], "gold")
    f.ball(8, 8, 14, 15, "gold_dark", "gold")                # the rune on the cover
    f.ball(10, 10, 12, 13, "blue_dark", "blue_light")
    return f.outline()


def orb():
    f = item_layer()
    f.poly([(6, 22), (18, 22), (15, 17), (9, 17)], "gold_dark")   # stand
    f.poly([(7, 21), (17, 21), (14, 17), (10, 17)], "gold")
    f.ball(4, 1, 20, 17, "blue_dark", "purple", "purple_light")
    f.ellipse(9, 6, 14, 11, "blue")
    f.pixels([(7, 4), (8, 4), (7, 5)], "white")
    f.pixels([(12, 7), (11, 8), (13, 9)], "blue_light")
    return f.outline()


def staff():
    f = item_layer()
    f.line([(4, 23), (15, 8)], "bark", 2)
    f.line([(4, 22), (14, 8)], "dirt_light", 1)
    f.pixels([(8, 18), (9, 17), (11, 14), (12, 13)], "gold")
    f.poly([(14, 9), (13, 6), (16, 4), (19, 6), (17, 10)], "bark_dark")      # the claw holding the gem
    f.poly([(17, 1), (21, 3), (20, 8), (16, 7), (15, 3)], "blue")
    f.poly([(17, 1), (15, 3), (16, 7), (17, 5)], "blue_light")
    f.px(17, 2, "white")
    return f.outline()


ITEMS = [sword, axe, mace, leather_vest, chain_mail, plate_armour, amulet, ring, talisman, spellbook, orb, staff]


def empty_place(item):
    """The faint rim of an item's shape: what belongs in an empty equipment place."""
    shape = item().img
    out = Image.new("RGBA", (ITEM, ITEM), (0, 0, 0, 0))
    s = shape.load()
    rim = (120, 104, 84, 255)
    for y in range(ITEM):
        for x in range(ITEM):
            if not s[x, y][3]:
                continue
            inside = all(
                0 <= x + dx < ITEM and 0 <= y + dy < ITEM and s[x + dx, y + dy][3]
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if not inside:
                out.putpixel((x, y), rim)
    return out


# --- potions and the seal --------------------------------------------------------------------

def potion(dark, base, light):
    f = item_layer()
    f.rect(10, 1, 14, 4, "dirt_light")                  # cork
    f.rect(13, 1, 14, 4, "dirt")
    f.rect(9, 5, 15, 9, (200, 220, 232))               # neck
    f.rect(14, 5, 15, 9, (150, 170, 190))
    f.ball(4, 8, 21, 24, (150, 170, 190), (200, 220, 232))   # the glass bulb
    f.ellipse(5, 12, 20, 23, dark)                        # liquid, lit from the left
    f.ellipse(5, 12, 19, 22, base)
    f.rect(6, 12, 19, 13, light)
    f.pixels([(8, 11), (7, 12), (7, 13), (9, 10)], "white")
    f.pixels([(8, 16), (9, 18)], light)
    return f.outline()


def seal():
    f = item_layer()
    for k in range(12):                                # the wavy rim of a wax seal
        a = k * math.pi / 6
        x, y = 12 + round(10 * math.cos(a)), 12 + round(10 * math.sin(a))
        f.ellipse(x - 2, y - 2, x + 2, y + 2, "gold_dark")
    f.ball(2, 2, 22, 22, "gold_dark", "gold", "white")
    f.ellipse(5, 5, 19, 19, "gold_dark")
    f.ellipse(6, 6, 19, 19, "gold")
    f.line([(7, 12), (10, 16), (17, 7)], "grass_dark", 3)   # the tick
    f.line([(7, 11), (10, 15), (17, 6)], "grass_light", 1)
    return f.outline()


def pictures():
    out = {
        "portrait/0": portrait_warrior(),
        "portrait/1": portrait_veteran(),
        "portrait/2": portrait_ranger(),
        "portrait/3": portrait_wizard(),
    }
    for k, make in enumerate(ITEMS):
        out[f"item/{k}"] = make().img
    for slot, kind in enumerate((0, 4, 6, 9)):
        out[f"item/empty{slot}"] = empty_place(ITEMS[kind])
    out["potion/life"] = potion("red_dark", "red", "red_light").img
    out["potion/mana"] = potion("blue_dark", "blue", "blue_light").img
    out["marker/owned"] = seal().img
    return out


def contact_sheet(pics, scale=6):
    """All pictures side by side, enlarged, on the status area's brown and on the panels' beige."""
    keys = list(pics)
    cell = 49 * scale + 40
    sheet = Image.new("RGBA", (cell * 7, cell * 4 * 2), (0, 0, 0, 255))
    for half, back in enumerate(((56, 44, 32, 255), (232, 216, 180, 255))):
        for i, key in enumerate(keys):
            img = pics[key]
            big = img.resize((img.width * scale, img.height * scale), Image.NEAREST)
            x, y = (i % 7) * cell, (i // 7 + half * 4) * cell
            tile = Image.new("RGBA", (cell - 8, cell - 8), back)
            tile.alpha_composite(big, (10, 10))
            sheet.alpha_composite(tile, (x + 4, y + 4))
    return sheet


def main():
    pics = pictures()
    if "--sheet" in sys.argv:
        contact_sheet(pics).save(sys.argv[sys.argv.index("--sheet") + 1])
        return
    for key, img in pics.items():
        save(img, key)


if __name__ == "__main__":
    main()
