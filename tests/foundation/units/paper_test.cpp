// The paper table: rows, sizes and names, and indices outside the table.
#include "foundation/papertyp.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Compares sampled rows of the paper table with fixed values, then checks the names of all rows
// and the answers to bad arguments. Widths and heights count 10000 to the millimetre, so A4 is
// 2100000 by 2970000 and 8.5 inches is 2159000. A failed lookup with a valid output pointer must
// still fill it from row 0.
struct PaperCase
{
    int index;
    int width;
    int height;
    int sheet;
    int system;
};

TEST(Paper, RowsKeepTheirSizes)
{
    LoadTestResources();
    const PaperCase cases[] = {
        {0, 0, 0, 1, PAPER_SYSTEM_NONE},
        {1, 0, 0, 0, PAPER_SYSTEM_NONE},
        {2, 2794000, 1861820, 1, PAPER_SYSTEM_INCH},
        {3, 2159000, 2794000, 1, PAPER_SYSTEM_INCH},
        {8, 2794000, 3779520, 1, PAPER_SYSTEM_INCH},
        {10, 4572000, 6096000, 1, PAPER_SYSTEM_INCH},
        {11, 8410000, 11890000, 1, PAPER_SYSTEM_METRIC},
        {15, 2100000, 2970000, 1, PAPER_SYSTEM_METRIC},
        {29, 2150000, 3050000, 1, PAPER_SYSTEM_METRIC},
        {30, 2255520, 985520, 0, PAPER_SYSTEM_INCH},
        {33, 2794000, 1206500, 0, PAPER_SYSTEM_INCH},
        {36, 2179320, 985520, 0, PAPER_SYSTEM_INCH},
        {37, 2200000, 1100000, 0, PAPER_SYSTEM_METRIC},
        {39, 2159000, 3302000, 0, PAPER_SYSTEM_INCH},
    };
    // The index is streamed into most checks, since a failure in a loop would not otherwise show
    // which row it came from.
    for (const PaperCase& c : cases)
    {
        PaperType paper{};
        ASSERT_TRUE(PaperGetType(c.index, &paper));
        EXPECT_EQ(c.index, paper.index);
        EXPECT_EQ(c.width, paper.width) << c.index;
        EXPECT_EQ(c.height, paper.height) << c.index;
        EXPECT_EQ(c.sheet, paper.sheet) << c.index;
        EXPECT_EQ(c.system, paper.system) << c.index;
    }
}

TEST(Paper, EveryRowHasItsOwnName)
{
    LoadTestResources();
    std::string names[PAPER_COUNT];
    for (int i = 0; i < PAPER_COUNT; ++i)
    {
        PaperType paper{};
        ASSERT_TRUE(PaperGetType(i, &paper));
        names[i] = paper.name;
        EXPECT_FALSE(names[i].empty());
        EXPECT_EQ(std::string::npos, names[i].find("ERROR")) << i;
        // Comparing with the earlier names only is enough to test each pair once.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(names[j], names[i]);
    }
    EXPECT_EQ("A4 210 x 297 mm", names[15]);
}

TEST(Paper, IndicesOutsideTheTableReadAsTheCustomRow)
{
    LoadTestResources();
    PaperType custom{};
    ASSERT_TRUE(PaperGetType(0, &custom));
    for (int index : {-1, 40, 1000})
    {
        // A new recorder for each index keeps the count at one report per call.
        AssertionRecorder recorder;
        PaperType paper;
        // The filler makes every field nonzero, so the zeros and the name checked below must have
        // been written by the failing call.
        std::memset(&paper, 0x5A, sizeof paper);
        EXPECT_FALSE(PaperGetType(index, &paper));
        EXPECT_EQ(1u, recorder.reports.size()) << index;
        EXPECT_EQ(0, paper.index);
        EXPECT_STREQ(custom.name, paper.name);
        EXPECT_EQ(0, paper.width);
        EXPECT_EQ(1, paper.sheet);
    }
    AssertionRecorder recorder;
    // Index 3 is valid here, so the failure and its report come from the null output alone.
    EXPECT_FALSE(PaperGetType(3, nullptr));
    EXPECT_EQ(1u, recorder.reports.size());
}
} // namespace
