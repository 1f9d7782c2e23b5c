"""Pictures of the image type page: a 16 by 16 icon and a 120 by 90 example for each of the 15 kinds of
original, on white paper. Each kind is drawn from a few motifs: lines of text, a photo (sky, sun and
hills), a line drawing, a form's boxes, a halftone screen for printed pictures.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import picture  # noqa: E402

WHITE, BLACK, GREY, LIGHTGREY, SKY, SUN, HILL, RED, DARKGREY, PAPER = range(10)
PALETTE = [(255, 255, 255), (0, 0, 0), (128, 128, 128), (200, 200, 200), (90, 150, 230), (250, 210, 40),
           (60, 150, 70), (200, 40, 40), (70, 70, 70), (250, 248, 240)]
GREY_OF = {SKY: LIGHTGREY, SUN: WHITE, HILL: DARKGREY, RED: GREY}

# Per kind: the motifs, whether the picture is in colour, whether it is printed (screened).
KINDS = [
    (["text"], False, False),           # 0 black-and-white text
    (["text", "photo"], True, False),   # 1 colour document
    (["text", "photo"], False, False),  # 2 text with pictures
    (["drawing"], False, False),        # 3 line drawing
    (["form"], False, False),           # 4 form
    (["text", "form"], False, False),   # 5 fax or copy
    (["photo"], False, False),          # 6 black-and-white photo
    (["photo"], True, False),           # 7 colour photo
    (["photo"], True, True),            # 8 printed photo
    (["text", "photo"], True, True),    # 9 magazine page
    (["photo", "text"], False, True),   # 10 newspaper picture
    (["text"], False, True),            # 11 newspaper text
    (["photo", "text"], True, True),    # 12 colour brochure
    (["photo"], False, True),           # 13 printed black-and-white picture
    (["drawing", "photo"], True, True), # 14 colour catalogue
]


def draw(kind, width, height, small):
    motifs, colour, printed = KINDS[kind]
    px = [[PAPER if not small else WHITE] * width for _ in range(height)]
    # The sheet of paper: a frame with a margin.
    for x in range(width):
        px[0][x] = px[height - 1][x] = GREY
    for y in range(height):
        px[y][0] = px[y][width - 1] = GREY
    inner = (2, 2, width - 3, height - 3) if small else (8, 8, width - 9, height - 9)
    left, top, right, bottom = inner
    count = len(motifs)
    span = (bottom - top + 1) // count
    for i, motif in enumerate(motifs):
        box = (left, top + i * span, right, top + (i + 1) * span - (1 if i + 1 < count else 0) - (0 if small else 2))
        globals()["_" + motif](px, box, small)
    if not colour:
        px = [[GREY_OF.get(v, v) for v in row] for row in px]
    if printed:
        step = 2 if small else 3
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                if px[y][x] not in (WHITE, PAPER, BLACK) and (x + y) % step == 0:
                    px[y][x] = WHITE
    return px


def _text(px, box, small):
    left, top, right, bottom = box
    gap = 2 if small else 5
    y = top + 1
    n = 0
    while y <= bottom:
        end = right - (3 if n % 3 == 2 else 0) * (1 if small else 6)
        for x in range(left + 1, end):
            px[y][x] = BLACK
            if not small:
                px[y + 1][x] = BLACK if y + 1 <= bottom else px[y + 1][x]
        y += gap
        n += 1


def _photo(px, box, small):
    left, top, right, bottom = box
    w = right - left + 1
    h = bottom - top + 1
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            fx = (x - left) / max(w - 1, 1)
            fy = (y - top) / max(h - 1, 1)
            hill = 0.65 - 0.2 * (1 - abs(fx - 0.35) * 2.2)
            sun = (fx - 0.75) ** 2 * w * w + (fy - 0.3) ** 2 * h * h <= (0.13 * h + 1) ** 2
            px[y][x] = HILL if fy >= hill else (SUN if sun else SKY)
    if not small:
        cx = left + w // 4
        for y in range(bottom - h // 3, bottom + 1):
            px[y][cx] = RED
            px[y][cx + 1] = RED


def _drawing(px, box, small):
    left, top, right, bottom = box
    w = right - left
    h = bottom - top
    for i in range(max(w, h) + 1):
        x = left + i * w // max(w, h)
        y = bottom - i * h // max(w, h)
        px[y][x] = BLACK
        px[top + h // 2][min(left + i, right)] = BLACK
    for y in range(top, bottom + 1):
        px[y][left + w // 2] = BLACK


def _form(px, box, small):
    left, top, right, bottom = box
    rows = 2 if small else 4
    rh = (bottom - top + 1) // rows
    for r in range(rows):
        y0 = top + r * rh
        y1 = y0 + rh - 2
        x0 = left + (right - left) // 3
        for x in range(x0, right + 1):
            px[y0][x] = px[y1][x] = BLACK
        for y in range(y0, y1 + 1):
            px[y][x0] = px[y][right] = BLACK
        for x in range(left, x0 - 1 - (0 if small else 2)):
            px[(y0 + y1) // 2][x] = GREY


def destinations():
    """The destination page's picture: a photo going to a screen, a printer and a folder of files."""
    w, h = 120, 90
    px = [[WHITE] * w for _ in range(h)]
    _photo(px, (4, 30, 40, 58), False)
    for x in range(44, 60):
        px[44][x] = BLACK
    for d in range(4):
        px[44 - d][59 - d] = px[44 + d][59 - d] = BLACK

    def box(left, top, right, bottom, fill):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                px[y][x] = BLACK if x in (left, right) or y in (top, bottom) else fill

    box(66, 6, 112, 30, SKY)       # screen
    box(84, 31, 94, 34, GREY)      # its stand
    box(66, 40, 112, 56, LIGHTGREY)  # printer
    box(74, 36, 104, 40, WHITE)    # its paper
    box(66, 64, 90, 84, SUN)       # folder
    box(66, 60, 76, 64, SUN)
    return px


