// Image arithmetic as tables: bits per pixel, byte sizes, the preview budget, rotation extents,
// thumbnails, dots per inch and the resolutions of the final scan.
#include "core/imagegeom.h"
#include "qvxscan/imagetypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(ImageGeometry, BitsPerPixelAndByteSizes)
{
    // Types 0 and 2 answer 0 bits, so code that divides by the result has to check it first.
    const struct
    {
        int type;
        int bits;
    } types[] = {{1, 24}, {11, 24}, {3, 32},  {5, 8},   {8, 8}, {10, 8},
                 {6, 1},  {9, 4},   {12, 48}, {14, 16}, {2, 0}, {0, 0}};
    for (const auto& row : types)
        EXPECT_EQ(BitsPerPixelOfType(row.type), row.bits) << "type " << row.type;

    // Fractions of a pixel are cut before the size is worked out: 500.9 x 400.7 counts as 500 x
    // 400, and a height of 0.5 is no row at all. Rows are padded to 4 bytes, so 33 one-bit pixels
    // need 5 bytes but take 8, and two rows take 16.
    const struct
    {
        double width;
        double height;
        int bits;
        double bytes;
    } sizes[] = {
        {1, 1, 1, 4},   // one bit still takes a padded row
        {33, 2, 1, 16}, // 5 bytes padded to 8
        {3, 1, 24, 12}, // 9 bytes padded to 12
        {500.9, 400.7, 8, 200000},
        {0, 10, 24, 0},
        {10, 0.5, 24, 0},
    };
    for (const auto& row : sizes)
        EXPECT_EQ(ImageByteSize(row.width, row.height, row.bits), row.bytes) << row.width << " x " << row.height;
}

TEST(ImageGeometry, PreviewBudget)
{
    // Within the budget: size kept, resolution unchanged.
    double width = -1;
    double height = -1;
    // 500 x 400 at 8 bits is 200,000 bytes and fits. The outputs must be written in this case too,
    // which the -1 they start with would show.
    EXPECT_EQ(PreviewSizeFor(500, 400, 300, 8, width, height, 1), 300);
    EXPECT_EQ(width, 500);
    EXPECT_EQ(height, 400);

    // 3000 x 2000 at 24 bits: about 1,000,000 bytes with the same aspect, the resolution following.
    const double resolution = PreviewSizeFor(3000, 2000, 300, 24, width, height, 1);
    EXPECT_NEAR(width / height, 1.5, 1e-9);
    // The budget is solved with the padding as a flat 31 bits per row, not rounded to whole words.
    // With width = 1.5 x height this is 36h² + 31h = 8,000,000, so the height is about 471, the
    // width 706.5 and the resolution 70.6. Width and height stay fractional.
    EXPECT_NEAR((width * 24 + 31) * height / 8, 1000000, 1);
    EXPECT_NEAR(resolution, 300 * height / 2000, 1e-9);
    EXPECT_LT(resolution, 300);

    // Not positive: outputs untouched.
    width = height = -7;
    for (double bad : {0.0, -1.0})
    {
        // The resolution passed in is also the answer for bad input, so 300 can mean either "fits"
        // or "refused". A caller can tell them apart by whether the outputs were written.
        EXPECT_EQ(PreviewSizeFor(bad, 10, 300, 8, width, height, 1), 300);
        EXPECT_EQ(PreviewSizeFor(10, 10, bad, 8, width, height, 1), bad);
    }
    EXPECT_EQ(PreviewSizeFor(10, 10, 300, 0, width, height, 1), 300);
    EXPECT_EQ(width, -7);
}

TEST(ImageGeometry, RotationExtents)
{
    // Results go to the nearest pixel: at 30 degrees the width is 300 x 0.866 + 200 x 0.5 = 359.8,
    // so 360, and the height is 323.2, so 323. At 720.5 the half degree left after two turns is
    // dropped; worked out, it would give 302 x 203.
    const struct
    {
        double degrees;
        int width;
        int height;
    } rows[] = {{0, 300, 200},   {360, 300, 200}, {720.5, 300, 200}, {90, 200, 300}, {180, 300, 200},
                {270, 200, 300}, {45, 354, 354},  {-90, 200, 300},   {30, 360, 323}};
    for (const auto& row : rows)
    {
        int width = 0;
        int height = 0;
        RotatedExtentOf(300, 200, row.degrees, width, height);
        EXPECT_EQ(width, row.width) << row.degrees << " degrees";
        EXPECT_EQ(height, row.height) << row.degrees << " degrees";
    }
}

