// Lines, the affine transform, angles and the integer hypotenuse.
#include "foundation/geometry.h"
#include "foundation/xform2d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Checks the geometry and transform helpers by value, so rounding, sign and truncation are fixed
// as well as formulas. Plain structs pass between the calls: points become line records that are
// then intersected, and one transform collects steps before points go through it. Angles given to
// the transform calls are integers in millionths of a degree.
TEST(Geometry, IntersectsLines)
{
    struct Case
    {
        GeoPoint a1, a2, b1, b2;
        bool crosses;
        GeoPoint at;
    };
    const Case cases[] = {
        {{0, 0}, {5, -5}, {0, -5}, {5, 0}, true, {3, -3}}, // meets at (2.5, -2.5): half away from zero
        {{0, 0}, {10, 0}, {4, -3}, {4, 7}, true, {4, 0}},
        {{0, 0}, {1, 1}, {0, 1}, {1, 2}, false, {}}, // parallel
        {{0, 0}, {1, 0}, {0, 1e-12}, {1, 1e-12}, false, {}},
    };
    for (const Case& c : cases)
    {
        GeoLine a;
        GeoLine b;
        LineFromPoints(&c.a1, &c.a2, &a);
        LineFromPoints(&c.b1, &c.b2, &b);
        // The -99 marker shows that a failed intersection leaves the output point alone.
        GeoPoint point{-99, -99};
        EXPECT_EQ(c.crosses, LineIntersect(&a, &b, &point) != FALSE);
        EXPECT_EQ(c.crosses ? c.at.x : -99, point.x);
        EXPECT_EQ(c.crosses ? c.at.y : -99, point.y);
    }
}

TEST(Geometry, LineRecordOfTwoPoints)
{
    GeoPoint p1{1, 2};
    GeoPoint p2{4, 8};
    GeoLine line;
    LineFromPoints(&p1, &p2, &line);
    EXPECT_EQ(3, line.dx);
    EXPECT_EQ(6, line.dy);
    // The constant term is x1*y2 - x2*y1, here 8 - 8 = 0, because this line passes through the
    // origin.
    EXPECT_EQ(1 * 8 - 4 * 2, line.c);
}

TEST(Geometry, DegreesNeedTheFactor)
{
    // The conversion factor has to be set up before DegToRad is called.
    InitAngleFactors();
    EXPECT_DOUBLE_EQ(std::acos(-1.0), DegToRad(180));
}

TEST(Geometry, IntHypotInHundredths)
{
    struct Case
    {
        int dx, dy, expected;
    };
    // Results are cut, not rounded: 1,1 gives 141 from 141.42. With both sides nonzero an exact
    // root comes out one lower, so 3,4 gives 499, while a single side stays exact.
    const Case cases[] = {
        {0, 0, 0},           {3, 0, 300},    {0, -7, 700},
        {3, 4, 499},                                                  // the square must stay below 250000
        {1, 1, 141},         {-5, 12, 1299}, {30000, 40000, 4999999}, // 100 x that squared overflows 32 bits
        {20000, 1, 2000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, IntHypot(c.dx, c.dy)) << c.dx << ", " << c.dy;
}

TEST(Xform, RotatesAndTranslates)
{
    Xform2D x;
    XformSetIdentity(&x);
    for (int angle : {XFORM_FULL_TURN, -2 * XFORM_FULL_TURN, 0})
    {
        XformRotate(&x, angle, 5, 5);
        EXPECT_EQ(1, x.a0);
        EXPECT_EQ(0, x.a2);
    }
    XformRotate(&x, 90 * 1000000, 0, 0);
    POINT p{1, 0};
    XformApplyPoints(&p, &x, 1);
    EXPECT_EQ(0, p.x);
    EXPECT_EQ(1, p.y);

    XformSetIdentity(&x);
    // Steps apply in call order: (0,0) turns about (10,10) to (20,20), then shifts to (21,19).
    // Shifting first would give (19,21).
    XformRotate(&x, 180 * 1000000, 10, 10);
    XformTranslate(&x, 1, -1);
    POINT q[2] = {{0, 0}, {10, 10}};
    XformApplyPoints(q, &x, 2);
    EXPECT_EQ(21, q[0].x);
    EXPECT_EQ(19, q[0].y);
    EXPECT_EQ(11, q[1].x);
    EXPECT_EQ(9, q[1].y);
}

TEST(Xform, ClampsOnlyWhenAsked)
{
    // Scaling 1000000 by 600 passes the clamp limits of 2^29 - 1 and -2^29.
    Xform2D x{600, 0, 0, 0, -600, 0};
    POINT clamped{1000000, 1000000};
    XformApplyPointsEx(&clamped, &x, 1, TRUE);
    EXPECT_EQ(536870911, clamped.x);
    EXPECT_EQ(-536870912, clamped.y);
    POINT kept{1000000, 1000000};
    XformApplyPointsEx(&kept, &x, 1, FALSE);
    EXPECT_EQ(600000000, kept.x);
    EXPECT_EQ(-600000000, kept.y);
}

TEST(Xform, AngleBetweenVectors)
{
    EXPECT_EQ(0, XformAngleBetween(0, 0, 0, 0, 0, 0));
    // The first pair is the vertex; an arm of zero length gives angle 0.
    EXPECT_EQ(0, XformAngleBetween(3, 3, 3, 3, 9, 1));
    EXPECT_EQ(90000000, XformAngleBetween(0, 0, 1, 0, 0, 1));
    EXPECT_EQ(-90000000, XformAngleBetween(0, 0, 0, 1, 1, 0));
    EXPECT_EQ(180000000, XformAngleBetween(10, 10, 20, 10, 0, 10));
    EXPECT_EQ(45000000, XformAngleBetween(0, 0, 7, 0, 5, 5));
    EXPECT_EQ(0, XformAngleBetween(0, 0, 3, 3, 7, 7)); // the same direction: no NaN from rounding
}
} // namespace
