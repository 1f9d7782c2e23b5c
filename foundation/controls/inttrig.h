// Integer trigonometry of the angle dial: whole degrees, cosines scaled by 10000, no floating point, so
// the needle lands on the same pixel in every build.
#pragma once

struct IntPoint
{
    int x;
    int y;
};

// Cosine of a whole-degree angle (any sign, any number of turns) times 10000.
int IntCos(int degrees);

// Angle 0..180 whose cosine (times 10000) is nearest to the given value.
int IntArcCos(int cosine);

// The point at the given angle and radius; y grows upward (mathematical orientation).
IntPoint IntPolarToCartesian(int degrees, int radius);

// Angle 0..359 of (dx, dy), y upward; the length (rounded down) goes to radius when given.
int IntCartesianToPolar(int dx, int dy, int* radius = nullptr);

// The dial's range and step: 0..360 degrees (360 is shown as 0) in steps of 45.
constexpr int kCircleMinimum = 0;
constexpr int kCircleMaximum = 360;
constexpr int kCircleStep = 45;

// Snaps an angle of 0..360 to the dial's steps, ties upward; 360 comes back as 0.
int CircleSnapAngle(int angle);
