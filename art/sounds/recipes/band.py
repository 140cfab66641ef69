"""Plays notes on the General MIDI sound font."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from dsp import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 0, 8, 9, 10, 11, 12, 13
GUITAR, BASS, PIZZICATO, HARP, STRINGS, CLARINET, FLUTE, KALIMBA, APPLAUSE = 24, 32, 45, 46, 49, 71, 73, 108, 126


def key(name):
    """The MIDI number of a note such as C4 or Bb3."""
    return "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


def midi_file(program, notes, pan, end):
    events = [(0, [0xC0, program]), (0, [0xB0, 10, 64 + round(63 * pan)]), (0, [0xB0, 91, 60])]
    for start, length, number, velocity in notes:
        events += [(start, [0x90, number, velocity]), (start + length, [0x80, number, 0])]
    track, now = b"", 0
    for time, message in sorted(events, key=lambda event: event[0]) + [(end, [0xFF, 0x2F, 0])]:
        wait = round(time * 1000) - now
        now += wait
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *message])
    # 500 ticks to the beat at the default tempo make a tick a millisecond.
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def play(program, notes, pan=0):
    """Stereo samples of (start, length, key, velocity) notes, with their reverberation."""
    end = max(start + length for start, length, *_ in notes) + 3
    with tempfile.TemporaryDirectory() as folder:
        score, raw = Path(folder, "score.mid"), Path(folder, "out.raw")
        score.write_bytes(midi_file(program, notes, pan, end))
        subprocess.run(["fluidsynth", "-niq", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
                        "-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.level=0.6",
                        "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, score], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
