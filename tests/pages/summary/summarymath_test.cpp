// The summary's arithmetic as tables: file sizes, allowed colours, type masks, lookups past the tables
// and extensions that never reach into folder names.
#include "pages/summary/summarymath.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
TEST(SummaryMath, FileSizeIsPaddedRowsTimesHeightInKilobytes)
{
    struct Case
    {
        int color;
        double dpi;
        SummaryArea area;
        const char* shown;
    };
    const Case cases[] = {
        {2, 300, {0, 0, 8.5, 11}, "8224.2"}, // 2550 x 3300, rows of 2552 bytes
        {0, 50, {0, 0, 1, 1}, "0.4"},        // rows of 8 bytes, 50 rows
        {3, 100, {2, 5, 1, 3}, "58.6"},      // reversed edges: 100 x 200 at 300 bytes a row
        {5, 100, {0, 0, 1, 1}, "39.1"},      {3, 300, {1, 1, 1, 1}, "1.0"}, // empty area
    };
    for (const Case& c : cases)
    {
        char shown[32];
        snprintf(shown, sizeof(shown), "%2.1f", SummaryFileKilobytes(c.color, c.dpi, c.area));
        EXPECT_STREQ(shown, c.shown) << "colour " << c.color << " at " << c.dpi;
    }
}

TEST(SummaryMath, FirstAllowedColorKeepsTheCurrentOneAndIgnoresIndexesPastTheTables)
{
    struct Case
    {
        int process, type, current, expected;
    };
    const Case cases[] = {
        {6, 7, 3, 3},  // archive, colour photo: colour allowed
        {6, 7, 0, 1},  // black and white is not allowed for a colour type: the first allowed is grey
        {0, 0, 3, 6},  // a colour printer and a line-art type share no colour
        {1, 0, 5, 0},  // mono printer: black and white
        {19, 7, 3, 6}, // destination past the table
        {6, 39, 3, 6}, // image type past the table
        {6, 7, 19, 1}, // colour past the table: the first allowed
    };
    for (const Case& c : cases)
        EXPECT_EQ(SummaryFirstAllowedColor(c.process, c.type, c.current), c.expected)
            << c.process << "/" << c.type << "/" << c.current;
}

TEST(SummaryMath, TypeMasksResolutionAndLookupsHaveBounds)
{
    const int masks[] = {1, 128, 4, 16, 512, 64};
    for (int color = 0; color < 6; color++)
        EXPECT_EQ(SummaryExportTypeMask(color), masks[color]);
    EXPECT_EQ(SummaryExportTypeMask(19), 16);
    EXPECT_EQ(SummaryExportTypeMask(-1), 16);
    EXPECT_EQ(SummaryClampResolution(20), 50);
    EXPECT_EQ(SummaryClampResolution(300), 300);
    EXPECT_EQ(SummaryIndexOr(14, 15, 7), 14);
    EXPECT_EQ(SummaryIndexOr(15, 15, 7), 7);
    EXPECT_EQ(SummaryIndexOr(-2, 15, 7), 7);
}

TEST(SummaryMath, ExtensionsAreTakenFromTheFileNameOnly)
{
    struct Case
    {
        const char* path;
        const char* firstDotExtension;
        const char* replaced; // with ".tif"
    };
    const Case cases[] = {
        {"c:\\scans\\scan01.bmp", ".bmp", "c:\\scans\\scan01.tif"},
        {"c:\\my.scans\\scan", "", "c:\\my.scans\\scan.tif"},
        {"c:\\users\\j.doe\\a.b.bmp", ".b.bmp", "c:\\users\\j.doe\\a.b.tif"},
        {"scan.jpg", ".jpg", "scan.tif"},
        {"", "", ".tif"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SummaryFileExtension(c.path), c.firstDotExtension) << c.path;
        EXPECT_EQ(SummaryReplaceExtension(c.path, ".tif"), c.replaced) << c.path;
    }
}
} // namespace
