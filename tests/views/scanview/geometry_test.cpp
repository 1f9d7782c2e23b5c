// Where the scanner-bed preview is drawn for a zoom, and crops between pixels and inches.
#include "views/cropgeometry.h"

#include <gtest/gtest.h>

namespace
{
TEST(ScanDrawRects, SmallExtentsStartAtTheViewsEdgesAndShowTheImagesTopRows)
{
    struct Case
    {
        const char* name;
        ScanDrawInput in;
        ScanDrawRects out;
    } cases[] = {
        // The whole extent stretched over the page at two image pixels a view pixel.
        {"page",
         {{400, 300}, {400, 300}, 300, {200, 150}, {100, 75}, {200, 150}, 2.0, 2.0},
         {{0, 0}, {200, 150}, {0, 0}, {400, 300}}},
        // Actual size, scrolled: the rows below the visible ones come first in the source.
        {"larger",
         {{320, 240}, {400, 300}, 300, {200, 120}, {160, 120}, {320, 240}, 1.0, 1.0},
         {{0, 0}, {320, 240}, {40, 60}, {320, 240}}},
        // Less high than the view: the image's top rows, from the view's top edge.
        {"shorter",
         {{320, 240}, {400, 200}, 300, {200, 120}, {160, 120}, {320, 240}, 1.0, 1.0},
         {{0, 0}, {320, 200}, {40, 100}, {320, 200}}},
        {"narrower",
         {{320, 240}, {200, 300}, 300, {160, 150}, {160, 120}, {320, 240}, 1.0, 1.0},
         {{0, 0}, {200, 240}, {0, 30}, {200, 240}}},
        {"smaller",
         {{320, 240}, {100, 80}, 120, {160, 120}, {160, 120}, {320, 240}, 1.0, 1.0},
         {{0, 0}, {100, 80}, {0, 40}, {100, 80}}},
        // A centre near the top-left corner would start the source before the image: it starts at 0.
        {"negative",
         {{320, 240}, {400, 300}, 300, {100, 250}, {160, 120}, {320, 240}, 1.0, 1.0},
         {{0, 0}, {320, 240}, {0, 0}, {320, 240}}},
    };
    for (const Case& c : cases)
    {
        const ScanDrawRects r = ComputeScanDrawRects(c.in);
        EXPECT_EQ(r.destOrigin.x, c.out.destOrigin.x) << c.name;
        EXPECT_EQ(r.destOrigin.y, c.out.destOrigin.y) << c.name;
        EXPECT_EQ(r.destSize.cx, c.out.destSize.cx) << c.name;
        EXPECT_EQ(r.destSize.cy, c.out.destSize.cy) << c.name;
        EXPECT_EQ(r.srcOrigin.x, c.out.srcOrigin.x) << c.name;
        EXPECT_EQ(r.srcOrigin.y, c.out.srcOrigin.y) << c.name;
        EXPECT_EQ(r.srcSize.cx, c.out.srcSize.cx) << c.name;
        EXPECT_EQ(r.srcSize.cy, c.out.srcSize.cy) << c.name;
    }
}

TEST(CropConversions, PhysicalRectanglesAreOrderedAndNeverStartBelowZero)
{
    struct Case
    {
        RECT image;
        PhysicalCropRect inches;
    } cases[] = {
        {{40, 30, 200, 150}, {0.8, 0.6, 4.0, 3.0, 0}},
        {{-20, -10, 200, 150}, {0.0, 0.0, 4.0, 3.0, 0}},  // a negative left or top is sent as 0
        {{300, 200, 500, 400}, {6.0, 4.0, 10.0, 8.0, 0}}, // past the area: sent as it is
        {{200, 150, 40, 30}, {0.8, 0.6, 4.0, 3.0, 0}},    // inverted: ordered
    };
    for (const Case& c : cases)
    {
        const PhysicalCropRect p = ImageRectToPhysical(c.image, SIZE{400, 300}, 8.0, 6.0);
        EXPECT_DOUBLE_EQ(p.left, c.inches.left);
        EXPECT_DOUBLE_EQ(p.top, c.inches.top);
        EXPECT_DOUBLE_EQ(p.right, c.inches.right);
        EXPECT_DOUBLE_EQ(p.bottom, c.inches.bottom);
        EXPECT_EQ(p.reserved, 0.0);
    }
    // Back to pixels to the nearest one, halves away from zero, unclamped; no area gives 0, not a fault.
    const RECT back =
        PhysicalToImageRect(PhysicalCropRect{0.6328125, -0.0390625, 4.0, 9.0, 0}, SIZE{512, 384}, 8.0, 6.0);
    EXPECT_EQ(back.left, 41); // 40.5
    EXPECT_EQ(back.top, -3);  // -2.5
    EXPECT_EQ(back.right, 256);
    EXPECT_EQ(back.bottom, 576);
    const RECT none = PhysicalToImageRect(PhysicalCropRect{1, 1, 2, 2, 0}, SIZE{400, 300}, 0.0, 0.0);
    EXPECT_EQ(none.right, 0);
    EXPECT_EQ(ImageRectToPhysical(RECT{1, 1, 2, 2}, SIZE{0, 0}, 8.0, 6.0).right, 0.0);
}
} // namespace
