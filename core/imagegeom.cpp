// Image arithmetic shared by the controller, the pages and the views.
#include "core/imagegeom.h"

#include "qvxscan/imagetypes.h"

#include <cmath>
#include <numbers>

namespace
{
// Does the arithmetic on image sizes and resolutions without keeping any state, so each result
// depends on the arguments alone. Sizes are worked out in double, which keeps large products clear
// of integer overflow, and become whole pixels only where a function returns integers. How they
// become whole differs: rotated extents are rounded, while the long side of a thumbnail is cut
// off. An inch is 0.0000254 km, which is the factor between the host's dots per kilometre and dots
// per inch.
constexpr double DPI_PER_DPKM = 0.0000254;
constexpr double BUDGET_BYTES = 1048576.0;

// Rounding half away from zero, as the displayed sizes are.
int RoundAway(double value)
{
    // The cast cuts towards zero, so the half is added with the value's own sign: 2.5 becomes 3
    // and -2.5 becomes -3.
    return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5);
}
} // namespace

int BitsPerPixelOfType(int type)
{
    switch (type)
    {
    case IMAGE_RGB24:
    case IMAGE_COLOR24:
        return 24;
    case IMAGE_RGB32:
        return 32;
    case IMAGE_GREY8:
    case IMAGE_PALETTE256:
    case IMAGE_PALETTED:
        return 8;
    case IMAGE_BW1:
        return 1;
    case IMAGE_PALETTE16:
        return 4;
    case IMAGE_RGB48:
        return 48;
    case IMAGE_GREY16:
        return 16; // made by the image sink from 16-bit grey scanners
    default:
        return 0;
    }
}

double HostToDpi(double hostResolution)
{
    return hostResolution * DPI_PER_DPKM;
}

int HostToWholeDpi(double hostResolution)
{
    // Host values seldom give an exact whole number: 11811000 is 299.9994 dpi, which the cast
    // alone would turn into 299 instead of 300.
    return static_cast<int>(hostResolution * DPI_PER_DPKM + 0.5);
}

double DpiToHost(double dpi)
{
    return dpi * DPKM_PER_DPI;
}

double ImageByteSize(double width, double height, int bitsPerPixel)
{
    const double wholeWidth = std::trunc(width);
    const double wholeHeight = std::trunc(height);
    if (wholeWidth == 0 || wholeHeight == 0)
        return 0;
    // Bits are rounded up to bytes, then bytes to a multiple of 4. A row of 101 pixels at 24 bits
    // has 2424 bits, which is 303 bytes, stored as 304.
    const double rowBytes = std::ceil(std::floor((wholeWidth * bitsPerPixel + 7) / 8) / 4) * 4;
    return rowBytes * wholeHeight;
}

double PreviewSizeFor(double width, double height, double resolution, int bitsPerPixel, double& outWidth,
                      double& outHeight, int megabytes)
{
    if (width <= 0 || height <= 0 || resolution <= 0 || bitsPerPixel <= 0)
        return resolution;
    outWidth = width;
    outHeight = height;
    if ((width * bitsPerPixel + 31) * height / 8 <= megabytes * BUDGET_BYTES)
        return resolution;
    // With the aspect fixed, a height h takes (k * h + 31) * h / 8 bytes. Setting this to
    // 1,000,000 gives k * h * h + 31 * h = 8,000,000, and the next line is its positive root. For
    // 4000 by 4000 at 24 bits, k is 24 and h about 576.7, so 600 dpi becomes about 86.5. The
    // target does not depend on megabytes, which only decides whether to reduce.
    const double k = bitsPerPixel * width / height;
    outHeight = (std::sqrt(961 + 32000000 * k) - 31) / (2 * k);
    outWidth = width / height * outHeight;
    return resolution * outHeight / height;
}

void RotatedExtentOf(double width, double height, double degrees, int& outWidth, int& outHeight)
{
    // The fraction is dropped for this test, so an angle of 0.5 also keeps the size as it is.
    if (static_cast<long long>(degrees) % 360 == 0)
    {
        outWidth = static_cast<int>(width);
        outHeight = static_cast<int>(height);
        return;
    }
    // The turn is split into whole quarters and a rest below 90 degrees; an odd number of quarters
    // swaps the roles of the sides. For 100 by 50 at 30 degrees, turn is 330, the rest 60 and
    // quarters 3, which gives 112 by 93.
    const int turn = RoundAway(360 - degrees);
    const double angle = (turn % 90) * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const int quarters = turn / 90;
    if (quarters == 0 || quarters == 2)
    {
        outWidth = RoundAway(width * c + height * s);
        outHeight = RoundAway(width * s + height * c);
    }
    else
    {
        outWidth = RoundAway(width * s + height * c);
        outHeight = RoundAway(width * c + height * s);
    }
}

bool ThumbnailSizeOf(int width, int height, int& outWidth, int& outHeight)
{
    outWidth = width;
    outHeight = height;
    if (width <= THUMBNAIL_SIDE || height <= THUMBNAIL_SIDE)
        return false;
    const bool wide = width >= height;
    const double longer = wide ? width : height;
    const double shorter = wide ? height : width;
    // 3000 by 2000 gives 100 * 3000 / 2000 = 150, so the thumbnail is 150 by 100.
    const int longSide = static_cast<int>(THUMBNAIL_SIDE * longer / shorter);
    outWidth = wide ? longSide : THUMBNAIL_SIDE;
    outHeight = wide ? THUMBNAIL_SIDE : longSide;
    return true;
}

int FixedDeviceDpi(int scanProcess)
{
    switch (scanProcess)
    {
    case 3:
        return 72;
    case 4:
    case 5:
        return 120;
    case 7:
        return 200;
    case 8:
    case 10:
        return 100;
    case 9:
        return 300;
    default:
        return 0;
    }
}

void FinalScanResolution(const ScanResolutionInputs& in, int& x, int& y)
{
    auto both = [&](int value) {
        x = value;
        y = value;
    };
    switch (in.imageType)
    {
    case 0:
    case 1:
    case 6:
    case 7:
        if (in.type2)
            both(4 * in.targetX);
        else
        {
            x = in.targetX;
            y = in.targetY;
        }
        return;
    case 2:
    case 3:
        both(in.type2 ? 1200 : 300);
        return;
    case 4:
        both(in.type2 ? 800 : 200);
        return;
    case 5:
    case 8:
    case 11:
    case 12:
    case 9:
    case 10:
    case 13:
    case 14: {
        const bool fine = in.imageType == 9 || in.imageType == 10 || in.imageType == 13 || in.imageType == 14;
        // type2 is tested first, so the moire setting has no effect on such a scanner.
        if (in.type2)
            both(fine ? 1200 : 800);
        else if (in.moireOn)
            both(fine ? 300 : 200);
        else
        {
            x = in.targetX;
            y = in.targetY;
        }
        return;
    }
    default:
        // Each axis takes the larger of scanner and destination resolution: 300 against 600 gives
        // 600.
        x = in.scanX > in.deviceDpi ? in.scanX : in.deviceDpi;
        y = in.scanY > in.deviceDpi ? in.scanY : in.deviceDpi;
        return;
    }
}
