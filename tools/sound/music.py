"""Writing tunes as readable note lists and turning them into standard MIDI files.

A tune is a `Song` of sections. Each section has a number of bars and one chord per bar
("Am F C G"; "G_A" splits a bar between two chords); its parts are either written out note by
note ("E5:q. D5:e C5:h", rests "r:q", chords "C4,E4,G4:h") or follow the chords through an
accompaniment pattern (arpeggio, pad, bass line, stabs). Drums are step patterns
("x...x...x...x..." with x normal, X accented, o soft). Durations: w h q e s (whole to
sixteenth), a dot adds half, a trailing t makes a triplet value, "+" ties values ("h+q").
"""

import random
import re
import struct

PPQ = 480

# General MIDI programs (0-based, as the file stores them).
ACOUSTIC_GRAND = 0
CELESTA = 8
GLOCKENSPIEL = 9
MUSIC_BOX = 10
NYLON_GUITAR = 24
ACOUSTIC_BASS = 32
FINGER_BASS = 33
VIOLIN = 40
CELLO = 42
CONTRABASS = 43
TREMOLO_STRINGS = 44
PIZZICATO = 45
HARP = 46
TIMPANI = 47
STRINGS = 48
SLOW_STRINGS = 49
CHOIR = 52
TRUMPET = 56
TROMBONE = 57
TUBA = 58
FRENCH_HORN = 60
BRASS = 61
OBOE = 68
BASSOON = 70
CLARINET = 71
FLUTE = 73
RECORDER = 74
PAN_FLUTE = 75
WARM_PAD = 89

# General MIDI percussion keys (channel 10).
KICK = 36
SIDE_STICK = 37
SNARE = 38
LOW_TOM = 45
MID_TOM = 47
HIGH_TOM = 50
FLOOR_TOM = 41
CLOSED_HAT = 42
PEDAL_HAT = 44
OPEN_HAT = 46
CRASH = 49
RIDE = 51
TAMBOURINE = 54
SHAKER = 70
TRIANGLE = 81

_BEATS = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25}
_PC = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def beats_of(dur):
    """'q.' = 1.5, 'et' = 1/3, 'h+q' = 3."""
    total = 0.0
    for piece in dur.split("+"):
        m = re.fullmatch(r"([whqes])(\.?)(t?)", piece)
        if not m:
            raise ValueError("bad duration " + dur)
        b = _BEATS[m.group(1)]
        if m.group(2):
            b *= 1.5
        if m.group(3):
            b *= 2.0 / 3.0
        total += b
    return total


def pitch(name):
    """'C4' = 60, 'F#5', 'Bb3'."""
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not m:
        raise ValueError("bad pitch " + name)
    pc = _PC[m.group(1)] + {"": 0, "#": 1, "b": -1}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + pc


def parse_notes(text):
    """A note list into [(pitches or [] for a rest, beats)]; a token without a duration keeps the
    previous one."""
    out = []
    dur = "q"
    for tok in text.split():
        if ":" in tok:
            head, dur = tok.split(":")
        else:
            head = tok
        b = beats_of(dur)
        if head == "r":
            out.append(([], b))
        else:
            out.append(([pitch(p) for p in head.split(",")], b))
    return out


_QUALITY = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "sus4": (0, 5, 7), "sus2": (0, 2, 7), "dim": (0, 3, 6), "aug": (0, 4, 8), "5": (0, 7), "add9": (0, 4, 7, 14),
    "madd9": (0, 3, 7, 14),
}


class Chord:
    def __init__(self, symbol):
        m = re.fullmatch(r"([A-G][#b]?)([a-z0-9]*)(?:/([A-G][#b]?))?", symbol)
        if not m or m.group(2) not in _QUALITY:
            raise ValueError("bad chord " + symbol)
        self.symbol = symbol
        self.root = (_PC[m.group(1)[0]] + {"": 0, "#": 1, "b": -1}[m.group(1)[1:]]) % 12
        self.intervals = _QUALITY[m.group(2)]
        self.bass = self.root
        if m.group(3):
            b = m.group(3)
            self.bass = (_PC[b[0]] + {"": 0, "#": 1, "b": -1}[b[1:]]) % 12

    def tones(self, low):
        """Chord tones stacked upwards from the first root at or above `low`."""
        r = low + (self.root - low) % 12
        return [r + i for i in self.intervals]

    def voicing(self, center):
        """Close voicing: every chord tone within a fifth of `center`."""
        out = []
        for i in self.intervals:
            pc = (self.root + i) % 12
            p = center - 6 + (pc - (center - 6)) % 12
            out.append(p)
        return sorted(out)

    def bass_note(self, low):
        return low + (self.bass - low) % 12


