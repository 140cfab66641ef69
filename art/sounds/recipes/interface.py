"""Buttons, panels, whooshes and rewards."""

import numpy as np
from numpy.random import uniform

import band
from catalogue import CHIME, CROWD, EFFECT, SWISH, sound
from dsp import air, bubble, clock, curve, decay, fade, knock, mix, noise, room, samples, swell, tone, unit


def run(program, names, step, seconds):
    """The notes one after another, dying away within `seconds`."""
    notes = [(i * step, seconds - i * step, band.key(name), 80) for i, name in enumerate(names.split())]
    return unit(fade(band.play(program, notes).mean(axis=1)[:samples(seconds)], 0.001, seconds / 2))


def whoosh(seconds, top, *centres):
    return unit(air(seconds, *centres) * swell(seconds, top) ** 0.8)


def slide(seconds, *pitches):
    """A slide whistle."""
    return tone(curve(seconds, *pitches), (1, 0.1, 0.08)) * swell(seconds, 0.2)


@sound("button_touch", CHIME)
def soft_blip():
    return room(mix((0, bubble(520, 0.14, 2.0)), (0, 0.3 * knock(0.05, 1050))))


@sound("button_press", CHIME)
def switch_down_and_up():
    return mix((0, knock(0.08, 620, 1500, 2700)), (0.075, 0.7 * knock(0.07, 880, 2100)))


@sound("button_sound", CHIME)
def marimba_pair():
    return run(band.MARIMBA, "G4 D5", 0.06, 0.4)


@sound("tapbutton", CHIME)
def wood_block():
    return room(knock(0.16, 784, 2030, 3350))


@sound("bring2", CHIME)
def start_flourish():
    return mix((0, run(band.XYLOPHONE, "C5 E5 G5 C6", 0.055, 0.7)), (0.16, 0.7 * run(band.CELESTA, "E6 G6", 0, 0.9)))


@sound("Chime", CHIME)
def opening_chime():
    return mix((0, run(band.VIBRAPHONE, "C5 G5 E6", 0.02, 2)), (0.1, 0.4 * run(band.GLOCKENSPIEL, "C6", 0, 1.6)))


@sound("chimes1", CHIME, lasts=2.4)
def falling_petals():
    return run(band.CELESTA, "E7 C7 D7 A6 C7 G6 A6 E6 G6 D6 E6 C6 A5", 0.13, 2.4)


@sound("coloring_selected", CHIME)
def task_done():
    return run(band.CELESTA, "G5 C6 E6", 0.06, 0.8)


@sound("fix_success", CHIME)
def ta_da():
    return mix((0, 0.7 * run(band.VIBRAPHONE, "D5 G5", 0, 0.25)), (0.14, run(band.VIBRAPHONE, "E5 G5 C6", 0.01, 1.1)))


@sound("Change_Sound", CHIME)
def harp_sweep():
    return run(band.HARP, "C5 D5 E5 G5 A5 C6 D6 E6", 0.035, 0.9)


@sound("magical_stars", CHIME)
def twinkle():
    return run(band.GLOCKENSPIEL, "G5 D6 A5 E6 C6 G6", 0.07, 1.1)


@sound("starTouch", CHIME)
def pick():
    return mix((0, run(band.KALIMBA, "A5 D6", 0.05, 0.5)), (0.1, 0.35 * run(band.GLOCKENSPIEL, "G6", 0, 0.6)))


@sound("magic_jump_pum", CHIME)
def boing_and_land():
    spring = curve(0.4, 240, 520, 660) * (1 + 0.09 * np.sin(2 * np.pi * 22 * clock(0.4)))
    return room(mix((0, tone(spring, (1, 0.35, 0.1)) * decay(0.4) ** 0.5), (0.27, 0.7 * knock(0.25, 523, 1046))))


@sound("bubble_pop", CHIME)
def pop():
    return room(mix((0, bubble(380, 0.07, 4)), (0, 0.3 * noise(0.012, 1500, 6000) * decay(0.012, 0.0005))))


@sound("pop_up_open", CHIME)
def three_bubbles_up():
    return room(mix(*[(0.06 * i, bubble(pitch, 0.16, 1.4)) for i, pitch in enumerate((392, 523, 659))]))


@sound("pop_up_close", CHIME)
def two_bubbles_down():
    return room(mix((0, bubble(740, 0.15, 0.7)), (0.08, bubble(520, 0.2, 0.6))))


@sound("pop up Window open", CHIME)
def window_springs_open():
    return mix((0, 0.4 * slide(0.24, 330, 480, 784)), (0.2, run(band.PIZZICATO, "C5 G5", 0.07, 0.5)))


@sound("panel_come", SWISH)
def panel_slides_in():
    return mix((0, whoosh(0.42, 0.35, 500, 1100, 2200)), (0.05, 0.16 * slide(0.33, 392, 523, 784)))


@sound("tool_fly_back", SWISH)
def panel_slides_out():
    return whoosh(0.48, 0.25, 2400, 1200, 450)


@sound("return_tool", SWISH)
def tool_slips_home():
    return room(mix((0, slide(0.32, 660, 700, 520, 392)), (0.34, 0.6 * knock(0.1, 392, 980))))


@sound("whoosh", SWISH)
def long_whoosh():
    return whoosh(0.7, 0.3, 350, 1500, 900, 400)


@sound("woosh-03", SWISH)
def quick_swish():
    return whoosh(0.26, 0.3, 1000, 3000, 1500)


@sound("light", EFFECT)
def monitor_switches_on():
    return mix((0, knock(0.04, 1400, 3100)), (0.04, 0.35 * tone(curve(0.45, 440, 880, 880, 880), (1, 0.2)) * swell(0.45)))


@sound("Claping", CROWD)
def applause():
    """A few pairs of hands close by, in front of the sound font's audience."""
    claps = []
    for _ in range(7):
        pitch, pace = uniform(800, 1700), uniform(0.2, 0.29)
        for at in np.arange(uniform(0, 0.2), uniform(2.6, 3.4), pace):
            claps.append((at + uniform(0, 0.025), uniform(0.5, 1) * noise(0.06, pitch, 2 * pitch) * decay(0.06, 0.001)))
    hands = room(mix(*claps), 0.7, 0.5)
    audience = band.play(band.APPLAUSE, [(0, 3.4, 60, 100)]).mean(axis=1)[:samples(3.8)]
    return fade(mix((0, hands / hands.std()), (0, audience / audience.std())), 0.005, 1.6)
