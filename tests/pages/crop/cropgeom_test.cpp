// The crop page's arithmetic: the angle box as the axis's complement, a typed rectangle held inside the
// page, and the papers listed for a bed.
#include "pages/cropgeom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
TEST(CropArithmetic, AngleBoxIsTheAxisComplement)
{
    const struct
    {
        double axis;
        int box;
    } cases[] = {{10, 350}, {-10, 10}, {0, 0}, {359.5, 0}, {90, 270}, {-370, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(AngleBoxOfAxis(c.axis), c.box) << c.axis;
    EXPECT_EQ(AxisOfAngleBox(350), 10);
    EXPECT_EQ(AxisOfAngleBox(10), 350);
    EXPECT_EQ(AxisOfAngleBox(0), 0);
    EXPECT_EQ(AxisOfAngleBox(360), 0);
    // A page skewed by 3 degrees is straightened by an axis of 357, shown as 3; -3 the other way.
    EXPECT_EQ(AxisOfDetectedSkew(3), 357);
    EXPECT_EQ(AngleBoxOfAxis(AxisOfDetectedSkew(3)), 3);
    EXPECT_EQ(AxisOfDetectedSkew(-3), 3);
    EXPECT_EQ(AxisOfDetectedSkew(0), 0);
}

TEST(CropArithmetic, TypedCropStaysOnThePage)
{
    const CropInches page{0, 0, 8.5, 11};
    const struct
    {
        double left, top, width, height;
        CropInches crop;
    } cases[] = {
        {1, 2, 3, 4, {1, 2, 4, 6}},
        // Beyond the right and bottom edges: pulled back to end there.
        {6, 9, 5, 5, {6, 9, 8.5, 11}},
        // Starting past the page's end: nothing would be left, so it starts at the page's start.
        {9, 12, 1, 1, {0, 0, 8.5, 11}},
        // Before the page's start.
        {-1, -2, 3, 4, {0, 0, 2, 2}},
    };
    for (const auto& c : cases)
    {
        const CropInches crop = ClampCropToPage(c.left, c.top, c.width, c.height, page);
        EXPECT_DOUBLE_EQ(crop.left, c.crop.left) << c.left;
        EXPECT_DOUBLE_EQ(crop.top, c.crop.top) << c.top;
        EXPECT_DOUBLE_EQ(crop.right, c.crop.right) << c.left;
        EXPECT_DOUBLE_EQ(crop.bottom, c.crop.bottom) << c.top;
    }
}

TEST(CropArithmetic, PapersListedForABed)
{
    auto listed = [](double width, double height, int row) {
        const std::vector<int> rows = PaperRowsForBed(width, height);
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    constexpr int kCustom = 0, kOther = 1, kLetter = 3, kLegal = 4, kA4 = 15, kA3 = 14;
    // An A4 bed (210 x 297 mm, 11.69 inches at two decimals) lists A4 (11.6929 inches) too.
    const double a4Width = 210 / 25.4;
    const double a4Height = 297 / 25.4;
    EXPECT_TRUE(listed(a4Width, a4Height, kA4));
    EXPECT_FALSE(listed(a4Width, a4Height, kLetter)); // 8.5 is wider than 8.27
    EXPECT_FALSE(listed(a4Width, a4Height, kA3));
    // The custom row always, a row without a size never.
    EXPECT_TRUE(listed(1, 1, kCustom));
    EXPECT_FALSE(listed(100, 100, kOther));
    EXPECT_TRUE(listed(8.5, 14, kLegal));
    EXPECT_TRUE(listed(8.5, 14, kLetter));
    EXPECT_FALSE(listed(8.5, 11.7, kLegal));
    EXPECT_EQ(RoundToDecimals(11.6929, 2), 11.69);
    EXPECT_EQ(RoundToDecimals(-0.125, 2), -0.13);
}
} // namespace
