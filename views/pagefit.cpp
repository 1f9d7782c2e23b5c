// The preview frame's page layout.
#include "views/pagefit.h"

#include <cmath>

// Scales a physical area to pixels, once for the page on screen and once for the part of the
// preview image it covers. Both functions first pass every length through IsUsableLength, so the
// divisions never meet zero, infinity or NaN. Results are built in doubles and copied to the
// output arguments only after the last check.
bool IsUsableLength(double length)
{
    return std::isfinite(length) && length > 0;
}

bool FitPageToClient(SIZE client, double areaWidth, double areaHeight, RECT& page, double& pixelsPerInch)
{
    if (client.cx <= 0 || client.cy <= 0 || !IsUsableLength(areaWidth) || !IsUsableLength(areaHeight))
        return false;
    const double clientWidth = client.cx;
    const double clientHeight = client.cy;
    // Fit the longer side first, then the other when that overruns.
    auto byWidth = [&](double& width, double& height, double& scale) {
        width = clientWidth;
        height = std::trunc(areaHeight / areaWidth * clientWidth);
        scale = clientWidth / areaWidth;
    };
    auto byHeight = [&](double& width, double& height, double& scale) {
        height = clientHeight;
        width = std::trunc(areaWidth / areaHeight * clientHeight);
        scale = clientHeight / areaHeight;
    };
    double width = 0;
    double height = 0;
    double scale = 0;
    if (areaWidth > areaHeight)
    {
        // A 10 by 8 area in an 800 by 600 client gives a height of 640 here, which overruns, so
        // the height leads instead: 750 by 600 at 75 pixels per inch.
        byWidth(width, height, scale);
        if (height > clientHeight)
            byHeight(width, height, scale);
    }
    else
    {
        byHeight(width, height, scale);
        if (width > clientWidth)
            byWidth(width, height, scale);
    }
    // A 1000 by 1 area in a 100 by 100 client truncates to height 0 and is refused.
    if (width < 1 || height < 1)
        return false;
    page = RECT{0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
    pixelsPerInch = scale;
    return true;
}

bool ImageExtentOfArea(SIZE image, double areaWidth, double areaHeight, double coveredWidth, double coveredHeight,
                       SIZE& extent)
{
    if (image.cx <= 0 || image.cy <= 0 || !IsUsableLength(areaWidth) || !IsUsableLength(areaHeight) ||
        !IsUsableLength(coveredWidth) || !IsUsableLength(coveredHeight))
        return false;
    // Multiplying first keeps whole results whole: 11 inches of a 14-inch, 994-row image are 781 rows.
    const double width = std::trunc(areaWidth * image.cx / coveredWidth);
    const double height = std::trunc(areaHeight * image.cy / coveredHeight);
    // The upper bound also stops an overflow to infinity and keeps the casts to LONG in range.
    if (!(width >= 1 && height >= 1 && width < 1e9 && height < 1e9))
        return false;
    extent = SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
    return true;
}
