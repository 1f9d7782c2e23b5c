#!/usr/bin/env python3
"""Draws the reference host's icon, a flatbed scanner with its lid raised and a light bar, as a 32 x 32
icon with 32-bit colour and an alpha channel. Usage: make_icon.py OUTPUT.ico"""
import struct
import sys

SIZE = 32


def pixel(x, y):
    """Colour (b, g, r, a) of one pixel, y counted from the top."""
    # Lid: a thin slanted slab above the body.
    if 4 <= x <= 27 and 6 + (27 - x) // 6 <= y <= 8 + (27 - x) // 6:
        return (120, 110, 100, 255)
    # Body with a dark outline.
    if 3 <= x <= 28 and 14 <= y <= 25:
        if x in (3, 28) or y in (14, 25):
            return (60, 55, 50, 255)
        # Glass and the light bar moving across it.
        if 5 <= x <= 26 and 16 <= y <= 19:
            return (255, 230, 120, 255) if 14 <= x <= 16 else (90, 80, 70, 255)
        return (200, 195, 190, 255)
    # A small green power light on the front.
    if 23 <= x <= 25 and 22 <= y <= 23:
        return (60, 200, 60, 255)
    return (0, 0, 0, 0)


def main():
    rows = []
    for y in reversed(range(SIZE)):  # bitmaps are stored bottom-up
        rows.append(b"".join(struct.pack("4B", *pixel(x, y)) for x in range(SIZE)))
    colour = b"".join(rows)
    mask = b"\0" * (SIZE * SIZE // 8)  # the alpha channel decides; the AND mask stays clear
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    image = header + colour + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22)
    with open(sys.argv[1], "wb") as out:
        out.write(directory + image)


if __name__ == "__main__":
    main()
