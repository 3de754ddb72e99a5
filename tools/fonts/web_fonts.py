"""Writes the page's fonts: DejaVu Sans and Liberation Mono (regular and bold) as WOFF2, cut down to
the scripts a player's name or the game's texts can hold. A cut font keeps every kept glyph's
outline, advance, hinting and kerning, so text is measured and drawn as from the whole font; the
page downloads some 40 KB a font instead of up to 760 KB.

    python3 tools/fonts/web_fonts.py OUT_DIR FONT_DIR... (where the Debian packages put them)

Needs Debian's python3-fonttools and python3-brotli (run with /usr/bin/python3).
"""
import sys
from pathlib import Path

from fontTools import subset

ROOT = Path(__file__).resolve().parents[2]
FONTS = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf"]
# Latin with all its extensions, the punctuation, currency, letter-like signs, arrows, mathematical
# operators and geometric shapes; and whatever else the game's own texts use.
RANGES = [(0x20, 0x24F), (0x1E00, 0x1EFF), (0x2000, 0x206F), (0x20A0, 0x20CF), (0x2100, 0x215F),
          (0x2190, 0x21FF), (0x2200, 0x22FF), (0x25A0, 0x25FF), (0xFB00, 0xFB06)]


def characters():
    chars = {c for lo, hi in RANGES for c in range(lo, hi + 1)}
    for path in sorted((ROOT / "data" / "texts").glob("*.txt")):
        chars.update(ord(c) for c in path.read_text(encoding="utf-8") if ord(c) >= 0x20)
    return sorted(chars)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    chars = characters()
    for name in FONTS:
        found = [Path(d) / name for d in sys.argv[2:] if (Path(d) / name).is_file()]
        if not found:
            raise SystemExit(f"web_fonts.py: {name} is in none of {sys.argv[2:]}")
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        font = subset.load_font(str(found[0]), options)
        cut = subset.Subsetter(options)
        cut.populate(unicodes=chars)
        cut.subset(font)
        target = out / (Path(name).stem + ".woff2")
        subset.save_font(font, str(target), options)
        print(f"{target.name}: {found[0].stat().st_size} -> {target.stat().st_size} bytes")


if __name__ == "__main__":
    main()
