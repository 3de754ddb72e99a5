#!/usr/bin/python3
"""The game's music, written out note by note, and the generator of its files.

Writes the five map and fight tunes as standard MIDI files (walka1, walka2, ziemia1, ziemia2,
podziemia) and renders the intro and ending pieces with FluidSynth, encoding them with lame
(Intro.mp3, Outro.mp3). Every piece is brought to one loudness as the game's engine plays it
(MUSIC_RMS_DBFS): each tune is rendered as the engine renders it and its level set by its
expression, and its level with the full soundfont is written into it; the two MP3s are rendered,
scaled, encoded and measured again. Needs fluidsynth, sox with libsox-fmt-mp3 and lame
(apt-get install fluidsynth sox libsox-fmt-mp3 lame), timgm6mb-soundfont and the full
fluid-soundfont-gm (TQ_SOUNDFONT names its file when it is elsewhere).

    /usr/bin/python3 tools/sound/tunes.py [output folder]      # default data/media
    /usr/bin/python3 tools/sound/tunes.py --midi-only [folder]  # skip the MP3 rendering
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import music as m  # noqa: E402
from music import Song, scale  # noqa: E402


# ---------------------------------------------------------------------------------------------
# ziemia1: a bright walking tune for the surface, D major. Flute over nylon guitar.

def ziemia1():
    s = Song("ziemia1", tempo=104, seed=101)
    flute = s.part("flute", m.FLUTE, volume=105, pan=70, reverb=60)
    oboe = s.part("oboe", m.OBOE, volume=80, pan=45, reverb=60)
    guitar = s.part("guitar", m.NYLON_GUITAR, volume=92, pan=52, reverb=55)
    strings = s.part("strings", m.SLOW_STRINGS, volume=62, pan=80, reverb=80)
    bass = s.part("bass", m.ACOUSTIC_BASS, volume=98, pan=64, reverb=30)
    drums = s.part("drums", 0, drums=True, volume=70, reverb=40)
    key = scale("D")

    a_chords = "D A/C# Bm G D Em A A7"
    a_line = ("F#5:q. E5:e D5:q A4:q  C#5:q. D5:e E5:h  D5:q. C#5:e B4:q F#4:q  G4:q. A4:e B4:h "
              "A4:q D5:q F#5:q A5:q  G5:q. F#5:e E5:q D5:q  C#5:q E5:q A4:q B4:e C#5:e  E5:h. r:q")
    a2_chords = "D A/C# Bm G D Em G_A D"
    a2_line = ("F#5:q. E5:e D5:q A4:q  C#5:q. D5:e E5:h  D5:q. C#5:e B4:q F#4:q  G4:q. A4:e B4:h "
               "A4:q D5:q F#5:q A5:q  G5:q. F#5:e E5:q D5:q  E5:q. F#5:e E5:q C#5:q  D5:h. r:q")
    b_chords = "G D/F# Em A G D/F# Em A7"
    b_line = ("B5:h. A5:e G5:e  F#5:q. E5:e D5:h  E5:q G5:q B5:q A5:e G5:e  A5:w "
              "B5:q. A5:e G5:q D5:q  F#5:q. E5:e D5:q A4:q  G4:q B4:q E5:q G5:q  E5:q. D5:e C#5:q A4:q")
    walk = {m.CLOSED_HAT: "o.o.o.o.o.o.o.o.", m.KICK: "x.......x.......", m.TAMBOURINE: "....x.......x..."}
    light = {m.SHAKER: "o.o.o.o.o.o.o.o.", m.KICK: "x.......x......."}

    intro = s.section("D A/C#")
    intro.arpeggio(guitar, "0 1 2 3 4 3 2 1", low=50)
    intro.bass(bass, "R:h 5:h")

    sec = s.section(a_chords)
    sec.notes(flute, a_line).arpeggio(guitar, "0 1 2 3 4 3 2 1", low=50).bass(bass, "R:q. R:e 5:h")
    sec.drums(drums, light)

    sec = s.section(a2_chords)
    sec.notes(flute, a2_line).arpeggio(guitar, "0 1 2 3 4 3 2 1", low=50).bass(bass, "R:q. R:e 5:h")
    sec.pad(strings, center=62, vel=55).drums(drums, walk)

    sec = s.section(b_chords)
    sec.notes(oboe, b_line, vel=88).harmony(flute, b_line, key, steps=2, vel=70, octave=0)
    sec.arpeggio(guitar, "0 2 1 3 2 4 3 2", low=50).bass(bass, "R:q 5:q 8:q 5:q").pad(strings, center=64, vel=60)
    sec.drums(drums, walk)

    sec = s.section(a_chords)
    sec.notes(flute, a_line).harmony(oboe, a_line, key, vel=72)
    sec.arpeggio(guitar, "0 1 2 3 4 3 2 1", low=50).bass(bass, "R:q. R:e 5:q 8:q").pad(strings, center=62, vel=58)
    sec.drums(drums, walk)

    sec = s.section(a2_chords)
    sec.notes(flute, a2_line).harmony(oboe, a2_line, key, vel=72)
    sec.arpeggio(guitar, "0 1 2 3 4 3 2 1", low=50).bass(bass, "R:q. R:e 5:q 8:q").pad(strings, center=62, vel=58)
    sec.drums(drums, walk)

    tag = s.section("G A D D")
    tag.notes(flute, "B4:q. C#5:e D5:q E5:q  C#5:q. D5:e E5:h  D5:w  r:w")
    tag.arpeggio(guitar, "0 1 2 3 4 3 2 1", low=50, vel=62).pad(strings, center=62, vel=50)
    tag.bass(bass, "R:w")
    return s


# ---------------------------------------------------------------------------------------------
# ziemia2: a lilting jig in G for the surface, 6/8. Recorder and fiddle over harp.

def ziemia2():
    s = Song("ziemia2", tempo=104, beats_per_bar=3, meter=(6, 8), seed=102)
    recorder = s.part("recorder", m.RECORDER, volume=100, pan=58, reverb=55)
    fiddle = s.part("fiddle", m.VIOLIN, volume=88, pan=78, reverb=55)
    harp = s.part("harp", m.HARP, volume=92, pan=48, reverb=60)
    cello = s.part("cello", m.CELLO, volume=90, pan=64, reverb=45)
    drums = s.part("drums", 0, drums=True, volume=72, reverb=35)
    key = scale("G")

    a_chords = "G C G D G C D G"
    a_line = ("B4:e D5:e G5:e F#5:e G5:e A5:e  G5:q E5:e C5:q E5:e  D5:q B4:e G4:e B4:e D5:e "
              "C5:q A4:e F#4:e A4:e D5:e  B4:e D5:e G5:e B5:q A5:e  G5:e E5:e C5:e E5:q G5:e "
              "F#5:e A5:e F#5:e D5:e E5:e F#5:e  G5:q. r:q.")
    a2_chords = "G C G D G C D7 G"
    a2_line = ("B4:e D5:e G5:e F#5:e G5:e A5:e  G5:q E5:e C5:q E5:e  D5:q B4:e G4:e B4:e D5:e "
               "C5:q A4:e F#4:e A4:e D5:e  B4:e D5:e G5:e B5:q A5:e  G5:e E5:e C5:e E5:q G5:e "
               "A5:e F#5:e D5:e C5:e A4:e F#4:e  G4:q. r:q.")
    b_chords = "Em C G D Em Am D D7"
    b_line = ("E5:q G5:e B5:q G5:e  C6:q B5:e A5:q G5:e  B5:q A5:e G5:q D5:e  F#5:q. A5:q. "
              "G5:e F#5:e E5:e B4:e E5:e G5:e  A5:q G5:e E5:q C5:e  D5:e F#5:e A5:e C6:e B5:e A5:e "
              "F#5:q. r:e D5:e E5:e")
    jig = {m.KICK: "x.....", m.TAMBOURINE: "..o..x", m.SHAKER: "oooooo"}
    soft = {m.SHAKER: "o..o.."}

    intro = s.section("G D")
    intro.arpeggio(harp, "0 1 2 3 2 1", low=55).bass(cello, "R:q. 5:q.", low=31)

    for chords, line, lead, drum in ((a_chords, a_line, recorder, soft), (a2_chords, a2_line, recorder, jig),
                                     (b_chords, b_line, fiddle, jig)):
        sec = s.section(chords)
        sec.notes(lead, line).arpeggio(harp, "0 1 2 3 2 1", low=55).bass(cello, "R:q. 5:q.", low=31)
        sec.drums(drums, drum)

    sec = s.section(a_chords)
    sec.notes(fiddle, a_line, vel=84).harmony(recorder, a_line, key, steps=2, vel=74)
    sec.arpeggio(harp, "0 2 4 3 2 1", low=55).bass(cello, "R:q 5:e 8:q 5:e", low=31).drums(drums, jig)

    sec = s.section(b_chords)
    sec.notes(recorder, b_line).harmony(fiddle, b_line, key, vel=72)
    sec.arpeggio(harp, "0 1 2 3 2 1", low=55).bass(cello, "R:q. 5:q.", low=31).drums(drums, jig)

    sec = s.section(a2_chords)
    sec.notes(recorder, a2_line).harmony(fiddle, a2_line, key, vel=70)
    sec.arpeggio(harp, "0 1 2 3 2 1", low=55).bass(cello, "R:q 5:e 8:q 5:e", low=31).drums(drums, jig)

    tag = s.section("C D G G")
    tag.notes(recorder, "E5:q G5:e C6:q E5:e  F#5:q A5:e D5:q C5:e  B4:q. D5:q.  G5:q. r:q.")
    tag.arpeggio(harp, "0 1 2 3 4 5", low=55, vel=64).bass(cello, "R:q.", low=31)
    return s


# ---------------------------------------------------------------------------------------------
# podziemia: a slow, darker tune for the caves below, D minor. Oboe and horn over choir and
# low strings, with drops of celesta and a distant timpani.

def podziemia():
    s = Song("podziemia", tempo=76, seed=103)
    oboe = s.part("oboe", m.OBOE, volume=95, pan=56, reverb=85)
    horn = s.part("horn", m.FRENCH_HORN, volume=96, pan=72, reverb=85)
    choir = s.part("choir", m.CHOIR, volume=70, pan=64, reverb=100)
    low = s.part("low strings", m.SLOW_STRINGS, volume=80, pan=40, reverb=90)
    pizz = s.part("pizzicato", m.PIZZICATO, volume=90, pan=70, reverb=70)
    drops = s.part("celesta", m.CELESTA, volume=72, pan=96, reverb=110)
    timp = s.part("timpani", m.TIMPANI, volume=95, pan=64, reverb=80)
    key = scale("D", "minor")

    intro_chords = "Dm Bb Gm A"
    a_chords = "Dm Bb Gm A Dm Bb Gm_A Dm"
    a_line = ("A4:q. D5:e F5:q E5:q  D5:h F4:h  G4:q. A4:e Bb4:q D5:q  C#5:w "
              "A4:q. D5:e F5:q A5:q  G5:q. F5:e D5:h  E5:q G5:q F5:q E5:q  D5:w")
    b_chords = "Gm Dm Eb A Gm Dm Eb_A Dm"
    b_line = ("Bb4:h. A4:q  F4:h D4:h  G4:q. F4:e Eb4:q G4:q  E4:h A4:h "
              "D5:h. C5:q  A4:h F4:h  G4:h E4:h  D4:w")
    drip_a = "r:h A6:e r:e F6:q  r:w  r:q D7:e r:e r:h  r:h C#7:e r:e E6:q"
    drip_b = "r:q F6:e r:e r:h  r:h. A6:q  r:w  D6:e r:e r:q r:h"

    def timpani(sec):
        for i, (start, beats, ch) in enumerate(sec.spans):
            if beats >= 4 or i % 2 == 0:
                k = ch.bass_note(38)
                timp.notes.append((start, 1.5, k, 80 if i % 4 else 96))

    sec = s.section(intro_chords)
    sec.pad(low, center=50, vel=70, bass_octave=38).notes(drops, drip_a, vel=60).bass(pizz, "R:q r:q 5:q r:q", low=38, vel=70)
    timpani(sec)

    sec = s.section(a_chords)
    sec.notes(oboe, a_line).pad(low, center=52, vel=72, bass_octave=38).pad(choir, center=62, vel=56)
    sec.bass(pizz, "R:q r:q 5:q r:q", low=38, vel=76)
    sec.notes(drops, drip_a + "  " + drip_b, vel=56)
    timpani(sec)

    sec = s.section(b_chords)
    sec.notes(horn, b_line).harmony(oboe, b_line, key, steps=2, vel=66, octave=1)
    sec.pad(low, center=52, vel=76, bass_octave=38).pad(choir, center=64, vel=62)
    sec.bass(pizz, "R:q 5:q 8:q 5:q", low=38, vel=80)
    timpani(sec)

    sec = s.section(a_chords)
    sec.notes(oboe, a_line).notes(horn, a_line, octave=-1, vel=70).pad(low, center=52, vel=74, bass_octave=38)
    sec.pad(choir, center=62, vel=60).bass(pizz, "R:q r:q 5:q r:q", low=38, vel=76)
    sec.notes(drops, drip_b + "  " + drip_a, vel=54)
    timpani(sec)

    end = s.section("Gm A Dm Dm")
    end.notes(horn, "Bb4:h A4:h  C#5:h E5:h  D5:w  r:w")
    end.pad(low, center=50, vel=66, bass_octave=38).pad(choir, center=62, vel=54)
    end.notes(drops, "r:w r:w r:h A6:e r:e D6:q r:w", vel=50)
    end.hit(timp, m.pitch("D2"), beat=8, beats=4, vel=90)
    return s


# ---------------------------------------------------------------------------------------------
# walka1: a driving fight in E minor. Brass over a string ostinato, drums and timpani.

def walka1():
    s = Song("walka1", tempo=148, seed=104)
    brass = s.part("brass", m.BRASS, volume=100, pan=60, reverb=45)
    horns = s.part("horns", m.FRENCH_HORN, volume=92, pan=40, reverb=50)
    violins = s.part("violins", m.STRINGS, volume=96, pan=84, reverb=45)
    ostinato = s.part("ostinato", m.STRINGS, volume=86, pan=30, reverb=35)
    bass = s.part("bass", m.CONTRABASS, volume=100, pan=64, reverb=30)
    timp = s.part("timpani", m.TIMPANI, volume=100, pan=64, reverb=50)
    drums = s.part("drums", 0, drums=True, volume=92, reverb=35)
    key = scale("E", "minor")

    a_chords = "Em C D Em Em C D B"
    a_line = ("E5:q. B4:e E5:q G5:q  G5:q. E5:e C5:q E5:q  D5:q. A4:e D5:q F#5:q  E5:h B4:h "
              "E5:q. B4:e E5:q G5:q  A5:q. G5:e F#5:e E5:e G5:q  F#5:q D5:q A4:q D5:q  D#5:h B4:h")
    a2_chords = "Em C D Em Em C C_D Em"
    a2_line = ("E5:q. B4:e E5:q G5:q  G5:q. E5:e C5:q E5:q  D5:q. A4:e D5:q F#5:q  E5:h B4:h "
               "E5:q. B4:e E5:q G5:q  A5:q. G5:e F#5:e E5:e G5:q  E5:q G5:q F#5:q D5:q  E5:w")
    b_chords = "Am Em C D Am Em C B"
    b_line = ("C6:q. B5:e A5:q E5:q  G5:q. F#5:e E5:h  E5:q F#5:q G5:q A5:q  B5:q. A5:e F#5:h "
              "C6:q. B5:e A5:q C6:q  B5:q. G5:e E5:h  G5:q A5:q B5:q C6:q  D#6:h B5:h")
    c_chords = "Em Em C C Am Am B B"
    c_line = "E4:w  G4:h F#4:h  E4:w  G4:h A4:h  C5:w  B4:h A4:h  B4:w  D#5:h F#5:h"
    beat = {m.KICK: "x.....x.x.......", m.SNARE: "....x.......x...", m.CLOSED_HAT: "x.x.x.x.x.x.x.x."}
    drive = {m.KICK: "x.....x.x.....x.", m.SNARE: "....X.......X..o", m.CLOSED_HAT: "xxxxxxxxxxxxxxxx"}
    toms = {m.LOW_TOM: "x..x..x.........", m.FLOOR_TOM: "........x..x.x.x", m.KICK: "x.......x......."}
    ost = "0 0 2 0 3 0 2 1"

    def timpani(sec, every=2):
        for i, (start, beats, ch) in enumerate(sec.spans):
            if i % every == 0:
                timp.notes.append((start, 0.9, ch.bass_note(40), 100))
                timp.notes.append((start + 2.5, 0.4, ch.bass_note(40) + 7 - 12, 80))

    def fill(sec):
        sec.roll(drums, m.SNARE, sec.length - 1, 1, step="s", vel_from=60, vel_to=115)

    sec = s.section("Em Em C D")
    sec.arpeggio(ostinato, ost, low=40, vel=80, legato=0.9).bass(bass, "R:e R:e R:e R:e R:e R:e 5:e R:e", low=28)
    sec.drums(drums, toms)
    timpani(sec, 1)
    fill(sec)

    sec = s.section(a_chords)
    sec.hit(drums, m.CRASH).notes(brass, a_line).arpeggio(ostinato, ost, low=40, legato=0.9)
    sec.bass(bass, "R:e R:e R:e R:e R:e R:e 5:e R:e", low=28).drums(drums, beat)
    timpani(sec)
    fill(sec)

    sec = s.section(a2_chords)
    sec.hit(drums, m.CRASH).notes(brass, a2_line).harmony(horns, a2_line, key, vel=80)
    sec.arpeggio(ostinato, ost, low=40, legato=0.9).bass(bass, "R:e R:e R:e R:e R:e R:e 5:e R:e", low=28)
    sec.drums(drums, drive)
    timpani(sec)

    sec = s.section(b_chords)
    sec.hit(drums, m.CRASH).notes(violins, b_line, vel=96).stabs(horns, "x:q r:q r:e x:e x:q", center=60, vel=86)
    sec.arpeggio(ostinato, ost, low=40, legato=0.9).bass(bass, "R:e R:e R:e R:e R:e R:e 5:e R:e", low=28)
    sec.drums(drums, drive)
    timpani(sec)
    fill(sec)

    sec = s.section(c_chords)
    sec.hit(drums, m.CRASH).notes(horns, c_line, vel=92).notes(brass, c_line, octave=-1, vel=78)
    sec.arpeggio(ostinato, "0 1 2 1 0 1 2 1", low=40, vel=70, legato=0.9).bass(bass, "R:h R:h", low=28)
    sec.drums(drums, toms)
    timpani(sec, 1)
    sec.roll(timp, m.pitch("B2"), 28, 4, step="s", vel_from=40, vel_to=120)

    sec = s.section(a_chords)
    sec.hit(drums, m.CRASH).notes(brass, a_line).notes(violins, a_line, octave=1, vel=82)
    sec.harmony(horns, a_line, key, vel=80).arpeggio(ostinato, ost, low=40, legato=0.9)
    sec.bass(bass, "R:e R:e R:e R:e R:e R:e 5:e R:e", low=28).drums(drums, drive)
    timpani(sec)
    fill(sec)

    sec = s.section(a2_chords)
    sec.hit(drums, m.CRASH).notes(brass, a2_line).notes(violins, a2_line, octave=1, vel=82)
    sec.harmony(horns, a2_line, key, vel=80).arpeggio(ostinato, ost, low=40, legato=0.9)
    sec.bass(bass, "R:e R:e R:e R:e R:e R:e 5:e R:e", low=28).drums(drums, drive)
    timpani(sec)

    end = s.section("Em Em")
    end.hit(drums, m.CRASH, vel=110).hit(drums, m.KICK, vel=110).stabs(brass, "x:q r:h.", center=64, vel=104)
    end.hit(timp, m.pitch("E2"), beats=2, vel=115).bass(bass, "R:q r:h.", low=28)
    return s


# ---------------------------------------------------------------------------------------------
# walka2: a galloping fight in D minor. A fiddle calls and the horns answer.

def walka2():
    s = Song("walka2", tempo=160, seed=105)
    fiddle = s.part("fiddle", m.VIOLIN, volume=100, pan=76, reverb=45)
    violins = s.part("violins", m.STRINGS, volume=84, pan=90, reverb=45)
    horns = s.part("horns", m.FRENCH_HORN, volume=100, pan=46, reverb=50)
    trombones = s.part("trombones", m.TROMBONE, volume=84, pan=36, reverb=45)
    gallop = s.part("gallop", m.STRINGS, volume=88, pan=24, reverb=35)
    bass = s.part("bass", m.CELLO, volume=100, pan=64, reverb=35)
    timp = s.part("timpani", m.TIMPANI, volume=96, pan=64, reverb=45)
    drums = s.part("drums", 0, drums=True, volume=90, reverb=35)
    key = scale("D", "minor")

    a_chords = "Dm Dm Bb C Dm Dm Bb A"
    a_line = ("D5:e E5:e F5:e G5:e A5:q D6:q  C6:e Bb5:e A5:e G5:e A5:h  Bb5:e A5:e G5:e F5:e G5:q D5:q "
              "E5:e F5:e G5:e E5:e C5:h  D5:e E5:e F5:e G5:e A5:q F5:q  D6:q C6:e Bb5:e A5:h "
              "G5:e A5:e Bb5:e G5:e F5:q E5:q  C#5:h A4:h")
    a2_line = ("D5:e E5:e F5:e G5:e A5:q D6:q  C6:e Bb5:e A5:e G5:e A5:h  Bb5:e A5:e G5:e F5:e G5:q D5:q "
               "E5:e F5:e G5:e E5:e C5:h  D5:e E5:e F5:e G5:e A5:q F5:q  D6:q C6:e Bb5:e A5:h "
               "G5:e A5:e Bb5:e G5:e E5:e F5:e G5:e E5:e  D5:h. r:q")
    a2_chords = "Dm Dm Bb C Dm Dm Bb_A Dm"
    b_chords = "F C Dm A F C Bb A"
    b_line = ("A4:q. C5:e F5:h  E5:q. D5:e C5:h  D5:q. E5:e F5:q A5:q  E5:w "
              "A4:q. C5:e F5:q A5:q  G5:q. F5:e E5:q C5:q  D5:q F5:q Bb5:q A5:q  A5:h E5:h")
    run = {m.KICK: "x..x..x.x..x..x.", m.SNARE: "....x.......x...", m.RIDE: "x.x.x.x.x.x.x.x."}
    full = {m.KICK: "x..x..x.x..x..x.", m.SNARE: "....X..o....X.o.", m.CLOSED_HAT: "xxxxxxxxxxxxxxxx"}
    gallop_figure = "0:e 0:s 0:s"

    def gallops(sec, low=38, vel=84):
        fig = m.parse_degree_pattern(gallop_figure.replace("0:", "R:"))
        for start, beats, ch in sec.spans:
            b, i = start, 0
            k = ch.bass_note(low)
            while b < start + beats - 1e-6:
                _, d = fig[i % len(fig)]
                for t in (k, k + 7):
                    gallop.notes.append((b, d * 0.8, t, sec._vel(vel if i % 3 == 0 else vel - 14, b)))
                b += d
                i += 1

    def timpani(sec):
        for start, beats, ch in sec.spans:
            timp.notes.append((start, 0.8, ch.bass_note(38), 100))

    sec = s.section("Dm Dm Bb A")
    gallops(sec)
    sec.bass(bass, "R:q r:q R:q r:q", low=38).drums(drums, run)
    sec.roll(drums, m.SNARE, 14, 2, step="s", vel_from=50, vel_to=115)
    timpani(sec)

    sec = s.section(a_chords)
    sec.hit(drums, m.CRASH).notes(fiddle, a_line)
    gallops(sec)
    sec.bass(bass, "R:q 5:q R:q 5:q", low=38).drums(drums, run)
    timpani(sec)

    sec = s.section(a2_chords)
    sec.hit(drums, m.CRASH).notes(fiddle, a2_line).notes(violins, a2_line, octave=-1, vel=80)
    gallops(sec)
    sec.stabs(trombones, "x:q r:q r:q x:e x:e", center=53, vel=84)
    sec.bass(bass, "R:q 5:q R:q 5:q", low=38).drums(drums, full)
    timpani(sec)

    sec = s.section(b_chords)
    sec.hit(drums, m.CRASH).notes(horns, b_line).harmony(trombones, b_line, key, steps=-2, vel=80, octave=-1)
    sec.arpeggio(violins, "0 1 2 3 2 1 0 1", step="e", low=62, vel=70, legato=0.9)
    gallops(sec)
    sec.bass(bass, "R:q 5:q R:q 5:q", low=38).drums(drums, run)
    timpani(sec)
    sec.roll(drums, m.SNARE, 30, 2, step="s", vel_from=50, vel_to=115)

    sec = s.section(a_chords)
    sec.hit(drums, m.CRASH).notes(fiddle, a_line).harmony(violins, a_line, key, vel=76)
    gallops(sec)
    sec.stabs(horns, "x:q r:q r:q x:e x:e", center=57, vel=86)
    sec.bass(bass, "R:q 5:q R:q 5:q", low=38).drums(drums, full)
    timpani(sec)

    sec = s.section(b_chords)
    sec.hit(drums, m.CRASH).notes(horns, b_line).notes(fiddle, b_line, octave=1, vel=84)
    sec.harmony(trombones, b_line, key, steps=-2, vel=80, octave=-1)
    gallops(sec)
    sec.bass(bass, "R:q 5:q R:q 5:q", low=38).drums(drums, full)
    timpani(sec)

    end = s.section("Bb C Dm Dm")
    end.notes(fiddle, "D6:q Bb5:q F5:q D5:q  E5:q G5:q C6:q E6:q  D6:w  r:w", vel=100)
    end.notes(horns, "Bb4:h F4:h  C5:h G4:h  A4:w  r:w", vel=100)
    gallops(end)
    end.bass(bass, "R:q 5:q R:q 5:q", low=38)
    end.roll(timp, m.pitch("D2"), 8, 3, step="s", vel_from=50, vel_to=120)
    end.hit(timp, m.pitch("D2"), beat=11, beats=2, vel=120).hit(drums, m.CRASH, beat=11, vel=112)
    return s


# ---------------------------------------------------------------------------------------------
# The intro: the game's theme, A minor, from a quiet harp to the full orchestra. It follows the
# cut-scene: the theme while the king waits and the messenger reports, a dark summoning under the
# incantation, and the full theme when the stranger arrives and the title appears (~2 min in).

THEME_A = ("A4:q. B4:e C5:q E5:q  F5:q. E5:e C5:h  G4:q. A4:e C5:q G5:q  G5:q F5:e E5:e D5:h "
           "A4:q. B4:e C5:q E5:q  A5:q. G5:e F5:q C5:q  B4:q. C5:e D5:q E5:q  E5:w")
THEME_A2 = ("C6:q. A5:e F5:q A5:q  B5:q. G5:e D5:h  C6:q. B5:e A5:q E5:q  G5:w "
            "A5:q. C6:e A5:q F5:q  D6:q. B5:e G5:q D5:q  E5:q G5:q C6:q E6:q  C6:w")
THEME_B = "F4:h A4:h  G4:h E4:h  D4:h G4:h  A4:w  C5:h A4:h  G4:h C5:h  D5:h F5:h  E5:h G#4:h"


def intro():
    s = Song("Intro", tempo=84, seed=106)
    horn = s.part("horn", m.FRENCH_HORN, volume=100, pan=56, reverb=85)
    flute = s.part("flute", m.FLUTE, volume=96, pan=74, reverb=85)
    violins = s.part("violins", m.STRINGS, volume=92, pan=84, reverb=85)
    strings = s.part("strings", m.SLOW_STRINGS, volume=82, pan=40, reverb=95)
    harp = s.part("harp", m.HARP, volume=90, pan=30, reverb=80)
    choir = s.part("choir", m.CHOIR, volume=78, pan=64, reverb=100)
    brass = s.part("brass", m.BRASS, volume=92, pan=64, reverb=70)
    bass = s.part("bass", m.CONTRABASS, volume=94, pan=64, reverb=60)
    timp = s.part("timpani", m.TIMPANI, volume=96, pan=64, reverb=80)
    drums = s.part("drums", 0, drums=True, volume=80, reverb=70)
    key = scale("A", "minor")

    sec = s.section("Am F C G")
    sec.arpeggio(harp, "0 1 2 3 4 3 2 1", low=45, vel=70).pad(strings, center=52, vel=56)
    sec.bass(bass, "R:w", low=33, vel=80)

    sec = s.section("Am F C G Am F E E")
    sec.notes(horn, THEME_A, vel=92).arpeggio(harp, "0 1 2 3 4 3 2 1", low=45, vel=66)
    sec.pad(strings, center=55, vel=62).bass(bass, "R:h R:h", low=33, vel=84)
    sec.hit(timp, m.pitch("A2"), beats=2, vel=80).hit(timp, m.pitch("E2"), beat=28, beats=2, vel=90)

    sec = s.section("F G Am C F G C C")
    sec.notes(flute, THEME_A2, vel=92).harmony(violins, THEME_A2, key, vel=70, octave=-1)
    sec.arpeggio(harp, "0 1 2 3 4 5 4 3", low=48, vel=66).pad(strings, center=57, vel=66)
    sec.bass(bass, "R:q. R:e 5:h", low=33, vel=86)
    sec.drums(drums, {m.TRIANGLE: "x...............", m.SHAKER: "..o...o...o...o."})

    sec = s.section("F C G Am F C Dm E")
    sec.notes(brass, THEME_B, vel=96).notes(choir, THEME_B, octave=1, vel=78)
    sec.pad(strings, center=57, vel=74, bass_octave=33).arpeggio(violins, "0 1 2 3 2 1", step="et", low=60, vel=62)
    sec.bass(bass, "R:h 5:h", low=33, vel=92)
    for bar in range(8):
        sec.hit(timp, m.pitch("A2") if bar % 2 == 0 else m.pitch("E2"), beat=bar * 4, beats=1, vel=88)
    sec.roll(timp, m.pitch("E2"), 28, 4, step="s", vel_from=50, vel_to=120)

    # The summoning: a dark stretch under the incantation, building to the stranger's arrival.
    tremolo = s.part("tremolo", m.TREMOLO_STRINGS, volume=84, pan=50, reverb=95)
    sec = s.section("Dm Bb Gm A Dm Bb Gm_A A")
    sec.notes(horn, "D4:h F4:h  Bb3:h D4:h  G3:h Bb3:h  A3:w  D4:h F4:h  Bb4:h A4:h  G4:h E4:h  A4:w", vel=90)
    sec.pad(tremolo, center=50, vel=70, bass_octave=38).pad(choir, center=60, vel=60)
    sec.bass(bass, "R:w", low=33, vel=88)
    for bar in range(8):
        sec.hit(timp, m.pitch("D2") if bar % 4 < 2 else m.pitch("A1"), beat=bar * 4, beats=1, vel=70 + bar * 4)
        if bar >= 4:
            sec.hit(timp, m.pitch("A1"), beat=bar * 4 + 2, beats=1, vel=70 + bar * 4)
    sec.roll(timp, m.pitch("A1"), 28, 4, step="s", vel_from=60, vel_to=118)

    sec = s.section("E7 E7")
    sec.notes(violins, "E4:e G#4:e B4:e D5:e E5:e G#5:e B5:e D6:e  E6:w", vel=96)
    sec.pad(tremolo, center=52, vel=84, bass_octave=40).pad(choir, center=64, vel=76)
    sec.stabs(brass, "x:q. x:e x:q x:q", center=60, vel=92)
    sec.bass(bass, "R:q R:q R:q R:q", low=28, vel=96)
    sec.roll(drums, m.SNARE, 4, 4, step="s", vel_from=40, vel_to=120)

    sec = s.section("Am F C G F G C")
    sec.hit(drums, m.CRASH, vel=110)
    line = ("A4:q. B4:e C5:q E5:q  F5:q. E5:e C5:h  G4:q. A4:e C5:q G5:q  G5:q F5:e E5:e D5:h "
            "A5:q. G5:e F5:q A5:q  B5:q. A5:e G5:q B5:q")
    line_end = line + "  C6:w"
    sec.notes(horn, line_end, vel=100).notes(violins, line_end, octave=1, vel=90)
    sec.harmony(brass, line_end, key, vel=82).notes(flute, line_end, octave=1, vel=78)
    sec.pad(choir, center=62, vel=74).pad(strings, center=55, vel=76)
    sec.arpeggio(harp, "0 1 2 3 4 5 4 3", low=48, vel=74).bass(bass, "R:q. R:e 5:q R:q", low=33, vel=96)
    sec.drums(drums, {m.KICK: "x.......x.......", m.SNARE: "............o...", m.CRASH: "x..............."}, bars=6)
    for bar in range(6):
        sec.hit(timp, m.pitch("A2") if bar % 2 == 0 else m.pitch("E2"), beat=bar * 4, beats=1, vel=96)

    s.tempo(70)
    end = s.section("C C C")
    end.pad(choir, center=64, vel=80).pad(strings, center=55, vel=78, bass_octave=36)
    end.notes(harp, "C4,E4,G4,C5,E5:w r:w r:w", vel=80)
    end.notes(horn, "G4:w+w r:w", vel=84)
    end.roll(timp, m.pitch("C2"), 0, 6, step="s", vel_from=90, vel_to=40)
    return s


# ---------------------------------------------------------------------------------------------
# The ending: the theme again, now in C major, warm and unhurried.

def outro():
    s = Song("Outro", tempo=72, seed=107)
    flute = s.part("flute", m.FLUTE, volume=98, pan=70, reverb=90)
    horn = s.part("horn", m.FRENCH_HORN, volume=94, pan=50, reverb=90)
    violins = s.part("violins", m.STRINGS, volume=88, pan=84, reverb=90)
    strings = s.part("strings", m.SLOW_STRINGS, volume=82, pan=40, reverb=100)
    harp = s.part("harp", m.HARP, volume=90, pan=30, reverb=85)
    choir = s.part("choir", m.CHOIR, volume=74, pan=64, reverb=110)
    bass = s.part("bass", m.CONTRABASS, volume=90, pan=64, reverb=60)
    bells = s.part("bells", m.GLOCKENSPIEL, volume=60, pan=100, reverb=110)
    timp = s.part("timpani", m.TIMPANI, volume=90, pan=64, reverb=80)
    key = scale("C")

    theme = ("E5:q. F5:e G5:q C6:q  B5:q. A5:e G5:h  A5:q. G5:e E5:q C5:q  B4:h G4:h "
             "A4:q. B4:e C5:q F5:q  E5:q. D5:e C5:q G4:q")
    theme_1 = theme + "  F5:q E5:q D5:q C5:q  D5:w"
    theme_2 = theme + "  F5:q E5:q D5:q B4:q  C5:w"

    sec = s.section("C Am F G")
    sec.arpeggio(harp, "0 1 2 3 4 3 2 1", low=48, vel=68).pad(strings, center=55, vel=54)
    sec.bass(bass, "R:w", low=36, vel=76)
    sec.notes(bells, "r:h G6:q E6:q  r:w  r:h A6:q F6:q  r:h G6:h", vel=56)

    sec = s.section("C G/B Am Em F C Dm G")
    sec.notes(flute, theme_1).arpeggio(harp, "0 1 2 3 4 3 2 1", low=48, vel=64)
    sec.pad(strings, center=57, vel=60).bass(bass, "R:h 5:h", low=36, vel=80)

    sec = s.section("C G/B Am Em F C Dm_G C")
    sec.notes(violins, theme_2, vel=90).notes(horn, theme_2, octave=-1, vel=80)
    sec.harmony(flute, theme_2, key, vel=68)
    sec.arpeggio(harp, "0 1 2 3 4 5 4 3", low=48, vel=66).pad(choir, center=62, vel=62)
    sec.pad(strings, center=55, vel=66).bass(bass, "R:q. R:e 5:h", low=36, vel=84)
    sec.hit(timp, m.pitch("C2"), beats=2, vel=80).hit(timp, m.pitch("G2"), beat=28, beats=2, vel=84)

    s.tempo(64)
    end = s.section("F G C C")
    end.notes(flute, "A5:h G5:h  F5:h D5:h  E5:w  r:w").notes(horn, "F4:h E4:h  D4:h B3:h  C4:w  r:w", vel=80)
    end.pad(choir, center=62, vel=70).pad(strings, center=55, vel=70, bass_octave=36)
    end.arpeggio(harp, "0 1 2 3 4 5 4 3", low=48, vel=60)
    end.notes(bells, "r:w r:w C7:q G6:q E6:q C6:q  r:w", vel=52)
    end.roll(timp, m.pitch("C2"), 8, 4, step="s", vel_from=70, vel_to=30)
    return s


TUNES = {"walka1.mid": walka1, "walka2.mid": walka2, "ziemia1.mid": ziemia1, "ziemia2.mid": ziemia2,
         "podziemia.mid": podziemia}
RENDERED = {"Intro.mp3": intro, "Outro.mp3": outro}


# Every tune and both rendered pieces come out of the game's engine at this loudness (RMS over the
# whole piece, at full volume): a few dB under the effects, whose RMS lies between -27 and -13 dBFS
# (-21 in the middle) as the engine plays them. scripts/measure-loudness checks it on the engine.
MUSIC_RMS_DBFS = -24.0
# The loudest peak a piece may reach once levelled.
MUSIC_PEAK_DBFS = -1.0
# The engine plays the tunes with the small TimGM6mb soundfont (what the game installs) at this
# synthesiser gain (audio/midi_source.cpp, kSmallSoundFontGain): each tune's expression is set for
# it. With the full FluidR3 soundfont (preferred when installed) the engine plays at FULL_GAIN
# (kFullSoundFontGain) plus the tune's own level for it, which the generator measures and writes
# into the file: the two soundfonts balance the instruments differently.
LEVEL_SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
ENGINE_GAIN = 0.7
FULL_GAIN = 0.8
ENGINE_POLYPHONY = 64


def soundfont():
    """The full soundfont: the intro and ending are rendered with it and the tunes levelled for it.
    TQ_SOUNDFONT names it when it is not installed (unpacked from fluid-soundfont-gm, say)."""
    p = os.environ.get("TQ_SOUNDFONT") or "/usr/share/sounds/sf2/FluidR3_GM.sf2"
    if not os.path.exists(p):
        sys.exit("no full General MIDI soundfont: install fluid-soundfont-gm or name one in TQ_SOUNDFONT")
    return p


def need(*tools):
    for tool in tools:
        if not shutil.which(tool):
            sys.exit(tool + " is needed (apt-get install fluidsynth lame sox)")


def levels(wav):
    """RMS and peak of a WAV file in dBFS, its leading and trailing silence left out (as
    scripts/measure-loudness measures the engine's output)."""
    out = subprocess.run(["sox", "-V1", wav, "-n", "silence", "1", "1s", "-90d", "reverse", "silence", "1", "1s",
                          "-90d", "reverse", "stats"], check=True, capture_output=True, text=True).stderr
    found = {}
    for line in out.splitlines():
        for key in ("RMS lev dB", "Pk lev dB"):
            if line.startswith(key):
                found[key] = float(line.split()[3])
    return found["RMS lev dB"], found["Pk lev dB"]


def synthesise(song, wav, font, gain, polyphony=256):
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, "tune.mid")
        song.write(mid)
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", str(gain), "-o", "synth.polyphony=%d" % polyphony,
                        "-r", "44100", "-F", wav, font, mid], check=True, stdout=subprocess.DEVNULL)


