#!/usr/bin/env python3
"""Writes the fuzzers' seed corpus: save files as the game writes them, damaged variants of
them, and map files in the forms the map reader meets. Run from anywhere; rewrites corpus/.

Seeds named valid-* must load, damaged-* must be refused (tests/save/corpus_test.cpp checks)."""

from pathlib import Path

HERE = Path(__file__).resolve().parent
CELLS = 660


def number(v):
    return (" " if v >= 0 else "") + str(v) + " "


def boolean(v):
    return "True" if v else "False"


def save_lines(chapter=1, level=1, gold=0, name="Bohaterus", cell=34, attrs=(8, 6, 7), exp=0, nxt=100,
               portrait=2, sound=True, music=True, difficulty=150, bonuses=(0, 0, 0, 0), kinds=(0, 0, 0, 0),
               potions=(0, 0), flags=(), abilities=(), tiles=None, fog=None):
    s, e, i = attrs
    lines = [number(chapter), number(level), number(gold), name, number(cell), number(s), number(e), number(i),
             number(3 * e), number(0), number(i), number(exp), number(nxt), number(portrait), boolean(sound),
             boolean(music), number(difficulty)]
    lines += [number(v) for v in bonuses] + [number(v) for v in kinds] + [number(v) for v in potions]
    lines += [boolean(f in flags) for f in range(101)] + [boolean(a in abilities) for a in range(11)]
    for c in range(CELLS):
        lines.append(str(tiles[c]))
        lines.append(boolean(fog[c]))
    assert len(lines) == 1459
    return lines


def meadow():
    tiles, fog = [], []
    for c in range(CELLS):
        row, col = divmod(c, 33)
        tiles.append(13 if row in (0, 19) or col in (0, 32) else 11)
        fog.append(True)
    for c in (34, 33, 35, 1, 0, 2, 67, 66, 68):
        fog[c] = False
    tiles[100], tiles[140] = 15, 19
    return tiles, fog


def late_map():
    tiles = [(c * 7) % 23 for c in range(CELLS)]
    tiles[301] = 0
    return tiles, [c % 3 == 0 for c in range(CELLS)]


def write(name, lines, raw_prefix=b"", encoding="utf-8"):
    data = raw_prefix + "".join(line + "\r\n" for line in lines).encode(encoding)
    (HERE / "corpus" / "save" / name).write_bytes(data)


def main():
    (HERE / "corpus" / "save").mkdir(parents=True, exist_ok=True)
    (HERE / "corpus" / "map").mkdir(parents=True, exist_ok=True)
    tiles, fog = meadow()
    new_hero = save_lines(tiles=tiles, fog=fog)
    ltiles, lfog = late_map()
    late = save_lines(chapter=3, level=14, gold=1234, name="Zbigniew Łęcki", cell=301, attrs=(25, 31, 22),
                      exp=9876, nxt=10500, portrait=3, sound=False, difficulty=87, bonuses=(12, 9, 14, 6),
                      kinds=(2, 4, 7, 11), potions=(5, 3), flags=(0, 2, 4, 5, 9, 17, 33, 100),
                      abilities=(0, 1, 3, 7, 8), tiles=ltiles, fog=lfog)

    write("valid-new-hero.tqs", new_hero)
    write("valid-late-game.tqs", late)
    quoted = list(late)
    quoted[3] = '"Jan, syn ""Mocnego"""'
    write("valid-quoted-name.tqs", quoted)
    write("valid-windows1250-name.tqs", [line if n != 3 else "Łukasz Świątek" for n, line in enumerate(late)],
          encoding="cp1250")
    write("valid-byte-order-mark.tqs", new_hero, raw_prefix=b"\xef\xbb\xbf")
    write("valid-control-characters-in-name.tqs", late[:3] + ["\x1b[31mZbigniew\x00 Łęcki\x07"] + late[4:])
    write("valid-blank-line-at-the-end.tqs", late + [""])
    (HERE / "corpus" / "save" / "valid-cr-line-ends.tqs").write_bytes("".join(l + "\r" for l in late).encode())

    write("damaged-1458-lines.tqs", late[:-1])
    write("damaged-1460-lines.tqs", late + ["True"])
    write("damaged-line-break-in-name.tqs", late[:3] + ["Zbigniew", "Łęcki"] + late[4:])
    write("damaged-unclosed-quote.tqs", late[:3] + ['"Zbigniew'] + late[4:])
    for name, index, value in [("tile-code-23", 139 + 2 * 50, "23"), ("chapter-5", 0, " 5 "),
                               ("player-cell-660", 4, " 660 "), ("portrait-4", 13, " 4 "),
                               ("armour-kind-7", 22, " 7 "), ("level-0", 1, " 0 "), ("difficulty-0", 16, " 0 "),
                               ("gold-overflow", 2, " 32768 "), ("flag-not-boolean", 40, "Tak"),
                               ("gold-negative", 2, "-1 "), ("strength-negative", 5, "-32768 "),
                               ("endurance-20000", 6, " 20000 "), ("level-32767", 1, " 32767 "),
                               ("potions-negative", 25, "-1 "), ("armour-bonus-without-armour", 22, " 0 ")]:
        lines = list(late)
        lines[index] = value
        write("damaged-" + name + ".tqs", lines)

    rows = [late_map()[0][r * 33:(r + 1) * 33] for r in range(20)]
    corpus = HERE / "corpus" / "map"
    (corpus / "one-per-line.rpg").write_text("".join(f"{v}\r\n" for row in rows for v in row))
    (corpus / "comma-rows.rpg").write_text("".join(",".join(map(str, row)) + "\n" for row in rows))
    codes = [v for row in rows for v in row]
    (corpus / "blanks-and-quotes.rpg").write_text(
        " , ".join(f'"{v}"' if n % 5 == 0 else f" {v} " for n, v in enumerate(codes)) + "\n")
    (corpus / "short-659.rpg").write_text(",".join(str(v) for row in rows for v in row)[:-3])
    (corpus / "code-23.rpg").write_text(",".join(["23"] + [str(v) for row in rows for v in row][1:]))
    (corpus / "empty-values.rpg").write_text(",,\n" * 300)
    (corpus / "cr-line-ends.rpg").write_bytes("".join(",".join(map(str, row)) + "\r" for row in rows).encode())


if __name__ == "__main__":
    main()
