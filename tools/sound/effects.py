#!/usr/bin/python3
"""Makes the game's sixteen sound effects (data/media/*.wav) from the recipes below.

Run from anywhere: /usr/bin/python3 tools/sound/effects.py [output folder]
Each recipe is seeded, so the files come out the same on every run.
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from synth import (adsr, bandpass, echo, envelope, gain, highpass, lowpass, mix, noise,  # noqa: E402
                   note_freq, partial_bank, saw, tone, write_wav)


def clink(f0, decay=0.22):
    """One coin touching another: a bright metallic ping with a tiny click in front."""
    ring = partial_bank(decay * 2.2, [(f0, 1.0, decay), (f0 * 2.76, 0.55, decay * 0.6),
                                      (f0 * 5.40, 0.3, decay * 0.35), (f0 * 8.93, 0.15, decay * 0.2)])
    click = envelope(highpass(noise(0.01), 3000), attack=0.0005, decay=0.006)
    return mix(decay * 2.2, (0, ring, 0.8), (0, click, 0.5))


def coins():
    random.seed(11)
    return mix(0.75, (0.00, clink(2350), 1.0), (0.07, clink(2680, 0.18), 0.8),
               (0.15, clink(2170, 0.2), 0.7), (0.21, clink(3020, 0.14), 0.45))


def brass(note, seconds, bright=0.72, vib=True, attack=0.03):
    sig = saw(note_freq(note), seconds, harmonics=14, brightness=bright)
    if vib and seconds > 0.3:
        sig = [x for x in sig]  # vibrato applied through tone() below for long notes
        sig = tone(note_freq(note), seconds, [(h, (1.0 / h) * bright ** (h - 1)) for h in range(1, 14)],
                   vibrato=(5.5, 0.12))
    return adsr(sig, attack, 0.08, 0.75, min(0.12, seconds / 3))


def fanfare_victory():
    """A won fight: a quick triplet pick-up into a held major chord."""
    random.seed(12)
    t = 0.11
    lead = [("G4", 0.0, t), ("G4", t, t), ("G4", 2 * t, t), ("C5", 3 * t, 0.32), ("G4", 3 * t + 0.32, 0.14),
            ("C5", 3 * t + 0.46, 0.95)]
    parts = [(start, brass(n, d, attack=0.02), 0.5) for n, start, d in lead]
    # the held chord under the last note
    for n in ("E4", "G4", "C4"):
        parts.append((3 * t + 0.46, brass(n, 0.95, bright=0.6), 0.3))
    drum = envelope(lowpass(noise(0.5), 900), attack=0.002, decay=0.25)
    parts.append((3 * t + 0.46, drum, 0.5))
    return echo(mix(1.9, *parts), 0.09, 0.18, 3)


def fanfare_level():
    """A level gained: a rising arpeggio that blooms into a sparkling chord."""
    random.seed(13)
    notes = ["C5", "E5", "G5", "C6"]
    parts = []
    for i, n in enumerate(notes):
        parts.append((i * 0.085, brass(n, 0.2 if i < 3 else 0.9, bright=0.65, attack=0.012), 0.42))
    for n in ("E5", "G5"):
        parts.append((0.255, brass(n, 0.9, bright=0.55), 0.22))
    for i, f in enumerate([2093, 2637, 3136, 4186, 3520]):
        bell = partial_bank(0.6, [(f, 1.0, 0.18), (f * 2.0, 0.3, 0.08)])
        parts.append((0.3 + i * 0.07, bell, 0.12))
    return echo(mix(1.4, *parts), 0.11, 0.2, 3)


def punch(thump_hz, body_hz, crack_cut, length, seed):
    """A blow landing: a falling low thump, a fleshy mid body and a short crack of noise."""
    random.seed(seed)
    thump = envelope(tone(thump_hz, length, glide_to=thump_hz * 0.35), attack=0.002, decay=length * 0.6)
    body = envelope(bandpass(noise(length), body_hz * 0.5, body_hz * 2), attack=0.001, decay=length * 0.35)
    crack = envelope(lowpass(noise(0.05), crack_cut), attack=0.0005, decay=0.025)
    return mix(length, (0, thump, 1.0), (0, body, 0.9), (0, crack, 0.6))


def attack():
    """The finishing blow: a sword whoosh into a heavy hit with a short metal ring."""
    random.seed(14)
    swoosh_n = noise(0.28)
    swoosh = lowpass(highpass(swoosh_n, lambda t: 300 + 2500 * t / 0.28), lambda t: 800 + 5000 * t / 0.28)
    swoosh = adsr(swoosh, 0.18, 0.05, 0.6, 0.06)
    hit = punch(120, 700, 3500, 0.35, 15)
    ring = partial_bank(0.35, [(820, 1.0, 0.09), (2030, 0.5, 0.05), (3370, 0.3, 0.03)])
    return mix(0.7, (0, swoosh, 0.7), (0.26, hit, 1.0), (0.26, ring, 0.35))


def block_metal():
    """A blow caught on a steel shield: a clang with a bright edge."""
    random.seed(16)
    clang = partial_bank(0.45, [(523, 1.0, 0.16), (1250, 0.7, 0.11), (2040, 0.5, 0.07),
                                (2790, 0.35, 0.05), (3560, 0.25, 0.04)])
    hit = envelope(bandpass(noise(0.06), 1500, 6000), attack=0.0005, decay=0.02)
    thud = envelope(tone(160, 0.15, glide_to=90), attack=0.001, decay=0.08)
    return mix(0.45, (0, clang, 0.8), (0, hit, 0.7), (0, thud, 0.6))


def block_wood():
    """A blow caught on a wooden shield: a hollow knock."""
    random.seed(17)
    knock = partial_bank(0.25, [(210, 1.0, 0.07), (470, 0.6, 0.045), (780, 0.35, 0.03), (1130, 0.2, 0.02)])
    hit = envelope(bandpass(noise(0.05), 600, 3500), attack=0.0005, decay=0.018)
    return mix(0.3, (0, knock, 1.0), (0, hit, 0.6))


def defeat_sting():
    """The hero falls: a muted brass line sinking by semitones onto a wobbling low note."""
    random.seed(18)
    line = [("G3", 0.0, 0.3), ("F#3", 0.32, 0.3), ("F3", 0.64, 0.3), ("E3", 0.96, 0.9)]
    parts = []
    for n, start, d in line:
        sig = tone(note_freq(n), d, [(h, (1.0 / h) * 0.55 ** (h - 1)) for h in range(1, 10)],
                   vibrato=(6.0, 0.25 if d > 0.5 else 0.05))
        parts.append((start, adsr(lowpass(sig, 1400), 0.03, 0.1, 0.7, 0.15), 0.6))
    return mix(1.95, *parts)


def defeat_drone():
    """The death screen: a dark minor chord swelling over a low drum, then dying away."""
    random.seed(19)
    chord = []
    for n, g in (("D3", 0.5), ("F3", 0.35), ("A3", 0.3), ("D2", 0.5)):
        sig = tone(note_freq(n), 2.6, [(1, 1.0), (2, 0.4), (3, 0.2), (4, 0.1)], vibrato=(0.3, 0.08))
        chord.append((0.05, adsr(lowpass(sig, 900), 0.6, 0.4, 0.8, 1.3), g))
    drum = envelope(tone(70, 0.9, glide_to=42), attack=0.003, decay=0.6)
    rumble = envelope(lowpass(noise(1.0), 200), attack=0.004, decay=0.7)
    return mix(2.7, (0, drum, 0.9), (0, rumble, 0.6), *chord)


def purchase():
    """A purchase: the till's bright two-note ding and a couple of coins."""
    random.seed(20)
    ding1 = partial_bank(0.9, [(note_freq("E6"), 1.0, 0.35), (note_freq("E6") * 2.0, 0.3, 0.2),
                               (note_freq("E6") * 3.0, 0.1, 0.1)])
    ding2 = partial_bank(0.8, [(note_freq("A6"), 1.0, 0.4), (note_freq("A6") * 2.0, 0.3, 0.2)])
    return mix(1.0, (0, clink(2500, 0.15), 0.6), (0.05, clink(2900, 0.12), 0.45),
               (0.12, ding1, 0.5), (0.24, ding2, 0.55))


