"""Writes the game's short sound effects (22 050 Hz, mono, 16-bit WAV) into this folder.

Run it again after changing a recipe: python3 generate.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050


def envelope(t, length, attack=0.005):
    """A fast attack and a smooth fall to silence at the end."""
    rise = min(1.0, t / attack)
    return rise * (1.0 - t / length) ** 2


def coin(t):
    # Two quick rising tones.
    freq = 988.0 if t < 0.06 else 1319.0
    return 0.5 * math.sin(2 * math.pi * freq * t) * envelope(t, 0.25)


def splash(t, noise=random.Random(3)):
    # Noise through a falling low-pass: bright at the hit, duller as it settles.
    cutoff = 0.6 * (1.0 - t / 0.6) + 0.05
    splash.state += cutoff * (noise.uniform(-1, 1) - splash.state)
    return 0.9 * splash.state * envelope(t, 0.6, 0.01)


splash.state = 0.0


def thud(t):
    # A low sine whose pitch drops, like a body hitting ice.
    freq = 140.0 * (1.0 - 0.6 * t / 0.3)
    return 0.8 * math.sin(2 * math.pi * freq * t) * envelope(t, 0.3)


def chime(t):
    # A major triad, each note a little later than the one before.
    total = 0.0
    for i, freq in enumerate((784.0, 988.0, 1175.0)):
        start = i * 0.07
        if t >= start:
            total += math.sin(2 * math.pi * freq * (t - start)) * envelope(t - start, 0.6 - start)
    return 0.3 * total


def buzz(t):
    # A flat square wave: the sound of "no".
    square = 1.0 if math.sin(2 * math.pi * 110.0 * t) >= 0 else -1.0
    return 0.35 * square * min(1.0, (0.35 - t) / 0.02, t / 0.005)


def quack(t):
    # A nasal buzz that drops in pitch: odd harmonics of a falling tone, twice.
    part = t if t < 0.16 else t - 0.2
    if part < 0:
        return 0.0
    freq = 520.0 - 900.0 * part
    phase = 2 * math.pi * freq * part
    voice = sum(math.sin(k * phase) / k for k in (1, 3, 5, 7))
    return 0.45 * voice * envelope(part, 0.16, 0.008)


def trickle(t, noise=random.Random(7)):
    # Meltwater running into a pond: soft noise of steady level with small bubbling tones. It is
    # played in a loop; 2 s hold whole cycles of the bubbles and their wobble, so it joins evenly.
    trickle.state += 0.08 * (noise.uniform(-1, 1) - trickle.state)
    bubble = math.sin(2 * math.pi * (300.0 + 120.0 * math.sin(2 * math.pi * 3.0 * t)) * t)
    gate = max(0.0, math.sin(2 * math.pi * 4.0 * t)) ** 4
    return 0.9 * trickle.state + 0.12 * bubble * gate


trickle.state = 0.0


SOUNDS = {"coin": (coin, 0.25), "splash": (splash, 0.6), "hit": (thud, 0.3),
          "buy": (chime, 0.6), "refuse": (buzz, 0.35), "quack": (quack, 0.38),
          "water_fill": (trickle, 2.0)}


def write(name, voice, length):
    frames = bytearray()
    for n in range(int(RATE * length)):
        value = max(-1.0, min(1.0, voice(n / RATE)))
        frames += struct.pack("<h", int(value * 32767))
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


if __name__ == "__main__":
    for sound, (voice, seconds) in SOUNDS.items():
        write(sound, voice, seconds)
