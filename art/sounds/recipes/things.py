"""The telephone, the clinic, the bathroom, the kitchen and the cleaning cupboard."""

import numpy as np
from numpy.random import uniform

from catalogue import CHIME, EFFECT, TOOL, Kind, sound
from dsp import (air, bubble, bubbles, clock, curve, decay, fade, flutter, knock, mix, noise, room, swell, tone, unit,
                 wrap)


def beep(seconds, *pitches):
    return fade(sum(tone(curve(seconds, pitch)) for pitch in pitches), 0.006, 0.02)


def strokes(count, pace, stroke):
    """A loop of strokes to and fro. `stroke` is given its length, and a pitch factor that tells the two ways apart."""
    return wrap(mix(*[(i * pace, uniform(0.75, 1) * stroke(1.15 * pace, (1, 0.8)[i % 2] * uniform(0.95, 1.05)))
                      for i in range(count)]), count * pace)


def rub(seconds, pitch, width, grain, roughness):
    """One stroke over a surface that catches `grain` times a second."""
    band = air(seconds, 0.8 * pitch, 1.15 * pitch, pitch, width=width)
    return band * flutter(seconds, grain, roughness) * swell(seconds, 0.3)


@sound("9", CHIME)
def dial_nine():
    return beep(0.2, 852, 1477)


@sound("1", CHIME)
def dial_one():
    return beep(0.2, 697, 1209)


@sound("phonering", CHIME)
def ring_ring():
    """A clapper between two bells."""
    bells = [(1047, 2510, 3900), (1319, 3120, 4700)]
    return room(mix(*[(start + i / 22, knock(0.4, *bells[i % 2], click=0.05)) for start in (0, 0.75) for i in range(11)]))


@sound("steotscope_heart_beat", Kind(-22, 0.45), loop=True)
def heartbeat():
    """With overtones that a phone's loudspeaker can play."""
    def thump(seconds, pitch):
        return tone(curve(seconds, 1.4 * pitch, pitch, 0.8 * pitch), (1, 0.8, 0.6, 0.4, 0.2)) * decay(seconds, 0.012)

    return wrap(mix((0, thump(0.26, 78)), (0.27, 0.75 * thump(0.2, 98))), 0.8)


@sound("targetDetected", TOOL, loop=True)
def soft_beeping():
    return wrap(room(fade(beep(0.13, 880), 0.012, 0.08)), 0.6)


@sound("blood_pressure_pumping", Kind(-25, 0.3), lasts=5)
def bulb_pump():
    """A squeeze every 0.4 s, as the bulb is drawn; the cuff tightens, then lets go."""
    events = []
    for i in range(11):
        pitch = 800 + 45 * i
        events += [(0.4 * i, air(0.2, pitch, 1.6 * pitch) * swell(0.2, 0.25)),
                   (0.4 * i, 1.2 * knock(0.07, 240, 560)),
                   (0.4 * i + 0.22, 0.3 * air(0.14, 2600, 2000, width=0.2) * swell(0.14))]
    return mix(*events, (4.4, 0.6 * air(0.58, 3600, 2200) * swell(0.58, 0.1)))


@sound("tap", Kind(-25, 0.25))
def measuring_tape():
    ratchet = [(at, uniform(0.5, 1) * knock(0.02, 1500 + 2000 * at, 3600)) for at in 0.38 * np.linspace(0, 1, 17) ** 0.8]
    return mix(*ratchet, (0, 0.1 * rub(0.4, 2500, 0.5, 80, 0.2)), (0.4, knock(0.06, 900, 2300)))


@sound("injection_levels", Kind(-25, 0.25), lasts=1)
def syringe():
    plunger = tone(curve(0.7, 1150, 900, 620) * flutter(0.7, 25, 0.01)) * swell(0.7, 0.3)
    return mix((0, knock(0.05, 1900, 3700)), (0.04, 0.3 * plunger + 0.1 * rub(0.7, 3500, 0.3, 70, 0.3)),
               (0.8, 0.7 * bubble(900, 0.17)))


@sound("marker", TOOL, lasts=1)
def felt_pen():
    def line(seconds, pitch):
        squeak = tone(curve(seconds, pitch, 1.2 * pitch, 1.1 * pitch) * flutter(seconds, 60, 0.015))
        return rub(seconds, 2400, 0.5, 120, 0.3) + 0.5 * squeak * swell(seconds) ** 2

    return mix((0, line(0.3, 1250)), (0.3, line(0.2, 1450)), (0.5, line(0.48, 1150)))


@sound("KWQ-clock-tick", Kind(-28, 0.22), loop=True)
def tick_tock():
    return wrap(room(mix((0, knock(0.06, 1750, 3300, 4700)), (0.3, knock(0.08, 1200, 2500, 3900)))), 0.6)


@sound("tap_water_sound", TOOL, loop=True)
def running_tap():
    return bubbles(4, 220, 350, 2400, loop=True) + 0.1 * noise(4, 300, 3500) * flutter(4, 14, 0.2)


