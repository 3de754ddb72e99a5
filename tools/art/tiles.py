#!/usr/bin/python3
"""The map's pictures: the 23 tile pictures (tile/0..22) and the hero on grass and on dirt
(hero/grass, hero/dirt), 25 x 25 pixels each.

Neighbouring map cells overlap by one pixel, so the grounds repeat every 24 pixels: each ground
is drawn on a 24 x 24 torus and its first row and column are repeated as the 25th, which makes
any two grounds of the same kind meet without a seam. Grounds are recipes (a base colour and
seeded speckles, stones or blades); figures are pixel maps laid over a ground. Light falls from
the top-left; figures carry a dark outline and a soft shadow to their lower right.

Run with Debian's python3: /usr/bin/python3 tools/art/tiles.py
"""
import random

from PIL import Image

from pixelart import PALETTE, render, save

SIZE, PERIOD = 25, 24


def colour(name):
    return (*PALETTE[name], 255)


def blank(base):
    img = Image.new("RGBA", (SIZE, SIZE), colour(base))
    return img


def wrap(img):
    """Makes the 25th column and row repeat the first, so the 24-pixel period tiles seamlessly."""
    px = img.load()
    for i in range(SIZE):
        px[PERIOD, i] = px[0, i]
        px[i, PERIOD] = px[i, 0]
    return img


def speckle(img, seed, counts):
    """Scatters single pixels: counts = {palette name: how many}."""
    rnd = random.Random(seed)
    px = img.load()
    for name, n in counts.items():
        for _ in range(n):
            px[rnd.randrange(PERIOD), rnd.randrange(PERIOD)] = colour(name)
    return img


# --- grounds -------------------------------------------------------------------------------

def dirt(seed=1):
    img = blank("dirt")
    return wrap(speckle(img, seed, {"dirt_dark": 38, "dirt_light": 30, "dirt_pale": 6}))


def grass(seed=2):
    img = blank("grass")
    px = img.load()
    rnd = random.Random(seed)
    for _ in range(3):  # soft lighter patches so a field is not one flat colour
        x, y = rnd.randrange(PERIOD), rnd.randrange(PERIOD)
        for dx, dy in ((0, 0), (1, 0), (2, 0), (-1, 1), (0, 1), (1, 1), (2, 1), (3, 1), (0, 2), (1, 2)):
            px[(x + dx) % PERIOD, (y + dy) % PERIOD] = colour("grass_light")
    for _ in range(14):  # little tufts: a dark blade with a light tip
        x, y = rnd.randrange(PERIOD), rnd.randrange(PERIOD)
        px[x, y] = colour("grass_dark")
        px[x, (y - 1) % PERIOD] = colour("grass_pale")
    return wrap(speckle(img, seed + 1, {"grass_light": 12, "grass_dark": 12}))


def lush_grass(seed=3):
    img = blank("grass")
    px = img.load()
    rnd = random.Random(seed)
    for _ in range(34):  # many dark blades, two or three pixels tall
        x, y = rnd.randrange(PERIOD), rnd.randrange(PERIOD)
        for k in range(rnd.choice((2, 3))):
            px[x, (y - k) % PERIOD] = colour("grass_dark" if k else "leaf_dark")
        px[(x + 1) % PERIOD, (y - 1) % PERIOD] = colour("grass_light")
    return wrap(speckle(img, seed + 1, {"grass_pale": 6}))


def stony_dirt(seed=4):
    img = dirt(seed)
    px = img.load()
    stones = [(4, 5, 3), (15, 3, 2), (19, 13, 3), (7, 16, 2), (12, 10, 2), (3, 21, 2), (17, 20, 2)]
    for x, y, r in stones:  # pebbles: light top-left, dark rim bottom-right
        for dy in range(r):
            for dx in range(r + 1):
                shade = "stone_light" if dx + dy <= 1 else "stone"
                px[x + dx, y + dy] = colour(shade)
        for dx in range(r + 1):
            px[x + dx, y + r] = colour("stone_dark")
        for dy in range(r + 1):
            px[x + r + 1, y + dy] = colour("dirt_dark")
    return wrap(img)


