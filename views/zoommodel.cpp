// Zoom, pan and coordinate arithmetic of the preview views.
#include "views/zoommodel.h"

#include <cstdlib>

// Turns view pixels into image pixels and back, and does the zoom, pan, clipping and hit-test
// arithmetic around those maps. The two double maps are inverses of each other, and the four
// integer forms reach them through MapTruncated. VisibleExtent yields the extent that
// ClampCentreAxis takes. Nothing is stored here: results leave by return value or reference. The
// scales must be non-zero, because the way back divides by them.
void MapViewToImage(const ZoomMapping& map, double x, double y, double& ix, double& iy)
{
    ix = (x - map.viewCentre.x) * map.scaleX + map.imageCentre.x;
    iy = (y - map.viewCentre.y) * map.scaleY + map.imageCentre.y;
}

void MapImageToView(const ZoomMapping& map, double x, double y, double& vx, double& vy)
{
    vx = (x - map.imageCentre.x) / map.scaleX + map.viewCentre.x;
    vy = (y - map.imageCentre.y) / map.scaleY + map.viewCentre.y;
}

namespace
{
// Either map, truncated toward zero after adding add.
POINT MapTruncated(const ZoomMapping& map, int x, int y, bool toImage, double add)
{
    double outX = 0;
    double outY = 0;
    if (toImage)
        MapViewToImage(map, x, y, outX, outY);
    else
        MapImageToView(map, x, y, outX, outY);
    return POINT{static_cast<LONG>(outX + add), static_cast<LONG>(outY + add)};
}
} // namespace

POINT MapViewToImageRounded(const ZoomMapping& map, int x, int y)
{
    return MapTruncated(map, x, y, true, 0.5);
}

POINT MapImageToViewRounded(const ZoomMapping& map, int x, int y)
{
    return MapTruncated(map, x, y, false, 0.5);
}

POINT MapViewToImageTruncated(const ZoomMapping& map, int x, int y)
{
    return MapTruncated(map, x, y, true, 0.0);
}

POINT MapImageToViewTruncated(const ZoomMapping& map, int x, int y)
{
    return MapTruncated(map, x, y, false, 0.0);
}

bool StepZoomScales(double& scaleX, double& scaleY, bool zoomIn)
{
    const double limit = zoomIn ? kZoomScaleMin : kZoomScaleMax;
    // Exact comparison works because step assigns the limit itself. With one axis at the limit,
    // the other still moves.
    if (scaleX == limit && scaleY == limit)
        return false;
    auto step = [zoomIn](double scale) {
        if (zoomIn)
        {
            scale /= 2;
            return scale < kZoomScaleMin ? kZoomScaleMin : scale;
        }
        scale *= 2;
        return scale > kZoomScaleMax ? kZoomScaleMax : scale;
    };
    scaleX = step(scaleX);
    scaleY = step(scaleY);
    return true;
}

int ZoomPercent(double scale)
{
    // Scale 0.0625 gives 1600; scale 16 gives 6, the fraction of 6.25 being cut.
    return scale > 0 ? static_cast<int>(100.0 / scale) : 0;
}

int VisibleExtent(int clientExtent, double scale)
{
    return static_cast<int>(clientExtent * scale);
}

int ClampCentreAxis(int centre, int imageExtent, int visibleExtent)
{
    const int half = visibleExtent >> 1;
    if (centre + half > imageExtent)
        centre = imageExtent - half;
    // Runs last so that the low edge wins: image 100, visible 300, centre 50 goes to -50, then
    // 150.
    if (centre - half < 0)
        centre = half;
    return centre;
}

int PanDelta(int last, int now, double scale)
{
    // From 10 to 13 at scale 0.0625 is -0.1875, hence 0; small moves add up only while the caller
    // keeps last unchanged.
    return static_cast<int>((last - now) * scale);
}

void ClipSourceToImage(POINT& origin, SIZE& size, int imageWidth, int imageHeight)
{
    // Only the size shrinks, so an origin beyond the edge would make it negative.
    if (origin.x + size.cx > imageWidth)
        size.cx = imageWidth - origin.x;
    if (origin.y + size.cy > imageHeight)
        size.cy = imageHeight - origin.y;
}

RECT HostRegionOf(POINT origin, SIZE size)
{
    // Top exceeds bottom here, so PtInRect and IsRectEmpty treat this RECT as empty.
    return RECT{origin.x, origin.y + size.cy, origin.x + size.cx, origin.y};
}

bool IsNearBandPoint(int x, int y, POINT corner)
{
    return std::abs(x - corner.x) <= 4 && std::abs(y - corner.y) <= 4;
}

int HitTestBand(const RECT& band, POINT point)
{
    // PtInRect excludes the right and bottom edges: the exact top-left corner gives 5, the exact
    // bottom-right 4.
    if (::PtInRect(&band, point))
        return 5;
    const POINT corners[4] = {
        {band.left, band.top}, {band.right, band.top}, {band.left, band.bottom}, {band.right, band.bottom}};
    for (int i = 0; i < 4; ++i)
        if (IsNearBandPoint(point.x, point.y, corners[i]))
            return i + 1;
    return 0;
}
