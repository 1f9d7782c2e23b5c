// Lines and angles.
#include "foundation/geometry.h"

#include <cmath>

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
