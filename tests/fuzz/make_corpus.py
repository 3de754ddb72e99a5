#!/usr/bin/env python3
"""Writes the fuzzers' seed corpus: save files as the game writes them, damaged variants of
them, map files in the forms the map reader meets, and small MIDI files, whole and broken, with
every kind of event the MIDI reader tells apart. Run from anywhere; rewrites corpus/.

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

    write_midi_corpus(HERE / "corpus" / "midi")


def vlq(v):
    out = [v & 0x7F]
    while v > 0x7F:
        v >>= 7
        out.append(0x80 | (v & 0x7F))
    return bytes(reversed(out))


def meta(delta, kind, data):
    return vlq(delta) + bytes([0xFF, kind]) + vlq(len(data)) + data


def tempo(delta, us):
    return meta(delta, 0x51, us.to_bytes(3, "big"))


def end_of_track(delta=0):
    return meta(delta, 0x2F, b"")


def level(text):
    """The game's sequencer-specific event: the non-commercial maker 7D, then "level <soundfont> <dB>"."""
    return meta(0, 0x7F, b"\x7d" + text.encode())


def midi(fmt, division, tracks, count=None, header=b""):
    data = b"MThd" + (6 + len(header)).to_bytes(4, "big") + fmt.to_bytes(2, "big")
    data += (len(tracks) if count is None else count).to_bytes(2, "big") + division.to_bytes(2, "big") + header
    for track in tracks:
        data += b"MTrk" + len(track).to_bytes(4, "big") + track
    return data


def smpte(fps, ticks_per_frame):
    return (0x100 - fps) << 8 | ticks_per_frame


def write_midi_corpus(corpus):
    corpus.mkdir(parents=True, exist_ok=True)
    notes = (b"\x00\xc0\x49"  # program change: one data byte
             b"\x00\x90\x3c\x64"  # note on
             b"\x83\x60\x40\x64"  # 480 later, running status: another note on
             b"\x00\xb0\x07\x50\x00\x0b\x7f"  # two controllers, the second by running status
             b"\x00\xe0\x00\x40"  # pitch bend
             b"\x00\xd0\x30"  # channel pressure
             b"\x8e\x00\x80\x3c\x00\x00\x40\x00")  # 1792 later note off, running status
    sysex = b"\x00\xf0\x05\x7e\x7f\x09\x01\xf7" + b"\x00\xf7\x02\xf3\x01"  # a sysex, an escape
    conductor = (meta(0, 0x03, b"Conductor") + meta(0, 0x58, b"\x04\x02\x18\x08") + tempo(0, 500000)
                 + level("level FluidR3_GM.sf2 +4.9") + tempo(480, 1000000) + tempo(960, 428571) + end_of_track())
    files = {
        "format0.mid": midi(0, 480, [tempo(0, 600000) + notes + sysex + end_of_track(96)]),
        "format1-conductor.mid": midi(1, 480, [conductor, notes + sysex + end_of_track(), notes + end_of_track(7)]),
        "format2.mid": midi(2, 96, [tempo(0, 400000) + notes + end_of_track(), tempo(10, 700000) + end_of_track()]),
        "smpte-25-frames.mid": midi(0, smpte(25, 40), [tempo(0, 250000) + notes + end_of_track(2500)]),
        "smpte-29.97-frames.mid": midi(1, smpte(29, 80), [end_of_track(100), notes + end_of_track()]),
        "no-tempo.mid": midi(0, 96, [notes + end_of_track(96 * 3)]),
        "first-tempo-late.mid": midi(1, 120, [tempo(960, 300000) + tempo(0, 0) + end_of_track(),
                                              tempo(480, 800000) + notes + end_of_track()]),
        "long-deltas.mid": midi(0, 32767, [tempo(0x0FFFFFFF, 0xFFFFFF) + tempo(0x0FFFFFFF, 1)
                                           + end_of_track(0x0FFFFFFF)]),
        "levels.mid": midi(0, 480, [level("level FluidR3_GM.sf2 -0.6") + level("level My Font.sf2 2")
                                    + level("level TimGM6mb.sf2 40") + level("level A.sf2 nan")
                                    + level("level B.sf2 +90") + level("level  +3") + level("level C.sf2 4.9dB")
                                    + meta(0, 0x7F, b"\x43level D.sf2 1") + meta(0, 0x01, b"\x7dlevel E.sf2 1")
                                    + tempo(0, 500000) + end_of_track(480)]),
        "unknown-chunk-and-long-header.mid": midi(1, 240, [], count=2, header=b"\x00\x00")
        + b"XFIH\x00\x00\x00\x03abc" + b"MTrk" + (4).to_bytes(4, "big") + end_of_track()
        + b"MTrk" + (7).to_bytes(4, "big") + notes[:7],  # a track without its end mark
        "broken-cut-short.mid": midi(0, 480, [tempo(0, 500000) + notes + end_of_track()])[:-5],
        "broken-missing-track.mid": midi(1, 480, [conductor], count=2),
        "broken-running-status-first.mid": midi(0, 480, [b"\x00\x3c\x64" + end_of_track()]),
        "broken-five-byte-delta.mid": midi(0, 480, [b"\x81\x81\x81\x81\x01\xff\x2f\x00"]),
        "broken-meta-overrun.mid": midi(0, 480, [b"\x00\xff\x01\x7f\x61"]),
        "broken-system-message.mid": midi(0, 480, [b"\x00\xf2\x00\x00" + end_of_track()]),
        "broken-zero-division.mid": midi(0, 0, [end_of_track()]),
        "broken-format-3.mid": midi(3, 480, [end_of_track()]),
        "broken-riff.mid": b"RIFF\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0",
    }
    for name, data in files.items():
        (corpus / name).write_bytes(data)


if __name__ == "__main__":
    main()
