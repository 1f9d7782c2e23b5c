"""Writes the small pictures of the resource library (bitmaps, icons, cursors) from pixel grids.

A picture is a list of rows of palette indices; palette entries are (r, g, b). Files are written
uncompressed with 8 bits per pixel (icons and cursors with their 1-bit transparency mask).
"""
import struct


def _dib(pixels, palette, mask_rows=None):
    height = len(pixels)
    width = len(pixels[0])
    stride = (width + 3) & ~3
    colour_table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    colour_table += b"\0" * (4 * 256 - len(colour_table))
    rows = b""
    for row in reversed(pixels):
        rows += bytes(row) + b"\0" * (stride - width)
    mask = b""
    if mask_rows is not None:
        mask_stride = ((width + 31) // 32) * 4
        for row in reversed(mask_rows):
            bits = 0
            line = bytearray(mask_stride)
            for x, transparent in enumerate(row):
                if transparent:
                    line[x // 8] |= 0x80 >> (x % 8)
            mask += bytes(line)
    dib_height = height * 2 if mask_rows is not None else height
    header = struct.pack("<IiiHHIIiiII", 40, width, dib_height, 1, 8, 0, len(rows) + len(mask), 0, 0, 256, 0)
    return header + colour_table + rows + mask


def write_bitmap(path, pixels, palette):
    dib = _dib(pixels, palette)
    offset = 14 + 40 + 4 * 256
    with open(path, "wb") as out:
        out.write(struct.pack("<2sIHHI", b"BM", 14 + len(dib), 0, 0, offset))
        out.write(dib)


def _icon_file(path, kind, pixels, palette, transparent_index, hotspot=(0, 0)):
    mask = [[value == transparent_index for value in row] for row in pixels]
    shown = [[0 if value == transparent_index else value for value in row] for row in pixels]
    dib = _dib(shown, palette, mask)
    width = len(pixels[0])
    height = len(pixels)
    if kind == 1:
        planes, bits = 1, 8
    else:
        planes, bits = hotspot
    with open(path, "wb") as out:
        out.write(struct.pack("<HHH", 0, kind, 1))
        out.write(struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, planes, bits, len(dib), 6 + 16))
        out.write(dib)


def write_icon(path, pixels, palette, transparent_index):
    _icon_file(path, 1, pixels, palette, transparent_index)


def write_cursor(path, pixels, palette, transparent_index, hotspot):
    _icon_file(path, 2, pixels, palette, transparent_index, hotspot)


def grid(text, legend):
    """Rows of palette indices from lines of characters, each character looked up in the legend."""
    return [[legend[c] for c in line] for line in text.strip("\n").split("\n")]


def push_button_faces(draw_glyph, size=24, black=0, shadow=1, face=2, white=3):
    """Two size x size push-button faces side by side, pressed (sunken) then normal. draw_glyph(pixels,
    origin, shift) draws the glyph of the face whose left column is origin; shift is 1 on the pressed face,
    so that the glyph moves one pixel down and right as the button goes in."""
    pixels = [[face] * (2 * size) for _ in range(size)]
    for origin, pressed in ((0, True), (size, False)):
        top_left = shadow if pressed else white
        bottom_right = white if pressed else black
        for i in range(size):
            pixels[0][origin + i] = top_left
            pixels[i][origin] = top_left
            pixels[size - 1][origin + i] = bottom_right
            pixels[i][origin + size - 1] = bottom_right
        draw_glyph(pixels, origin, 1 if pressed else 0)
    return pixels
