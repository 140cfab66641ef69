#!/usr/bin/python3
"""Renders the sounds into art/sounds/: render.py [NAME...], or all of them when none is named."""

import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor

import numpy as np
from scipy.io import wavfile

import babble, interface, music, things, voice  # noqa: E401, F401 (they fill SOUNDS)
from catalogue import SOUNDS, path_of
from dsp import RATE, fade, filtered, limit, loudness, samples, trim

MOST_LIMITING = 2  # a sound that would need its peaks more than halved is left quieter instead


def master(x, sound):
    if not sound.loop:
        x = fade(trim(filtered(x, "highpass", 40)), 0.001, 0.02)
    elif x.ndim == 1:
        # Begin at the stillest point near the seam, so that the first play starts without a click too.
        near = np.arange(-samples(0.01), 1)
        x = np.roll(x, -near[(np.abs(x[near]) + np.abs(x[near - 1])).argmin()])
    gain = sound.kind.ceiling / np.abs(x).max()
    most = MOST_LIMITING * gain
    for _ in range(3):
        gain = min(most, gain * 10 ** ((sound.kind.loudness - loudness(limit(gain * x, sound.kind.ceiling))) / 20))
    return limit(gain * x, sound.kind.ceiling)


def render(name):
    np.random.seed(zlib.crc32(name.encode()))
    x = master(SOUNDS[name].recipe(), SOUNDS[name])
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        wavfile.write(wav.name, RATE, np.round(x * 32767).astype(np.int16))
        # lame's header records the exact length, which is what lets a loop play without a gap.
        subprocess.run(["lame", "--quiet", "-V", "2", "--noreplaygain", wav.name, path_of(name)], check=True)
    return f"{name}.mp3 {len(x) / RATE:.2f} s"


def main():
    names = [name.removesuffix(".mp3") for name in sys.argv[1:]] or list(SOUNDS)
    if unknown := [name for name in names if name not in SOUNDS]:
        sys.exit(f"no recipe for: {', '.join(unknown)}")
    with ProcessPoolExecutor(4) as pool:
        for line in pool.map(render, names):
            print(line)


if __name__ == "__main__":
    main()
