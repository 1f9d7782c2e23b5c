// Plane geometry of the views: lines through two points, their intersection, and degrees to radians.
#pragma once

#include <windows.h>

struct GeoPoint
{
    double x;
    double y;
};

// The line through two points: its points satisfy dy * X - dx * Y = c.
struct GeoLine
{
    double dx;
    double dy;
    double c;
};

void LineFromPoints(const GeoPoint* p1, const GeoPoint* p2, GeoLine* line);
// The intersection rounded half away from zero; FALSE (point unwritten) for parallel lines or a point
// beyond the int range.
BOOL LineIntersect(const GeoLine* line1, const GeoLine* line2, GeoPoint* point);

// DegToRad needs InitAngleFactors first; before it the factor is 0.
void InitAngleFactors();
double DegToRad(double degrees);
