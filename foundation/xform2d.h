// A two-dimensional affine transform for rotating outlines: (x, y) maps to
// (a0 x + a1 y + a2, a3 x + a4 y + a5). Angles are ints in millionths of a degree.
#pragma once

#include <windows.h>

struct Xform2D
{
    double a0, a1, a2, a3, a4, a5;
};

constexpr int XFORM_FULL_TURN = 360000000;

void XformSetIdentity(Xform2D* xform);
void XformTranslate(Xform2D* xform, double dx, double dy);
// Rotation about (cx, cy), applied after what the transform already does.
void XformRotate(Xform2D* xform, int angle, double cx, double cy);
// Transforms count int points in place, rounding half away from zero; with clamp the results stay within
// the range GDI accepts.
void XformApplyPointsEx(POINT* points, const Xform2D* xform, int count, BOOL clamp);
void XformApplyPoints(POINT* points, const Xform2D* xform, int count);
// The signed angle from (x1, y1) to (x2, y2) as seen from (cx, cy); 0 when either is the centre.
int XformAngleBetween(int cx, int cy, int x1, int y1, int x2, int y2);
