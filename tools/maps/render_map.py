#!/usr/bin/python3
"""Draws a chapter map from its shipped file and the tile pictures, as the window lays the
tiles (one every 24 pixels, each 25 pixels wide, later tiles over earlier ones), and a sheet of
every tile picture. Used for the pictures in docs/ and for looking at a map while drawing it.

    /usr/bin/python3 tools/maps/render_map.py                 # docs/pictures/chapter1-map.png + tile sheet
    /usr/bin/python3 tools/maps/render_map.py 3 /tmp/c3.png   # any chapter, anywhere
"""
import sys
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[2]
PICTURES = ROOT / "data" / "pictures"
COLUMNS, ROWS, STEP, SIZE = 33, 20, 24, 25


def picture(key):
    return Image.open(PICTURES / f"{key}.png").convert("RGBA")


def read_map(chapter):
    text = (ROOT / "data" / "maps" / f"rozdzial{chapter}.rpg").read_text()
    values = [int(v) for v in text.replace("\n", ",").split(",") if v.strip()]
    return values[:COLUMNS * ROWS]


def compose(codes, hero_cell=None, hero_key="hero/grass", scale=2):
    img = Image.new("RGBA", (COLUMNS * STEP + 1, ROWS * STEP + 1), (40, 32, 24, 255))
    tiles = {c: picture(f"tile/{c}") for c in set(codes)}
    for cell, code in enumerate(codes):
        img.alpha_composite(tiles[code], ((cell % COLUMNS) * STEP, (cell // COLUMNS) * STEP))
    if hero_cell is not None:
        img.alpha_composite(picture(hero_key), ((hero_cell % COLUMNS) * STEP, (hero_cell // COLUMNS) * STEP))
    return img.resize((img.width * scale, img.height * scale), Image.NEAREST)


def sheet(scale=4):
    keys = [f"tile/{i}" for i in range(23)] + ["hero/grass", "hero/dirt"]
    per_row, pad = 9, 6
    cell = SIZE * scale + pad
    img = Image.new("RGBA", (per_row * cell + pad, ((len(keys) + per_row - 1) // per_row) * (cell + 14) + pad),
                    (232, 226, 214, 255))
    draw = ImageDraw.Draw(img)
    for i, key in enumerate(keys):
        x, y = pad + (i % per_row) * cell, pad + (i // per_row) * (cell + 14)
        pic = picture(key).resize((SIZE * scale, SIZE * scale), Image.NEAREST)
        draw.rectangle([x - 1, y - 1, x + SIZE * scale, y + SIZE * scale], outline=(120, 110, 100))
        img.alpha_composite(pic, (x, y))
        draw.text((x, y + SIZE * scale + 2), key, fill=(40, 32, 24))
    return img


def main():
    if len(sys.argv) >= 3:
        chapter = int(sys.argv[1])
        start = {1: 34, 2: 34, 3: 595, 4: 102}[chapter]
        compose(read_map(chapter), start, "hero/grass" if chapter in (1, 3) else "hero/dirt").save(sys.argv[2])
        return
    out = ROOT / "docs" / "pictures"
    out.mkdir(parents=True, exist_ok=True)
    compose(read_map(1), 34).save(out / "chapter1-map.png", optimize=True)
    sheet().save(out / "map-tiles.png", optimize=True)


if __name__ == "__main__":
    main()
