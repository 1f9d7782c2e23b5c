"""Pictures of the about box: its banner (a flatbed scanner with a page being read, on a soft gradient) in
16 and 256 colours, and the hand that drags the scrolling text up and down."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import picture  # noqa: E402

WIDTH, HEIGHT = 328, 130


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def banner(levels):
    """The banner with `levels` shades of its background gradient; answers pixels and palette."""
    top, bottom = (236, 242, 250), (176, 200, 232)
    palette = [lerp(top, bottom, i / (levels - 1)) for i in range(levels)]
    fixed = {
        "black": (0, 0, 0),
        "body": (96, 104, 116),
        "lid": (140, 148, 160),
        "glass": (40, 64, 96),
        "light": (255, 255, 200),
        "paper": (255, 255, 255),
        "ink": (64, 96, 160),
        "shadow": (120, 140, 170),
    }
    index = {}
    for name, colour in fixed.items():
        index[name] = len(palette)
        palette.append(colour)
    pixels = [[min(levels - 1, y * levels // HEIGHT) for _ in range(WIDTH)] for y in range(HEIGHT)]

    def fill(left, top_, right, bottom_, name):
        for y in range(max(top_, 0), min(bottom_, HEIGHT)):
            for x in range(max(left, 0), min(right, WIDTH)):
                pixels[y][x] = index[name]

    # The scanner: a shadow, its body, the open lid behind it and the glass with the light bar.
    fill(30, 104, 302, 110, "shadow")
    fill(26, 70, 298, 104, "body")
    fill(26, 70, 298, 72, "black")
    fill(26, 102, 298, 104, "black")
    fill(26, 70, 28, 104, "black")
    fill(296, 70, 298, 104, "black")
    for y in range(20, 70):
        slant = (70 - y) // 4
        fill(34 + slant, y, 290 + slant, y + 1, "lid")
    fill(34, 20, 302, 22, "black")
    fill(40, 76, 284, 92, "glass")
    fill(150, 76, 156, 92, "light")
    # The page on the glass, half read: lines of text to the left of the light bar.
    fill(60, 40, 140, 96, "paper")
    fill(60, 40, 140, 41, "black")
    fill(60, 95, 140, 96, "black")
    fill(60, 40, 61, 96, "black")
    fill(139, 40, 140, 96, "black")
    for row in range(46, 92, 6):
        fill(66, row, 134 - (row * 7) % 23, row + 2, "ink")
    # Control buttons on the front.
    for x in (250, 262, 274):
        fill(x, 96, x + 8, 100, "light")
    return pixels, palette


DRAG = """
................................
...........X....................
..........XoX...................
.........XoooX..................
........XoooooX.................
.......XXXXoXXXX................
..........XoX...................
..........XoX...XX..............
..........XoX..XooXX............
..........XoXXXXooXoXX..........
..........XoXooXooXooXX.........
.........XXoXooXooXooXoX........
........XooXoooooooooXoX........
........XoooooooooooooooX.......
.........XooooooooooooooX.......
..........XoooooooooooooX.......
..........XooooooooooooX........
...........XoooooooooooX........
...........XooooooooooX.........
............XoooooooooX.........
............XXXXXXXXXXX.........
................................
..........XoX...................
.......XXXXoXXXX................
........XoooooX.................
.........XoooX..................
..........XoX...................
...........X....................
................................
................................
................................
................................
"""


def main(folder):
    os.makedirs(folder, exist_ok=True)
    pixels, palette = banner(8)
    picture.write_bitmap(os.path.join(folder, "about_banner16.bmp"), pixels, palette)
    pixels, palette = banner(200)
    picture.write_bitmap(os.path.join(folder, "about_banner256.bmp"), pixels, palette)
    legend = {".": 2, "X": 0, "o": 1}
    picture.write_cursor(os.path.join(folder, "about_drag.cur"), picture.grid(DRAG, legend),
                         [(0, 0, 0), (255, 255, 255), (255, 0, 255)], 2, (11, 14))


if __name__ == "__main__":
    main(sys.argv[1])
