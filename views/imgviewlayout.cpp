// The image view's picture arithmetic: draw rectangles, the view-display maps and the navigator's frame.
#include "views/imgviewlayout.h"

#include <algorithm>

namespace
{
// Cuts towards zero, so the 0.5 that the point maps add rounds to the nearest pixel for results of
// zero and above.
int Truncate(double value)
{
    return static_cast<int>(value);
}

void RaiseToZero(LONG& value)
{
    value = std::max<LONG>(value, 0);
}

// The free room a small image leaves on an axis, split on both sides.
double CentringOffset(int visible, int image)
{
    return std::max(0.0, (visible - image) / 2.0);
}
} // namespace

// Width and height are decided separately, so an image can be centred on one axis and fill the
// view on the other. The scales are display pixels per view pixel: dividing by them gives view
// pixels.
ImageDrawRects ComputeImageDrawRects(const ImageViewLayout& layout)
{
    const int W = layout.imageWidth;
    const int H = layout.imageHeight;
    const int vw = layout.visibleWidth;
    const int vh = layout.visibleHeight;
    const POINT c = layout.imageCentre;
    const POINT v = layout.viewCentre;
    const double sx = layout.scaleX;
    const double sy = layout.scaleY;
    const bool narrower = W < vw;
    const bool shorter = H < vh;

    ImageDrawRects rects{};
    if (narrower)
    {
        // For an image 200 wide, scale 0.5 and view centre 400, the origin is 400 - 100 / 0.5 =
        // 200 and the width 400, so the image covers 200 to 600.
        rects.destOrigin.x = v.x - Truncate((W >> 1) / sx);
        rects.destSize.cx = Truncate(W / sx);
        rects.srcOrigin.x = 0;
        rects.srcSize.cx = W - 1;
    }
    else
    {
        rects.destOrigin.x = 0;
        rects.destSize.cx = layout.clientWidth;
        rects.srcOrigin.x = c.x - (vw >> 1);
        rects.srcSize.cx = vw;
    }
    if (shorter)
    {
        rects.destOrigin.y = v.y - Truncate((H >> 1) / sy);
        rects.destSize.cy = Truncate(H / sy);
        rects.srcOrigin.y = 0;
        rects.srcSize.cy = H - 1;
    }
    else
    {
        rects.destOrigin.y = 0;
        rects.destSize.cy = layout.clientHeight;
        // Source rows count from the bottom while the centre counts from the top. Height 1000,
        // centre 300 and 400 visible rows give 1000 - 300 - 200 = 500.
        rects.srcOrigin.y = H - c.y - (vh >> 1);
        rects.srcSize.cy = vh;
    }
    // A centre close to the border can give a negative origin: centre 100 with 400 visible gives
    // -100, which becomes 0.
    for (LONG* value : {&rects.destOrigin.x, &rects.destOrigin.y, &rects.destSize.cx, &rects.destSize.cy,
                        &rects.srcOrigin.x, &rects.srcOrigin.y, &rects.srcSize.cx, &rects.srcSize.cy})
        RaiseToZero(*value);
    return rects;
}

// The offsets are 0 unless the image is smaller than the visible part. With image centre 500, view
// centre 400 and scale 0.5, view point 420 maps to 510.
POINT ViewToDisplayPoint(const ImageViewLayout& layout, POINT point)
{
    const double d = CentringOffset(layout.visibleWidth, layout.imageWidth);
    const double e = CentringOffset(layout.visibleHeight, layout.imageHeight);
    return POINT{Truncate(layout.imageCentre.x + (point.x - layout.viewCentre.x) * layout.scaleX - d + 0.5),
                 Truncate(layout.imageCentre.y + (point.y - layout.viewCentre.y) * layout.scaleY - e + 0.5)};
}

POINT DisplayToViewPoint(const ImageViewLayout& layout, POINT point)
{
    // Without a scale there is no inverse; the point is returned as it is instead of being divided
    // by zero.
    if (layout.scaleX == 0 || layout.scaleY == 0)
        return point;
    const double d = CentringOffset(layout.visibleWidth, layout.imageWidth);
    const double e = CentringOffset(layout.visibleHeight, layout.imageHeight);
    return POINT{Truncate(layout.viewCentre.x + (point.x - layout.imageCentre.x + d) / layout.scaleX + 0.5),
                 Truncate(layout.viewCentre.y + (point.y - layout.imageCentre.y + e) / layout.scaleY + 0.5)};
}

RECT VisibleRectOnThumbnail(POINT srcOrigin, SIZE srcSize, SIZE image, SIZE thumbnail)
{
    if (image.cx <= 0 || image.cy <= 0)
        return RECT{0, 0, 0, 0};
    RECT rect{};
    rect.left = Truncate(static_cast<double>(thumbnail.cx) * srcOrigin.x / image.cx);
    rect.right = rect.left + Truncate(static_cast<double>(thumbnail.cx) * srcSize.cx / image.cx);
    // The source origin counts from the bottom, the thumbnail from the top, hence the subtraction.
    // For a 1000 by 1000 image on a 100 by 100 thumbnail, origin (300,500) and size (400,400) give
    // left 30, right 70, bottom 50, top 9.
    rect.bottom = thumbnail.cy - Truncate(static_cast<double>(thumbnail.cy) * srcOrigin.y / image.cy);
    rect.top = rect.bottom - Truncate(static_cast<double>(srcSize.cy) / image.cy * thumbnail.cy) - 1;
    return rect;
}

// Scales each axis by its own factor and does not turn the rows over, so top stays top: on a
// thumbnail a tenth of the image's size, left 30 becomes 300.
RECT ThumbnailRectToImage(const RECT& rect, SIZE image, SIZE thumbnail)
{
    if (thumbnail.cx <= 0 || thumbnail.cy <= 0)
        return RECT{0, 0, 0, 0};
    const double kx = static_cast<double>(image.cx) / thumbnail.cx;
    const double ky = static_cast<double>(image.cy) / thumbnail.cy;
    return RECT{Truncate(rect.left * kx), Truncate(rect.top * ky), Truncate(rect.right * kx),
                Truncate(rect.bottom * ky)};
}
