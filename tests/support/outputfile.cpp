/*
 * Turns a picture file into plain 8-bit RGB rows and measures how far they are from the scene on
 * the virtual scanner's bed. The file's content, not its name, chooses the reader. The comparison
 * computes the expected pixels at the picture's own resolution, so it needs no stored reference
 * picture. A file that could not be read leaves `read` false, which the comparison answers with
 * -1.
 */
#include "support/outputfile.h"

#include "imaging/formats.h"
#include "scene.h"

#include <windows.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace qvxtest
{
namespace
{
// The weights add up to 1000, so equal channels keep their value. It is called with sums over a
// block, not single pixels: the products fit an int up to blocks of 91 x 91.
int Grey(int r, int g, int b)
{
    return (r * 299 + g * 587 + b * 114) / 1000;
}
} // namespace

OutputPicture ReadOutputPicture(const std::string& path)
{
    OutputPicture picture;
    std::ifstream file(path, std::ios::binary);
    hostimaging::Bytes data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    _rimage* image = nullptr;
    switch (hostimaging::FormatOfData(data))
    {
    case hostimaging::FileFormat::Zpm:
        image = hostimaging::ReadZpm(data);
        break;
    case hostimaging::FileFormat::Bmp:
        image = hostimaging::ReadBmp(data);
        break;
    case hostimaging::FileFormat::Jpeg:
        image = hostimaging::ReadJpeg(data);
        break;
    default:
        break;
    }
    if (!image)
        return picture;
    const hostimaging::Raster raster = hostimaging::ReadRaster(*image);
    picture.read = true;
    picture.type = image->type;
    picture.width = raster.width;
    picture.height = raster.height;
    picture.xdpi = hostimaging::DpiOf(image->xRes);
    picture.ydpi = hostimaging::DpiOf(image->yRes);
    // The type and the resolutions come from the image itself, so it is deleted only after they
    // are read.
    hostimaging::DeleteImage(image);
    picture.rgb.reserve(static_cast<size_t>(raster.width) * raster.height * 3);
    // Host rows are bottom-up.
    for (int row = raster.height - 1; row >= 0; --row)
    {
        for (int x = 0; x < raster.width; ++x)
        {
            const hostimaging::Rgb16& pixel = raster.At(x, row);
            // Keeps the high byte of each channel: 0xFFFF becomes 255, 0x80FF becomes 128.
            picture.rgb.push_back(static_cast<uint8_t>(pixel.r >> 8));
            picture.rgb.push_back(static_cast<uint8_t>(pixel.g >> 8));
            picture.rgb.push_back(static_cast<uint8_t>(pixel.b >> 8));
        }
    }
    return picture;
}

double DifferenceFromBed(const OutputPicture& picture, bool grey, int block)
{
    // A picture smaller than one block is refused too, so at least one block is counted before the
    // division at the end.
    if (!picture.read || picture.width < block || picture.height < block || picture.xdpi <= 0 || picture.ydpi <= 0)
        return -1;
    const vscan::Scene bed;
    double total = 0;
    int blocks = 0;
    // Only whole blocks count: of a width of 100 with blocks of 8, the last 4 columns are left
    // out.
    for (int top = 0; top + block <= picture.height; top += block)
    {
        for (int left = 0; left + block <= picture.width; left += block)
        {
            double sums[2][3] = {};
            for (int row = top; row < top + block; ++row)
            {
                for (int col = left; col < left + block; ++col)
                {
                    const vscan::Rgb expected = vscan::ScenePixel(bed, col, row, picture.xdpi, picture.ydpi);
                    const uint8_t* got = &picture.rgb[(static_cast<size_t>(row) * picture.width + col) * 3];
                    sums[0][0] += expected.r;
                    sums[0][1] += expected.g;
                    sums[0][2] += expected.b;
                    sums[1][0] += got[0];
                    sums[1][1] += got[1];
                    sums[1][2] += got[2];
                }
            }
            // Sums are compared, so deviations within a block cancel out. The picture's green
            // channel stands for its grey. Expected 100 and got 110 everywhere in 8 x 8 pixels:
            // 6400 against 7040, and 640 / 64 = 10.
            if (grey)
                total += std::abs(Grey(static_cast<int>(sums[0][0]), static_cast<int>(sums[0][1]),
                                       static_cast<int>(sums[0][2])) -
                                  sums[1][1]) /
                         (block * block);
            else
                total += (std::abs(sums[0][0] - sums[1][0]) + std::abs(sums[0][1] - sums[1][1]) +
                          std::abs(sums[0][2] - sums[1][2])) /
                         (3.0 * block * block);
            ++blocks;
        }
    }
    return total / blocks;
}
} // namespace qvxtest
