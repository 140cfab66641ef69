#!/usr/bin/python3
"""Measures the MP3s as they decode, and fails when a figure is out of bounds. -v also lists every sound."""

import itertools
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

from catalogue import FOLDER, MUSIC, MUSIC_VOLUME, VOICE, path_of
from dsp import RATE, decibels, loudness, samples
from render import SOUNDS
from voice import PRAISE

BACKGROUNDS = [name for name, sound in SOUNDS.items() if sound.kind is MUSIC]
SPOKEN = [name for name, sound in SOUNDS.items() if sound.kind is VOICE]
LOOPS = [name for name, sound in SOUNDS.items() if sound.loop]
TOOL_LOOPS = ["tap_water_sound", "shower_new_1", "VKQSteam", "rubbing_soap", "zel_rubbing_cream", "broom1", "towel",
              "towel_use", "salting", "targetDetected"]
CHIMES = ["coloring_selected", "fix_success", "chimes1", "Change_Sound"]
OVERLAPS = {  # over the music, one sound from each list
    "applause, cheer, praise": [["Claping"], ["cheer"], PRAISE],
    "chime, praise, tool loop": [CHIMES, PRAISE, TOOL_LOOPS],
    "four panels": [["panel_come"]] * 4,
}


def decode(name, folder):
    subprocess.run(["lame", "--quiet", "--decode", path_of(name), folder / "decoded.wav"], check=True)
    rate, x = wavfile.read(folder / "decoded.wav")
    assert rate == RATE, name
    return x.reshape(len(x), -1) / 32768


def lead_in(x):
    """Milliseconds before the sound comes within 30 dB of its peak."""
    return 1000 * np.argmax(np.abs(x).max(axis=1) > np.abs(x).max() / 32) / RATE


def seam(x):
    """The step from the last sample to the first, over the largest step of the 10 ms on either side."""
    n = samples(0.01)
    steps = np.abs(np.diff(np.concatenate([x[-n:], x[:n]]), axis=0)).max(axis=1)
    return steps[n - 1] / max(np.delete(steps, n - 1).max(), 0.001)


def likeness(a, b):
    """The best correlation of two sounds' first two seconds at any offset: 1 for the same recording."""
    a, b = a[:2 * RATE, 0], b[:2 * RATE, 0]
    return np.abs(signal.fftconvolve(a, b[::-1])).max() / np.linalg.norm(a) / np.linalg.norm(b)


def recognise(x, phrases, folder):
    (folder / "phrases.gram").write_text(f"#JSGF V1.0; grammar phrases; public <phrase> = {' | '.join(phrases)};")
    speech = np.pad(signal.resample_poly(x[:, 0], 16000, RATE), 8000)
    speech += np.random.RandomState(0).randn(len(speech)) * 1e-4  # the recogniser cannot take digital silence
    wavfile.write(folder / "speech.wav", 16000, (speech * 32767).astype(np.int16))
    heard = subprocess.run(["pocketsphinx_continuous", "-infile", folder / "speech.wav", "-jsgf",
                            folder / "phrases.gram"], capture_output=True, text=True, check=True)
    return heard.stdout.strip()


def figures(audio, folder):
    """Yields (within bounds, description) for each figure."""
    files = list(FOLDER.glob("*.mp3"))
    size = sum(file.stat().st_size for file in files) / 1e6
    yield len(files) == len(SOUNDS) and size <= 6, f"{len(files)} files for {len(SOUNDS)} recipes, {size:.2f} MB"

    alike, *pair = max((likeness(audio[a], audio[b]), a, b) for a, b in itertools.combinations(audio, 2))
    yield alike < 0.95, f"most alike: {' and '.join(pair)}, correlation {alike:.2f}"

    peak = {name: np.abs(x).max() for name, x in audio.items()}
    name = max(peak, key=peak.get)
    yield decibels(peak[name]) < -1, f"highest peak: {decibels(peak[name]):.1f} dBFS ({name})"

    spoken = [loudness(audio[name]) for name in SPOKEN]
    yield np.ptp(spoken) <= 3, f"voice: {min(spoken):.1f} to {max(spoken):.1f} dB"
    margin = min(spoken) - max(loudness(MUSIC_VOLUME * audio[name]) for name in BACKGROUNDS)
    yield margin >= 8, f"quietest voice above the loudest music: {margin:.1f} dB"

    for title, layers in OVERLAPS.items():
        total = MUSIC_VOLUME * max(map(peak.get, BACKGROUNDS)) + sum(max(map(peak.get, names)) for names in layers)
        yield total < 1, f"music, {title}, if all peaks coincide: {total:.2f} of full scale"

    step, name = max((seam(audio[name]), name) for name in LOOPS)
    yield step <= 1, f"worst seam of {len(LOOPS)} loops: {step:.2f} of the steps beside it ({name})"

    wait, name = max((lead_in(x), name) for name, x in audio.items())
    yield wait <= 50, f"longest lead-in: {wait:.0f} ms ({name})"

    for name, sound in SOUNDS.items():
        seconds = len(audio[name]) / RATE
        if sound.lasts:
            yield 0.9 <= seconds / sound.lasts <= 1.01, f"{name}: {seconds:.2f} s of {sound.lasts} s"
        elif name in BACKGROUNDS:
            yield seconds >= 30, f"{name}: {seconds:.1f} s"

    phrases = {name: text.lower().rstrip("!") for name, (text, _) in PRAISE.items()}
    missed = [name for name in phrases if recognise(audio[name], phrases.values(), folder) != phrases[name]]
    yield len(missed) <= 2, f"praise recognised: {len(phrases) - len(missed)} of {len(phrases)} {' '.join(missed)}"


def main():
    with tempfile.TemporaryDirectory() as folder:
        audio = {name: decode(name, Path(folder)) for name in SOUNDS}
        results = list(figures(audio, Path(folder)))
    if "-v" in sys.argv:
        for name, x in audio.items():
            print(f"{name:24}{len(x) / RATE:6.2f} s  peak {decibels(np.abs(x).max()):5.1f}  loudness {loudness(x):5.1f}"
                  f"  lead-in {lead_in(x):3.0f} ms" + (f"  seam {seam(x):.2f}" if name in LOOPS else ""))
    for good, description in results:
        print("ok  " if good else "BAD ", description)
    return not all(good for good, _ in results)


if __name__ == "__main__":
    sys.exit(main())
