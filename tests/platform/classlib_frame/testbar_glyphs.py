"""Writes the glyphs of the frame tests' toolbar: a crop frame, a slanted axis and a magnifier, 16 x 15
pixels each on the standard light grey, into the folder given."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "resources", "draw"))
import picture  # noqa: E402

GREY, BLACK, BLUE = 0, 1, 2
PALETTE = [(192, 192, 192), (0, 0, 0), (0, 0, 160)]
W, H = 16, 15


def crop(x, y):
    return BLACK if (x in (3, 12) and 3 <= y <= 11) or (y in (3, 11) and 3 <= x <= 12) else GREY


def axis(x, y):
    return BLUE if abs((14 - y) - x) <= 0 or (y == 13 and 1 <= x <= 14) else GREY


def zoom(x, y):
    d = (x - 6) ** 2 + (y - 6) ** 2
    if 12 <= d <= 22:
        return BLACK
    if x >= 9 and y >= 9 and abs(x - y) <= 1:
        return BLACK
    return GREY


def nothing(x, y):
    return BLACK if (x + y) % 4 == 0 and 4 <= x <= 11 and 4 <= y <= 11 else GREY


glyphs = [crop, axis, zoom, nothing]
rows = [[glyphs[x // W](x % W, y) for x in range(W * len(glyphs))] for y in range(H)]
picture.write_bitmap(os.path.join(sys.argv[1], "testbar.bmp"), rows, PALETTE)
