// Operation contexts and conversions between image types: dithered conversion, threshold, and the copy
// of an image's rows into a device-independent bitmap.
#include <algorithm>
#include <cstring>
#include <new>

#include "imaging_internal.h"
#include "slots.h"

namespace hostimaging
{
namespace
{

// Each value from 0 to 15 occurs once, so a 4 x 4 tile holds sixteen evenly spaced thresholds,
// with large and small values scattered to keep flat areas from forming clumps.
constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The sum is made in int and clamped before the cast; without that, a bright pixel with a positive
// delta would wrap round to dark.
uint16_t AddClamped(int value, int delta)
{
    return static_cast<uint16_t>(std::clamp(value + delta, 0, FULL));
}

// Writes one row into an indexed image, spreading each pixel's error to its neighbours (Floyd-Steinberg).
void WriteDiffused(PixelCodec& codec, int row, int x, std::vector<Rgb16>& pixels, std::vector<int>& below,
                   std::vector<int>& current)
{
    // Both error buffers hold three ints per pixel, with one padding slot on the left. Pixel i
    // therefore uses slot i + 1, and the writes to slots i and i + 2 stay inside the buffer at
    // either end of the row without a test.
    const int width = static_cast<int>(pixels.size());
    // After the swap at the end of the previous call this buffer still holds errors that are
    // already spent, so it is cleared before new ones are added.
    std::fill(below.begin(), below.end(), 0);
    for (int i = 0; i < width; ++i)
    {
        const Rgb16 wanted{AddClamped(pixels[i].r, current[(i + 1) * 3]),
                           AddClamped(pixels[i].g, current[(i + 1) * 3 + 1]),
                           AddClamped(pixels[i].b, current[(i + 1) * 3 + 2])};
        int index = 0;
        const Rgb16 got = codec.Nearest(wanted, &index);
        codec.WriteIndex(row, x + i, index);
        // The error is taken from the clamped colour, not from the raw sum, so what was cut off at
        // black or white is not carried on.
        const int error[3] = {wanted.r - got.r, wanted.g - got.g, wanted.b - got.b};
        for (int c = 0; c < 3; ++c)
        {
            // Integer division drops the remainders: an error of 100 passes on 43 to the right and
            // 18, 31 and 6 below, 98 in all.
            current[(i + 2) * 3 + c] += error[c] * 7 / 16;
            below[i * 3 + c] += error[c] * 3 / 16;
            below[(i + 1) * 3 + c] += error[c] * 5 / 16;
            below[(i + 2) * 3 + c] += error[c] / 16;
        }
    }
    // The errors gathered for the next row become its current ones, so the caller must pass the
    // same two buffers, in the same order, for successive rows.
    std::swap(current, below);
}

void WriteOrdered(PixelCodec& codec, const _rimage& image, int row, int x, const std::vector<Rgb16>& pixels)
{
    // The threshold pattern spans one step between the colours the target can hold.
    const int step = image.type == IMAGE_BW1 ? FULL : FULL / 6;
    for (int i = 0; i < static_cast<int>(pixels.size()); ++i)
    {
        // The offset runs from -15/32 to +15/32 of a step and is centred on zero, so average
        // brightness holds. Cell 0 gives -15 and cell 15 gives +15. Indexing by target row and
        // column keeps the pattern continuous across areas converted separately.
        const int offset = (BAYER[row & 3][(x + i) & 3] * 2 - 15) * step / 32;
        const Rgb16 wanted{AddClamped(pixels[i].r, offset), AddClamped(pixels[i].g, offset),
                           AddClamped(pixels[i].b, offset)};
        int index = 0;
        codec.Nearest(wanted, &index);
        codec.WriteIndex(row, x + i, index);
    }
}

} // namespace

namespace slots
{

// A new context converts without dithering until SetDitherMode changes it. It has to be
// registered, because the other calls check a context before they use it.
ScanLibContext* __cdecl CreateContext()
{
    ScanLibContext* context = new (std::nothrow) ScanLibContext{};
    if (!context)
        return nullptr;
    context->mode = CONTEXT_MODE_CONVERT;
    context->ditherMode = DITHER_NONE;
    Register(Kind::Context, context);
    return context;
}

void __cdecl FreeContext(ScanLibContext* context)
{
    if (Unregister(Kind::Context, context, "FreeContext"))
        delete context;
}

void __cdecl SetContextMode(ScanLibContext* context, int mode)
{
    if (CheckContext(context, "SetContextMode"))
        context->mode = mode;
}

void __cdecl SetDitherMode(ScanLibContext* context, int mode)
{
    if (!CheckContext(context, "SetDitherMode"))
        return;
    // A mode outside the range leaves the earlier setting in place. ConvertImage relies on this,
    // as it treats whatever is neither none nor diffusion as ordered.
    if (mode < DITHER_NONE || mode > DITHER_ORDERED)
    {
        Fault("SetDitherMode: mode %d", mode);
        return;
    }
    context->ditherMode = mode;
}

// The context may be null, which means no dithering. Rows go straight into the destination, so
// when progress stops the work the result is FALSE and the rows written so far remain.
BOOL __cdecl ConvertImage(ScanLibContext* context, _rimage* destination, int dx, int dy, _rimage* source, int sx,
                          int sy, int width, int height)
{
    if ((context && !CheckContext(context, "ConvertImage")) || !CheckImage(destination, "ConvertImage") ||
        !CheckImage(source, "ConvertImage") || !CheckArea(*source, sx, sy, width, height, "ConvertImage") ||
        !CheckArea(*destination, dx, dy, width, height, "ConvertImage"))
        return FALSE;
    const int dither = context ? context->ditherMode : DITHER_NONE;
    PixelCodec reader(*source);
    PixelCodec writer(*destination);
    Progress progress(context, height);
    std::vector<Rgb16> pixels(width);
    std::vector<int> current((width + 3) * 3, 0);
    std::vector<int> below((width + 3) * 3, 0);
    for (int r = 0; r < height; ++r)
    {
        // Rows run from the top down, so that the diffused error travels the way the eye reads.
        const int row = height - 1 - r;
        reader.Read(sy + row, sx, width, pixels.data());
        if (!writer.Indexed() || dither == DITHER_NONE)
            writer.Write(dy + row, dx, width, pixels.data());
        else if (dither == DITHER_DIFFUSION)
            WriteDiffused(writer, dy + row, dx, pixels, below, current);
        else
            WriteOrdered(writer, *destination, dy + row, dx, pixels);
        if (!progress.Step(r + 1))
            return FALSE;
    }
    return TRUE;
}

void __cdecl ThresholdImage(_rimage* destination, int dx, int dy, _rimage* source, int sx, int sy, int width,
                            int height, int threshold)
{
    if (!CheckImage(destination, "ThresholdImage") || !CheckImage(source, "ThresholdImage") ||
        !CheckArea(*source, sx, sy, width, height, "ThresholdImage") ||
        !CheckArea(*destination, dx, dy, width, height, "ThresholdImage"))
        return;
    PixelCodec reader(*source);
    PixelCodec writer(*destination);
    std::vector<Rgb16> pixels(width);
    // The threshold is given on a scale of 0 to 255 and is brought to the 16-bit scale of Luma. A
    // pixel exactly at the level turns white.
    const int level = To16(std::clamp(threshold, 0, 255));
    for (int row = 0; row < height; ++row)
    {
        reader.Read(sy + row, sx, width, pixels.data());
        for (Rgb16& c : pixels)
        {
            const uint16_t v = Luma(c) >= level ? FULL : 0;
            c = Rgb16{v, v, v};
        }
        writer.Write(dy + row, dx, width, pixels.data());
    }
}

// Only pixel data is copied; the caller fills in the header and colour table beforehand. The
// context is checked when given but has no other effect.
void __cdecl ImageToDib(ScanLibContext* context, BITMAPINFOHEADER* dib, _rimage* image)
{
    if ((context && !CheckContext(context, "ImageToDib")) || !CheckImage(image, "ImageToDib") || !dib)
        return;
    // The height must match in sign too, so a top-down bitmap with a negative height is refused;
    // the plain copy below could not flip the rows.
    if (dib->biSize != sizeof(BITMAPINFOHEADER) || dib->biWidth != image->width || dib->biHeight != image->height)
    {
        Fault("ImageToDib: the bitmap header does not describe the %d x %d image", image->width, image->height);
        return;
    }
    // The caller sized the block for its header, colour table and the image's data size.
    BYTE* bits = reinterpret_cast<BYTE*>(dib) + dib->biSize + dib->biClrUsed * sizeof(RGBQUAD);
    // A biSizeImage of zero, which Windows permits for uncompressed bitmaps, falls back to the
    // image's own size. The smaller of the two sizes limits the copy.
    const std::size_t bytes =
        std::min<std::size_t>(dib->biSizeImage ? dib->biSizeImage : image->dataSize, image->dataSize);
    std::memcpy(bits, image->bits, bytes);
}

} // namespace slots

} // namespace hostimaging
