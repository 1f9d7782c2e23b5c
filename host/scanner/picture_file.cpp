// Reading the BMP file that the settings may lay on the bed in place of the drawing.
#include "scene.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vscan
{
namespace
{

// Turns an uncompressed BMP into Rgb pixels, top row first. ReadPictureFile loads the whole file,
// checks the headers, the pixel block and the colour table against its size, and only then writes
// to the caller's picture, so a false return leaves that picture as it was. U32 and U16 build
// little-endian numbers byte by byte, so header fields need no alignment.
uint32_t U32(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

std::vector<uint8_t> ReadWholeFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    // The deleter closes the file on every return. A file that cannot be opened gives the same
    // empty vector as an empty one, and the caller's size test turns both away.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return bytes;
    uint8_t block[65536];
    for (size_t got; (got = std::fread(block, 1, sizeof block, file.get())) > 0;)
        bytes.insert(bytes.end(), block, block + got);
    return bytes;
}

} // namespace

bool ReadPictureFile(const std::string& path, PictureFile& picture)
{
    const std::vector<uint8_t> file = ReadWholeFile(path);
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M')
        return false;
    const uint8_t* info = file.data() + 14;
    const uint32_t infoSize = U32(info);
    const int32_t width = static_cast<int32_t>(U32(info + 4));
    // A negative height marks a file that stores its top row first.
    const int32_t signedHeight = static_cast<int32_t>(U32(info + 8));
    const int bits = U16(info + 14);
    const uint32_t compression = U32(info + 16);
    if (infoSize < 40 || width <= 0 || signedHeight == 0 || compression != 0 || width > 65535 || signedHeight > 65535 ||
        signedHeight < -65535)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return false;
    const bool bottomUp = signedHeight > 0;
    const int height = bottomUp ? signedHeight : -signedHeight;
    // Stored rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, and (120 +
    // 31) / 32 * 4 gives 16 bytes.
    const size_t rowBytes = (static_cast<size_t>(bits) * width + 31) / 32 * 4;
    const size_t offset = U32(file.data() + 10);
    // The offset is compared first, because the unsigned subtraction would wrap if it lay past the
    // end.
    if (offset > file.size() || file.size() - offset < rowBytes * height)
        return false;

    Rgb palette[256] = {};
    if (bits <= 8)
    {
        // Zero stands for a full table. The cap keeps the count within palette, and entries the
        // file does not supply stay black.
        uint32_t colours = U32(info + 32);
        if (colours == 0 || colours > (1u << bits))
            colours = 1u << bits;
        const size_t table = 14 + infoSize;
        if (table + colours * 4 > file.size())
            return false;
        for (uint32_t i = 0; i < colours; ++i)
            palette[i] = Rgb{file[table + i * 4 + 2], file[table + i * 4 + 1], file[table + i * 4]};
    }

    picture.width = width;
    picture.height = height;
    // Pels per metre to dots per inch; a file without them counts as 200 dots per inch.
    const double xppm = static_cast<int32_t>(U32(info + 24));
    const double yppm = static_cast<int32_t>(U32(info + 28));
    // Whole pels per metre miss whole dots per inch by a little (3937 is 99.9998): take the whole number.
    auto dpi = [](double ppm) {
        // Only a value within 0.05 of a whole number is snapped: 2835 gives 72.009 and becomes 72,
        // while 5925 gives 150.495 and stays.
        const double exact = ppm * 0.0254;
        return ppm <= 0 ? 200.0 : std::fabs(exact - std::round(exact)) < 0.05 ? std::round(exact) : exact;
    };
    picture.xdpi = dpi(xppm);
    picture.ydpi = dpi(yppm);
    picture.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
    {
        // In a bottom-up file of 4 rows, output row 0 comes from stored row 3.
        const uint8_t* row = file.data() + offset + rowBytes * (bottomUp ? height - 1 - y : y);
        Rgb* out = &picture.pixels[static_cast<size_t>(y) * width];
        for (int x = 0; x < width; ++x)
        {
            switch (bits)
            {
            case 1:
                // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 shifted right by
                // 5.
                out[x] = palette[row[x / 8] >> (7 - x % 8) & 1];
                break;
            case 4:
                out[x] = palette[row[x / 2] >> (x % 2 ? 0 : 4) & 15];
                break;
            case 8:
                out[x] = palette[row[x]];
                break;
            default:
                const uint8_t* p = row + x * (bits / 8);
                out[x] = Rgb{p[2], p[1], p[0]};
                break;
            }
        }
    }
    return true;
}

} // namespace vscan
