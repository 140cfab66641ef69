"""Everything that is said. Festival reads evenly, so each phrase is given a tune of its own."""

import subprocess
import tempfile
from functools import partial
from pathlib import Path

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from catalogue import CROWD, VOICE, sound
from dsp import RATE, curve, filtered, mix, room, samples, trim, unit

# A tune has a word for each vowel: its pitch, or a glide through several, in semitones above the speaker's own.
PRAISE = {
    "amazing": ("Amazing!", "0 3>8 3>-2"),
    "awesome": ("Awesome!", "4>7 1>-2"),
    "Beautiful": ("Beautiful!", "4>8 4 0>-2"),
    "excellent": ("Excellent!", "5>7 3 0>-2"),
    "fantastic": ("Fantastic!", "1>2 5>8 1>-2"),
    "great": ("Great!", "2>7>-1"),
    "perfect": ("Perfect!", "5>7 1>-2"),
    "UUUVeryNice": ("Very nice!", "2>5 4 3>7>-2"),
    "welldone": ("Well done!", "2>5 7>5>-1"),
    "wonderful": ("Wonderful!", "3>8 4 0>-2"),
    "you_are_very_telented": ("You are very talented!", "1>2 1 3>6 4 4>7 2 -1>-2"),
    "you_have_got_skills": ("You have got skills!", "2>4 3 2>1 7>6>-1"),
}
REMARKS = {
    "Help_me_to_clean": ("Help me to clean my living room.", "4>6 4 2 4>5 1 3>6 2 0>-2"),
    "delicious": ("Delicious!", "1 5>8 1>-2"),
    "yummy": ("Yummy!", "2>8 6>1"),
    "ouch": ("Ouch!", "5>8>2"),
    "Noo": ("Not that one.", "3>4 5>6 0>-1>2"),
    "Oho": ("Oh oh!", "6>6 2>1"),
    "no": ("No, try again.", "3>4>1 3>5 3 6>3>1"),
}
VOWELS = "aa ae ah ao aw ax ay eh er ey ih iy ow oy uh uw".split()


def read_aloud(text, speed):
    """Festival's reading, and the first and last sample of each vowel in it."""
    script = f"""(voice_cmu_us_slt_arctic_hts)
        (set! hts_engine_params (append hts_engine_params '(("-r" {speed}))))
        (set! said (SynthText "{text}")) (utt.save.wave said "said.wav" 'riff) (utt.save.segs said "said.txt")"""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["festival", "--pipe"], input=script, text=True, cwd=folder, check=True)
        rate, speech = wavfile.read(Path(folder, "said.wav"))
        phones = [line.split() for line in Path(folder, "said.txt").read_text().splitlines()[1:]]
    ends = [samples(float(phone[0])) for phone in phones]
    vowels = [(ends[i - 1], ends[i]) for i, phone in enumerate(phones) if phone[2] in VOWELS]
    return unit(signal.resample_poly(speech.astype(float), RATE, rate)), vowels


def pulses(speech):
    """Where the vocal folds close, and for each sample whether they are sounding."""
    fundamental = signal.sosfiltfilt(signal.butter(3, (120, 240), "bandpass", fs=RATE, output="sos"), speech)
    strength = ndimage.uniform_filter1d(np.abs(fundamental), samples(0.01))
    voiced = strength > 0.13 * np.percentile(strength, 90)
    marks = signal.find_peaks(fundamental * voiced, height=0, distance=RATE / 300)[0]
    energy = ndimage.uniform_filter1d(speech ** 2, samples(0.001))
    return marks + max(range(-120, 120), key=lambda shift: energy[marks + shift].sum()), voiced


def retune(speech, pitch):
    """Lays the pulses out again at the given pitch, and brings the unvoiced consonants forward a little."""
    marks, voiced = pulses(speech)
    out, at = np.zeros(len(speech)), float(marks[0])
    while at < marks[-1]:
        here = round(at)
        half = int(min(RATE / 190, 1.2 * RATE / pitch[here]))
        source = marks[np.abs(marks - at).argmin()]
        if abs(source - at) < RATE / 120:
            out[here - half:here + half] += speech[source - half:source + half] * np.hanning(2 * half)
        at += RATE / pitch[here]
    # This voice booms just before it stops sounding, so each voiced stretch is eased out.
    for end in np.flatnonzero(voiced[:-1] & ~voiced[1:]) + samples(0.005):
        out[end - samples(0.09):end] *= curve(0.09, 1, 0.7, 0.35, 0.3)
    blend = ndimage.uniform_filter1d(voiced.astype(float), samples(0.008))
    return blend * out * (speech[voiced].std() / out[voiced].std()) + 1.4 * (1 - blend) * speech


def say(text, tune, speed, own_pitch=205, youth=1.05):
    """`youth` plays the reading faster, which makes the speaker smaller."""
    speech, vowels = read_aloud(text, speed)
    times, steps = [], []
    for (start, end), word in zip(vowels, tune.split(), strict=True):
        glide = [float(step) for step in word.split(">")]
        times += list(np.linspace(start, end, 2 * len(glide) + 1)[1::2])
        steps += glide
    steps = ndimage.uniform_filter1d(np.interp(np.arange(len(speech)), times, steps), samples(0.06))
    speech = retune(speech, own_pitch / youth * 2 ** (steps / 12))
    speech = signal.resample_poly(speech, 100, round(100 * youth))
    return trim(filtered(filtered(speech, "highpass", 130), "lowpass", 9000))


def phrase(text, tune):
    """An exclamation of a word or two is drawn out more than a sentence."""
    return room(say(text, tune, speed=0.7 if len(tune.split()) <= 3 else 0.82), 0.1, 0.25)


for name, line in (PRAISE | REMARKS).items():
    sound(name, VOICE)(partial(phrase, *line))


@sound("cheer", CROWD)
def children_cheering():
    shouts = [(0.00, "Yay!", "2>6>5>2"), (0.05, "Yay!", "1>7>6>3"), (0.11, "Yeah!", "3>6>2"),
              (0.16, "Yay!", "0>5>6>1"), (0.55, "Woo hoo!", "2>7 9>4"), (1.00, "Hooray!", "0 5>7>3"),
              (1.05, "Hooray!", "1 4>6>1"), (1.12, "Hooray!", "0 6>7>2"), (1.45, "Yay!", "3>7>5>2")]
    uniform = np.random.uniform
    return room(mix(*[(start, unit(say(text, tune, uniform(0.42, 0.52), uniform(260, 340), uniform(1.15, 1.28))))
                      for start, text, tune in shouts]), 0.5, 0.8)
