// The own skew detector finds the angle of pages drawn at known slants, in every type it takes, and frees
// every host image it makes on the way.
#include "pages/effects/skewdetect.h"

#include <cmath>

#include "core/scanlib.h"
#include "qvxscan/hostimage.h"
#include "qvxscan/imagetypes.h"
#include "support/hostimaging_test.h"

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
constexpr int kDotsPerKm100 = 100 * 39370;

// A white page of text-like lines (rows of dark dashes) rising by `degrees` from left to right in image rows.
ImagePtr DrawPage(int type, int width, int height, double degrees)
{
    ImagePtr page(
        ScanLib::CreateImage(type, width, height, kDotsPerKm100, kDotsPerKm100, IMAGE_CREATE_FILL, nullptr, 0));
    if (!page)
        return page;
    const double slope = std::tan(degrees * 3.14159265358979 / 180.0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double offset = y - x * slope;
            const double phase = offset - 16.0 * std::floor(offset / 16.0);
            if (phase >= 6.0 || x % 8 >= 4)
                continue;
            BYTE* row = page->bits + y * page->rowBytes;
            if (type == IMAGE_BW1)
                row[x / 8] &= static_cast<BYTE>(~(0x80 >> (x % 8)));
            else if (type == IMAGE_GREY8)
                row[x] = 20;
            else
                row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = 20;
        }
    return page;
}

class OwnSkewDetector : public HostImagingTest
{
};

TEST_F(OwnSkewDetector, FindsTheAngleOfDrawnPages)
{
    struct Case
    {
        int type, width, height;
        double degrees, tolerance;
    } cases[] = {
        // Below two inches the page is analysed whole; its 20 sampled lines place the angle within a degree.
        {IMAGE_BW1, 150, 150, 5, 1},     {IMAGE_BW1, 150, 150, -8, 1},
        {IMAGE_GREY8, 320, 300, 3, 0}, // tiled
        {IMAGE_GREY8, 320, 300, -12, 0}, {IMAGE_GREY8, 320, 300, 0, 0},
        {IMAGE_RGB24, 320, 300, 7, 0}, // made grey, then thresholded
        {IMAGE_RGB24, 150, 150, -4, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.degrees);
        ImagePtr page = DrawPage(c.type, c.width, c.height, c.degrees);
        ASSERT_TRUE(page);
        const SkewAnswer answer = FindSkewAngle(page.get());
        EXPECT_TRUE(answer.ok);
        EXPECT_NEAR(answer.angle, c.degrees, c.tolerance);
        EXPECT_EQ(GetHostImagingCounters().images, 1); // only the page itself
    }
}

TEST_F(OwnSkewDetector, BlankAndUnsupportedPagesGiveNoAngle)
{
    ImagePtr blank(
        ScanLib::CreateImage(IMAGE_GREY8, 320, 300, kDotsPerKm100, kDotsPerKm100, IMAGE_CREATE_FILL, nullptr, 0));
    ImagePtr deep(ScanLib::CreateImage(IMAGE_GREY16, 100, 100, kDotsPerKm100, kDotsPerKm100, 0, nullptr, 0));
    ASSERT_TRUE(blank && deep);
    for (_rimage* image : {blank.get(), deep.get(), static_cast<_rimage*>(nullptr)})
    {
        const SkewAnswer answer = FindSkewAngle(image);
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.angle, 0.0);
    }
}

TEST_F(OwnSkewDetector, TheHostDetectorTakesTheWorkingImageAndFreesItOnce)
{
    ImagePtr page = DrawPage(IMAGE_GREY8, 320, 300, 0);
    ASSERT_TRUE(page);
    EXPECT_EQ(AskHostForSkew(std::move(page)), 0);
    EXPECT_EQ(GetHostImagingCounters().images, 0);
}

TEST(SkewProjections, TheMoreConfidentProjectionDecides)
{
    struct Case
    {
        SkewProjection rows, columns;
        bool ok;
        double angle;
    } cases[] = {
        {{true, 4, 2.0}, {true, 10, 1.5}, true, 4},   {{true, 4, 1.5}, {true, 3, 2.0}, true, -87},
        {{true, 4, 1.5}, {true, -3, 2.0}, true, 87},  {{true, 4, 1.5}, {true, 0, 2.0}, true, 90},
        {{true, 4, 2.0}, {true, 3, 2.0}, false, 0}, // equal confidence decides nothing
        {{false, 4, 1.0}, {true, 3, 2.0}, true, 3}, // columns alone stay unturned
        {{true, -6, 2.0}, {false, 3, 1.0}, true, -6}, {{false, 4, 1.0}, {false, 3, 1.0}, false, 0},
    };
    for (const Case& c : cases)
    {
        const SkewAnswer answer = CombineProjections(c.rows, c.columns);
        EXPECT_EQ(answer.ok, c.ok);
        EXPECT_EQ(answer.angle, c.ok ? c.angle : 0.0);
    }
}

TEST(SkewProjections, TransitionsCountAcrossByteBordersFromASetStart)
{
    // 0x0F then 0xF0: set->clear at the start, clear->set, set->clear at the byte border... each change counts.
    const BYTE row[4] = {0x0F, 0xF0, 0xFF, 0x00};
    const BitPlane plane{row, 32, 1, 4};
    EXPECT_EQ(CountRowTransitions(plane, 0, 0, 1, 1), 2);
    EXPECT_EQ(CountRowTransitions(plane, 0, 0, 2, 1), 3);
    EXPECT_EQ(CountRowTransitions(plane, 2, 0, 2, 1), 1);
    EXPECT_EQ(GetSkewTables().bitCounts[0xB7], 6);
}
} // namespace
