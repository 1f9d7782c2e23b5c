// Host images: the type table, creating, copying and freeing images, and row access for the wizard.
#include <algorithm>
#include <cstring>
#include <new>

#include "imaging_internal.h"
#include "slots.h"

namespace hostimaging
{
namespace
{

// Images come into being in NewImage and end in DeleteImage, and these two keep the registry, the
// byte count and the palette ownership in step. The create functions check the request, settle who
// owns the palette, call NewImage and then fill the pixels where asked. The row functions check
// that the image is alive and the area lies inside it, then copy bytes straight from or to the
// rows, which are padded to four bytes and addressed through RowPtr. Colours are turned into pixel
// values by PixelCodec in Fill.
constexpr TypeInfo TYPES[] = {
    {IMAGE_RGB24, 3, 8, false},   {IMAGE_RGB32, 4, 8, false},     {IMAGE_GREY8, 1, 8, false},
    {IMAGE_BW1, 1, 1, false},     {IMAGE_PALETTE256, 1, 8, true}, {IMAGE_PALETTE16, 1, 4, true},
    {IMAGE_PALETTED, 1, 8, true}, {IMAGE_COLOR24, 3, 8, false},   {IMAGE_RGB48, 3, 16, false},
    {IMAGE_GREY16, 1, 16, false},
};

// Larger images are refused rather than attempted: no scan the wizard makes comes near.
constexpr long long MAX_IMAGE_BYTES = 1LL << 30;

// The 1 GiB limit keeps dataSize within an int. 23000 x 16000 at 24 bits needs 69000 bytes a row,
// 1104000000 in all, and is refused.
bool ValidSize(int width, int height, int bitsPerPixel)
{
    return width > 0 && height > 0 &&
           static_cast<long long>(RowBytesFor(width, bitsPerPixel)) * height <= MAX_IMAGE_BYTES && width <= 1000000 &&
           height <= 1000000;
}

void Fill(_rimage& image, const ScanLibColor* fill)
{
    const Rgb16 color = ColorToRgb16(fill, Rgb16{FULL, FULL, FULL});
    PixelCodec codec(image);
    std::vector<Rgb16> row(image.width, color);
    codec.Write(0, 0, image.width, row.data());
    // Every row is the same: the first one, encoded once, is copied into the others.
    for (int r = 1; r < image.height; ++r)
        std::memcpy(RowPtr(image, r), RowPtr(image, 0), image.rowBytes);
}

} // namespace

const TypeInfo* FindType(int type)
{
    for (const TypeInfo& info : TYPES)
        if (info.type == type)
            return &info;
    return nullptr;
}

bool IsGreyType(int type)
{
    return type == IMAGE_GREY8 || type == IMAGE_GREY16 || type == IMAGE_BW1;
}

bool IsIndexed(const _rimage& image)
{
    const TypeInfo* info = FindType(image.type);
    // Black and white needs its own test because TYPES does not mark it as paletted.
    return image.type == IMAGE_BW1 || (info && info->paletted);
}

int RowBytesFor(int width, int bitsPerPixel)
{
    // Rounds up to whole 32-bit words: 10 pixels at 24 bits are 240 bits, (240 + 31) / 32 = 8
    // words, so 32 bytes for 30 of pixels.
    return static_cast<int>(((static_cast<long long>(width) * bitsPerPixel + 31) / 32) * 4);
}

_rimage* NewImage(int type, int width, int height, int bitsPerPixel, int xRes, int yRes, ScanLibPalette* palette,
                  bool ownPalette)
{
    const TypeInfo* info = FindType(type);
    if (!info || !ValidSize(width, height, bitsPerPixel) || HostFaultStrikes(HostFault::ImageCreation))
        return nullptr;
    _rimage* image = new (std::nothrow) _rimage{};
    if (!image)
        return nullptr;
    image->type = type;
    image->width = width;
    image->height = height;
    image->samplesPerPixel = info->samplesPerPixel;
    // Taken from the real depth, not from TYPES: an IMAGE_PALETTED image of 1 bit per pixel gets 1
    // here, where the table says 8.
    image->bitsPerSample = bitsPerPixel / info->samplesPerPixel;
    image->rowBytes = RowBytesFor(width, bitsPerPixel);
    image->dataSize = image->rowBytes * height;
    image->xRes = xRes;
    image->yRes = yRes;
    image->palette = palette;
    image->flags = ownPalette ? IMAGE_FLAG_OWN_PALETTE : 0;
    image->bits = new (std::nothrow) BYTE[image->dataSize]();
    // On failure the palette is left to the caller, even with ownPalette set.
    if (!image->bits)
    {
        delete image;
        return nullptr;
    }
    // Registered and counted only when complete, so the failures above need not undo either.
    Register(Kind::Image, image);
    CountImageBytes(image->dataSize);
    return image;
}

// Copies no pixels. The palette must outlive the new image, which does not own it.
_rimage* NewImageLike(const _rimage& image)
{
    return NewImage(image.type, image.width, image.height, BitsPerPixel(image), image.xRes, image.yRes, image.palette,
                    false);
}

void DeleteImage(_rimage* image)
{
    // Comes first so that an unknown or already freed pointer is reported and never read.
    if (!Unregister(Kind::Image, image, "FreeImage"))
        return;
    // An owned palette may have been freed on its own before; the IsAlive test keeps it from being
    // freed twice.
    if ((image->flags & IMAGE_FLAG_OWN_PALETTE) && IsAlive(Kind::Palette, image->palette))
        DeletePalette(image->palette);
    CountImageBytes(-static_cast<long long>(image->dataSize));
    delete[] image->bits;
    delete image;
}

namespace slots
{

_rimage* __cdecl CreateImage(int type, int width, int height, int xRes, int yRes, int flags, const ScanLibColor* fill,
                             int)
{
    const TypeInfo* info = FindType(type);
    if (!info || !ValidSize(width, height, info->samplesPerPixel * info->bitsPerSample))
    {
        Fault("CreateImage: type %d, %d x %d cannot be made", type, width, height);
        return nullptr;
    }
    // Palette types made here get a palette of their own, freed with the image.
    ScanLibPalette* palette = nullptr;
    if (info->paletted)
    {
        palette = CreatePalette(type == IMAGE_PALETTE16 ? PALETTE_SIXTEEN : PALETTE_UNIFORM256, 0);
        if (!palette)
            return nullptr;
    }
    _rimage* image = NewImage(type, width, height, info->samplesPerPixel * info->bitsPerSample, xRes, yRes, palette,
                              palette != nullptr);
    if (!image)
    {
        // No image took the palette over, so it has to be freed here.
        if (palette)
            FreePalette(palette);
        return nullptr;
    }
    // Flag 2 asks for a cleared image; otherwise it starts in the fill colour, white when none is given.
    if (!(flags & IMAGE_CREATE_CLEAR))
        Fill(*image, fill);
    return image;
}

// The palette stays the caller's and must live as long as the image. Without a fill colour the
// pixels stay at index 0, unlike CreateImage, which falls back to white.
_rimage* __cdecl CreatePalettedImage(ScanLibPalette* palette, int width, int height, int bitsPerPixel, int, int xRes,
                                     int yRes, int, const ScanLibColor* fill, int)
{
    if (!CheckPalette(palette, "CreatePalettedImage"))
        return nullptr;
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8)
    {
        Fault("CreatePalettedImage: %d bits per pixel", bitsPerPixel);
        return nullptr;
    }
    // The number of colours comes from the palette itself; the caller's count is not trusted.
    _rimage* image = NewImage(IMAGE_PALETTED, width, height, bitsPerPixel, xRes, yRes, palette, false);
    if (!image)
    {
        Fault("CreatePalettedImage: %d x %d cannot be made", width, height);
        return nullptr;
    }
    if (fill)
        Fill(*image, fill);
    return image;
}

void __cdecl FreeImage(_rimage* image)
{
    DeleteImage(image);
}

_rimage* __cdecl DuplicateImage(_rimage* image)
{
    if (!CheckImage(image, "DuplicateImage"))
        return nullptr;
    _rimage* copy = NewImageLike(*image);
    if (copy)
        std::memcpy(copy->bits, image->bits, image->dataSize);
    return copy;
}

BYTE* __cdecl GetImageBits(_rimage* image, int x, int row)
{
    if (!CheckImage(image, "GetImageBits") || !CheckArea(*image, x, row, 1, 1, "GetImageBits"))
        return nullptr;
    // Rounds down to the byte that holds the pixel: x 13 at 1 bit gives byte 1, and the caller
    // must find the bit within it.
    return RowPtr(*image, row) + x * BitsPerPixel(*image) / 8;
}

BOOL __cdecl GetImageRows(_rimage* image, int x, int row, int width, int rowCount, BYTE* buffer)
{
    if (!CheckImage(image, "GetImageRows") || !buffer || !CheckArea(*image, x, row, width, rowCount, "GetImageRows"))
        return FALSE;
    // Rows are handed out whole (x 0) or from a byte boundary, each rowBytes long in the buffer.
    const int offset = x * BitsPerPixel(*image) / 8;
    // RowBytesFor rounds up and can pass the row's end: with 10 pixels of 24 bits (32 bytes), x 7
    // and width 3 leave 11 bytes but RowBytesFor gives 12, so 11 are copied.
    const int bytes = std::min(image->rowBytes - offset, RowBytesFor(width, BitsPerPixel(*image)));
    for (int i = 0; i < rowCount; ++i)
        std::memcpy(buffer + static_cast<std::size_t>(i) * image->rowBytes, RowPtr(*image, row + i) + offset, bytes);
    return TRUE;
}

BOOL __cdecl PutImageRows(_rimage* image, int x, int row, int width, int rowCount, int bufferRowBytes,
                          const BYTE* buffer, int flags)
{
    if (!CheckImage(image, "PutImageRows") || !buffer || bufferRowBytes <= 0 ||
        !CheckArea(*image, x, row, width, rowCount, "PutImageRows"))
        return FALSE;
    const int offset = x * BitsPerPixel(*image) / 8;
    // bufferRowBytes is a third limit: a source row shorter than the area is copied only as far as
    // it goes.
    const int bytes = std::min({image->rowBytes - offset, bufferRowBytes, RowBytesFor(width, BitsPerPixel(*image))});
    for (int i = 0; i < rowCount; ++i)
    {
        BYTE* target = RowPtr(*image, row + i) + offset;
        const BYTE* source = buffer + static_cast<std::size_t>(i) * bufferRowBytes;
        if (flags == PUTROWS_INVERT)
            for (int b = 0; b < bytes; ++b)
                target[b] = static_cast<BYTE>(~source[b]);
        else
            std::memcpy(target, source, bytes);
    }
    return TRUE;
}

double __cdecl GetFreeMemory()
{
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx fails unless dwLength is set first.
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status))
        return 0;
    return static_cast<double>(status.ullAvailPhys);
}

} // namespace slots

} // namespace hostimaging
