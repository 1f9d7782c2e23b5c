"""Pictures of the wizard core: the sheet's icon (a flatbed scanner), its four cursors and the six tool cursors.

Cursors are 32 by 32, black outlines filled white so that they show on any image.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import picture  # noqa: E402

BLACK, WHITE, CLEAR, GREY, BLUE, LIGHT, GREEN, DARK = 0, 1, 2, 3, 4, 5, 6, 7
PALETTE = [(0, 0, 0), (255, 255, 255), (255, 0, 255), (128, 128, 128), (0, 64, 160), (200, 220, 245),
           (40, 170, 60), (64, 64, 64)]
SIZE = 32


def blank():
    return [[CLEAR] * SIZE for _ in range(SIZE)]


def put(pixels, x, y, value):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        pixels[y][x] = value


def rect(pixels, left, top, right, bottom, fill, outline=BLACK):
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            edge = x in (left, right) or y in (top, bottom)
            put(pixels, x, y, outline if edge else fill)


def line(pixels, x0, y0, x1, y1, value=BLACK, width=1):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        y = y0 + (y1 - y0) * i / steps
        for dx in range(width):
            for dy in range(width):
                put(pixels, int(round(x)) + dx, int(round(y)) + dy, value)


def outlined_line(pixels, x0, y0, x1, y1):
    """A white line two pixels wide with a black edge, readable on dark and light images."""
    for ox in (-1, 0, 1, 2):
        for oy in (-1, 0, 1, 2):
            line(pixels, x0 + ox, y0 + oy, x1 + ox, y1 + oy, BLACK)
    line(pixels, x0, y0, x1, y1, WHITE, 2)


def disc(pixels, cx, cy, radius, fill, ring=BLACK):
    for y in range(SIZE):
        for x in range(SIZE):
            r = math.hypot(x - cx, y - cy)
            if r <= radius - 1:
                put(pixels, x, y, fill)
            elif r <= radius + 0.5:
                put(pixels, x, y, ring)


def crosshair():
    pixels = blank()
    outlined_line(pixels, 15, 2, 15, 12)
    outlined_line(pixels, 15, 19, 15, 29)
    outlined_line(pixels, 2, 15, 12, 15)
    outlined_line(pixels, 19, 15, 29, 15)
    return pixels


def magnifier(sign=None):
    pixels = blank()
    for offset in range(7):
        line(pixels, 17 + offset, 18 + offset, 19 + offset, 18 + offset, BLACK, 2)
        line(pixels, 18 + offset, 18 + offset, 18 + offset, 18 + offset, DARK, 2)
    disc(pixels, 11, 11, 9, WHITE)
    if sign in ("+", "-"):
        line(pixels, 7, 11, 15, 11, BLACK, 2)
    if sign == "+":
        line(pixels, 11, 7, 11, 15, BLACK, 2)
    return pixels


def four_arrows():
    pixels = blank()
    outlined_line(pixels, 15, 4, 15, 26)
    outlined_line(pixels, 4, 15, 26, 15)
    for i in range(5):
        # Arrow heads, each a filled triangle with a black edge.
        for j in range(-i, i + 1):
            put(pixels, 15 + j, 2 + i, WHITE if abs(j) < i else BLACK)
            put(pixels, 15 + j, 29 - i, WHITE if abs(j) < i else BLACK)
            put(pixels, 2 + i, 15 + j, WHITE if abs(j) < i else BLACK)
            put(pixels, 29 - i, 15 + j, WHITE if abs(j) < i else BLACK)
    return pixels


def open_hand():
    pixels = blank()
    rect(pixels, 8, 14, 23, 27, WHITE)
    for left in (8, 12, 16, 20):
        rect(pixels, left, 5 if left in (12, 16) else 7, left + 3, 16, WHITE)
    rect(pixels, 3, 15, 8, 19, WHITE)
    for left in (8, 12, 16, 20):
        line(pixels, left + 1, 15, left + 2, 15, WHITE)
    line(pixels, 9, 14, 22, 14, WHITE)
    return pixels


def pen():
    pixels = blank()
    for i in range(18):
        line(pixels, 6 + i, 26 - i - 3, 6 + i + 3, 26 - i, BLACK)
    for i in range(1, 17):
        line(pixels, 7 + i, 25 - i - 2, 7 + i + 2, 25 - i, WHITE)
    line(pixels, 1, 30, 5, 26, BLACK, 2)
    return pixels


def dropper():
    pixels = blank()
    for i in range(14):
        line(pixels, 4 + i, 27 - i - 2, 4 + i + 2, 27 - i, BLACK)
        line(pixels, 5 + i, 26 - i - 1, 5 + i + 1, 26 - i, LIGHT)
    disc(pixels, 23, 8, 5, DARK)
    put(pixels, 1, 30, BLACK)
    put(pixels, 2, 29, BLACK)
    return pixels


def eraser():
    pixels = blank()
    for i in range(10):
        line(pixels, 6 + i, 20 - i, 14 + i, 28 - i, BLACK)
    for i in range(1, 9):
        line(pixels, 7 + i, 20 - i, 13 + i, 26 - i, WHITE)
    for i in range(10):
        line(pixels, 16 + i, 10 - i // 2, 24 + i // 2, 18 - i, BLACK)
    return pixels


def wizard_icon():
    """A flatbed scanner with its lid raised and a green light bar."""
    pixels = blank()
    rect(pixels, 2, 16, 29, 27, GREY)
    rect(pixels, 4, 18, 27, 22, LIGHT, BLUE)
    line(pixels, 5, 20, 26, 20, GREEN)
    rect(pixels, 24, 24, 27, 25, GREEN)
    for i in range(10):
        line(pixels, 2 + i, 15 - i, 29 - i // 3, 15 - i, WHITE if 0 < i < 9 else BLACK)
    line(pixels, 2, 15, 11, 6, BLACK)
    line(pixels, 29, 15, 26, 6, BLACK)
    rect(pixels, 8, 9, 22, 13, WHITE, BLUE)
    return pixels


def main(folder):
    os.makedirs(folder, exist_ok=True)
    cursors = {
        "core_pan.cur": (open_hand(), (15, 15)),
        "core_zoom.cur": (magnifier(), (11, 11)),
        "core_cross.cur": (crosshair(), (15, 15)),
        "core_move.cur": (four_arrows(), (15, 15)),
        "core_tool_pen.cur": (pen(), (1, 30)),
        "core_tool_dropper.cur": (dropper(), (1, 30)),
        "core_tool_zoom_in.cur": (magnifier("+"), (11, 11)),
        "core_tool_zoom_out.cur": (magnifier("-"), (11, 11)),
        "core_tool_eraser.cur": (eraser(), (6, 24)),
        "core_tool_cross.cur": (crosshair(), (15, 15)),
    }
    for name, (pixels, hotspot) in cursors.items():
        picture.write_cursor(os.path.join(folder, name), pixels, PALETTE, CLEAR, hotspot)
    picture.write_icon(os.path.join(folder, "core_wizard.ico"), wizard_icon(), PALETTE, CLEAR)


if __name__ == "__main__":
    main(sys.argv[1])
