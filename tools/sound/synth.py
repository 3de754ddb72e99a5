"""A tiny sample synthesiser in pure Python: oscillators, envelopes, noise, filters and a WAV
writer. The game's sound effects are recipes built from these (see effects.py).

Every signal is a list of floats at RATE samples per second, nominally within -1..1.
"""

import math
import random
import struct
import wave

RATE = 44100
TWO_PI = 2.0 * math.pi


def n_samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * n_samples(seconds)


def tone(freq, seconds, partials=((1, 1.0),), glide_to=None, vibrato=(0.0, 0.0), phase=0.0):
    """Additive tone: `partials` are (frequency ratio, amplitude); the pitch may glide
    exponentially to `glide_to` and wobble by `vibrato` = (rate Hz, depth in semitones)."""
    n = n_samples(seconds)
    out = [0.0] * n
    rate_v, depth_v = vibrato
    phases = [phase] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / max(n - 1, 1))
        if depth_v:
            f *= 2.0 ** (depth_v * math.sin(TWO_PI * rate_v * t) / 12.0)
        s = 0.0
        for k, (ratio, amp) in enumerate(partials):
            phases[k] += TWO_PI * f * ratio / RATE
            s += amp * math.sin(phases[k])
        out[i] = s
    return out


def partial_bank(seconds, partials, glide=0.0):
    """Inharmonic struck-metal sound: `partials` are (frequency Hz, amplitude, decay seconds).
    `glide` bends every partial by that many semitones over the sound (gongs rise a little)."""
    n = n_samples(seconds)
    out = [0.0] * n
    for freq, amp, decay in partials:
        ph = random.random() * TWO_PI
        k = 1.0 / (decay * RATE)
        env = amp
        fall = math.exp(-k)
        for i in range(n):
            f = freq * 2.0 ** (glide * (i / n) / 12.0) if glide else freq
            ph += TWO_PI * f / RATE
            out[i] += env * math.sin(ph)
            env *= fall
    return out


def saw(freq, seconds, harmonics=12, brightness=1.0):
    """Band-limited sawtooth-like brass tone: harmonics fall off as brightness shapes them."""
    parts = [(h, (1.0 / h) * (brightness ** (h - 1))) for h in range(1, harmonics + 1)
             if freq * h < RATE / 2.2]
    return tone(freq, seconds, parts)


def noise(seconds, rng=None):
    rng = rng or random
    return [rng.uniform(-1.0, 1.0) for _ in range(n_samples(seconds))]


def envelope(sig, attack=0.005, hold=0.0, decay=0.2, curve=5.0):
    """Linear attack, optional hold, then an exponential fall that reaches ~0 after `decay`."""
    a = max(n_samples(attack), 1)
    h = n_samples(hold)
    out = list(sig)
    for i in range(len(out)):
        if i < a:
            g = i / a
        elif i < a + h:
            g = 1.0
        else:
            t = (i - a - h) / RATE
            g = math.exp(-curve * t / max(decay, 1e-6))
        out[i] *= g
    return out


def adsr(sig, attack, decay, sustain, release):
    n = len(sig)
    a, d, r = n_samples(attack), n_samples(decay), n_samples(release)
    out = list(sig)
    for i in range(n):
        if i < a:
            g = i / max(a, 1)
        elif i < a + d:
            g = 1.0 - (1.0 - sustain) * (i - a) / max(d, 1)
        else:
            g = sustain
        if i >= n - r:
            g *= (n - i) / max(r, 1)
        out[i] *= g
    return out


def fade_out(sig, seconds):
    n = min(n_samples(seconds), len(sig))
    out = list(sig)
    for i in range(n):
        out[len(out) - n + i] *= 1.0 - i / n
    return out


def lowpass(sig, cutoff):
    """One-pole low-pass; `cutoff` may be a number or a function of the time in seconds."""
    out = [0.0] * len(sig)
    y = 0.0
    for i, x in enumerate(sig):
        c = cutoff(i / RATE) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TWO_PI * c / RATE)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return [x - l for x, l in zip(sig, low)]


def bandpass(sig, low_cut, high_cut):
    return lowpass(highpass(sig, low_cut), high_cut)


def gain(sig, g):
    return [x * g for x in sig]


def mix(length_seconds, *placed):
    """Sums (start seconds, signal, gain) triples into one signal of the given length."""
    out = [0.0] * n_samples(length_seconds)
    for start, sig, g in placed:
        s = n_samples(start)
        for i, x in enumerate(sig):
            j = s + i
            if j >= len(out):
                break
            out[j] += g * x
    return out


def echo(sig, delay, feedback, repeats=4):
    d = n_samples(delay)
    out = list(sig) + [0.0] * (d * repeats)
    for r in range(1, repeats + 1):
        g = feedback ** r
        for i, x in enumerate(sig):
            out[i + d * r] += g * x
    return out


def note_freq(name):
    """'A4' = 440 Hz, 'C#5', 'Eb3'."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


PEAK_DBFS = -1.5  # every effect is normalised to this peak, safely under -1 dBFS


def write_wav(path, sig, peak_dbfs=PEAK_DBFS, tail=0.01):
    """Removes any DC offset, fades the last `tail` seconds, normalises the peak and writes a
    mono 16-bit 44.1 kHz WAV."""
    if not sig:
        raise ValueError("empty sound")
    mean = sum(sig) / len(sig)
    sig = fade_out([x - mean for x in sig], tail)
    peak = max(abs(x) for x in sig) or 1.0
    scale = (10.0 ** (peak_dbfs / 20.0)) * 32767.0 / peak
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * scale))))) for x in sig)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
