"""Pictures of the utility library's controls: the angle dial's face and needle tips."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import picture  # noqa: E402

# The standard greys: the bitmap-button drawing maps them to the current system colours.
BLACK, SHADOW, FACE, WHITE, ACCENT = 0, 1, 2, 3, 4
PALETTE = [(0, 0, 0), (128, 128, 128), (192, 192, 192), (255, 255, 255), (0, 0, 128)]


def dial_face(size=72):
    """A sunken round dial with a mark every 45 degrees; the needle is drawn over it by code."""
    centre = (size - 1) / 2.0
    radius = 33.0
    pixels = [[FACE] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            dx, dy = x - centre, y - centre
            r = math.hypot(dx, dy)
            if r <= radius - 2:
                pixels[y][x] = WHITE
            elif r <= radius:
                # Sunken rim: shadow toward the top left, light toward the bottom right.
                pixels[y][x] = SHADOW if dx + dy < 0 else WHITE
            elif r <= radius + 1:
                pixels[y][x] = BLACK if dx + dy < 0 else FACE
    for step in range(8):
        angle = math.radians(step * 45)
        for r in range(23, 29):
            x = int(round(centre + r * math.cos(angle)))
            y = int(round(centre - r * math.sin(angle)))
            pixels[y][x] = SHADOW
    for y in range(size):
        for x in range(size):
            if math.hypot(x - centre, y - centre) <= 2.0:
                pixels[y][x] = BLACK
    return pixels


TIP_ROUND = """
....XXXX....
..XXooooXX..
.XooooooooX.
.XooooooooX.
XooooooooooX
XooooooooooX
XooooooooooX
XooooooooooX
.XooooooooX.
.XooooooooX.
..XXooooXX..
....XXXX....
"""

TIP_SQUARE = """
............
.XXXXXXXXXX.
.XooooooooX.
.XooooooooX.
.XooXXXXooX.
.XooX..XooX.
.XooX..XooX.
.XooXXXXooX.
.XooooooooX.
.XooooooooX.
.XXXXXXXXXX.
............
"""


def main(folder):
    os.makedirs(folder, exist_ok=True)
    picture.write_bitmap(os.path.join(folder, "dial_face.bmp"), dial_face(), PALETTE)
    legend = {".": 5, "X": BLACK, "o": ACCENT}
    palette = PALETTE + [(255, 0, 255)]
    picture.write_icon(os.path.join(folder, "dial_tip.ico"), picture.grid(TIP_ROUND, legend), palette, 5)
    picture.write_icon(os.path.join(folder, "dial_tip2.ico"), picture.grid(TIP_SQUARE, legend), palette, 5)


if __name__ == "__main__":
    main(sys.argv[1])
