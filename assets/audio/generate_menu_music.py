"""Writes the menu music: a gentle 12-second loop (22 050 Hz, mono, 16-bit WAV) of our own
notes: soft arpeggios over four chords and a slow bell tune on top.

Run it again after changing the notes: python3 generate_menu_music.py
"""
import math
import os
import struct
import wave

RATE = 22050
BEAT = 0.375  # seconds of an eighth note at 80 beats a minute
BAR = 8 * BEAT
LENGTH = 4 * BAR  # 12 seconds

# MIDI note numbers: C, A minor, F, G, each as an arpeggio pattern of eight eighth notes.
CHORDS = [
    [48, 55, 60, 64, 67, 64, 60, 55],
    [45, 52, 57, 60, 64, 60, 57, 52],
    [41, 48, 53, 57, 60, 57, 53, 48],
    [43, 50, 55, 59, 62, 59, 55, 50],
]
# (start in eighth notes, length in eighth notes, note)
TUNE = [
    (0, 3, 76), (3, 1, 74), (4, 4, 72),
    (8, 3, 72), (11, 1, 71), (12, 4, 69),
    (16, 3, 69), (19, 1, 71), (20, 4, 72),
    (24, 2, 74), (26, 2, 71), (28, 4, 67),
]


def frequency(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def pluck(t, note):
    """A soft harp-like tone: a sine with a quiet octave, a quick attack and a long fade."""
    f = frequency(note)
    tone = math.sin(2 * math.pi * f * t) + 0.25 * math.sin(4 * math.pi * f * t)
    return tone * min(1.0, t / 0.01) * math.exp(-3.0 * t)


def bell(t, note, length):
    """A rounder tone for the tune, fading out over its length and a little beyond."""
    f = frequency(note)
    tone = math.sin(2 * math.pi * f * t) + 0.15 * math.sin(6 * math.pi * f * t) * math.exp(-6 * t)
    return tone * min(1.0, t / 0.03) * math.exp(-2.5 * t / length)


def add(samples, start, seconds, voice):
    # Tails past the end wrap round to the start, so the loop has no seam.
    first = int(start * RATE)
    for i in range(int(seconds * RATE)):
        samples[(first + i) % len(samples)] += voice(i / RATE)


def render():
    samples = [0.0] * int(LENGTH * RATE)
    for bar, chord in enumerate(CHORDS):
        for step, note in enumerate(chord):
            add(samples, bar * BAR + step * BEAT, 1.6, lambda t, n=note: 0.16 * pluck(t, n))
    for start, length, note in TUNE:
        seconds = length * BEAT
        add(samples, start * BEAT, seconds + 0.8,
            lambda t, n=note, s=seconds: 0.22 * bell(t, n, s))
    peak = max(abs(s) for s in samples)
    return [s * 0.7 / peak for s in samples]


def write(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


if __name__ == "__main__":
    write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "menu_music.wav"), render())