def floor(seed=5):
    img = blank("stone_light")
    px = img.load()
    for y in range(PERIOD):
        for x in range(PERIOD):
            slab_x, slab_y = x % 12, y % 12
            offset = 6 if (y // 12) % 2 else 0
            slab_x = (x + offset) % 12
            if slab_y == 11 or slab_x == 11:
                px[x, y] = colour("stone")
            elif slab_y == 0 or slab_x == 0:
                px[x, y] = colour("stone_pale")
    return wrap(speckle(img, seed, {"stone_pale": 10, "stone": 8}))


# --- rock ----------------------------------------------------------------------------------

def rock_texture(seed=6):
    """Rounded stones packed together: a Voronoi pattern on the torus, each stone lit from the
    top-left, dark cracks between them."""
    rnd = random.Random(seed)
    seeds = []
    for gy in range(3):
        for gx in range(3):
            seeds.append((gx * 8 + rnd.randrange(1, 7), gy * 8 + rnd.randrange(1, 7), rnd.choice((0, 1, 1, 2))))
    img = blank("stone")
    px = img.load()
    tones = [("stone_dark", "stone", "stone_light"), ("stone", "stone_light", "stone_pale"),
             ("stone_dark", "stone", "stone_light")]

    def torus(a, b):
        d = abs(a - b) % PERIOD
        return min(d, PERIOD - d)

    for y in range(PERIOD):
        for x in range(PERIOD):
            dists = sorted(((torus(x, sx) ** 2 + torus(y, sy) ** 2), i) for i, (sx, sy, _) in enumerate(seeds))
            (d1, i1), (d2, _) = dists[0], dists[1]
            sx, sy, tone = seeds[i1]
            if d2 - d1 < 9:
                px[x, y] = colour("stone_dark")
                continue
            # offset from the stone's centre, wrapped: top-left side bright, bottom-right dark
            ox = ((x - sx + 12) % PERIOD) - 12
            oy = ((y - sy + 12) % PERIOD) - 12
            lit = ox + oy
            dark, mid, light = tones[tone]
            px[x, y] = colour(light if lit < -3 else dark if lit > 3 else mid)
    return wrap(img)


ROCK = rock_texture()


def rock_piece(mask):
    """Rock where mask(x, y) holds, dirt elsewhere; an outline where rock meets dirt and a
    shadow cast onto the dirt to the lower right."""
    img = dirt(11)
    px, rock = img.load(), ROCK.load()
    inside = [[mask(x, y) for x in range(SIZE)] for y in range(SIZE)]

    def at(x, y):
        return 0 <= x < SIZE and 0 <= y < SIZE and inside[y][x]

    for y in range(SIZE):
        for x in range(SIZE):
            if inside[y][x]:
                edge = not (at(x - 1, y) or x == 0) or not (at(x + 1, y) or x == SIZE - 1) \
                    or not (at(x, y - 1) or y == 0) or not (at(x, y + 1) or y == SIZE - 1)
                px[x, y] = colour("outline") if edge else rock[x, y]
            elif at(x - 1, y - 1) or at(x, y - 1) or at(x - 1, y):
                px[x, y] = colour("dirt_dark")
    return img


def band_h(x, y):
    return 3 <= y <= 21


def band_v(x, y):
    return 3 <= x <= 21


def rounded(mask, corners):
    """Cuts the named outer corners of a piece: 'tl', 'tr', 'bl', 'br' at the wall's centre."""
    cut = {"tl": (3, 3, -1, -1), "tr": (21, 3, 1, -1), "bl": (3, 21, -1, 1), "br": (21, 21, 1, 1)}

    def m(x, y):
        if not mask(x, y):
            return False
        for c in corners:
            cx, cy, sx, sy = cut[c]
            dx, dy = (cx - x) * -sx, (cy - y) * -sy
            if dx >= -2 and dy >= -2 and dx + dy >= -1 and (x - cx) * sx >= -2 and (y - cy) * sy >= -2:
                if (x - cx) * sx + (y - cy) * sy > -2:
                    return False
        return True
    return m


def corner(right, down):
    def m(x, y):
        h = 3 <= y <= 21 and (x >= 3 if right else x <= 21)
        v = 3 <= x <= 21 and (y >= 3 if down else y <= 21)
        return h or v
    outer = ("t" if down else "b") + ("l" if right else "r")
    return rounded(m, [outer])


def boulder(x, y):
    return (x - 12) ** 2 + (y - 13) ** 2 <= 72


# --- figures -------------------------------------------------------------------------------

def overlay(ground, figure, at=(0, 0), shadow=True):
    """Lays a figure (RGBA, transparent background) on a ground, with a shadow at its feet."""
    img = ground.copy()
    if shadow:
        sh = Image.new("RGBA", figure.size, (0, 0, 0, 0))
        fpx, spx = figure.load(), sh.load()
        for y in range(figure.height):
            for x in range(figure.width):
                if fpx[x, y][3] and y >= figure.height - 3:
                    spx[x, y] = (0, 0, 0, 70)
        img.alpha_composite(sh, (at[0] + 2, at[1] + 1))
    img.alpha_composite(figure, at)
    return img


PERSON = [
    "....ooooo....",
    "...ohhhhho...",
    "..ohhhhhhho..",
    "..ohsssssho..",
    "..ohsesesho..",
    "..oossssswo..",
    "...osswsso...",
    "..ooocccooo..",
    ".occcclccccoo",
    ".osccclcccso.",
    ".osocclccoso.",
    ".ossottttoss.",
    "..oocccccoo..",
    "...occocco...",
    "...occocco...",
    "...obbobbo...",
    "...obbobbo...",
    "....oo.oo....",
]


def person(hair, coat, coat_light, trim):
    legend = {"o": "outline", "h": hair, "s": "skin", "w": "skin_shade", "e": "outline",
              "c": coat, "l": coat_light, "t": trim, "b": "bark_dark"}
    return render(PERSON, legend)


MERCHANT = person("hair_dark", "gold_dark", "gold", "accent_dark")
CHARACTER = person("hair_fair", "blue", "blue_light", "bark")

HERO_ROWS = [
    "....ooooo.....o",
    "...ohhhhho...oio",
    "..ohhhhhhho..oio",
    "..ohsssssho..oio",
    "..ohsesesho..oio",
    "..oossssswo..oio",
    "...osswsso...oio",
    "..ooocccooo.ooioo",
    ".occcclcccco.ogo",
    ".osccclcccsoooooo",
    ".osocclccosssso..",
    ".ossottttoosso...",
    "..oocccccoooo....",
    "...occocco.......",
    "...occocco.......",
    "...obbobbo.......",
    "...obbobbo.......",
    "....oo.oo........",
]
HERO = render(HERO_ROWS, {"o": "outline", "h": "dirt_dark", "s": "skin", "w": "skin_shade", "e": "outline",
                          "c": "accent", "l": "accent_light", "t": "bark_dark", "b": "bark_dark",
                          "i": "stone_pale", "g": "gold"})

# The grass creature: a grey-brown hunched imp with long ears, two steps of a walk.
IMP = [
    [
        ".o.........o.",
        "oko.......oko",
        ".okooooooooko",
        "..okkkkkkkko.",
        ".okkkkkkkkkko",
        ".okyykkkyykko",
        ".okyrkkkyrkko",
        ".okkkkkkkkkko",
        "..okkoooookko",
        "..okkowwwokko",
        ".ookkkkkkkkoo",
        "okkokkkkkkokko",
        "okooknnnnkooko",
        ".o.oknnnnko.o.",
        "...okkookko...",
        "..okko..okko..",
        "..ooo....ooo..",
    ],
    [
        ".o.........o.",
        "oko.......oko",
        ".okooooooooko",
        "..okkkkkkkko.",
        ".okkkkkkkkkko",
        ".okyykkkyykko",
        ".okyrkkkyrkko",
        ".okkkkkkkkkko",
        "..okkoooookko",
        "..okkowwwokko",
        ".ookkkkkkkkoo",
        "okkokkkkkkokko",
        "okooknnnnkooko",
        ".o.oknnnnko.o.",
        "....okkkko....",
        "....okkoko....",
        "....ooo.oo....",
    ],
]
IMP_LEGEND = {"o": "outline", "k": "bone_shade", "y": "gold", "r": "red_dark", "w": "bone",
              "n": "dirt_dark"}

# The dirt creature: a grey-brown burrowing beast on short legs.
BEAST = [
    [
        "......oooooo....",
        "....oonnnnnnoo..",
        "...onnkkkkkknno.",
        "..onkkkkkkkkkkno",
        ".onkkkkkkkkkkkko",
        "oyrkkkkkkkkkkkko",
        "okkkkkkkkkkkkkko",
        "owkwkkkkkkkkkkko",
        ".ooooonnnnnnnno.",
        "...okko...okko..",
        "..okko...okko...",
        "..ooo....ooo....",
    ],
    [
        "......oooooo....",
        "....oonnnnnnoo..",
        "...onnkkkkkknno.",
        "..onkkkkkkkkkkno",
        ".onkkkkkkkkkkkko",
        "oyrkkkkkkkkkkkko",
        "okkkkkkkkkkkkkko",
        "owkwkkkkkkkkkkko",
        ".ooooonnnnnnnno.",
        "....okko.okko...",
        "....okko.okko...",
        "....ooo..ooo....",
    ],
]
BEAST_LEGEND = {"o": "outline", "k": "stone", "n": "dirt_dark", "y": "gold", "r": "red", "w": "bone"}

TREE = [
    ".........ooooooo.........",
    "......ooodlllllddooo.....",
    "....oodlllLLLlllllddoo...",
    "...odllLLLLLLllllllddo...",
    "..odllLLLLLLLlllllldddo..",
    ".odlllLLLLLLllllllldddo..",
    ".odllllLLLLllllllldddddo.",
    "odllllllllllllllldddddddo",
    "odlllllllllllllllddddddo.",
    "oddllllllllllllldddddddo.",
    "odddllllllllllddddddddddo",
    ".odddlllllllldddddddddddo",
    ".oddddddllldddddddddddoo.",
    "..oddddddddddddddddddo...",
    "...ooddddddddddddddoo....",
    ".....oooodddddoooo.......",
    "........obbbBBo..........",
    "........obbbBBo..........",
    "........obbbBBo..........",
    ".......obbbbbBBo.........",
    "......oobbbbbbBoo........",
]
TREE_LEGEND = {"o": "outline", "d": "leaf_dark", "l": "leaf", "L": "leaf_light", "b": "bark", "B": "bark_dark"}


def centred(figure, ground, bottom=23):
    x = (SIZE - figure.width) // 2
    y = bottom - figure.height
    return overlay(ground, figure, (x, y))


def build():
    g, d = grass(), dirt()
    tiles = {
        0: d,
        1: stony_dirt(),
        2: rock_piece(rounded(band_h, [])),
        3: rock_piece(rounded(band_v, [])),
        4: rock_piece(corner(right=True, down=True)),
        5: rock_piece(corner(right=False, down=True)),
        6: rock_piece(corner(right=True, down=False)),
        7: rock_piece(corner(right=False, down=False)),
        8: wrap(ROCK.copy()),
        9: rock_piece(boulder),
        10: lush_grass(),
        11: g,
        12: floor(),
        13: overlay(g, render(TREE, TREE_LEGEND), (0, 1)),
        14: centred(MERCHANT, g),
        15: centred(render(IMP[0], IMP_LEGEND), g),
        16: centred(render(BEAST[0], BEAST_LEGEND), d, bottom=21),
        17: centred(render(BEAST[1], BEAST_LEGEND), d, bottom=21),
        18: centred(render(IMP[1], IMP_LEGEND), g),
        19: centred(CHARACTER, g),
        20: Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0)),
        21: centred(MERCHANT, d),
        22: centred(CHARACTER, d),
    }
    pictures = {f"tile/{k}": v for k, v in tiles.items()}
    pictures["hero/grass"] = centred(HERO, g)
    pictures["hero/dirt"] = centred(HERO, d)
    return pictures


def main():
    for key, img in build().items():
        assert img.size == (SIZE, SIZE), key
        save(img, key)


if __name__ == "__main__":
    main()