class Part:
    def __init__(self, name, channel, program, volume=100, pan=64, reverb=50, chorus=0):
        self.name, self.channel, self.program = name, channel, program
        self.volume, self.pan, self.reverb, self.chorus = volume, pan, reverb, chorus
        self.notes = []  # (start beat, beats, pitch, velocity)


class Song:
    def __init__(self, name, tempo, beats_per_bar=4, meter=(4, 4), seed=1):
        self.name = name
        self.beats_per_bar = beats_per_bar
        self.meter = meter
        self.tempos = [(0.0, tempo)]
        self.parts = {}
        self.cursor = 0.0  # beat where the next section begins
        self.rng = random.Random(seed)
        self._channels = 0
        # The whole tune's level, set on every channel as its expression (controller 11) so that the
        # parts keep their balance; 127 = as written. The generator levels each tune with it.
        self.expression = 127
        # How much louder (dB) to play the tune with other soundfonts, by file name: written as the
        # game's own sequencer event (FF 7F, maker 7D: "level FluidR3_GM.sf2 -2.5"), which the
        # engine reads and any other player skips.
        self.levels = {}

    def part(self, name, program, drums=False, **kw):
        if name not in self.parts:
            if drums:
                ch = 9
            else:
                ch = self._channels
                self._channels += 1
                if ch >= 9:
                    ch += 1
            self.parts[name] = Part(name, ch, program, **kw)
        return self.parts[name]

    def tempo(self, bpm, at_beat=None):
        self.tempos.append((self.cursor if at_beat is None else at_beat, bpm))

    def section(self, chords, bars=None):
        bar_chords = chords.split()
        if bars is not None and bars != len(bar_chords):
            raise ValueError("%s: %d chords for %d bars" % (self.name, len(bar_chords), bars))
        s = Section(self, self.cursor, bar_chords)
        self.cursor += len(bar_chords) * self.beats_per_bar
        return s

    def rest(self, bars):
        self.cursor += bars * self.beats_per_bar

    def length_beats(self):
        return self.cursor

    def seconds(self):
        """Length in seconds, following the tempo changes."""
        marks = sorted(self.tempos)
        total = 0.0
        for i, (b, bpm) in enumerate(marks):
            end = marks[i + 1][0] if i + 1 < len(marks) else self.cursor
            total += max(0.0, min(end, self.cursor) - b) * 60.0 / bpm
        return total

    def write(self, path):
        tracks = [self._conductor()]
        for p in self.parts.values():
            tracks.append(self._track(p))
        data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
        for t in tracks:
            data += b"MTrk" + struct.pack(">I", len(t)) + t
        with open(path, "wb") as f:
            f.write(data)

    # -- file writing

    def _end_tick(self):
        return int(round(self.cursor * PPQ))

    def _conductor(self):
        ev = [(0, 0, b"\xff\x03" + _vlq(len(self.name)) + self.name.encode())]
        num, den = self.meter
        ev.append((0, 1, b"\xff\x58\x04" + bytes([num, {2: 1, 4: 2, 8: 3}[den], 24, 8])))
        for b, bpm in sorted(self.tempos):
            us = int(round(60_000_000 / bpm))
            ev.append((int(round(b * PPQ)), 2, b"\xff\x51\x03" + us.to_bytes(3, "big")))
        for font, db in sorted(self.levels.items()):
            data = b"\x7d" + ("level %s %+.1f" % (font, db)).encode()
            ev.append((0, 1, b"\xff\x7f" + _vlq(len(data)) + data))
        return _events_to_track(ev, self._end_tick())

    def _track(self, p):
        ch = p.channel
        ev = [(0, 0, b"\xff\x03" + _vlq(len(p.name)) + p.name.encode())]
        if ch != 9:
            ev.append((0, 1, bytes([0xC0 | ch, p.program])))
        for cc, v in ((7, p.volume), (11, self.expression), (10, p.pan), (91, p.reverb), (93, p.chorus)):
            ev.append((0, 1, bytes([0xB0 | ch, cc, v])))
        end = self._end_tick()
        for start, beats, key, vel in p.notes:
            t0 = int(round(start * PPQ))
            t1 = min(int(round((start + beats) * PPQ)), end)
            if t1 <= t0:
                continue
            ev.append((t0, 3, bytes([0x90 | ch, key, max(1, min(127, vel))])))
            ev.append((t1, 2, bytes([0x80 | ch, key, 0])))
        return _events_to_track(ev, end)


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _events_to_track(events, end_tick):
    """(tick, order, bytes) events into track data; note-offs (order 2) before note-ons (3) at one
    tick; the end-of-track mark at `end_tick`, which every track of a song shares."""
    events.sort(key=lambda e: (e[0], e[1]))
    out = b""
    now = 0
    for tick, _, msg in events:
        out += _vlq(tick - now) + msg
        now = tick
    out += _vlq(max(0, end_tick - now)) + b"\xff\x2f\x00"
    return out


