// Pixel conversions of the virtual scanner.
#include "pixel_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vscan
{

// Converts Rgb pixels to the values of a scan format and gives the colours those values stand for.
// PackRow and ColoursOf must agree: both reverse black-and-white and grey when vanilla is set, and
// both use the palette layout shared by PaletteColour and PaletteIndexOf. Changing one side alone
// would make delivered rows show wrong colours. The functions keep no state, and the caller
// supplies output buffers that are large enough.
uint8_t GreyOf(Rgb colour)
{
    return static_cast<uint8_t>((colour.r * 299 + colour.g * 587 + colour.b * 114 + 500) / 1000);
}

Rgb PaletteColour(int index)
{
    // Cube levels are 51 apart: index 51 splits into 1, 2 and 3, giving red 51, green 102 and blue
    // 153.
    if (index < 216)
        return Rgb{static_cast<uint8_t>(index / 36 * 51), static_cast<uint8_t>(index / 6 % 6 * 51),
                   static_cast<uint8_t>(index % 6 * 51)};
    const auto level = static_cast<uint8_t>((index - 216) * 255 / 39);
    return Rgb{level, level, level};
}

uint8_t PaletteIndexOf(Rgb colour)
{
    const int high = std::max({colour.r, colour.g, colour.b});
    const int low = std::min({colour.r, colour.g, colour.b});
    // Nearly neutral colours go to the grey ramp, which is finer than the cube's six levels. Grey
    // 128 becomes (128 * 39 + 127) / 255 = 20, so index 236.
    if (high - low < 8)
        return static_cast<uint8_t>(216 + (GreyOf(colour) * 39 + 127) / 255);
    auto step = [](int value) { return (value * 5 + 127) / 255; };
    return static_cast<uint8_t>(step(colour.r) * 36 + step(colour.g) * 6 + step(colour.b));
}

int SamplesPerPixel(const PixelFormat& format)
{
    return format.pixelType == TWPT_RGB ? 3 : 1;
}

std::vector<Rgb> ColoursOf(const PixelFormat& format)
{
    std::vector<Rgb> colours;
    if (format.pixelType == TWPT_PALETTE)
    {
        for (int i = 0; i < 256; ++i)
            colours.push_back(PaletteColour(i));
        return colours;
    }
    if (format.pixelType == TWPT_RGB)
        return colours;
    const int count = format.pixelType == TWPT_BW ? 2 : 1 << format.bitDepth;
    for (int i = 0; i < count; ++i)
    {
        const int level = format.vanilla ? count - 1 - i : i;
        // The ramp reaches both ends exactly: with 16 values the step is 17, so value 15 is 255,
        // or 0 when vanilla.
        const auto grey = static_cast<uint8_t>(level * 255 / (count - 1));
        colours.push_back(Rgb{grey, grey, grey});
    }
    return colours;
}

size_t PackedRowBytes(const PixelFormat& format, int width)
{
    return (static_cast<size_t>(format.bitDepth) * width + 7) / 8;
}

void PackRow(const PixelFormat& format, const Rgb* in, int width, uint8_t* out)
{
    // The one-bit and four-bit cases below OR into bytes shared by several pixels, so old contents
    // must be cleared first.
    std::memset(out, 0, PackedRowBytes(format, width));
    for (int x = 0; x < width; ++x)
    {
        switch (format.pixelType)
        {
        case TWPT_BW:
            // Without vanilla a set bit is white; with vanilla the comparison flips and a set bit
            // is black.
            if ((GreyOf(in[x]) >= kThreshold) != format.vanilla)
                out[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            break;
        case TWPT_GRAY: {
            const uint8_t grey = format.vanilla ? 255 - GreyOf(in[x]) : GreyOf(in[x]);
            // Two pixels share a byte, the left one in the high half: greys 0xB7 and 0x42 pack to
            // 0xB4.
            if (format.bitDepth == 4)
                out[x / 2] |= static_cast<uint8_t>(x % 2 ? grey >> 4 : grey & 0xF0);
            else
                out[x] = grey;
            break;
        }
        case TWPT_PALETTE:
            out[x] = PaletteIndexOf(in[x]);
            break;
        default:
            out[3 * x] = in[x].r;
            out[3 * x + 1] = in[x].g;
            out[3 * x + 2] = in[x].b;
            break;
        }
    }
}

void PackPlane(const Rgb* in, int width, int plane, uint8_t* out)
{
    for (int x = 0; x < width; ++x)
        out[x] = plane == 0 ? in[x].r : plane == 1 ? in[x].g : in[x].b;
}

PixelRect FrameToPixels(double left, double top, double right, double bottom, double xdpi, double ydpi)
{
    // Edges are rounded, not widths, so adjoining frames neither overlap nor leave a gap. At 100
    // dpi, 0 to 0.125 inch gives pixels 0 to 13 and 0.125 to 0.25 starts at 13 with a width of 12.
    auto edge = [](double inches, double dpi) { return static_cast<int>(std::floor(inches * dpi + 0.5)); };
    const int x0 = edge(left, xdpi);
    const int y0 = edge(top, ydpi);
    return PixelRect{x0, y0, edge(right, xdpi) - x0, edge(bottom, ydpi) - y0};
}

} // namespace vscan
