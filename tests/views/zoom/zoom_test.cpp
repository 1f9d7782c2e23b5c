// The views' zoom arithmetic: maps, zoom steps, centre clamp, pan steps, draw-source clipping, band hits
// and the crop rectangle's unmoved edges.
#include "views/xortracker.h"
#include "views/zoommodel.h"

#include <gtest/gtest.h>

namespace
{
struct MapCase
{
    double scale;
    POINT viewCentre, imageCentre;
    int x, y;
    POINT rounded, truncated;
};

TEST(ZoomModel, ViewToImageRoundsOrTruncatesTowardZero)
{
    const MapCase cases[] = {
        // One image pixel per view pixel: a plain shift.
        {1.0, {100, 50}, {100, 50}, 10, 20, {10, 20}, {10, 20}},
        // Zoomed in 4 times: quarter pixels round at the half.
        {0.25, {100, 100}, {40, 40}, 102, 101, {41, 40}, {40, 40}},
        // Left of the image's origin: truncation goes toward zero, not down.
        {0.5, {100, 100}, {10, 10}, 74, 76, {-2, -1}, {-3, -2}},
        // Zoomed out 16 times.
        {16.0, {50, 50}, {800, 800}, 51, 49, {816, 784}, {816, 784}},
    };
    for (const MapCase& c : cases)
    {
        const ZoomMapping map{c.scale, c.scale, c.viewCentre, c.imageCentre};
        const POINT rounded = MapViewToImageRounded(map, c.x, c.y);
        const POINT truncated = MapViewToImageTruncated(map, c.x, c.y);
        EXPECT_EQ(rounded.x, c.rounded.x) << c.scale << " " << c.x;
        EXPECT_EQ(rounded.y, c.rounded.y) << c.scale << " " << c.y;
        EXPECT_EQ(truncated.x, c.truncated.x) << c.scale << " " << c.x;
        EXPECT_EQ(truncated.y, c.truncated.y) << c.scale << " " << c.y;
    }
}

TEST(ZoomModel, ImageToViewInvertsViewToImage)
{
    for (const double scale : {0.0625, 0.25, 1.0, 2.0, 16.0})
    {
        const ZoomMapping map{scale, scale, {160, 120}, {333, 71}};
        for (const POINT view : {POINT{0, 0}, POINT{160, 120}, POINT{319, 7}})
        {
            double ix = 0;
            double iy = 0;
            MapViewToImage(map, view.x, view.y, ix, iy);
            double vx = 0;
            double vy = 0;
            MapImageToView(map, ix, iy, vx, vy);
            EXPECT_DOUBLE_EQ(vx, view.x);
            EXPECT_DOUBLE_EQ(vy, view.y);
        }
    }
    // Separate scales on the two axes (a page stretched into the view).
    const ZoomMapping page{2.0, 4.0, {100, 100}, {200, 400}};
    EXPECT_EQ(MapImageToViewRounded(page, 0, 0).x, 0);
    EXPECT_EQ(MapImageToViewRounded(page, 0, 0).y, 0);
    EXPECT_EQ(MapImageToViewRounded(page, 400, 800).x, 200);
    EXPECT_EQ(MapImageToViewRounded(page, 400, 800).y, 200);
}

TEST(ZoomModel, ZoomStepsArePowersOfTwoBetweenTheLimits)
{
    double sx = 1.0;
    double sy = 1.0;
    int steps = 0;
    while (StepZoomScales(sx, sy, true))
        ++steps;
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(sx, kZoomScaleMin);
    EXPECT_EQ(sy, kZoomScaleMin);
    EXPECT_FALSE(StepZoomScales(sx, sy, true));
    EXPECT_EQ(sx, kZoomScaleMin);
    steps = 0;
    while (StepZoomScales(sx, sy, false))
        ++steps;
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(sx, kZoomScaleMax);
    EXPECT_EQ(sy, kZoomScaleMax);

    // Unequal scales both reach the limit and end equal; only both at the limit stop a step.
    double px = 0.1;
    double py = 12.0;
    EXPECT_TRUE(StepZoomScales(px, py, false));
    EXPECT_DOUBLE_EQ(px, 0.2);
    EXPECT_EQ(py, kZoomScaleMax);
    px = 0.09;
    py = kZoomScaleMin;
    EXPECT_TRUE(StepZoomScales(px, py, true));
    EXPECT_EQ(px, kZoomScaleMin);
    EXPECT_EQ(py, kZoomScaleMin);

    EXPECT_EQ(ZoomPercent(0.0625), 1600);
    EXPECT_EQ(ZoomPercent(1.0), 100);
    EXPECT_EQ(ZoomPercent(16.0), 6);
}

TEST(ZoomModel, CentreClampKeepsTheImageInViewAndStartsSmallImagesAtTheEdge)
{
    struct Case
    {
        int centre, extent, visible, expected;
    } cases[] = {
        {500, 1000, 200, 500}, // inside
        {950, 1000, 200, 900}, // past the far edge
        {30, 1000, 200, 100},  // before the near edge
        {50, 100, 300, 150},   // image smaller than the view: its edge at the view's edge
        {50, 100, 301, 150},   // an odd visible extent halves downwards
        {0, 0, 3, 1},          // no image
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampCentreAxis(c.centre, c.extent, c.visible), c.expected)
            << c.centre << " in " << c.extent << " seen " << c.visible;
}

TEST(ZoomModel, SmallPanMovesAddUpToOneImagePixel)
{
    // At 400 per cent a move of 3 view pixels is less than one image pixel.
    EXPECT_EQ(PanDelta(100, 97, 0.25), 0);
    EXPECT_EQ(PanDelta(100, 96, 0.25), 1);
    // Dragging right moves the image right: the centre goes left.
    EXPECT_EQ(PanDelta(100, 110, 1.0), -10);
    EXPECT_EQ(PanDelta(100, 110, 4.0), -40);
    EXPECT_EQ(PanDelta(10, 7, 0.5), 1);
}

TEST(ZoomModel, DrawSourceEndsAtTheImageEdge)
{
    struct Case
    {
        POINT origin;
        SIZE size;
        SIZE expected;
    } cases[] = {
        {{0, 0}, {100, 50}, {100, 50}},  // inside
        {{60, 0}, {100, 50}, {40, 50}},  // past the right edge: ends at it
        {{0, 30}, {100, 50}, {100, 20}}, // past the top row
        {{99, 49}, {5, 5}, {1, 1}},
    };
    for (const Case& c : cases)
    {
        POINT origin = c.origin;
        SIZE size = c.size;
        ClipSourceToImage(origin, size, 100, 50);
        EXPECT_EQ(size.cx, c.expected.cx);
        EXPECT_EQ(size.cy, c.expected.cy);
        EXPECT_EQ(origin.x + size.cx <= 100, true);
        EXPECT_EQ(origin.y + size.cy <= 50, true);
    }
    const RECT region = HostRegionOf(POINT{10, 20}, SIZE{30, 40});
    EXPECT_EQ(region.left, 10);
    EXPECT_EQ(region.top, 60);
    EXPECT_EQ(region.right, 40);
    EXPECT_EQ(region.bottom, 20);
}

TEST(ZoomModel, BandHitsInsideFirstThenCorners)
{
    const RECT band{100, 100, 200, 150};
    struct Case
    {
        POINT point;
        int hit;
    } cases[] = {
        {{150, 120}, 5}, {{100, 100}, 5}, // the top-left corner lies inside
        {{97, 96}, 1},   {{204, 104}, 2}, {{96, 154}, 3}, {{200, 150}, 4},
        {{205, 150}, 0}, {{150, 160}, 0}, {{95, 100}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitTestBand(band, c.point), c.hit) << c.point.x << "," << c.point.y;
}

TEST(CropTracker, DraggedHandleKeepsTheOtherEdgesExactly)
{
    struct Case
    {
        int handle;
        RECT expected; // of a quad mapped from the dragged rectangle (5, 6, 95, 96)
    } cases[] = {
        {XTH_TOP_LEFT, {5, 6, 90, 80}},     {XTH_TOP_RIGHT, {10, 6, 95, 80}}, {XTH_BOTTOM_RIGHT, {10, 20, 95, 96}},
        {XTH_BOTTOM_LEFT, {5, 20, 90, 96}}, {XTH_TOP, {10, 6, 90, 80}},       {XTH_RIGHT, {10, 20, 95, 80}},
        {XTH_BOTTOM, {10, 20, 90, 96}},     {XTH_LEFT, {5, 20, 90, 80}},      {XTH_MIDDLE, {5, 6, 95, 96}},
        {XTH_NOTHING, {5, 6, 95, 96}},
    };
    for (const Case& c : cases)
    {
        CXorTracker tracker;
        tracker.m_LastRect = CRect(90, 80, 10, 20); // inverted: normalised first
        tracker.m_Handle = c.handle;
        POINT quad[4] = {{5, 6}, {95, 6}, {95, 96}, {5, 96}};
        tracker.FixUnmovedEdges(quad);
        EXPECT_EQ(quad[0].x, c.expected.left) << c.handle;
        EXPECT_EQ(quad[0].y, c.expected.top) << c.handle;
        EXPECT_EQ(quad[2].x, c.expected.right) << c.handle;
        EXPECT_EQ(quad[2].y, c.expected.bottom) << c.handle;
    }
}
} // namespace
