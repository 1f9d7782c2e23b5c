// Copying rectangles between images with scaling and type conversion, merging selections, and rotation.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "imaging_internal.h"
#include "slots.h"

namespace hostimaging
{
namespace
{

// Copies a rectangle of one image into a rectangle of another, scaled if the sizes differ, and
// turns whole images by an angle. StretchImageRect checks its arguments, then hands rectangles of
// equal size to CopySameSize and others to CopyScaled, which gets its weighted source pixels for
// each axis from Weights. RotateImage works backwards from the result, asking Sample for the
// colour at the source point that matches each pixel. Colours travel as Rgb16 through PixelCodec,
// except where CopySameSize can move palette indices directly. The loops report each finished row
// to Progress and end early when Step returns false.
struct Tap
{
    int index;
    double weight;
};

// The source pixels that make up each destination pixel along one axis: an area average when shrinking,
// linear interpolation when enlarging.
std::vector<std::vector<Tap>> Weights(int sourceSize, int targetSize)
{
    std::vector<std::vector<Tap>> taps(targetSize);
    const double scale = static_cast<double>(sourceSize) / targetSize;
    for (int i = 0; i < targetSize; ++i)
    {
        // Destination pixel i covers the source from i * scale to (i + 1) * scale, and each source
        // pixel counts by its overlap. With 5 pixels shrunk to 2, scale is 2.5 and pixel 0 takes
        // pixels 0, 1 and 2 with weights 0.4, 0.4 and 0.2.
        if (scale >= 1.0)
        {
            const double start = i * scale;
            const double end = (i + 1) * scale;
            for (int s = static_cast<int>(start); s < sourceSize && s < end; ++s)
            {
                const double w = std::min(end, s + 1.0) - std::max(start, static_cast<double>(s));
                if (w > 1e-9)
                    taps[i].push_back(Tap{s, w / scale});
            }
        }
        else
        {
            // Pixel centres lie half a pixel in, hence the two shifts by 0.5. Enlarging 2 pixels
            // to 4, pixel 1 has its centre at 0.25 and takes 0.75 of pixel 0 and 0.25 of pixel 1.
            const double centre = (i + 0.5) * scale - 0.5;
            const int s0 = static_cast<int>(std::floor(centre));
            const double f = centre - s0;
            // Near the edges a neighbour falls outside the source, and clamping repeats the edge
            // pixel. For a centre of -0.25 both taps become pixel 0 with weights 0.25 and 0.75, so
            // the sum stays 1.
            taps[i].push_back(Tap{std::clamp(s0, 0, sourceSize - 1), 1.0 - f});
            taps[i].push_back(Tap{std::clamp(s0 + 1, 0, sourceSize - 1), f});
        }
    }
    return taps;
}

// Sums weighted channels as doubles, so that the conversion back to Rgb16 happens once, in Get,
// and not after each tap.
struct Accum
{
    double r = 0;
    double g = 0;
    double b = 0;
    void Add(const Rgb16& c, double w)
    {
        r += c.r * w;
        g += c.g * w;
        b += c.b * w;
    }
    Rgb16 Get() const { return Rgb16{Clamp16(r), Clamp16(g), Clamp16(b)}; }
};

// One shared palette pointer counts as equal, and so do two null ones; a null against a real
// palette does not. Separate palettes must agree in entry count and in the bytes of those entries.
bool SamePalette(const _rimage& a, const _rimage& b)
{
    if (a.palette == b.palette)
        return true;
    if (!a.palette || !b.palette || a.palette->entryCount != b.palette->entryCount)
        return false;
    return std::memcmp(a.palette->entries, b.palette->entries, a.palette->entryCount * sizeof(ScanLibRgb)) == 0;
}

// Merging lays every non-zero source pixel over the destination; indexed sources keep their indices.
bool IsSet(const PixelCodec& codec, const Rgb16& c, int row, int x)
{
    if (codec.Indexed())
        return codec.ReadIndex(row, x) != 0;
    return c.r || c.g || c.b;
}

bool CopySameSize(const ScanLibContext* context, _rimage& destination, int dx, int dy, const _rimage& source, int sx,
                  int sy, int width, int height, int mode)
{
    PixelCodec reader(source);
    PixelCodec writer(destination);
    // Indices may be moved as they are only if they mean the same colour on both sides. Otherwise
    // each row goes through Rgb16 and the writer finds its own representation.
    const bool indices = reader.Indexed() && writer.Indexed() && BitsPerPixel(source) == BitsPerPixel(destination) &&
                         SamePalette(source, destination);
    Progress progress(context, height);
    std::vector<Rgb16> pixels(width);
    std::vector<Rgb16> kept(width);
    for (int row = 0; row < height; ++row)
    {
        if (indices)
        {
            for (int x = 0; x < width; ++x)
            {
                const int index = reader.ReadIndex(sy + row, sx + x);
                if (mode != STRETCH_MERGE || index != 0)
                    writer.WriteIndex(dy + row, dx + x, index);
            }
        }
        else
        {
            reader.Read(sy + row, sx, width, pixels.data());
            if (mode == STRETCH_MERGE)
            {
                // Whole rows are written, so the present destination pixels are fetched first and
                // put back wherever the source pixel is unset.
                writer.Read(dy + row, dx, width, kept.data());
                for (int x = 0; x < width; ++x)
                    if (!IsSet(reader, pixels[x], sy + row, sx + x))
                        pixels[x] = kept[x];
            }
            writer.Write(dy + row, dx, width, pixels.data());
        }
        if (!progress.Step(row + 1))
            return false;
    }
    return true;
}

// Scales in two steps: needed source rows are first scaled across to dw pixels, then each
// destination row is a weighted sum of those rows. Tap indices count from the rectangle's corner,
// so sx and sy are added only when reading.
bool CopyScaled(const ScanLibContext* context, _rimage& destination, int dx, int dy, int dw, int dh,
                const _rimage& source, int sx, int sy, int sw, int sh, int mode)
{
    const auto across = Weights(sw, dw);
    const auto down = Weights(sh, dh);
    PixelCodec reader(source);
    PixelCodec writer(destination);
    // Rows of the source scaled across, computed once each.
    std::vector<std::vector<Rgb16>> scaledRows(sh);
    std::vector<Rgb16> line(sw);
    auto scaledRow = [&](int r) -> const std::vector<Rgb16>& {
        std::vector<Rgb16>& out = scaledRows[r];
        // An empty entry marks a row that is not scaled yet. Tap indices never fall from one
        // destination row to the next, which is why rows below the next row's first tap can be
        // released without being needed again.
        if (out.empty())
        {
            reader.Read(sy + r, sx, sw, line.data());
            out.resize(dw);
            for (int x = 0; x < dw; ++x)
            {
                Accum a;
                for (const Tap& t : across[x])
                    a.Add(line[t.index], t.weight);
                out[x] = a.Get();
            }
        }
        return out;
    };
    Progress progress(context, dh);
    std::vector<Rgb16> result(dw);
    std::vector<Rgb16> kept(dw);
    for (int row = 0; row < dh; ++row)
    {
        std::vector<Accum> sums(dw);
        for (const Tap& t : down[row])
        {
            const std::vector<Rgb16>& src = scaledRow(t.index);
            for (int x = 0; x < dw; ++x)
                sums[x].Add(src[x], t.weight);
        }
        for (int x = 0; x < dw; ++x)
            result[x] = sums[x].Get();
        // A blend of several pixels has no palette index, so here the scaled colour itself
        // decides: zero in all three channels keeps the destination pixel.
        if (mode == STRETCH_MERGE)
        {
            writer.Read(dy + row, dx, dw, kept.data());
            for (int x = 0; x < dw; ++x)
                if (!(result[x].r || result[x].g || result[x].b))
                    result[x] = kept[x];
        }
        writer.Write(dy + row, dx, dw, result.data());
        // Source rows that no later destination row needs are let go.
        if (row + 1 < dh && !down[row].empty())
            for (int r = 0; r < down[row + 1].front().index && r < sh; ++r)
                std::vector<Rgb16>().swap(scaledRows[r]);
        if (!progress.Step(row + 1))
            return false;
    }
    return true;
}

Rgb16 Sample(const PixelCodec& codec, const _rimage& image, double x, double y, const Rgb16& fill, bool smooth)
{
    // Pixel centres sit on whole numbers, so the picture reaches from -0.5 to width - 0.5. At
    // width 4, x = 3.5 is still inside and x = 3.6 gets the fill colour.
    if (x < -0.5 || y < -0.5 || x > image.width - 0.5 || y > image.height - 0.5)
        return fill;
    Rgb16 c{};
    if (!smooth)
    {
        const int px = std::clamp(static_cast<int>(std::lround(x)), 0, image.width - 1);
        const int py = std::clamp(static_cast<int>(std::lround(y)), 0, image.height - 1);
        codec.Read(py, px, 1, &c);
        return c;
    }
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    Accum a;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
        {
            const int px = std::clamp(x0 + i, 0, image.width - 1);
            const int py = std::clamp(y0 + j, 0, image.height - 1);
            codec.Read(py, px, 1, &c);
            // The four weights add up to 1: for fx 0.25 and fy 0.5 they are 0.375, 0.125, 0.375
            // and 0.125.
            a.Add(c, (i ? fx : 1 - fx) * (j ? fy : 1 - fy));
        }
    return a.Get();
}

} // namespace

namespace slots
{

// A null context is accepted, and the two unnamed arguments are ignored. Both rectangles are
// checked here because the copying functions do not check them again. FALSE can also mean that
// Progress stopped the copy, in which case the rows already written stay in the destination.
BOOL __cdecl StretchImageRect(ScanLibContext* context, _rimage* destination, int dx, int dy, int dw, int dh, int,
                              _rimage* source, int sx, int sy, int sw, int sh, int, int mode)
{
    if ((context && !CheckContext(context, "StretchImageRect")) || !CheckImage(destination, "StretchImageRect") ||
        !CheckImage(source, "StretchImageRect") || !CheckArea(*source, sx, sy, sw, sh, "StretchImageRect") ||
        !CheckArea(*destination, dx, dy, dw, dh, "StretchImageRect"))
        return FALSE;
    if (mode != STRETCH_COPY && mode != STRETCH_MERGE)
    {
        Fault("StretchImageRect: mode %d", mode);
        return FALSE;
    }
    if (sw == dw && sh == dh)
        return CopySameSize(context, *destination, dx, dy, *source, sx, sy, sw, sh, mode);
    return CopyScaled(context, *destination, dx, dy, dw, dh, *source, sx, sy, sw, sh, mode);
}

_rimage* __cdecl RotateImage(ScanLibContext* context, _rimage* image, int microDegrees, int option,
                             const ScanLibColor* fill)
{
    if ((context && !CheckContext(context, "RotateImage")) || !CheckImage(image, "RotateImage"))
        return nullptr;
    // Positive angles turn the picture anticlockwise as it is seen; option 1 keeps the image's size, any
    // other option makes the image large enough for the whole turned picture.
    const double radians = microDegrees / 1e6 * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    int width = image->width;
    int height = image->height;
    if (option != 1)
    {
        // This is the box around the turned picture. Subtracting 1e-6 keeps rounding noise from
        // adding a pixel: 100 x 50 turned by 90 degrees should give width 50, but a sum a hair
        // above 50 would round up to 51.
        width = static_cast<int>(std::ceil(std::fabs(image->width * c) + std::fabs(image->height * s) - 1e-6));
        height = static_cast<int>(std::ceil(std::fabs(image->width * s) + std::fabs(image->height * c) - 1e-6));
    }
    _rimage* result = NewImage(image->type, std::max(width, 1), std::max(height, 1), BitsPerPixel(*image), image->xRes,
                               image->yRes, image->palette, false);
    if (!result)
    {
        Fault("RotateImage: a %d x %d image cannot be made", width, height);
        return nullptr;
    }
    const Rgb16 fillColor = ColorToRgb16(fill, Rgb16{FULL, FULL, FULL});
    // Indexed images take the nearest pixel, since a blend could be a colour that the palette
    // lacks.
    const bool smooth = !(context && context->mode == CONTEXT_MODE_CONVERT) && !IsIndexed(*image);
    PixelCodec reader(*image);
    PixelCodec writer(*result);
    Progress progress(context, result->height);
    const double scx = image->width / 2.0;
    const double scy = image->height / 2.0;
    const double dcx = result->width / 2.0;
    const double dcy = result->height / 2.0;
    std::vector<Rgb16> row(result->width);
    for (int y = 0; y < result->height; ++y)
    {
        for (int x = 0; x < result->width; ++x)
        {
            const double px = x + 0.5 - dcx;
            const double py = y + 0.5 - dcy;
            // Going from result to source gives every result pixel a value, without holes. For 100
            // x 50 turned by 90 degrees, result pixel (0, 0) has px -24.5 and py -49.5 and so
            // reads source pixel (0, 49).
            const double sxp = scx + px * c + py * s - 0.5;
            const double syp = scy - px * s + py * c - 0.5;
            row[x] = Sample(reader, *image, sxp, syp, fillColor, smooth);
        }
        writer.Write(y, 0, result->width, row.data());
        if (!progress.Step(y + 1))
        {
            // The caller never receives the unfinished image, so it has to be released here.
            DeleteImage(result);
            return nullptr;
        }
    }
    return result;
}

} // namespace slots

} // namespace hostimaging
