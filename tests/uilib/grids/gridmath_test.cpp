// The grid controls' arithmetic: scroll ranges with and without the special cell, the page that holds
// an item (its scroll position must stay the first item in steps), hit columns, the drop-down's rows and
// place on the screen, and the recently-used row's cells.
#include "uilib/grid/gridmath.h"

#include <gtest/gtest.h>

namespace
{

TEST(GridMath, ScrollMaxCountsStepsOfTheRowsThatScroll)
{
    struct Case
    {
        int count, rows, columns;
        bool special;
        int max;
    } const cases[] = {
        {12, 3, 4, false, 0}, // everything visible
        {13, 3, 4, false, 1}, // one item more: one more row
        {40, 3, 4, false, 7}, // 10 rows of 4, 3 visible
        {41, 4, 4, true, 9},  // 40 items + special: 16 visible, then 3 per step
        {17, 4, 4, true, 1},  // one index beyond the page
        {30, 5, 1, true, 0},  // a single column with the special cell cannot scroll
        {5, 0, 0, false, 4},  // no rows or columns count as one each
        {0, 3, 4, false, 0},  // an empty list
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridScrollMax(c.count, c.rows, c.columns, c.special), c.max)
            << c.count << " in " << c.rows << "x" << c.columns << (c.special ? " special" : "");
}

TEST(GridMath, PageOfAnItemKeepsScrollPositionAndFirstItemTogether)
{
    struct Case
    {
        int current, count, rows, columns, offset;
        int first, pos;
    } const cases[] = {
        {16, 41, 4, 4, 1, 15, 5}, // item 15 with the special cell: first item 15 is five steps of three
        {1, 41, 4, 4, 1, 0, 0},   {40, 41, 4, 4, 1, 27, 9}, // the last page is pulled back to the end of the range
        {13, 40, 3, 4, 0, 12, 3}, {39, 40, 3, 4, 0, 28, 7},
        {0, 40, 3, 4, 0, 0, 0},   {5, 10, 0, 0, 0, 5, 5}, // no rows or columns: one each, nothing to divide by zero
    };
    for (const Case& c : cases)
    {
        const GridView view = GridPageOf(c.current, c.count, c.rows, c.columns, c.offset);
        EXPECT_EQ(view.firstItem, c.first) << "index " << c.current;
        EXPECT_EQ(view.scrollPos, c.pos) << "index " << c.current;
        if (c.columns - c.offset > 0)
        {
            EXPECT_EQ(view.firstItem, view.scrollPos * (c.columns - c.offset)) << "index " << c.current;
        }
    }
}

TEST(GridMath, CellsAndRowsOfPointsAndSizes)
{
    // Picker cells run from column x size + 1 to (column + 1) x size + 1.
    EXPECT_EQ(GridCellAt(0, 16), 0);
    EXPECT_EQ(GridCellAt(16, 16), 0);
    EXPECT_EQ(GridCellAt(17, 16), 1);
    EXPECT_EQ(GridCellAt(40, 0), 0);

    // A control's row starts 3 pixels in; the margin belongs to the first cell and the last 3 pixels of
    // a cell are still that cell.
    EXPECT_EQ(RowCellAt(0, 16), 0);
    EXPECT_EQ(RowCellAt(18, 16), 0);
    EXPECT_EQ(RowCellAt(19, 16), 1);
    EXPECT_EQ(RowCellAt(34, 16), 1);
    EXPECT_EQ(RowCellAt(35, 16), 2);
    EXPECT_EQ(RowCellAt(10, 0), -1);

    EXPECT_EQ(MruCellCount(6 + 16 + 5 * 16, 16, 16), 5);
    EXPECT_EQ(MruCellCount(6 + 16 + 5 * 16 - 1, 16, 16), 4);
    EXPECT_EQ(MruCellCount(10, 16, 16), 1);
    EXPECT_EQ(MruCellCount(200, 16, 0), 1);

    EXPECT_EQ(DropDownRows(24, 6, 0), 4); // 0: no limit
    EXPECT_EQ(DropDownRows(25, 6, 0), 5);
    EXPECT_EQ(DropDownRows(40, 4, 3), 3);
    EXPECT_EQ(DropDownRows(0, 6, 0), 1);
    EXPECT_EQ(DropDownRows(10, 0, 0), 10); // no columns count as one
}

TEST(GridMath, DropDownStaysOnTheScreen)
{
    const SIZE screen{1280, 1024};
    const SIZE size{200, 100};
    // Below the control, at its left edge.
    RECT r = PlaceDropDown(RECT{100, 100, 160, 122}, 22, size, screen);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 122);
    EXPECT_EQ(r.right - r.left, 200);
    // Pushed left at the right edge.
    r = PlaceDropDown(RECT{1200, 100, 1260, 122}, 22, size, screen);
    EXPECT_EQ(r.right, 1279);
    // Above the control at the bottom.
    r = PlaceDropDown(RECT{100, 950, 160, 972}, 22, size, screen);
    EXPECT_EQ(r.bottom, 950);
    // Never off the top or the left.
    r = PlaceDropDown(RECT{-50, 1000, 0, 1022}, 22, SIZE{200, 1010}, screen);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
}

} // namespace
