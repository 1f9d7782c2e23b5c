"""Pictures of the roll-up groups: the page tree's images (a group, a page) and the caption buttons
(roll down, roll up, close and the pin), each button drawn raised and pushed side by side."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import picture  # noqa: E402

# Palette: 0 black, 1 white, 2 button face, 3 shadow, 4 light blue, 5 dark blue, 6 yellow, 7 red.
PALETTE = [(0, 0, 0), (255, 255, 255), (192, 192, 192), (128, 128, 128), (160, 200, 240), (0, 0, 128),
           (240, 208, 64), (192, 0, 0)]

BUTTON_W, BUTTON_H = 16, 14

# Glyphs on an 8 x 7 field; X is drawn in black (the pin's head in red).
ROLL_DOWN = """
........
XXXXXXX.
.XXXXX..
..XXX...
...X....
........
........
"""

ROLL_UP = """
........
...X....
..XXX...
.XXXXX..
XXXXXXX.
........
........
"""

CLOSE = """
XX...XX.
.XX.XX..
..XXX...
..XXX...
.XX.XX..
XX...XX.
........
"""

PIN_OPEN = """
...RR...
..RRRR..
XXXRRRR.
..RRRR..
...RR...
........
........
"""

PIN_DOWN = """
..RRR...
..RRR...
..RRR...
.XXXXX..
...X....
...X....
...X....
"""


def button(glyph, pushed):
    rows = [[2] * BUTTON_W for _ in range(BUTTON_H)]
    top_left, bottom_right = (3, 1) if pushed else (1, 0)
    for x in range(BUTTON_W):
        rows[0][x] = top_left
        rows[BUTTON_H - 1][x] = bottom_right
    for y in range(BUTTON_H):
        rows[y][0] = top_left
        rows[y][BUTTON_W - 1] = bottom_right
    if not pushed:
        for x in range(1, BUTTON_W - 1):
            rows[BUTTON_H - 2][x] = 3
        for y in range(1, BUTTON_H - 1):
            rows[y][BUTTON_W - 2] = 3
    shift = 1 if pushed else 0
    lines = glyph.strip("\n").split("\n")
    for gy, line in enumerate(lines):
        for gx, ch in enumerate(line):
            if ch == "X":
                rows[3 + gy + shift][4 + gx + shift] = 0
            elif ch == "R":
                rows[3 + gy + shift][4 + gx + shift] = 7
    return rows


def side_by_side(first, second):
    return [a + b for a, b in zip(first, second)]


GROUP_IMAGE = """
................
................
.KKKKKKKKKKKKK..
.KBBBBBBBBBBBK..
.KKKKKKKKKKKKK..
.KWWWWWWWWWWWK..
.KWKKKKKKKKKWK..
.KWWWWWWWWWWWK..
.KKKKKKKKKKKKK..
.KWWWWWWWWWWWK..
.KWKKKKKKKKKWK..
.KWWWWWWWWWWWK..
.KKKKKKKKKKKKK..
................
................
................
"""

PAGE_IMAGE = """
................
...KKKKKKKK.....
...KWWWWWWKK....
...KWWWWWWKWK...
...KWKKKKWKKKK..
...KWWWWWWWWWK..
...KWKKKKKKKWK..
...KWWWWWWWWWK..
...KWKKKKKKKWK..
...KWWWWWWWWWK..
...KWKKKKKWWWK..
...KWWWWWWWWWK..
...KYYYYYYYYYK..
...KKKKKKKKKKK..
................
................
"""


def main(folder):
    os.makedirs(folder, exist_ok=True)
    # The tree's mask colour is white, so the page's paper is drawn in a near-white the mask keeps.
    palette = PALETTE + [(248, 248, 248)]
    legend = {".": 1, "K": 0, "B": 5, "W": 8, "Y": 6}
    tree = side_by_side(picture.grid(GROUP_IMAGE, legend), picture.grid(PAGE_IMAGE, legend))
    picture.write_bitmap(os.path.join(folder, "group_tree.bmp"), tree, palette)
    for name, first, second in (("group_rolldown", ROLL_DOWN, None), ("group_rollup", ROLL_UP, None),
                                ("group_close", CLOSE, None), ("group_pin", PIN_OPEN, PIN_DOWN)):
        if second is None:
            pixels = side_by_side(button(first, False), button(first, True))
        else:
            pixels = side_by_side(button(first, False), button(second, False))
        picture.write_bitmap(os.path.join(folder, name + ".bmp"), pixels, PALETTE)


if __name__ == "__main__":
    main(sys.argv[1])
