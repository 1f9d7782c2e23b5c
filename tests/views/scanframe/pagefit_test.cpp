// The preview frame's page layout: the page rectangle and its scale for wide, tall and unusable areas, the
// extent of the preview image on the page, and the frame a full crop gives once the preview area has
// shrunk to a paper size.
#include "../../core/controller/fixture.h"
#include "core/scanlib.h"
#include "pages/expert.h"
#include "views/pagefit.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qvxtest;

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(PageFit, PageKeepsTheAreasAspectInsideTheClient)
{
    const struct
    {
        SIZE client;
        double width, height;
        RECT page;
        double scale;
    } cases[] = {
        // Wider than high: as wide as the client, h / w of that high.
        {{400, 320}, 11, 8.5, {0, 0, 400, 309}, 400 / 11.0},
        // ... unless that overruns the client: as high, and narrowed.
        {{400, 200}, 11, 8.5, {0, 0, 258, 200}, 200 / 8.5},
        // Higher than wide: as high as the client.
        {{400, 300}, 8.5, 11.7, {0, 0, 217, 300}, 300 / 11.7},
        // ... unless too wide for it.
        {{150, 300}, 8.5, 11.7, {0, 0, 150, 206}, 150 / 8.5},
        // A square counts as higher than wide.
        {{300, 200}, 5, 5, {0, 0, 200, 200}, 40.0},
    };
    for (const auto& c : cases)
    {
        RECT page{};
        double scale = 0;
        ASSERT_TRUE(FitPageToClient(c.client, c.width, c.height, page, scale)) << c.width << "x" << c.height;
        EXPECT_EQ(page.left, 0);
        EXPECT_EQ(page.top, 0);
        EXPECT_EQ(page.right, c.page.right) << c.client.cx << " " << c.width << "x" << c.height;
        EXPECT_EQ(page.bottom, c.page.bottom) << c.client.cx << " " << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(scale, c.scale);
    }
}

TEST(PageFit, UnusableSizesAndEmptyPagesChangeNothing)
{
    const struct
    {
        SIZE client;
        double width, height;
    } cases[] = {
        {{400, 300}, 0, 11},
        {{400, 300}, 8.5, -1},
        {{400, 300}, kNaN, 11},
        {{400, 300}, kInfinity, 11},
        {{0, 300}, 8.5, 11},
        {{400, 0}, 8.5, 11},
        // So thin that the page truncates to nothing.
        {{400, 300}, 1000, 0.1},
    };
    for (const auto& c : cases)
    {
        RECT page{1, 2, 3, 4};
        double scale = 7;
        EXPECT_FALSE(FitPageToClient(c.client, c.width, c.height, page, scale)) << c.width << "x" << c.height;
        EXPECT_EQ(page.left, 1);
        EXPECT_EQ(page.bottom, 4);
        EXPECT_EQ(scale, 7);
    }

    SIZE extent{5, 6};
    for (double bad : {0.0, -2.0, kNaN, kInfinity})
    {
        EXPECT_FALSE(ImageExtentOfArea({603, 994}, 8.5, 11, bad, 14, extent)) << bad;
        EXPECT_FALSE(ImageExtentOfArea({603, 994}, 8.5, bad, 8.5, 14, extent)) << bad;
    }
    EXPECT_FALSE(ImageExtentOfArea({0, 994}, 8.5, 11, 8.5, 14, extent));
    EXPECT_FALSE(ImageExtentOfArea({603, 994}, 0.001, 11, 8.5, 14, extent));
    EXPECT_EQ(extent.cx, 5);
    EXPECT_EQ(extent.cy, 6);
}

TEST(PageFit, ExtentIsThePreviewAreasShareOfTheCoveredArea)
{
    const struct
    {
        SIZE image;
        double width, height, coveredWidth, coveredHeight;
        SIZE extent;
    } cases[] = {
        // The preview area is the area scanned: the whole image.
        {{603, 994}, 8.5, 14, 8.5, 14, {603, 994}},
        // Letter paper on a legal bed: the top 11 of 14 inches, exactly.
        {{603, 994}, 8.5, 11, 8.5, 14, {603, 781}},
        // A5 on an A4 bed.
        {{584, 826}, 5.8268, 8.2677, 8.2677, 11.6929, {411, 584}},
    };
    for (const auto& c : cases)
    {
        SIZE extent{};
        ASSERT_TRUE(ImageExtentOfArea(c.image, c.width, c.height, c.coveredWidth, c.coveredHeight, extent));
        EXPECT_EQ(extent.cx, c.extent.cx) << c.width << "x" << c.height;
        EXPECT_EQ(extent.cy, c.extent.cy) << c.width << "x" << c.height;
    }
}

class CoveredArea : public ControllerTest
{
};

// The preview was scanned over a legal bed; then the feeder's paper became letter. A crop over the whole
// page must scan 11 inches, not 994 rows read as if they covered 11 inches (8.64).
TEST_F(CoveredArea, AFullCropOfAShrunkPreviewAreaScansThePaper)
{
    CScanController& controller = NewController();
    controller.SetPreviewArea(8.5, 14);
    CScanExpert record;
    const int dpkm = 2795275; // 71 dpi
    record.SetImage(ImagePtr(ScanLib::CreateImage(5, 603, 994, dpkm, dpkm, 0, nullptr, 0)));
    controller.SetPreviewArea(8.5, 11);

    double coveredWidth = 0;
    double coveredHeight = 0;
    record.GetCoveredArea(coveredWidth, coveredHeight);
    EXPECT_EQ(coveredWidth, 8.5);
    EXPECT_EQ(coveredHeight, 14);
    SIZE extent{};
    ASSERT_TRUE(ImageExtentOfArea({603, 994}, 8.5, 11, coveredWidth, coveredHeight, extent));

    double left = -1, top = -1, right = 0, bottom = 0;
    ASSERT_EQ(record.PreviewRectToBed(0, 0, extent.cx, extent.cy, left, top, right, bottom), 1);
    EXPECT_DOUBLE_EQ(left, 0);
    EXPECT_DOUBLE_EQ(top, 0);
    EXPECT_NEAR(right, 8.5, 1.0 / 71);
    EXPECT_DOUBLE_EQ(bottom, 11.0);
    CPoint point(8, 11);
    ASSERT_EQ(record.BedToPreviewPoint(point), 1);
    EXPECT_EQ(point, CPoint(567, 781));

    // A new preview covers the area it is scanned with.
    record.SetImage(ImagePtr(ScanLib::CreateImage(5, 603, 781, dpkm, dpkm, 0, nullptr, 0)));
    record.GetCoveredArea(coveredWidth, coveredHeight);
    EXPECT_EQ(coveredHeight, 11);
    // An unusable area is never divided by.
    controller.SetPreviewArea(kNaN, 0);
    record.SetImage(ImagePtr(ScanLib::CreateImage(5, 10, 10, dpkm, dpkm, 0, nullptr, 0)));
    EXPECT_EQ(record.PreviewRectToBed(0, 0, 5, 5, left, top, right, bottom), 0);
    point = CPoint(1, 1);
    EXPECT_EQ(record.BedToPreviewPoint(point), 0);
    EXPECT_EQ(point, CPoint(1, 1));
}
} // namespace
