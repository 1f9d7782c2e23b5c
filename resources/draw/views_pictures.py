"""Cursors of the preview views: the deskew axis's turn cursors (a turning arrow about a horizontal or a
vertical arm) and its move cursor (four arrows around a ring), the two diagonal resize cursors of a
rectangle's corners and the busy cursor (an hourglass)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import core_pictures as core  # noqa: E402
import picture  # noqa: E402


def turn_arrow(vertical):
    """A turning arrow (three quarters of a circle ending in a head) about the axis's centre, with the arm
    it turns."""
    pixels = core.blank()
    if vertical:
        core.outlined_line(pixels, 15, 15, 15, 2)
    else:
        core.outlined_line(pixels, 15, 15, 28, 15)
    start = 120 if vertical else 30
    arc = [math.radians(start + step) for step in range(0, 271, 3)]
    points = [(int(round(15 + 10 * math.cos(a))), int(round(15 + 10 * math.sin(a)))) for a in arc]
    for x, y in points:
        for ox in (-1, 0, 1):
            for oy in (-1, 0, 1):
                core.put(pixels, x + ox, y + oy, core.BLACK)
    for x, y in points:
        core.put(pixels, x, y, core.WHITE)
    # The head at the arc's end, pointing along the turn.
    end_angle = arc[-1]
    tip_x = 15 + 10 * math.cos(end_angle)
    tip_y = 15 + 10 * math.sin(end_angle)
    along = (-math.sin(end_angle), math.cos(end_angle))
    across = (math.cos(end_angle), math.sin(end_angle))
    for i in range(6):
        for j in range(-5 + i, 6 - i):
            x = int(round(tip_x + along[0] * i + across[0] * j))
            y = int(round(tip_y + along[1] * i + across[1] * j))
            core.put(pixels, x, y, core.BLACK if abs(j) == 5 - i or i == 0 else core.WHITE)
    return pixels


def move_centre():
    pixels = core.four_arrows()
    core.disc(pixels, 15, 15, 4, core.WHITE)
    return pixels


def diagonal_resize(rising):
    """A double arrow along a diagonal: falling from top-left to bottom-right, or rising from bottom-left to
    top-right."""
    pixels = core.blank()

    def at(x, y):
        # The falling picture mirrored left to right gives the rising one.
        return (31 - x, y) if rising else (x, y)

    for ox in (-1, 0, 1, 2):
        for oy in (-1, 0, 1, 2):
            for i in range(9, 23):
                core.put(pixels, *at(i + ox, i + oy), core.BLACK)
    # The two heads: right-angled triangles in opposite corners, white with a black edge.
    for size in range(9):
        for j in range(size + 1):
            edge = size in (0, 8) or j in (0, size)
            colour = core.BLACK if edge else core.WHITE
            core.put(pixels, *at(4 + j, 4 + size - j), colour)
            core.put(pixels, *at(27 - j, 27 - size + j), colour)
    for i in range(9, 23):
        core.put(pixels, *at(i, i), core.WHITE)
        core.put(pixels, *at(i + 1, i), core.WHITE)
    return pixels


def hourglass():
    """An hourglass with sand running from the upper bulb into the lower one."""
    pixels = core.blank()
    core.rect(pixels, 7, 2, 24, 4, core.WHITE)
    core.rect(pixels, 7, 27, 24, 29, core.WHITE)
    for y in range(5, 27):
        # The glass narrows to a waist of two pixels at the middle.
        half = 2 + abs(y - 15.5) * 0.55
        left = int(round(15.5 - half))
        right = int(round(15.5 + half))
        for x in range(left, right + 1):
            edge = x in (left, right)
            sand = (y < 15 and y > 9 and not edge) or (y > 21 and not edge) or (15 <= y <= 21 and x in (15, 16))
            core.put(pixels, x, y, core.BLACK if edge else (core.GREY if sand else core.WHITE))
    return pixels


def main(folder):
    os.makedirs(folder, exist_ok=True)
    cursors = {
        "views_axis_first_arm.cur": (turn_arrow(False), (15, 15)),
        "views_axis_second_arm.cur": (turn_arrow(True), (15, 15)),
        "views_axis_centre.cur": (move_centre(), (15, 15)),
        "views_size_nwse.cur": (diagonal_resize(False), (15, 15)),
        "views_size_nesw.cur": (diagonal_resize(True), (15, 15)),
        "views_busy.cur": (hourglass(), (15, 15)),
    }
    for name, (pixels, hotspot) in cursors.items():
        picture.write_cursor(os.path.join(folder, name), pixels, core.PALETTE, core.CLEAR, hotspot)


if __name__ == "__main__":
    main(sys.argv[1])
