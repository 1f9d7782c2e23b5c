// Red-eye area arithmetic: maps, border clipping, point in polygon, overlap and outline tracing.
#include "views/redeyegeom.h"

#include "foundation/geometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// The cast drops the fraction towards zero, so -1.5 becomes -1. The value must fit an int.
int Truncate(double value)
{
    return static_cast<int>(value);
}

int RoundHalfAway(double value)
{
    return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5);
}

GeoPoint ToGeo(POINT point)
{
    return GeoPoint{static_cast<double>(point.x), static_cast<double>(point.y)};
}

// The result stands for the endless line through both points, not for the segment between them.
// Callers that mean the segment test the crossing with WithinExtent afterwards.
GeoLine LineThrough(POINT a, POINT b)
{
    const GeoPoint p = ToGeo(a);
    const GeoPoint q = ToGeo(b);
    GeoLine line{};
    LineFromPoints(&p, &q, &line);
    return line;
}

// The crossing of the two lines, in whole pixels; false for parallel lines.
bool Crossing(const GeoLine& first, const GeoLine& second, POINT& crossing)
{
    GeoPoint point{};
    if (!LineIntersect(&first, &second, &point))
        return false;
    // Dropping the fraction lets PointInPolygon compare the crossing with the whole-pixel vertices
    // for equality.
    crossing = POINT{static_cast<LONG>(point.x), static_cast<LONG>(point.y)};
    return true;
}

// The box includes its edges. The crossing already lies on the line through a and b, so being
// inside their box is enough to place it on the segment.
bool WithinExtent(POINT point, POINT a, POINT b)
{
    return point.x >= std::min(a.x, b.x) && point.x <= std::max(a.x, b.x) && point.y >= std::min(a.y, b.y) &&
           point.y <= std::max(a.y, b.y);
}

bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}
} // namespace

// Both centres are cut to whole pixels before use, so a size of 5 has its centre at 2. With an
// area 2000 wide and a display 500 wide, x = 1500 gives 0.25 * (1500 - 1000) + 250 = 375.
POINT AreaToDisplay(POINT point, double areaWidth, double areaHeight, double displayWidth, double displayHeight)
{
    if (areaWidth == 0 || areaHeight == 0)
        return point;
    return POINT{
        RoundHalfAway(displayWidth / areaWidth * (point.x - Truncate(areaWidth / 2)) + Truncate(displayWidth / 2)),
        RoundHalfAway(displayHeight / areaHeight * (point.y - Truncate(areaHeight / 2)) + Truncate(displayHeight / 2))};
}

// The way back for the same sizes: x = 375 gives 4 * (375 - 250) + 1000 + 0.5, truncated to 1500.
// Truncation goes towards zero, so a result of -1.2 before the 0.5 is added ends as 0, not -1.
POINT DisplayToArea(POINT point, double displayWidth, double displayHeight, double areaWidth, double areaHeight)
{
    if (displayWidth == 0 || displayHeight == 0)
        return point;
    return POINT{
        Truncate(areaWidth / displayWidth * (point.x - Truncate(displayWidth / 2)) + Truncate(areaWidth / 2) + 0.5),
        Truncate(areaHeight / displayHeight * (point.y - Truncate(displayHeight / 2)) + Truncate(areaHeight / 2) +
                 0.5)};
}

bool IsPointInImage(int x, int y, int width, int height)
{
    return x >= 0 && x <= width && y >= 0 && y <= height;
}

// Works on the line y = m + k * x through both ends: first the moved end is brought to the left or
// right border, then, if its y still lies outside, to the top or bottom one. In a 100 by 100
// image, (50,50) to (110,170) has k = 2 and m = -50. The right border gives (100,150), which is
// too low, so the bottom gives (75,100). With both ends inside, the second comes back unchanged.
POINT ClipSegmentToBorder(int x1, int y1, int x2, int y2, int width, int height)
{
    const POINT moved = IsPointInImage(x1, y1, width, height) ? POINT{x2, y2} : POINT{x1, y1};
    // A vertical segment has no slope; dividing by x2 - x1 below would divide by zero.
    if (x1 == x2)
        return POINT{moved.x, std::clamp<LONG>(moved.y, 0, height)};
    const double k = static_cast<double>(y2 - y1) / (x2 - x1);
    const double m = y2 - k * x2;
    int x = moved.x;
    int y = moved.y;
    if (moved.x > width)
    {
        x = width;
        y = Truncate(m + k * width);
    }
    else if (moved.x < 0)
    {
        x = 0;
        y = Truncate(m);
    }
    // A horizontal segment never leaves through the top or bottom once it has one end inside.
    if (k != 0)
    {
        if (y > height)
        {
            x = Truncate((height - m) / k);
            y = height;
        }
        else if (y < 0)
        {
            x = -Truncate(m / k);
            y = 0;
        }
    }
    return POINT{x, y};
}

