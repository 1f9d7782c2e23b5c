// The least a TWAIN application can do with a scan: open the virtual scanner through the manager, ask
// for a frame in colour by memory transfer, and copy each strip into one image. It is the yardstick
// that the wizard's own acquisition is measured against.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace bench
{

struct BareScan
{
    double dpi = 600;
    double frame[4] = {0, 0, 8.5, 11}; // left, top, right, bottom in inches
    unsigned stripBytes = 1 << 20;     // the strip buffer the application offers
};

struct BareImage
{
    int width = 0;
    int height = 0;
    size_t rowBytes = 0;
    std::vector<uint8_t> bytes; // top row first, as the strips come
};

// Scans one image with the source whose product name is given; false on any failure, with a line on the
// debugger output that says which call failed.
bool BareTwainScan(HWND parent, const char* product, const BareScan& scan, BareImage& image);

} // namespace bench