def potion():
    """A potion: a few rising bubbles, a gulp, then a warm shimmer."""
    rng = random.Random(21)
    random.seed(21)
    parts = []
    t = 0.0
    for _ in range(9):
        f = rng.uniform(350, 900)
        d = rng.uniform(0.03, 0.06)
        bub = envelope(tone(f, d, glide_to=f * 1.9), attack=0.003, decay=d)
        parts.append((t, bub, rng.uniform(0.35, 0.6)))
        t += rng.uniform(0.035, 0.07)
    gulp = envelope(tone(260, 0.12, glide_to=150, partials=((1, 1.0), (2, 0.2))), attack=0.01, decay=0.1)
    parts.append((t + 0.03, gulp, 0.9))
    shimmer_at = t + 0.16
    for i, n in enumerate(["C6", "E6", "G6", "B6", "D7"]):
        bell = partial_bank(0.7, [(note_freq(n), 1.0, 0.25), (note_freq(n) * 2.01, 0.2, 0.1)])
        parts.append((shimmer_at + i * 0.05, bell, 0.18))
    return mix(shimmer_at + 0.75, *parts)


def paralysis():
    """The paralysis spell: a crackling electric buzz that freezes into a shivering glassy tone."""
    rng = random.Random(22)
    random.seed(22)
    buzz = tone(110, 0.9, [(h, 1.0 / h) for h in range(1, 18, 2)], vibrato=(23, 0.5))
    buzz = adsr(lowpass(buzz, 2600), 0.02, 0.2, 0.6, 0.3)
    crackles = []
    for _ in range(26):
        at = rng.uniform(0.0, 0.85)
        c = envelope(highpass(noise(0.012), 2500), attack=0.0005, decay=0.008)
        crackles.append((at, c, rng.uniform(0.2, 0.55)))
    glass = tone(1760, 0.9, [(1, 1.0), (1.5, 0.3), (2.02, 0.2)], vibrato=(11, 0.35))
    glass = adsr(glass, 0.25, 0.2, 0.5, 0.4)
    return mix(1.35, (0, buzz, 0.55), (0.35, glass, 0.22), *crackles)


