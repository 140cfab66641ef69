"""The tunes. A melody is bars of notes, each one beat long unless `:beats` follows; `-` is a rest.

The chimes are in C major pentatonic, which sits well on all of these.
"""

import numpy as np

import band
from catalogue import MUSIC, Kind, sound
from dsp import filtered, loudness, wrap

CHORDS = {  # bass root, bass fifth, then three notes of harmony
    "C": "C3 G2 G3 C4 E4", "Dm": "D3 A2 A3 D4 F4", "Em": "E2 B2 G3 B3 E4", "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4", "Am": "A2 E3 A3 C4 E4", "Bb": "Bb2 F2 Bb3 D4 F4", "Gm": "G2 D3 G3 Bb3 D4",
}


class Piece:
    def __init__(self, tempo, beats, chords):
        self.beat, self.beats = 60 / tempo, beats
        self.chords = [[band.key(name) for name in CHORDS[chord].split()] for chord in chords.split()]
        self.tracks = []

    def melody(self, program, level, bars, first_bar=0, pan=0):
        notes = []
        for number, bar in enumerate(bars.split("|"), first_bar):
            at = number * self.beats
            for word in bar.split():
                name, _, length = word.partition(":")
                length = float(length or 1)
                if name != "-":
                    notes.append((at, length, band.key(name)))
                at += length
            assert at == (number + 1) * self.beats, f"wrong number of beats in: {bar}"
        self.perform(program, level, notes, pan)

    def accompany(self, program, level, pattern, pan=0):
        """Plays the (beat, length, which notes of the chord) pattern in every bar."""
        notes = [(number * self.beats + at, length, chord[int(index)])
                 for number, chord in enumerate(self.chords) for at, length, which in pattern for index in which]
        self.perform(program, level, notes, pan)

    def perform(self, program, level, notes, pan):
        played = [(at * self.beat, 0.94 * length * self.beat, number,
                   np.random.randint(62, 70) + 7 * (at % self.beats == 0)) for at, length, number in notes]
        track = band.play(program, played, pan)
        seconds = len(self.chords) * self.beats * self.beat
        self.tracks.append(wrap(filtered(track, "highpass", 60), seconds) * 10 ** ((level - loudness(track)) / 20))

    def loop(self):
        return sum(self.tracks)


@sound("bgsound", MUSIC, loop=True)
def morning_stroll():
    piece = Piece(88, 4, "C Am F G C Am G C  F C Dm Am F C G C")
    piece.melody(band.VIBRAPHONE, 0, """
        E5 G5:.5 E5:.5 D5 C5 | E5:1.5 C5:.5 A4:2 | A4:.5 C5:.5 F5 E5 C5 | D5:3 - |
        E5 G5:.5 E5:.5 D5 C5 | E5:1.5 G5:.5 A5:2 | G5:.5 E5:.5 D5 B4 D5 | C5:3 -""")
    piece.melody(band.FLUTE, -1, """
        A5:1.5 G5:.5 F5 A5 | G5 E5 C5:2 | D5:.5 E5:.5 F5 A5 F5 | E5:3 - |
        F5:.5 G5:.5 A5 C6 A5 | G5:1.5 E5:.5 C5 E5 | D5 G5 E5:.5 D5:.5 B4 | C5:2 -:2""", first_bar=8)
    piece.accompany(band.GUITAR, -5, [(0.5, 1, "2"), (1, 1, "34"), (2.5, 0.5, "2"), (3, 0.6, "34")], pan=-0.3)
    piece.accompany(band.BASS, -5, [(0, 1.8, "0"), (2, 1.4, "1")])
    piece.accompany(band.STRINGS, -14, [(0, 3.4, "24")], pan=0.3)
    return piece.loop()


@sound("background5", MUSIC, loop=True)
def tiptoe():
    piece = Piece(100, 4, "F Dm Bb C F Dm C F  Bb F Gm Dm Bb F C F")
    piece.melody(band.MARIMBA, 0, """
        A4:.5 C5:.5 C5 F5 C5 | D5:.5 F5:.5 D5 A4:2 | Bb4:.5 D5:.5 D5 F5 D5 | E5:.5 D5:.5 C5 G4:2 |
        A4:.5 C5:.5 C5 F5 G5 | A5:.5 G5:.5 F5 D5:2 | C5:.5 D5:.5 E5 G5 E5 | F5:2 -:2""")
    piece.melody(band.CLARINET, -2, """
        D5:2 F5 D5 | C5:1.5 A4:.5 F4:2 | G4 Bb4 D5 C5:.5 Bb4:.5 | A4:3 - |
        Bb4 D5 F5:1.5 D5:.5 | C5 F5 A4:2 | G4 C5 Bb4 G4 | F4:2 -:2""", first_bar=8)
    piece.accompany(band.PIZZICATO, -7, [(1, 0.5, "234"), (3, 0.5, "34")], pan=0.3)
    piece.accompany(band.HARP, -10, [(0, 1, "2"), (1.5, 1, "3"), (2, 1, "4")], pan=-0.3)
    piece.accompany(band.BASS, -5, [(0, 1.4, "0"), (2, 1.2, "1")])
    return piece.loop()


@sound("background_new_baby", MUSIC, loop=True)
def welcome_waltz():
    piece = Piece(108, 3, "C Em F C Dm Am G G  C Em F C F G C C  Am Em F C Dm G C C")
    piece.melody(band.PIANO, 0, """
        G4 C5 E5 | G5:2 E5 | F5 A5:1.5 F5:.5 | E5:3 | D5 F5 D5 | C5:2 E5 | D5:1.5 C5:.5 B4 | D5:2 - |
        G4 C5 E5 | G5:2 B5 | A5 C6:1.5 A5:.5 | G5:3 | A5 F5 C5 | D5:1.5 E5:.5 D5 | C5:3 | -:3""")
    piece.melody(band.CELESTA, -1, """
        E5 A5 C6 | B5:2 G5 | A5:1.5 G5:.5 F5 | G5:2 E5 | F5 A5 F5 | D5 G5 D5 | C5:3 | -:3""", first_bar=16)
    piece.accompany(band.HARP, -6, [(1, 0.9, "23"), (2, 0.7, "34")], pan=-0.3)
    piece.accompany(band.STRINGS, -13, [(0, 2.5, "24")], pan=0.3)
    piece.accompany(band.BASS, -5, [(0, 2.4, "0")])
    return piece.loop()


@sound("baby_headphone", Kind(-24.5, 0.2), loop=True)
def lullaby():
    """Plays over the background music, so the melody keeps to the five notes that agree with it.

    It is short because it is heard for six seconds, and decoded whole while its level opens.
    """
    piece = Piece(88, 3, "C Am C G C Am G C")
    piece.melody(band.MUSIC_BOX, 0, """
        G5:1.5 E5:.5 G5 | A5:2 E5 | G5 E5:.5 D5:.5 C5 | D5:3 | G5:1.5 E5:.5 G5 | C6:2 A5 | G5 D5 E5 | C5:3""")
    piece.accompany(band.HARP, -8, [(1, 1, "3"), (2, 0.8, "4")], pan=0.2)
    piece.accompany(band.HARP, -9, [(0, 2.6, "0")], pan=-0.2)
    return piece.loop()
