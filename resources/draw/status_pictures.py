"""Pictures of the status dialog and the bitmap push button: the busy animation (a scanner's light bar
sweeping over a page) and the push button's two faces (pressed, then normal) with a crosshair."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import picture  # noqa: E402

BLACK, SHADOW, FACE, WHITE, LIGHT, TEXT = 0, 1, 2, 3, 4, 5
PALETTE = [(0, 0, 0), (128, 128, 128), (192, 192, 192), (255, 255, 255), (120, 220, 255), (0, 0, 128)]

SIZE = 32
FRAMES = 12


def scan_frame(step):
    """A page with lines of text under a lid; the light bar sits at a row that moves down and back."""
    pixels = [[FACE] * SIZE for _ in range(SIZE)]
    for y in range(3, 29):
        for x in range(6, 26):
            pixels[y][x] = WHITE
    for y in range(3, 29):
        pixels[y][5] = SHADOW
        pixels[y][26] = BLACK
    for x in range(5, 27):
        pixels[2][x] = SHADOW
        pixels[29][x] = BLACK
    for row in range(6, 27, 3):
        for x in range(8, 24 if row % 2 == 0 else 19):
            pixels[row][x] = TEXT
    half = FRAMES // 2
    position = step if step < half else FRAMES - step
    bar = 4 + position * 24 // half
    for y in (bar - 1, bar, bar + 1):
        if 3 <= y < 29:
            for x in range(4, 28):
                pixels[y][x] = LIGHT if y != bar else WHITE
    return pixels


def write_avi(path, frames, palette, fps=10):
    """An uncompressed 8-bit AVI, the kind the animation control plays without a codec."""
    width = len(frames[0][0])
    height = len(frames[0])
    stride = (width + 3) & ~3
    size = stride * height
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    colours += b"\0" * (4 * 256 - len(colours))

    def chunk(fourcc, data):
        pad = b"\0" if len(data) % 2 else b""
        return fourcc + struct.pack("<I", len(data)) + data + pad

    def lst(kind, data):
        return b"LIST" + struct.pack("<I", len(data) + 4) + kind + data

    avih = struct.pack("<IIIIIIIIII4I", 1000000 // fps, size * fps, 0, 0x10, len(frames), 0, 1, size,
                       width, height, 0, 0, 0, 0)
    strh = b"vids" + b"DIB " + struct.pack("<IHHIIIIIIIIhhhh", 0, 0, 0, 0, 1, fps, 0, len(frames), size,
                                            0xFFFFFFFF, 0, 0, 0, width, height)
    strf = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, size, 0, 0, 256, 0) + colours
    hdrl = lst(b"hdrl", chunk(b"avih", avih) + lst(b"strl", chunk(b"strh", strh) + chunk(b"strf", strf)))
    movi_data = b""
    index = b""
    for pixels in frames:
        rows = b"".join(bytes(row) + b"\0" * (stride - width) for row in reversed(pixels))
        index += b"00db" + struct.pack("<III", 0x10, 4 + len(movi_data), len(rows))
        movi_data += chunk(b"00db", rows)
    body = b"AVI " + hdrl + lst(b"movi", movi_data) + chunk(b"idx1", index)
    with open(path, "wb") as out:
        out.write(b"RIFF" + struct.pack("<I", len(body)) + body)


def draw_crosshair_glyph(pixels, origin, shift):
    cx, cy = origin + 11 + shift, 11 + shift
    for d in range(-7, 8):
        if abs(d) > 1:
            pixels[cy][cx + d] = BLACK
            pixels[cy + d][cx] = BLACK
    for d in range(-4, 5):
        for dx, dy in ((d, -4), (d, 4), (-4, d), (4, d)):
            pixels[cy + dy][cx + dx] = TEXT


def main(folder):
    os.makedirs(folder, exist_ok=True)
    write_avi(os.path.join(folder, "status_scan.avi"), [scan_frame(i) for i in range(FRAMES)], PALETTE)
    faces = picture.push_button_faces(draw_crosshair_glyph)
    picture.write_bitmap(os.path.join(folder, "push_crosshair.bmp"), faces, PALETTE)


if __name__ == "__main__":
    main(sys.argv[1])