@sound("shower_new_1", TOOL, loop=True)
def shower():
    spray = noise(4, 1200, 6000) * flutter(4, 150, 0.2) + 0.5 * noise(4, 300, 1200)
    return 0.2 * spray + bubbles(4, 400, 1500, 5000, loop=True)


@sound("VKQSteam", TOOL, loop=True)
def steam():
    hiss = (noise(4, 2800, 5500) + 0.6 * noise(4, 900, 1500)) * (1 + 0.3 * np.cos(np.pi * clock(4)))
    return hiss + 3 * bubbles(4, 14, 200, 480, loop=True)


@sound("Dorvan_drop", CHIME)
def shampoo_drop():
    return room(mix((0, bubble(700, 0.18, 2.4)), (0.13, 0.25 * bubble(1300, 0.1))), 0.3)


@sound("rubbing_soap", TOOL, loop=True)
def lather():
    return (strokes(8, 0.36, lambda seconds, way: rub(seconds, 1500 * way, 0.5, 45, 0.45))
            + 2.5 * bubbles(8 * 0.36, 35, 900, 3800, loop=True))


@sound("zel_rubbing_cream", TOOL, loop=True)
def cream():
    def squelch(seconds, way):
        return mix((0, rub(seconds, 850 * way, 0.35, 28, 0.3)), (0, 0.2 * rub(seconds, 2800 * way, 0.5, 90, 0.6)),
                   (0.6 * seconds, 2 * bubble(480 * way, 0.08, 2)))

    return strokes(6, 0.5, squelch)


@sound("broom1", TOOL, loop=True)
def mask_brush():
    return strokes(6, 0.45, lambda seconds, way: rub(seconds, 3300 * way, 0.45, 400, 0.25))


@sound("towel", TOOL, loop=True)
def towel():
    return strokes(8, 0.32, lambda seconds, way: rub(seconds, 950 * way, 0.9, 200, 0.2))


@sound("towel_use", TOOL, loop=True)
def duster():
    return strokes(12, 0.21, lambda seconds, way: rub(seconds, 2100 * way, 0.7, 90, 0.2))


@sound("salting", TOOL, loop=True)
def mop():
    def slosh(seconds, way):
        return mix((0, rub(seconds, 1200 * way, 0.8, 22, 0.35)), (0.03, 2.5 * bubbles(seconds / 2, 45, 350, 1300)))

    return strokes(6, 0.6, slosh)


@sound("powder", Kind(-26, 0.25), lasts=1.2)
def powder_puffs():
    def puff(pitch):
        return mix((0, air(0.28, pitch, pitch / 2, width=0.8) * swell(0.28, 0.08) ** 3), (0, 1.5 * knock(0.08, 190, 410)))

    return mix(*[(0.31 * i, puff(pitch)) for i, pitch in enumerate((2600, 2200, 2800, 2000))])


@sound("item_dust", EFFECT)
def into_the_bin():
    return room(mix((0, 0.15 * rub(0.16, 2800, 0.6, 120, 0.6)), (0.08, knock(0.22, 220, 510, 930, 1480)),
                    (0.22, 0.4 * knock(0.14, 250, 570, 1010))))


@sound("knife_cut", EFFECT)
def chop():
    return mix((0, 0.16 * rub(0.08, 3000, 0.6, 300, 0.5)), (0.05, knock(0.13, 310, 720, 1350, 2200, click=0.3)))


@sound("brush_paint_bucket", EFFECT)
def jar_lid():
    return room(mix((0, knock(0.05, 950, 2300)), (0.02, bubble(270, 0.16, 1.9)), (0.44, 0.5 * knock(0.1, 640, 1560))))


@sound("pour_water", Kind(-24, 0.3), lasts=3)
def jug_pours():
    """The jar's note rises as it fills."""
    glugs = [(at, 1.5 * bubble(uniform(260, 330) + 170 * at, 0.13)) for at in np.arange(0, 2.8, 0.16)]
    filling = 0.25 * air(2.9, 500, 750, 1400, width=0.1) * flutter(2.9, 18, 0.4) + 0.08 * noise(2.9, 800, 5000)
    return fade(mix(*glugs, (0, filling), (0, bubbles(2.85, 110, 600, 3000))), 0.01, 0.4)


@sound("mixer_new", Kind(-25, 0.25), lasts=5)
def blender():
    """The motor spins up, labours through the fruit, runs free and winds down."""
    t = clock(4.95)
    speed = np.interp(t, [0, 0.35, 2, 4.3, 4.95], [0.35, 0.9, 1, 1.06, 0.25]) * (1 + 0.025 * np.sin(2 * np.pi * t))
    motor = tone(175 * speed * flutter(4.95, 20, 0.006), (0.7, 1, 0.6, 0.5, 0.2, 0.3, 0.1, 0.25, 0.05, 0.1))
    churn = 0.5 * noise(4.95, 500, 2600) * flutter(4.95, 25, 0.3)
    chunks = [(uniform(0.2, 2), 0.35 * knock(0.05, uniform(400, 900), 1700)) for _ in range(16)]
    return mix((0, fade(unit((motor + churn) * speed), 0.03, 0.4)), (0, 0.6 * knock(0.04, 1100, 2600)), *chunks)
