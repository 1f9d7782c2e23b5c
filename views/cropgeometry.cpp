// Draw rectangles of the scanner-bed preview and the crop conversions between pixels and inches.
#include "views/cropgeometry.h"

#include <algorithm>
#include <cmath>

ScanDrawRects ComputeScanDrawRects(const ScanDrawInput& in)
{
    const int vw = in.visible.cx;
    const int vh = in.visible.cy;
    const int ew = in.extent.cx;
    const int eh = in.extent.cy;
    const int cx = in.imageCentre.x;
    const int cy = in.imageCentre.y;
    const bool narrower = ew < vw;
    const bool shorter = eh < vh;
    ScanDrawRects r{};
    // The maps put the extent's left and top edges at the view's, so a smaller extent starts there too.
    r.destOrigin = POINT{0, 0};
    r.destSize.cx = narrower ? static_cast<int>(ew / in.scaleX) : in.client.cx;
    r.destSize.cy = shorter ? static_cast<int>(eh / in.scaleY) : in.client.cy;
    r.srcOrigin.x = narrower ? 0 : cx - (vw >> 1);
    // Rows count from the image's bottom: a short extent shows the image's top rows.
    r.srcOrigin.y = shorter ? in.imageHeight - eh : in.imageHeight - cy - (vh >> 1);
    r.srcSize.cx = narrower ? ew : vw;
    r.srcSize.cy = shorter ? eh : vh;
    for (LONG* value : {&r.destOrigin.x, &r.destOrigin.y, &r.destSize.cx, &r.destSize.cy, &r.srcOrigin.x,
                        &r.srcOrigin.y, &r.srcSize.cx, &r.srcSize.cy})
        *value = std::max<LONG>(*value, 0);
    return r;
}

int RoundHalfAway(double value)
{
    return static_cast<int>(std::lround(value));
}

namespace
{
double Scaled(double value, double numerator, double denominator)
{
    return denominator != 0 ? value * numerator / denominator : 0.0;
}
} // namespace

PhysicalCropRect ImageRectToPhysical(const RECT& rect, SIZE extent, double areaWidth, double areaHeight)
{
    double left = Scaled(rect.left, areaWidth, extent.cx);
    double right = Scaled(rect.right, areaWidth, extent.cx);
    double top = Scaled(rect.top, areaHeight, extent.cy);
    double bottom = Scaled(rect.bottom, areaHeight, extent.cy);
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    return PhysicalCropRect{std::max(left, 0.0), std::max(top, 0.0), right, bottom, 0.0};
}

RECT PhysicalToImageRect(const PhysicalCropRect& crop, SIZE extent, double areaWidth, double areaHeight)
{
    return RECT{RoundHalfAway(Scaled(crop.left, extent.cx, areaWidth)),
                RoundHalfAway(Scaled(crop.top, extent.cy, areaHeight)),
                RoundHalfAway(Scaled(crop.right, extent.cx, areaWidth)),
                RoundHalfAway(Scaled(crop.bottom, extent.cy, areaHeight))};
}
