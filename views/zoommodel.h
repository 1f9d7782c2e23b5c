// The arithmetic of the preview views' zoom and pan: one scale per axis (image pixels per view pixel) and
// the image point shown at the view's centre, the maps between view and image pixels built on them, the
// zoom steps, the centre clamp and the source region that a view asks the host to render. No windows here.
#pragma once

#include <windows.h>

#include <cstddef>

// Zoom runs in factors of two from 1600 per cent (scale 1/16) to 6.25 per cent (scale 16).
constexpr double kZoomScaleMin = 0.0625;
constexpr double kZoomScaleMax = 16.0;

struct ZoomMapping
{
    double scaleX = 1.0; // image pixels per view pixel
    double scaleY = 1.0;
    POINT viewCentre{0, 0};  // view pixels
    POINT imageCentre{0, 0}; // image pixels, y down
};

// i = (v - c) x s + m, and back: v = (i - m) / s + c. The double forms keep the fraction.
void MapViewToImage(const ZoomMapping& map, double x, double y, double& ix, double& iy);
void MapImageToView(const ZoomMapping& map, double x, double y, double& vx, double& vy);
// Integer forms: add 0.5, then truncate toward zero.
POINT MapViewToImageRounded(const ZoomMapping& map, int x, int y);
POINT MapImageToViewRounded(const ZoomMapping& map, int x, int y);
// In-place forms: truncate without the half.
POINT MapViewToImageTruncated(const ZoomMapping& map, int x, int y);
POINT MapImageToViewTruncated(const ZoomMapping& map, int x, int y);

// One zoom step on both scales: in halves them down to kZoomScaleMin, out doubles them up to kZoomScaleMax.
// False, with the scales unchanged, when both already sit exactly at that limit.
bool StepZoomScales(double& scaleX, double& scaleY, bool zoomIn);
// The percentage a zoom caption shows for a scale (100 / scale, whole).
int ZoomPercent(double scale);

// A client extent in image pixels at a scale, truncated.
int VisibleExtent(int clientExtent, double scale);
// The centre on one axis with image extent W and visible extent V (half = V >> 1): lowered to W - half when
// centre + half passes W, then raised to half when centre - half is below 0. An image smaller than the view
// thus starts at the view's left or top edge.
int ClampCentreAxis(int centre, int imageExtent, int visibleExtent);
// Image pixels a pan moves the centre when the mouse goes from last to now: dragging moves the image with
// the mouse, and moves below one image pixel give 0 so that they can add up.
int PanDelta(int last, int now, double scale);

// A draw source (origin and size, rows counted from the image's bottom) limited so that it ends at the
// image's right and top edges at most.
void ClipSourceToImage(POINT& origin, SIZE& size, int imageWidth, int imageHeight);
// The source region as the host wants it: left x, top y + h, right x + w, bottom y (rows count upwards).
RECT HostRegionOf(POINT origin, SIZE size);

// Where a point lies on a rubber band: 5 inside (tested first), 1 to 4 within 4 pixels of the top-left,
// top-right, bottom-left or bottom-right corner, 0 elsewhere.
int HitTestBand(const RECT& band, POINT point);
// True within a square of 4 pixels on every side of the corner.
bool IsNearBandPoint(int x, int y, POINT corner);

// lParam of "UpdateZoom" and the argument of CXorView::SetZoomState.
struct ZoomState
{
    double scale; // image pixels per view pixel
    int centerX;  // image point shown at the view centre
    int centerY;
    int rerender; // 1: the receiver renders its effect preview again
    int reserved; // 0
};
static_assert(sizeof(ZoomState) == 24);
static_assert(offsetof(ZoomState, centerX) == 8);
static_assert(offsetof(ZoomState, rerender) == 16);
