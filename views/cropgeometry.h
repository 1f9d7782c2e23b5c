// The arithmetic of the scanner-bed preview, apart from its window: where the preview is drawn for the
// current zoom, and the conversions of crop rectangles between image pixels and the physical units of the
// controller's preview area (inches). The page hears of crops in PhysicalCropRect.
#pragma once

#include <windows.h>

#include <cstddef>

// lParam of "UpdateCrop" from the scan view to its page: inches of the preview area, left <= right and
// top <= bottom, never a negative left or top.
struct PhysicalCropRect
{
    double left;
    double top;
    double right;
    double bottom;
    double reserved; // always 0
};
static_assert(sizeof(PhysicalCropRect) == 40);
static_assert(offsetof(PhysicalCropRect, bottom) == 24);

// The inputs of a draw: visible size, image extent, image height, image centre, view centre, client size
// and the two scales (image pixels per view pixel).
struct ScanDrawInput
{
    SIZE visible;
    SIZE extent;
    int imageHeight;
    POINT imageCentre;
    POINT viewCentre;
    SIZE client;
    double scaleX;
    double scaleY;
};
// Destination in view pixels, source in image pixels with rows counted from the image's bottom.
struct ScanDrawRects
{
    POINT destOrigin;
    SIZE destSize;
    POINT srcOrigin;
    SIZE srcSize;
};
// An extent smaller than the visible area on an axis starts at the view's left or top edge, where the
// coordinate maps put it, and shows the image's top rows; no number is negative.
ScanDrawRects ComputeScanDrawRects(const ScanDrawInput& in);

// To the nearest integer, halves away from zero.
int RoundHalfAway(double value);

// An image rectangle in inches of the preview area (area / extent per axis), ordered, with a negative
// left or top made 0. A zero extent gives 0 on that axis.
PhysicalCropRect ImageRectToPhysical(const RECT& rect, SIZE extent, double areaWidth, double areaHeight);
// Inches of the preview area to image pixels (extent / area per axis), rounded, not clamped. A zero area
// gives 0 on that axis.
RECT PhysicalToImageRect(const PhysicalCropRect& crop, SIZE extent, double areaWidth, double areaHeight);
