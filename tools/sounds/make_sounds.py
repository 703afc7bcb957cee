#!/usr/bin/env python3
"""Synthesises the game's sound effects into a directory, as mp3.

Everything is in C major and nearly all of it pentatonic, so sounds that overlap in fast play still agree.
"""

import argparse
import subprocess
import tempfile
import wave
from array import array
from pathlib import Path

from synth import RATE, Instrument, after, in_room, levelled, mix

MARIMBA = Instrument(((1, 1, 1), (2, 0.08, 0.6), (4, 0.22, 0.25), (9.2, 0.03, 0.08)), attack=0.003)
BELL = Instrument(((1, 1, 1), (2, 0.28, 0.6), (3, 0.1, 0.35), (4.2, 0.04, 0.2)), attack=0.004)
WOODBLOCK = Instrument(((1, 1, 1), (2.4, 0.35, 0.5), (3.9, 0.12, 0.3)), attack=0.0015)
# The overtones carry these two low voices through a phone's small speaker.
MUTED = Instrument(((1, 1, 1), (2, 0.5, 0.8), (3, 0.2, 0.6)), attack=0.008, bend=0.06)
DRUM = Instrument(((1, 1, 1), (2.3, 0.5, 0.6), (4.1, 0.25, 0.35)), attack=0.002, bend=0.7)

# Levels in dBFS: the more often a sound is heard, the softer it is.
BACKGROUND, TRACE, VERDICT, EVENT = -25, -21, -18, -16

TILE_NOTES = ("C5", "D5", "E5", "G5", "A5", "C6", "D6")


def sounds():
    """Yields the name, the level and the signal of each sound."""
    for position, note in enumerate(TILE_NOTES, start=1):
        yield f"click{position}", TRACE, MARIMBA.play(note, 0.055)

    yield "correct1", VERDICT - 1, in_room(BELL.phrase("G5 C6", 0.055, 0.09))
    yield "correct2", VERDICT, in_room(mix(BELL.phrase("E5 G5 C6 E6", 0.05, 0.11), MARIMBA.play("C5", 0.1, 0.6)))
    yield "correct3", VERDICT + 1, in_room(mix(BELL.phrase("G5 C6 D6 E6 G6 C7", 0.048, 0.14),
                                               MARIMBA.phrase("C4 G4 E5", 0.012, 0.16, 0.7)))
    yield "repeat", TRACE, MARIMBA.phrase("A4 A4", 0.1, 0.045)
    yield "error", TRACE, MUTED.phrase("E4 C4", 0.095, 0.045)

    yield "start", EVENT, in_room(mix(MARIMBA.phrase("G4 C5 E5", 0.11, 0.09),
                                      after(0.33, BELL.phrase("C5 G5 C6", 0.008, 0.17, 0.6))))
    yield "end", EVENT, in_room(mix(BELL.phrase("C6 G5 E5", 0.13, 0.13),
                                    after(0.39, BELL.phrase("C4 G4 C5 E5", 0.014, 0.24, 0.55))))

    yield "tick1", BACKGROUND, WOODBLOCK.play("A5", 0.02)
    # The round's clock starts both ticks on the same second; the pause turns them into tick and tock.
    yield "tick2", BACKGROUND - 2, after(0.5, WOODBLOCK.play("E5", 0.02))

    yield "tileHit", VERDICT, mix(DRUM.play("C3", 0.055), WOODBLOCK.play("G4", 0.018, 0.4))
    yield "levelUp", EVENT, in_room(mix(MARIMBA.phrase("C5 E5 G5 C6 G5", 0.1, 0.09),
                                        after(0.52, BELL.phrase("C4 G4 E5 C6", 0.008, 0.27, 0.6)),
                                        after(0.66, BELL.phrase("E6 G6 A6 C7", 0.07, 0.14, 0.3))))


def encode(signal, file, lame):
    with tempfile.NamedTemporaryFile(suffix=".wav") as uncompressed:
        with wave.open(uncompressed.name, "wb") as writer:
            writer.setnchannels(1)
            writer.setsampwidth(2)
            writer.setframerate(RATE)
            writer.writeframes(array("h", (round(sample * 32767) for sample in signal)))
        subprocess.run([lame, "--quiet", "-b", "128", uncompressed.name, file], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("directory", type=Path)
    parser.add_argument("--lame", default="lame", help="the mp3 encoder")
    arguments = parser.parse_args()

    arguments.directory.mkdir(parents=True, exist_ok=True)
    for name, level, signal in sounds():
        encode(levelled(signal, level), arguments.directory / f"{name}.mp3", arguments.lame)


if __name__ == "__main__":
    main()
