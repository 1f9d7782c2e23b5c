"""The folder combo's up button: two 24 x 24 faces side by side (pressed, then normal), each a yellow
folder with a bent arrow pointing up out of it."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import picture  # noqa: E402

BLACK, SHADOW, FACE, WHITE, FOLDER, FOLDER_DARK, ARROW = 0, 1, 2, 3, 4, 5, 6
PALETTE = [(0, 0, 0), (128, 128, 128), (192, 192, 192), (255, 255, 255), (255, 220, 100), (176, 136, 32),
           (0, 0, 160)]


def draw_up_glyph(pixels, origin, shift):
    x0, y0 = origin + 4 + shift, 8 + shift
    # The folder: a tab on its top left, a body 14 x 9 with a dark outline.
    for x in range(x0, x0 + 6):
        pixels[y0 - 1][x] = FOLDER_DARK
    for y in range(y0, y0 + 10):
        for x in range(x0, x0 + 15):
            edge = y in (y0, y0 + 9) or x in (x0, x0 + 14)
            pixels[y][x] = FOLDER_DARK if edge else FOLDER
    # The arrow: a shaft from inside the folder up and to the left, with its head at the top.
    ax = x0 + 10
    for y in range(y0 - 5, y0 + 6):
        pixels[y][ax] = ARROW
        pixels[y][ax + 1] = ARROW
    for d in range(1, 4):
        pixels[y0 - 5 + d][ax - d] = ARROW
        pixels[y0 - 5 + d][ax + 1 + d] = ARROW
    for x in range(ax - 6, ax):
        pixels[y0 + 5][x] = ARROW
        pixels[y0 + 6][x] = ARROW


def main(folder):
    os.makedirs(folder, exist_ok=True)
    faces = picture.push_button_faces(draw_up_glyph)
    picture.write_bitmap(os.path.join(folder, "explore_up.bmp"), faces, PALETTE)


if __name__ == "__main__":
    main(sys.argv[1])
