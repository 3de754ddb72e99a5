"""Shared pixel-art helpers: the game's palette and a renderer for readable pixel maps.

Every picture of the game is drawn from text: each row of a pixel map is a string, each
character a palette entry named in a legend. Light falls from the top-left; figures carry a
dark outline so they read on grass and on dirt alike. Run generators with Debian's python3
(/usr/bin/python3, package python3-pil).
"""
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
PICTURES = ROOT / "data" / "pictures"

# The shared palette (r, g, b). Keep new colours close to these families.
PALETTE = {
    "clear": None,
    "outline": (28, 20, 16),
    "black": (0, 0, 0),
    "white": (250, 250, 244),
    # dirt browns
    "dirt_dark": (96, 62, 34),
    "dirt": (134, 90, 50),
    "dirt_light": (166, 118, 70),
    "dirt_pale": (190, 146, 96),
    # grass greens
    "grass_dark": (40, 104, 36),
    "grass": (66, 142, 52),
    "grass_light": (98, 172, 70),
    "grass_pale": (140, 200, 96),
    # stone greys
    "stone_dark": (72, 72, 80),
    "stone": (112, 112, 120),
    "stone_light": (152, 152, 160),
    "stone_pale": (192, 192, 198),
    # wood and foliage
    "bark_dark": (70, 44, 24),
    "bark": (104, 68, 38),
    "leaf_dark": (22, 78, 30),
    "leaf": (36, 112, 44),
    "leaf_light": (70, 150, 60),
    # warm accent: the hero and the merchants
    "accent_dark": (150, 40, 24),
    "accent": (206, 72, 36),
    "accent_light": (240, 128, 64),
    "gold": (236, 196, 64),
    "gold_dark": (176, 132, 32),
    # skin and hair
    "skin": (236, 188, 148),
    "skin_shade": (198, 142, 106),
    "hair_fair": (240, 214, 120),
    "hair_dark": (58, 36, 24),
    # cool accents: magic, water, mana
    "blue_dark": (32, 48, 130),
    "blue": (64, 96, 200),
    "blue_light": (128, 160, 240),
    "purple": (150, 70, 180),
    "purple_light": (200, 130, 230),
    "red_dark": (130, 20, 20),
    "red": (200, 40, 40),
    "red_light": (240, 110, 100),
    "bone": (226, 220, 196),
    "bone_shade": (176, 168, 140),
}


def render(rows, legend, scale=1):
    """Turns a pixel map (list of equal-length strings) into an RGBA image.

    `legend` maps each character to a palette name or an (r, g, b) tuple; "." is transparent
    unless the legend says otherwise.
    """
    height = len(rows)
    width = max(len(r) for r in rows)
    img = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    px = img.load()
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            entry = legend.get(ch, "clear" if ch == "." else None)
            if entry is None:
                raise ValueError(f"pixel map character {ch!r} has no legend entry")
            colour = PALETTE[entry] if isinstance(entry, str) else entry
            if colour is not None:
                px[x, y] = (*colour, 255)
    if scale != 1:
        img = img.resize((width * scale, height * scale), Image.NEAREST)
    return img


def save(img, key):
    """Writes picture `key` ("tile/11", "enemy/3") to data/pictures/<key>.png."""
    path = PICTURES / f"{key}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    img.save(path, optimize=True)
    return path
