// The crop page's arithmetic.
#include "pages/cropgeom.h"

#include "foundation/papertyp.h"
#include "foundation/units.h"

#include <cmath>

namespace
{
// Truncation drops the fraction towards zero, so 349.6 becomes 349. The remainder keeps the sign
// in C++, so -370 gives -10, and adding a turn makes it 350.
int WholeDegrees(double degrees)
{
    // Normalised into 0..359 also for angles beyond a turn.
    int whole = static_cast<int>(std::trunc(degrees)) % 360;
    return whole < 0 ? whole + 360 : whole;
}
} // namespace

double RoundToDecimals(double value, int decimals)
{
    // With two decimals the factor is 100: 11.693 becomes 1169.3, rounds to 1169 and returns as
    // 11.69.
    const double factor = std::pow(10.0, decimals);
    return std::round(value * factor) / factor;
}

int AngleBoxOfAxis(double axisDegrees)
{
    // Axis 0 gives 360 here, which WholeDegrees wraps to 0.
    return WholeDegrees(axisDegrees >= 0 ? 360 - axisDegrees : -axisDegrees);
}

int AxisOfAngleBox(double boxDegrees)
{
    // The result is never negative: axis -10 shows as 10 in the box and comes back as 350, the
    // same direction.
    return WholeDegrees(360 - boxDegrees);
}

int AxisOfDetectedSkew(int skewDegrees)
{
    // A skew of 3 gives 357, one of -3 gives 3, and 0 wraps to 0.
    return WholeDegrees(skewDegrees < 0 ? -skewDegrees : 360 - skewDegrees);
}

CropInches ClampCropToPage(double left, double top, double width, double height, const CropInches& page)
{
    // The far edges come from the typed start, before it is clamped: left -1 with width 3 ends as
    // 0 to 2, not 0 to 3.
    CropInches crop{left, top, left + width, top + height};
    if (crop.left < page.left)
        crop.left = page.left;
    if (crop.top < page.top)
        crop.top = page.top;
    if (crop.right > page.right)
    {
        crop.right = page.right;
        // On a page 8.5 wide, left 9 with width 2 is cut to right 8.5, which lies before left;
        // left then returns to 0 and the crop spans the full width.
        if (page.right <= crop.left)
            crop.left = page.left;
    }
    if (crop.bottom > page.bottom)
    {
        crop.bottom = page.bottom;
        if (page.bottom <= crop.top)
            crop.top = page.top;
    }
    return crop;
}

bool PaperFitsBed(double paperWidth, double paperHeight, double bedWidth, double bedHeight)
{
    // Rounding both sides lets a paper of 11.693 inches fit a bed given as 11.69.
    return RoundToDecimals(paperWidth, CROP_DECIMALS) <= RoundToDecimals(bedWidth, CROP_DECIMALS) &&
           RoundToDecimals(paperHeight, CROP_DECIMALS) <= RoundToDecimals(bedHeight, CROP_DECIMALS);
}

std::vector<int> PaperRowsForBed(double bedWidth, double bedHeight)
{
    std::vector<int> rows;
    for (int index = 0; index < PAPER_COUNT; ++index)
    {
        PaperType paper{};
        if (!PaperGetType(index, &paper))
            continue;
        // A zero side marks a row without a size, which is skipped unless it is row 0.
        const bool sized = paper.width != 0 && paper.height != 0;
        if (index == 0 || (sized && PaperFitsBed(paper.width / INTERNAL_PER_INCH, paper.height / INTERNAL_PER_INCH,
                                                 bedWidth, bedHeight)))
            rows.push_back(index);
    }
    return rows;
}