TEST(ImageGeometry, Thumbnails)
{
    // The shorter side is brought down to 100 and the other follows, cut or rounded to whole
    // pixels: 400 x 300 gives 133 x 100. The longer side has no limit of its own, so 101 x 1000
    // still ends at 990. A shorter side of 100 or less means no scaling.
    const struct
    {
        int width;
        int height;
        bool scaled;
        int outWidth;
        int outHeight;
    } rows[] = {{400, 300, true, 133, 100},  {300, 400, true, 100, 133}, {500, 500, true, 100, 100},
                {100, 900, false, 100, 900}, {90, 40, false, 90, 40},    {101, 1000, true, 100, 990}};
    for (const auto& row : rows)
    {
        int width = 0;
        int height = 0;
        // FALSE is no failure: the outputs then hold the unchanged size and can be used as they
        // are.
        EXPECT_EQ(ThumbnailSizeOf(row.width, row.height, width, height), row.scaled) << row.width;
        EXPECT_EQ(width, row.outWidth) << row.width << " x " << row.height;
        EXPECT_EQ(height, row.outHeight) << row.width << " x " << row.height;
    }
}

TEST(ImageGeometry, DotsPerInch)
{
    EXPECT_EQ(HostToWholeDpi(11811024), 300);
    EXPECT_EQ(HostToWholeDpi(DpiToHost(72)), 72);
    // 19686 x 0.0000254 is 0.50002 and rounds to 1, while 19685 gives 0.499999 and rounds to 0.
    EXPECT_EQ(HostToWholeDpi(19686), 1); // one half rounds up
    EXPECT_EQ(HostToWholeDpi(19685), 0);
    // The tight tolerance holds because DpiToHost keeps its fraction; a whole number of dots per
    // kilometre would be off by about 0.000006 dpi.
    EXPECT_NEAR(HostToDpi(DpiToHost(600)), 600, 1e-9);
    // A 300 dpi scan of 300 pixels is one inch.
    EXPECT_NEAR(300 / HostToDpi(11811024), 1.0, 1e-4);

    // 0 means that the destination sets no resolution of its own; numbers outside the table's
    // range, such as -1, get the same answer.
    const int fixed[][2] = {{3, 72}, {4, 120}, {5, 120}, {7, 200}, {8, 100}, {10, 100}, {9, 300},
                            {0, 0},  {1, 0},   {2, 0},   {6, 0},   {11, 0},  {-1, 0}};
    for (const auto& row : fixed)
        EXPECT_EQ(FixedDeviceDpi(row[0]), row[1]) << "destination " << row[0];
}

TEST(ImageGeometry, FinalScanResolutions)
{
    // The input pairs 150/160 and 400/500 differ in x and y, so a swapped axis or the wrong pair
    // shows at once. Types 0, 8 and 14 without type 2 take the first pair and type 15 the second;
    // the other rows have one value for both axes.
    const struct
    {
        int imageType;
        bool type2;
        bool moire;
        int x;
        int y;
    } rows[] = {
        {0, false, false, 150, 160},  {0, true, false, 600, 600},   {7, true, true, 600, 600},
        {2, false, false, 300, 300},  {3, true, false, 1200, 1200}, {4, false, true, 200, 200},
        {4, true, false, 800, 800},   {5, false, true, 200, 200},   {8, false, false, 150, 160},
        {12, true, false, 800, 800},  {9, false, true, 300, 300},   {14, false, false, 150, 160},
        {13, true, true, 1200, 1200}, {15, false, false, 400, 500},
    };
    for (const auto& row : rows)
    {
        // The fields are filled by position, so a change in the order of the struct's members
        // would shift these values without a compiler error.
        ScanResolutionInputs inputs{row.imageType, row.type2, row.moire, 150, 160, 300, 400, 500};
        int x = -1;
        int y = -1;
        FinalScanResolution(inputs, x, y);
        EXPECT_EQ(x, row.x) << "image type " << row.imageType << (row.type2 ? " type 2" : "");
        EXPECT_EQ(y, row.y) << "image type " << row.imageType << (row.type2 ? " type 2" : "");
    }
}
} // namespace
