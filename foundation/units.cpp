// The unit table: conversion factors, default decimals and nudge steps of every unit code.
#include "foundation/units.h"

#include "foundation/rdlutils.h"

namespace
{

// Converts lengths between unit codes by way of the internal unit, and hands out default decimals,
// nudge steps and lists of codes. A row's position in the table is its unit code, so rows must
// keep the order of the enum. UnitsConvert applies the source's toInternal and then the target's
// fromInternal: 2 inches become 508000 and then 50.8 millimetres. Pixels bypass the table factors
// and depend on the resolution.
struct UnitRow
{
    double toInternal;
    // Stored beside toInternal rather than computed from it, so a change to one factor needs the
    // matching change to the other.
    double fromInternal;
    int decimals;
    double steps[3]; // small, medium, large
};

// Inches per internal unit, 1/254000. Rows for fractions of an inch multiply it: a tenth of an
// inch takes ten times this factor.
constexpr double kInchFrom = 3.937007874015748e-6;

// The products are written out as the factors were first defined, so that results match to the last bit.
constexpr UnitRow kUnits[UNIT_CODE_COUNT] = {
    {1, 1, 3, {1, 1, 1}},
    {254000, kInchFrom, 5, {0.01, 0.05000000074505806, 0.1}},
    {10000, 0.0001, 3, {0.1, 0.5, 1}},
    {42333.333333333336, 2.3622047244094486e-5, 0, {0.1, 0.5, 1}},
    {3527.777777777778, 2.8346456692913383e-4, 3, {0.1, 0.5, 1}},
    {100000, 0.00001, 4, {0.1, 0.5, 1}},
    {0, 0, 0, {1, 2, 5}}, // pixel: by resolution
    {3048000, 3.2808398950131235e-7, 6, {0.1, 0.5, 1}},
    {16093440000, 6.21371192237334e-11, 9, {0.1, 0.5, 1}},
    {10000000, 1.0000000000000001e-7, 6, {0.1, 0.5, 1}},
    {1e10, 1e-10, 9, {1, 2, 5}},
    {1, 1, 0, {1, 2, 5}},
    {45118.7, 2.216375915086206e-5, 0, {0.08333, 0.5, 1}},
    {3759.2, 2.6601404554160463e-4, 3, {0.1, 0.5, 1}},
    {0.07142857142857142 * 254000, kInchFrom * 14, 3, {1, 2, 5}},
    {0.1 * 254000, kInchFrom * 10, 1, {1, 2, 5}},
    {9144000, 1.0936132983377078e-7, 6, {0.1, 0.5, 1}},
    {1, 1, 0, {1, 2, 5}},
    {0.1 * 254000, kInchFrom * 10, 0, {0.1, 0.5, 1}},
    {0.01 * 254000, kInchFrom * 100, 0, {0.01, 0.1, 1}},
    {0.001 * 254000, kInchFrom * 1000, 0, {0.001, 0.1, 1}},
    {0, 0, 0, {0.001, 0.1, 1}}, // none: conversion is a fault
    {1, 1, 0, {1, 2, 5}},
    {1, 1, 0, {1, 2, 5}},
};

// Pixels per internal unit at a resolution in dots per kilometre.
double PixelFactor(double resolution)
{
    // The negated comparison also catches a NaN, which a plain "less or equal" test would let
    // through.
    if (!(resolution > 1e-6))
        resolution = UNITS_DEFAULT_RESOLUTION;
    // A kilometre is 1e10 internal units. The default resolution gives about 0.00118 pixels per
    // unit, so an inch of 254000 units makes about 300 pixels.
    return resolution * 1e-10;
}

// Callers get only a pointer to these lists, so each must end with UNIT_LIST_END.
constexpr int kListPrint[] = {1, 2, 3, 4, 12, 13, UNIT_LIST_END};
constexpr int kListPrintPixel[] = {1, 2, 3, 4, 5, 6, 12, 13, UNIT_LIST_END};
constexpr int kListIdentity[] = {22, UNIT_LIST_END};
constexpr int kListLengths[] = {1, 2, 3, 4, 12, 13, 7, 16, 8, 5, 9, 10, UNIT_LIST_END};
constexpr int kListLengthsPixel[] = {1, 2, 3, 4, 6, 12, 13, 7, 16, 8, 5, 9, 10, UNIT_LIST_END};
} // namespace

BOOL UnitsIsIdentity(int code)
{
    return code == UNIT_IDENTITY || code == UNIT_IDENTITY_11 || code == UNIT_IDENTITY_17 || code == UNIT_IDENTITY_22 ||
           code == UNIT_IDENTITY_23;
}

double UnitsToInternal(int code, double resolution, double value)
{
    // UNIT_NONE is refused because its zero factors would turn every value into 0; a refused code
    // is reported and the value comes back unconverted.
    if (!QVX_CHECK(code >= 0 && code < UNIT_CODE_COUNT && code != UNIT_NONE))
        return value;
    // Must come before the table lookup, where the pixel row holds zeros.
    if (code == UNIT_PIXEL)
        return value / PixelFactor(resolution);
    return value * kUnits[code].toInternal;
}

double UnitsFromInternal(int code, double resolution, double value)
{
    if (!QVX_CHECK(code >= 0 && code < UNIT_CODE_COUNT && code != UNIT_NONE))
        return value;
    if (code == UNIT_PIXEL)
        return value * PixelFactor(resolution);
    return value * kUnits[code].fromInternal;
}

double UnitsConvert(int toCode, int fromCode, double resolution, double value)
{
    // One identity code on either side is enough to pass the value through, and the other code is
    // then not checked.
    if (UnitsIsIdentity(toCode) || UnitsIsIdentity(fromCode))
        return value;
    return UnitsFromInternal(toCode, resolution, UnitsToInternal(fromCode, resolution, value));
}

double UnitsNudgeStep(int code, int size, BOOL up)
{
    bool codeOk = QVX_CHECK(code >= 0) && QVX_CHECK(code <= UNIT_LAST_STEP_CODE);
    if (!codeOk || !QVX_CHECK(size >= 0 && size <= UNITS_NUDGE_LARGE))
        return 0;
    if (code == UNIT_IDENTITY)
        return 1;
    // Steps are in the unit itself, not in internal units: a small step in inches is 0.01 inch.
    // Codes 24 to 37 pass the check above but have no row, so they give 0.
    double step = code < UNIT_CODE_COUNT ? kUnits[code].steps[size] : 0;
    return up ? step : -step;
}

int UnitsDefaultDecimals(int code)
{
    if (!QVX_CHECK(code >= 0) || !QVX_CHECK(code <= UNIT_LAST_STEP_CODE))
        return 0;
    // The table ends before UNIT_LAST_STEP_CODE, so the accepted codes beyond it answer 0.
    return code < UNIT_CODE_COUNT ? kUnits[code].decimals : 0;
}

const int* UnitsGetCodeList(int flag)
{
    // The flag is matched as one whole value; a combination such as 1 | 2 gives null.
    switch (flag)
    {
    case UNITS_LIST_PRINT:
        return kListPrint;
    case UNITS_LIST_PRINT_PIXEL:
        return kListPrintPixel;
    case UNITS_LIST_IDENTITY:
        return kListIdentity;
    case UNITS_LIST_LENGTHS:
        return kListLengths;
    case UNITS_LIST_LENGTHS_PIXEL:
        return kListLengthsPixel;
    default:
        return nullptr;
    }
}