def fireball():
    """The fireball: a roaring whoosh that grows and bursts into a rumbling explosion."""
    random.seed(23)
    roar = noise(0.7)
    roar = lowpass(roar, lambda t: 250 + 2600 * (t / 0.7) ** 1.5)
    roar = adsr(roar, 0.55, 0.05, 0.9, 0.08)
    flicker = envelope(bandpass(noise(0.7), 2000, 7000), attack=0.4, decay=0.4)
    boom = envelope(tone(90, 0.8, glide_to=35), attack=0.003, decay=0.5)
    blast = envelope(lowpass(noise(0.9), lambda t: 2400 * (1 - t / 0.9) + 150), attack=0.002, decay=0.55)
    return mix(1.5, (0, roar, 0.7), (0, flicker, 0.12), (0.62, boom, 0.9), (0.62, blast, 0.8))


def gong():
    """The gong of a new chapter: a low struck plate whose partials bloom and slowly fade."""
    random.seed(24)
    f = 98.0
    plate = partial_bank(4.0, [(f, 1.0, 1.6), (f * 1.52, 0.7, 1.3), (f * 2.01, 0.55, 1.1),
                               (f * 2.74, 0.45, 0.9), (f * 3.31, 0.35, 0.7), (f * 4.18, 0.25, 0.5),
                               (f * 5.23, 0.2, 0.35), (f * 6.77, 0.12, 0.25)], glide=0.4)
    bloom = adsr(partial_bank(4.0, [(f * 2.74, 0.6, 1.2), (f * 3.9, 0.4, 0.9)]), 0.35, 0.3, 0.6, 2.0)
    mallet = envelope(lowpass(noise(0.08), 700), attack=0.001, decay=0.05)
    return mix(4.0, (0, plate, 0.8), (0, bloom, 0.35), (0, mallet, 0.5))


EFFECTS = {
    "coins1.wav": coins,
    "fanfare_x.wav": fanfare_victory,
    "punch1.wav": lambda: punch(140, 500, 2600, 0.26, 1),
    "punch2.wav": lambda: punch(110, 380, 1900, 0.3, 2),
    "punch3.wav": lambda: punch(170, 650, 3400, 0.24, 3),
    "attack.wav": attack,
    "fanfare.wav": fanfare_level,
    "blok1.wav": block_metal,
    "blok2.wav": block_wood,
    "przegrana1.wav": defeat_sting,
    "przegrana2.wav": defeat_drone,
    "zakup.wav": purchase,
    "eliksir.wav": potion,
    "paraliz.wav": paralysis,
    "kula.wav": fireball,
    "gong.wav": gong,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "media")
    os.makedirs(out, exist_ok=True)
    for name, recipe in EFFECTS.items():
        write_wav(os.path.join(out, name), recipe())
        print("wrote", name)


if __name__ == "__main__":
    main()
