"""The mother's and the baby's sounds without words, as a cartoon would have them."""

import numpy as np
from numpy.random import uniform

from catalogue import BABBLE, EFFECT, TOOL, Kind, sound
from dsp import air, bubble, clock, curve, decay, fade, flutter, knock, mix, noise, room, swell, tone, unit, wrap

FORMANTS = {"a": (850, 1350, 2900), "e": (620, 2050, 2900), "i": (400, 2550, 3200), "o": (540, 980, 2850),
            "u": (380, 900, 2750), "m": (270, 1200, 2600)}
MOTHER, BABY = 1.05, 1.35  # how much higher than those their mouths resonate


def syllable(who, vowels, seconds, *pitches, quaver=0.006):
    """A voice that glides through the vowels and the pitches."""
    pitch = curve(seconds, *pitches) * flutter(seconds, 30, 0.006) * (1 + quaver * np.sin(44 * clock(seconds)))
    formants = [who * curve(seconds, *track) for track in zip(*(FORMANTS[vowel] for vowel in vowels))]

    def strength(harmonic):
        f = harmonic * pitch
        return sum(gain / np.hypot(1, (f - formant) / width) ** 2
                   for formant, gain, width in zip(formants, (1, 0.7, 0.3), (220, 260, 320))) / harmonic ** 0.6

    partials = [strength(harmonic) for harmonic in range(1, int(5500 / max(pitches)))]
    partials[0] = partials[0] + 0.3
    return unit(fade(tone(pitch, partials), 0.015, seconds / 2))


def breath(who, vowel, seconds, top=0.4):
    bands = [gain * air(seconds, who * formant, width=0.2) for formant, gain in zip(FORMANTS[vowel], (1, 0.8, 0.4))]
    return sum(bands) * swell(seconds, top)


def laugh(who, vowels, pitches, pace):
    """A run of ha-ha-has, each a puff of air and a short falling note, that slows and softens."""
    events, at = [], 0
    for i, (vowel, pitch) in enumerate(zip(vowels, pitches, strict=True)):
        length = pace * (1.3 if i == len(pitches) - 1 else uniform(0.55, 0.68))
        gain = 0.92 ** i * uniform(0.8, 1)
        events += [(at, 0.06 * gain * breath(who, vowel, pace, 0.25)),
                   (at + 0.03, gain * syllable(who, vowel, length, 0.94 * pitch, 1.05 * pitch, pitch, 0.88 * pitch))]
        at += pace * (1 + 0.025 * i)
    return mix(*events)


@sound("Laugh", BABBLE)
def mother_laughs():
    return room(laugh(MOTHER, "eaaaaa", (350, 420, 390, 355, 325, 300), 0.17))


@sound("laugh6", BABBLE)
def mother_giggles():
    return room(mix((0, laugh(MOTHER, "mmi", (330, 370, 450), 0.14)),
                    (0.56, laugh(MOTHER, "iiiee", (500, 470, 430, 390, 360), 0.145))))


@sound("laughs-08", BABBLE)
def baby_chuckles():
    return room(mix((0, laugh(BABY, "eeea", (500, 560, 530, 490), 0.16)),
                    (0.82, 0.6 * syllable(BABY, "ei", 0.24, 520, 700, 760))))


@sound("laughs-49", BABBLE)
def baby_coos_and_giggles():
    return room(mix((0, syllable(BABY, "ae", 0.16, 430, 470)), (0.19, syllable(BABY, "uuo", 0.34, 480, 650, 560)),
                    (0.62, 0.9 * laugh(BABY, "iiee", (690, 650, 600, 550), 0.135))))


@sound("laughs-50", BABBLE, loop=True)
def baby_laughs():
    """Two seconds with a quiet end, for where it loops and is stopped after two."""
    return wrap(room(mix((0, laugh(BABY, "eaaae", (540, 640, 600, 560, 520), 0.145)),
                         (0.86, 0.05 * breath(BABY, "i", 0.16)),
                         (1.04, 0.9 * laugh(BABY, "eaa", (620, 570, 520), 0.155)))), 2)


@sound("crying-18", Kind(-26, 0.2), loop=True)
def baby_whimpers():
    return wrap(room(mix((0, 0.6 * syllable(BABY, "me", 0.13, 420, 460)),
                         (0.2, syllable(BABY, "uaaee", 0.62, 430, 520, 510, 470, 390, quaver=0.025)),
                         (0.92, 0.04 * breath(BABY, "i", 0.16)),
                         (1.15, 0.8 * syllable(BABY, "uaaem", 0.75, 410, 490, 470, 430, 350, quaver=0.03)))), 2.5)


@sound("Breathing", TOOL, lasts=6)
def three_slow_breaths():
    events = []
    for start in (0, 2, 4):
        events += [(start, 0.7 * air(0.9, 1100, 1500, 1800, width=0.55) * swell(0.9, 0.5) ** 0.6),
                   (start + 0.98, 0.8 * breath(MOTHER, "o", 1.0, 0.22))]
    return mix(*events)


@sound("drink", EFFECT, lasts=4)
def sips_and_gulps():
    events = [(0, 0.12 * air(0.3, 1400, 2600) * flutter(0.3, 60, 0.6) * swell(0.3, 0.3))]
    for i in range(5):
        start, pitch = 0.35 + 0.58 * i, uniform(210, 250)
        events += [(start, 0.4 * knock(0.05, 520, 1300)),
                   (start + 0.04, tone(curve(0.15, 1.4 * pitch, pitch, 2.1 * pitch), (1, 0.5, 0.2)) * swell(0.15, 0.3)),
                   (start + 0.18, 0.5 * bubble(2.4 * pitch))]
    return mix(*events, (3.3, 0.1 * breath(MOTHER, "a", 0.65, 0.2)),
               (3.33, 0.6 * syllable(MOTHER, "a", 0.55, 310, 270, 220)))


@sound("eating_short", EFFECT, loop=True)
def two_crunches():
    def bite(low):
        cracks = [(uniform(0, 0.08), uniform(0.1, 0.5) * noise(0.02, low, 5000) * decay(0.02, 0.0005))
                  for _ in range(22)]
        return mix((0, 0.7 * knock(0.09, 210, 480)), *cracks)

    return wrap(mix((0, bite(1200)), (0.19, 0.8 * bite(700))), 0.4)
