"""Pictures of the welcome and final pages and the welcome page's scanner tree.

The page pictures stand in a tall frame at the left of the page: the welcome page shows a flatbed
scanner with its lid open and a sheet going in, the final page a finished sheet with a tick beside a
folder. The tree strip holds five 16 x 16 images: a plain scanner, the protocol folder, a film scanner,
a flatbed and a sheet feeder; teal is the mask colour.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import picture  # noqa: E402

PAGE_W, PAGE_H = 120, 260

# Page picture palette: a sky gradient (0..31) followed by the drawing colours.
GRADIENT = 32
BLACK, DARK, GREY, LIGHT, WHITE, GLASS, LAMP, PAPER_LINE, GREEN, FOLDER, FOLDER_DARK, SHADOW = range(
    GRADIENT, GRADIENT + 12)
PAGE_PALETTE = [(40 + i * 5, 80 + i * 4, 160 + i * 3) for i in range(GRADIENT)] + [
    (0, 0, 0), (64, 64, 72), (128, 128, 136), (200, 200, 208), (255, 255, 255), (150, 200, 230),
    (160, 255, 255), (90, 110, 170), (30, 150, 60), (240, 200, 80), (180, 140, 40), (20, 50, 110)]


def background():
    return [[y * GRADIENT // PAGE_H for _ in range(PAGE_W)] for y in range(PAGE_H)]


def fill(pixels, left, top, right, bottom, colour):
    for y in range(max(top, 0), min(bottom, len(pixels))):
        for x in range(max(left, 0), min(right, len(pixels[0]))):
            pixels[y][x] = colour


def frame(pixels, left, top, right, bottom, colour):
    fill(pixels, left, top, right, top + 1, colour)
    fill(pixels, left, bottom - 1, right, bottom, colour)
    fill(pixels, left, top, left + 1, bottom, colour)
    fill(pixels, right - 1, top, right, bottom, colour)


def sheet(pixels, left, top, width, height, lines=True):
    fill(pixels, left + 3, top + 3, left + width + 3, top + height + 3, SHADOW)
    fill(pixels, left, top, left + width, top + height, WHITE)
    frame(pixels, left, top, left + width, top + height, GREY)
    if lines:
        for row, y in enumerate(range(top + 8, top + height - 6, 6)):
            end = left + width - 6 - (12 if row % 3 == 2 else 0)
            fill(pixels, left + 6, y, end, y + 2, PAPER_LINE)


def welcome_picture():
    pixels = background()
    # A sheet slanting towards the scanner.
    sheet(pixels, 30, 40, 56, 74)
    # The scanner: body, glass with the lamp, and the open lid behind it.
    fill(pixels, 14, 122, 106, 130, DARK)          # lid, seen edge-on
    fill(pixels, 10, 150, 110, 200, LIGHT)         # body
    frame(pixels, 10, 150, 110, 200, BLACK)
    fill(pixels, 16, 156, 104, 170, GLASS)         # glass
    frame(pixels, 16, 156, 104, 170, DARK)
    fill(pixels, 16, 162, 104, 164, LAMP)          # the light bar
    fill(pixels, 10, 130, 14, 150, DARK)           # lid hinge
    fill(pixels, 84, 184, 102, 192, GREEN)         # start button
    frame(pixels, 84, 184, 102, 192, BLACK)
    fill(pixels, 14, 200, 106, 204, SHADOW)        # foot shadow
    return pixels


def final_picture():
    pixels = background()
    sheet(pixels, 24, 30, 60, 80)
    # A green tick over the sheet's corner.
    for i in range(14):
        for t in range(4):
            x, y = 60 + i, 100 - i * 2 + t
            if 0 <= y < PAGE_H:
                pixels[y][x] = GREEN
    for i in range(8):
        for t in range(4):
            pixels[92 + i + t][52 + i] = GREEN
    # A folder that takes the file.
    fill(pixels, 20, 150, 50, 158, FOLDER_DARK)
    fill(pixels, 20, 156, 100, 206, FOLDER)
    frame(pixels, 20, 156, 100, 206, FOLDER_DARK)
    sheet(pixels, 34, 140, 44, 24, lines=False)
    fill(pixels, 20, 166, 100, 206, FOLDER)
    frame(pixels, 20, 166, 100, 206, FOLDER_DARK)
    fill(pixels, 24, 206, 104, 210, SHADOW)
    return pixels


TEAL = 0
TREE_PALETTE = [(0, 128, 128), (0, 0, 0), (128, 128, 128), (192, 192, 192), (255, 255, 255), (240, 200, 80),
                (180, 140, 40), (120, 220, 255), (0, 0, 128)]
_TREE_LEGEND = {".": 0, "k": 1, "g": 2, "l": 3, "w": 4, "y": 5, "o": 6, "c": 7, "b": 8}

_SCANNER = """
................
................
................
................
................
.kkkkkkkkkkkkkk.
.kggggggggggggk.
.kkkkkkkkkkkkkk.
.kllllllllllllk.
.klccccccccccck.
.klllllllllllbk.
.kllllllllllllk.
.kkkkkkkkkkkkkk.
................
................
................
"""
_FOLDER = """
................
................
..oooo..........
.oyyyyo.........
.oyyyyyoooooooo.
.oyyyyyyyyyyyyo.
.oyyyyyyyyyyyyo.
.oyyyyyyyyyyyyo.
.oyyyyyyyyyyyyo.
.oyyyyyyyyyyyyo.
.oyyyyyyyyyyyyo.
.oyyyyyyyyyyyyo.
.oooooooooooooo.
................
................
................
"""
_FILM = """
................
................
..kkkkkkkkkkkk..
..kwkwkwkwkwkk..
..kkkkkkkkkkkk..
..kccckccckcck..
..kccckccckcck..
..kccckccckcck..
..kkkkkkkkkkkk..
..kwkwkwkwkwkk..
..kkkkkkkkkkkk..
................
.kkkkkkkkkkkkkk.
.kllllllllllbbk.
.kkkkkkkkkkkkkk.
................
"""
_FLATBED = """
................
.kkkkkkkkkkkkkk.
.kggggggggggggk.
.kggggggggggggk.
.kkkkkkkkkkkkkk.
................
.kkkkkkkkkkkkkk.
.kccccccccccccck
.kcwwwwwwwcccck.
.kcwbbbbbwcccck.
.kcwwwwwwwcccck.
.kccccccccccccck
.kllllllllllllk.
.kllllllllllbbk.
.kkkkkkkkkkkkkk.
................
"""
_FEEDER = """
....wwwwwwww....
....wbbbbbbw....
....wwwwwwww....
....wbbbbbbw....
....wwwwwwww....
.kkkkkkkkkkkkkk.
.klllllllllllk..
.kkkkkkkkkkkkkk.
.kllllllllllllk.
.kllllllllllbbk.
.kkkkkkkkkkkkkk.
....wwwwwwww....
....wbbbbbbw....
....wwwwwwww....
................
................
"""


def tree_strip():
    images = [_SCANNER, _FOLDER, _FILM, _FLATBED, _FEEDER]
    grids = [picture.grid(text, _TREE_LEGEND) for text in images]
    rows = []
    for y in range(16):
        row = []
        for g in grids:
            line = g[y]
            row.extend((line + [TEAL] * 16)[:16])
        rows.append(row)
    return rows


def main(folder):
    os.makedirs(folder, exist_ok=True)
    picture.write_bitmap(os.path.join(folder, "welcome_page.bmp"), welcome_picture(), PAGE_PALETTE)
    picture.write_bitmap(os.path.join(folder, "final_page.bmp"), final_picture(), PAGE_PALETTE)
    picture.write_bitmap(os.path.join(folder, "scanner_tree.bmp"), tree_strip(), TREE_PALETTE)


if __name__ == "__main__":
    main(sys.argv[1])
