#!/usr/bin/env python3
"""Synthesises bell.wav, the electric bell heard while a bell in the lab is powered.

One second of sound that loops without a seam: 15 hammer strikes evenly spaced,
each a sum of three decaying partials; the tail of each strike wraps round the
end of the second so that the loop point is indistinguishable from any other.
Run it from this folder: python3 make_bell.py
"""
import math
import struct
import wave

RATE = 44100
LENGTH = RATE                    # exactly one second
STRIKES = 15
PARTIALS = ((1900.0, 1.0), (3200.0, 0.55), (4600.0, 0.3))   # (Hz, relative amplitude)
TAU = 0.05                       # decay time constant, seconds
PEAK = 10 ** (-6 / 20)           # -6 dBFS
TAIL = int(10 * TAU * RATE)      # a strike is inaudible after ten time constants


def strike(n):
    t = n / RATE
    return math.exp(-t / TAU) * sum(a * math.sin(2 * math.pi * fr * t) for fr, a in PARTIALS)


def main():
    one = [strike(n) for n in range(TAIL)]
    buf = [0.0] * LENGTH
    for k in range(STRIKES):
        start = k * LENGTH // STRIKES
        for n, v in enumerate(one):
            buf[(start + n) % LENGTH] += v
    scale = PEAK * 32767 / max(abs(v) for v in buf)
    frames = b''.join(struct.pack('<h', int(round(v * scale))) for v in buf)
    with wave.open('bell.wav', 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


if __name__ == '__main__':
    main()
