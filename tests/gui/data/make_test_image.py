#!/usr/bin/env python3
"""Writes test_image.png: 4 by 3 pixels, 8-bit RGB, every pixel a different
colour, so that a shifted, mirrored or recoloured copy shows. The colours are
listed again in ../test_image.h."""
import os
import struct
import zlib

PIXELS = [
    [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)],
    [(0, 255, 255), (255, 0, 255), (128, 64, 32), (10, 20, 30)],
    [(255, 255, 255), (0, 0, 0), (200, 100, 50), (1, 2, 3)],
]


def chunk(kind, data):
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def main():
    height, width = len(PIXELS), len(PIXELS[0])
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in PIXELS)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "test_image.png")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
