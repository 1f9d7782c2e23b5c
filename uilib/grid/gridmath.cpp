// The grid controls' arithmetic.
#include "uilib/grid/gridmath.h"

#include <algorithm>

namespace
{

constexpr int kRowMargin = 3; // cells of a control's row start this far in

} // namespace

int GridScrollMax(int count, int rows, int columns, bool specialCell)
{
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    const int visible = rows * columns;
    if (count <= visible)
        return 0;
    if (specialCell)
    {
        // The special cell fills the only column of the first row, so a step would move 0 indices
        // and the division below would fail.
        if (columns == 1)
            return 0;
        // The smallest m with m x (columns - 1) + visible - 1 >= count - 1.
        const int step = columns - 1;
        // With 20 indices in 3 x 4 cells, 12 are visible and a step is 3: (20 - 12 + 2) / 3 = 3.
        return (count - visible + step - 1) / step;
    }
    const int max = count / columns - rows + (count % columns ? 1 : 0);
    return std::max(max, 0);
}

GridView GridPageOf(int current, int count, int rows, int columns, int indexOffset)
{
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    const int step = columns - indexOffset;
    if (step < 1)
        return {0, 0};
    // The page is cut to whole scroll steps so that firstItem / step is exact. For 3 x 4 cells
    // with the special cell, 11 cells remain and the page is 3 * (11 / 3) = 9.
    const int page = std::max(step * ((rows * columns - indexOffset) / step), step);
    GridView view{};
    view.firstItem = page * (std::max(current - indexOffset, 0) / page);
    view.scrollPos = view.firstItem / step;
    const int max = GridScrollMax(count, rows, columns, indexOffset != 0);
    if (view.scrollPos > max)
    {
        // Index 15 of 20 in 3 x 4 plain cells starts at 12, position 3; the maximum is 2, so the
        // view moves back to 8 and still shows 15.
        view.firstItem -= (view.scrollPos - max) * step;
        view.scrollPos = max;
    }
    return view;
}

int GridCellAt(int coordinate, int cellSize)
{
    if (cellSize < 1 || coordinate <= 0)
        return 0;
    // Cells begin one pixel in: at size 20, coordinates 1 to 20 give 0 and 21 gives 1.
    return (coordinate - 1) / cellSize;
}

int DropDownRows(int items, int columns, int maxRows)
{
    columns = std::max(columns, 1);
    int rows = std::max((items + columns - 1) / columns, 1);
    if (maxRows > 0)
        rows = std::min(rows, maxRows);
    return rows;
}

RECT PlaceDropDown(const RECT& control, int clientHeight, SIZE size, SIZE screen)
{
    int left = control.left;
    int top = control.bottom;
    if (left + size.cx >= screen.cx)
        left = screen.cx - 1 - size.cx;
    left = std::max(left, 0);
    if (top + size.cy >= screen.cy)
        top = top - clientHeight - size.cy;
    // A drop-down larger than the screen keeps its top left corner visible.
    top = std::max(top, 0);
    return {left, top, left + size.cx, top + size.cy};
}

int MruCellCount(int width, int arrow, int cellSize)
{
    if (cellSize < 1)
        return 1;
    return std::max((width - arrow - 2 * kRowMargin) / cellSize, 1);
}

int RowCellAt(int x, int cellSize)
{
    if (cellSize < 1)
        return -1;
    return std::max(x - kRowMargin, 0) / cellSize;
}
