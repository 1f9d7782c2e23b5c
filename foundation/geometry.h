// Plane geometry of the views and the angle dial: lines through two points, their intersection, degrees
// to radians and the integer hypotenuse.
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

// The largest integer whose square is below (100 dx)^2 + (100 dy)^2 (the larger of the two when the
// other is 0): the radius in hundredths of a pixel.
int IntHypot(int dx, int dy);
