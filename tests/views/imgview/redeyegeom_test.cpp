// The image view's arithmetic without a window: where a small image is drawn and how clicks map onto it,
// the scale between area and display pixels, outline clipping, the even-odd rule, overlaps, traced outlines
// and the Tab step over areas.
#include "views/imgviewlayout.h"
#include "views/redeyegeom.h"

#include <gtest/gtest.h>

namespace
{
bool operator==(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

ImageViewLayout LayoutOf(int imageWidth, int imageHeight, double scale, POINT imageCentre)
{
    // A client of 320 x 240 view pixels.
    ImageViewLayout layout;
    layout.imageWidth = imageWidth;
    layout.imageHeight = imageHeight;
    layout.clientWidth = 320;
    layout.clientHeight = 240;
    layout.visibleWidth = static_cast<int>(320 * scale);
    layout.visibleHeight = static_cast<int>(240 * scale);
    layout.viewCentre = POINT{160, 120};
    layout.imageCentre = imageCentre;
    layout.scaleX = scale;
    layout.scaleY = scale;
    return layout;
}

TEST(ImageViewLayout, ASmallImageIsDrawnWholeInTheMiddle)
{
    struct Case
    {
        const char* what;
        ImageViewLayout layout;
        ImageDrawRects expected;
    } cases[] = {
        // Smaller on both axes: all of it, centred (host rectangles include their last row and column).
        {"small", LayoutOf(200, 100, 1.0, {160, 120}), {{60, 70}, {200, 100}, {0, 0}, {199, 99}}},
        // Zoomed in twice, still smaller than the visible area.
        {"small zoomed", LayoutOf(100, 60, 0.5, {80, 60}), {{60, 60}, {200, 120}, {0, 0}, {99, 59}}},
        // Narrower only: the columns whole and centred, the rows those around the centre.
        {"narrow", LayoutOf(200, 400, 1.0, {160, 200}), {{60, 0}, {200, 240}, {0, 80}, {199, 240}}},
        // Shorter only.
        {"short", LayoutOf(500, 100, 1.0, {300, 120}), {{0, 70}, {320, 100}, {140, 0}, {320, 99}}},
        // Larger: the visible part around the centre, rows counted from the bottom; never below 0.
        {"large", LayoutOf(500, 400, 1.0, {100, 100}), {{0, 0}, {320, 240}, {0, 180}, {320, 240}}},
    };
    for (const Case& c : cases)
    {
        const ImageDrawRects r = ComputeImageDrawRects(c.layout);
        EXPECT_TRUE(r.destOrigin == c.expected.destOrigin) << c.what << " " << r.destOrigin.x << "," << r.destOrigin.y;
        EXPECT_EQ(r.destSize.cx, c.expected.destSize.cx) << c.what;
        EXPECT_EQ(r.destSize.cy, c.expected.destSize.cy) << c.what;
        EXPECT_TRUE(r.srcOrigin == c.expected.srcOrigin) << c.what << " " << r.srcOrigin.x << "," << r.srcOrigin.y;
        EXPECT_EQ(r.srcSize.cx, c.expected.srcSize.cx) << c.what;
        EXPECT_EQ(r.srcSize.cy, c.expected.srcSize.cy) << c.what;
    }
}

TEST(ImageViewLayout, ClicksMapOntoTheCentredImageAndBack)
{
    // A 200 x 100 image in the middle of the view: its top-left pixel sits at view (60, 70).
    const ImageViewLayout small = LayoutOf(200, 100, 1.0, {160, 120});
    EXPECT_TRUE(ViewToDisplayPoint(small, {60, 70}) == (POINT{0, 0}));
    EXPECT_TRUE(ViewToDisplayPoint(small, {170, 120}) == (POINT{110, 50}));
    EXPECT_TRUE(DisplayToViewPoint(small, {110, 50}) == (POINT{170, 120}));
    // Zoomed in: two view pixels per display pixel, rounding to the nearest.
    const ImageViewLayout zoomed = LayoutOf(100, 60, 0.5, {80, 60});
    EXPECT_TRUE(ViewToDisplayPoint(zoomed, {61, 61}) == (POINT{1, 1}));
    EXPECT_TRUE(DisplayToViewPoint(zoomed, {50, 30}) == (POINT{160, 120}));
    // A large image has no offset: the plain zoom map.
    const ImageViewLayout large = LayoutOf(500, 400, 1.0, {200, 150});
    EXPECT_TRUE(ViewToDisplayPoint(large, {10, 20}) == (POINT{50, 50}));
}

TEST(ImageViewLayout, TheNavigatorFramesTheVisiblePartOnTheThumbnail)
{
    // The left half and the upper half of a 400 x 200 image on a 100 x 50 thumbnail.
    const RECT frame = VisibleRectOnThumbnail({0, 100}, {200, 100}, {400, 200}, {100, 50});
    EXPECT_EQ(frame.left, 0);
    EXPECT_EQ(frame.right, 50);
    EXPECT_EQ(frame.bottom, 25);
    EXPECT_EQ(frame.top, -1);
    const RECT back = ThumbnailRectToImage(RECT{10, 5, 60, 30}, {400, 200}, {100, 50});
    EXPECT_EQ(back.left, 40);
    EXPECT_EQ(back.top, 20);
    EXPECT_EQ(back.right, 240);
    EXPECT_EQ(back.bottom, 120);
    // A thumbnail without pixels gives nothing rather than a division by zero.
    const RECT none = ThumbnailRectToImage(RECT{10, 5, 60, 30}, {400, 200}, {0, 0});
    EXPECT_EQ(none.right, 0);
}

TEST(RedEyeGeometry, AreaPixelsScaleAboutTheCentresWithAFractionalRatio)
{
    struct Case
    {
        POINT point;
        double areaW, areaH, dispW, dispH;
        POINT display;
    } cases[] = {
        // A preview at half the scan's size: the ratio 0.5 must not become 0.
        {{50, 40}, 400, 240, 200, 120, {25, 20}},
        {{400, 240}, 400, 240, 200, 120, {200, 120}},
        // Halves round away from zero, also left of the image.
        {{1, 1}, 400, 240, 200, 120, {1, 1}},
        {{-3, -3}, 400, 240, 200, 120, {-2, -2}},
        // Without a scan size the point stays.
        {{7, 9}, 0, 0, 200, 120, {7, 9}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(AreaToDisplay(c.point, c.areaW, c.areaH, c.dispW, c.dispH) == c.display)
            << c.point.x << "," << c.point.y;
    EXPECT_TRUE(DisplayToArea({25, 20}, 200, 120, 400, 240) == (POINT{50, 40}));
    EXPECT_TRUE(DisplayToArea({7, 9}, 0, 0, 400, 240) == (POINT{7, 9}));
}

TEST(RedEyeGeometry, SegmentsAreCutWhereTheyLeaveTheImage)
{
    struct Case
    {
        int x1, y1, x2, y2;
        POINT cut;
    } cases[] = {
        {50, 50, 150, 50, {100, 50}},  // out through the right border (image 100 x 80)
        {-50, 40, 50, 40, {0, 40}},    // the first end outside, through the left border
        {50, 40, 50, 120, {50, 80}},   // vertical, out through the bottom
        {50, 40, 50, -10, {50, 0}},    // vertical, out through the top
        {20, 20, 120, 120, {80, 80}},  // diagonal, the bottom reached before the right border
        {60, 20, 100, -20, {80, 0}},   // up and to the right, through the top
        {100, 80, 150, 90, {100, 80}}, // the first end on the corner counts as inside
    };
    for (const Case& c : cases)
        EXPECT_TRUE(ClipSegmentToBorder(c.x1, c.y1, c.x2, c.y2, 100, 80) == c.cut)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_TRUE(IsPointInImage(100, 80, 100, 80));
    EXPECT_FALSE(IsPointInImage(101, 80, 100, 80));
}

TEST(RedEyeGeometry, TheSeedOfASelectionIsAPixelOfTheImage)
{
    // Outlines may reach column W and row H; a seed may not.
    EXPECT_TRUE(ClampSeedToImage({100, 80}, 100, 80) == (POINT{99, 79}));
    EXPECT_TRUE(ClampSeedToImage({-1, -5}, 100, 80) == (POINT{0, 0}));
    EXPECT_TRUE(ClampSeedToImage({40, 30}, 100, 80) == (POINT{40, 30}));
}

TEST(RedEyeGeometry, EvenOddRuleCountsAVertexOnlyWhereTheOutlinePasses)
{
    const AreaPolygon square = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    // A diamond: its left and right corners lie on the line through its middle.
    const AreaPolygon diamond = {{20, 0}, {40, 20}, {20, 40}, {0, 20}};
    // A V whose tip touches the line y = 30 from above only.
    const AreaPolygon vee = {{0, 0}, {40, 0}, {20, 30}};
    struct Case
    {
        const AreaPolygon* polygon;
        int x, y;
        bool inside;
    } cases[] = {
        {&square, 20, 20, true},   {&square, 5, 20, false},  {&square, 35, 20, false},
        {&square, 20, 40, false},  {&diamond, 20, 20, true}, {&diamond, 10, 20, true},
        {&diamond, -5, 20, false}, {&vee, 20, 10, true},     {&vee, 0, 30, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointInPolygon(c.x, c.y, *c.polygon), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(PointInPolygon(0, 0, AreaPolygon{}));
}

TEST(RedEyeGeometry, AreasOverlapWhenEdgesCrossOrOneHoldsTheOther)
{
    const AreaPolygon square = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    const AreaPolygon crossing = {{25, 25}, {45, 25}, {45, 45}, {25, 45}};
    const AreaPolygon apart = {{50, 50}, {60, 50}, {60, 60}, {50, 60}};
    const AreaPolygon inner = {{15, 15}, {20, 15}, {20, 20}, {15, 20}};
    EXPECT_TRUE(PolygonsOverlap(square, crossing));
    EXPECT_FALSE(PolygonsOverlap(square, apart));
    EXPECT_TRUE(PolygonsOverlap(inner, square));
    EXPECT_TRUE(PolygonsOverlap(square, inner));
    EXPECT_FALSE(PolygonsOverlap(AreaPolygon{}, square));
}

TEST(RedEyeGeometry, TheOutlineRunsUpTheLeftEdgeAndDownTheRightEdge)
{
    // 6 x 4 pixels, rows stored bottom-up with 8 bytes a row; the set pixels, top row first:
    //   ..XX..
    //   .XXXX.
    //   ......
    //   ..X...
    const int rowBytes = 8;
    BYTE bits[4 * rowBytes] = {};
    auto set = [&](int x, int fromTop) { bits[(3 - fromTop) * rowBytes + x] = 255; };
    set(2, 0);
    set(3, 0);
    for (int x = 1; x <= 4; ++x)
        set(x, 1);
    set(2, 3);
    const AreaPolygon outline = TraceSelectionOutline(bits, rowBytes, 6, 4);
    const AreaPolygon expected = {{2, 3}, {1, 1}, {2, 0}, {3, 0}, {4, 1}};
    ASSERT_EQ(outline.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(outline[i] == expected[i]) << i << ": " << outline[i].x << "," << outline[i].y;
    EXPECT_TRUE(TraceSelectionOutline(nullptr, rowBytes, 6, 4).empty());
}

TEST(RedEyeGeometry, TabStepsOverAreasOutOfSight)
{
    auto visible = [](int index) { return index != 1; };
    EXPECT_EQ(StepAreaSelection(0, 3, false, visible), 2);
    EXPECT_EQ(StepAreaSelection(2, 3, false, visible), 0);
    EXPECT_EQ(StepAreaSelection(0, 3, true, visible), 2);
    EXPECT_EQ(StepAreaSelection(2, 3, true, visible), 0);
    // Two areas, one out of sight: Tab keeps the visible one.
    EXPECT_EQ(StepAreaSelection(0, 2, false, visible), 0);
    EXPECT_EQ(StepAreaSelection(0, 0, false, visible), -1);
}
} // namespace
