// Lines, angles and the integer hypotenuse.
#include "foundation/geometry.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
double g_degToRad = 0;

double RoundHalfAway(double value)
{
    return std::trunc(value > 0 ? value + 0.5 : value - 0.5);
}
} // namespace

void LineFromPoints(const GeoPoint* p1, const GeoPoint* p2, GeoLine* line)
{
    line->dx = p2->x - p1->x;
    line->dy = p2->y - p1->y;
    line->c = p1->x * p2->y - p2->x * p1->y;
}

BOOL LineIntersect(const GeoLine* line1, const GeoLine* line2, GeoPoint* point)
{
    double det = line1->dx * line2->dy - line2->dx * line1->dy;
    if (std::fabs(det) < 2.220446049250313e-16)
        return FALSE;
    double x = (line1->dx * line2->c - line2->dx * line1->c) / det;
    if (std::fabs(x) > 2147483647.0)
        return FALSE;
    double y = (line1->dy * line2->c - line2->dy * line1->c) / det;
    if (std::fabs(y) > 2147483647.0)
        return FALSE;
    point->x = RoundHalfAway(x);
    point->y = RoundHalfAway(y);
    return TRUE;
}

void InitAngleFactors()
{
    g_degToRad = std::atan2(1.0, 1.0) * 0.022222222222222223;
}

double DegToRad(double degrees)
{
    return degrees * g_degToRad;
}

int IntHypot(int dx, int dy)
{
    // In 64 bits: 100 times a screen distance squared overflows an int.
    int64_t x = std::llabs(static_cast<int64_t>(dx)) * 100;
    int64_t y = std::llabs(static_cast<int64_t>(dy)) * 100;
    int64_t larger = x > y ? x : y;
    if (x == 0 || y == 0)
        return static_cast<int>(larger);
    int64_t target = x * x + y * y;
    // Start near the root and settle on the largest r with r * r below the target.
    int64_t r = static_cast<int64_t>(std::sqrt(static_cast<double>(target)));
    if (r < larger)
        r = larger;
    while (r * r >= target)
        --r;
    while ((r + 1) * (r + 1) < target)
        ++r;
    return static_cast<int>(r);
}
