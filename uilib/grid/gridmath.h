// The grid controls' arithmetic, apart from windows: scroll ranges, the page that holds an item, the
// drop-down's rows and screen rectangle, and the recently-used row's cells. Every count that divides is
// taken as at least 1 here, so that no window state can make these divide by zero.
#pragma once
#include <windows.h>

// The largest scroll position of a picker of rows x columns cells over count indices. With the special
// cell one step moves columns - 1 indices (the special cell stays put); with it and a single column the
// grid cannot scroll.
int GridScrollMax(int count, int rows, int columns, bool specialCell);

// The view that shows a current index: the index at the first position and the scroll position.
struct GridView
{
    int firstItem;
    int scrollPos;
};

// Jumps to the page holding `current` (an index, the special cell's offset included) in a grid of more
// than one column. The scroll position is always the first item in scroll steps, so that every first
// item stays reachable; a page that would run past the end is pulled back.
GridView GridPageOf(int current, int count, int rows, int columns, int indexOffset);

// The column (or row) under a coordinate: the first whose far edge is not before it.
int GridCellAt(int coordinate, int cellSize);

// Rows of a drop-down for `items` in `columns`: at least 1, at most maxRows unless that is 0 (no limit).
int DropDownRows(int items, int columns, int maxRows);

// Places a drop-down of `size` below a control's window rectangle, pushed left at the right screen edge
// and opened above the control (clientHeight tall) where it would leave the bottom.
RECT PlaceDropDown(const RECT& control, int clientHeight, SIZE size, SIZE screen);

// Cells of a recently-used row `width` pixels wide, beside an arrow strip `arrow` pixels wide.
int MruCellCount(int width, int arrow, int cellSize);

// The cell of a row of cells that starts 3 pixels in; the left margin belongs to the first cell.
int RowCellAt(int x, int cellSize);