def level_tune(song):
    """Sets the tune's expression so that the engine plays it at MUSIC_RMS_DBFS: renders it as the
    engine does (same soundfont, gain and voices), measures it and corrects, a few times over since
    the synthesiser's volume curve (40 log10 of the controller) is only roughly followed."""
    if not os.path.exists(LEVEL_SOUNDFONT):
        sys.exit("the tunes are levelled with " + LEVEL_SOUNDFONT + " (apt-get install timgm6mb-soundfont)")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "tune.wav")
        for _ in range(5):
            synthesise(song, wav, LEVEL_SOUNDFONT, ENGINE_GAIN, ENGINE_POLYPHONY)
            rms, peak = levels(wav)
            miss = MUSIC_RMS_DBFS - rms
            if abs(miss) < 0.15:
                break
            wanted = song.expression * 10.0 ** (miss / 40.0)
            if wanted > 127.5:
                sys.exit("%s is too quiet even at full expression: raise ENGINE_GAIN here and in the engine" % song.name)
            song.expression = max(1, min(127, int(round(wanted))))
    if peak > MUSIC_PEAK_DBFS:
        sys.exit("%s peaks at %.1f dBFS once levelled" % (song.name, peak))
    full = soundfont()
    if os.path.basename(full) != os.path.basename(LEVEL_SOUNDFONT):
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "tune.wav")
            synthesise(song, wav, full, FULL_GAIN, ENGINE_POLYPHONY)
            full_rms, full_peak = levels(wav)
        db = round(MUSIC_RMS_DBFS - full_rms, 1)
        if full_peak + db > MUSIC_PEAK_DBFS:
            sys.exit("%s peaks at %.1f dBFS once levelled for %s" % (song.name, full_peak + db, full))
        song.levels[os.path.basename(full)] = db
    return rms, peak


