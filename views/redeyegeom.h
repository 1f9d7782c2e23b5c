// The arithmetic of red-eye areas: an area is a polygon in area pixels (the scan at its full size, rows
// from the top) with a selection image of the same size. Here are the maps between area pixels and display
// pixels, the clipping of outline segments to the image, the even-odd test, the overlap of two areas, the
// outline traced from a selection image and the step of the Tab selection. No windows and no host calls.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

using AreaPolygon = std::vector<POINT>;

// Scales a point about the centres of the two sizes; the ratio is kept in doubles. Area to display rounds
// halves away from zero, display to area adds 0.5 and truncates. A zero source size leaves the point as it is.
POINT AreaToDisplay(POINT point, double areaWidth, double areaHeight, double displayWidth, double displayHeight);
POINT DisplayToArea(POINT point, double displayWidth, double displayHeight, double areaWidth, double areaHeight);

// 0 <= x <= width and 0 <= y <= height: an outline may run along the far border.
bool IsPointInImage(int x, int y, int width, int height);
// For a segment with one end in the image and one outside: the outside end moved to where the segment
// crosses the border (the second end when the first lies in the image, else the first).
POINT ClipSegmentToBorder(int x1, int y1, int x2, int y2, int width, int height);

// The seed of a colour selection: a click on the far border still picks a pixel of the image.
POINT ClampSeedToImage(POINT point, int width, int height);

// Even-odd rule along the horizontal line through the point; a vertex on that line counts once when the
// outline passes through it and not at all when the outline only touches it.
bool PointInPolygon(int x, int y, const AreaPolygon& polygon);
// Whether any edge of the area crosses an edge of the other, or either lies inside the other.
bool PolygonsOverlap(const AreaPolygon& area, const AreaPolygon& other);

// The outline of a selection with one byte a pixel (rows bottom-up, rowBytes apart): the leftmost set byte
// of each row from the bottom up, then the rightmost (from column 1) of each row from the top down to the
// second row from the bottom. Rows with nothing set give no point.
AreaPolygon TraceSelectionOutline(const BYTE* bits, int rowBytes, int width, int height);

// The next index, stepping forward or backward with wrap-around, at which the predicate holds; the current
// index when every area was tried. -1 for no areas.
int StepAreaSelection(int current, int count, bool backward, const std::function<bool(int)>& visible);
