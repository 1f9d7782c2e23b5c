// Windows bitmap files: uncompressed 1, 4, 8, 24 and 32 bits per pixel, resolution in pixels per metre.
// Host rows already have the bitmap's layout (bottom-up, 4-byte aligned, blue first), so rows copy as
// they are; 48-bit and 16-bit images are written as 24-bit colour and 8-bit grey.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "formats.h"
#include "slots.h"

namespace hostimaging
{
namespace
{

constexpr std::size_t FILE_HEADER = 14;
constexpr std::size_t INFO_HEADER = 40;

// The header fields as the file gives them. The header size counts from the end of the 14-byte
// file header, the offset of the pixels from the start of the file.
struct Info
{
    int width;
    int height; // negative: rows top-down
    int bits;
    unsigned compression;
    unsigned colorsUsed;
    int xPpm;
    int yPpm;
    std::size_t headerSize;
    std::size_t bitsOffset;
};

bool ReadInfo(const Bytes& data, Info* info)
{
    // The fixed offsets read below all lie within these first 54 bytes, so one size test covers
    // them.
    if (data.size() < FILE_HEADER + INFO_HEADER || data[0] != 'B' || data[1] != 'M')
        return false;
    const std::size_t at = FILE_HEADER;
    *info = Info{static_cast<int>(Get32(data, at + 4)),
                 static_cast<int>(Get32(data, at + 8)),
                 static_cast<int>(Get16(data, at + 14)),
                 Get32(data, at + 16),
                 Get32(data, at + 32),
                 static_cast<int>(Get32(data, at + 24)),
                 static_cast<int>(Get32(data, at + 28)),
                 Get32(data, at),
                 Get32(data, 10)};
    const bool knownDepth =
        info->bits == 1 || info->bits == 4 || info->bits == 8 || info->bits == 24 || info->bits == 32;
    // A header longer than 40 bytes is accepted, and its extra fields are skipped when the palette
    // is located. INT32_MIN is refused because std::abs has no positive value for it, and the
    // limit on colours keeps the palette size small.
    return info->headerSize >= INFO_HEADER && info->headerSize < data.size() && info->width > 0 && info->height != 0 &&
           info->height != INT32_MIN && knownDepth && info->compression == BI_RGB && info->colorsUsed <= 256;
}

int PpmOf(int dpkm)
{
    // From dots per kilometre to dots per metre: 11811024 gives 11811.
    return static_cast<int>(std::lround(dpkm / 1000.0));
}

bool IsGreyRamp(const ScanLibPalette& palette)
{
    if (palette.entryCount != 256)
        return false;
    for (int i = 0; i < 256; ++i)
    {
        const ScanLibRgb& e = palette.entries[i];
        if (e.red != i || e.green != i || e.blue != i)
            return false;
    }
    return true;
}

} // namespace

bool PeekBmp(const Bytes& data, int* width, int* height)
{
    // Only the header is checked, so ReadBmp can still refuse the file for a short palette or
    // missing rows. The outputs stay untouched on failure.
    Info info{};
    if (!ReadInfo(data, &info))
        return false;
    *width = info.width;
    *height = std::abs(info.height);
    return true;
}

_rimage* ReadBmp(const Bytes& data)
{
    Info info{};
    if (!ReadInfo(data, &info))
        return nullptr;
    const int height = std::abs(info.height);
    const int rowBytes = RowBytesFor(info.width, info.bits);
    const std::size_t paletteAt = FILE_HEADER + info.headerSize;
    // A count of 0 in the file stands for the full table, so 4 bits give 16 colours. At 24 and 32
    // bits no palette is read.
    const unsigned colors = info.bits <= 8 ? (info.colorsUsed ? info.colorsUsed : 1u << info.bits) : 0;
    // The offset is tested before it is subtracted, as the unsigned difference would otherwise
    // wrap. Dividing avoids a product that could overflow: 100 rows of 32 bytes need 3200 bytes,
    // and 3199 / 32 gives 99, which is refused.
    if (paletteAt + colors * 4 > data.size() || info.bitsOffset > data.size() ||
        (data.size() - info.bitsOffset) / rowBytes < static_cast<std::size_t>(height))
        return nullptr;
    ScanLibPalette* palette = nullptr;
    int type = info.bits == 24 ? IMAGE_RGB24 : IMAGE_RGB32;
    if (colors)
    {
        palette = NewPalette(static_cast<int>(colors));
        if (!palette)
            return nullptr;
        for (unsigned i = 0; i < colors; ++i)
        {
            const std::size_t e = paletteAt + i * 4;
            // Each entry in the file is blue, green, red and a reserved byte, which is replaced by
            // 0.
            palette->entries[i] = ScanLibRgb{data[e], data[e + 1], data[e + 2], 0};
        }
        const ScanLibRgb& first = palette->entries[0];
        // A palette with a single entry has no second one to read, so the first is used again.
        const ScanLibRgb& second = palette->entries[colors > 1 ? 1 : 0];
        // Only black first and white second counts as plain black and white. The reverse order
        // stays a palette image, so its pixels keep their colours without being inverted.
        const bool blackWhite = info.bits == 1 && colors == 2 && first.red == 0 && first.green == 0 &&
                                first.blue == 0 && second.red == 255 && second.green == 255 && second.blue == 255;
        if (blackWhite)
            type = IMAGE_BW1;
        else if (info.bits == 8 && IsGreyRamp(*palette))
            type = IMAGE_GREY8;
        else if (info.bits == 4 && colors == 16)
            type = IMAGE_PALETTE16;
        else if (info.bits == 8 && colors == 256)
            type = IMAGE_PALETTE256;
        else
            type = IMAGE_PALETTED;
        // These two types imply their colours, and WriteBmp builds the table for them itself, so
        // the palette is dropped.
        if (type == IMAGE_BW1 || type == IMAGE_GREY8)
        {
            DeletePalette(palette);
            palette = nullptr;
        }
    }
    // Dots per metre become dots per kilometre: 11811 gives 11811000, which DpiOf turns back into
    // 300.
    _rimage* image =
        NewImage(type, info.width, height, info.bits, info.xPpm * 1000, info.yPpm * 1000, palette, palette != nullptr);
    if (!image)
    {
        // Without an image to take the palette, it is still this function's to free.
        if (palette)
            DeletePalette(palette);
        return nullptr;
    }
    for (int row = 0; row < height; ++row)
    {
        // A negative height means that the file starts with the top row, while host rows start at
        // the bottom. With a height of -3, image row 0 comes from file row 2.
        const int fileRow = info.height > 0 ? row : height - 1 - row;
        std::memcpy(RowPtr(*image, row), &data[info.bitsOffset + static_cast<std::size_t>(fileRow) * rowBytes],
                    image->rowBytes);
    }
    return image;
}

bool WriteBmp(const _rimage& source, Bytes* out, const WriteProgress& progress)
{
    // Depths a bitmap cannot hold are written through a converted copy.
    _rimage* converted = nullptr;
    if (source.type == IMAGE_RGB48)
        converted = CopyAsType(source, IMAGE_RGB24);
    else if (source.type == IMAGE_GREY16)
        converted = CopyAsType(source, IMAGE_GREY8);
    // A null copy is an error only for the two types that need one; for the others it means that
    // the source is written directly.
    if ((source.type == IMAGE_RGB48 || source.type == IMAGE_GREY16) && !converted)
        return false;
    const _rimage& image = converted ? *converted : source;
    const int bits = BitsPerPixel(image);
    std::vector<ScanLibRgb> colors;
    if (image.type == IMAGE_GREY8)
        for (int i = 0; i < 256; ++i)
            colors.push_back(ScanLibRgb{static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0});
    else if (image.type == IMAGE_BW1)
        colors = {ScanLibRgb{0, 0, 0, 0}, ScanLibRgb{255, 255, 255, 0}};
    else if (bits <= 8)
    {
        const int count = image.palette ? image.palette->entryCount : 0;
        // The table never holds more entries than the pixels can address, even if the palette is
        // longer.
        for (int i = 0; i < std::min(count, 1 << bits); ++i)
            colors.push_back(image.palette->entries[i]);
        // An empty table would be written as a count of 0, which readers take as the full table,
        // so one black entry is put in.
        if (colors.empty())
            colors.push_back(ScanLibRgb{0, 0, 0, 0});
    }
    // An 8-bit grey image has 256 entries, so its pixels start at 14 + 40 + 1024 = 1078; a 24-bit
    // image has none and starts at 54.
    const std::size_t bitsOffset = FILE_HEADER + INFO_HEADER + colors.size() * 4;
    out->clear();
    out->push_back('B');
    out->push_back('M');
    Put32(*out, static_cast<long long>(bitsOffset + image.dataSize));
    Put32(*out, 0);
    Put32(*out, static_cast<long long>(bitsOffset));
    Put32(*out, INFO_HEADER);
    Put32(*out, image.width);
    // Written as a positive number, which marks the rows as bottom-up.
    Put32(*out, image.height);
    Put16(*out, 1);
    Put16(*out, bits);
    Put32(*out, BI_RGB);
    Put32(*out, image.dataSize);
    Put32(*out, PpmOf(image.xRes));
    Put32(*out, PpmOf(image.yRes));
    // The number of colours in the table, followed by the number that matter; both are 0 for 24
    // and 32 bits.
    Put32(*out, static_cast<long long>(colors.size()));
    Put32(*out, static_cast<long long>(colors.size()));
    for (const ScanLibRgb& c : colors)
    {
        out->push_back(c.blue);
        out->push_back(c.green);
        out->push_back(c.red);
        out->push_back(0);
    }
    bool good = true;
    for (int row = 0; row < image.height && good; ++row)
    {
        const BYTE* p = RowPtr(image, row);
        out->insert(out->end(), p, p + image.rowBytes);
        // The callback gets the percentage done, so after row 50 of 200 it is 25. When it answers
        // false, the loop stops and the function returns false with the rows so far left in the
        // output.
        good = progress((row + 1) * 100 / image.height);
    }
    // The temporary copy is freed after an interrupted write as well.
    if (converted)
        DeleteImage(converted);
    return good;
}

_rimage* CopyAsType(const _rimage& image, int type)
{
    // The type must be one that FindType knows and that needs no palette, since the copy is
    // created without one. The caller owns the result and frees it with DeleteImage.
    const TypeInfo* info = FindType(type);
    _rimage* copy = NewImage(type, image.width, image.height, info->samplesPerPixel * info->bitsPerSample, image.xRes,
                             image.yRes, nullptr, false);
    if (!copy)
        return nullptr;
    PixelCodec reader(image);
    PixelCodec writer(*copy);
    // One row at a time passes through a common pixel form, so the loop needs no case for each
    // pair of types.
    std::vector<Rgb16> row(image.width);
    for (int r = 0; r < image.height; ++r)
    {
        reader.Read(r, 0, image.width, row.data());
        writer.Write(r, 0, image.width, row.data());
    }
    return copy;
}

int DpiOf(int dpkm)
{
    // An inch is 0.0000254 kilometres, so 11811024 dots per kilometre give 300 after rounding to
    // the nearest whole number.
    return static_cast<int>(dpkm * 0.0000254 + 0.5);
}

int DpkmOfDpi(double dpi)
{
    // The cast drops the fraction, unlike DpiOf, which rounds.
    return static_cast<int>(dpi * DPKM_PER_DPI);
}

} // namespace hostimaging
