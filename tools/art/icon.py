"""The game's icon: a keyboard key cap bearing a sword, in several sizes."""
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pixelart import ROOT, render  # noqa: E402

ICON = [
    "................................",
    "................................",
    "..oooooooooooooooooooooooooooo..",
    ".oLLLLLLLLLLLLLLLLLLLLLLLLLLLLo.",
    ".oLllllllllllllllllllllllllllso.",
    ".oLlllllllllllllllllllllwwlllso.",
    ".oLllllllllllllllllllllwWWwllso.",
    ".oLlllllllllllllllllllwWWwlllso.",
    ".oLllllllllllllllllllwWWwllllso.",
    ".oLlllllllllllllllllwWWwlllllso.",
    ".oLllllllllllllllllwWWwllllllso.",
    ".oLlllllllllllllllwWWwlllllllso.",
    ".oLllllllllllllllwWWwllllllllso.",
    ".oLlllllllllllllwWWwlllllllllso.",
    ".oLllllllllllllwWWwllllllllllso.",
    ".oLlllllllllllwWWwlllllllllllso.",
    ".oLllllllggllwWWwllllllllllllso.",
    ".oLlllllllgggWWwlllllllllllllso.",
    ".oLllllllllgggwllllllllllllllso.",
    ".oLlllllllllgggllllllllllllllso.",
    ".oLllllllllbbggglllllllllllllso.",
    ".oLlllllllbbllgglllllllllllllso.",
    ".oLllllllbbllllllllllllllllllso.",
    ".oLlllllrrlllllllllllllllllllso.",
    ".oLllllrrllllllllllllllllllllso.",
    ".oLllllllllllllllllllllllllllso.",
    ".oLssssssssssssssssssssssssssso.",
    ".oDDDDDDDDDDDDDDDDDDDDDDDDDDDDo.",
    ".oDDDDDDDDDDDDDDDDDDDDDDDDDDDDo.",
    "..oooooooooooooooooooooooooooo..",
    "................................",
    "................................",
]
LEGEND = {
    "o": "outline", "L": "stone_pale", "l": "stone_light", "s": "stone", "D": "stone_dark",
    "w": "white", "W": "bone_shade", "g": "gold", "b": "bark", "r": "accent",
}


def main():
    base = render([row[:32].ljust(32, ".") for row in ICON], LEGEND)
    out = ROOT / "data" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    for size in (16, 24, 32, 48, 64, 128, 256):
        resample = Image.NEAREST if size >= 32 else Image.LANCZOS
        base.resize((size, size), resample).save(out / f"tapquest-rpg-{size}.png", optimize=True)


if __name__ == "__main__":
    main()
