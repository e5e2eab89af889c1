#!/usr/bin/env python3
"""Draws the developer gallery's pictures (our own art) into assets/Sprites/Gallery/."""
import math
import pathlib
import struct
import zlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Sprites" / "Gallery"


def write_png(path, w, h, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def potion(x, y):
    cx, cy, r = 32, 40, 20
    d = math.hypot(x - cx, y - cy)
    if d <= r:
        shade = 1 - (d / r) * 0.45
        if y < 30:  # the empty top of the flask
            return (200, 220, 235, 150)
        hi = 60 if math.hypot(x - 25, y - 34) < 5 else 0
        return (min(255, int(200 * shade) + hi), min(255, int(40 * shade) + hi), min(255, int(90 * shade) + hi), 255)
    if 26 <= x <= 38 and 8 <= y <= 22:  # the neck
        return (200, 220, 235, 170)
    if 24 <= x <= 40 and 3 <= y <= 8:  # the cork
        return (150, 100, 60, 255)
    return (0, 0, 0, 0)


def ring(x, y):
    d = math.hypot(x - 31.5, y - 31.5)
    a = 255 if 14 <= d <= 30 else 0
    return (255, 255, 255, a)


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    write_png(OUT / "potion.png", 64, 64, potion)
    write_png(OUT / "ring_mask.png", 64, 64, ring)
