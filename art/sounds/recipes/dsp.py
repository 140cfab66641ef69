"""Building blocks. A signal is an array of samples at RATE; times are in seconds and pitches in Hz."""

import numpy as np
from numpy.random import uniform
from scipy import ndimage, signal

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """Passes through the values at even intervals."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def swell(seconds, top=0.5):
    """Rises from silence to 1, at the fraction `top` of its length, and falls back."""
    return np.sin(np.interp(clock(seconds), [0, top * seconds, seconds], [0, np.pi / 2, np.pi])) ** 2


def decay(seconds, attack=0.002):
    """The envelope of something struck, 60 dB down at its end."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.exp(-6.9 * t / seconds)


def fade(x, rise, fall):
    t = np.arange(len(x)) / RATE
    return (x.T * np.clip(t / rise, 0, 1) * np.clip((t[-1] - t) / fall, 0, 1)).T


def unit(x):
    return x / np.abs(x).max()


def tone(pitch, partials=(1,)):
    """Follows a curve of pitches; `partials` are the strengths of the harmonics."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(strength * np.sin(k * phase) for k, strength in enumerate(partials, 1))


def noise(seconds, low, high):
    """A band of noise of RMS 1 whose end joins its start."""
    n = samples(seconds)
    f = np.fft.rfftfreq(n, 1 / RATE) + 1e-6
    shape = ((1 + (low / f) ** 6) * (1 + (f / high) ** 6)) ** -0.5
    x = np.fft.irfft(np.fft.rfft(np.random.randn(n)) * shape, n)
    return x / x.std()


def flutter(seconds, speed, depth):
    """A gain that wanders around 1, `speed` times a second."""
    return np.exp(depth * noise(seconds, speed / 4, speed))


def air(seconds, *centres, width=0.4):
    """Noise whose band, `width` octaves wide, glides through the centres."""
    n = samples(seconds)
    f, t, spectrum = signal.stft(np.random.randn(n), RATE, nperseg=512)
    centre = np.interp(t, np.linspace(0, seconds, len(centres)), np.log2(centres))
    spectrum *= np.exp(-0.5 * ((np.log2(f + 1)[:, None] - centre) / width) ** 2) / 2 ** (centre / 2)
    x = signal.istft(spectrum, RATE)[1][:n]
    return x / x.std()


def knock(seconds, *modes, click=0.15):
    """A struck object that rings at the modes, each weaker and shorter than the one before."""
    rings = [(0, np.sin(2 * np.pi * f * clock(seconds / k)) * decay(seconds / k, 0.001) / k)
             for k, f in enumerate(modes, 1)]
    return mix(*rings, (0, click * noise(0.015, 1000, 5000) * decay(0.015, 0.0005)))


def bubble(pitch, seconds=None, rise=1.6):
    """A bubble rings at a rising pitch, and a small one dies sooner."""
    seconds = seconds or 0.015 + 45 / pitch
    return tone(curve(seconds, pitch, pitch * rise)) * decay(seconds, 0.0015)


def bubbles(seconds, per_second, low, high, loop=False):
    events = [(uniform(0, seconds), uniform(0.3, 1) ** 2 * bubble(low * (high / low) ** uniform()))
              for _ in range(int(seconds * per_second))]
    return wrap(mix(*events), seconds) if loop else mix(*events)


def mix(*events):
    """Adds up (start, signal) pairs."""
    out = np.zeros(max(samples(start) + len(x) for start, x in events))
    for start, x in events:
        out[samples(start):samples(start) + len(x)] += x
    return out


def wrap(x, seconds):
    """Makes a loop of that length: whatever rings past its end is added to its start."""
    n = samples(seconds)
    padded = np.concatenate([x, np.zeros((-len(x) % n, *x.shape[1:]))])
    return padded.reshape(-1, n, *x.shape[1:]).sum(axis=0)


def room(x, wet=0.15, seconds=0.35):
    tail = noise(seconds, 250, 4000) * decay(seconds, 0.015)
    return mix((0, x), (0.008, wet * signal.fftconvolve(x, tail / np.linalg.norm(tail) / 2)))


def filtered(x, kind, pitch):
    return signal.sosfilt(signal.butter(2, pitch, kind, fs=RATE, output="sos"), x, axis=0)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def loudness(x):
    """RMS in dB of the tenths of a second within 15 dB of the loudest, with less bass and more treble."""
    x = filtered(x, "highpass", 100)
    power = (x ** 2 + 1.5 * filtered(x, "highpass", 1700) ** 2).reshape(len(x), -1).mean(axis=1)
    power = ndimage.uniform_filter1d(np.pad(power, samples(0.05)), samples(0.1))
    return decibels(np.sqrt(power[power > power.max() / 32].mean()))


def limit(x, ceiling):
    """Turns the gain down smoothly around every sample above the ceiling."""
    height = np.abs(x).reshape(len(x), -1).max(axis=1)
    gain = ndimage.minimum_filter1d(ceiling / np.maximum(height, ceiling), 801, mode="wrap")
    for _ in range(2):
        gain = ndimage.uniform_filter1d(gain, 401, mode="wrap")
    return (x.T * gain).T


def trim(x):
    """Cuts the silence off both ends."""
    height = np.abs(unit(x))
    start = max(np.argmax(height > 0.012) - samples(0.003), 0)
    return x[start:len(x) - np.argmax(height[::-1] > 0.002)]
