// The arithmetic of the scan-settings summary: the estimated file size, the output colours a
// destination and image type allow, the export type mask of a colour, the destination's extension and
// the bounds of the values it shows. Plain functions, so tables of cases test them without a window.
#pragma once

#include <string>

// A scan area in inches.
struct SummaryArea
{
    double left, top, right, bottom;
};

// Bits per pixel of an output colour: 1 for black and white, 8 for grey and palette, 32 for colour 5,
// 24 for the rest.
int SummaryBitsPerPixel(int outputColor);
// The estimated file size in kilobytes at the resolution (dots per inch), rows padded to 4 bytes; a
// size of 0 or less is shown as 1.0.
double SummaryFileKilobytes(int outputColor, double resolution, const SummaryArea& area);

// The first output colour that both the destination kind and the image type allow: the current one
// when it is allowed, else the first allowed of 0..5, else 6. Out-of-table kinds and types allow none.
int SummaryFirstAllowedColor(int scanProcess, int imageType, int current);
// The export filters' type mask of an output colour; an unknown colour takes the default colour's.
int SummaryExportTypeMask(int outputColor);

// The lowest resolution the summary takes.
constexpr double kSummaryMinResolution = 50.0;
double SummaryClampResolution(double dpi);

// Table lookups that stored settings or commands may push past the tables: an index outside 0..count-1
// becomes the default.
int SummaryIndexOr(int value, int count, int fallback);

// The path with the extension of its file name (from the name's last '.') replaced by extension; a
// name without one gets it appended. Dots in folder names are never taken for an extension.
std::string SummaryReplaceExtension(const std::string& path, const std::string& extension);
// The extension of the path's file name from its first '.' (with the dot), or empty.
std::string SummaryFileExtension(const std::string& path);
