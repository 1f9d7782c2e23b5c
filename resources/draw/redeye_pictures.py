"""Cursors of red-eye marking: a crosshair with an eye and a plus (add to the areas) or a minus (cut from
them), and a dropper with an eye (give an area the picker's colour)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import core_pictures as core  # noqa: E402
import picture  # noqa: E402

RED = len(core.PALETTE)
PALETTE = core.PALETTE + [(200, 0, 0)]


def small_eye(pixels, cx, cy):
    """An eye with a red pupil, its white drawn between two black lids."""
    for dx in range(-6, 7):
        lid = 3 - abs(dx) // 2
        for dy in range(-lid, lid + 1):
            edge = abs(dy) == lid
            core.put(pixels, cx + dx, cy + dy, core.BLACK if edge else core.WHITE)
    core.disc(pixels, cx, cy, 2, RED)


def sign(pixels, cx, cy, plus):
    core.rect(pixels, cx - 4, cy - 1, cx + 4, cy + 1, core.WHITE)
    if plus:
        core.rect(pixels, cx - 1, cy - 4, cx + 1, cy + 4, core.WHITE)
        core.line(pixels, cx - 3, cy, cx + 3, cy, core.BLACK)
    core.line(pixels, cx - 3, cy, cx + 3, cy, core.BLACK)
    if plus:
        core.line(pixels, cx, cy - 3, cx, cy + 3, core.BLACK)


def marker(plus):
    pixels = core.crosshair()
    small_eye(pixels, 23, 24)
    sign(pixels, 25, 6, plus)
    return pixels


def eye_dropper():
    pixels = core.dropper()
    small_eye(pixels, 8, 8)
    return pixels


def main(folder):
    os.makedirs(folder, exist_ok=True)
    cursors = {
        "redeye_add.cur": (marker(True), (15, 15)),
        "redeye_cut.cur": (marker(False), (15, 15)),
        "redeye_pick.cur": (eye_dropper(), (1, 30)),
    }
    for name, (pixels, hotspot) in cursors.items():
        picture.write_cursor(os.path.join(folder, name), pixels, PALETTE, core.CLEAR, hotspot)


if __name__ == "__main__":
    main(sys.argv[1])
