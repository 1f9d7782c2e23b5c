// The crop page's arithmetic, apart from windows: the angle box against the deskew axis, the typed crop
// rectangle held inside the page, the rounding of the boxes and the paper sizes that fit the bed.
#pragma once

#include <vector>

// Decimals of the crop boxes; lengths are compared at this precision.
constexpr int CROP_DECIMALS = 2;

// Rounds half away from zero to that many decimals.
double RoundToDecimals(double value, int decimals);

// The angle box shows the complement of the axis angle: axis 10 degrees shows 350, axis -10 shows 10.
// Whole degrees, 0 to 359.
int AngleBoxOfAxis(double axisDegrees);
// And back: a box value of 350 turns the axis to 10 degrees.
int AxisOfAngleBox(double boxDegrees);
// The axis angle that straightens a detected skew of that many degrees.
int AxisOfDetectedSkew(int skewDegrees);

// Inches; left <= right and top <= bottom on a page rectangle.
struct CropInches
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// A typed rectangle (left, top, width, height) held inside the page: an edge beyond the page is pulled back
// to it, and when that leaves nothing the far edge goes back to the page's start.
CropInches ClampCropToPage(double left, double top, double width, double height, const CropInches& page);

// Whether a paper fits on the bed, both rounded to the boxes' decimals.
bool PaperFitsBed(double paperWidth, double paperHeight, double bedWidth, double bedHeight);
// The paper table's rows that the paper combo lists for that bed: row 0 always, others when they have a
// size and fit.
std::vector<int> PaperRowsForBed(double bedWidth, double bedHeight);
