#!/usr/bin/python3
"""Makes the media folder the browser's page fetches its sounds from (web/audio.js).

Every file becomes Ogg Opus, a fraction of its size. The effects and the two MP3 pieces are decoded
by libsndfile, as the desktop's engine decodes them (audio/sound_file.cpp); the five MIDI tunes are
rendered as the engine plays them (audio/midi_source.cpp): FluidSynth with TimGM6mb, 44.1 kHz,
gain 0.7 times the tune's own level for that soundfont, 64 voices, cut to the length the file
gives (audio/midi_file.cpp). Beside them goes media.json: each file's URL, its length in ms exactly
as the desktop's engine reports it once the file is opened, its kind (an effect or music), its channels and
whether the page fetches it at start. Any other file of the folder (the intro's picture) is copied
as it is. A file already made and newer than its source and this tool
is kept, so a second run costs nothing.

Needs fluidsynth, opus-tools, timgm6mb-soundfont and libsndfile (the desktop engine's own).

    /usr/bin/python3 tools/sound/web_media.py OUTPUT_FOLDER [SOURCE_FOLDER]   # default data/media
"""

import ctypes
import ctypes.util
import json
import os
import shutil
import subprocess
import sys
import tempfile
import wave

SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
SOUNDFONT_NAME = "TimGM6mb.sf2"
# audio/midi_source.h: kRate, kSmallSoundFontGain and the voices the engine allows.
RATE = 44100
ENGINE_GAIN = 0.7
POLYPHONY = 64
# Opus bit rates: the rendered tunes in stereo at 40 kbit/s (a synthesiser's clean tones lose
# nothing a player hears, and chapter 1's four tunes come to 2.1 MB), the intro's and ending's
# recordings at 64, the effects (all mono) at 48 kbit/s, where a short sound's attack is still
# clean: they shrink from 1.85 MB as WAV to 0.18 MB.
TUNE_KBPS = 40
MUSIC_KBPS = 64
EFFECT_KBPS = 48
# What chapter 1 plays (presentation/sound.cpp: the two surface tunes on the map, the two fight
# tunes in a fight) and every effect are fetched at start, in this order (media.json's atStart);
# the underground tune (chapters 2 and 4) and the intro and ending pieces when first played.
AT_START = {"ziemia1.mid": 2, "ziemia2.mid": 2, "walka1.mid": 3, "walka2.mid": 3}
EFFECTS_FIRST = 1


def midi_timing(data):
    """Length in ms and the per-soundfont levels of a standard MIDI file, read as
    audio/midi_file.cpp reads them (ReadMidiTiming, MidiTiming::lengthMs)."""
    if data[:4] != b"MThd":
        raise ValueError("not a MIDI file")
    header = int.from_bytes(data[4:8], "big")
    tracks = int.from_bytes(data[10:12], "big")
    division = int.from_bytes(data[12:14], "big")
    at = 8 + header
    end_tick = 0
    tempos = []
    levels = {}
    for _ in range(tracks):
        chunk, size = data[at:at + 4], int.from_bytes(data[at + 4:at + 8], "big")
        body, at = data[at + 8:at + 8 + size], at + 8 + size
        if chunk != b"MTrk":
            continue
        i, tick, running = 0, 0, 0

        def vlq():
            nonlocal i
            v = 0
            for _ in range(4):
                b = body[i]
                i += 1
                v = v << 7 | (b & 0x7F)
                if not b & 0x80:
                    break
            return v

        while i < len(body):
            tick += vlq()
            status = body[i]
            i += 1
            if status == 0xFF:
                kind = body[i]
                i += 1
                n = vlq()
                payload = body[i:i + n]
                i += n
                end_tick = max(end_tick, tick)
                if kind == 0x51 and n == 3:
                    tempos.append((tick, int.from_bytes(payload, "big")))
                elif kind == 0x7F and payload.startswith(b"\x7dlevel "):
                    font, _, db = payload[7:].decode("latin-1").rpartition(" ")
                    levels.setdefault(font, float(db))
                elif kind == 0x2F:
                    break
                continue
            if status in (0xF0, 0xF7):
                i += vlq()
                end_tick = max(end_tick, tick)
                continue
            if status < 0x80:
                status, i = running, i - 1
            running = status
            i += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            end_tick = max(end_tick, tick)
    if division & 0x8000:
        fps = 256 - (division >> 8)
        return end_tick * 1000.0 / ((29.97 if fps == 29 else fps) * (division & 0xFF)), levels
    tempos.sort(key=lambda t: t[0])
    ms, from_tick, us = 0.0, 0, 500000
    for t, tempo in tempos:
        if t >= end_tick:
            break
        ms += (t - from_tick) * us / division / 1000.0
        from_tick, us = t, tempo
    return ms + (end_tick - from_tick) * us / division / 1000.0, levels


class SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def decode_sound(path):
    """The sound's 16-bit frames, channels, rate and length in ms, as the engine reads them
    (audio/sound_file.cpp): libsndfile, the length from its frame count."""
    lib = ctypes.CDLL(ctypes.util.find_library("sndfile") or "libsndfile.so.1")
    lib.sf_open.restype = ctypes.c_void_p
    lib.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(SfInfo)]
    lib.sf_readf_short.restype = ctypes.c_int64
    lib.sf_readf_short.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int64]
    lib.sf_close.argtypes = [ctypes.c_void_p]
    info = SfInfo()
    f = lib.sf_open(path.encode(), 0x10, ctypes.byref(info))  # SFM_READ
    if not f or info.frames <= 0 or info.samplerate <= 0:
        raise ValueError("libsndfile cannot read " + path)
    buf = (ctypes.c_int16 * (info.frames * info.channels))()
    got = lib.sf_readf_short(f, buf, info.frames)
    lib.sf_close(f)
    pcm = bytes(buf)[:got * info.channels * 2]
    return pcm, info.channels, info.samplerate, info.frames * 1000 // info.samplerate


def write_opus(pcm, channels, rate, kbps, dst):
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, "pcm.wav")
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(channels)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(pcm)
        subprocess.run(["opusenc", "--quiet", "--bitrate", str(kbps), wav_path, dst + ".part"], check=True)
        os.replace(dst + ".part", dst)


def render_tune(src, dst, length_ms, level_db):
    frames = int(length_ms * RATE / 1000.0 + 0.5)
    gain = ENGINE_GAIN * 10.0 ** (level_db / 20.0)
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", "%.6f" % gain, "-r", str(RATE), "-o",
                        "synth.polyphony=%d" % POLYPHONY, "-o", "synth.cpu-cores=1", "-T", "wav", "-O", "s16",
                        "-F", raw, SOUNDFONT, src], check=True, stdout=subprocess.DEVNULL)
        # The engine plays exactly the file's length: what the synthesiser rang on is cut, a
        # shorter render made up with silence.
        with wave.open(raw, "rb") as r:
            pcm = r.readframes(frames)
            channels, width = r.getnchannels(), r.getsampwidth()
    pcm += bytes(frames * channels * width - len(pcm))
    write_opus(pcm, channels, RATE, TUNE_KBPS, dst)


def fresh(dst, *sources):
    return os.path.exists(dst) and all(os.path.getmtime(dst) >= os.path.getmtime(s) for s in sources)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = sys.argv[1]
    src_dir = sys.argv[2] if len(sys.argv) == 3 else os.path.join(os.path.dirname(__file__), "..", "..", "data",
                                                                     "media")
    for tool in ("fluidsynth", "opusenc"):
        if not shutil.which(tool):
            sys.exit(tool + " is needed (apt-get install fluidsynth opus-tools)")
    if not os.path.exists(SOUNDFONT):
        sys.exit("the tunes are rendered with " + SOUNDFONT + " (apt-get install timgm6mb-soundfont)")
    os.makedirs(out, exist_ok=True)
    files = {}
    for name in sorted(os.listdir(src_dir)):
        src = os.path.join(src_dir, name)
        ext = os.path.splitext(name)[1].lower()
        if ext in (".mid", ".midi"):
            with open(src, "rb") as f:
                ms, levels = midi_timing(f.read())
            url = os.path.splitext(name)[0] + ".opus"
            dst = os.path.join(out, url)
            if not fresh(dst, src, __file__):
                render_tune(src, dst, ms, levels.get(SOUNDFONT_NAME, 0.0))
            # FluidSynth renders in stereo.
            entry = {"url": url, "lengthMs": int(ms), "kind": "music", "channels": 2}
        elif ext in (".wav", ".mp3"):
            pcm, channels, rate, length = decode_sound(src)
            effect = ext == ".wav"
            url = os.path.splitext(name)[0] + ".opus"
            dst = os.path.join(out, url)
            if not fresh(dst, src, __file__):
                write_opus(pcm, channels, rate, EFFECT_KBPS if effect else MUSIC_KBPS, dst)
            entry = {"url": url, "lengthMs": length, "kind": "effect" if effect else "music", "channels": channels}
        else:
            # Anything else of the media folder (the intro's picture) goes as it is.
            if os.path.isfile(src) and not fresh(os.path.join(out, name), src):
                shutil.copyfile(src, os.path.join(out, name))
            continue
        entry["atStart"] = EFFECTS_FIRST if entry["kind"] == "effect" else AT_START.get(name, False)
        files[name] = entry
    with open(os.path.join(out, "media.json.part"), "w") as f:
        json.dump({"soundFont": SOUNDFONT_NAME, "files": files}, f, indent=1, sort_keys=True)
        f.write("\n")
    os.replace(os.path.join(out, "media.json.part"), os.path.join(out, "media.json"))


if __name__ == "__main__":
    main()
