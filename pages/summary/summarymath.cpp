// The summary's arithmetic: file size estimate, allowed colours, type masks and extensions.
#include "pages/summary/summarymath.h"

#include "pages/sheettables.h"

#include <cmath>

int SummaryBitsPerPixel(int outputColor)
{
    switch (outputColor)
    {
    case 0:
        return 1;
    case 1:
    case 2:
        return 8;
    case 5:
        return 32;
    default:
        return 24;
    }
}

double SummaryFileKilobytes(int outputColor, double resolution, const SummaryArea& area)
{
    const long long width = static_cast<long long>(resolution * std::fabs(area.right - area.left));
    const long long height = static_cast<long long>(resolution * std::fabs(area.top - area.bottom));
    const long long rowBytes = (((SummaryBitsPerPixel(outputColor) * width + 7) >> 3) + 3) & ~3LL;
    const double kilobytes = static_cast<double>(rowBytes * height) / 1024.0;
    return kilobytes > 0 ? kilobytes : 1.0;
}

int SummaryFirstAllowedColor(int scanProcess, int imageType, int current)
{
    if (scanProcess < 0 || scanProcess >= SCAN_PROCESS_COUNT || imageType < 0 || imageType >= IMAGE_TYPE_COUNT)
        return OUTPUT_COLOR_COUNT;
    const ScanProcessInfo& process = ScanProcessTable[scanProcess];
    const ImageTypeFeature& feature = ImageTypeFeatureTable[imageType];
    auto allowed = [&](int c) { return process.outputColorAllowed[c] != 0 && feature.outputColorAllowed[c] != 0; };
    if (current >= 0 && current < OUTPUT_COLOR_COUNT && allowed(current))
        return current;
    for (int c = 0; c < OUTPUT_COLOR_COUNT; c++)
        if (allowed(c))
            return c;
    return OUTPUT_COLOR_COUNT;
}

int SummaryExportTypeMask(int outputColor)
{
    constexpr int kMasks[OUTPUT_COLOR_COUNT] = {1, 128, 4, 16, 512, 64};
    return kMasks[SummaryIndexOr(outputColor, OUTPUT_COLOR_COUNT, DEFAULT_OUTPUT_COLOR)];
}

double SummaryClampResolution(double dpi)
{
    return dpi < kSummaryMinResolution ? kSummaryMinResolution : dpi;
}

int SummaryIndexOr(int value, int count, int fallback)
{
    return value >= 0 && value < count ? value : fallback;
}

namespace
{
size_t NameStart(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? 0 : slash + 1;
}
} // namespace

std::string SummaryReplaceExtension(const std::string& path, const std::string& extension)
{
    const size_t dot = path.rfind('.');
    const bool inName = dot != std::string::npos && dot >= NameStart(path);
    return (inName ? path.substr(0, dot) : path) + extension;
}

std::string SummaryFileExtension(const std::string& path)
{
    const size_t dot = path.find('.', NameStart(path));
    return dot == std::string::npos ? std::string() : path.substr(dot);
}
