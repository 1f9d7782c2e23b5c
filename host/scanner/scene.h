// What lies on the virtual scanner's bed, as a colour at any point: the flatbed picture it draws itself
// (a skewed page with text, a photograph and a halftone patch), a numbered feeder page, or a BMP file.
// Every pixel is computed on its own, so any resolution and any frame costs only what it covers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vscan
{

struct Rgb
{
    uint8_t r;
    uint8_t g;
    uint8_t b;
};

inline bool operator==(Rgb a, Rgb b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// A picture file read into memory, top row first, with its own resolution in dots per inch.
struct PictureFile
{
    int width = 0;
    int height = 0;
    double xdpi = 0;
    double ydpi = 0;
    std::vector<Rgb> pixels;
};

// Reads an uncompressed BMP of 1, 4, 8, 24 or 32 bits; false when the file is missing or of another kind.
// A file without a resolution counts as 200 dots per inch.
bool ReadPictureFile(const std::string& path, PictureFile& picture);

// The flatbed picture's page: where it lies and how far it is turned, for tests that find it again.
struct PagePlacement
{
    double centreX; // inches from the bed's left edge
    double centreY; // inches from the bed's top edge
    double width;   // inches
    double height;  // inches
    double angle;   // degrees, counter-clockwise
};
constexpr PagePlacement kBedPage{4.2, 5.75, 7.0, 9.5, 3.0};

// What the scan head sees: page 0 is the flatbed, 1 and up are the feeder's pages; a picture file, when
// given, replaces the flatbed drawing and lies at the bed's top left corner at its own resolution.
struct Scene
{
    int page = 0;
    const PictureFile* picture = nullptr;
};

// The colour of the pixel in column col and row row of the whole bed scanned at xdpi by ydpi.
Rgb ScenePixel(const Scene& scene, int col, int row, double xdpi, double ydpi);

// count pixels of one row, from column col0 on.
void SceneRow(const Scene& scene, int row, int col0, int count, double xdpi, double ydpi, Rgb* out);

} // namespace vscan