def render_mp3(song, path):
    """Renders a piece with the full soundfont, brings it to MUSIC_RMS_DBFS and encodes it; the
    encoder takes a few tenths of a dB off, so the encoded file is measured and encoded again until
    it is at the target."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "tune.wav")
        level = os.path.join(tmp, "level.wav")
        synthesise(song, wav, soundfont(), FULL_GAIN)
        rms, _ = levels(wav)
        gain_db = MUSIC_RMS_DBFS - rms
        for _ in range(4):
            subprocess.run(["sox", "-V1", wav, level, "gain", "%.2f" % gain_db], check=True)
            subprocess.run(["lame", "--quiet", "--cbr", "-b", "112", "-q", "2", level, path], check=True)
            rms, peak = levels(path)
            if abs(MUSIC_RMS_DBFS - rms) < 0.1:
                break
            gain_db += MUSIC_RMS_DBFS - rms
        if peak > MUSIC_PEAK_DBFS:
            sys.exit("%s peaks at %.1f dBFS once levelled" % (song.name, peak))
    return rms, peak


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    here = os.path.dirname(os.path.abspath(__file__))
    out = args[0] if args else os.path.join(here, "..", "..", "data", "media")
    os.makedirs(out, exist_ok=True)
    need("fluidsynth", "sox")
    for name, make in TUNES.items():
        song = make()
        rms, peak = level_tune(song)
        song.write(os.path.join(out, name))
        print("wrote %-14s %6.2f s, expression %3d: %.1f dBFS RMS, peak %.1f; levels %s"
              % (name, song.seconds(), song.expression, rms, peak, song.levels))
    if "--midi-only" in sys.argv:
        return
    need("lame")
    for name, make in RENDERED.items():
        song = make()
        rms, peak = render_mp3(song, os.path.join(out, name))
        print("wrote %-14s %6.2f s (+ the synthesiser's tail): %.1f dBFS RMS, peak %.1f" % (name, song.seconds(),
                                                                                            rms, peak))


if __name__ == "__main__":
    main()
