"""The list of sounds, which the recipes fill, and the level at which each kind is delivered."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional

FOLDER = Path(__file__).resolve().parent.parent
MUSIC_VOLUME = 0.4


@dataclass(frozen=True)
class Kind:
    loudness: float  # dB, as dsp.loudness measures it
    ceiling: float  # highest sample


# The mixer only adds, so the ceilings of what plays together add up to less than 1.
MUSIC = Kind(-22, 0.38)
VOICE = Kind(-19, 0.42)
BABBLE = Kind(-21, 0.30)
EFFECT = Kind(-22, 0.30)
CHIME = Kind(-23, 0.21)
CROWD = Kind(-24.5, 0.19)
TOOL = Kind(-28, 0.18)
SWISH = Kind(-26, 0.17)


@dataclass(frozen=True)
class Sound:
    recipe: Callable
    kind: Kind
    loop: bool = False
    lasts: Optional[float] = None  # seconds of the animation it accompanies


SOUNDS = {}


def sound(name, kind, **options):
    """Registers the decorated function, which returns samples, as the recipe of NAME.mp3."""

    def register(recipe):
        SOUNDS[name] = Sound(recipe, kind, **options)
        return recipe

    return register


def path_of(name):
    return FOLDER / f"{name}.mp3"
