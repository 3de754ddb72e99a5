#!/usr/bin/python3
"""Turns the readable chapter maps (tools/maps/rozdzial<N>.txt) into the game's map files
(data/maps/rozdzial<N>.rpg: 660 tile codes, 33 to a line, comma-separated).

A source map is 20 lines of 33 characters, one per cell, row by row from the top-left.
Lines starting with "!" are comments. The characters:

    .  plain dirt (0)            :  dirt with stones (1)        #  rock wall (2..9, see below)
    "  grass with dark blades (10)  ,  plain grass (11)         =  grey floor (12)
    T  tree (13)                 $  merchant (14)               @  character (19)
    g  random monster on grass (15)       d  random monster on dirt (16)
    D  fixed monster on dirt (17)         G  fixed monster on grass (18)
    a  dark-haired person on dirt (21)    b  fair-haired person on dirt (22)

Rock is pieced by its rock neighbours (left, right, up, down; the grid's edge counts as rock):
a lone rock is a boulder (9); rock with rock on three or four sides is solid rock (8); two
opposite sides make a straight wall (2 across, 3 down), one side a wall end (2 or 3), two
sides at a right angle a corner (4 opening right-down, 5 left-down, 6 right-up, 7 left-up).

Run with Debian's python3: /usr/bin/python3 tools/maps/build_maps.py
"""
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "tools" / "maps"
OUT = ROOT / "data" / "maps"
COLUMNS, ROWS = 33, 20

CODES = {
    ".": 0, ":": 1, '"': 10, ",": 11, "=": 12, "T": 13, "$": 14,
    "g": 15, "d": 16, "D": 17, "G": 18, "@": 19, "a": 21, "b": 22,
}


def read_source(path):
    rows = [line.rstrip("\n") for line in path.read_text(encoding="utf-8").splitlines()
            if not line.startswith("!")]
    if len(rows) != ROWS or any(len(r) != COLUMNS for r in rows):
        bad = [i for i, r in enumerate(rows) if len(r) != COLUMNS]
        raise SystemExit(f"{path.name}: need {ROWS} rows of {COLUMNS} characters (rows {bad} differ)")
    return rows


def rock_piece(rows, r, c):
    def rock(rr, cc):
        if rr < 0 or rr >= ROWS or cc < 0 or cc >= COLUMNS:
            return True
        return rows[rr][cc] == "#"

    left, right, up, down = rock(r, c - 1), rock(r, c + 1), rock(r - 1, c), rock(r + 1, c)
    n = left + right + up + down
    if n >= 3:
        return 8
    if n == 0:
        return 9
    if n == 1:
        return 2 if (left or right) else 3
    if left and right:
        return 2
    if up and down:
        return 3
    if right and down:
        return 4
    if left and down:
        return 5
    if right and up:
        return 6
    return 7


def codes_of(rows):
    codes = []
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch == "#":
                codes.append(rock_piece(rows, r, c))
            elif ch in CODES:
                codes.append(CODES[ch])
            else:
                raise SystemExit(f"unknown map character {ch!r} at row {r}, column {c}")
    return codes


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for n in range(1, 5):
        codes = codes_of(read_source(SOURCES / f"rozdzial{n}.txt"))
        lines = [",".join(str(v) for v in codes[r * COLUMNS:(r + 1) * COLUMNS]) for r in range(ROWS)]
        (OUT / f"rozdzial{n}.rpg").write_text("\n".join(lines) + "\n", encoding="ascii")
        print(f"rozdzial{n}.rpg: " + ", ".join(
            f"{name} {sum(1 for v in codes if v == code)}"
            for name, code in (("grass monsters", 15), ("dirt monsters", 16), ("merchants", 14))))


if __name__ == "__main__":
    main()
