// How the virtual scanner turns the bed's colours into the rows it delivers: pixel types and depths,
// the pixel flavour of black-and-white and grey, the palette, planes, and frames in pixels.
#pragma once

#include "scene.h"

#include <twain/twain.h>

#include <cstddef>

namespace vscan
{

struct PixelFormat
{
    TW_UINT16 pixelType; // TWPT_BW, TWPT_GRAY, TWPT_RGB or TWPT_PALETTE
    int bitDepth;        // 1 for BW; 4 or 8 for GRAY; 8 for PALETTE; 24 for RGB
    bool vanilla;        // zero is white (black-and-white and grey only)
};

// Luminance, rounded, on 0 to 255.
uint8_t GreyOf(Rgb colour);

// Black and white: a pixel is white when its grey is at least this.
constexpr int kThreshold = 128;

// The palette of TWPT_PALETTE: a 6x6x6 colour cube (index r*36 + g*6 + b) followed by 40 greys.
Rgb PaletteColour(int index);
uint8_t PaletteIndexOf(Rgb colour);

int SamplesPerPixel(const PixelFormat& format);

// The colours that the values of a pixel stand for: two for black and white, a grey ramp of 16 or 256
// (reversed when vanilla), the 256 of the palette; none for RGB.
std::vector<Rgb> ColoursOf(const PixelFormat& format);

// Bytes of one row without padding; bits are packed most significant first.
size_t PackedRowBytes(const PixelFormat& format, int width);

// One row, chunky: RGB in red, green, blue order.
void PackRow(const PixelFormat& format, const Rgb* in, int width, uint8_t* out);

// One plane of an RGB row: 0 red, 1 green, 2 blue.
void PackPlane(const Rgb* in, int width, int plane, uint8_t* out);

// A frame in pixels of the bed scanned at a resolution.
struct PixelRect
{
    int left;
    int top;
    int width;
    int height;
};

// Edges in inches round to the nearest pixel edge.
PixelRect FrameToPixels(double left, double top, double right, double bottom, double xdpi, double ydpi);

} // namespace vscan