def printer():
    """The print page's picture: a printer with a sheet coming out of it that shows the photo."""
    w, h = 120, 90
    px = [[WHITE] * w for _ in range(h)]

    def box(left, top, right, bottom, fill):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                px[y][x] = BLACK if x in (left, right) or y in (top, bottom) else fill

    box(34, 6, 86, 26, PAPER)       # paper waiting at the back
    box(14, 24, 106, 58, LIGHTGREY)  # the printer's body
    box(22, 30, 98, 34, DARKGREY)   # its slot
    box(88, 40, 100, 46, HILL)      # the power light
    box(26, 56, 94, 86, PAPER)      # the printed sheet
    _photo(px, (32, 60, 88, 82), False)
    return px


def palette_swatches():
    """The indexed colour page: the photo motif beside the few colours it is reduced to, as swatches."""
    width, height = 150, 110
    px = [[WHITE] * width for _ in range(height)]
    _photo(px, (6, 20, 70, 90), False)
    colours = [SKY, SUN, HILL, RED, PAPER, DARKGREY, LIGHTGREY, BLACK]
    for i, colour in enumerate(colours):
        left = 86 + (i % 2) * 28
        top = 20 + (i // 2) * 18
        for y in range(top, top + 14):
            for x in range(left, left + 24):
                edge = y in (top, top + 13) or x in (left, left + 23)
                px[y][x] = BLACK if edge else colour
    return px


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for kind in range(len(KINDS)):
        picture.write_bitmap(os.path.join(folder, "imgtype_icon_%d.bmp" % kind), draw(kind, 16, 16, True), PALETTE)
        picture.write_bitmap(os.path.join(folder, "imgtype_picture_%d.bmp" % kind), draw(kind, 120, 90, False),
                             PALETTE)
    picture.write_bitmap(os.path.join(folder, "calib_picture.bmp"), destinations(), PALETTE)
    picture.write_bitmap(os.path.join(folder, "indexed_picture.bmp"), palette_swatches(), PALETTE)
    picture.write_bitmap(os.path.join(folder, "print_picture.bmp"), printer(), PALETTE)


if __name__ == "__main__":
    main(sys.argv[1])
