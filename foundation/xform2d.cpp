// The affine transform and the angle between two vectors.
#include "foundation/xform2d.h"

#include <cmath>

namespace
{
// With clamp set, a result above this or below the next value is replaced by the limit it passed.
constexpr double kClampHigh = 536870911;
constexpr double kClampLow = -536870912;

// Rounds half away from zero; with clamp, keeps the result within GDI's coordinate range.
LONG RoundCoordinate(double value, bool clamp)
{
    // The cast at the end cuts toward zero, so moving half a unit away from zero first gives the
    // rounding: 2.5 becomes 3.0 and then 3, -2.5 becomes -3.0 and then -3.
    double shifted = value > 0 ? value + 0.5 : value - 0.5;
    // The limits are tested while the value is still a double, because casting a double that LONG
    // cannot hold is undefined. Without clamp the caller must keep the results in range.
    if (clamp && shifted > kClampHigh)
        return static_cast<LONG>(kClampHigh);
    if (clamp && shifted < kClampLow)
        return static_cast<LONG>(kClampLow);
    return static_cast<LONG>(shifted);
}
} // namespace

void XformSetIdentity(Xform2D* xform)
{
    *xform = {1, 0, 0, 0, 1, 0};
}

void XformTranslate(Xform2D* xform, double dx, double dy)
{
    xform->a2 += dx;
    xform->a5 += dy;
}

void XformRotate(Xform2D* xform, int angle, double cx, double cy)
{
    // Whole turns leave the matrix exactly as it was, with no rounding error from the sine and
    // cosine.
    if (angle % XFORM_FULL_TURN == 0)
        return;
    XformTranslate(xform, -cx, -cy);
    double r = angle * 1e-6 * 0.017453292519943;
    double c = std::cos(r);
    double s = std::sin(r);
    // The copy is taken after the shift to the centre. Each pair of rows mixes old values, so a3
    // still needs the a0 from before its update.
    Xform2D t = *xform;
    xform->a0 = c * t.a0 - s * t.a3;
    xform->a3 = c * t.a3 + s * t.a0;
    xform->a1 = c * t.a1 - s * t.a4;
    xform->a4 = c * t.a4 + s * t.a1;
    xform->a2 = c * t.a2 - s * t.a5;
    xform->a5 = c * t.a5 + s * t.a2;
    XformTranslate(xform, cx, cy);
}

void XformApplyPointsEx(POINT* points, const Xform2D* xform, int count, BOOL clamp)
{
    for (int i = 0; i < count; ++i)
    {
        // Both coordinates are read before either is written, since the points change in place.
        double x = points[i].x;
        double y = points[i].y;
        points[i].x = RoundCoordinate(xform->a0 * x + xform->a1 * y + xform->a2, clamp != FALSE);
        points[i].y = RoundCoordinate(xform->a3 * x + xform->a4 * y + xform->a5, clamp != FALSE);
    }
}

void XformApplyPoints(POINT* points, const Xform2D* xform, int count)
{
    XformApplyPointsEx(points, xform, count, FALSE);
}

int XformAngleBetween(int cx, int cy, int x1, int y1, int x2, int y2)
{
    double ux = static_cast<double>(x1) - cx;
    double uy = static_cast<double>(y1) - cy;
    double vx = static_cast<double>(x2) - cx;
    double vy = static_cast<double>(y2) - cy;
    double length = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
    // With int inputs a vector that is not zero is at least 1 long, so only a zero vector gets
    // here; it would otherwise divide by zero.
    if (length < 0.1)
        return 0;
    double cosine = (ux * vx + uy * vy) / length;
    // Rounding can push the quotient a hair past 1, where acos has no answer.
    cosine = cosine > 1 ? 1 : (cosine < -1 ? -1 : cosine);
    double degrees = std::acos(cosine) * 57.29577951308329;
    // The arc cosine gives only 0 to 180 degrees; the cross product supplies the sign. From (1, 0)
    // to (0, 1) about the origin it is 1, giving 90000000; the reverse gives -90000000.
    if (ux * vy - uy * vx < 0)
        degrees = -degrees;
    double millionths = degrees * 1000000;
    return static_cast<int>(millionths > 0 ? millionths + 0.5 : millionths - 0.5);
}