class Section:
    """A stretch of bars with its chords; parts write into it from its first beat."""

    def __init__(self, song, start, bar_chords):
        self.song, self.start, self.bars = song, start, len(bar_chords)
        bpb = song.beats_per_bar
        self.spans = []  # (start beat, beats, Chord)
        for i, sym in enumerate(bar_chords):
            pieces = sym.split("_")
            each = bpb / len(pieces)
            for j, piece in enumerate(pieces):
                self.spans.append((start + i * bpb + j * each, each, Chord(piece)))
        self.length = self.bars * bpb

    def _vel(self, base, beat):
        accent = 6 if abs((beat - self.start) % self.song.beats_per_bar) < 1e-6 else 0
        return int(base + accent + self.song.rng.randint(-5, 5))

    def notes(self, part, text, vel=90, octave=0, legato=0.95, offset=0.0):
        """A written-out line; it must fill the section exactly (unless it starts later)."""
        beat = self.start + offset
        for keys, b in parse_notes(text):
            for k in keys:
                part.notes.append((beat, b * legato, k + 12 * octave, self._vel(vel, beat)))
            beat += b
        if abs(beat - (self.start + self.length)) > 1e-6 and offset == 0.0:
            raise ValueError("%s/%s: line of %.3f beats in a section of %d" %
                             (self.song.name, part.name, beat - self.start, self.length))
        return self

    def harmony(self, part, text, scale, steps=-2, vel=80, octave=0):
        """The same line moved `steps` degrees within `scale` (pitch classes): a third below by default."""
        moved = []
        for tok in text.split():
            head, _, dur = tok.partition(":")
            if head == "r":
                moved.append(tok)
                continue
            names = []
            for n in head.split(","):
                names.append(_name(_diatonic(pitch(n), scale, steps)))
            moved.append(",".join(names) + (":" + dur if dur else ""))
        return self.notes(part, " ".join(moved), vel=vel, octave=octave)

    def pad(self, part, center=60, vel=70, bass_octave=None):
        """Each chord held for its span, closely voiced around `center`."""
        for start, beats, ch in self.spans:
            for k in ch.voicing(center):
                part.notes.append((start, beats * 0.98, k, self._vel(vel, start)))
            if bass_octave is not None:
                part.notes.append((start, beats * 0.98, ch.bass_note(bass_octave), self._vel(vel, start)))
        return self

    def arpeggio(self, part, order="0 1 2 3 2 1", step="e", low=55, vel=72, legato=1.6):
        """Broken chords: indices into the chord tones stacked from `low` (3 = root an octave up)."""
        idx = [int(i) for i in order.split()]
        sb = beats_of(step)
        for start, beats, ch in self.spans:
            tones = ch.tones(low)
            ext = tones + [t + 12 for t in tones] + [t + 24 for t in tones]
            n = int(round(beats / sb))
            for i in range(n):
                k = ext[idx[i % len(idx)] % len(ext)]
                b = start + i * sb
                part.notes.append((b, sb * legato, k, self._vel(vel, b)))
        return self

    def bass(self, part, pattern="R:h 5:h", low=33, vel=95):
        """A bass line per chord: R root (or the slash bass), 3 third, 5 fifth, 8 octave, -5 the
        fifth below, r rest."""
        figure = parse_degree_pattern(pattern)
        for start, beats, ch in self.spans:
            root = ch.bass_note(low)
            b = start
            i = 0
            while b < start + beats - 1e-6:
                deg, d = figure[i % len(figure)]
                d = min(d, start + beats - b)
                if deg is not None:
                    k = root + {"R": 0, "3": ch.intervals[1] if len(ch.intervals) > 1 else 4,
                                "5": 7, "8": 12, "-5": -5, "7": 10, "-4": -2}[deg]
                    part.notes.append((b, d * 0.9, k, self._vel(vel, b)))
                b += d
                i += 1
        return self

    def stabs(self, part, rhythm="x:q r:q x:q r:q", center=60, vel=90):
        """Chord hits on a rhythm, repeated through each chord's span."""
        figure = parse_degree_pattern(rhythm.replace("x:", "R:"))
        for start, beats, ch in self.spans:
            b = start
            i = 0
            while b < start + beats - 1e-6:
                deg, d = figure[i % len(figure)]
                d = min(d, start + beats - b)
                if deg is not None:
                    for k in ch.voicing(center):
                        part.notes.append((b, d * 0.8, k, self._vel(vel, b)))
                b += d
                i += 1
        return self

    def drums(self, part, patterns, vel=90, bars=None):
        """`patterns` maps a drum key to a step string covering one bar; repeated every bar."""
        bpb = self.song.beats_per_bar
        for bar in range(self.bars if bars is None else bars):
            for key, steps in patterns.items():
                sb = bpb / len(steps)
                for i, c in enumerate(steps):
                    if c in "xXo":
                        b = self.start + bar * bpb + i * sb
                        v = {"x": vel, "X": vel + 20, "o": vel - 30}[c]
                        part.notes.append((b, sb * 0.9, key, self._vel(v, b)))
        return self

    def hit(self, part, key, beat=0.0, beats=1.0, vel=100):
        """One note at a beat of the section (a crash, a timpani stroke)."""
        b = self.start + beat
        part.notes.append((b, beats, key, vel))
        return self

    def roll(self, part, key, beat, beats, step="s", vel_from=50, vel_to=110):
        """A crescendo roll (timpani, snare) of repeated strokes."""
        sb = beats_of(step)
        n = int(round(beats / sb))
        for i in range(n):
            v = int(vel_from + (vel_to - vel_from) * i / max(n - 1, 1))
            part.notes.append((self.start + beat + i * sb, sb, key, v))
        return self


def parse_degree_pattern(text):
    out = []
    for tok in text.split():
        deg, dur = tok.split(":")
        out.append((None if deg == "r" else deg, beats_of(dur)))
    return out


_NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]


def _name(k):
    return _NAMES[k % 12] + str(k // 12 - 1)


def _diatonic(k, scale, steps):
    """Moves key `k` by `steps` degrees of `scale` (sorted pitch classes); off-scale keys snap down."""
    pcs = sorted(scale)
    octave, pc = divmod(k, 12)
    while pc not in pcs:
        pc -= 1
        if pc < 0:
            pc += 12
            octave -= 1
    i = pcs.index(pc) + steps
    octave += i // len(pcs)
    return 12 * octave + pcs[i % len(pcs)]


def scale(tonic, mode="major"):
    steps = {"major": [0, 2, 4, 5, 7, 9, 11], "minor": [0, 2, 3, 5, 7, 8, 10],
             "harmonic": [0, 2, 3, 5, 7, 8, 11], "dorian": [0, 2, 3, 5, 7, 9, 10]}[mode]
    t = _PC[tonic[0]] + {"": 0, "#": 1, "b": -1}[tonic[1:]]
    return [(t + s) % 12 for s in steps]
