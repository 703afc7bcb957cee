"""A small additive synthesiser. A signal is a list of samples, nominally between -1 and 1."""

import math
from dataclasses import dataclass
from itertools import accumulate

RATE = 44100

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_DECAYS_TO_SILENCE = 6
_RELEASE = 0.04
_LOUDNESS_WINDOW = 0.1
_PEAK_LIMIT = 0.7


def _samples(seconds):
    return round(seconds * RATE)


def _ease(share):
    return 0.5 - 0.5 * math.cos(math.pi * share)


def _released(signal):
    """Ends the signal on zero, so that stopping it makes no click."""
    length = min(_samples(_RELEASE), len(signal) // 2)
    return signal[:-length] + [sample * _ease(1 - (i + 1) / length) for i, sample in enumerate(signal[-length:])]


def frequency(note):
    """The pitch in hertz of a note such as "C5"."""
    return 440 * 2 ** ((_SEMITONES[note[0]] - _SEMITONES["A"]) / 12 + int(note[1:]) - 4)


@dataclass(frozen=True)
class Instrument:
    """Something struck: sine partials that swell quickly and die away, each at its own pace."""

    partials: tuple
    """(multiple of the pitch, amplitude, share of the decay time) for each partial."""
    attack: float
    bend: float = 0
    """How far above its pitch a note starts, as a share of the pitch; it settles as the note decays."""

    def play(self, note, decay, gain=1):
        """One note, which falls to a third of its strength in `decay` seconds."""
        signal = [0.0] * _samples(decay * _DECAYS_TO_SILENCE)
        decay_samples = decay * RATE
        # The time that the phase has run through: the integral of the settling pitch.
        elapsed = [i + self.bend * decay_samples * (1 - math.exp(-i / decay_samples)) for i in range(len(signal))]
        for multiple, amplitude, share in self.partials:
            step = math.tau * frequency(note) * multiple / RATE
            fall = -1 / (decay_samples * share)
            signal = [sample + gain * amplitude * math.exp(fall * i) * math.sin(step * time)
                      for i, (sample, time) in enumerate(zip(signal, elapsed))]
        attack = _samples(self.attack)
        signal[:attack] = [sample * _ease(i / attack) for i, sample in enumerate(signal[:attack])]
        return _released(signal)

    def phrase(self, notes, gap, decay, gain=1):
        """Notes such as "C5 E5 G5", struck `gap` seconds apart and left to ring."""
        return mix(*(after(i * gap, self.play(note, decay, gain)) for i, note in enumerate(notes.split())))


def after(seconds, signal):
    return [0.0] * _samples(seconds) + signal


def mix(*signals):
    result = [0.0] * max(map(len, signals))
    for signal in signals:
        result[:len(signal)] = [a + b for a, b in zip(result, signal)]
    return result


def in_room(signal):
    """Adds a few faint reflections."""
    reflections = [(0.043, 0.14), (0.079, 0.1), (0.127, 0.06)]
    return mix(signal, *(after(delay, [sample * gain for sample in signal]) for delay, gain in reflections))


def levelled(signal, decibels):
    """Gives the loudest tenth of a second that RMS level, but leaves headroom for sounds that play together."""
    window = _samples(_LOUDNESS_WINDOW)
    energy = list(accumulate((sample * sample for sample in signal + [0.0] * window), initial=0))
    loudest = math.sqrt(max(end - start for start, end in zip(energy, energy[window:])) / window)
    gain = min(10 ** (decibels / 20) / loudest, _PEAK_LIMIT / max(map(abs, signal)))
    return [sample * gain for sample in signal]