// IsPointInImage accepts x equal to the width, but the last pixel column is width - 1. The inner
// max keeps the clamp's bounds in order for a size of 0.
POINT ClampSeedToImage(POINT point, int width, int height)
{
    return POINT{std::clamp<LONG>(point.x, 0, std::max(width - 1, 0)),
                 std::clamp<LONG>(point.y, 0, std::max(height - 1, 0))};
}

// Counts the edges met at the point or to its right. A vertex on the line belongs to two edges and
// is counted twice, which the correction after the loop settles. For the diamond (5,0), (10,5),
// (5,10), (0,5) and the point (5,5), the vertex (10,5) counts twice, once in lower and once in
// upper. Both are odd, so one more is added and 3 means inside.
bool PointInPolygon(int x, int y, const AreaPolygon& polygon)
{
    const std::size_t count = polygon.size();
    if (count == 0)
        return false;
    // The second point only gives the line its direction; crossings to the left are dropped in the
    // loop.
    const GeoLine horizontal = LineThrough(POINT{x, y}, POINT{x + 1, y});
    int crossings = 0;
    int upper = 0; // crossings at a vertex whose edge goes on downwards (y grows) or stays
    int lower = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const POINT a = polygon[i];
        const POINT b = polygon[(i + 1) % count];
        if (a.x < x && b.x < x)
            continue;
        POINT crossing{};
        if (!Crossing(LineThrough(a, b), horizontal, crossing))
            continue;
        if (!WithinExtent(crossing, a, b) || crossing.x < x)
            continue;
        ++crossings;
        const bool atA = SamePoint(crossing, a);
        if (atA || SamePoint(crossing, b))
        {
            const POINT other = atA ? b : a;
            if (other.y >= crossing.y)
                ++upper;
            else
                ++lower;
        }
    }
    if (upper % 2 == 1 && lower % 2 == 1)
        ++crossings;
    return crossings % 2 == 1;
}

// Edge crossings alone would miss an area lying wholly within the other, hence the vertex tests in
// both directions. Touching borders count as overlap because WithinExtent includes the ends. Both
// polygons must be in the same coordinates.
bool PolygonsOverlap(const AreaPolygon& area, const AreaPolygon& other)
{
    if (area.empty())
        return false;
    for (std::size_t j = 0; j < other.size(); ++j)
    {
        const POINT a = other[j];
        const POINT b = other[(j + 1) % other.size()];
        const GeoLine otherEdge = LineThrough(a, b);
        for (std::size_t i = 0; i < area.size(); ++i)
        {
            const POINT c = area[i];
            const POINT d = area[(i + 1) % area.size()];
            POINT crossing{};
            if (Crossing(LineThrough(c, d), otherEdge, crossing) && WithinExtent(crossing, a, b) &&
                WithinExtent(crossing, c, d))
                return true;
            if (PointInPolygon(c.x, c.y, other))
                return true;
        }
        if (PointInPolygon(a.x, a.y, area))
            return true;
    }
    return false;
}

AreaPolygon TraceSelectionOutline(const BYTE* bits, int rowBytes, int width, int height)
{
    AreaPolygon outline;
    if (!bits || width <= 0 || height <= 0)
        return outline;
    // Never reads past a row's stored bytes, even when the width is larger.
    const int columns = std::min(width, rowBytes);
    for (int row = 0; row < height; ++row)
    {
        const BYTE* line = bits + static_cast<std::size_t>(row) * rowBytes;
        for (int x = 0; x < columns; ++x)
            if (line[x])
            {
                // Stored row 0 is the bottom of the image, so with a height of 3 it becomes y = 2.
                outline.push_back(POINT{x, height - 1 - row});
                break;
            }
    }
    for (int top = 0; top < height - 1; ++top)
    {
        const BYTE* line = bits + static_cast<std::size_t>(height - 1 - top) * rowBytes;
        // Stopping at column 1 keeps a row set only at column 0 from giving its point twice. A row
        // whose single set byte is at column 5 does give it twice. Gaps between the outermost
        // bytes of a row leave no trace.
        for (int x = columns - 1; x >= 1; --x)
            if (line[x])
            {
                outline.push_back(POINT{x, top});
                break;
            }
    }
    return outline;
}

// A current index of -1 works as no selection: forward starts at 0, backward at count - 1. From a
// valid index the last one tried is the current index itself.
int StepAreaSelection(int current, int count, bool backward, const std::function<bool(int)>& visible)
{
    if (count <= 0)
        return -1;
    int index = current;
    for (int tried = 0; tried < count; ++tried)
    {
        if (backward)
            index = index <= 0 ? count - 1 : index - 1;
        else
            index = index + 1 >= count ? 0 : index + 1;
        if (visible(index))
            return index;
    }
    return current;
}
